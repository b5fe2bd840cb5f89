#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "Formations.h"
#include "TempFile.h"
#include "TestSupport.h"

namespace {

// One formation record in which only uniform number 2 and its post are set.
struct Record {
  int formation;
  float homeX;
  float homeY;
  int post;
  double attrX;
  double attrY;
  int behindBall;
  double minX;
  double maxX;

  std::string text() const {
    std::ostringstream s;
    auto row = [&s](int count, int index, double value) {
      for (int i = 0; i < count; i++) s << " " << (i == index ? value : 0);
      s << "\n";
    };
    s << formation << "\n";
    row(MAX_TEAM_AGENTS, 1, homeX);
    row(MAX_TEAM_AGENTS, 1, homeY);
    row(MAX_TEAM_AGENTS, 1, post);
    row(MAX_PLAYER_TYPES, post, attrX);
    row(MAX_PLAYER_TYPES, post, attrY);
    row(MAX_PLAYER_TYPES, post, behindBall);
    row(MAX_PLAYER_TYPES, post, minX);
    row(MAX_PLAYER_TYPES, post, maxX);
    return s.str();
  }
};

struct StrategicCase {
  Record record;
  float ballX;
  float ballY;
  double xMax;
  float expectedX;
  float expectedY;
};

// Each case is its own formation, and each uses another post, so every
// post's entry point is seen to share the one formula.
const StrategicCase STRATEGIC_CASES[] = {
    // The ball's pull added to the home position.
    {{1, -10, 5, PT_GOALKEEPER, 0.5, 0.5, 0, -30, 20}, 20, 10, 52.5, 0, 10},
    // |y| = 15 > 14.25: the pull in y is halved.
    {{2, -10, 5, PT_DEFENDER_SWEEPER, 0.5, 0.5, 0, -30, 20}, 20, 20, 52.5, 0, 10},
    // The same on the other side line.
    {{3, -10, -5, PT_DEFENDER_WING, 0.5, 0.5, 0, -30, 20}, 20, -20, 52.5, 0, -10},
    // Behind the ball: x = 5 ahead of the ball at 3 becomes 3.
    {{4, 3.5f, 0, PT_MIDFIELDER_CENTER, 0.5, 0.5, 1, -30, 20}, 3, 0, 52.5, 3, 0},
    // x = 25 is cut to maxX 20, then to the limit 15.
    {{5, 15, 0, PT_MIDFIELDER_WING, 0.5, 0.5, 0, -30, 20}, 20, 0, 15, 15, 0},
    {{6, 15, 0, PT_ATTACKER_WING, 0.5, 0.5, 0, -30, 20}, 20, 0, 52.5, 20, 0},
    // x = -50 is raised to minX -30.
    {{7, -10, 0, PT_ATTACKER, 0.5, 0.5, 0, -30, 20}, -80, 0, 52.5, -30, 0},
    // A player without a post follows the same formula.
    {{0, -10, 5, PT_ILLEGAL, 0.5, 0.5, 0, -30, 20}, 20, 10, 52.5, 0, 10},
};

// |y| at 14.25 itself keeps the whole pull; x at maxX itself is not cut, so
// a maxX below minX still lets minX raise it.
const StrategicCase EDGE_CASES[] = {
    {{1, -10, 4.25f, PT_DEFENDER_WING, 0.5, 0.5, 0, -30, 20}, 20, 20, 52.5, 0, 14.25f},
    {{1, -10, -4.25f, PT_DEFENDER_WING, 0.5, 0.5, 0, -30, 20}, 20, -20, 52.5, 0, -14.25f},
    {{1, 0, 0, PT_DEFENDER_WING, 0.5, 0.5, 0, 20, 10}, 20, 0, 52.5, 20, 0},
    {{1, 0, 0, PT_DEFENDER_WING, 0.5, 0.5, 0, 20, 10}, 22, 0, 52.5, 10, 0},
};

TEST(FormationsStrategicPosition, FormulaCases) {
  std::string text;
  for (const StrategicCase& c : STRATEGIC_CASES) text += c.record.text();
  Formations f;
  ASSERT_EQ(f.initialize(writeTempFile("formations.conf", text).c_str(), FT_INITIAL, 1), 1);
  for (const StrategicCase& c : STRATEGIC_CASES) {
    f.setFormation(static_cast<FormationType>(c.record.formation));
    AbsPosition p = f.getStrategicPosition(2, AbsCoordinates(c.ballX, c.ballY), c.xMax);
    EXPECT_FLOAT_EQ(p.x, c.expectedX) << "formation " << c.record.formation;
    EXPECT_FLOAT_EQ(p.y, c.expectedY) << "formation " << c.record.formation;
  }
}

TEST(FormationsStrategicPosition, AtTheBounds) {
  for (const StrategicCase& c : EDGE_CASES) {
    Formations f;
    ASSERT_EQ(f.initialize(writeTempFile("formations.conf", c.record.text()).c_str(), FT_INITIAL, 1),
              1);
    AbsPosition p = f.getStrategicPosition(2, AbsCoordinates(c.ballX, c.ballY), c.xMax);
    EXPECT_FLOAT_EQ(p.x, c.expectedX) << c.record.homeY << " " << c.record.minX << " " << c.ballX;
    EXPECT_FLOAT_EQ(p.y, c.expectedY) << c.record.homeY << " " << c.record.minX << " " << c.ballX;
  }
}

// The band of the post's x range, on the home position's side of the field:
// from the far side line to twice the home y past the middle.
TEST(FormationsRectangle, TheHomeSideBand) {
  const struct {
    float homeY;
    float top, bottom;
  } cases[] = {{-5, 24, -34}, {0, 34, -34}, {0.5f, 34, -33}, {5, 34, -24}};
  for (const auto& c : cases) {
    Formations f;
    const Record r{1, -10, c.homeY, PT_MIDFIELDER_WING, 0.5, 0.5, 0, -30, 20};
    ASSERT_EQ(f.initialize(writeTempFile("formations.conf", r.text()).c_str(), FT_INITIAL, 1), 1);
    const Rectangle band = f.createRectangleForPlayerNO(1);
    EXPECT_FLOAT_EQ(band.getLeftX(), -30) << c.homeY;
    EXPECT_FLOAT_EQ(band.getRightX(), 20) << c.homeY;
    EXPECT_FLOAT_EQ(band.getTopY(), c.top) << c.homeY;
    EXPECT_FLOAT_EQ(band.getBottomY(), c.bottom) << c.homeY;
  }
}

TEST(FormationsFile, ShortRecordIsCompletedByTheNextOne) {
  std::string full = Record{3, 0, 0, PT_ATTACKER, 0, 0, 0, 0, 0}.text();
  std::string seven = "1\n"
                      " 1 2 3 4 5 6 7 8 9 10 11 12\n"
                      " 0 0 0 0 0 0 0 0 0 0 0 0\n"
                      " 1 3 2 2 3 5 6 6 5 4 7 0\n"
                      " .1 .2 .3 .4 .5 .6 .7 .8\n"
                      " .1 .2 .3 .4 .5 .6 .7 .8\n"
                      " 1 1 1 1 1 1 1 1\n";
  std::string next = "3\n"
                     " 11 12 13 14 15 16 17 18 19 20 21 22\n"
                     " 21 22 23 24 25 26 27 28 29 30 31 32\n";
  Formations f;
  testing::internal::CaptureStderr();
  f.initialize(writeTempFile("formations.conf", seven + next + full).c_str(), FT_INITIAL, 1);
  std::string err = testing::internal::GetCapturedStderr();
  const FormationTypeInfo& first = f.getFormationTypeInfo(FT_INITIAL);
  // "3" became the minX line, the next record's x line the maxX line.
  EXPECT_DOUBLE_EQ(first.getPlayerTypeInfo(0).getMinX(), 3);
  EXPECT_DOUBLE_EQ(first.getPlayerTypeInfo(1).getMinX(), 0);
  EXPECT_DOUBLE_EQ(first.getPlayerTypeInfo(0).getMaxX(), 11);
  EXPECT_DOUBLE_EQ(first.getPlayerTypeInfo(7).getMaxX(), 18);
  EXPECT_DOUBLE_EQ(first.getPosHome(10).x, 11);
  // The y line then stood where a formation number belongs.
  EXPECT_NE(err.find("formation number 21"), std::string::npos) << err;
  EXPECT_EQ(f.getFormationTypeInfo(FT_4231_DEFENSIVE).getFormationType(), FT_ILLEGAL);
}

// A record cut short after its formation number still names that formation;
// a later file without a record changes nothing.
TEST(FormationsFile, ARecordOfOneLineAndAFileOfNone) {
  Formations f;
  const std::string zero = Record{0, -20, 7, PT_DEFENDER_WING, 0.5, 0.25, 1, -40, 0}.text();
  ASSERT_EQ(f.initialize(writeTempFile("formations.conf", zero + "4\n").c_str(), FT_INITIAL, 1), 1);
  EXPECT_EQ(f.getFormationTypeInfo(FT_4222_OFFENSIVE).getFormationType(), FT_4222_OFFENSIVE);
  EXPECT_EQ(f.getFormationTypeInfo(FT_4222_OFFENSIVE).getPlayerType(1), PT_ILLEGAL);

  ASSERT_EQ(f.initialize(writeTempFile("empty.conf", "# nothing\n\n").c_str(), FT_INITIAL, 1), 1);
  const FormationTypeInfo& kept = f.getFormationTypeInfo(FT_ILLEGAL);
  EXPECT_EQ(kept.getPosHome(1), AbsCoordinates(-20, 7));
  EXPECT_EQ(kept.getPlayerType(1), PT_DEFENDER_WING);
  EXPECT_DOUBLE_EQ(kept.getPlayerTypeInfo(PT_DEFENDER_WING).getAttrX(), 0.5);
}

TEST(FormationsFile, OnlyALeadingHashIsAComment) {
  Formations f;
  std::string text = "#5\n"
                     " # 4\n"
                     "\n"
                     "   \t \n"
                     " 1 2 3 4 5 6 7 8 9 10 11 12 # a hash here is no comment\n";
  f.initialize(writeTempFile("formations.conf", text).c_str(), FT_INITIAL, 1);
  EXPECT_EQ(f.getFormationTypeInfo(FT_4222_OFFENSIVE).getFormationType(), FT_4222_OFFENSIVE);
  EXPECT_DOUBLE_EQ(f.getFormationTypeInfo(FT_4222_OFFENSIVE).getPosHome(11).x, 12);
  EXPECT_EQ(f.getFormationTypeInfo(FT_4222_NORMAL).getFormationType(), FT_ILLEGAL);
}

// Values outside the tables reject their whole record and change nothing.
TEST(FormationsFile, BadFormationNumberOrPostRejectsTheRecord) {
  std::string good = Record{2, -20, 7, PT_DEFENDER_WING, 0.5, 0.25, 1, -40, 0}.text();
  std::string later = Record{6, -30, -7, PT_DEFENDER_SWEEPER, 0.4, 0.2, 1, -45, -5}.text();
  std::string badNumber = Record{9, 1, 1, PT_ATTACKER, 1, 1, 0, 1, 1}.text();
  std::string negativeNumber = Record{-1, 1, 1, PT_ATTACKER, 1, 1, 0, 1, 1}.text();
  // A second record for formation 2 whose posts line names post 8.
  std::string badPost = "2\n"
                        " 99 99 99 99 99 99 99 99 99 99 99 99\n"
                        " 99 99 99 99 99 99 99 99 99 99 99 99\n"
                        " 1 8 2 2 3 5 6 6 5 4 7 0\n"
                        " 1 1 1 1 1 1 1 1\n 1 1 1 1 1 1 1 1\n 1 1 1 1 1 1 1 1\n"
                        " 1 1 1 1 1 1 1 1\n 1 1 1 1 1 1 1 1\n";
  Formations f;
  testing::internal::CaptureStderr();
  f.initialize(writeTempFile("formations.conf", badNumber + good + badPost + negativeNumber + later)
                   .c_str(),
               FT_INITIAL, 1);
  std::string err = testing::internal::GetCapturedStderr();

  const FormationTypeInfo& two = f.getFormationTypeInfo(FT_4222_OFFENSIVE_1);
  EXPECT_EQ(two.getFormationType(), FT_4222_OFFENSIVE_1);
  EXPECT_EQ(two.getPosHome(1), AbsCoordinates(-20, 7));
  EXPECT_EQ(two.getPosHome(0), AbsCoordinates(0, 0));
  EXPECT_EQ(two.getPlayerType(1), PT_DEFENDER_WING);
  EXPECT_DOUBLE_EQ(two.getPlayerTypeInfo(PT_DEFENDER_WING).getAttrX(), 0.5);
  EXPECT_DOUBLE_EQ(two.getPlayerTypeInfo(PT_ILLEGAL).getAttrX(), 0);

  const FormationTypeInfo& six = f.getFormationTypeInfo(FT_4222_DEFENSIVE);
  EXPECT_EQ(six.getFormationType(), FT_4222_DEFENSIVE);
  EXPECT_EQ(six.getPosHome(1), AbsCoordinates(-30, -7));
  EXPECT_TRUE(six.getPlayerTypeInfo(PT_DEFENDER_SWEEPER).getBehindBall());

  // By the line of the file: the bad number on line 1, the bad post on the
  // fourth line of the third record.
  EXPECT_NE(err.find("line 1: formation number 9 "), std::string::npos) << err;
  EXPECT_NE(err.find("line 28: formation number -1 "), std::string::npos) << err;
  EXPECT_NE(err.find("line 22: post 8 "), std::string::npos) << err;
}

// Only the first twelve numbers of the posts line are posts.
TEST(FormationsFile, APostsLineReadsTwelvePosts) {
  const std::string text = "3\n"
                           " 1 2 3 4 5 6 7 8 9 10 11 12\n"
                           " 0 0 0 0 0 0 0 0 0 0 0 0\n"
                           " 1 3 2 2 3 5 6 6 5 4 7 0 9\n"
                           " 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0\n"
                           " 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0\n";
  Formations f;
  testing::internal::CaptureStderr();
  f.initialize(writeTempFile("formations.conf", text).c_str(), FT_INITIAL, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(f.getFormationTypeInfo(FT_4231_DEFENSIVE).getPlayerType(10), PT_ATTACKER);
  EXPECT_DOUBLE_EQ(f.getFormationTypeInfo(FT_4231_DEFENSIVE).getPosHome(11).x, 12);
}

TEST(FormationsFile, LongLinesAreReadWhole) {
  std::string wide = "1\n";
  for (int i = 1; i <= MAX_TEAM_AGENTS; i++) wide += std::string(60, ' ') + std::to_string(-i);
  wide += "\n 0 0 0 0 0 0 0 0 0 0 0 0\n 1 3 2 2 3 5 6 6 5 4 7 0\n";
  for (int i = 0; i < 5; i++) wide += " 0 0 0 0 0 0 0 0\n";
  std::string comment = "#" + std::string(600, '-') + "\n";
  std::string next = Record{7, -11, 3, PT_MIDFIELDER_WING, 0.6, 0.4, 0, -35, 30}.text();
  Formations f;
  testing::internal::CaptureStderr();
  f.initialize(writeTempFile("formations.conf", wide + comment + next).c_str(), FT_INITIAL, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_GT(wide.find('\n', 2), 255u + 2);
  EXPECT_DOUBLE_EQ(f.getFormationTypeInfo(FT_INITIAL).getPosHome(0).x, -1);
  EXPECT_DOUBLE_EQ(f.getFormationTypeInfo(FT_INITIAL).getPosHome(11).x, -12);
  EXPECT_EQ(f.getFormationTypeInfo(FT_4231_NORMAL).getPosHome(1), AbsCoordinates(-11, 3));
}

TEST(FormationsFile, MissingFileOrName) {
  Formations f;
  testing::internal::CaptureStderr();
  EXPECT_EQ(f.initialize("/nonexistent/formations.conf", FT_4231_NORMAL, 4), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(readValues::readValues) Could not open file '/nonexistent/formations.conf'\n"
            "(Formations::Formations) Error reading file\n");
  EXPECT_EQ(f.getFormation(), FT_4231_NORMAL);
  EXPECT_EQ(f.getPlayerInFormation(), 4);

  for (const char* none : {static_cast<const char*>(nullptr), ""}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(f.initialize(none, FT_INITIAL, 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "(Formations::Formations) No Filename given\n");
    EXPECT_EQ(f.getFormation(), FT_4231_NORMAL);
    EXPECT_EQ(f.getPlayerInFormation(), 4);
  }
}

// --- The shipped formations file --------------------------------------------

const PlayerPost TEAM_POSTS[] = {
    PT_GOALKEEPER,      PT_DEFENDER_WING,   PT_DEFENDER_SWEEPER, PT_DEFENDER_SWEEPER,
    PT_DEFENDER_WING,   PT_MIDFIELDER_WING, PT_ATTACKER_WING,    PT_ATTACKER_WING,
    PT_MIDFIELDER_WING, PT_MIDFIELDER_CENTER, PT_ATTACKER,       PT_ILLEGAL,
};

class ShippedFormations : public testing::Test {
 protected:
  void SetUp() override {
    testing::internal::CaptureStderr();
    read_ = f_.initialize(sourcePath("formations.conf").c_str(), FT_INITIAL, 1);
    err_ = testing::internal::GetCapturedStderr();
  }
  Formations f_;
  int read_ = 0;
  std::string err_;
};

TEST_F(ShippedFormations, EveryFormationGivesEachNumberItsPost) {
  ASSERT_EQ(read_, 1);
  EXPECT_EQ(err_, "");
  for (int type = FT_INITIAL; type <= FT_4231_NORMAL; type++) {
    const FormationTypeInfo& info = f_.getFormationTypeInfo(static_cast<FormationType>(type));
    ASSERT_EQ(info.getFormationType(), type) << "formation " << type << " missing";
    for (int k = 0; k < MAX_TEAM_AGENTS; k++)
      EXPECT_EQ(info.getPlayerType(k), TEAM_POSTS[k]) << "formation " << type << " number " << k + 1;
    for (int k = 0; k < MAX_TEAM_AGENTS - 1; k++) {
      AbsPosition home = info.getPosHome(k);
      EXPECT_TRUE(std::fabs(home.x) <= 52.5 && std::fabs(home.y) <= 34)
          << "formation " << type << " number " << k + 1 << " off the field";
    }
    for (int post = PT_GOALKEEPER; post <= PT_ATTACKER; post++)
      EXPECT_LE(info.getPlayerTypeInfo(post).getMinX(), info.getPlayerTypeInfo(post).getMaxX())
          << "formation " << type << " post " << post;
  }
}

// The rules that mean a side name the posts by number, so in every formation
// 2, 3, 6 and 7 stand on the +y side and their partners 5, 4, 9 and 8 on the
// -y side, and the central midfielder 10 on the +y side of the striker 11 or
// level with him.
TEST_F(ShippedFormations, EachSideKeepsItsNumbers) {
  const int pairs[][2] = {{2, 5}, {3, 4}, {6, 9}, {7, 8}};
  for (int type = FT_INITIAL; type <= FT_4231_NORMAL; type++) {
    const FormationTypeInfo& info = f_.getFormationTypeInfo(static_cast<FormationType>(type));
    for (const auto& pair : pairs) {
      EXPECT_GT(info.getPosHome(pair[0] - 1).y, 0) << "formation " << type << " number " << pair[0];
      EXPECT_LT(info.getPosHome(pair[1] - 1).y, 0) << "formation " << type << " number " << pair[1];
    }
    EXPECT_GE(info.getPosHome(10 - 1).y, info.getPosHome(11 - 1).y) << "formation " << type;
  }
}

TEST_F(ShippedFormations, KickOffLineUpInOwnHalfOutsideTheCentreCircle) {
  const FormationTypeInfo& initial = f_.getFormationTypeInfo(FT_INITIAL);
  for (int k = 0; k < MAX_TEAM_AGENTS - 1; k++) {
    AbsPosition home = initial.getPosHome(k);
    EXPECT_LT(home.x, 0) << "number " << k + 1;
    EXPECT_GT(std::hypot(home.x, home.y), 9.15) << "number " << k + 1;
  }
}

// The defenders play the defensive 4-2-3-1 and feed it a ball 1.5 m short of
// the real one; near our box their line limit is -30. The back four stands
// near that line there, not on the goal line: at most 2 m behind it with the
// ball at -25 or beyond (-20 + 0.4 * -26.5 = -30.6 for the wings, -31.6 for
// the sweepers), level with the ball deeper in, and never 7 m behind it.
TEST_F(ShippedFormations, TheBackFourHoldsItsLineNearOurBox) {
  f_.setFormation(FT_4231_DEFENSIVE);
  for (float ballX = -35; ballX <= -20; ballX += 2.5f) {
    for (float ballY : {-15.0f, 0.0f, 15.0f}) {
      const AbsPosition ball = AbsCoordinates(ballX - 1.5f, ballY);
      for (int no = 2; no <= 5; no++) {
        const double x = f_.getStrategicPosition(no, ball, -30).x;
        EXPECT_GE(x, ballX >= -25 ? -32 : -37) << "number " << no << ", ball " << ballX;
        EXPECT_LE(x, -30) << "number " << no << ", ball " << ballX;
      }
    }
  }
}

// Wherever the ball is, no midfielder or forward of the defensive 4-2-3-1
// stands behind its back four.
TEST_F(ShippedFormations, TheDefensiveMidfieldStandsBeforeItsBackFour) {
  f_.setFormation(FT_4231_DEFENSIVE);
  for (float ballX = -45; ballX <= 50; ballX += 5) {
    const AbsPosition ball = AbsCoordinates(ballX, 0);
    double deepestUp = 52.5, highestBack = -52.5;
    for (int no = 2; no <= 5; no++)
      highestBack = std::max(highestBack, f_.getStrategicPosition(no, ball, 52.5).x);
    for (int no = 6; no <= 11; no++)
      deepestUp = std::min(deepestUp, f_.getStrategicPosition(no, ball, 52.5).x);
    EXPECT_GE(deepestUp, highestBack) << "ball " << ballX;
  }
}

TEST_F(ShippedFormations, PostsAndCategoriesOfTheCurrentFormation) {
  struct Case {
    int k;
    PlayerPost post;
    PlayerCategory category;
  };
  const Case cases[] = {
      {0, PT_GOALKEEPER, PC_GOALKEEPER},       {2, PT_DEFENDER_SWEEPER, PC_DEFENDER},
      {4, PT_DEFENDER_WING, PC_DEFENDER},      {9, PT_MIDFIELDER_CENTER, PC_MIDFIELDER},
      {8, PT_MIDFIELDER_WING, PC_MIDFIELDER},  {6, PT_ATTACKER_WING, PC_ATTACKER},
      {10, PT_ATTACKER, PC_ATTACKER},          {11, PT_ILLEGAL, PC_ILLEGAL},
      {12, PT_ILLEGAL, PC_ILLEGAL},
      {-1, PT_DEFENDER_WING, PC_DEFENDER},  // the stored player, entry 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(f_.getPlayerType(c.k), c.post) << c.k;
    EXPECT_EQ(f_.getPlayerCategory(c.k), c.category) << c.k;
  }
  f_.setFormation(FT_4231_NORMAL);
  EXPECT_EQ(f_.getHomePositionForPlayerNO(10),
            f_.getFormationTypeInfo(FT_4231_NORMAL).getPosHome(10));
}

}  // namespace

// Each setter of a formation's entries takes the indices of its table, 0 to
// 11 (uniform numbers, slot 0 unused; posts 0 to MAX_PLAYER_TYPES - 1), and
// refuses the rest without a change; the getters then give the empty value.
TEST(FormationTypeInfoEntries, SettersTakeOnlyIndicesInRange) {
  for (int k : {-1, 0, 11, 12}) {
    SCOPED_TRACE(k);
    const bool inRange = k == 0 || k == 11;
    FormationTypeInfo f;
    EXPECT_EQ(f.setPosHome(AbsPosition(AbsCoordinates(-7, 3)), k), inRange);
    EXPECT_EQ(f.getPosHome(k).x, inRange ? -7 : 0);
    EXPECT_EQ(f.setXPosHome(-12, k), inRange);
    EXPECT_EQ(f.setYPosHome(4.5, k), inRange);
    EXPECT_EQ(f.getPosHome(k).x, inRange ? -12 : 0);
    EXPECT_EQ(f.getPosHome(k).y, inRange ? 4.5 : 0);
    EXPECT_EQ(f.setPlayerType(PT_ATTACKER, k), inRange);
    EXPECT_EQ(f.getPlayerType(k), inRange ? PT_ATTACKER : PT_ILLEGAL);
    // The neighbours are left alone.
    if (inRange) {
      const int other = k == 0 ? 1 : 10;
      EXPECT_EQ(f.getPosHome(other).x, 0);
      EXPECT_EQ(f.getPlayerType(other), PT_ILLEGAL);
    }
  }
  for (int post : {-1, 0, MAX_PLAYER_TYPES - 1, MAX_PLAYER_TYPES}) {
    SCOPED_TRACE(post);
    const bool inRange = post >= 0 && post < MAX_PLAYER_TYPES;
    FormationTypeInfo f;
    EXPECT_EQ(f.setPlayerTypeInfo(PlayerTypeInfo(PT_ATTACKER, 0.4, 0.3, -10, 40, true), post),
              inRange);
    EXPECT_EQ(f.getPlayerTypeInfo(post).getAttrX(), inRange ? 0.4 : 0);
  }
}

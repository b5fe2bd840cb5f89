#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Decision.h"
#include "Formations.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

// The formation's point for a number with the reference ball point that the
// defenders use for a ball at rest: 1.5 m behind the ball.
AbsPosition post(int no, AbsCoordinates ball, float maxX) {
  formations.setFormation(FT_4231_DEFENSIVE);
  return formations.getStrategicPosition(no, at(static_cast<float>(ball.x) - 1.5f, static_cast<float>(ball.y)), maxX);
}

TEST(DefenderLine, BandsWithGapsThatKeepTheLimit) {
  WorldState w;
  w.cycle(100).ownCycle(10).playOn().number(3).self({-45, -5}).offsideLine(20);
  const float offside = worldModel.calculateMaxAllowableXPos();
  ASSERT_NE(offside, 0);
  struct Step {
    float ballX;
    float maxX;
  };
  const Step steps[] = {{-19, 0},        {-21, -30},     {-20, -30},  {-18.5f, -30}, {-18, -22},
                        {-10, -22},      {-9, -22},      {-8.5f, -22}, {-8, -15},    {5, -15},
                        {6.5f, -15},     {7, -8},        {12, -8},    {13.5f, -8},   {14, offside},
                        {12.5f, offside}, {30, offside}, {-8, -15},   {-9, -15},     {-25, -30},
                        // Each band's upper bound met from a different limit.
                        {-18, -22},       {-20, -22},    {-8, -15},   {-10, -15},    {7, -8},
                        {5, -8},          {14, offside}, {12, offside}};
  auto decision = std::make_unique<Decision>();
  for (const Step& s : steps) {
    worldModel.setObjectsAbsPosition(BALL, 0, s.ballX, 0);
    decision->getStrategicPositionForDefenderSweeper();
    EXPECT_FLOAT_EQ(decision->defenderSweeperLine.maxX, s.maxX) << "ball x " << s.ballX;
  }
  // Each position keeps its own limit, and the defensive formation stays set.
  EXPECT_FLOAT_EQ(decision->defenderWingLine.maxX, 0);
  EXPECT_EQ(formations.getFormation(), FT_4231_DEFENSIVE);
}

TEST(DefenderReference, ExpectedBallPointWhenTheBallIsAboutToBeWon) {
  struct Case {
    const char* name;
    int freeCycles;
    float ballX;
    int mate, mateCycles;
    int opp, oppCycles;
    int myCycles;
    AbsCoordinates expected;  // before the 1.5 m drop back
  };
  // Me at x -30, ball at (ballX, 0); my interception point (-21, -1), the
  // teammate's (-22, 2), the opponent's (-23, 3).
  const Case cases[] = {
      {"me first, opponent 2 faster", 5, -20, 0, 0, 9, 3, 5, {-23, 3}},
      {"me first, opponent 1 faster", 5, -20, 0, 0, 9, 4, 5, {-21, -1}},
      {"mate first, opponent 2 faster", 5, -20, 6, 3, 9, 1, 8, {-23, 3}},
      {"mate first, opponent 1 faster", 5, -20, 6, 3, 9, 2, 8, {-22, 2}},
      {"me first, no opponent", 5, -20, 0, 0, 0, 0, 5, {-20, 0}},
      {"mate first, no opponent", 5, -20, 6, 3, 0, 0, 8, {-20, 0}},
      // Our keeper counts as a teammate like any other.
      {"keeper first, opponent 1 faster", 5, -20, 1, 3, 9, 2, 8, {-22, 2}},
      {"free too long", 8, -20, 0, 0, 9, 1, 5, {-20, 0}},
      {"ball 20 ahead", 5, -10, 0, 0, 9, 1, 5, {-10, 0}},
      {"ball 8 ahead", 5, -22, 0, 0, 9, 1, 5, {-22, 0}},
  };
  for (const Case& c : cases) {
    WorldState().cycle(100).playOn().number(2).self({-30, 0}).ball({c.ballX, 0});
    situation.ballFreeCycles = static_cast<short>(c.freeCycles);
    situation.mostProbTeammateToBall = c.mate;
    situation.mostProbOpponentToBall = c.opp;
    situation.myInf.cycles = c.myCycles;
    situation.myInf.point = at(-21, -1);
    if (c.mate != 0) {
      situation.teammateInf[c.mate].cycles = c.mateCycles;
      situation.teammateInf[c.mate].point = at(-22, 2);
    }
    situation.opponentInf[9].cycles = c.oppCycles;
    situation.opponentInf[9].point = at(-23, 3);
    auto decision = std::make_unique<Decision>();
    AbsPosition p = decision->defenderReferenceBall();
    EXPECT_NEAR(p.x, c.expected.x - 1.5, 1e-4) << c.name;
    EXPECT_NEAR(p.y, c.expected.y, 1e-4) << c.name;
  }
  // A fast ball free for two cycles counts too: faster than 1.2 overall.
  struct Fast {
    AbsCoordinates vel;
    float x;
  };
  const Fast fast[] = {{{1.3f, 0}, -24.5f}, {{1.2f, 0}, -41.5f}, {{-1.3f, 0}, -24.5f}};
  for (const Fast& f : fast) {
    WorldState().cycle(100).playOn().number(2).self({-30, 0}).ball({-40, 0}, f.vel);
    situation.ballFreeCycles = 2;
    situation.mostProbOpponentToBall = 9;
    situation.opponentInf[9].cycles = 1;
    situation.opponentInf[9].point = at(-23, 3);
    situation.myInf.cycles = 5;
    EXPECT_NEAR(std::make_unique<Decision>()->defenderReferenceBall().x, f.x, 1e-4) << f.vel.x;
  }
}

// A defender far behind a ball at x -30 (no push of the reference point, no
// step up with the ball free for long), sweeper 3 exactly on his post.
void wingSituation(int no, float ballY) {
  WorldState w;
  w.cycle(100).ownCycle(10).playOn().formation(FT_4231_DEFENSIVE).number(no).self({-50, 0});
  w.ball({-30, ballY});
  const int partner = no == 2 ? 3 : 4;
  w.teammate(partner, post(partner, {-30, ballY}, -30));
  situation.ballFreeCycles = 50;
  situation.myInf.cycles = 30;
}

TEST(WingDefender, ShiftedTowardTheMiddleAndBack) {
  struct Case {
    int no;
    float ballY;
    float shiftY;  // toward the middle
    bool linked;   // the 8 m link to the sweeper decides y instead
  };
  // Number 2 holds the +y side and shifts toward -y, number 5 the other way:
  // the larger base with the ball from 18 m on my side to 2.1 m past the middle.
  const Case cases[] = {{2, 0, 2.5f, true},    {2, -10, 2.5f, false}, {2, 10, 1.5f, false},
                        {2, -25, 1.5f, false}, {5, 10, 2.5f, false},  {5, -10, 1.5f, false},
                        {5, 0, 2.5f, true},
                        // The link holds with the ball within 7 m of the middle.
                        {2, 6.9f, 1.5f, true}, {2, 7, 1.5f, false}, {5, -6.9f, 1.5f, true},
                        {5, -7, 1.5f, false}};
  for (const Case& c : cases) {
    wingSituation(c.no, c.ballY);
    const AbsPosition mine = post(c.no, {-30, c.ballY}, -30);
    const AbsPosition partner = post(c.no == 2 ? 3 : 4, {-30, c.ballY}, -30);
    const float middle = c.no == 2 ? -1.0f : 1.0f;
    ASSERT_GT(-middle * mine.y, 0) << "premise: " << c.no << " stands on his own side";
    auto decision = std::make_unique<Decision>();
    AbsPosition p = decision->getStrategicPositionForDefenderWing();
    EXPECT_NEAR(p.x, mine.x - 0.1, 1e-4) << c.no << " " << c.ballY;
    float y = static_cast<float>(mine.y) + middle * c.shiftY;
    if (c.linked) {
      ASSERT_GT(std::fabs(y - partner.y), 8) << c.no << " " << c.ballY;
      y = static_cast<float>(partner.y) - middle * 8;
    }
    EXPECT_NEAR(p.y, y, 1e-4) << c.no << " " << c.ballY;
  }
}

TEST(WingDefender, PartnerOutOfPlaceAndPartnerChasingTheBall) {
  // Sweeper 3 stands 3 m toward the middle from his post, the ball on the
  // other side: number 2 follows him in by half of that gap plus 2 beyond
  // the base shift.
  wingSituation(2, -10);
  const AbsPosition partnerPost = post(3, {-30, -10}, -30);
  worldModel.setObjectsAbsPosition(TEAMMATE, 3, static_cast<float>(partnerPost.x),
                                   static_cast<float>(partnerPost.y) - 3);
  const AbsPosition mine = post(2, {-30, -10}, -30);
  auto decision = std::make_unique<Decision>();
  EXPECT_NEAR(decision->getStrategicPositionForDefenderWing().y, mine.y - 2.5 - 2.5, 1e-4);

  // The sweeper 17 m in from his post with a central ball: the link pulls
  // me to 8 m from him, on either side.
  for (int no : {2, 5}) {
    const float s = no == 2 ? 1.0f : -1.0f;
    const int partner = no == 2 ? 3 : 4;
    wingSituation(no, 0);
    const float hisY = -10 * s;
    ASSERT_NEAR(post(partner, {-30, 0}, -30).y, 7 * s, 1e-3) << "premise";
    worldModel.setObjectsAbsPosition(TEAMMATE, static_cast<char>(partner),
                                     static_cast<float>(post(partner, {-30, 0}, -30).x), hisY);
    EXPECT_NEAR(std::make_unique<Decision>()->getStrategicPositionForDefenderWing().y,
                hisY + 8 * s, 1e-4)
        << no;
  }

  // Out beyond me on my side he leaves me where I am: an outward gap does
  // not count with a central ball, and the link only pulls me in.
  for (int no : {2, 5}) {
    const float s = no == 2 ? 1.0f : -1.0f;
    const int partner = no == 2 ? 3 : 4;
    wingSituation(no, 0);
    worldModel.setObjectsAbsPosition(TEAMMATE, static_cast<char>(partner),
                                     static_cast<float>(post(partner, {-30, 0}, -30).x), 20 * s);
    EXPECT_NEAR(std::make_unique<Decision>()->getStrategicPositionForDefenderWing().y,
                post(no, {-30, 0}, -30).y - 2.5 * s, 1e-4)
        << no;
  }

  // Seen too long ago he counts as on his post.
  WorldState().cycle(100).ownCycle(10);
  wingSituation(2, -10);
  worldModel.setObjectsAbsPosition(TEAMMATE, 3, static_cast<float>(partnerPost.x),
                                   static_cast<float>(partnerPost.y) - 3);
  worldModel.setObjectsConfidence(TEAMMATE, 3, 96);
  EXPECT_NEAR(std::make_unique<Decision>()->getStrategicPositionForDefenderWing().y, mine.y - 2.5,
              1e-4);

  // The sweeper 6 m in from his post chases the ball. Slower than an
  // opponent, with me at most a cycle quicker than him, he keeps me within
  // 7 m to my side of him, even off the centre; else I shift in by the
  // gap's half plus 2, capped at 4, beyond the base 2.5: 6.5 m.
  struct Chase {
    int myCycles, partnerCycles, oppCycles;
    bool kept;
  };
  const Chase chases[] = {{6, 6, 4, true}, {5, 6, 4, true}, {4, 6, 4, false}, {6, 4, 4, false}};
  for (int no : {2, 5}) {
    const float s = no == 2 ? 1.0f : -1.0f;
    const int partner = no == 2 ? 3 : 4;
    for (const Chase& c : chases) {
      wingSituation(no, -10 * s);
      const AbsPosition hisPost = post(partner, {-30, -10 * s}, -30);
      const float hisY = static_cast<float>(hisPost.y) - 6 * s;
      worldModel.setObjectsAbsPosition(TEAMMATE, static_cast<char>(partner),
                                       static_cast<float>(hisPost.x), hisY);
      situation.mostProbTeammateToBall = partner;
      situation.teammateInf[partner].cycles = c.partnerCycles;
      situation.mostProbOpponentToBall = 9;
      situation.opponentInf[9].cycles = c.oppCycles;
      situation.myInf.cycles = c.myCycles;
      const AbsPosition p = std::make_unique<Decision>()->getStrategicPositionForDefenderWing();
      const float mineY = static_cast<float>(post(no, {-30, -10 * s}, -30).y);
      const float y = c.kept ? hisY + 7 * s : mineY - 6.5f * s;
      EXPECT_NEAR(p.y, y, 1e-4) << no << " me " << c.myCycles << " him " << c.partnerCycles;
    }
  }
}

// The ball 10 m out on my side, my sweeper 3 m in from his post: his gap
// counts (shift 1.5 + 1.5) unless I reach the ball at most 3 cycles after
// our fastest player, whoever he is, or within 20 cycles with none named;
// then only the base 1.5.
TEST(WingDefender, OwnSideGapIgnoredWhileIAmNearlyFirstToTheBall) {
  struct Case {
    int mate;  // our player most likely to reach the ball, 0 for none
    int mateCycles, myCycles;
    bool ignored;
  };
  const Case cases[] = {{1, 4, 7, true},  {1, 4, 8, false}, {6, 4, 7, true},
                        {6, 4, 8, false}, {0, 0, 20, true}, {0, 0, 21, false}};
  for (int no : {2, 5}) {
    const float s = no == 2 ? 1.0f : -1.0f;
    const int partner = no == 2 ? 3 : 4;
    for (const Case& c : cases) {
      wingSituation(no, 10 * s);
      const AbsPosition partnerPost = post(partner, {-30, 10 * s}, -30);
      worldModel.setObjectsAbsPosition(TEAMMATE, static_cast<char>(partner),
                                       static_cast<float>(partnerPost.x),
                                       static_cast<float>(partnerPost.y) - 3 * s);
      situation.mostProbTeammateToBall = c.mate;
      situation.teammateInf[c.mate].cycles = c.mateCycles;
      situation.myInf.cycles = c.myCycles;
      const AbsPosition mine = post(no, {-30, 10 * s}, -30);
      const AbsPosition p = std::make_unique<Decision>()->getStrategicPositionForDefenderWing();
      const float shift = c.ignored ? 1.5f : 3.0f;
      EXPECT_NEAR(p.y, mine.y - s * shift, 1e-4) << no << " mate " << c.mate << " " << c.myCycles;
      EXPECT_NEAR(p.x, mine.x - 0.1, 1e-4) << no << " mate " << c.mate;
    }
  }
}

TEST(WingDefender, AdjustmentEndsFourCyclesAfterTheBallLeftTheLine) {
  // The ball goes far ahead of the line: the plain formation point once the
  // last near-line cycle lies more than four own cycles back.
  struct Case {
    int cyclesLater;
    bool adjusted;
  };
  const Case cases[] = {{4, true}, {5, false}};
  for (const Case& c : cases) {
    wingSituation(2, 10);
    auto decision = std::make_unique<Decision>();
    decision->getStrategicPositionForDefenderWing();
    worldModel.setObjectsAbsPosition(BALL, 0, 20, 10);
    situation.time_.time = 10 + c.cyclesLater;
    AbsPosition p = decision->getStrategicPositionForDefenderWing();
    const AbsPosition plain =
        formations.getStrategicPosition(2, at(18.5f, 10), worldModel.calculateMaxAllowableXPos());
    EXPECT_EQ(p.x != plain.x || p.y != plain.y, c.adjusted) << c.cyclesLater;
  }
}

// Where the result lies.
enum StepResult { MY_POINT, FROM_ME, ABSOLUTE, GOAL_LINE_AT_MY_Y };

// The defender's own adjusted point with the ball free for long, then the
// same world with me placed at offset from it and the ball free for
// freeCycles.
struct StepCase {
  const char* name;
  int no;
  float ballY;
  AbsCoordinates offset;  // me relative to my point
  float body;
  int freeCycles;
  StepResult kind;
  AbsCoordinates result;
};

void checkStep(const StepCase& c) {
  WorldState w;
  w.cycle(100).ownCycle(10).playOn().formation(FT_4231_DEFENSIVE).number(c.no).self({-44, 0});
  w.ball({-30, c.ballY});
  situation.ballFreeCycles = 50;
  auto decision = std::make_unique<Decision>();
  const bool wing = c.no == 2 || c.no == 5;
  auto position = [&]() {
    return wing ? decision->getStrategicPositionForDefenderWing()
                : decision->getStrategicPositionForDefenderSweeper();
  };
  const AbsPosition mine = position();
  const AbsPosition me = mine + c.offset;
  w.self(me).body(c.body);
  situation.ballFreeCycles = static_cast<short>(c.freeCycles);
  const AbsPosition p = position();
  AbsPosition expected = mine;
  if (c.kind == FROM_ME) expected = me + c.result;
  if (c.kind == ABSOLUTE) expected = c.result;
  if (c.kind == GOAL_LINE_AT_MY_Y) expected = at(-50, static_cast<float>(me.y));
  EXPECT_NEAR(p.x, expected.x, 1e-3) << c.name;
  EXPECT_NEAR(p.y, expected.y, 1e-3) << c.name;
}

TEST(DefenderStep, StepUpAndFallBack) {
  const float c10 = 6 * std::cos(10 * 3.141593f / 180), s10 = 6 * std::sin(10 * 3.141593f / 180);
  const AbsCoordinates none(0, 0);
  // Numbers 5 and 4 hold the -y side, 2 and 3 the +y side.
  const StepCase cases[] = {
      // 3 m ahead of his point, the ball free for 4 more cycles: back to the
      // goal line; a wing defender out wide stays wide with the ball wide on
      // his side, else comes within 12 of the middle; with the ball more
      // than 5 m to his +y side only 6 m back.
      {"ahead, ball wide on his side", 5, -20, {3, 0}, 0, 4, GOAL_LINE_AT_MY_Y, none},
      {"ahead and out, ball wide", 5, -20, {3, -3}, 0, 4, ABSOLUTE, {-50, -12}},
      // More than 2 m wider than his point: within 12, on the +y side too.
      {"ahead and 4 m out on the +y side, ball wide", 2, 20, {3, 4}, 0, 4, ABSOLUTE, {-50, 12}},
      {"ahead and 1.5 m out on the +y side, ball wide", 2, 20, {3, 1.5f}, 0, 4, GOAL_LINE_AT_MY_Y,
       none},
      // The -y side: 5's point at y -21.5, 2 m wider is -23.5. At 4 m out
      // the ball at -20 lies 5.5 m to his +y side: 6 m back instead.
      {"ahead and 1.5 m out on the -y side, ball wide", 5, -20, {3, -1.5f}, 0, 4, GOAL_LINE_AT_MY_Y,
       none},
      {"ahead and 2.5 m out on the -y side, ball wide", 5, -20, {3, -2.5f}, 0, 4, ABSOLUTE,
       {-50, -12}},
      {"ahead and 4 m out on the -y side, ball wide", 5, -20, {3, -4}, 0, 4, FROM_ME, {-6, 0}},
      // Wide but the ball not wider than 17 on his side: within 12.
      {"ahead and 1 m out, ball at 15", 2, 15, {3, 1}, 0, 4, ABSOLUTE, {-50, 12}},
      {"ahead and 1 m out, ball at 17 itself", 2, 17, {3, 1}, 0, 4, ABSOLUTE, {-50, 12}},
      {"ahead and 4 m in on the -y side, ball at -17 itself", 5, -17, {3, 4}, 0, 4, ABSOLUTE,
       {-50, -12}},
      // The same on the -y side, the ball within 5 m of him in y.
      {"ahead and 0.5 m out, ball at -18", 5, -18, {3, -0.5f}, 0, 4, GOAL_LINE_AT_MY_Y, none},
      {"ahead and 0.5 m out, ball at -16.5", 5, -16.5f, {3, -0.5f}, 0, 4, ABSOLUTE, {-50, -12}},
      {"ahead, ball to his +y side", 5, 0, {3, 0}, 0, 4, FROM_ME, {-6, 0}},
      {"ahead, ball free too long", 5, -20, {3, 0}, 0, 7, MY_POINT, none},
      {"2.2 ahead is not enough", 2, 20, {2.2f, 0}, 0, 1, MY_POINT, none},
      // 2 m behind his point: 6 m up, along the body when it faces forward.
      {"behind, facing forward", 5, 0, {-2, 0}, 10, 4, FROM_ME, {c10, s10}},
      {"behind, facing aside", 5, 0, {-2, 0}, 30, 4, FROM_ME, {6, 0}},
      // Along the body only strictly within 15 degrees of forward.
      {"behind, facing 15 to the -y side", 5, 0, {-2, 0}, -15, 4, FROM_ME, {6, 0}},
      {"behind, facing 15 to the +y side", 2, 0, {-2, 0}, 15, 4, FROM_ME, {6, 0}},
      {"behind, facing 14 to the -y side", 2, 0, {-2, 0}, -14, 4, FROM_ME,
       {6 * std::cos(14 * 3.141593f / 180), -6 * std::sin(14 * 3.141593f / 180)}},
      {"behind, ball free too long", 5, 0, {-2, 0}, 0, 6, MY_POINT, none},
      // A sweeper steps up only when level with his point in y.
      {"sweeper behind and 4 m aside", 4, 0, {-2, 4}, 0, 4, MY_POINT, none},
      {"sweeper behind and 1 m aside", 4, 0, {-2, 1}, 0, 4, FROM_ME, {6, 0}},
      // A sweeper falls back within 3 of the middle, or stays wide with a
      // wide ball on his side.
      {"sweeper ahead and out", 3, 12, {3, 4}, 0, 4, ABSOLUTE, {-50, 3}},
      {"sweeper ahead, ball wide", 3, 12, {3, 0}, 0, 4, GOAL_LINE_AT_MY_Y, none},
      // Number 4 at (-30.6, -4), 3 m ahead of his point: a ball 4 m to his +y
      // side (the same test for both sides) is more than 3 m away.
      {"sweeper ahead, ball to his +y side", 4, 0, {3, 1.5f}, 0, 4, FROM_ME, {-6, 0}},
  };
  for (const StepCase& c : cases) checkStep(c);
}

TEST(DefenderStep, OtherNumbersTakeTheFormationPoint) {
  WorldState w;
  w.cycle(100).ownCycle(10).playOn().number(6).self({-30, 0}).ball({-30, 0});
  situation.ballFreeCycles = 4;
  auto decision = std::make_unique<Decision>();
  AbsPosition p = decision->getStrategicPositionForDefenderWing();
  AbsPosition plain = post(6, {-30, 0}, -30);
  EXPECT_EQ(p.x, plain.x);
  EXPECT_EQ(p.y, plain.y);
}

// The sweeper's point with the ball at rest at (-30, ballY), free for long
// (no step up or fall back), the limit -30. The reference point is (-31.5,
// ballY); the shipped defensive formation puts sweeper 3 at (-33.6, 0.3 y + 7),
// 4 at (-33.6, 0.3 y - 7), wing 2 at (-32.6, 0.4 y + 19) and 5 at (-32.6,
// 0.4 y - 19), the pull in y halved beyond 14.25 (2 at 21 and 5 at -21 for
// a ball at |y| 10).
struct SweeperCase {
  const char* name;
  int no;
  float ballY;
  AbsCoordinates me;
  AbsCoordinates wing;  // 2 beside 3, 5 beside 4
  int wingSeenAgo;
  AbsCoordinates other;  // the other sweeper
  int otherSeenAgo;
  bool otherGuessed;
  AbsCoordinates expected;
};

TEST(SweeperAdjustment, ShiftTowardTheMiddleAndPullBackBehindPartners) {
  const SweeperCase cases[] = {
      // Partners on their posts: only the constant shift, by the ball's side.
      {"3, ball central", 3, 0, {-40, 5}, {-32.6f, 19}, 0, {-33.6f, -7}, 0, false, {-33.6f, 5.5f}},
      {"3, ball on his side", 3, 10, {-40, 9}, {-32.6f, 21}, 0, {-33.6f, -4}, 0, false, {-33.6f, 9.5f}},
      {"3, ball on the far side", 3, -10, {-40, 4}, {-32.6f, 15}, 0, {-33.6f, -10}, 0, false,
       {-33.6f, 2}},
      {"4, ball on his side", 4, -10, {-40, -9}, {-32.6f, -21}, 0, {-33.6f, 4}, 0, false,
       {-33.6f, -9.5f}},
      {"4, ball on the far side", 4, 10, {-40, -4}, {-32.6f, -15}, 0, {-33.6f, 10}, 0, false,
       {-33.6f, -2}},
      // The other sweeper away from his post in y: with a central ball only
      // a gap of 2 m or more outward, grown by 2; with the ball on my side
      // any outward gap; 0.35 of it, at most 3.
      {"3, central, 4 5 m out", 3, 0, {-40, 5}, {-32.6f, 19}, 0, {-33.6f, -12}, 0, false,
       {-33.6f, 3.05f}},
      {"3, central, 4 1.5 m out", 3, 0, {-40, 5}, {-32.6f, 19}, 0, {-33.6f, -8.5f}, 0, false,
       {-33.6f, 5.5f}},
      {"3, central, 4 5 m in", 3, 0, {-40, 5}, {-32.6f, 19}, 0, {-33.6f, -2}, 0, false,
       {-33.6f, 5.5f}},
      {"3, his side, 4 4 m out", 3, 10, {-40, 9}, {-32.6f, 21}, 0, {-33.6f, -8}, 0, false,
       {-33.6f, 8.1f}},
      {"3, his side, 4 10 m out", 3, 10, {-40, 9}, {-32.6f, 21}, 0, {-33.6f, -14}, 0, false,
       {-33.6f, 6.5f}},
      {"3, his side, 4 4 m in", 3, 10, {-40, 9}, {-32.6f, 21}, 0, {-33.6f, 0}, 0, false,
       {-33.6f, 9.5f}},
      {"4, central, 3 5 m out", 4, 0, {-40, -5}, {-32.6f, -19}, 0, {-33.6f, 12}, 0, false,
       {-33.6f, -3.05f}},
      {"4, his side, 3 10 m out", 4, -10, {-40, -9}, {-32.6f, -21}, 0, {-33.6f, 14}, 0, false,
       {-33.6f, -6.5f}},
      {"4, his side, 3 4 m in", 4, -10, {-40, -9}, {-32.6f, -21}, 0, {-33.6f, 0}, 0, false,
       {-33.6f, -9.5f}},
      // The other sweeper counts until seen more than 4 cycles ago or guessed.
      {"3, 4 out, seen 4 ago", 3, 0, {-40, 5}, {-32.6f, 19}, 0, {-33.6f, -12}, 4, false,
       {-33.6f, 3.05f}},
      {"3, 4 out, seen 5 ago", 3, 0, {-40, 5}, {-32.6f, 19}, 0, {-33.6f, -12}, 5, false,
       {-33.6f, 5.5f}},
      {"3, 4 out, guessed", 3, 0, {-40, 5}, {-32.6f, 19}, 0, {-33.6f, -12}, 0, true, {-33.6f, 5.5f}},
      // A wing partner behind his post, me more than 2.1 m ahead of him, the
      // ball on our side: back by half of his gap beyond 2, at most 3.
      {"3, 2 7 m behind", 3, 10, {-36, 9}, {-39.6f, 21}, 0, {-33.6f, -4}, 0, false, {-36.1f, 9.5f}},
      {"3, 2 10 m behind", 3, 10, {-36, 9}, {-42.6f, 21}, 0, {-33.6f, -4}, 0, false, {-36.6f, 9.5f}},
      {"3, 2 behind, ball on the far side", 3, -10, {-36, 4}, {-39.6f, 15}, 0, {-33.6f, -10}, 0, false,
       {-33.6f, 2}},
      {"3, 2 behind, me not ahead of him", 3, 10, {-38, 9}, {-39.6f, 21}, 0, {-33.6f, -4}, 0, false,
       {-33.6f, 9.5f}},
      {"3, 2 behind, seen 3 ago", 3, 10, {-36, 9}, {-39.6f, 21}, 3, {-33.6f, -4}, 0, false,
       {-36.1f, 9.5f}},
      {"3, 2 behind, seen 4 ago", 3, 10, {-36, 9}, {-39.6f, 21}, 4, {-33.6f, -4}, 0, false,
       {-33.6f, 9.5f}},
      {"3, 2 7 m ahead of his post", 3, 10, {-23, 9}, {-25.6f, 21}, 0, {-33.6f, -4}, 0, false,
       {-33.6f, 9.5f}},
      {"4, 5 behind", 4, -10, {-36, -9}, {-39.6f, -21}, 0, {-33.6f, 4}, 0, false, {-36.1f, -9.5f}},
      {"4, 5 behind, ball on the far side", 4, 10, {-36, -4}, {-39.6f, -15}, 0, {-33.6f, 10}, 0, false,
       {-33.6f, -2}},
      // The other sweeper behind his post pulls back whatever the ball's side;
      // with both behind the larger pull counts.
      {"3, 4 6 m behind", 3, 0, {-36, 5}, {-32.6f, 19}, 0, {-39.6f, -7}, 0, false, {-35.6f, 5.5f}},
      {"3, 4 behind, seen 3 ago", 3, 0, {-36, 5}, {-32.6f, 19}, 0, {-39.6f, -7}, 3, false,
       {-35.6f, 5.5f}},
      {"3, 4 behind, seen 4 ago", 3, 0, {-36, 5}, {-32.6f, 19}, 0, {-39.6f, -7}, 4, false,
       {-33.6f, 5.5f}},
      {"3, 4 behind, me not ahead of him", 3, 0, {-38, 5}, {-32.6f, 19}, 0, {-39.6f, -7}, 0, false,
       {-33.6f, 5.5f}},
      {"3, 4 7 m ahead of his post", 3, 0, {-23, 5}, {-32.6f, 19}, 0, {-26.6f, -7}, 0, false,
       {-33.6f, 5.5f}},
      {"3, both behind", 3, 10, {-36, 9}, {-39.6f, 21}, 0, {-42.6f, -4}, 0, false, {-36.6f, 9.5f}},
      // A gap within 2 m pulls nothing, nor does a wing partner on his post.
      {"3, 2 on his post, 4 1 m behind", 3, 10, {-30, 9}, {-32.6f, 21}, 0, {-34.6f, -4}, 0, false,
       {-33.6f, 9.5f}},
      {"4, 5 on his post, 3 1 m behind", 4, -10, {-30, -9}, {-32.6f, -21}, 0, {-34.6f, 4}, 0, false,
       {-33.6f, -9.5f}},
      // Both within 2 m behind, both pulls are negative and the larger counts:
      // 4's metre gives -0.5, 2's half metre -0.75, so I move 0.5 up.
      {"3, both within 2 m behind", 3, 10, {-30, 9}, {-33.1f, 21}, 0, {-34.6f, -4}, 0, false,
       {-33.1f, 9.5f}},
      {"4, both within 2 m behind", 4, -10, {-30, -9}, {-33.1f, -21}, 0, {-34.6f, 4}, 0, false,
       {-33.1f, -9.5f}},
      // The ball 2.1 m out on my side (its y lifts 3's post to 7.63, 4's to
      // -6.37): already my side, so the other sweeper's 3 m outward gap
      // counts as it is, 1.05, with the base of 0.5.
      {"3, ball 2.1 on his side, 4 3 m out", 3, 2.1f, {-40, 8}, {-32.6f, 19.42f}, 0,
       {-33.6f, -9.37f}, 0, false, {-33.6f, 6.08f}},
      {"4, ball 2.1 on his side, 3 3 m out", 4, -2.1f, {-40, -8}, {-32.6f, -19.42f}, 0,
       {-33.6f, 9.37f}, 0, false, {-33.6f, -6.08f}},
      // The wing defender's push of a far reference point is not the sweeper's.
      {"3, far ball ahead of me", 3, 10, {-30, -15}, {-32.6f, 21}, 0, {-33.6f, -4}, 0, false,
       {-33.6f, 9.5f}},
  };
  for (const SweeperCase& c : cases) {
    WorldState w;
    w.cycle(100).ownCycle(10).playOn().formation(FT_4231_DEFENSIVE).number(c.no).self(c.me);
    w.ball({-30, c.ballY});
    w.teammate(c.no == 3 ? 2 : 5, c.wing).seen(c.wingSeenAgo);
    w.teammate(c.no == 3 ? 4 : 3, c.other).seen(c.otherSeenAgo);
    if (c.otherGuessed) w.updated(UNKNOWN_RECOGNITION);
    situation.ballFreeCycles = 50;
    const AbsPosition p = std::make_unique<Decision>()->getStrategicPositionForDefenderSweeper();
    EXPECT_NEAR(p.x, c.expected.x, 1e-3) << c.name;
    EXPECT_NEAR(p.y, c.expected.y, 1e-3) << c.name;
  }
}

TEST(SweeperAdjustment, FirstCallAdjustsEvenWithTheBallFarAhead) {
  // Ball at (10, 0): limit -8, reference (8.5, 0), number 3's post
  // (-17.6, 7), 26.1 m behind it. The first call starts the clock, so it is
  // shifted; five own cycles later with the ball still far it is not.
  WorldState w;
  w.cycle(100).ownCycle(10).playOn().formation(FT_4231_DEFENSIVE).number(3).self({-40, 5});
  w.ball({10, 0});
  w.teammate(2, {-16.6f, 19}).teammate(4, {-17.6f, -7});
  situation.ballFreeCycles = 50;
  auto decision = std::make_unique<Decision>();
  AbsPosition p = decision->getStrategicPositionForDefenderSweeper();
  EXPECT_NEAR(p.x, -17.6, 1e-3);
  EXPECT_NEAR(p.y, 5.5, 1e-3);
  w.ownCycle(15);
  p = decision->getStrategicPositionForDefenderSweeper();
  EXPECT_NEAR(p.x, -17.6, 1e-3);
  EXPECT_NEAR(p.y, 7, 1e-3);
}

}  // namespace

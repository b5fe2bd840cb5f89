// Answers to the look requests: which way the neck turns and which view
// flags a request sets.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Formations.h"
#include "Situation.h"
#include "Utility.h"
#include "VisuallProcess.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int NOW = 100;
const float UNSET = 33;  // a neck turn no answer below would choose

int numberWithPost(PlayerPost post) {
  for (int k = 1; k < 11; ++k)
    if (formations.getPlayerType(k) == post) return k + 1;
  return 0;
}

class VisualResponsesTest : public ::testing::Test {
 protected:
  std::unique_ptr<VisualProcess> v;

  // A fresh world: me at the origin facing +x with the neck straight.
  WorldState world() {
    WorldState w;
    w.cycle(NOW).ownCycle(10).self({0, 0}).body(0).ball({5, 5}).seen(0).playOn();
    v = std::make_unique<VisualProcess>();
    return w;
  }
  // The pose after the cycle's command, and an untouched neck turn.
  void afterCommand() {
    v->updateAfterSkills(Command());
    v->finalNeckDir_ = UNSET;
  }
  void seeAt(int ms) {
    situation.seeTimeData_.time = situation.getTime();
    situation.seeTimeData_.milliSecond = ms;
    situation.seeRecieved_ = true;
  }
  ContactRequirement request(ContactRequirementType type, SkillsType skill = ETC_SKILLS) {
    ContactRequirement r;
    r.type = type;
    r.contactType = RECIEVE_DATA_CT;
    r.skillType = skill;
    r.NO = 0;
    r.isValid = true;
    return r;
  }
};

TEST_F(VisualResponsesTest, SkillRequests) {
  struct Case {
    SkillsType skill;
    float neck;  // expected turn; UNSET when the neck is left alone
    bool mustSee, mustWide, viewChosen;
  };
  // Body 30, head 30 + 20; ball at (5, 5) is at 45 degrees.
  const Case cases[] = {
      {SEARCH_BALL, -20, true, false, true},
      {DRIBBLE_ALIGN_NECK_WITH_BODY, -20, true, false, true},
      {KEEP_HEAD_ANGLE_TURN, -20, true, false, true},
      {STAY_FOR_BALL, -5, false, true, true},
      {ALIGN_WITH_BALL, -5, true, false, true},
      {INTERCEPT, UNSET, false, false, false},
      {PASS, UNSET, false, false, false},
  };
  for (const Case& c : cases) {
    WorldState w = world();
    w.self({0, 0}).body(30).neck(20);
    afterCommand();
    ContactRequirement r = request(SKILL_CRT, c.skill);
    v->contactVisuallResponse(&r);
    EXPECT_NEAR(v->finalNeckDir_, c.neck, 0.01) << c.skill;
    EXPECT_EQ(v->mustHaveSee_, c.mustSee) << c.skill;
    EXPECT_EQ(v->mustWide_, c.mustWide) << c.skill;
    EXPECT_EQ(v->changeViewCommand_.action == DID_CHANGE_VIEW, c.viewChosen) << c.skill;
  }
}

TEST_F(VisualResponsesTest, KeepHeadAngleDashLooksAtTheBallFromTheCurrentHead) {
  WorldState w = world();
  w.self({0, 0}).body(0).neck(10).ball({0, 10}).seen(0);
  afterCommand();
  ContactRequirement r = request(SKILL_CRT, KEEP_HEAD_ANGLE_DASH);
  v->contactVisuallResponse(&r);
  EXPECT_NEAR(v->finalNeckDir_, 80, 0.5);
  EXPECT_TRUE(v->mustHaveSee_);
}

TEST_F(VisualResponsesTest, TalkRequestIsNoLook) {
  world();
  afterCommand();
  ContactRequirement r = request(SKILL_CRT, SEARCH_BALL);
  r.contactType = TRANSMIT_DATA_CT;
  EXPECT_EQ(v->contactVisuallResponse(&r), 0);
  EXPECT_EQ(v->finalNeckDir_, UNSET);
  EXPECT_FALSE(v->mustHaveSee_);
  EXPECT_EQ(v->contactVisuallResponse(nullptr), 0);
}

TEST_F(VisualResponsesTest, PointRequest) {
  struct Case {
    const char* name;
    int seeMs;
    SkillsType skill;
    AbsCoordinates point;
    bool atBall;   // the late see turns the look to the ball
    bool sideways; // the point lies behind: a window that holds it, within reach
    float body = 0;
  };
  const Case cases[] = {
      {"early see: the point", 10, ETC_SKILLS, {10, -10}, false, false},
      {"late see: the ball", 50, ETC_SKILLS, {10, -10}, true, false},
      {"late see while searching: the point", 50, SEARCH_BALL, {10, -10}, false, false},
      {"behind: its window", 10, ETC_SKILLS, {-10, -5}, false, true},
      // Off the body, not off the x axis: 45 off a body at 90, 117 off one at 90.
      {"body 90, point at 45: the point", 10, ETC_SKILLS, {10, 10}, false, false, 90},
      {"body 90, point at -153: its window", 10, ETC_SKILLS, {-10, -5}, false, true, 90},
      // Exactly 90 off is not past the limit.
      {"point 90 off the body: still the point", 10, ETC_SKILLS, {10, 0}, false, false, 90},
  };
  for (const Case& c : cases) {
    WorldState w = world();
    w.self({0, 0}).body(c.body);
    afterCommand();
    v->mustWide_ = true;  // a wide next view: late after millisecond 40
    seeAt(c.seeMs);
    ContactRequirement r = request(POINT_CRT, c.skill);
    r.absPosition = c.point;
    v->contactVisuallResponse(&r);
    const float pointDir = dirNormalize(
        static_cast<float>(std::atan2(c.point.y, c.point.x) * 180 / M_PI) - c.body);
    if (c.atBall)
      EXPECT_NEAR(v->finalNeckDir_, 45, 0.01) << c.name;
    else if (c.sideways)
      EXPECT_NEAR(v->finalNeckDir_, dirNormalize(v->getSeeDirection(c.point) - c.body), 0.01)
          << c.name;
    else
      EXPECT_NEAR(v->finalNeckDir_, pointDir, 0.01) << c.name;
    // The window is not the point's own direction, or the rows could not tell them apart.
    if (c.sideways) {
      EXPECT_GT(std::fabs(dirNormalize(v->finalNeckDir_ - pointDir)), 1) << c.name;
    }
    EXPECT_LE(std::fabs(v->finalNeckDir_), 180) << c.name;
  }
}

// With the ball 14 m off (between 8 and 35 m) a see from millisecond 50 to
// 69 keeps a normal next view; it is late after millisecond 60, and the
// point request looks at the ball instead. From 41 to 49 and from 70 on the
// next view is narrow, never late.
TEST_F(VisualResponsesTest, PointRequestWithANormalNextViewIsLateAfterSixty) {
  struct Case {
    int seeMs;
    int width;
    bool atBall;
  };
  const Case cases[] = {{61, 90, true}, {69, 90, true}, {60, 90, false}, {50, 90, false},
                        {45, 45, false}, {75, 45, false}};
  for (const Case& c : cases) {
    WorldState w = world();
    w.ball({10, 10}).seen(0);
    afterCommand();
    seeAt(c.seeMs);
    ContactRequirement r = request(POINT_CRT);
    r.absPosition = AbsCoordinates(10, -10);
    v->contactVisuallResponse(&r);
    ASSERT_EQ(v->myNextViewWidth_, c.width) << "premise, see at " << c.seeMs;
    EXPECT_NEAR(v->finalNeckDir_, c.atBall ? 45 : -45, 0.01) << "see at " << c.seeMs;
  }
}

TEST_F(VisualResponsesTest, ObjectRequestPicksTheBallsController) {
  struct Case {
    const char* name;
    int theirs, ours;
    float neckSign;  // the opponent is left of me, the teammate right, the ball ahead
  };
  const Case cases[] = {
      {"their controller", 1, 1, 1},
      {"our controller", 0, 1, -1},
      {"nobody: the ball", 0, 0, 0},
  };
  for (const Case& c : cases) {
    WorldState w = world();
    w.ball({12, 0}).seen(0).opponent(4, {0, 10}).seen(0).teammate(8, {0, -10}).seen(0);
    afterCommand();
    situation.numTheirBallController = static_cast<short>(c.theirs);
    situation.numMyBallController = static_cast<short>(c.ours);
    situation.mostProbOpponentToBall = 4;
    situation.mostProbTeammateToBall = 8;
    ContactRequirement r = request(OBJECT_CRT);
    r.objectType = BALL;
    v->contactVisuallResponse(&r);
    // A window that holds a player straight beside me lies at least half a
    // view off the body.
    if (c.neckSign == 0)
      EXPECT_LT(std::fabs(v->finalNeckDir_), 45) << c.name;
    else
      EXPECT_GE(v->finalNeckDir_ * c.neckSign, 45) << c.name;
  }
}

// At the late see a request for the ball looks at it now, one for an
// opponent still at him; an opponent is looked at where he will be next
// cycle. The ball 14 m off: a see at 61 ms is late with a normal next view,
// at 60 it is not, at 45 the next view is narrow.
TEST_F(VisualResponsesTest, ObjectRequestAtTheLateSeeAndForAnOpponent) {
  enum Look { AT_BALL, RIGHT_BESIDE, EXACT };
  struct Case {
    const char* name;
    int seeMs;
    ObjectTypes object;
    AbsCoordinates opp, oppVel;
    Look look;
    float neck;  // for EXACT
  };
  const float toNext = radianToDegree(std::atan2(-1.0f, 10.0f));  // (10, -1) from (0, 0)
  const Case cases[] = {
      {"ball, late see: the ball now", 61, BALL, {0, -10}, {0, 0}, AT_BALL, 0},
      {"ball, see not late: its controller", 60, BALL, {0, -10}, {0, 0}, RIGHT_BESIDE, 0},
      {"opponent, late see: still him", 61, OPPONENT, {0, -10}, {0, 0}, RIGHT_BESIDE, 0},
      {"opponent, narrow view: where he will be", 45, OPPONENT, {10, 0}, {0, -1}, EXACT, toNext},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldState w = world();
    w.ball({10, 10}).seen(0).opponent(4, c.opp).vel(c.oppVel).seen(0);
    afterCommand();
    seeAt(c.seeMs);
    // Their 4 is on the ball.
    situation.numTheirBallController = 1;
    situation.mostProbOpponentToBall = 4;
    ContactRequirement r = request(OBJECT_CRT);
    r.objectType = c.object;
    r.NO = 4;
    v->contactVisuallResponse(&r);
    ASSERT_EQ(v->myNextViewWidth_, c.seeMs == 45 ? 45 : 90) << "premise";
    if (c.look == AT_BALL)
      EXPECT_NEAR(v->finalNeckDir_, 45, 0.01);
    else if (c.look == RIGHT_BESIDE)
      EXPECT_LE(v->finalNeckDir_, -45);
    else
      EXPECT_NEAR(v->finalNeckDir_, c.neck, 0.01);
  }
}

TEST_F(VisualResponsesTest, AttackerAlternatesBetweenItsMates) {
  struct Case {
    const char* name;
    int seen9, seen10;  // cycles since seen
    float firstSign, secondSign;  // 9 on the left, 10 on the right
    int seen10Next = -1;  // 10's age at the second look; -1: as at the first
  };
  const Case cases[] = {
      {"both unseen: 10, then 9", 2, 2, -1, 1},
      {"only 10 seen: 9", 2, 0, 1, 1},
      {"only 9 seen: 10", 0, 2, -1, -1},
      {"both seen: 10, then 9", 0, 0, -1, 1},
      // The round robin goes on from the mate looked at.
      {"only 10 seen, then neither: 9, then 10", 2, 0, 1, -1, 2},
  };
  for (const Case& c : cases) {
    WorldState w = world();
    int attacker = numberWithPost(PT_ATTACKER);
    ASSERT_NE(attacker, 0);
    w.number(attacker).self({0, 0}).body(0).ball({5, 0}).seen(0);
    w.teammate(9, {5, 12}).seen(c.seen9).teammate(10, {5, -12}).seen(c.seen10);
    afterCommand();
    ContactRequirement r = request(ETC_CRT);
    v->contactVisuallResponse(&r);
    EXPECT_GT(v->finalNeckDir_ * c.firstSign, 0) << c.name;
    if (c.seen10Next >= 0) w.teammate(10, {5, -12}).seen(c.seen10Next);
    v->contactVisuallResponse(&r);
    EXPECT_GT(v->finalNeckDir_ * c.secondSign, 0) << c.name;
  }
}

// The central midfielder alternates between 11 and 6 only with the ball near
// (under 20 m) and in their half (x above 0); else the stalest window.
TEST_F(VisualResponsesTest, CentralMidfielderAlternatesBetweenItsMatesWithTheBallAhead) {
  struct Case {
    const char* name;
    AbsCoordinates ball;
    int seen11, seen6;            // cycles since seen
    float firstSign, secondSign;  // 11 on the left, 6 on the right; 0: no mate look
  };
  const Case cases[] = {
      {"both unseen: 11, then 6", {5, 0}, 2, 2, 1, -1},
      {"only 6 seen: 11", {5, 0}, 2, 0, 1, 1},
      {"only 11 seen: 6", {5, 0}, 0, 2, -1, -1},
      {"both seen: 11, then 6", {5, 0}, 0, 0, 1, -1},
      {"ball just past the middle line", {0.5f, 10}, 2, 2, 1, -1},
      {"ball on the middle line", {0, 10}, 2, 2, 0, 0},
      {"ball 19.5 m off", {19.5f, 0}, 2, 2, 1, -1},
      {"ball 20 m off", {20, 0}, 2, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldState w = world();
    const int mid = numberWithPost(PT_MIDFIELDER_CENTER);
    ASSERT_TRUE(mid != 0 && mid != 6 && mid != 11) << mid;
    w.number(mid).self({0, 0}).body(0).ball(c.ball).seen(0);
    w.teammate(11, {5, 12}).seen(c.seen11).teammate(6, {5, -12}).seen(c.seen6);
    afterCommand();
    ContactRequirement r = request(ETC_CRT);
    for (float sign : {c.firstSign, c.secondSign}) {
      v->contactVisuallResponse(&r);
      if (sign == 0) {
        EXPECT_EQ(v->lookCounters_.plSign2, 1);
        EXPECT_NEAR(v->finalNeckDir_, dirNormalize(v->getSeeDirection()), 0.01);
      } else {
        EXPECT_GT(v->finalNeckDir_ * sign, 0);
      }
    }
  }
}

TEST_F(VisualResponsesTest, BareRequestLooksForMatesOnlyWhenTheBallIsNear) {
  // The attacker's mate look turns its round robin (1 to -1 with both mates
  // unseen); a far ball leaves it and takes the stalest window. Near or far
  // goes by the believed ball, wherever it was last seen.
  struct Case {
    const char* name;
    float ballX;
    float seen;  // the ball's stored relative distance, 0: as believed
    bool mates;
  };
  const Case cases[] = {
      {"ball at 30 m", 30, 0, false},
      {"heard at 30 m, seen at 10 m", 30, 10, false},
      {"heard at 10 m, seen at 30 m", 10, 30, true},
  };
  for (const Case& c : cases) {
    WorldState w = world();
    int attacker = numberWithPost(PT_ATTACKER);
    w.number(attacker).self({0, 0}).body(0).ball({c.ballX, 0}).seen(0);
    if (c.seen > 0) ballLastSeenAt(c.seen);
    afterCommand();
    ContactRequirement r = request(ETC_CRT);
    v->contactVisuallResponse(&r);
    EXPECT_EQ(v->lookCounters_.plSign1, c.mates ? -1 : 1) << c.name;
    if (!c.mates) {
      EXPECT_NEAR(v->finalNeckDir_, dirNormalize(v->getSeeDirection()), 0.01) << c.name;
    }
  }
}

// A wing attacker with the ball under 20 m away looks for 11, seen up to 4
// cycles ago, else for the middle 5 m ahead of him; with the ball farther
// off, the stalest window. 7 on +y and 8 on -y.
TEST_F(VisualResponsesTest, WingAttackerLooksForElevenWithTheBallNear) {
  struct Case {
    const char* name;
    float ballDist;
    int seen11;  // cycles since seen
    enum { MATE, AHEAD, STALEST } look;
    float wide = 10;  // my distance from the middle
  };
  // At 8.74 m (for 7) and 8.63 m (for 8) off the middle the point 5 m ahead
  // on it lies a fifth of a degree past a look sector's edge: a point beside
  // the middle would fall into the next sector.
  const Case cases[] = {
      {"ball 19.5 m off, 11 seen 4 ago", 19.5f, 4, Case::MATE},
      {"ball 19.5 m off, 11 seen 5 ago", 19.5f, 5, Case::AHEAD},
      {"ball 20 m off", 20, 4, Case::STALEST},
      {"ball 19.5 m off, 11 seen 5 ago, middle at a sector's edge", 19.5f, 5, Case::AHEAD, 0},
  };
  for (int me : {7, 8}) {
    const float side = me == 7 ? 1.0f : -1.0f;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << me << ": " << c.name);
      const float y = side * (c.wide != 0 ? c.wide : me == 7 ? 8.74f : 8.63f);
      WorldState w = world();
      ASSERT_EQ(formations.getPlayerType(me - 1), PT_ATTACKER_WING);
      w.number(me).self({0, y}).body(0).ball({c.ballDist, y}).seen(0);
      w.teammate(11, {10, y}).seen(c.seen11);
      afterCommand();
      ContactRequirement r = request(ETC_CRT);
      v->contactVisuallResponse(&r);
      // 11 straight ahead, the middle 5 m ahead 60 to 63.4 degrees to the
      // middle's side: the one looked for is in the next view.
      const AbsCoordinates mate(10, y), ahead(5, 0);
      const float half = v->myNextViewWidth_ / 2.0f;
      switch (c.look) {
        case Case::MATE:
          EXPECT_NEAR(v->finalNeckDir_, dirNormalize(v->getSeeDirection(mate)), 0.01);
          EXPECT_LE(std::fabs(v->finalNeckDir_), half);
          break;
        case Case::AHEAD:
          EXPECT_NEAR(v->finalNeckDir_, dirNormalize(v->getSeeDirection(ahead)), 0.01);
          EXPECT_LE(std::fabs(v->finalNeckDir_ - std::atan2(-y, 5.0f) * 180 / M_PI), half);
          break;
        case Case::STALEST:
          EXPECT_NEAR(v->finalNeckDir_, dirNormalize(v->getSeeDirection()), 0.01);
          break;
      }
    }
  }
}

}  // namespace

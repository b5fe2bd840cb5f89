// The goalkeeper's verdicts: its area, when it keeps or drops an intercept,
// shots on our goal, when it blocks, and the opponent it defends against.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ConfigurationData.h"
#include "Decision.h"
#include "DecisionTestKit.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int OWN = 40;

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

std::unique_ptr<Decision> decision() { return std::unique_ptr<Decision>(new Decision); }

WorldState keeper(AbsCoordinates me, AbsCoordinates ball, AbsCoordinates ballVel = {0, 0}) {
  WorldState w;
  w.cycle(100).ownCycle(OWN).number(1).goalie().self(me).body(0).ball(ball, ballVel).playOn();
  return w;
}

TEST(GoalieArea, TheCircleRoundOurGoalCutByTheSideLines) {
  struct Case {
    AbsCoordinates point;
    bool inside;
  } cases[] = {
      {{-36, 0}, true},       {{-35, 0}, false},  // 16.5 and 17.5 m in front of the goal
      {{-52.5f, 8}, true},    {{-52.5f, 9}, false},  // on the goal line, either side of the line
      {{-45, 10}, true},      {{-45, 11}, false},    // the upper line is at y 10.5 there
      {{-45, -10}, true},     {{-45, -11}, false},
      {{-40, 11.5f}, true},   {{-40, 12}, false},  // within the line at 12.17, beyond the circle
      {{-42, 12}, false},  // within the circle, beyond the line at 11.5
      {{-52.5f, 0}, true},
  };
  for (const Case& c : cases) {
    keeper({-50, 0}, {0, 0});
    auto d = decision();
    EXPECT_EQ(d->isPointInEffectiveAreaGoalKeeper(AbsPosition(c.point)), c.inside)
        << c.point.x << "," << c.point.y;
    EXPECT_EQ(d->isPointInMyEffectiveArea(AbsPosition(c.point)), c.inside) << "the keeper's own";
  }
}

// ---------------------------------------------------------------------------
// Intercept

// Opponent 9 first to the ball, 20 m from me; teammate 6 first of ours.
void race(int oppCycles, int myCycles, AbsPosition myPoint, int opp = 9) {
  situation.mostProbTeammateToBall = 6;
  situation.teammateInf[6] = seenPlan(8, at(-40, 10), OWN);
  situation.mostProbOpponentToBall = opp;
  if (opp) situation.opponentInf[opp] = seenPlan(oppCycles, at(-35, 0), OWN);
  situation.myInf = seenPlan(myCycles, myPoint, OWN);
}

TEST(GoalieIntercept, KeptWhenClearlyFirstDroppedWhenLateOrOffThePitch) {
  struct Case {
    const char* what;
    int oppCycles, myCycles;  // his distance gives him 2 cycles
    AbsPosition myPoint;
    int opp;
    bool intercept;
  } cases[] = {
      {"no opponent", 1, 9, at(-45, 0), 0, true},
      {"clearly first", 10, 4, at(-45, 0), 9, true},
      {"clearly first, even off the pitch", 10, 4, at(-53, 0), 9, true},
      {"first by 3 + 2 only, in the pitch", 9, 4, at(-45, 0), 9, true},
      {"first by 3 + 2 only, off the pitch", 9, 4, at(-53, 0), 9, false},
      {"first by 2: kept", 6, 4, at(-45, 0), 9, true},
      {"first by less than his distance's share", 5, 4, at(-45, 0), 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    keeper({-50, 0}, {-40, 0}).opponent(9, {-30, 0}).teammate(6, {-40, 10});
    race(c.oppCycles, c.myCycles, c.myPoint, c.opp);
    auto d = decision();
    d->interceptFlag = true;
    d->goalieInterceptShot_ = true;
    d->analyseInterceptModeForGoalie();
    EXPECT_EQ(d->interceptFlag, c.intercept);
    EXPECT_FALSE(d->goalieInterceptShot_) << "a decided intercept forgets the shot";
  }
}

// The ball from (-40, 0); opponent 9 first to it, 5 cycles away, where the
// ball leaves the pitch.
TEST(GoalieIntercept, AFastBallIntoOurGoalMouthIsAShot) {
  struct Case {
    const char* what;
    AbsCoordinates vel;
    int oppCycles;
    AbsPosition oppPoint;
    bool mate;
    bool shot;
    bool intercepting = false;  // the verdict before
  } cases[] = {
      {"a shot", {-1.3f, 0}, 5, at(-54, 0), false, true},
      {"a shot while intercepting with nobody of ours first", {-1.3f, 0}, 5, at(-54, 0), false,
       true, true},
      {"a shot, though our teammate is first", {-1.3f, 0}, 5, at(-54, 0), true, true},
      {"exactly 1.2 is too slow", {-1.2f, 0}, 5, at(-54, 0), false, false},
      {"the opponent 4 cycles away", {-1.3f, 0}, 4, at(-54, 0), false, false},
      {"the opponent meets it in the pitch", {-1.3f, 0}, 5, at(-52, 0), false, false},
      {"wide of the goal mouth", {-1.25f, 1.1f}, 5, at(-54, 11), false, false},
      {"away from our goal", {1.3f, 0}, 5, at(-54, 0), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    keeper({-50, 0}, {-40, 0}, c.vel).opponent(9, {-30, 0});
    situation.mostProbTeammateToBall = c.mate ? 6 : 0;
    situation.mostProbOpponentToBall = 9;
    situation.opponentInf[9] = seenPlan(c.oppCycles, c.oppPoint, OWN);
    auto d = decision();
    d->interceptFlag = c.intercepting;
    d->analyseInterceptModeForGoalie();
    EXPECT_EQ(d->interceptFlag, c.shot);
    EXPECT_EQ(d->goalieInterceptShot_, c.shot);
  }
}

TEST(GoalieIntercept, ARecognisedShotIsFollowedUntilTheThreatEnds) {
  keeper({-50, 0}, {-40, 0}, {-1.3f, 0});
  situation.mostProbOpponentToBall = 9;
  situation.opponentInf[9] = seenPlan(5, at(-54, 0), OWN);
  auto d = decision();
  d->analyseInterceptModeForGoalie();
  ASSERT_TRUE(d->interceptFlag);

  struct Step {
    const char* what;
    AbsCoordinates vel;
    bool intercept;
  } steps[] = {
      {"he now meets it in the pitch: still the shot", {-1.3f, 0}, true},
      {"slower but still at the goal: remembered", {-1, 0}, false},
      {"fast again", {-1.3f, 0}, true},
      {"no threat: forgotten", {1.3f, 0}, false},
      {"fast at the goal, he meets it in the pitch", {-1.3f, 0}, false},
  };
  situation.opponentInf[9] = seenPlan(5, at(-50, 0), OWN);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    worldModel.setObjectsAbsVelocity(BALL, 0, AbsVelocity(s.vel));
    d->interceptFlag = false;
    d->analyseInterceptModeForGoalie();
    EXPECT_EQ(d->interceptFlag, s.intercept);
  }
}

// ---------------------------------------------------------------------------
// Block

// The block verdict's world: me, the ball at opponent 9 (first to it),
// teammate 6 first of ours, whose body is not known well.
struct Scene {
  AbsCoordinates me{-45, 0};
  AbsCoordinates opp{-40, 3};
  AbsCoordinates ballVel{0, 0};
  int oppCycles = 2;
  AbsPosition oppPoint = at(-40, 3);
  int myCycles = 4;
  int mate = 6;
  AbsCoordinates matePos{-10, 20};
  int mateCycles = 10;
  bool mateBodyKnown = false;
  float mateBody = 0;
  std::vector<std::pair<int, AbsCoordinates>> others;  // further teammates
  bool goalie = true;
  bool intercept = false;
  bool lastBlock = false;
  PlayMode mode = PM_PLAY_ON;
  SkillsType lastSkill = ETC_SKILLS;
  bool ballFree = true;
  short ours = 0, theirs = 0;  // ball controllers
  int blockOpp = 0;            // the block skill's opponent
};

struct Verdict {
  bool block, intercept;
};

// wholeCycle: the cycle's whole analysis instead of the keeper's block step.
Verdict judge(const Scene& s, bool wholeCycle = false) {
  WorldState w;
  w.cycle(100).ownCycle(OWN).number(s.goalie ? 1 : 4).self(s.me).body(0);
  w.ball({static_cast<float>(s.opp.x + 0.5), static_cast<float>(s.opp.y)}, s.ballVel);
  w.playMode(s.mode);
  if (s.goalie) w.goalie();
  w.opponent(9, s.opp);
  if (s.mate) {
    w.teammate(s.mate, s.matePos).updated(SEE, s.mateBodyKnown ? 3 : 2);
    w.body(s.mateBody);
  }
  for (const auto& o : s.others) w.teammate(o.first, o.second).updated(SEE, 2);
  situation.mostProbOpponentToBall = 9;
  situation.opponentInf[9] = seenPlan(s.oppCycles, s.oppPoint, OWN);
  situation.mostProbTeammateToBall = s.mate;
  if (s.mate) situation.teammateInf[s.mate] = seenPlan(s.mateCycles, AbsPosition(s.matePos), OWN);
  situation.myInf = seenPlan(s.myCycles, at(-41, 2), OWN);
  situation.lastSkillType = s.lastSkill;
  situation.ballFree = s.ballFree;
  situation.numMyBallController = s.ours;
  situation.myBallController[0] = s.ours ? 6 : 0;
  situation.numTheirBallController = s.theirs;
  situation.theirBallController[0] = s.theirs ? 9 : 0;
  auto d = decision();
  d->interceptFlag = s.intercept;
  d->blockFlag = s.lastBlock;
  d->blockOppNO_ = static_cast<char>(s.blockOpp);
  if (wholeCycle)
    d->analyseInterceptAndBlockMode();
  else
    d->analyseBlockModeForGoalie();
  return Verdict{d->blockFlag, d->interceptFlag};
}

// The ball runs to (x, 0) on the line from me to our teammate, at least as
// far from him as from me: he is no quicker, but only a point less than 6 m
// from me is mine. Teammate 3 stands nearer their player than I do.
void teammateNoQuicker(Scene& s, float x) {
  s.opp = {-40, 8};
  s.oppPoint = at(x, 0);
  s.matePos = {-33, 0};
  s.others = {{3, {-40, 6.5f}}};
}

// I was blocking, the block skill on opponent `blockOpp`.
void blocking(Scene& s, int blockOpp) {
  s.lastBlock = true;
  s.blockOpp = blockOpp;
}

// Their player deep at `opp` while I was blocking, nobody of ours first.
void deepWithNobodyFirst(Scene& s, AbsCoordinates opp) {
  s.opp = opp;
  s.lastBlock = true;
  s.mate = 0;
}

TEST(GoalieBlock, WhoseTurnItIsToBlock) {
  struct Case {
    const char* what;
    void (*arrange)(Scene&);
    bool block, intercept;
  } cases[] = {
      {"he is near and our teammate far: the race to his point", [](Scene&) {}, true, false},
      {"it takes over from an intercept", [](Scene& s) { s.intercept = true; }, true, false},
      {"nobody of ours first", [](Scene& s) { s.mate = 0; }, true, false},
      {"outside my area", [](Scene& s) { s.opp = {-34, 3}; s.oppPoint = at(-34, 3); }, false,
       false},
      {"outside my area while I block", [](Scene& s) {
         s.opp = {-34, 3};
         s.oppPoint = at(-34, 3);
         s.lastBlock = true;
       }, true, false},
      {"outside my area, blocking before their kick-in", [](Scene& s) {
         s.opp = {-34, 3};
         s.oppPoint = at(-34, 3);
         s.lastBlock = true;
         s.mode = PM_THEIR_KICK_IN;
       }, false, false},
      {"deep and wide, nobody of ours first",
       [](Scene& s) { deepWithNobodyFirst(s, {-48, 13}); }, false, false},
      {"wide at x -47 is not the corner",
       [](Scene& s) { deepWithNobodyFirst(s, {-47, 13}); }, true, false},
      {"deep at |y| 12.5 is not the corner",
       [](Scene& s) { deepWithNobodyFirst(s, {-48, 12.5f}); }, true, false},
      {"we have the ball", [](Scene& s) { s.ours = 1; }, false, false},
      {"our teammate first", [](Scene& s) { s.mateCycles = 2; }, false, false},
      {"our teammate no quicker, the point 6 m from me",
       [](Scene& s) { teammateNoQuicker(s, -39); }, false, false},
      {"our teammate no quicker, the point 5.5 m from me",
       [](Scene& s) { teammateNoQuicker(s, -39.5f); }, true, false},
      {"blocking the same opponent within 6 m in our area", [](Scene& s) { blocking(s, 9); },
       true, false},
      {"blocking another opponent within 6 m", [](Scene& s) { blocking(s, 8); }, false, false},
      {"blocking another opponent exactly 6 m off", [](Scene& s) {
         s.opp = {-39, 0};
         s.oppPoint = at(-39, 0);
         blocking(s, 8);
       }, false, false},
      {"intercepting a free ball he reaches as soon as I: the block", [](Scene& s) {
         s.intercept = true;
         s.oppCycles = 4;
       }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    c.arrange(s);
    const Verdict v = judge(s);
    EXPECT_EQ(v.block, c.block);
    EXPECT_EQ(v.intercept, c.intercept);
  }
}

// The cycle's analysis first forgets a block carried over only when the ball
// is held by us and by none of theirs: a ball not free that nobody, or only
// their player, is listed with leaves the block standing, even with him
// outside my area. (With the ball ours I never block.)
TEST(GoalieBlock, ACarriedBlockIsForgottenOnlyWithTheBallOurs) {
  struct Case {
    const char* what;
    bool ballFree;
    short ours, theirs;
    bool block;
  } cases[] = {
      {"not free, nobody listed with it", false, 0, 0, true},
      {"not free, ours", false, 1, 0, false},
      {"not free, theirs", false, 0, 1, true},
      {"free", true, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    s.opp = {-34, 3};
    s.oppPoint = at(-34, 3);
    s.lastBlock = true;
    s.ballFree = c.ballFree;
    s.ours = c.ours;
    s.theirs = c.theirs;
    EXPECT_EQ(judge(s, true).block, c.block);
  }
}

// A race our teammate reaches no sooner than I do is mine while the point
// lies less than 6 m from me. Me at (-45, 0) facing it, he beyond it on the
// axis; their player and teammate 3 as above, on either side.
TEST(GoalieBlock, AnEvenRaceIsMineOnlyNearMe) {
  struct Case {
    const char* what;
    float pointX, mateX;
    int cycleGap;  // his cycles less mine
    bool block;
  } cases[] = {
      {"5.5 m from me, 4.5 m from him: his", -39.5f, -35, -1, false},
      {"5.5 m from each: even", -39.5f, -34, 0, true},
      {"5.5 m from me, 6 m from him: even", -39.5f, -33.5f, 0, true},
      {"6 m from each: even, but not near me", -39, -33, 0, false},
      {"6 m from me, he 3 cycles later: not clearly mine", -39, -30, 3, false},
      {"6 m from me, he 4 cycles later: mine", -39, -29, 4, true},
  };
  for (const Case& c : cases) {
    for (float side : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << c.what << ", side " << side);
      Scene s;
      teammateNoQuicker(s, c.pointX);
      s.matePos = {c.mateX, 0};
      s.opp.y *= side;
      s.others[0].second.y *= side;
      const Verdict v = judge(s);
      const AbsPosition point = at(c.pointX, 0);
      const float reach = configurationData.kickableArea;
      const int his = worldModel.predictNrCyclesToPoint(TEAMMATE, 6, point, reach, true);
      const int mine = worldModel.predictNrCyclesToPoint(SELF, 0, point, reach, true);
      ASSERT_EQ(his - mine, c.cycleGap) << "premise: " << his << " against " << mine;
      EXPECT_EQ(v.block, c.block);
    }
  }
}

// Their player in the goal mouth's channel (x below -40, |y| below 5.75)
// is mine while he is nearer our goal (the mouth's segment) than our
// teammate plus 1 m; the first rows put him wider than the inner channel
// (|y| 4.5), far from the ball and me. In the inner channel (x below -36)
// the slack is 1.5 m; the last rows put him there at x -38, outside the
// mouth's channel. Both stand in front of the mouth, so their distances to
// it are their x + 52.5.
TEST(GoalieBlock, InAGoalChannelHeIsMineWithinTheSlackOfTheTeammate) {
  struct Case {
    AbsCoordinates opp;
    float mateNearer;  // our 4 nearer our goal than he is by this
    bool mine;
  } cases[] = {
      {{-42, 5}, 0.5f, true},     {{-42, 5}, 1.2f, false},   {{-42, -5}, 0.5f, true},
      {{-42, -5}, 1.2f, false},   {{-42, 5.7f}, 0.5f, true}, {{-42, 5.8f}, 0.5f, false},
      {{-40.1f, -5}, 0.5f, true}, {{-39.9f, -5}, 0.5f, false},
      {{-38, 2}, 1.25f, true},    {{-38, 2}, 1.5f, false},   {{-38, -2}, 1.25f, true},
      {{-38, -2}, 1.5f, false},   {{-35.75f, 2}, 0.5f, false},
      {{-36, 2}, 0.5f, false},    {{-36.1f, 2}, 0.5f, true},  {{-38, 4.5f}, 1.25f, false},
      {{-38, 4.4f}, 1.25f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.opp.x << ", " << c.opp.y << " less " << c.mateNearer);
    WorldState w = keeper({-51, 0}, {-20, 0});
    const float mateY = c.opp.y > 0 ? -6.0f : 6.0f;
    w.opponent(9, c.opp).teammate(4, {static_cast<float>(c.opp.x) - c.mateNearer, mateY});
    situation.mostProbOpponentToBall = 9;
    EXPECT_EQ(decision()->goalieBlocksNearGoal(4, false), c.mine);
  }
}

// A block I am making goes on, though our 4 stands nearer their player,
// while he is less than 6 m from me and less than 12 m from our goal's
// mouth; he stands wide of both channels (|y| 10).
TEST(GoalieBlock, AStartedBlockNearOurGoalIsKeptWithATeammateNearer) {
  struct Case {
    const char* what;
    AbsCoordinates opp, me;
    bool lastBlock, mine;
  } cases[] = {
      // 9.0 m from the mouth's end (-52.5, 7.01), 5 m from me.
      {"blocking, 9 m from the goal", {-44, 10}, {-48, 7}, true, true},
      {"not blocking before", {-44, 10}, {-48, 7}, false, false},
      {"11.9 m from the goal", {-41, 10}, {-45, 7}, true, true},
      {"12.4 m from the goal", {-40.5f, 10}, {-44.5f, 7}, true, false},
      {"exactly 6 m from me", {-44, 10}, {-44, 4}, true, false},
      // Beside the post, 5 m from the mouth and 4.2 m from me: in the area
      // kept, behind our goal line (out of the area) not.
      {"in the area beside the post", {-52, 12}, {-50, 9}, true, true},
      {"behind the goal line beside the post", {-53, 12}, {-50, 9}, true, false},
  };
  for (const Case& c : cases) {
    for (float side : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << c.what << ", side " << side);
      const AbsCoordinates opp(c.opp.x, c.opp.y * side), me(c.me.x, c.me.y * side);
      WorldState w = keeper(me, {static_cast<float>(opp.x) + 0.5f, static_cast<float>(opp.y)});
      w.opponent(9, opp).teammate(4, {static_cast<float>(opp.x), static_cast<float>(opp.y) + side});
      situation.mostProbOpponentToBall = 9;
      EXPECT_EQ(decision()->goalieBlocksNearGoal(4, c.lastBlock), c.mine);
    }
  }
}

// Near me and nearer him than any teammate (plus 1 m), both within 15 m of
// me, the opponent is mine. He and I stand level at y 10, 11 m apart; our 3
// on the line beyond him; the ball 14.9 m or 15 m from me along it.
TEST(GoalieBlock, NearMeAndNoTeammateNearerHim) {
  struct Case {
    float oppX, mateToOpp, toBall;
    bool mine;
  } cases[] = {
      {-40, 10.5f, 14.9f, true},  {-40, 10, 14.9f, false},  // 11 m against his 10 m + 1
      {-40, 20, 15, false},       {-36.1f, 20, 14.9f, true}, {-36, 20, 14.9f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.oppX << " " << c.mateToOpp << " " << c.toBall);
    WorldState w = keeper({-51, 10}, {-51 + c.toBall, 10});
    w.opponent(9, {c.oppX, 10}).teammate(3, {c.oppX + c.mateToOpp, 10});
    situation.mostProbOpponentToBall = 9;
    EXPECT_EQ(decision()->goalieBlocksNearGoal(3, false), c.mine);
  }
}

// In the goal mouth's channel, 12 m from the mouth, with our 4 11 m from it
// (within 1 m: not mine) and 2.2 m from him, near me: a block I am making
// is kept only nearer the goal than 12 m.
TEST(GoalieBlock, TwelveMetresFromTheMouthIsNotNear) {
  for (bool lastBlock : {false, true}) {
    WorldState w = keeper({-40.5f, 0}, {-40, 5});
    w.opponent(9, {-40.5f, 5}).teammate(4, {-41.5f, 3});
    situation.mostProbOpponentToBall = 9;
    EXPECT_FALSE(decision()->goalieBlocksNearGoal(4, lastBlock)) << lastBlock;
  }
}

// Our 11, whose block ray runs from the ball at (-39.5, 0) straight up the
// x axis wherever he stands, is on it within 0.6 m of its line, or within 10
// degrees of it unless I hold a block near their player (6 m or less from me).
TEST(GoalieBlock, OurTeammateOnHisBlockRay) {
  struct Case {
    const char* what;
    AbsCoordinates mate;
    float meX;  // their player stands at (-40, 0)
    bool lastBlock, onRay;
  } cases[] = {
      {"on it", {-37.5f, 0}, -45, true, true},
      {"0.55 m off its line", {-36.5f, 0.55f}, -45, true, true},
      {"0.6 m off its line, 11 degrees", {-36.5f, 0.6f}, -45, false, false},
      {"6 degrees off, not blocking", {-31.544f, 0.836f}, -45, false, true},
      {"6 degrees off, blocking 5 m from him", {-31.544f, 0.836f}, -45, true, false},
      {"6 degrees off, blocking 6 m from him", {-31.544f, 0.836f}, -46, true, false},
      {"6 degrees off, blocking 6.5 m from him", {-31.544f, 0.836f}, -46.5f, true, true},
      {"20 degrees off", {-31.982f, 2.736f}, -45, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    s.me = {c.meX, 0};
    s.opp = {-40, 0};
    s.oppPoint = at(-40, 0);
    s.mate = 11;
    s.matePos = c.mate;
    judge(s);
    const Ray ray = decision()->getBlockRay(11);
    ASSERT_NEAR(ray.origin.x, -39.5, 1e-4) << "premise";
    ASSERT_EQ(ray.origin.y, 0) << "premise";
    ASSERT_EQ(ray.direction.y, 0) << "premise";
    ASSERT_GT(ray.direction.x, 0) << "premise";
    EXPECT_EQ(decision()->goalieMateStandsOnBlockRay(11, c.lastBlock), c.onRay);
  }
}

TEST(GoalieBlock, NoOpponentFirstNoBlock) {
  Scene s;
  keeper(s.me, {-39.5f, 3});
  situation.mostProbOpponentToBall = 0;
  auto d = decision();
  d->blockFlag = true;
  d->interceptFlag = true;
  d->analyseBlockModeForGoalie();
  EXPECT_FALSE(d->blockFlag);
  EXPECT_TRUE(d->interceptFlag);
}

TEST(GoalieBlock, AnInterceptIsKeptOrDroppedFirst) {
  struct Case {
    const char* what;
    void (*arrange)(Scene&);
    bool intercept;
  } cases[] = {
      {"a shot is intercepted", [](Scene& s) {
         s.ballVel = {-2, 0};
         s.oppCycles = 5;
         s.oppPoint = at(-54, 3);
       }, true},
      {"after my dribble", [](Scene& s) { s.lastSkill = DRIBBLE; }, true},
      {"a free ball I reach first", [](Scene& s) { s.oppCycles = 5; }, true},
      {"he left my area while I block", [](Scene& s) {
         s.opp = {-34, 3};
         s.oppPoint = at(-34, 3);
         s.lastBlock = true;
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    s.intercept = true;
    c.arrange(s);
    const Verdict v = judge(s);
    EXPECT_FALSE(v.block);
    EXPECT_EQ(v.intercept, c.intercept);
  }
}

// Our teammate 6 is near the point to defend, so the race is his: the
// keeper blocks when he is nearer the opponent than any teammate, or the
// opponent is in front of the goal nearer it than our teammate.
TEST(GoalieBlock, NearTheOpponentOrInFrontOfTheGoal) {
  struct Case {
    const char* what;
    void (*arrange)(Scene&);
    bool block;
  } cases[] = {
      {"nearer him than any teammate", [](Scene&) {}, true},
      {"a teammate nearer him", [](Scene& s) { s.others = {{3, {-41, 6.5f}}}; }, false},
      {"central channel, nearer the goal than our teammate", [](Scene& s) {
         s.others = {{3, {-41, 4}}};
         s.opp = {-40, 3};
         s.matePos = {-38.5f, 3};
         s.oppPoint = at(-40, 3);
       }, true},
      {"central channel, our teammate nearer the goal", [](Scene& s) {
         s.others = {{3, {-41, 4}}};
         s.opp = {-40, 3};
         s.matePos = {-44, -3};
         s.oppPoint = at(-40, 3);
       }, false},
      {"goal-mouth channel", [](Scene& s) {
         s.others = {{3, {-42, 6.5f}}};
         s.opp = {-41, 5.5f};
         s.matePos = {-39, 5.5f};
         s.oppPoint = at(-41, 5.5f);
       }, true},
      {"just wide of the goal-mouth channel", [](Scene& s) {
         s.others = {{3, {-42, 6.5f}}};
         s.opp = {-41, 5.75f};
         s.matePos = {-39, 5.75f};
         s.oppPoint = at(-41, 5.75f);
       }, false},
      {"he holds the ball: his own place is defended", [](Scene& s) {
         s.others = {{3, {-41, 6.5f}}};
         s.matePos = {-20, 0};
         s.theirs = 1;
         s.ballFree = false;
       }, true},
      {"he does not: the point the ball runs to", [](Scene& s) {
         s.others = {{3, {-41, 6.5f}}};
         s.matePos = {-20, 0};
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    s.me = {-50, 0};
    s.opp = {-40, 5};
    s.oppPoint = at(-24, 0);  // the ball runs on towards our teammate
    s.matePos = {-25, 0};
    c.arrange(s);
    EXPECT_EQ(judge(s).block, c.block);
  }
}

// The ray depends on where our teammate stands, so he is moved down it
// until he stays on it.
TEST(GoalieBlock, NotWhenOurTeammateStandsOnHisBlockRay) {
  Scene s;
  Ray ray;
  for (int i = 0; i < 6; i++) {
    judge(s);
    ray = decision()->getBlockRay(6);
    s.matePos = ray.origin + ray.direction * (2 / ray.direction.getMagnitude());
  }
  judge(s);
  ray = decision()->getBlockRay(6);
  const AbsPosition mate(s.matePos);
  ASSERT_TRUE(ray.inRightDir(mate, 0) && Line(ray).dist(mate) < 0.6f)
      << s.matePos.x << "," << s.matePos.y;
  EXPECT_FALSE(judge(s).block);
}

// Our teammate runs on past the point the ball goes to; where his run
// meets his block ray, near me, is the point to race for.
TEST(GoalieBlock, TheTeammatesRunAlongHisBodyMovesThePointToDefend) {
  Scene s;
  s.me = {-50, 0};
  s.opp = {-40, 5};
  s.oppPoint = at(-24, 0);
  s.matePos = {-25, 0};
  s.others = {{3, {-41, 6.5f}}};
  EXPECT_FALSE(judge(s).block) << "the ball's point is his";
  const Ray ray = decision()->getBlockRay(6);
  const AbsCoordinates crossing = ray.origin + ray.direction * (4 / ray.direction.getMagnitude());
  ASSERT_LT(crossing.x, -40) << "the crossing lies near our goal";
  s.mateBodyKnown = true;
  s.mateBody = (crossing - s.matePos).angle();
  EXPECT_TRUE(judge(s).block);
}

TEST(GoalieBlock, ANonGoalkeeperJudgesAsADefender) {
  // Outside the keeper's area: the keeper leaves him, a sweeper near him blocks.
  Scene s;
  s.me = {-38, 0};
  s.opp = {-34, 3};
  s.oppPoint = at(-34, 3);
  EXPECT_FALSE(judge(s).block);
  s.goalie = false;
  EXPECT_TRUE(judge(s).block);
}

// ---------------------------------------------------------------------------
// The opponent to defend against

TEST(GoalieOpponent, TheBallHolderOrTheOneAtTheBall) {
  struct Case {
    const char* what;
    void (*arrange)(WorldState&);
    int opponent;
  } cases[] = {
      {"nobody near", [](WorldState& w) { w.opponent(9, {-30, 5}); }, -1},
      {"1.2 m from the ball", [](WorldState& w) { w.opponent(9, {-40, 1.2f}); }, 9},
      {"1.3 m from the ball", [](WorldState& w) { w.opponent(9, {-40, 1.3f}); }, -1},
      {"near but seen 4 cycles ago", [](WorldState& w) { w.opponent(9, {-39.5f, 0}).seen(4); },
       -1},
      {"their goalkeeper counts", [](WorldState& w) { w.opponent(1, {-39.5f, 0}); }, 1},
      {"a holder wins over the nearest", [](WorldState& w) {
         w.opponent(9, {-39.5f, 0}).opponent(10, {-20, 0});
         situation.numTheirBallController = 1;
         situation.theirBallController[0] = 10;
       }, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w = keeper({-50, 0}, {-40, 0});
    c.arrange(w);
    auto d = decision();
    d->flagGoToIntersect_ = d->goToOpponentInterceptPoint_ = true;
    bool verdict = true;
    EXPECT_EQ(d->analyseInterceptModeForGoalie(verdict), 1);
    EXPECT_EQ(d->opponentNO_, c.opponent);
    EXPECT_FALSE(verdict);
    EXPECT_FALSE(d->flagGoToIntersect_);
    EXPECT_FALSE(d->goToOpponentInterceptPoint_);
  }
}

}  // namespace

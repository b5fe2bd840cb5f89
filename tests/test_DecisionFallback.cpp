// The decision of a number without a post: dispatch, the playing chain's
// rule order, and the centre backs' marking allowance.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ConfigurationData.h"
#include "Decision.h"
#include "Formations.h"
#include "Situation.h"
#include "WorldModel.h"
#include "DecisionScene.h"
#include "WorldState.h"

namespace {

// My strategic position in the current formation for the ball as it is.
AbsPosition strategicPosition() { return worldModel.getStrategicPosition(0); }

// -------------------------------------------------------------------------
// Dispatch

TEST(FallbackDispatch, NothingInOtherStatesLookAroundAtAStop) {
  // Each scene writes into the globals worldModel and situation, so it has to be set up before
  // freshDecision() and before anything reads a strategic position.
  playingWorld(4, {0, 0}, {0, 0}).playMode(PM_HALF_TIME);
  std::unique_ptr<Decision> d = freshDecision();
  d->decisionForAll();
  EXPECT_EQ(d->primaryCommand.action, EMPTY);
  EXPECT_EQ(d->skillType, ETC_SKILLS);

  WorldState w = playingWorld(4, {0, 0}, {0, 0});
  w.playMode(PM_MY_GOAL);
  // Standing exactly on the strategic position leaves no way to walk, so the expected command is a
  // turn. The position is computed from the world built above, hence the order.
  w.self(strategicPosition());
  d = freshDecision();
  d->decisionForAll();
  EXPECT_EQ(d->primaryCommand.action, DID_TURN);
  EXPECT_EQ(d->skillType, LOOK_AROUND_FOR_STOP_MATCH);
}

TEST(FallbackDispatch, TheirPlaceKickNeitherInterceptsNorBlocks) {
  // Number 3 deep in our half: its strategic position lies in our third.
  playingWorld(3, {-40, -5}, {-30, -5}).playMode(PM_THEIR_KICK_IN).formation(FT_4231_DEFENSIVE);
  // Guards the scene: with a strategic position beyond our third, the rule for far positions could
  // account for the missing intercept and block.
  ASSERT_TRUE(configurationData.defendingThird.isWithin(strategicPosition()));
  situation.ballFree = true;
  std::unique_ptr<Decision> d = freshDecision();
  // Both verdicts start out true, so finding them false afterwards shows that decisionForAll()
  // cleared them and not that they were never set.
  d->interceptFlag = d->blockFlag = true;
  d->decisionForAll();
  EXPECT_FALSE(d->interceptFlag);
  EXPECT_FALSE(d->blockFlag);
  EXPECT_NE(d->skillType, INTERCEPT);
  EXPECT_NE(d->skillType, BLOCK);
}

// -------------------------------------------------------------------------
// The playing chain

TEST(FallbackChain, KickOffFormationGivesWayToTheDeepOne) {
  // Only the kick-off formation is expected to be replaced; the second value shows that another
  // formation is left as it was.
  for (FormationType f : {FT_INITIAL, FT_4222_NORMAL}) {
    playingWorld(3, {-40, -5}, {-30, -5}).formation(f);
    std::unique_ptr<Decision> d = freshDecision();
    d->decisionForPlaying();
    EXPECT_EQ(formations.getFormation(), f == FT_INITIAL ? FT_4231_DEFENSIVE : f) << f;
  }
}

TEST(FallbackChain, KickableBallWinsOverAFarStrategicPosition) {
  // Number 10's strategic position lies beyond our third.
  playingWorld(10, {20, 0}, {20.5, 0}).formation(FT_4231_DEFENSIVE);
  // Both preconditions must hold at once, or the test would not show which rule wins: the far
  // position alone leads to GOTO_STRATEGIC_POSITION, as the next test expects.
  ASSERT_FALSE(configurationData.defendingThird.isWithin(strategicPosition()));
  ASSERT_TRUE(worldModel.isBallKickable(SELF, 0));
  std::unique_ptr<Decision> oracle = freshDecision();
  // The oracle repeats by hand what the chain should do with a kickable ball: first the through
  // pass points, then the play with the ball.
  oracle->throughPassPointRecognition(0.4f);
  oracle->playWithBallForAll();
  // The same scene is built again so that nothing the oracle's calls may have changed in the
  // shared globals reaches the decision under test.
  playingWorld(10, {20, 0}, {20.5, 0}).formation(FT_4231_DEFENSIVE);
  std::unique_ptr<Decision> d = freshDecision();
  d->decisionForPlaying();
  EXPECT_NE(d->skillType, GOTO_STRATEGIC_POSITION);
  EXPECT_EQ(d->skillType, oracle->skillType);
  expectSameCommand(d->primaryCommand, oracle->primaryCommand, "kickable");
}

TEST(FallbackChain, FarStrategicPositionComesBeforeTheVerdicts) {
  playingWorld(10, {-10, 0}, {-5, 3}).formation(FT_4231_DEFENSIVE);
  const AbsPosition SP = strategicPosition();
  ASSERT_FALSE(configurationData.defendingThird.isWithin(SP));
  situation.ballFree = true;
  situation.receiverPassFlag = true;
  std::unique_ptr<Decision> d = freshDecision();
  // All three verdicts are set and the ball is free, so reaching GOTO_STRATEGIC_POSITION shows
  // that the far position is tested before them. The receiver's pass flag has to survive this
  // path.
  d->interceptFlag = d->stayForBallFlag = d->blockFlag = true;
  d->decisionForPlaying();
  EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION);
  EXPECT_TRUE(situation.receiverPassFlag);
  Command want;
  // A separate Decision fills its own command, so d stays untouched. The fourth argument is true
  // here, while the repositioning near the end of the chain is compared with false.
  freshDecision()->gotoStrategicPosition(SP, want, FAST, true, false);
  expectSameCommand(d->primaryCommand, want, "far strategic position");
}

TEST(FallbackChain, InterceptOnlyAFreeBallAndABlockOnlyAKnownOpponent) {
  struct Case {
    bool ballFree, intercept, block;
    int oppNO;
    SkillsType skill;  // ETC_SKILLS: the chain falls through to the positioning
    const char* what;
  };
  const Case cases[] = {
      {true, true, false, 9, INTERCEPT, "free ball, intercept verdict"},
      {false, true, false, 9, ETC_SKILLS, "controlled ball, intercept verdict"},
      {true, false, true, 9, BLOCK, "block verdict against the ball's opponent"},
      {true, false, true, 0, ETC_SKILLS, "block verdict without a known opponent"},
  };
  for (const Case& c : cases) {
    // Same places and formation as in the place kick test, where the strategic position is
    // asserted to lie in our third; the far position rule therefore does not cut in before the
    // verdicts.
    playingWorld(3, {-40, -5}, {-30, -5}).formation(FT_4231_DEFENSIVE).opponent(9, {-29, -5});
    // Set after the scene, by hand: in the last case opponent 9 still stands 1 m from the ball,
    // yet 0 says that no opponent is known for it.
    situation.mostProbOpponentToBall = c.oppNO;
    situation.ballFree = c.ballFree;
    std::unique_ptr<Decision> d = freshDecision();
    d->interceptFlag = c.intercept;
    d->blockFlag = c.block;
    d->decisionForPlaying();
    if (c.skill != ETC_SKILLS) {
      EXPECT_EQ(d->skillType, c.skill) << c.what;
    } else {
      // Either skill will do, since the positioning picks one by the distance to the strategic
      // position, which this test does not fix.
      EXPECT_TRUE(d->skillType == GOTO_STRATEGIC_POSITION || d->skillType == TURN_TO_BALL_POINT)
          << c.what << ": " << d->skillType;
    }
  }
}

TEST(FallbackChain, RepositionsBeyondTheBallDistanceSlackElseFacesTheBall) {
  struct Case {
    float ballDist, offset;
    bool moves;
  };
  // The slack is the ball's distance / 45 + 1.5 m.
  const Case cases[] = {{45, 2.4f, false}, {45, 2.6f, true}, {1.5f, 1.5f, false}, {1.5f, 1.6f, true}};
  // Worked out: a ball 45 m off gives 45 / 45 + 1.5 = 2.5 m, so 2.4 stays and 2.6 moves; a ball
  // 1.5 m off gives about 1.53 m, so 1.5 stays and 1.6 moves.
  for (const Case& c : cases) {
    playingWorld(3, {-30, 0}, {-30, c.ballDist});
    // The target is shifted along x only, from my own place at (-30, 0), so its distance from me
    // is exactly the offset.
    const AbsPosition SP(AbsCoordinates(-30 - c.offset, 0));
    std::unique_ptr<Decision> d = freshDecision();
    d->goToPositionOrFaceBall(SP, 1.5f);
    const std::string what = std::to_string(c.ballDist) + " " + std::to_string(c.offset);
    Command want;
    std::unique_ptr<Decision> oracle = freshDecision();
    if (c.moves) {
      EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION) << what;
      oracle->gotoStrategicPosition(SP, want, FAST, false, false);
    } else {
      EXPECT_EQ(d->skillType, TURN_TO_BALL_POINT) << what;
      oracle->turnToPoint(AbsCoordinates(-30, c.ballDist), want, 1);
    }
    expectSameCommand(d->primaryCommand, want, what);
  }
}

// -------------------------------------------------------------------------
// Marking allowance

// Number 4 (home on the +y side) beside a wide ball that its wing partner 5
// has; opponent 8 stands in the positive central band of our third, 9 has
// the ball.
struct MarkScene {
  int number = 4;
  AbsCoordinates ball{-45, 20};
  AbsCoordinates me{-44, 9};
  AbsCoordinates sp{-44, 8};
  AbsCoordinates opp8{-43, 11};
  int partner = 5;
  int holder = 9;
};

bool markAllowed(const MarkScene& s, int& marked) {
  WorldState w = playingWorld(s.number, s.me, s.ball);
  w.formation(FT_4231_DEFENSIVE);
  // The partner and opponent 9 are placed relative to the ball, so a case that moves the ball
  // takes them along.
  w.teammate(s.partner, AbsCoordinates(s.ball.x + 1, s.ball.y));
  w.opponent(8, s.opp8).opponent(9, AbsCoordinates(s.ball.x - 1, s.ball.y + 1));
  situation.mostProbTeammateToBall = s.partner;
  // Independent of where opponent 9 stands: a case can name 8 as the holder without moving
  // anybody.
  situation.mostProbOpponentToBall = s.holder;
  std::unique_ptr<Decision> d = freshDecision();
  return d->haveMarkAllow(s.sp, marked);
}

TEST(MarkAllow, CentreBackBesideHisPartnersWideBall) {
  MarkScene s;
  int marked = 0;
  EXPECT_TRUE(markAllowed(s, marked));
  EXPECT_EQ(marked, 8);
}

TEST(MarkAllow, RefusedOutsideTheSituation) {
  struct Case {
    const char* what;
    MarkScene s;
  };
  Case cases[] = {{"ball at x -38", {}}, {"ball at |y| 10", {}}, {"partner on the other side", {}},
                  {"a wing defender", {}}, {"a midfielder", {}},
                  {"strategic position outside our penalty area", {}},
                  {"the candidate holds the ball", {}}, {"opponent beyond the mark area", {}}};
  // Both balls lie on the limit itself, which is expected to be refused already.
  cases[0].s.ball = {-38, 20};
  cases[1].s.ball = {-45, 10};
  cases[2].s.partner = 2;
  cases[3].s.number = 5;
  cases[4].s.number = 6;
  // Point, player and opponent all shift by 9 m in x, so the distances between them stay as in the
  // allowed scene and only the place on the pitch differs.
  cases[5].s.sp = {-35, 8};
  cases[5].s.me = {-35, 9};
  cases[5].s.opp8 = {-34, 11};
  cases[6].s.holder = 8;
  // This puts him about 5.7 m from the strategic position, against 3.2 m by default.
  cases[7].s.opp8 = {-40, 12};
  for (const Case& c : cases) {
    int marked = -7;
    EXPECT_FALSE(markAllowed(c.s, marked)) << c.what;
  }
}

TEST(MarkAllow, NoOpponentAroundAnswersFalse) {
  WorldState w = playingWorld(4, {-44, 9}, {-45, 20});
  w.formation(FT_4231_DEFENSIVE).teammate(5, {-44, 20});
  situation.mostProbTeammateToBall = 5;
  int marked = -7;
  std::unique_ptr<Decision> d = freshDecision();
  EXPECT_FALSE(d->haveMarkAllow(AbsCoordinates(-44, 8), marked));
  // No player wears -7, so finding it again shows that the output is not written when there is no
  // candidate.
  EXPECT_EQ(marked, -7);
}

TEST(MarkAllow, SecondNearestWhenATeammateIsNearerTheFirst) {
  MarkScene s;
  WorldState w = playingWorld(s.number, s.me, s.ball);
  w.formation(FT_4231_DEFENSIVE).teammate(5, {-44, 20});
  w.opponent(8, s.opp8).opponent(9, {-46, 21});
  w.opponent(6, {-44.5f, 7.5f}).teammate(2, {-44.5f, 6.8f});
  situation.mostProbTeammateToBall = 5;
  situation.mostProbOpponentToBall = 9;
  int marked = 0;
  std::unique_ptr<Decision> d = freshDecision();
  EXPECT_TRUE(d->haveMarkAllow(s.sp, marked));
  EXPECT_EQ(marked, 8);
}

// Number 3, home on the -y side, has no band of its own: it marks as a
// sweeper when the other centre back is not near the opponent.
TEST(MarkAllow, MinusSideCentreBackLeavesHimToTheOtherCentreBackNearBy) {
  for (float otherBackY : {0.0f, -10.0f}) {
    WorldState w = playingWorld(3, {-44, -9}, {-45, -20});
    w.formation(FT_4231_DEFENSIVE).teammate(2, {-44, -20});
    w.opponent(8, {-43, -11}).opponent(9, {-46, -21});
    w.teammate(4, {-40, otherBackY});
    situation.mostProbTeammateToBall = 2;
    situation.mostProbOpponentToBall = 9;
    int marked = 0;
    std::unique_ptr<Decision> d = freshDecision();
    // The -5 merely tells the two rounds apart; it is not a limit of the rule.
    const bool near = otherBackY < -5;
    EXPECT_EQ(d->haveMarkAllow(AbsCoordinates(-44, -8), marked), !near) << otherBackY;
  }
}

TEST(FallbackChain, MarksTheAllowedOpponentAndAsksToSeeAStaleOne) {
  for (int seenAgo : {0, 3}) {
    WorldState w = playingWorld(4, {-44, 9}, {-45, 20});
    w.formation(FT_4231_DEFENSIVE);
    const AbsPosition SP = strategicPosition();
    w.self(AbsCoordinates(SP.x, SP.y + 1)).teammate(5, {-44, 20}).opponent(9, {-46, 21});
    w.opponent(8, AbsCoordinates(SP.x + 1, SP.y + 2)).seen(seenAgo);
    // The allowance is refused for a point outside the penalty area, so a changed formation shows
    // up here and not as a puzzling missing mark.
    ASSERT_TRUE(configurationData.ourPenaltyArea.isWithin(SP)) << SP.x << "," << SP.y;
    situation.mostProbTeammateToBall = 5;
    situation.mostProbOpponentToBall = 9;
    std::unique_ptr<Decision> d = freshDecision();
    d->decisionForPlaying();
    EXPECT_EQ(d->skillType, MARK) << seenAgo;
    Command want;
    freshDecision()->mark(8, want);
    expectSameCommand(d->primaryCommand, want, "mark");
    bool asked = false;
    // Takes requirements out until a null pointer ends the loop; asked keeps a hit once found,
    // whatever else was requested before or after it.
    while (ContactRequirement* r = situation.getContactRequirement())
      asked = asked || (r->type == OBJECT_CRT && r->objectType == OPPONENT && r->NO == 8);
    EXPECT_EQ(asked, seenAgo >= 3) << seenAgo;
  }
}

}  // namespace

// The decision's cycle frame: set-up, dispatch by post, close and memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ActionHandle.h"
#include "Contact.h"
#include "Decision.h"
#include "DecisionTestKit.h"
#include "Formations.h"
#include "Netif.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int NOW = 40;  // own cycle of the tests

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

InterceptionInfo entry(int cycles) { return seenPlan(cycles, AbsPosition(), NOW); }

// Every datagram of a test recorded instead of sent.
class DecisionFrame : public RecordedDatagrams {};

TEST_F(DecisionFrame, TackleInProgressTakesNoCommandButClosesTheCycle) {
  WorldState w;
  w.cycle(100).ownCycle(NOW).self({-10, 0}).body(0).ball({-9.5f, 0}).playOn();
  worldModel.setMyTackleExpires(3);
  situation.prevCommand.action = DID_DASH;  // last cycle's, to be overwritten
  Decision decision;
  ASSERT_FALSE(situation.sendFlag_);
  EXPECT_EQ(decision.run(), 1);
  EXPECT_EQ(decision.skillType, ETC_SKILLS);
  EXPECT_EQ(decision.primaryCommand.action, EMPTY);
  EXPECT_EQ(situation.skillType, ETC_SKILLS);
  EXPECT_TRUE(situation.sendFlag_) << "the close still hands the queue to the output";
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].find("(dash"), std::string::npos) << "no body command: " << sent_[0];
  EXPECT_NE(sent_[0].find("(turn_neck"), std::string::npos) << "the look goes on: " << sent_[0];
  EXPECT_EQ(situation.prevCommand.action, EMPTY);
  EXPECT_EQ(situation.prevBallPos, at(-9.5f, 0));
  EXPECT_TRUE(situation.haveIBeenBallController);
  EXPECT_EQ(situation.lastBallControllerPlayer, 7);
}

TEST_F(DecisionFrame, TheCloseSendsWhatIsQueuedWithTheCommand) {
  WorldState w;
  w.cycle(100).ownCycle(NOW).self({-10, 0}).body(0).ball({5, 0}).playOn();
  Decision decision;
  decision.initializeDecision();
  ASSERT_TRUE(actionHandle.createCommand(DID_DASH, 60, decision.primaryCommand));
  decision.endOfDecision();
  ASSERT_EQ(sent_.size(), 1u);
  // The command first, then what the look-and-talk layer queued.
  EXPECT_EQ(sent_[0].rfind("(dash 60.0)(", 0), 0u) << sent_[0];
  EXPECT_NE(sent_[0].find("(turn_neck"), std::string::npos) << sent_[0];
  EXPECT_EQ(situation.prevCommand.action, DID_DASH);
  EXPECT_GT(worldModel.getMyPredictedPos().x, -10) << "where the dash takes me";
}

// Two of ours kicking the ball in one cycle add their kicks. The ball lies
// at my feet, 0.5 m ahead, with a teammate beside it, and my decision is a
// pass: the one nearer to the ball plays it, on a tie within 0.1 m the lower
// number; a teammate not seen this cycle, or with the ball beyond his reach
// (1.085 m), leaves it to me.
TEST_F(DecisionFrame, OnlyTheTeammateNearestTheBallKicksIt) {
  struct Case {
    const char* what;
    int me, mate;
    float mateDist;  // from the ball, straight across the field from it
    int seenAgo;
    bool iKick;
  } cases[] = {
      {"he is nearer", 9, 4, 0.35f, 0, false},
      {"our goalkeeper is nearer", 2, 1, 0.35f, 0, false},
      {"I am nearer", 9, 4, 1.0f, 0, true},
      {"a tie, his number is lower", 9, 4, 0.58f, 0, false},
      {"a tie, mine is lower", 4, 9, 0.58f, 0, true},
      {"not a tie beyond 0.1 m, his number lower", 9, 4, 0.65f, 0, true},
      {"he is nearer but was seen a cycle ago", 9, 4, 0.35f, 1, true},
      {"the ball beyond his reach", 9, 4, 1.15f, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(c.me).self({0, 0}).body(0).ball({0.5f, 0}).playOn();
    w.teammate(c.mate, {0.5f, c.mateDist}).seen(c.seenAgo);
    Decision decision;
    ASSERT_TRUE(actionHandle.createCommand(DID_KICK, 80, 30, decision.primaryCommand));
    decision.skillType = PASS;
    decision.leaveBallToNearerMate();
    const Actions a = decision.primaryCommand.action;
    if (c.iKick) {
      EXPECT_EQ(a, DID_KICK);
      EXPECT_EQ(decision.skillType, PASS);
    } else {
      // Facing the ball already, the turn to it is none.
      EXPECT_EQ(a, EMPTY);
      EXPECT_EQ(decision.skillType, TURN_TO_BALL_POINT);
    }
  }
}

TEST_F(DecisionFrame, DispatchFollowsThePostOfTheCurrentFormation) {
  struct Case {
    int number;
    FormationType formation;
    PlayerPost post;
  } cases[] = {
      {1, FT_INITIAL, PT_GOALKEEPER},        {3, FT_INITIAL, PT_DEFENDER_SWEEPER},
      {2, FT_INITIAL, PT_DEFENDER_WING},     {10, FT_INITIAL, PT_MIDFIELDER_CENTER},
      {6, FT_INITIAL, PT_MIDFIELDER_WING},   {7, FT_INITIAL, PT_ATTACKER_WING},
      {11, FT_INITIAL, PT_ATTACKER},         {7, FT_ILLEGAL, PT_ILLEGAL},  // no formation read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(c.number).formation(c.formation).playOn();
    Decision decision;
    EXPECT_EQ(decision.runRoleDecision(), c.post);
  }
}

TEST_F(DecisionFrame, WaitAtOurPlaceKickCountsOnlyWhileItLasts) {
  WorldState w;
  // Nobody at the ball: a taker who can kick it restarts the wait.
  w.cycle(100).ownCycle(NOW).self({-20, 0}).ball({10, -34}).playMode(PM_MY_KICK_IN);
  Decision decision;
  decision.countOfWait = 4;
  decision.initializeDecision();
  EXPECT_EQ(decision.countOfWait, 4) << "still our kick-in";
  situation.setPlayMode(PM_PLAY_ON);
  decision.initializeDecision();
  EXPECT_EQ(decision.countOfWait, 4) << "the state read first is the previous cycle's";
  EXPECT_EQ(situation.gameState, GS_PLAYING);
  decision.initializeDecision();
  EXPECT_EQ(decision.countOfWait, 0);
}

TEST_F(DecisionFrame, DropBallForgetsTheBall) {
  struct Case {
    const char* what;
    std::vector<PlayMode> heard;  // in the step before the decision
    bool forgotten;
  };
  const Case cases[] = {
      {"drop_ball and play_on in one step, as the server sends them",
       {PM_DROP_BALL, PM_PLAY_ON}, true},
      {"drop_ball alone", {PM_DROP_BALL}, true},
      {"play_on alone", {PM_PLAY_ON}, false},
      {"a kick-in", {PM_THEIR_KICK_IN}, false},
  };
  for (Side side : {SIDE_LEFT, SIDE_RIGHT})
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(side);
      WorldState w;
      w.cycle(100).ownCycle(NOW).self({-10, 0}).ball({0, 0}).playOn();
      situation.setSide(side);
      Decision decision;
      decision.initializeDecision();
      ASSERT_EQ(worldModel.getObjectsConfidence(BALL, 0), 0);
      for (PlayMode m : c.heard) situation.setPlayMode(m);
      decision.initializeDecision();
      EXPECT_EQ(worldModel.getObjectsConfidence(BALL, 0) <= MIN_INFINITY, c.forgotten);
      // The ball seen again is not forgotten again for the same drop ball.
      w.ball({0, 0});
      decision.initializeDecision();
      EXPECT_EQ(worldModel.getObjectsConfidence(BALL, 0), 0);
    }
}

TEST_F(DecisionFrame, SeeBallInPlayStop) {
  struct Case {
    const char* what;
    GameState state;
    short placeKickStart;
    int ballSeenAgo;
    bool before;
    bool expected;
  } cases[] = {
      {"seen at a stop", GS_STOP, 50, 0, false, true},
      {"kept at a stop while not seen", GS_STOP, 50, 2, true, true},
      {"cleared in play", GS_PLAYING, 50, 0, true, false},
      {"cleared the cycle after a set play began", GS_THEIR_PLACEKICK, 99, 2, true, false},
      {"... unless the ball is seen then", GS_THEIR_PLACEKICK, 99, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).ball({0, 0}).seen(c.ballSeenAgo);
    situation.gameState = c.state;
    situation.timeStartPlaceKick = c.placeKickStart;
    situation.seeBallInPlayStop = c.before;
    Decision decision;
    decision.updateSeeBallInPlayStop();
    EXPECT_EQ(situation.seeBallInPlayStop, c.expected);
  }
}

TEST_F(DecisionFrame, NearestOpponentCountsTheGoalieAndFreshRecordsOnly) {
  WorldState w;
  w.cycle(100).ownCycle(NOW).self({0, 0}).playOn();
  w.opponent(1, {3, 0}).seen(5);  // their goalkeeper, just fresh enough
  w.opponent(4, {2, 0}).seen(6);  // nearer, but too old
  w.opponent(9, {0, 8});
  Decision decision;
  EXPECT_EQ(decision.setNearestOppToMe(), 1);
  EXPECT_EQ(situation.nearestOpponentToMe, 1);
  EXPECT_FLOAT_EQ(situation.distNearestOpponentToMe, 3);
}

TEST_F(DecisionFrame, NearestOpponentNoneFound) {
  WorldState w;
  w.cycle(100).ownCycle(NOW).self({0, 0}).playOn();
  Decision decision;
  EXPECT_EQ(decision.setNearestOppToMe(), 0);
  EXPECT_FLOAT_EQ(situation.distNearestOpponentToMe, INFINIT);
}

TEST_F(DecisionFrame, RaceAgainstTheFasterOfMeAndTheFirstTeammate) {
  struct Case {
    const char* what;
    int opp, oppCycles, mate, mateCycles, myCycles;
    bool heard;
    bool race;
  } cases[] = {
      {"no opponent", 0, 0, 3, 2, 2, false, false},
      {"no opponent, a race heard", 0, 0, 0, 0, 5, true, true},
      {"3 behind me", 4, 8, 0, 0, 5, false, true},
      {"4 behind me", 4, 9, 0, 0, 5, false, false},
      {"3 behind the teammate", 4, 8, 9, 5, 12, false, true},
      {"4 behind the teammate", 4, 9, 9, 5, 12, false, false},
      {"4 behind the teammate, heard", 4, 9, 9, 5, 12, true, true},
      {"ahead of both", 4, 1, 9, 5, 6, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).playOn();
    situation.mostProbOpponentToBall = c.opp;
    situation.mostProbTeammateToBall = c.mate;
    if (c.opp) situation.opponentInf[c.opp] = entry(c.oppCycles);
    if (c.mate) situation.teammateInf[c.mate] = entry(c.mateCycles);
    situation.myInf = entry(c.myCycles);
    situation.hearRace = c.heard;
    Decision decision;
    decision.checkRaceIntercept();
    EXPECT_EQ(situation.raceIntercept, c.race);
  }
}

TEST_F(DecisionFrame, NumbersOutsideTheTeamReadTheEmptySlot) {
  WorldState w;
  w.cycle(100).ownCycle(NOW).playOn();
  situation.mostProbOpponentToBall = 40;  // never a number of ours to index with
  situation.mostProbTeammateToBall = -3;
  situation.myInf = entry(7);
  Decision decision;
  decision.checkRaceIntercept();
  EXPECT_FALSE(situation.raceIntercept);
  EXPECT_EQ(&situation.mateInf(12), &situation.teammateInf[0]);
  EXPECT_EQ(&situation.oppInf(-1), &situation.opponentInf[0]);
}

TEST_F(DecisionFrame, HeardPassToMeExpires) {
  struct Case {
    const char* what;
    int heardAgo;
    bool opponentAtBall;
    bool kept;
  } cases[] = {
      {"3 own cycles ago", 3, false, true},
      {"4 own cycles ago", 4, false, false},
      {"this cycle, the opponents have the ball", 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).self({-20, 0}).ball({10, 0}).playOn();
    if (c.opponentAtBall) w.opponent(5, {10.5f, 0});
    situation.receiverPassFlag = true;
    situation.receiverPassFlagTime = NOW - c.heardAgo;
    Decision decision;
    decision.initializeDecision();
    EXPECT_EQ(situation.receiverPassFlag, c.kept);
  }
}

TEST_F(DecisionFrame, MemoryOfTheLastBallController) {
  struct Case {
    const char* what;
    int mine, theirs;
    int expected;
  } cases[] = {
      {"a teammate", 9, 0, 9},
      {"an opponent is numbered after our eleven", 0, 4, 15},
      {"both: the opponent", 9, 4, 15},
      {"nobody: kept", 0, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).self({-20, 0}).ball({10, 0}).playOn();
    situation.lastBallControllerPlayer = 6;
    situation.numMyBallController = c.mine ? 1 : 0;
    situation.myBallController[0] = static_cast<short>(c.mine);
    situation.numTheirBallController = c.theirs ? 1 : 0;
    situation.theirBallController[0] = static_cast<short>(c.theirs);
    Decision decision;
    decision.saveDataInToMemory();
    EXPECT_EQ(situation.lastBallControllerPlayer, c.expected);
  }
}

TEST_F(DecisionFrame, OwnBallControlIsRememberedSixCycles) {
  struct Case {
    int controlledAgo;
    int mine, theirs;  // ball controllers seen now
    bool remembered;
  } cases[] = {{6, 0, 0, true}, {7, 0, 0, false}, {2, 1, 0, false}, {2, 0, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.controlledAgo << " " << c.mine << " " << c.theirs);
    WorldState w;
    w.cycle(100).ownCycle(NOW).self({-20, 0}).ball({10, 0}).playOn();
    situation.numMyBallController = c.mine;
    situation.myBallController[0] = 9;
    situation.numTheirBallController = c.theirs;
    situation.theirBallController[0] = 4;
    situation.haveIBeenBallController = true;
    situation.haveIBeenBallControllerTime = NOW - c.controlledAgo;
    Decision decision;
    decision.saveDataInToMemory();
    EXPECT_EQ(situation.haveIBeenBallController, c.remembered);
  }
}

TEST_F(DecisionFrame, TheCloseAsksToAlignTheNeckAfterATurnOrALastInterceptStep) {
  // My neck 60 degrees left of my body, the ball free 20 m to my left: the
  // default look would keep the neck towards the ball; the close's request
  // brings it back in line with the body, a turn_neck of -60.
  struct Case {
    const char* what;
    SkillsType skillType;
    int interceptCycles;
    SkillsType dribbleSkill;  // the dribble's own choice
    bool aligned;
  };
  const Case cases[] = {
      {"intercept, last step", INTERCEPT, 1, ETC_SKILLS, true},
      {"intercept, two steps to go", INTERCEPT, 2, ETC_SKILLS, false},
      {"turn", TURN, 5, ETC_SKILLS, true},
      {"align", DRIBBLE_ALIGN_NECK_WITH_BODY, 5, ETC_SKILLS, true},
      {"turn to the ball point", TURN_TO_BALL_POINT, 5, ETC_SKILLS, true},
      {"dribble that aligns", DRIBBLE, 5, DRIBBLE_ALIGN_NECK_WITH_BODY, true},
      {"dribble that does not", DRIBBLE, 5, ETC_SKILLS, false},
      {"a pass, whatever the dribble chose", PASS, 5, DRIBBLE_ALIGN_NECK_WITH_BODY, false},
      {"going to position", GOTO_STRATEGIC_POSITION, 5, ETC_SKILLS, false},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(6).self({-10, 0}).body(0).neck(60);
    w.ball({-10, 20}).seen(1).playOn();
    situation.seeTimeData_.time = NOW;
    situation.seeTimeData_.milliSecond = 0;
    situation.ballFree = true;
    situation.ballFreeCycles = 9;
    Decision decision;
    decision.initializeDecision();
    situation.myInf.cycles = c.interceptCycles;  // the set-up's own estimate replaced
    decision.skillType = c.skillType;
    decision.skill = c.dribbleSkill;
    decision.endOfDecision();
    if (c.aligned) {
      EXPECT_NEAR(contact.finalNeckDir_, -60, 1e-3) << c.what;
    } else {
      EXPECT_GT(contact.finalNeckDir_, -30) << c.what;
    }
  }
}

TEST_F(DecisionFrame, PassReceiverIsStoredOnlyForAPass) {
  for (SkillsType skill : {PASS, BACK_PASS, DRIBBLE}) {
    SCOPED_TRACE(skill);
    WorldState w;
    w.cycle(100).ownCycle(NOW).self({-20, 0}).ball({10, 0}).playOn();
    w.teammate(9, {15, 5});
    Decision decision;
    decision.initializeDecision();
    decision.skillType = skill;
    decision.passReceiverPlayerNO = 9;
    decision.endOfDecision();
    const bool pass = skill != DRIBBLE;
    EXPECT_EQ(situation.passReceiverPlayerNO, pass ? 9 : 0);
    EXPECT_EQ(situation.passToPPoint, pass ? at(15, 5) : AbsPosition());
    EXPECT_EQ(situation.skillType, skill);
  }
}

TEST_F(DecisionFrame, SetUpClearsTheCycleChoices) {
  WorldState w;
  w.cycle(100).ownCycle(NOW).self({-20, 0}).ball({10, 0}).playOn();
  Decision decision;
  decision.skillType = PASS;
  decision.passReceiverPlayerNO = 9;
  decision.passReceiverPlayerProb = 0.8f;
  decision.primaryCommand.action = DID_KICK;
  decision.initializeDecision();
  EXPECT_EQ(decision.skillType, ETC_SKILLS);
  EXPECT_EQ(decision.passReceiverPlayerNO, 0);
  EXPECT_EQ(decision.passReceiverPlayerProb, 0);
  EXPECT_EQ(decision.primaryCommand.action, EMPTY);
  EXPECT_FALSE(actionHandle.hasPrimaryCommand());
}

TEST_F(DecisionFrame, AdvisorTestsBeforeTheOwnersChoice) {
  struct Case {
    const char* what;
    int mate;
    int mateCycles;
    bool mateValid;
    int myCycles;
    int mine, theirs;
    int mateSeenAgo;
    bool mayAdvise;
  } cases[] = {
      {"teammate about to get it", 9, 2, true, 5, 0, 0, 0, true},
      {"nobody first", 0, 2, true, 5, 0, 0, 0, false},
      {"teammate 3 cycles away", 9, 3, true, 5, 0, 0, 0, false},
      {"teammate's record not valid", 9, 2, false, 5, 0, 0, 0, false},
      {"I am as fast", 9, 2, true, 2, 0, 0, 0, false},
      {"an opponent has it", 9, 2, true, 5, 0, 4, 0, false},
      {"our side has it: far teammate counts", 9, 8, true, 5, 9, 4, 0, true},
      {"teammate not seen now", 9, 2, true, 5, 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).self({-20, 0}).ball({10, 0}).playOn();
    w.teammate(9, {9, 0}).seen(c.mateSeenAgo);
    situation.mostProbTeammateToBall = c.mate;
    situation.teammateInf[9] = entry(c.mateCycles);
    situation.teammateInf[9].valid = c.mateValid;
    situation.myInf = entry(c.myCycles);
    situation.numMyBallController = c.mine ? 1 : 0;
    situation.numTheirBallController = c.theirs ? 1 : 0;
    Decision decision;
    EXPECT_EQ(decision.mayAdvise(), c.mayAdvise);
    decision.setAdvisor();
    EXPECT_FALSE(situation.amIAdvisor) << "until the owner's advisor list is asked";
  }
}

// With the ball at my feet, or rolling into my reach by the next cycle, I
// play it and advise nobody; a ball stopping short of my reach leaves me
// free to advise.
TEST_F(DecisionFrame, NoAdviceWithTheBallAtMyFeet) {
  struct Case {
    const char* what;
    AbsCoordinates ball, vel;
    bool mayAdvise;
  } cases[] = {
      {"at my feet", {10.3f, 0}, {0, 0}, false},
      {"rolling back into reach", {11.5f, 0}, {-0.8f, 0}, false},
      {"rolling up from -y into reach", {10, -1.5f}, {0, 0.8f}, false},
      {"rolling back, short of reach", {12, 0}, {-0.5f, 0}, true},
      {"rolling up from -y, short of reach", {10, -2}, {0, 0.5f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).self({10, 0}).ball(c.ball, c.vel).playOn();
    w.teammate(9, {13, 1});
    situation.mostProbTeammateToBall = 9;
    situation.teammateInf[9] = entry(1);
    situation.myInf = entry(5);
    Decision decision;
    EXPECT_EQ(decision.mayAdvise(), c.mayAdvise);
  }
}

TEST_F(DecisionFrame, PassChanceFromTheTeammateOnTheBallFromTheSecondServerCycle) {
  for (int cycle : {0, 1, 100}) {
    SCOPED_TRACE(cycle);
    WorldState w;
    w.cycle(cycle).ownCycle(NOW).number(9).self({10, 5}).ball({0.3f, 0}).playOn();
    w.teammate(6, {0, 0}).opponent(4, {5, 1});
    situation.passProbForSay = -1;
    Decision decision;
    decision.initializeDecision();
    ASSERT_EQ(situation.mostProbTeammateToBall, 6);
    std::unique_ptr<Decision> rater(new Decision);
    rater->passDataGrabber(at(0, 0), at(10, 5), 6, 9, 0, PASS);
    const float chance = rater->successProbEvaluation();
    ASSERT_GT(chance, 0);
    EXPECT_FLOAT_EQ(situation.passProbForSay, cycle == 0 ? -1 : chance);
  }
}

}  // namespace

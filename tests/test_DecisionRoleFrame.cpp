// The forward posts' role decisions: the game-state dispatch, the stop, the
// playing chain's rule order, the posts' preparations, the wing attacker's
// block memory and the early send of a search turn.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ActionHandle.h"
#include "FieldPoints.h"
#include "Decision.h"
#include "Formations.h"
#include "Netif.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "TestSupport.h"
#include "Utility.h"
#include "WorldModel.h"
#include "DecisionScene.h"
#include "WorldState.h"

namespace {

// Uniform numbers of the posts in the repository's formations.
const int CENTRE_MID = 10, WING_MID = 6, WING_ATTACKER = 7, ATTACKER = 11;
// Loops over this array run a check on the four posts in turn, so a failure message carries the
// uniform number to show which post broke.
const int POSTS[] = {CENTRE_MID, WING_MID, WING_ATTACKER, ATTACKER};

// Send hook with the plain function signature that setSendHook takes. The context must be the
// vector handed over with it, since the cast is unchecked; push_back copies the text into a
// string, so the pointer need not outlive the call.
void record(const char* text, void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back(text);
}

// Adds up the body commands over several datagrams. The leading :: reaches the global overload for
// a single datagram; without it this function's own name would hide that one and the call would
// not compile.
int bodyCommands(const std::vector<std::string>& datagrams) {
  int n = 0;
  for (const std::string& d : datagrams) n += ::bodyCommands(d);
  return n;
}

// -------------------------------------------------------------------------
// Dispatch and stop

TEST(RoleFrameDispatch, NoCommandOutsideTheHandledStates) {
  for (int no : POSTS) {
    // Half time is picked because it is judged GS_OTHER. The assertion after it keeps the test
    // honest: were the state handled, the empty command below would prove nothing about the
    // dispatch.
    playingWorld(no, {-10, 5}, {0, 0}).playMode(PM_HALF_TIME);
    ASSERT_EQ(situation.judgeGameState(), GS_OTHER);
    std::unique_ptr<Decision> d = freshDecision();
    EXPECT_NE(d->runRoleDecision(), PT_ILLEGAL) << no;
    EXPECT_EQ(d->primaryCommand.action, EMPTY) << no;
    EXPECT_EQ(d->skillType, ETC_SKILLS) << no;
  }
}

TEST(RoleFrameStop, MovesToTheKickOffHomeThenKeepsLookingAround) {
  for (int no : POSTS) {
    // The offsets straddle the 0.5 m limit, which itself counts as being at home: 0.4 and 0.5 give
    // the look-around turn, 0.6 gives the move.
    for (float off : {0.4f, 0.5f, 0.6f}) {
      WorldState w = playingWorld(no, {0, 0}, {0, 0});
      w.playMode(PM_BEFORE_KICK_OFF);
      // Home is read before the formation is switched to the normal one below. The decision has to
      // bring back FT_INITIAL by itself, and the move must then aim at this same point.
      const AbsPosition home = worldModel.getStrategicPosition(0);
      // The shift is along x alone, so the distance from home equals the offset.
      w.self(AbsCoordinates(home.x + off, home.y)).formation(FT_4222_NORMAL);
      std::unique_ptr<Decision> d = freshDecision();
      d->runRoleDecision();
      const std::string what = std::to_string(no) + " off " + std::to_string(off);
      EXPECT_EQ(formations.getFormation(), FT_INITIAL) << what;
      if (off <= 0.5f) {
        EXPECT_EQ(d->primaryCommand.action, DID_TURN) << what;
        EXPECT_FLOAT_EQ(d->primaryCommand.dir, 81) << what;
        EXPECT_EQ(d->skillType, LOOK_AROUND_FOR_STOP_MATCH) << what;
      } else {
        EXPECT_EQ(d->primaryCommand.action, DID_MOVE) << what;
        EXPECT_FLOAT_EQ(d->primaryCommand.x, static_cast<float>(home.x)) << what;
        EXPECT_FLOAT_EQ(d->primaryCommand.y, static_cast<float>(home.y)) << what;
        EXPECT_EQ(d->skillType, ETC_SKILLS) << what;
      }
    }
  }
}

// -------------------------------------------------------------------------
// The lost ball and its early send

TEST(RoleFrameSearch, LostBallSearchesWhateverTheVerdictsAndSendsOneBodyCommand) {
  for (int no : POSTS) {
    playingWorld(no, {-10, 5}, {0, 0});
    // The lost ball competes here with a heard pass and, below, with the three verdicts raised by
    // hand. The search must win over them together.
    situation.ballLost = true;
    situation.receiverPassFlag = true;
    std::vector<std::string> sent;
    connection.setSendHook(record, &sent);
    std::unique_ptr<Decision> d = freshDecision();
    d->interceptFlag = d->stayForBallFlag = d->blockFlag = true;
    d->runRoleDecision();
    // A copy taken before endOfDecision, so that what runRoleDecision sent by itself can be told
    // from what the close adds.
    const std::vector<std::string> early = sent;
    d->endOfDecision();
    // The hook holds a pointer to this iteration's vector, so it has to be taken off before the
    // vector goes out of scope.
    connection.setSendHook(nullptr, nullptr);
    const std::string what = std::to_string(no);
    EXPECT_EQ(d->skillType, SEARCH_BALL) << what;
    EXPECT_EQ(d->primaryCommand.action, DID_TURN) << what;
    ASSERT_EQ(early.size(), 1u) << what << ": the search turn goes out before the close";
    EXPECT_EQ(bodyCommands(early), 1) << early[0];
    // The close may add one more datagram, but the count of body commands over both must still be
    // 1: the server must not get the search turn twice.
    EXPECT_LE(sent.size(), 2u) << what;
    EXPECT_EQ(bodyCommands(sent), 1) << what << ": the close sends no second turn";
  }
}

// -------------------------------------------------------------------------
// Low view quality

TEST(RoleFrameLowView, TurnsToANearOrMovedBallElseDashes) {
  // Angles are in degrees and nest: body is absolute, neck is relative to the body, and
  // ballDirFromHead is relative to the head. The flag turn tells whether a turn or a dash is
  // expected.
  struct Case {
    const char* what;
    int number;
    float body, neck, ballDist, ballDirFromHead;
    bool turn;
  };
  // The turn is by the ball's direction from the body, whichever way the
  // body faces.
  const Case cases[] = {
      {"near ball, any direction", CENTRE_MID, 0, 0, 5, 5, true},
      {"near ball, body turned", CENTRE_MID, 40, 0, 5, 5, true},
      {"near ball, body and neck turned", CENTRE_MID, -70, 30, 5, 10, true},
      {"far ball off the head's axis but where it was seen", CENTRE_MID, 0, 0, 20, 30, false},
      {"far ball, neck turned: the body's angle has moved", CENTRE_MID, 0, 60, 20, 20, true},
      {"far ball, neck turned but the ball on the head's axis", CENTRE_MID, 0, 60, 20, 5, false},
      {"wing midfielder reads the angle from the head", WING_MID, 0, 60, 20, 20, false},
      {"wing midfielder, near ball", WING_MID, 0, 60, 5, 20, true},
      {"attacker as the template", ATTACKER, 0, 60, 20, 20, true},
  };
  for (const Case& c : cases) {
    WorldState w = playingWorld(c.number, {-10, 0}, {0, 0});
    w.self({-10, 0}).body(c.body).neck(c.neck);
    // The ball's direction from the body, the angle a turn needs. With body -70, neck 30 and the
    // ball 10 off the head, dir is 40 and the ball is placed at the absolute direction -30.
    const float dir = c.neck + c.ballDirFromHead;
    w.ball(polarPoint(AbsCoordinates(-10, 0), c.ballDist, c.body + dir));
    worldModel.setMyViewQuality(VQ_LOW);
    std::unique_ptr<Decision> d = freshDecision();
    // The posts' playing decisions are called directly, past the game-state dispatch. The wing
    // midfielder has its own, and the same far ball with the neck at 60 makes it dash where the
    // other two turn.
    if (c.number == WING_MID) d->midFielderWingDecisionForPlaying();
    else if (c.number == ATTACKER) d->attackerDecisionForPlaying();
    else d->midFielderCenterDecisionForPlaying();
    if (c.turn) {
      EXPECT_EQ(d->skillType, KEEP_HEAD_ANGLE_TURN) << c.what;
      EXPECT_EQ(d->primaryCommand.action, DID_TURN) << c.what;
      // The expected turn is built from dir alone, so the first two cases, with the body at 0 and
      // at 40, want the same turn for a ball 5 degrees off. The tolerance covers the rounding of
      // an angle that went through coordinates.
      EXPECT_NEAR(d->primaryCommand.dir, getDirForTurn(dir, 0, false), 1e-3) << c.what;
    } else {
      EXPECT_EQ(d->skillType, KEEP_HEAD_ANGLE_DASH) << c.what;
      EXPECT_EQ(d->primaryCommand.action, DID_DASH) << c.what;
      EXPECT_FLOAT_EQ(d->primaryCommand.power, 50) << c.what;
    }
    // Both outcomes must leave a contact requirement carrying the same skill as the decision. The
    // pointer may be null, hence the assertion before it is read.
    ContactRequirement* r = situation.getContactRequirement();
    ASSERT_NE(r, nullptr) << c.what;
    EXPECT_EQ(r->skillType, d->skillType) << c.what;
    EXPECT_EQ(r->contactType, RECIEVE_DATA_CT) << c.what;
  }
}

// The ball believed 20 m straight ahead (or behind), last seen `seenDir`
// off my axis (body and head alike): it has moved by -seenDir (180 -
// seenDir). A far ball turns me only when it moved more than 45 degrees and
// was seen more than 10 degrees off the axis.
TEST(RoleFrameLowView, FarBallTurnsMeOnlyWhenMovedOver45AndSeenOver10Off) {
  struct Case {
    float ballX, seenDir;
    bool turn;
  };
  // Each limit is tried on both sides and with both signs. Ahead, a ball seen at 45 has moved
  // exactly 45 and brings a dash, while 46 brings a turn. Behind, one seen at 10 has moved 170 but
  // lies too near the axis, while 11 is enough.
  const Case cases[] = {{10, 45, false},  {10, -45, false}, {10, 46, true},   {10, -46, true},
                        {-30, 10, false}, {-30, -10, false}, {-30, 11, true}, {-30, -11, true}};
  for (const Case& c : cases) {
    playingWorld(CENTRE_MID, {-10, 0}, {c.ballX, 0});
    // Written after the world is built, so that the sighting disagrees with the believed place:
    // for ballX 10 the ball is believed at direction 0 but seen at, say, 46.
    worldModel.setObjectsRelPosition(BALL, 0, 20, c.seenDir);
    worldModel.setMyViewQuality(VQ_LOW);
    std::unique_ptr<Decision> d = freshDecision();
    d->midFielderCenterDecisionForPlaying();
    const std::string what = std::to_string(c.ballX) + " " + std::to_string(c.seenDir);
    EXPECT_EQ(d->skillType, c.turn ? KEEP_HEAD_ANGLE_TURN : KEEP_HEAD_ANGLE_DASH) << what;
    if (c.turn) {
      // The turn goes to where the ball was seen, not to where it is believed to be, which would
      // be 0 or 180 here.
      EXPECT_FLOAT_EQ(d->primaryCommand.dir, getDirForTurn(c.seenDir, 0, false)) << what;
    }
  }
}

// -------------------------------------------------------------------------
// The chain after the view: with the verdicts as the analysis left them

struct Verdicts {
  // Cases fill this by position, so the order of the fields matters. The first three become flags
  // of the Decision; heardPass goes into the shared situation instead.
  bool intercept, stay, block, heardPass;
};

// The central midfielder's chain from rule 3 on, the verdicts set by hand.
std::unique_ptr<Decision> chain(int number, const Verdicts& v) {
  situation.receiverPassFlag = v.heardPass;
  // Set on every call, even without a heard pass. The oracle for the heard pass in the order test
  // repeats this point by hand, so the two must change together.
  situation.passPoint = AbsCoordinates(-20, 12);
  std::unique_ptr<Decision> d = freshDecision();
  d->interceptFlag = v.intercept;
  d->stayForBallFlag = v.stay;
  d->blockFlag = v.block;
  // The opponent comes from the shared situation, so a test that needs a certain one has to set it
  // before calling chain. The number passed in must also match the post the world was built for,
  // as it picks the pair of plays.
  const int opp = situation.mostProbOpponentToBall;
  if (number == ATTACKER)
    d->forwardPlayingRules(opp, &Decision::attackerPlayWithBall, &Decision::attackerPlayWithoutBall,
                           false, false);
  else
    d->forwardPlayingRules(opp, &Decision::midFielderCenterPlayWithBall,
                           &Decision::midFielderCenterPlayWithoutBall, false, false);
  return d;
}

TEST(RoleFrameChain, KickableBallGoesToThePlayWithTheBall) {
  playingWorld(CENTRE_MID, {-10, 0}, {-9.5, 0});
  ASSERT_TRUE(worldModel.isBallKickable(SELF, 0));
  // The oracle pattern of this file: one Decision calls the expected play directly, the world is
  // built anew, and a second Decision goes through the chain. Rebuilding keeps traces of the first
  // run in the shared state out of the second.
  std::unique_ptr<Decision> oracle = freshDecision();
  oracle->midFielderCenterPlayWithBall();
  playingWorld(CENTRE_MID, {-10, 0}, {-9.5, 0});
  std::unique_ptr<Decision> d = chain(CENTRE_MID, {true, true, true, true});
  EXPECT_EQ(d->skillType, oracle->skillType);
  expectSameCommand(d->primaryCommand, oracle->primaryCommand, "kickable");
  // Guards the comparison above: if the direct play itself ended in INTERCEPT, equal skills could
  // not show that the kickable ball came first.
  EXPECT_NE(d->skillType, INTERCEPT) << "the intercept rule ran";
}

TEST(RoleFrameChain, TackleWinsOverTheVerdictsAndRecordsNothing) {
  // The ball is 1.2 m from me, out of kicking range as asserted below, and the opponent 0.6 m
  // beyond it. That leaves the tackle, which must win although the intercept verdict and the heard
  // pass are both raised.
  playingWorld(CENTRE_MID, {-10, 0}, {-8.8, 0}).opponent(3, {-8.2, 0});
  situation.numTheirBallController = 1;
  situation.ballControllerTeam = OPPONENT_TEAM;
  ASSERT_FALSE(worldModel.isBallKickable(SELF, 0));
  std::unique_ptr<Decision> d = chain(CENTRE_MID, {true, false, false, true});
  EXPECT_EQ(d->primaryCommand.action, DID_TACKLE);
  // ETC_SKILLS means that the tackle left no skill of its own, so code reading skillType cannot
  // recognise a tackle by it; the command's action tells.
  EXPECT_EQ(d->skillType, ETC_SKILLS);
}

TEST(RoleFrameChain, InterceptStayAndHeardPassInTheirOrder) {
  struct Case {
    const char* what;
    Verdicts v;
    SkillsType skill;
    bool heardPassAfter;
  };
  // Each row raises a verdict together with lower ones, which fixes the order: intercept beats
  // stay, stay beats the heard pass and the block, and the heard pass beats the block. Only the
  // heard pass's own rule leaves its flag up for the next cycle.
  const Case cases[] = {
      {"intercept clears the heard pass", {true, true, false, true}, INTERCEPT, false},
      {"stay clears the heard pass", {false, true, true, true}, STAY_FOR_BALL, false},
      {"the heard pass alone: run there, flag kept", {false, false, true, true}, INTERCEPT, true},
  };
  for (const Case& c : cases) {
    playingWorld(CENTRE_MID, {-10, 4}, {0, 0}).vel({-1, 0.5});
    std::unique_ptr<Decision> d = chain(CENTRE_MID, c.v);
    EXPECT_EQ(d->skillType, c.skill) << c.what;
    EXPECT_EQ(situation.receiverPassFlag, c.heardPassAfter) << c.what;
    std::unique_ptr<Decision> oracle = freshDecision();
    Command want;
    if (c.skill == STAY_FOR_BALL) {
      // Staying means stepping onto the ball's path at the point nearest to me while facing the
      // ball. From (0, 0) along (-1, 0.5), my place (-10, 4) projects to (-9.6, 4.8).
      const Line path(Ray(AbsCoordinates(0, 0), AbsCoordinates(-1, 0.5)));
      oracle->focusAndMove(AbsCoordinates(0, 0), AbsPosition(path.projectPoint(AbsCoordinates(-10, 4))),
                           want, FAST);
    } else if (c.v.intercept) {
      // The heard pass also records INTERCEPT, so the verdict rather than the skill decides which
      // command to expect.
      oracle->intercept(want);
    } else {
      oracle->moveToPos(AbsCoordinates(-20, 12), 4.0, false, want, FAST, 0);
    }
    expectSameCommand(d->primaryCommand, want, c.what);
  }
}

TEST(RoleFrameChain, BlockVerdictBlocksOrFallsThroughToThePlayWithoutTheBall) {
  struct Case {
    int no, oppNO;
    bool blocks;
  };
  // Both posts take the block against the ball's opponent; without a known
  // opponent there is nothing to block and the chain goes on.
  const Case cases[] = {
      {CENTRE_MID, 3, true}, {ATTACKER, 3, true}, {CENTRE_MID, 0, false}, {ATTACKER, 0, false}};
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.no) + " against " + std::to_string(c.oppNO);
    playingWorld(c.no, {-10, 4}, {0, 0}).opponent(3, {2, 0});
    // Overrides the situation's guess after the world is built. Number 0 stands for no known
    // opponent, even though player 3 is still on the field at (2, 0).
    situation.mostProbOpponentToBall = c.oppNO;
    std::unique_ptr<Decision> oracle = freshDecision();
    if (c.no == ATTACKER) oracle->attackerPlayWithoutBall();
    else oracle->midFielderCenterPlayWithoutBall();
    playingWorld(c.no, {-10, 4}, {0, 0}).opponent(3, {2, 0});
    situation.mostProbOpponentToBall = c.oppNO;
    std::unique_ptr<Decision> d = chain(c.no, {false, false, true, false});
    if (c.blocks) {
      EXPECT_EQ(d->skillType, BLOCK) << what;
      EXPECT_NE(d->primaryCommand.action, EMPTY) << what;
      continue;
    }
    // If the play without the ball blocked by itself, matching it would not show that the chain
    // had gone past the block rule.
    ASSERT_NE(oracle->skillType, BLOCK);
    EXPECT_EQ(d->skillType, oracle->skillType) << what;
    expectSameCommand(d->primaryCommand, oracle->primaryCommand, what);
  }
}

// -------------------------------------------------------------------------
// The wing attacker's block with memory

struct WingBlock {
  // One Decision lives through the cycles of a case while the world is rebuilt for each, so what
  // it remembers of the block carries over. A new WingBlock starts without memory.
  std::unique_ptr<Decision> d = freshDecision();
  // Opponent 3 reaches the free ball at `point` (18, 9 unless a case moves
  // it); he stands at (20, 10). I stand at `me`, facing 0.
  void cycle(int ownCycle, bool ballFree, bool wasFree, AbsCoordinates me = {0, 0},
             AbsCoordinates point = {18, 9}) {
    scene(ownCycle, ballFree, wasFree, me, point);
    // Command and skill are cleared each cycle, so that the checks see this cycle's result and not
    // a leftover of the last one.
    d->primaryCommand = Command();
    d->skillType = ETC_SKILLS;
    d->blockFlag = true;
    d->forwardPlayingRules(3, &Decision::attackerWingPlayWithBall,
                           &Decision::attackerWingPlayWithoutBall_1, false, true);
  }
  static void scene(int ownCycle, bool ballFree, bool wasFree, AbsCoordinates me,
                    AbsCoordinates point) {
    // These fields are written after playingWorld, which sets up the scene they belong to. Ball
    // and opponent stay put between cycles; only my place, the interception point, the cycle
    // number and the two freedom flags vary.
    playingWorld(WING_ATTACKER, me, {15, 8}).ownCycle(ownCycle).opponent(3, {20, 10});
    situation.mostProbOpponentToBall = 3;
    situation.opponentInf[3].point = point;
    situation.ballFree = ballFree;
    situation.haveBeenBallFree = wasFree;
  }
  // Works out the run from the scene as it stands, so it has to be called after the cycle it is
  // compared with and before the next one.
  static Command runTo(AbsCoordinates point) {
    std::unique_ptr<Decision> oracle = freshDecision();
    Command want;
    oracle->moveToPos(point, 2.0, false, want, FAST, 0);
    return want;
  }
  void expectRunTo(AbsCoordinates point, const std::string& what) {
    EXPECT_EQ(d->skillType, BLOCK) << what;
    expectSameCommand(d->primaryCommand, runTo(point), what);
  }
  // The block was tried and made: the command is the block's, not the run
  // to the kept point.
  void expectBlocked(AbsCoordinates keptPoint, const std::string& what) {
    // The run to the kept point records BLOCK too, so the skill alone cannot tell the two apart.
    // Hence the comparison of action, direction and power, and the separate check that a command
    // was made at all.
    EXPECT_EQ(d->skillType, BLOCK) << what;
    const Command run = runTo(keptPoint);
    EXPECT_FALSE(d->primaryCommand.action == run.action &&
                 std::fabs(d->primaryCommand.dir - run.dir) < 1e-3f &&
                 std::fabs(d->primaryCommand.power - run.power) < 1e-3f)
        << what << ": ran to the kept point";
    EXPECT_NE(d->primaryCommand.action, EMPTY) << what;
  }
};

// The age counts from the last use: 53 is 3 after 50, and 56 is 3 after 53 though 6 after the
// first run. Only 60, 4 after 56, renews. A renewal puts the point 0.5 m back in x, from 18 to
// 17.5, so x shows which happened.
TEST(RoleFrameWingAttackerBlock, RunsToTheKeptPointUntilItIsRenewed) {
  WingBlock b;
  b.cycle(50, true, true);
  b.expectRunTo({18, 9}, "first run: the interception point as it is");
  b.cycle(53, true, true);
  b.expectRunTo({18, 9}, "3 cycles later the point still holds");
  b.cycle(56, true, true);
  b.expectRunTo({18, 9}, "3 cycles after the last run, not after the last renewal");
  b.cycle(60, true, true);
  b.expectRunTo({17.5, 9}, "4 cycles later it is renewed, goal-side");
}

// A change of the ball's freedom renews even in the first cycle. Once the ball is held, the base
// is the opponent's place (20, 10) instead of his interception point, giving (19.5, 10).
TEST(RoleFrameWingAttackerBlock, RenewsWhenTheBallBecameFreeOrStoppedBeingFree) {
  WingBlock b;
  b.cycle(50, true, false);
  b.expectRunTo({17.5, 9}, "free since this cycle");
  WingBlock held;
  held.cycle(50, false, true);
  held.expectRunTo({19.5, 10}, "held since this cycle: the holder's own position");
}

TEST(RoleFrameWingAttackerBlock, RenewsWhenThePointMovedOffOrCameNear) {
  struct Case {
    const char* what;
    AbsCoordinates firstMe, firstPoint, secondPoint, expected;
  };
  // A cycle later I stand 6 m and more from the point, too far to try a block.
  const Case cases[] = {
      {"moved 3.2 m: renewed", {0, 0}, {18, 9}, {18, 12.2}, {17.5, 12.2}},
      {"moved 2.9 m: kept", {0, 0}, {18, 9}, {18, 11.9}, {18, 9}},
      {"moved exactly 3 m: kept", {0, 0}, {18, 9}, {18, 12}, {18, 9}},
      {"moved exactly 3 m towards -y: kept", {0, 0}, {18, 9}, {18, 6}, {18, 9}},
      {"moved 3.2 m towards -y: renewed", {0, 0}, {18, 9}, {18, 5.8}, {17.5, 5.8}},
      {"0.9 m from me: renewed", {18, 8.1}, {18, 9}, {18, 9}, {17.5, 9}},
      {"1.1 m from me: kept", {18, 7.9}, {18, 9}, {18, 9}, {18, 9}},
      {"exactly 1 m from me: kept", {18, 8}, {18, 9}, {18, 9}, {18, 9}},
  };
  for (const Case& c : cases) {
    WingBlock b;
    b.cycle(50, true, true, c.firstMe, c.firstPoint);
    b.cycle(51, true, true, {0, 0}, c.secondPoint);
    b.expectRunTo(c.expected, c.what);
  }
}

TEST(RoleFrameWingAttackerBlock, TriesTheBlockWithin3MOr4MJustAfterOne) {
  struct Case {
    const char* what;
    float gap;  // my distance below the point in the second cycle
    int later;  // cycles after a block made from 2.5 m
    bool blocks;
  };
  // The reach is below 3 m, widened to below 4 m for up to 2 cycles after a block. So 3.5 m blocks
  // 2 cycles later but not 3, and exactly 3 m or 4 m is already too far.
  const Case cases[] = {
      {"2.9 m", 2.9f, 10, true},
      {"3.1 m", 3.1f, 10, false},
      {"3.5 m, 2 cycles after a block", 3.5f, 2, true},
      {"3.5 m, 3 cycles after a block", 3.5f, 3, false},
      {"4.1 m, 2 cycles after a block", 4.1f, 2, false},
      {"exactly 3 m", 3, 10, false},
      {"3.9 m, 2 cycles after a block", 3.9f, 2, true},
      {"exactly 4 m, 2 cycles after a block", 4, 2, false},
  };
  const AbsCoordinates P(18, 9);
  for (const Case& c : cases) {
    WingBlock b;
    b.cycle(50, true, true, {18, 6.5});
    b.expectBlocked(P, std::string(c.what) + ": the first block from 2.5 m");
    // Between the two the kept point is renewed only by age.
    b.cycle(50 + c.later, true, true, {18, 9 - c.gap});
    // After 10 cycles the point is renewed to (17.5, 9). For the 2.9 m row that leaves me at (18,
    // 6.1), about 2.94 m from it and still within reach; after 2 or 3 cycles the old point holds.
    const AbsCoordinates kept = c.later > 3 ? AbsCoordinates(17.5, 9) : P;
    if (c.blocks) b.expectBlocked(kept, c.what);
    else b.expectRunTo(kept, c.what);
  }
}

TEST(RoleFrameWingAttackerBlock, WithoutTheVerdictItPlaysWithoutTheBall) {
  playingWorld(WING_ATTACKER, {0, 0}, {15, 8}).opponent(3, {20, 10});
  std::unique_ptr<Decision> oracle = freshDecision();
  oracle->attackerWingPlayWithoutBall_1();
  playingWorld(WING_ATTACKER, {0, 0}, {15, 8}).opponent(3, {20, 10});
  // A known opponent is given but blockFlag is not raised, to show that the opponent alone does
  // not start the block.
  situation.mostProbOpponentToBall = 3;
  std::unique_ptr<Decision> d = freshDecision();
  d->forwardPlayingRules(3, &Decision::attackerWingPlayWithBall,
                         &Decision::attackerWingPlayWithoutBall_1, false, true);
  EXPECT_EQ(d->skillType, oracle->skillType);
  expectSameCommand(d->primaryCommand, oracle->primaryCommand, "no block verdict");
}

// -------------------------------------------------------------------------
// The posts' preparations and formations

TEST(RoleFramePreparation, StrategicPositionAndVerdictsByPost) {
  struct Case {
    int number;
    bool writesPosition;
  };
  const Case cases[] = {{CENTRE_MID, true}, {ATTACKER, true}, {WING_ATTACKER, false}};
  for (const Case& c : cases) {
    playingWorld(c.number, {-10, 4}, {5, 5});
    situation.ballFree = true;
    std::unique_ptr<Decision> oracle = freshDecision();
    // Out-arguments that the two position functions require; the test uses only the returned
    // position.
    Speed s;
    float nx, ny;
    bool stop;
    const AbsPosition want = c.number == ATTACKER
                                 ? oracle->getStrategicPositionForAttacker(s, nx, ny, stop)
                                 : oracle->getStrategicPositionForMidFielderCenter(s, nx, ny, stop);
    playingWorld(c.number, {-10, 4}, {5, 5});
    situation.ballFree = true;
    // With the ball lost the run ends in the search turn, so the values checked below come from
    // the preparation and not from a play.
    situation.ballLost = true;
    // A marker unlike a worked-out position: it must be overwritten for the centre and the
    // attacker and survive for the wing attacker.
    situation.mySPPosition = AbsCoordinates(1, 2);
    std::unique_ptr<Decision> d = freshDecision();
    // Raised beforehand, so that finding it down shows the verdict was worked out afresh.
    d->blockFlag = true;
    d->runRoleDecision();
    EXPECT_FALSE(d->blockFlag) << c.number << ": no opponent, no block";
    if (c.writesPosition) {
      EXPECT_FLOAT_EQ(situation.mySPPosition.x, want.x) << c.number;
      EXPECT_FLOAT_EQ(situation.mySPPosition.y, want.y) << c.number;
    } else {
      EXPECT_FLOAT_EQ(situation.mySPPosition.x, 1) << c.number;
      EXPECT_FLOAT_EQ(situation.mySPPosition.y, 2) << c.number;
    }
  }
}

// Only in play is the normal formation set first; elsewhere the point is
// that of the formation current, here the kick-off one. Number 6 for the
// ball at (5, 5): home (-17, 10) normal, (-24, 10) at kick-off, pulled by
// 0.6 of the ball's x and 0.4 of its y in both.
TEST(RoleFramePreparation, WingMidfielderWorksOutItsPositionButAtOurPlaceKick) {
  struct Case {
    PlayMode mode;
    AbsCoordinates point;
  };
  // With the ball at (5, 5) the pull is 3 in x and 2 in y: (-17, 10) becomes (-14, 12) in play,
  // and (-24, 10) becomes (-21, 12) in the kick-off formation.
  const Case cases[] = {{PM_BEFORE_KICK_OFF, {-21, 12}},
                        {PM_PLAY_ON, {-14, 12}},
                        {PM_THEIR_KICK_IN, {-21, 12}},
                        {PM_MY_KICK_IN, {1, 2}}};  // left as it was
  for (const Case& c : cases) {
    // Starting from FT_INITIAL makes the switch visible: only the play-on row ends at the normal
    // formation's point.
    playingWorld(WING_MID, {-10, -4}, {5, 5}).playMode(c.mode).formation(FT_INITIAL);
    situation.mySPPosition = AbsCoordinates(1, 2);
    std::unique_ptr<Decision> d = freshDecision();
    d->blockFlag = true;
    d->midFielderWingDecision();
    // The block verdict goes with the position: where the position is worked out the raised flag
    // is cleared, and at our kick-in both stay untouched.
    EXPECT_EQ(d->blockFlag, c.mode == PM_MY_KICK_IN) << c.mode;
    EXPECT_NEAR(situation.mySPPosition.x, c.point.x, 1e-4) << c.mode;
    EXPECT_NEAR(situation.mySPPosition.y, c.point.y, 1e-4) << c.mode;
  }
}

TEST(RoleFrameFormation, ByPostBallFreedomAndBallX) {
  typedef void (Decision::*Step)();
  struct Case {
    const char* what;
    Step step;
    bool ballFree;
    float ballX;
    FormationType want;
  };
  // The free ball keeps three of the posts at FT_INITIAL, but the wing midfielder goes to normal
  // regardless. The wing attacker turns defensive only beyond x 23, so 23 itself is still normal,
  // while the attacker stays normal even at 30.
  const Case cases[] = {
      {"centre, free ball", &Decision::midFielderCenterFormationDecision, true, 0, FT_INITIAL},
      {"centre", &Decision::midFielderCenterFormationDecision, false, 0, FT_4222_NORMAL},
      {"attacker, free ball", &Decision::attackerFormationDecision, true, 0, FT_INITIAL},
      {"attacker", &Decision::attackerFormationDecision, false, 30, FT_4222_NORMAL},
      {"wing mid, free ball", &Decision::midFielderWingFormationDecision, true, 0, FT_4222_NORMAL},
      {"wing attacker, free ball", &Decision::attackerWingFormationDecision, true, 30, FT_INITIAL},
      {"wing attacker, ball at 23", &Decision::attackerWingFormationDecision, false, 23,
       FT_4222_NORMAL},
      {"wing attacker, ball beyond 23", &Decision::attackerWingFormationDecision, false, 23.5f,
       FT_4231_DEFENSIVE},
  };
  for (const Case& c : cases) {
    // The world is built for the centre in each row; the step called, not the uniform number,
    // selects the rule under test.
    playingWorld(CENTRE_MID, {0, 0}, {c.ballX, 0});
    situation.ballFree = c.ballFree;
    // The step is then called through d.get(), because unique_ptr offers no ->* operator for
    // pointers to members.
    std::unique_ptr<Decision> d = freshDecision();
    (d.get()->*c.step)();
    EXPECT_EQ(formations.getFormation(), c.want) << c.what;
  }
}

}  // namespace

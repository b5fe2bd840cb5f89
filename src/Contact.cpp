/*
 * Chooses, cycle by cycle, where the player looks and what it says. initialize clears the flags of
 * the last cycle and takes in heard messages; run then notes which news is needed, works through
 * the look and talk requests held in situation, and ends with attentionSystem. Requests already
 * waiting are served first, and a default look or talk fills in for a kind that was not served.
 * The default look walks a chain of distance and role rules that either queue a look themselves or
 * leave two flags for finishDefaultLook. lookCounters_ carries the round robins from one cycle to
 * the next.
 */
#include "Contact.h"

#include "ConfigurationData.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

bool ballKickableByMe() { return worldModel.isBallKickable(SELF, 0); }

AbsPosition ballAhead() { return worldModel.predictObjectsPosAfterNrCycles(BALL, 0, 1, 0.0f); }

AbsPosition theirGoaliePosition() {
  return worldModel.getObjectsAbsPosition(OPPONENT,
                                          static_cast<char>(worldModel.getTheirGoalieNO()));
}

int theirGoalieConfidence() {
  return worldModel.getObjectsConfidence(OPPONENT,
                                         static_cast<char>(worldModel.getTheirGoalieNO()));
}

float theirGoalieDistance() { return worldModel.getMyAbsPosition().dist(theirGoaliePosition()); }

bool isMidfielder(PlayerPost post) {
  return post == PT_MIDFIELDER_WING || post == PT_MIDFIELDER_CENTER;
}

bool isMyPlaceKick() { return situation.judgeGameState() == GS_MY_PLACEKICK; }

// One step of a round robin; the new value.
int advance(int& counter, int round) {
  // A counter at 0 gives 1 on the first call, so a test for 0 comes true only when the round
  // closes: with a round of 3 the results run 1, 2, 0.
  counter = (counter + 1) % round;
  return counter;
}

// RECIEVE_DATA_CT marks a look in all these helpers; run sends such requests to the visual side
// and the others to the talk side.
bool queueSkillLook(SkillsType skill) {
  return situation.insert(SKILL_CRT, skill, RECIEVE_DATA_CT, 1, false);
}

bool queuePointLook(AbsPosition point) {
  return situation.insert(POINT_CRT, point, RECIEVE_DATA_CT, 1, false);
}

bool queueBareLook() { return situation.insert(ETC_CRT, RECIEVE_DATA_CT); }

bool queueBallLook() { return situation.insert(OBJECT_CRT, BALL, 0, RECIEVE_DATA_CT, 1, false); }

// A player whose stamp is the forgotten mark or the start state's (never seen
// or heard of in play, as every other player after a reconnect): where it
// stands is not known, a teammate's home or the centre spot is only a guess.
bool isUnknownWhere(ObjectTypes type, int NO) {
  // Confidence is the stamp minus the current time, so adding the server time gives the stamp
  // back.
  return worldModel.getObjectsConfidence(type, static_cast<char>(NO)) + situation.getServerTime() <=
         START_STAMP;
}

// Their goalkeeper (opponent 1 until a see names him) stands somewhere we
// know of: he was seen or heard of in play. A look at him otherwise looks at
// a guess.
bool isTheirGoalieKnownWhere() { return !isUnknownWhere(OPPONENT, worldModel.getTheirGoalieNO()); }

}  // namespace

Contact::Contact() {}

// ---------------------------------------------------------------------------
// The three moments of a cycle

int Contact::initialize() {
  setMustWide(false);
  setMustNormal(false);
  update();
  isBallLost();
  processHearMsg();
  // A ball heard from a teammate counts.
  isBallLost();
  situation.initialize();
  needBallInNextCycle = false;
  needOffsideInNextCycle = false;
  return 1;
}

// Only raises the two need flags; initialize lowers them, and the default look may still change
// the ball flag afterwards.
void Contact::judgeNeeds() {
  const int me = worldModel.getMyUniformNO();
  if ((me >= OFFSIDE_NEWS_MIN_NO || me == OFFSIDE_NEWS_MIDFIELD_NO) &&
      situation.getOffsideConfidence() < OFFSIDE_NEWS_STALE_CONF)
    needOffsideInNextCycle = true;
  // The offside test stands above this return, so a player who can kick the ball may still ask for
  // offside news but not for ball news.
  if (ballKickableByMe()) return;
  // A far ball is a reason of its own, except for a forward who already wants offside news; the
  // other three reasons still hold for him.
  const bool farAway = worldModel.believedBallDistance() > BALL_NEWS_FAR_DIST &&
                       !(me >= BALL_NEWS_FORWARD_NO && needOffsideInNextCycle);
  if (worldModel.getObjectsConfidence(BALL, 0) <= VERY_GOOD_CONF ||
      situation.ballFreeCycles <= BALL_NEWS_FREE_CYCLES ||
      worldModel.getObjectsAbsVelocity(BALL, 0).getMagnitude() < BALL_NEWS_SLOW_SPEED || farAway)
    needBallInNextCycle = true;
}

int Contact::run(const Command& primaryCommand) {
  // Kept because the talk plans are started later, from contactAResponseSkill, and need the
  // command.
  primaryCommand_ = primaryCommand;
  updateAfterSkills(primaryCommand);
  judgeNeeds();
  // The default look runs once at most: when no see comes in time it drops
  // what it queued, and a second run would only turn its round robins again.
  bool defaultLookRan = false;
  if (!situation.hasContactElements()) {
    // The look must come before the talk: finishDefaultLook may clear the queued requests, and a
    // talk request put in earlier would go with them.
    defaultVDecision();
    defaultLookRan = true;
    defaultADecision();
  }
  bool lookAnswered = false;
  bool talkAnswered = false;
  while (situation.hasMoreContactElements()) {
    ContactRequirement* requirement = situation.getContactRequirement();
    if (requirement == nullptr) break;
    if (requirement->contactType == RECIEVE_DATA_CT) {
      contactVisuallResponse(requirement);
      lookAnswered = true;
    } else if (contactAurialResponse(requirement)) {
      // A talk request that ran no say plan leaves room for the default one.
      talkAnswered = true;
    }
    // Reached when the waiting requests were all talk. If the default look queues something, the
    // next test finds the queue filled and the default talk waits for a later pass.
    if (!situation.hasContactElements() && !lookAnswered && !defaultLookRan) {
      defaultVDecision();
      defaultLookRan = true;
    }
    if (!situation.hasContactElements() && !talkAnswered) defaultADecision();
  }
  attentionSystem();
  return 1;
}

int Contact::sendData() { return VisualProcess::sendData(); }

// ---------------------------------------------------------------------------
// Talk

bool Contact::contactAurialResponse(ContactRequirement* requirement) {
  // Only skill requests run a say plan. For any other talk request the answer is false, and run
  // adds the default talk once the queue is empty.
  if (requirement == nullptr || requirement->contactType == RECIEVE_DATA_CT) return false;
  if (requirement->type != SKILL_CRT) return false;
  return contactAResponseSkill(requirement);
}

bool Contact::contactAResponseSkill(ContactRequirement* requirement) {
  // One cycle less than the own intercept count, floored at 0: 5 gives 4, and 0 stays 0.
  const short myCycle = static_cast<short>(max(situation.myInf.cycles - 1, 0));
  const bool race = situation.raceIntercept;
  switch (requirement->skillType) {
    case INTERCEPT:
    case BLOCK:
    case STAY_FOR_BALL: auditoryForIntercept(myCycle, race, primaryCommand_); break;
    default: commonAuditorySystem(myCycle, race, primaryCommand_); break;
  }
  // The plan ran, whether or not its message held a bit.
  return true;
}

// Queued as a skill request under the current skill, the one type contactAurialResponse accepts,
// so its plan sets talkAnswered and run does not queue it again.
int Contact::defaultADecision() {
  return situation.insert(SKILL_CRT, situation.skillType, TRANSMIT_DATA_CT, 1, false) ? 1 : 0;
}

// ---------------------------------------------------------------------------
// The default look

bool Contact::wantsFreshLook(ObjectTypes type, int NO) const {
  const char n = static_cast<char>(NO);
  if (worldModel.getObjectsRelPosition(type, n).dist >= WORLD_LOOK_MAX_DIST) return false;
  if (type == TEAMMATE && worldModel.getObjectsUpdateType(type, n) == HEAR) return false;
  // Unseen for longer than MAX_CONF cycles, yet still somewhere we know of.
  return worldModel.getObjectsConfidence(type, n) < -MAX_CONF && !isUnknownWhere(type, NO);
}

// The first match wins: teammates from the highest number down to 2, then opponents from 1 up. On
// 0 the position is left untouched.
int Contact::getWorldModelRequirement(AbsPosition& position) const {
  for (int no = MAX_TEAM_AGENTS - 1; no >= 2; no--) {
    if (!wantsFreshLook(TEAMMATE, no)) continue;
    position = worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(no));
    return 1;
  }
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (!wantsFreshLook(OPPONENT, no)) continue;
    position = worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(no));
    return 1;
  }
  return 0;
}

// Later tests override earlier ones, so a stale goalie within the far limit beats the near rule
// and sends the look to the goal point. A counter that merely turned to 2 is moved on to 3 and
// ends in a bare look. The caller must choose the view width first, as the wide-view rule reads
// it.
int Contact::goalLook() {
  LookCounters& c = lookCounters_;
  advance(c.countViewForGoal, GOAL_LOOK_ROUND);
  const int now = situation.getTime();
  if (now - c.lastGoalLookTime > GOAL_LOOK_PAUSE) c.countViewForGoal = 0;
  c.lastGoalLookTime = now;
  const float goalie = theirGoalieDistance();
  if (myNextViewWidth_ >= NORMAL_VIEW_DEGREES)
    c.countViewForGoal = goalie < GOALIE_LOOK_NEAR ? 1 : 0;
  if (goalie < GOALIE_LOOK_NEAR) c.countViewForGoal = 1;
  if (goalie < GOALIE_LOOK_FAR && theirGoalieConfidence() < BEST_CONF)
    c.countViewForGoal = 2;
  else if (c.countViewForGoal == 2)
    c.countViewForGoal = 3;
  switch (c.countViewForGoal) {
    case 0: queueSkillLook(DRIBBLE_ALIGN_NECK_WITH_BODY); break;
    case 1: queuePointLook(theirGoaliePosition()); break;
    case 2:
      queuePointLook(AbsCoordinates(
          GOAL_LOOK_X, GOAL_LOOK_Y * static_cast<float>(sign(worldModel.getMyAbsPosition().y))));
      break;
    default: queueBareLook(); break;
  }
  return 1;
}

// True means a look is already queued and the caller is done; false leaves the choice in seeBall
// and pointFlag. The first matching branch wins, so moving a branch changes which cases reach
// those below it.
bool Contact::lookRulesQueued(bool& seeBall, bool& pointFlag) {
  LookCounters& c = lookCounters_;
  const SkillsType skill = situation.skillType;
  const bool kickable = ballKickableByMe();
  const PlayerPost post = myPost();
  const AbsPosition ball = worldModel.ballPosition();
  const float ballDist = worldModel.believedBallDistance();
  const float D = ballNextPosition_.dist(myNextPosition_);
  const short freeCycles = situation.ballFreeCycles;

  if (worldModel.amIGoalie() && skill == LOOK_AROUND_WITH_VIEW_WIDE) {
    setMustWide(true);
    queueSkillLook(DRIBBLE_ALIGN_NECK_WITH_BODY);
    return true;
  }
  if (situation.amIAdvisor) {
    queueSkillLook(ALIGN_WITH_BALL);
    return true;
  }
  if (skill == STAY_FOR_BALL) {
    // Counts from 0 in the first cycle of the skill, so a limit of N allows N + 1 looks before the
    // general rules take over.
    c.stayNO = situation.lastSkillType != STAY_FOR_BALL ? 0 : c.stayNO + 1;
    if ((ballDist < STAY_LOOK_BALL_DIST || situation.myInf.cycles > STAY_LOOK_INTERCEPT_CYCLES) &&
        c.stayNO <= STAY_LOOK_REPEATS) {
      queueSkillLook(STAY_FOR_BALL);
      return true;
    }
  }
  // A ball seen this very cycle sets the round robin just past its looking turn, so the rules that
  // look on 0 leave the ball alone for a while.
  if (worldModel.getObjectsConfidence(BALL, 0) == 0 &&
      worldModel.getObjectsUpdateType(BALL, 0) == SEE)
    c.countView = 1;
  if (skill == MARK) setMustHaveSee(true);

  if (isMyPlaceKick() && !kickable && !situation.seeBallInPlayStop) {
    seeBall = skill != INTERCEPT;
    setMustHaveSee(true);
  } else if (ballDist > ATTACKER_BALL_LOOK_DIST && post == PT_ATTACKER &&
             (configurationData.location5_a.isWithin(ball) ||
              configurationData.location5_b.isWithin(ball) ||
              configurationData.location6.isWithin(ball))) {
    seeBall = true;
    setMustHaveSee(true);
  } else if (kickable && worldModel.getMyAbsPosition().x > GOAL_LOOK_MIN_X) {
    setMustHaveSee(true);
    changeViewWidthDecision();
    goalLook();
    return true;
  } else if (dropLook_.isNew(situation.dropsHeard)) {
    seeBall = true;
  } else if (!situation.ballFree && !kickable) {
    setMustHaveSee(true);
    // From the next branch on the ball is free and not kickable by us, since this branch and the
    // one above take the other cases.
    seeBall = true;
  } else if (D <= configurationData.kickableArea || kickable) {
    setMustHaveSee(true);
    advance(c.countViewForAlign, ALIGN_LOOK_ROUND);
    changeViewWidthDecision();
    // With a normal or wider view the neck is aligned each time; a narrow view does so once per
    // round and otherwise falls through to a stale look.
    if (myNextViewWidth_ >= NORMAL_VIEW_DEGREES) c.countViewForAlign = 0;
    if (c.countViewForAlign == 0) {
      queueSkillLook(DRIBBLE_ALIGN_NECK_WITH_BODY);
      return true;
    }
  } else if (freeCycles <= BLOCK_LOOK_FREE_CYCLES && D < BLOCK_LOOK_OPP_DIST &&
             isMidfielder(post) && situation.ballControllerTeam == OPPONENT_TEAM &&
             skill == BLOCK) {
    setMustHaveSee(true);
    seeBall = true;
  } else if (freeCycles <= BLOCK_LOOK_FREE_CYCLES && D < BLOCK_LOOK_DIST && isMidfielder(post) &&
             skill == BLOCK) {
    setMustHaveSee(true);
    seeBall = true;
  } else if (freeCycles <= NEAR_LOOK_FREE_CYCLES && D < NEAR_LOOK_DIST) {
    setMustHaveSee(true);
    if (situation.mostProbBallController == worldModel.getMyUniformNO() &&
        isTheirGoalieKnownWhere() && theirGoalieConfidence() <= GOALIE_LOOK_STALE_CONF &&
        configurationData.location6.isWithin(myNextPosition_)) {
      queuePointLook(theirGoaliePosition());
      // Keeps finishDefaultLook from queueing a second look beside this one.
      pointFlag = true;
    } else {
      seeBall = true;
    }
  } else if (freeCycles <= NEAR_LOOK_FREE_CYCLES && D < MIDDLE_LOOK_DIST &&
             (situation.lastBallControllerTeam == OPPONENT_TEAM ||
              situation.numTheirBallController > 0)) {
    setMustHaveSee(true);
    seeBall = true;
  } else if (D <= configurationData.visibleDistance) {
    setMustHaveSee(true);
    seeBall = advance(c.countView, BALL_LOOK_ROUND) == 0;
  } else if (worldModel.amIGoalie() && Rectangle(GOALIE_WATCH_MIN_X, GOALIE_WATCH_MAX_X,
                                                 GOALIE_WATCH_HALF_Y, -GOALIE_WATCH_HALF_Y)
                                           .isWithin(ballNextPosition_)) {
    setMustHaveSee(true);
    seeBall = true;
  } else if (freeCycles <= NEAR_LOOK_FREE_CYCLES && D < MIDDLE_LOOK_DIST &&
             post == PT_MIDFIELDER_CENTER) {
    setMustHaveSee(true);
    seeBall = true;
  } else if (freeCycles <= NEAR_LOOK_FREE_CYCLES && D < MIDDLE_LOOK_DIST) {
    // A must-see is set only on the turns that look at the ball; turn 2 is left for other players.
    if (advance(c.countView, BALL_LOOK_ROUND) != 2) {
      setMustHaveSee(true);
      seeBall = true;
    }
  } else if (D < CLOSE_LOOK_DIST) {
    setMustHaveSee(true);
    // Our place kick gets this far only with seeBallInPlayStop set, because the first branch of
    // the chain takes it otherwise.
    if (isMyPlaceKick()) {
      seeBall = skill != INTERCEPT;
    } else {
      const int k = advance(c.countView, BALL_LOOK_ROUND);
      seeBall = skill == STAY_FOR_BALL || k == 0 || k == 2;
    }
  } else if (D < NEAR_LOOK_DIST) {
    // On turns 0, 1 and 2 a staying player looks at the ball on 0 and 1, other skills only on 0.
    // At our place kick everyone but the interceptor looks on 0 and 1.
    const int k = advance(c.countView, BALL_LOOK_ROUND);
    if (post == PT_DEFENDER_SWEEPER && ball.x <= SWEEPER_LOOK_BALL_X) setMustHaveSee(true);
    if (isMyPlaceKick())
      seeBall = skill != INTERCEPT && k != 2;
    else
      seeBall = (skill == STAY_FOR_BALL || k == 0) && k != 2;
  } else if (D < FAR_LOOK_DIST) {
    seeBall = advance(c.countView, BALL_LOOK_ROUND) != 2;
  } else if (D < FARTHEST_LOOK_DIST) {
    // Beyond this distance no rule applies, and seeBall stays false unless an earlier branch set
    // it.
    seeBall = advance(c.countView, BALL_LOOK_ROUND) == 0;
  }
  return false;
}

void Contact::queueStaleLook() {
  AbsPosition point;
  // Only the first candidate is tried: if it is out of view the look is a bare one, even when a
  // later player could be seen.
  if (getWorldModelRequirement(point) && isPointVisible(point))
    queuePointLook(point);
  else
    queueBareLook();
}

void Contact::finishDefaultLook(bool seeBall, bool pointFlag) {
  changeViewWidthDecision();
  // The first cycle of an intercept asks for the ball whatever the rules said, though a point look
  // already queued still stands alone.
  if (situation.skillType == INTERCEPT && situation.lastSkillType != INTERCEPT) seeBall = true;
  if (!seeBall && !pointFlag) {
    queueStaleLook();
  } else if (seeBall && !pointFlag) {
    if (isPointVisible(ballAhead())) {
      queueBallLook();
      needBallInNextCycle = false;
    } else {
      // The ball is out of view. Close to a contested ball the look is still aimed at it;
      // otherwise the cycle goes to a stale player. Either way the need for ball news stays
      // raised.
      if (situation.ballFreeCycles <= NEAR_LOOK_FREE_CYCLES &&
          ballNextPosition_.dist(myNextPosition_) < BALL_NEWS_LOOK_DIST)
        queueBallLook();
      else
        queueStaleLook();
      needBallInNextCycle = true;
    }
  }
  // No see comes before the next cycle: no look is worth a neck turn.
  if (!situation.getNextSeeCondition(myNextViewWidth_, false) &&
      !situation.isBlockedSenseProcess()) {
    situation.clearData();
    finalNeckDir_ = 0;
  }
}

int Contact::defaultVDecision() {
  // The decision has turned to search the ball, neck included.
  if (situation.ballLost) return 0;
  LookCounters& c = lookCounters_;
  advance(c.attackerView, ATTACKER_VIEW_ROUND);
  setMustHaveSee(false);
  setMustHaveBall(false);
  // The other demands start afresh for the rules to set again; a wide view already demanded
  // survives while our place kick lasts.
  if (!(situation.gameState == GS_MY_PLACEKICK && mustWide_)) setMustWide(false);
  bool seeBall = false;
  bool pointFlag = false;
  if (lookRulesQueued(seeBall, pointFlag)) return 1;
  finishDefaultLook(seeBall, pointFlag);
  return 1;
}

// Our own place kicks for the field players: who takes the kick, who helps
// him, and the walk of everybody else to a set-piece position facing the
// ball. Each player decides from his own model; nothing is negotiated.
#include <cmath>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Contact.h"
#include "Decision.h"
#include "Formations.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

bool isGridCell(FieldLocation cell, FieldLocation a, FieldLocation b, FieldLocation c) {
  return cell == a || cell == b || cell == c;
}

// The taker of the grid cell the ball lies in: the wing midfielder of the
// ball's side in our two thirds, its wing attacker in theirs.
int takerOfCell(FieldLocation cell) {
  switch (cell) {
    case FL_A1: case FL_B1: case FL_A2: case FL_B2: return MINUS_Y_WING_MID_NO;
    case FL_C1: case FL_D1: case FL_C2: case FL_D2: return PLUS_Y_WING_MID_NO;
    case FL_A3: case FL_B3: return MINUS_Y_WING_ATTACKER_NO;
    case FL_C3: case FL_D3: return PLUS_Y_WING_ATTACKER_NO;
    default: return 0;
  }
}

// The players of one side of the formation: its wing midfielder, its wing
// attacker and the one of 10 and 11 who stands on it.
struct WingSide {
  int midfielder, attacker, forward;
};
const WingSide WING_SIDES[] = {{PLUS_Y_WING_MID_NO, PLUS_Y_WING_ATTACKER_NO, CENTRE_MID_NO},
                               {MINUS_Y_WING_MID_NO, MINUS_Y_WING_ATTACKER_NO, STRIKER_NO}};

// How far a helper shifts towards the ball's side for this taker: beside a
// wing attacker who takes it his wing midfielder shifts near and his forward
// far; beside a wing midfielder his wing attacker and his forward shift near.
float wingShift(int takerNO, int me) {
  for (const WingSide& s : WING_SIDES) {
    if (takerNO == s.attacker && me == s.midfielder) return MPK_NEAR_SHIFT_Y;
    if (takerNO == s.attacker && me == s.forward) return MPK_FAR_SHIFT_Y;
    if (takerNO == s.midfielder && (me == s.attacker || me == s.forward)) return MPK_NEAR_SHIFT_Y;
  }
  return 0;
}

// At our kick-in the central midfielder, the striker and the wing attackers
// keep up with the ball.
bool pushesAtKickIn(int me) {
  return me == CENTRE_MID_NO || me == STRIKER_NO || me == PLUS_Y_WING_ATTACKER_NO ||
         me == MINUS_Y_WING_ATTACKER_NO;
}

bool sameSide(float a, float b) { return sign(a) == sign(b); }

}  // namespace

AbsPosition Decision::placeKickPlayerPosition(int NO) const {
  if (!isUniformNumber(NO)) return worldModel.ballPosition();
  return worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(NO));
}

bool Decision::isBallKickableByMate(int NO) const {
  if (NO == worldModel.getMyUniformNO()) return worldModel.isBallKickable(SELF, 0);
  return isUniformNumber(NO) && worldModel.isBallKickable(TEAMMATE, static_cast<char>(NO));
}

int Decision::serverCyclesSinceMyPlaceKick() const {
  if (situation.timeStartMyPlaceKick < 0) return -1;
  return situation.getServerTime() - situation.timeStartMyPlaceKick;
}

// At our goal kick the referee places the ball on the corner of our goal
// area and the keeper kicks it from there. While the ball is in our area the
// referee takes a kick of any of us as the goal kick's (FreeKickRef), but
// not the keeper's once he has run since his kick. A ball still rolling is
// the keeper's pass on its way to its receiver; one seen lying still away
// from the spot was kicked and left there, in our goalie box as well, and a
// field player plays it. A ball too far to be seen with its velocity does
// not show that it lies still.
bool Decision::isOurGoalKickTaken() const {
  if (situation.getPlayMode() != PM_MY_GOAL_KICK) return false;
  const int seen = situation.getServerTime() + worldModel.getObjectsConfidence(BALL, 0);
  if (seen < situation.timeStartMyPlaceKick) return false;
  const AbsPosition ball = worldModel.ballPosition();
  const AbsPosition spot(AbsCoordinates(GOAL_KICK_SPOT_X, GOAL_KICK_SPOT_HALF_Y * sign(static_cast<float>(ball.y))));
  return ball.dist(spot) > GOAL_KICK_TAKEN_DIST &&
         worldModel.storedBallDistance() < BALL_VEL_SEEN_DIST &&
         worldModel.getObjectsAbsVelocity(BALL, 0).getMagnitude() <= GOAL_KICK_AT_REST_SPEED;
}

int Decision::placeKickTakerBySlot() {
  const AbsPosition ball = worldModel.ballPosition();
  float dist = INFINIT;
  int NO = worldModel.getNearestObjInFormationToPoint(ball, dist, false);
  if (!situation.ballLost && configurationData.ourPenaltyArea.isWithin(ball) &&
      ball.x < MPK_GOALIE_BALL_MAX_X && std::fabs(ball.y) < MPK_GOALIE_BALL_HALF_Y)
    return 1;
  if (dist <= MPK_TAKER_SLOT_DIST && NO >= 2) return NO;
  const AbsPosition mine = worldModel.getStrategicPosition(0);
  if (dist < MPK_WING_TAKER_SLOT_DIST && NO >= 2 &&
      formations.getPlayerType(NO - 1) == PT_DEFENDER_WING && std::fabs(ball.y) < std::fabs(mine.y) &&
      sameSide(ball.y, mine.y))
    return NO;
  if (!situation.ballLost) {
    const int cellTaker = takerOfCell(configurationData.getLocationEnum(ball, NEW));
    if (cellTaker != 0) NO = cellTaker;
  }
  return NO;
}

// A goal kick of ours left lying in our area is the nearest field player's
// at once: the keeper may have run since his kick and may not touch it
// again, and a slot or grid player far off would leave it unplayed while
// one of us stands beside it.
int Decision::nearestFieldPlayerToBall() const {
  const int me = worldModel.getMyUniformNO();
  float dist = INFINIT;
  int NO = worldModel.getNearestObjectInSetToPoint(TEAMMATE_TEAM, worldModel.ballPosition(), dist,
                                                   false, RECENTLY_SEEN_CONF, me);
  if (!worldModel.amIGoalie() && worldModel.believedBallDistance() <= dist) NO = me;
  return NO;
}

// After long waiting the nearest of us takes over from a taker who has not
// reached the ball.
int Decision::handOverPlaceKick(int NO) {
  const AbsPosition ball = worldModel.ballPosition();
  const int me = worldModel.getMyUniformNO();
  float tDist = INFINIT;
  int tNO = worldModel.getNearestObjectInSetToPoint(TEAMMATE_TEAM, ball, tDist, true,
                                                    RECENTLY_SEEN_CONF, me);
  if (amINearestToBall()) {
    tNO = me;
    tDist = worldModel.storedBallDistance();
  }
  const float takerDist = placeKickPlayerPosition(NO).dist(ball);
  const int serverCycles = serverCyclesSinceMyPlaceKick();
  if ((countOfWait > BASE_CLEAR_COUNTER || serverCycles > MPK_HANDOVER_SERVER_CYCLES) &&
      takerDist > MPK_HANDOVER_FAR_DIST)
    return tNO;
  if (countOfWait > MPK_HANDOVER_NEAR_COUNT && tDist < MPK_HANDOVER_NEAR_DIST) return tNO;
  if (countOfWait > MPK_HANDOVER_CLOSE_COUNT && tDist < MPK_HANDOVER_CLOSE_DIST &&
      takerDist > MPK_HANDOVER_CLOSE_DIST)
    return tNO;
  return NO;
}

int Decision::findBallAttackerINMyPlaceKick() {
  int NO = 1;
  if (isOurGoalKickTaken())
    NO = nearestFieldPlayerToBall();
  else if (!situation.goalieCatch && !situation.goalieKick)
    NO = handOverPlaceKick(placeKickTakerBySlot());
  if (isBallKickableByMate(NO)) countOfWait = 0;
  if (situation.getPlayMode() == PM_MY_KICK_OFF) return 11;
  return NO;
}

bool Decision::isPlaceKickSupport(int NO) const {
  const int me = worldModel.getMyUniformNO();
  const AbsPosition ball = worldModel.ballPosition();
  const FieldLocation ballLoc = configurationData.getLocationEnum(ball, NEW);
  const float ballDist = worldModel.storedBallDistance();
  switch (NO) {
    case 1: return me == 2 || me == 5;
    case 2: return me == 7 || me == 6;
    case 3: return me == 2 || me == 7 || me == 6;
    case 4: return me == 5 || me == 8 || me == 6;
    case 5: return me == 8 || me == 6;
    case 6:
      return me == 7 || me == 8 ||
             ((me == 10 || me == 11) && sameSide(ball.y, worldModel.getMyAbsPosition().y) &&
              ballDist < MPK_SUPPORT_WING_DIST);
    case 7:
      return me == 10 || (me == 8 && ballDist < MPK_SUPPORT_NEAR_DIST) ||
             (me == 6 && !isGridCell(ballLoc, FL_A1, FL_B1, FL_C1));
    case 8:
      return me == 11 || (me == 7 && ballDist < MPK_SUPPORT_NEAR_DIST) ||
             (me == 6 && !isGridCell(ballLoc, FL_B1, FL_C1, FL_D1));
    case 9: return me == 10 || me == 11;
    case 10: return me == 7 || (me == 6 && ballLoc == FL_D3);
    case 11: return me == 8 || (me == 6 && ballLoc == FL_A3);
    default: return false;
  }
}

int Decision::analyseInterceptAndPosModeForMyPlaceKick() {
  interceptFlag = false;
  const int NO = findBallAttackerINMyPlaceKick();
  if (NO == worldModel.getMyUniformNO()) {
    interceptFlag = true;
    positioning = false;
    return 1;
  }
  positioning = isPlaceKickSupport(NO) ||
                worldModel.storedBallDistance() < MPK_SUPPORT_BALL_DIST;
  return 0;
}

// Pushes a position too near the ball onto the keep-away circle along its y.
void Decision::keepAwayFromPlaceKickBall(AbsPosition& position) const {
  const AbsPosition ball = worldModel.ballPosition();
  if (position.dist(ball) >= MPK_KEEP_AWAY_DIST) return;
  const PlayerPost post = formations.getPlayerType(worldModel.getMyUniformNO() - 1);
  if (post == PT_DEFENDER_SWEEPER || post == PT_DEFENDER_WING ||
      situation.getPlayMode() == PM_MY_KICK_IN)
    return;
  float x1, x2;
  if (!Circle(ball, MPK_KEEP_AWAY_DIST).getXForY(static_cast<float>(position.y), x1, x2)) return;
  const float behind = min(x1, x2), ahead = max(x1, x2);
  position.x = std::fabs(ahead - position.x) < std::fabs(behind - position.x) ? ahead : behind;
}

AbsPosition Decision::placeKickFieldPosition(int takerNO) const {
  const AbsPosition ball = worldModel.ballPosition();
  const int me = worldModel.getMyUniformNO();
  const PlayMode mode = situation.getPlayMode();
  AbsPosition sp;
  if (mode == PM_MY_KICK_IN && pushesAtKickIn(me)) {
    sp = formations.getStrategicPosition(me, ball, FORMATION_MAX_X);
    if (sp.x < ball.x && ball.x < MPK_KICK_IN_AHEAD_MAX_BALL_X) sp.x = ball.x + MPK_KICK_IN_AHEAD_X;
  } else {
    sp = worldModel.getStrategicPosition(0);
  }
  const float shift = wingShift(takerNO, me);
  if (shift != 0)
    sp.y += shift * sign(static_cast<float>(ball.y));
  else if ((me == 2 || me == 5) && mode == PM_MY_GOAL_KICK)
    sp.x = MPK_GOAL_KICK_BACK_X;
  keepAwayFromPlaceKickBall(sp);
  sp.y = sign(static_cast<float>(sp.y)) * min(static_cast<float>(std::fabs(sp.y)), MPK_MAX_Y);
  return sp;
}

// The ball in our goalie box, or held by our keeper: everybody stands as for
// a ball further up, and no field player comes near our goal.
AbsPosition Decision::placeKickBoxPosition() const {
  const AbsPosition ball = worldModel.ballPosition();
  const int me = worldModel.getMyUniformNO();
  AbsPosition sp = formations.getStrategicPosition(
      me, AbsCoordinates(ball.x + MPK_BOX_BALL_AHEAD_X, ball.y), MPK_BOX_MAX_X);
  const bool goalie = worldModel.amIGoalie();
  if (situation.goalieKick && !situation.goalieCatch && !goalie && sp.x < MPK_BACK_PAIR_MIN_X &&
      (me == 2 || me == 5))
    sp.x = MPK_BACK_PAIR_MIN_X;
  else if (!goalie && sp.x < MPK_FIELD_MIN_X)
    sp.x = MPK_FIELD_MIN_X;
  return sp;
}

AbsPosition Decision::placeKickPosition(int takerNO) const {
  if (!configurationData.ourGoalieBoxArea.isWithin(worldModel.ballPosition()) && !situation.goalieCatch)
    return placeKickFieldPosition(takerNO);
  return placeKickBoxPosition();
}


void Decision::placeKickHighViewQuality(AbsPosition position, bool intercept) {
  const AbsPosition ball = worldModel.ballPosition();
  const RelPosition ballRel = worldModel.getObjectsRelPosition(BALL, 0);
  if (worldModel.isBallKickable(SELF, 0) && intercept) {
    playWithBallInMPK();
  } else if (worldModel.getMyAbsPosition().dist(position) >
                 ballRel.dist / MPK_SP_REACHED_PER_BALL_M + MPK_SP_REACHED_DIST &&
             !situation.receiverPassFlag && !placeKickGetBall_ && !intercept) {
    moveToPos(position, MPK_MOVE_DISTANCE_BACK, false, primaryCommand, true, NORMAL, 0);
    skillType = GOTO_STRATEGIC_POSITION;
  } else if (situation.numMyBallController == 0 &&
             (!configurationData.ourGoalieBoxArea.isWithin(ball) || worldModel.amIGoalie() ||
              isOurGoalKickTaken()) &&
             intercept) {
    moveToPos(ball, MPK_MOVE_DISTANCE_BACK, false, primaryCommand, true, NORMAL,
              MPK_TAKER_RUN_NOISE);
    skillType = INTERCEPT;
    placeKickGetBall_ = true;
  } else if (worldModel.getObjectsConfidence(BALL, 0) < MPK_BALL_OLD_CONF ||
             std::fabs(ballRel.dir) > MPK_BALL_OFF_DIR) {
    turnToPoint(ball, primaryCommand, 1);
    skillType = TURN_TO_BALL_POINT;
  } else {
    primaryCommand.action = EMPTY;
    skillType = ETC_SKILLS;
  }
}

void Decision::decisionForMyPlaceKick() {
  if (!situation.clockStop) countOfWait++;
  const PlayMode mode = situation.getPlayMode();
  if (mode != PM_MY_KICK_OFF && mode != PM_THEIR_KICK_OFF) formations.setFormation(FT_4222_DEFENSIVE);
  const bool intercept = interceptFlag;
  const int tempInterceptNO = findBallAttackerINMyPlaceKick();
  const Time now = situation.getTime();
  // The first call of a place kick, or one after a gap, starts it afresh.
  const bool gap = !placeKickCalled_ || now - placeKickTime_ >= 2;
  const AbsPosition ball = worldModel.ballPosition();
  if (gap || ball.dist(placeKickBallPos_) > MPK_NEW_SITUATION_BALL_MOVE ||
      tempInterceptNO != placeKickTakerNO_) {
    countOfWaitForFindPassReciver = 0;
    placeKickGetBall_ = false;
    placeKickTakerNO_ = tempInterceptNO;
    countOfWait = 0;
  }
  placeKickBallPos_ = ball;
  const AbsPosition position = placeKickPosition(tempInterceptNO);
  if (situation.ballLost || gap) {
    contact.searchBall(primaryCommand);
    sendAtOnce();
    skillType = SEARCH_BALL;
  } else if (!keepHeadOnBall(false)) {
    placeKickHighViewQuality(position, intercept);
  }
  placeKickCalled_ = true;
  placeKickTime_ = now;
}

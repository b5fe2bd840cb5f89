// The taker of our place kick once the ball is at his feet: he waits for his
// teammates to get free, then passes or passes back, and after long waiting
// clears. The goalkeeper's own taker picks a free receiver by pass lines.
#include <algorithm>
#include <cmath>

#include "ActionHandle.h"
#include "Decision.h"
#include "Formations.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

void Decision::playWithBallInMPK() {
  receiversRecognition(MPK_RECEIVER_PROB);
  switch (formations.getPlayerType(worldModel.getMyUniformNO() - 1)) {
    case PT_DEFENDER_SWEEPER: defenderSweeperPlayWithBallInMPK(); break;
    case PT_DEFENDER_WING: defenderWingPlayWithBallInMPK(); break;
    case PT_MIDFIELDER_CENTER: midFielderCenterPlayWithBallInMPK(); break;
    case PT_MIDFIELDER_WING: midFielderWingPlayWithBallInMPK(); break;
    case PT_ATTACKER_WING: attackerWingPlayWithBallInMPK(); break;
    case PT_ATTACKER: attackerPlayWithBallInMPK(); break;
    default: break;  // without a post nobody takes it
  }
}

void Decision::defenderWingPlayWithBallInMPK() { takePlaceKick(MPK_TAKER_PLAIN); }
void Decision::defenderSweeperPlayWithBallInMPK() { takePlaceKick(MPK_TAKER_PLAIN); }
void Decision::midFielderCenterPlayWithBallInMPK() { takePlaceKick(MPK_TAKER_PLAIN); }
void Decision::midFielderWingPlayWithBallInMPK() { takePlaceKick(MPK_TAKER_PLAIN); }
void Decision::attackerWingPlayWithBallInMPK() { takePlaceKick(MPK_TAKER_WING_ATTACKER); }
void Decision::attackerPlayWithBallInMPK() { takePlaceKick(MPK_TAKER_ATTACKER); }

bool Decision::simulatedKickInMPK(SkillsType kind, float threshold) {
  simulateOwnAction(true, kind);
  const BestActionMemory& best =
      kind == PASS ? situation.bestPassActionsMemory[0] : situation.bestBackPassActionsMemory[0];
  if (!best.valid || !best.simBaseAction || best.simBaseAction->baseValue <= threshold) return false;
  exec(primaryCommand, best.simBaseAction->skillType);
  skillType = kind;
  return true;
}

// Where teammate NO stands: his record while a see or a teammate's message
// has named him lately, else his formation point. Beyond the distance at
// which a see tells numbers, his record is whatever player seen without a
// number last fell into his slot.
AbsPosition Decision::namedMatePosition(int NO) const {
  const char no = static_cast<char>(NO);
  const UpdateType kind = worldModel.getObjectsUpdateType(TEAMMATE, no);
  if ((kind == SEE || kind == HEAR) &&
      worldModel.getObjectsConfidence(TEAMMATE, no) >= MPK_RECEIVER_NAMED_CONF)
    return placeKickPlayerPosition(NO);
  return worldModel.getStrategicPosition(no);
}

// Nothing to kick yet: take up the body direction for the restart, or wait.
void Decision::turnForRestartOrWait() {
  if (!isBodyDirSuitableForStartGame(primaryCommand)) {
    skillType = DRIBBLE_ALIGN_NECK_WITH_BODY;
    return;
  }
  primaryCommand.action = EMPTY;
  skillType = ETC_SKILLS;
}

// The kicks the counter has opened; true when one was written.
bool Decision::takePlaceKickByCounter(PlaceKickTakerStyle style) {
  if (style == MPK_TAKER_ATTACKER && situation.getPlayMode() == PM_MY_KICK_OFF) {
    kickForPass(namedMatePosition(MPK_KICK_OFF_RECEIVER_NO), MPK_KICK_OFF_PASS_SPEED,
                primaryCommand);
    return true;
  }
  const bool wingAttacker = style == MPK_TAKER_WING_ATTACKER;
  if (countOfWaitForFindPassReciver <= MPK_TAKER_LATE_COUNT) {
    if (wingAttacker || situation.getPlayMode() == PM_MY_CORNER_KICK ||
        worldModel.ballPosition().x > MPK_TAKER_EARLY_BALL_X)
      return simulatedKickInMPK(BACK_PASS, MPK_BACK_PASS_VALUE);
    return simulatedKickInMPK(PASS, MPK_PASS_VALUE);
  }
  if (simulatedKickInMPK(wingAttacker ? PASS : BACK_PASS, MPK_BACK_PASS_VALUE)) return true;
  if (serverCyclesSinceMyPlaceKick() > MPK_CLEAR_SERVER_CYCLES) {
    clear(primaryCommand);
    skillType = CLEAR;
    return true;
  }
  return false;
}

void Decision::takePlaceKick(PlaceKickTakerStyle style) {
  if (!worldModel.isBallKickable(SELF, 0)) return;
  const float stamina = worldModel.getMyStamina();
  // A goal kick of ours left in our area was taken already: no waiting for
  // mates to take their places, its kicks are open at once.
  if (isOurGoalKickTaken())
    countOfWaitForFindPassReciver = std::max(countOfWaitForFindPassReciver, MPK_TAKER_HOLD_COUNT);
  // A tired taker holds before the kicks open until he has rested.
  if (!(countOfWaitForFindPassReciver == MPK_TAKER_HOLD_COUNT && stamina < MPK_TAKER_REST_STAMINA))
    countOfWaitForFindPassReciver++;
  if (stamina > MPK_TAKER_REST_STAMINA && countOfWaitForFindPassReciver > MPK_TAKER_HOLD_COUNT &&
      takePlaceKickByCounter(style))
    return;
  turnForRestartOrWait();
}

int Decision::goaliePlayWithBallInMPK() {
  primaryCommand.action = EMPTY;
  const Time now = situation.getTime();
  const AbsPosition ball = worldModel.ballPosition();
  if (!goalieTakerCalled_ || now - goalieTakerTime_ >= 2 ||
      (numOfMoveForGoalie_ == 0 && ball.dist(goalieTakerBallPos_) > MPK_NEW_SITUATION_BALL_MOVE))
    countOfWaitForFindPassReciver = 0;
  if (worldModel.isBallKickable(SELF, 0)) {
    countOfWaitForFindPassReciver++;
    const AbsPosition me = worldModel.getMyAbsPosition();
    const AbsPosition clearPoint(
        AbsCoordinates(me.x + MPK_GOALIE_CLEAR_AHEAD_X, MPK_GOALIE_CLEAR_Y * sign(ball.y)));
    char candidates[2] = {0, 0};
    int count = 0;
    // The wing attacker of my side, then its wing defender, each only within
    // reach. The wing midfielder is left out: while my pass rolls through our
    // area his set-piece place keeps him away from the ball.
    if (countOfWaitForFindPassReciver >= BASE_COUNTER) {
      const bool plusY = me.y >= 0;
      candidates[0] = static_cast<char>(plusY ? PLUS_Y_WING_ATTACKER_NO : MINUS_Y_WING_ATTACKER_NO);
      candidates[1] = static_cast<char>(plusY ? PLUS_Y_WING_DEFENDER_NO : MINUS_Y_WING_DEFENDER_NO);
      count = 2;
    }
    const int passNO = whichNOIsSuitableForPass(candidates, count);
    bool out = false;
    if ((countOfWaitForFindPassReciver > MPK_TAKER_HOLD_COUNT || numOfMoveForGoalie_ > 0) &&
        passNO != 0) {
      kickForPass(placeKickPlayerPosition(passNO), MPK_GOALIE_PASS_SPEED, primaryCommand);
      skillType = PASS;
      out = true;
    }
    if ((!out && countOfWaitForFindPassReciver > MPK_GOALIE_CLEAR_COUNT) ||
        serverCyclesSinceMyPlaceKick() > MPK_GOALIE_CLEAR_SERVER_CYCLES) {
      kickForShoot(clearPoint, MPK_GOALIE_PASS_SPEED, primaryCommand);
      skillType = PASS;
    } else if (!out) {
      turnForRestartOrWait();
    }
    if (primaryCommand.action == DID_KICK) {
      // The kick restarts play: my own flags switch at once.
      situation.updateOnchangeMode(PM_PLAY_ON);
      setGoalieMemory();
      return 1;
    }
  }
  goalieTakerCalled_ = true;
  goalieTakerTime_ = now;
  goalieTakerBallPos_ = ball;
  return 0;
}

int Decision::whichNOIsSuitableForPass(char* tNO, int count) {
  const int me = worldModel.getMyUniformNO();
  for (int i = 0; i < count; i++) {
    const int no = tNO[i];
    if (!isUniformNumber(no)) continue;
    const char n = static_cast<char>(no);
    if (worldModel.getObjectsConfidence(TEAMMATE, n) != 0 ||
        worldModel.getObjectsUpdateType(TEAMMATE, n) != SEE)
      continue;
    const bool paired = (me == 7 && no == 10) || (me == 8 && no == 11) || (me == 10 && no == 7) ||
                        (me == 11 && no == 8);
    if (worldModel.getObjectsRelPosition(TEAMMATE, n).dist >= MPK_PASS_REACH_DIST && !paired)
      continue;
    if (calculateIsSuitableForPass(n)) return no;
  }
  return 0;
}

bool Decision::calculateIsSuitableForPass(char tNO) {
  const AbsPosition mate = worldModel.getObjectsAbsPosition(TEAMMATE, tNO);
  const AbsPosition ball = worldModel.ballPosition();
  char NO1 = 0, NO2 = 0;
  const int n = numOfOpponentInMyRay(Ray(mate, ball - mate), NO1, NO2, false);
  if (n == 0) return true;
  const Ray ballRay(ball, mate - ball);
  const DegreeNoise off(PASS_LINE_OPP_DEGREES);
  const bool firstOff = !ballRay.onRay(worldModel.getObjectsAbsPosition(OPPONENT, NO1), off);
  if (n == 1) return firstOff;
  if (n == 2) return firstOff && !ballRay.onRay(worldModel.getObjectsAbsPosition(OPPONENT, NO2), off);
  return false;
}

// Whether opponent NO stands on the ray, by distance or direction; a near
// opponent outside the direction is judged by distance after all.
bool Decision::isOpponentOnMyRay(const Ray& myRay, char NO, bool flagDistNoDir) const {
  const AbsPosition opp = worldModel.getObjectsAbsPosition(OPPONENT, NO);
  if (flagDistNoDir) return myRay.onRay(opp, DistanceNoise(PASS_LINE_OPP_DIST));
  if (myRay.onRay(opp, DegreeNoise(PASS_LINE_OPP_DEGREES))) return true;
  if (myRay.origin.dist(opp) >= PASS_LINE_NEAR_DIST) return false;
  const float near = worldModel.amIGoalie() ? PASS_LINE_OPP_DIST : PASS_LINE_OPP_DIST_FIELD;
  return myRay.onRay(opp, DistanceNoise(near));
}

// The opponents in the way along the ray up to the ball, at most three; NO1
// is the nearest to the origin and NO2 the next, whatever their numbers.
int Decision::numOfOpponentInMyRay(Ray myRay, float& minD, char& NO1, char& NO2,
                                   bool flagDistNoDir) {
  const float ballToMe =
      static_cast<float>(myRay.origin.dist(worldModel.ballPosition()));
  minD = INFINIT;
  float secondD = INFINIT;
  int count = 0;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    const char n = static_cast<char>(no);
    if (worldModel.getObjectsConfidence(OPPONENT, n) <= RECENTLY_SEEN_CONF) continue;
    const float oppToMe =
        static_cast<float>(myRay.origin.dist(worldModel.getObjectsAbsPosition(OPPONENT, n)));
    if (!(oppToMe < PASS_LINE_TOUCH_DIST ||
          (isOpponentOnMyRay(myRay, n, flagDistNoDir) && oppToMe <= ballToMe)))
      continue;
    count = min(count + 1, PASS_LINE_MAX_COUNT);
    if (oppToMe < minD) {
      NO2 = NO1;
      secondD = minD;
      NO1 = n;
      minD = oppToMe;
    } else if (oppToMe < secondD) {
      NO2 = n;
      secondD = oppToMe;
    }
  }
  return count;
}

int Decision::numOfOpponentInMyRay(Ray myRay, char& NO1, char& NO2, bool flagDistNoDir) {
  float minD;
  return numOfOpponentInMyRay(myRay, minD, NO1, NO2, flagDistNoDir);
}

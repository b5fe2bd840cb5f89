// Where the wing midfielder stands without the ball: its formation point,
// pulled back towards the defenders when the opponents have or will get the
// ball, held by a hysteresis so that it does not chase every small move of
// the point, and pressed towards a ball well ahead of it in their third.
#include <cmath>

#include "ConfigurationData.h"
#include "Decision.h"
#include "Formations.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

bool sameSide(float a, float b) { return sign(a) == sign(b); }

// Cycles of the opponent most likely to reach the ball. With none known it
// is the table's empty slot 0, whose 0 cycles count as a threat.
int likelyOpponentCycles() { return situation.oppInf(situation.mostProbOpponentToBall).cycles; }

// The x of the point keeps a gap of want ± slack in front of the sweeper's.
void keepGapToDefence(AbsPosition& S, const AbsPosition& defenceP, float want) {
  // Inside the band x stays as it is, so small moves of the sweeper's point do not shift this one;
  // outside it the gap snaps to want itself, not to the band's edge. With want 10 and slack 2, a
  // gap of 11 stays and one of 15 becomes 10.
  const float gap = std::fabs(static_cast<float>(S.x - defenceP.x));
  if (gap < want - WING_MID_GAP_SLACK || gap > want + WING_MID_GAP_SLACK)
    S.x = defenceP.x + want;
}

// The +y wing midfielder keeps to his side of the width (y >= 0), the -y one
// to his (y <= 0).
void keepOwnHalfOfWidth(AbsPosition& S) {
  // Any other uniform number leaves the point unchanged.
  const int me = worldModel.getMyUniformNO();
  if (me == PLUS_Y_WING_MID_NO) S.y = max(static_cast<float>(S.y), 0.0f);
  if (me == MINUS_Y_WING_MID_NO) S.y = min(static_cast<float>(S.y), 0.0f);
}

// The sweeper of the +y wing midfielder's side for him, the -y sweeper for
// any other.
int sweeperOfMySide() {
  return worldModel.getMyUniformNO() == PLUS_Y_WING_MID_NO ? PLUS_Y_SWEEPER_NO : MINUS_Y_SWEEPER_NO;
}

}  // namespace

// Starts from the formation point again on each call, so the press shift does not add up over
// calls.
void Decision::analyseMidFielderWingSPPosition() {
  situation.mySPPosition = worldModel.getStrategicPosition(0);
  const AbsPosition my = worldModel.getMyAbsPosition();
  const AbsPosition ball = worldModel.ballPosition();
  // Negative only when the ball is more than WING_MID_PRESS_AHEAD in front of me in x.
  const double diffPosX = my.x - ball.x + WING_MID_PRESS_AHEAD;
  const bool theirEnd = configurationData.location6.isWithin(ball) ||
                        configurationData.location5_a.isWithin(ball) ||
                        configurationData.location5_b.isWithin(ball);
  if (diffPosX < 0 && theirEnd) {
    // A polar vector towards the ball: with a share of 0.3 and the ball 20 away it is 6 long.
    // Origin (0, 0) and angle 0 turn it into a plain x/y shift; my own position as origin would be
    // added to the point as well.
    const RelPosition pressPos(WING_MID_PRESS_SHARE * worldModel.storedBallDistance(),
                               static_cast<float>((ball - my).angle()));
    situation.mySPPosition += pressPos.relToAbs(AbsCoordinates(0, 0), 0);
  }
}

void Decision::wingMidRunOrTurn(AbsPosition point, float noise, bool slowWhenTired,
                                float slowMinBallX, Speed speed, bool mustFocus) {
  const float b = worldModel.storedBallDistance();
  const AbsPosition ball = worldModel.ballPosition();
  if (worldModel.getMyAbsPosition().dist(point) > b / BALL_DIST_TOLERANCE_SCALE + noise) {
    if (slowWhenTired && b > WING_MID_FAR_BALL &&
        worldModel.getMyStamina() < WING_MID_TIRED_STAMINA && ball.x > slowMinBallX)
      speed = SLOW;
    gotoStrategicPosition(point, primaryCommand, speed, true, mustFocus);
    skillType = GOTO_STRATEGIC_POSITION;
  } else if (std::fabs(ballDirFromBody()) > FWD_FACE_BALL_ANGLE) {
    turnToPoint(ball, primaryCommand, 1);
    skillType = TURN_TO_BALL_POINT;
  }
}

void Decision::midFielderWingPlayWithoutBall() {
  // This call also steps the hysteresis in normalizeStrategicPositionForMidFielderWing. Most zone
  // methods ask for the point again, so their call starts from the state this one left.
  const AbsPosition S = getStrategicPositionForMidFielderWing();
  const AbsPosition ball = worldModel.ballPosition();
  const AbsPosition my = worldModel.getMyAbsPosition();
  // The middle band is tested before the zones and wins over them. After it the first matching
  // zone decides, and a ball in none of them gives no command.
  if (std::fabs(ball.x) <= WING_MID_MIDDLE_X) {
    const bool sameSideBehind =
        sameSide(static_cast<float>(ball.y), static_cast<float>(my.y)) &&
        ball.x < my.x + WING_MID_SAME_SIDE_AHEAD;
    const bool freshOurBall =
        worldModel.getMyStamina() >= WING_MID_FRESH_STAMINA && situation.numMyBallController > 0;
    wingMidRunOrTurn(S, WING_MID_MIDDLE_NOISE, false, 0,
                     sameSideBehind || freshOurBall ? FAST : NORMAL, false);
    return;
  }
  const ConfigurationData& c = configurationData;
  if (c.location1.isWithin(ball))
    midFielderWingLocation1DecisionWithoutBall();
  else if (c.location2.isWithin(ball))
    midFielderWingLocation2DecisionWithoutBall();
  else if (c.location3_a.isWithin(ball) || c.location3_b.isWithin(ball))
    midFielderWingLocation3DecisionWithoutBall();
  else if (c.location4_a.isWithin(ball) || c.location4_b.isWithin(ball))
    midFielderWingLocation4DecisionWithoutBall();
  else if (c.location5_a.isWithin(ball) || c.location5_b.isWithin(ball))
    midFielderWingLocation5DecisionWithoutBall();
  else if (c.location6.isWithin(ball))
    midFielderWingLocation6DecisionWithoutBall();
}

void Decision::midFielderWingLocation1DecisionWithoutBall() {
  const AbsPosition S = getStrategicPositionForMidFielderWing();
  const bool far = worldModel.getMyAbsPosition().dist(S) >
                   worldModel.storedBallDistance() / BALL_DIST_TOLERANCE_SCALE + WING_MID_MIDDLE_NOISE;
  // FAST needs both stamina and a distance beyond the wider middle tolerance; a shorter run is
  // made at NORMAL.
  const Speed speed = worldModel.getMyStamina() > WING_MID_FRESH_STAMINA && far ? FAST : NORMAL;
  wingMidRunOrTurn(S, WING_MID_ZONE_NOISE, false, 0, speed, false);
}

void Decision::midFielderWingLocation2DecisionWithoutBall() {
  // Tiredness slows the run only while the ball is beyond WING_MID_SLOW_BALL_X; otherwise even a
  // tired player runs FAST.
  wingMidRunOrTurn(getStrategicPositionForMidFielderWing(), WING_MID_ZONE_NOISE, true,
                   WING_MID_SLOW_BALL_X, FAST, false);
}

void Decision::midFielderWingLocation3DecisionWithoutBall() {
  wingMidRunOrTurn(getStrategicPositionForMidFielderWing(), WING_MID_ZONE_NOISE, false, 0, NORMAL,
                   false);
}

void Decision::midFielderWingLocation4DecisionWithoutBall() {
  // With -INFINIT the ball's x no longer matters: a far ball and low stamina are enough for SLOW.
  wingMidRunOrTurn(getStrategicPositionForMidFielderWing(), WING_MID_ZONE_NOISE, true, -INFINIT,
                   NORMAL, false);
}

void Decision::midFielderWingLocation5DecisionWithoutBall() {
  // Takes the plain formation point, without the pull back or the hysteresis.
  wingMidRunOrTurn(worldModel.getStrategicPosition(0), WING_MID_ZONE_NOISE, true, -INFINIT, NORMAL,
                   false);
}

void Decision::midFielderWingLocation6DecisionWithoutBall() {
  wingMidRunOrTurn(getStrategicPositionForMidFielderWing(), WING_MID_ZONE_NOISE, true, -INFINIT,
                   NORMAL, true);
}

AbsPosition Decision::getStrategicPositionForMidFielderWing() {
  const AbsPosition ballPos = worldModel.ballPosition();
  const float bx = static_cast<float>(ballPos.x);
  const float by = static_cast<float>(ballPos.y);
  const int me = worldModel.getMyUniformNO();
  AbsPosition S = worldModel.getStrategicPosition(0);
  const AbsPosition homeP = formations.getHomePositionForPlayerNO(me - 1);

  // The formation is switched only to get the sweeper's point for a ball moved back in x. The
  // formations object is shared, so FT_4222_NORMAL is the active one afterwards, whatever was set
  // on entry.
  formations.setFormation(FT_4231_DEFENSIVE);
  const AbsPosition defenceP =
      formations.getStrategicPosition(3, AbsCoordinates(bx - WING_MID_DEFENCE_BALL_BACK, by), 0);
  formations.setFormation(FT_4222_NORMAL);

  int minCycle = situation.myInf.cycles;
  const int mate = situation.mostProbTeammateToBall;
  if (isUniformNumber(mate)) minCycle = min(minCycle, situation.mateInf(mate).cycles);
  const AbsPosition defenceY = worldModel.getStrategicPosition(sweeperOfMySide());
  // A tie goes to the opponents: with me at 6 cycles, the mate at 4 and the opponent at 4, the
  // point is pulled back.
  const bool flagBallC = likelyOpponentCycles() <= minCycle;

  if (situation.ballControllerTeam == OPPONENT_TEAM || flagBallC) {
    const bool homeSide = sameSide(static_cast<float>(homeP.y), by);
    if (configurationData.location1.isWithin(ballPos)) {
      const float sy = static_cast<float>(S.y);
      if (std::fabs(by) <= WING_MID_CENTRAL_BALL_Y) {
        // Steps towards the middle line from either side: with a step of 3, -20 becomes -17.
        S.y = sy - WING_MID_CENTRAL_STEP_Y * sign(sy);
        keepGapToDefence(S, defenceP, WING_MID_GAP_CENTRAL);
      } else if (homeSide) {
        keepGapToDefence(S, defenceP, WING_MID_GAP_NEAR);
        // Moves out by one step at most and not past the ball: with a step of 3, y 20 becomes 23
        // for a ball at 30, but 12 for a ball at 12. The next branch mirrors this, and the last
        // one caps the width at the sweeper's.
        if (sy > WING_MID_WIDE_Y && bx > WING_MID_WIDE_BALL_X)
          S.y = min(by, sy + WING_MID_WIDE_STEP);
        else if (sy < -WING_MID_WIDE_Y && bx > WING_MID_WIDE_BALL_X)
          S.y = max(by, sy - WING_MID_WIDE_STEP);
        else
          S.y = sign(sy) * min(std::fabs(sy), std::fabs(static_cast<float>(defenceY.y)));
      } else {
        keepGapToDefence(S, defenceP, WING_MID_GAP_FAR);
        keepOwnHalfOfWidth(S);
      }
    } else {
      if (!homeSide) keepOwnHalfOfWidth(S);
      // Read after the clamp above, which may have changed y.
      const float sy = static_cast<float>(S.y);
      if (bx > WING_MID_ATTACK_BALL_X && std::fabs(sy) > WING_MID_ATTACK_MIN_Y)
        S.y = sy - WING_MID_ATTACK_STEP_Y * sign(sy);
    }
  }
  normalizeStrategicPositionForMidFielderWing(S);
  return S;
}

// Replaces the point with my own place (stay), the remembered goal (keep running) or leaves the
// new one. wingMidLastSPosition is read only while wingMidOnTheWay is true, and every way to stay
// needs ahead.
void Decision::normalizeStrategicPositionForMidFielderWing(AbsPosition& SPosition) {
  const AbsPosition P = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0);
  const float X = situation.getMyOffSideX();
  const bool ahead = P.x >= X + WING_MID_AHEAD;
  const float st = worldModel.getMyStamina();
  AbsPosition& L = wingMidLastSPosition;

  // Falls through on purpose: the point now equals P, so the box test below keeps me standing.
  if (SPosition.dist(P) <= WING_MID_ARRIVED && ahead) {
    wingMidOnTheWay = false;
    SPosition = P;
    L = P;
  }
  // On the way, the goal changes only if the new point is clearly nearer or has moved far from the
  // old one.
  if (wingMidOnTheWay &&
      (L.dist(P) >= SPosition.dist(P) + WING_MID_NEARER || L.dist(SPosition) > WING_MID_MOVED)) {
    L = SPosition;
    return;
  }
  if (!wingMidOnTheWay) {
    // The box in x depends on stamina; leaving it, or not being ahead, starts a run.
    const float boxX = st >= WING_MID_BOX_STAMINA ? WING_MID_BOX_X : WING_MID_TIRED_BOX_X;
    if (std::fabs(P.y - SPosition.y) <= WING_MID_BOX_Y && std::fabs(P.x - SPosition.x) <= boxX &&
        ahead) {
      SPosition = P;
    } else {
      wingMidOnTheWay = true;
      L = SPosition;
    }
    return;
  }
  const float b = worldModel.storedBallDistance();
  const float bx = static_cast<float>(worldModel.ballPosition().x);
  const bool spent = st < WING_MID_SPENT_STAMINA && ahead &&
                     (b > WING_MID_SPENT_FAR || (b > WING_MID_SPENT_NEAR && bx > 0));
  const bool threat =
      situation.numTheirBallController > 0 || likelyOpponentCycles() <= WING_MID_THREAT_CYCLES;
  const bool level = bx > P.x - WING_MID_LEVEL_BEHIND && bx < P.x + WING_MID_LEVEL_AHEAD;
  if (spent || (threat && level && ahead)) {
    SPosition = P;
    L = P;
  } else {
    SPosition = L;
  }
}

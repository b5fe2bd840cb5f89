// Where the central midfielder, the attacker and the wing attacker stand
// when they do not play the ball, and how they get there. The positions blend
// the defensive, normal and offensive formations by the ball's x; the
// formation asked last stays current, as every position calculator leaves it.
#include <cmath>

#include "ConfigurationData.h"
#include "Decision.h"
#include "Formations.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

// Changes the shared formation and leaves it changed, so the order of calls counts: after two
// calls the second type is current, and forwardFinish reads it.
AbsPosition Decision::myFormationPosition(FormationType type) {
  formations.setFormation(type);
  return worldModel.getStrategicPosition(0);
}

// Loose and restful while the ball is not ours or deep in our half; with our
// ball further up the field, fast and exact. The attackers' table is tighter
// between x 15 and 24.
void Decision::forwardUrgency(bool attackerTable, float looseNoise, Speed& speed, float& noiseX,
                              float& noiseY, bool& stopFlag) const {
  const float bx = static_cast<float>(worldModel.ballPosition().x);
  const bool ours = situation.ballControllerTeam == TEAMMATE_TEAM;
  speed = FAST;
  stopFlag = false;
  // A ball that is not ours counts as loose wherever it is, even near their goal. This test comes
  // first, so the x steps below grade our own ball only.
  if (!ours || bx <= FWD_DEEP_BALL_X) {
    speed = NORMAL;
    stopFlag = true;
    noiseX = noiseY = looseNoise;
  } else if (bx > FWD_HIGH_BALL_X) {
    noiseX = FWD_TOP_NOISE_X;
    noiseY = FWD_TOP_NOISE_Y;
  } else if (bx > FWD_MID_BALL_X) {
    noiseX = attackerTable ? ATT_HIGH_NOISE_X : FWD_HIGH_NOISE_X;
    noiseY = attackerTable ? ATT_HIGH_NOISE_Y : FWD_HIGH_NOISE_Y;
  } else {
    noiseX = noiseY = FWD_MID_NOISE;
  }
  // Runs last so that it can allow resting even where the steps above forbade it. Speed and noise
  // keep the values already chosen.
  if (ours && situation.ballFreeCycles > FWD_REST_FREE_CYCLES) stopFlag = true;
}

// Whether teammate NO (not the player itself) is nearer than distance and
// trusted.
bool Decision::mateNear(int NO, float distance) const {
  // A player's distance to himself would pass the test, so the striker and the central midfielder
  // would step aside from themselves.
  if (NO == worldModel.getMyUniformNO()) return false;
  const char no = static_cast<char>(NO);
  return worldModel.getObjectsConfidence(TEAMMATE, no) >= VERY_GOOD_CONF &&
         worldModel.getMyAbsPosition().dist(worldModel.getObjectsAbsPosition(TEAMMATE, no)) <
             distance;
}

// In their third the point leaves the normal formation's width for the
// offensive one's: the nearer the goal, or the wider the ball, the more.
bool Decision::forwardBandBlend(AbsPosition ball, AbsPosition& position) {
  const float ay = std::fabs(static_cast<float>(ball.y));
  // A refusal leaves both the position and the current formation untouched, and the callers then
  // choose a formation themselves.
  if (ball.x <= FWD_BAND_START_X || ball.x >= FWD_BAND_END_X || ay >= FWD_BAND_OUTER_Y) return false;
  const AbsPosition N = myFormationPosition(FT_4222_NORMAL);
  // Asked second on purpose or not, this leaves the offensive formation current, so the defensive
  // narrowing in forwardFinish does not apply to a blended point.
  const AbsPosition O = myFormationPosition(FT_4222_OFFENSIVE);
  // The share is the weight of the normal formation's y: 1 gives N.y, 0 gives O.y. With a central
  // ball it falls as the ball nears the band's end. Past the inner y it depends on the ball's
  // width alone, from 0 there up to 1 at the outer y.
  const double share = ay <= FWD_BAND_INNER_Y
                           ? (FWD_BAND_END_X - ball.x) / FWD_BAND_SPAN
                           : (ay - FWD_BAND_INNER_Y) / (FWD_BAND_OUTER_Y - FWD_BAND_INNER_Y);
  // Only y is blended; x is the offensive one throughout. With O.y 10, N.y 20 and a share of 0.25,
  // y is 12.5.
  position = AbsCoordinates(static_cast<float>(O.x), static_cast<float>(O.y + (N.y - O.y) * share));
  return true;
}

// The defensive formation keeps the central forwards narrow; the striker
// never drops behind the halfway region.
void Decision::forwardFinish(AbsPosition& position) const {
  const int me = worldModel.getMyUniformNO();
  const float y = static_cast<float>(position.y);
  // Tests the formation that is current now, not the one the position came from, so call this
  // right after the position is worked out and before another formation is set. Taking the size of
  // y and putting its sign back keeps the player on his side.
  if (formations.getFormation() == FT_4222_DEFENSIVE) {
    if (me == STRIKER_NO)
      position.y = sign(y) * min(std::fabs(y) * STRIKER_DEFENSIVE_Y_SHARE, STRIKER_DEFENSIVE_MAX_Y);
    else if (me == CENTRE_MID_NO)
      position.y = sign(y) * min(std::fabs(y), CENTRE_MID_DEFENSIVE_MAX_Y);
  }
  // Holds in every formation, unlike the narrowing above.
  if (me == STRIKER_NO) position.x = max(static_cast<float>(position.x), STRIKER_MIN_X);
}

// Fills all four outputs through forwardUrgency, then picks the point from the first branch that
// fits, limits it with forwardFinish, and lastly lets nearby teammates shift it. The later steps
// may overwrite noise and stopFlag, so they must stay after forwardUrgency.
AbsPosition Decision::getStrategicPositionForMidFielderCenter(Speed& speed, float& noiseX,
                                                              float& noiseY, bool& stopFlag) {
  const int me = worldModel.getMyUniformNO();
  forwardUrgency(false, me == STRIKER_NO ? STRIKER_LOOSE_NOISE : FWD_LOOSE_NOISE, speed, noiseX,
                 noiseY, stopFlag);

  const AbsPosition ball = worldModel.ballPosition();
  const AbsPosition my = worldModel.getMyAbsPosition();
  const bool ours = situation.ballControllerTeam == TEAMMATE_TEAM;
  AbsPosition p;
  if (ball.x > FWD_DEEP_BALL_X && ball.x < FWD_MID_BALL_X && me == CENTRE_MID_NO &&
      worldModel.isBallKickable(TEAMMATE, STRIKER_NO)) {
    // Support the striker on the ball from just ahead and to his side.
    const AbsPosition s = worldModel.getObjectsAbsPosition(TEAMMATE, STRIKER_NO);
    // The second operand keeps the target at least 1 ahead of the player, so he does not run back
    // to support. No formation is set here, so forwardFinish goes by whichever one was left
    // current.
    p = AbsCoordinates(max(static_cast<float>(s.x) + CENTRE_MID_SUPPORT_AHEAD,
                           static_cast<float>(my.x) + 1),
                       static_cast<float>(s.y) + CENTRE_MID_SUPPORT_Y);
  } else if (ball.x >= CENTRE_MID_BLEND_START_X && ball.x < FWD_BLEND_END_X &&
             me == CENTRE_MID_NO) {
    AbsPosition D = myFormationPosition(FT_4222_DEFENSIVE);
    // The floor goes on before the blend, so it limits the defensive end only.
    D.y = max(static_cast<float>(D.y), CENTRE_MID_LOW_Y);
    const AbsPosition O = myFormationPosition(FT_4222_OFFENSIVE);
    // w is the weight of the defensive point and reaches 0 at the end of the blend. With O.x 20,
    // D.x 0 and w 0.25, x is 15. The y shift for our ball belongs to the offensive end and fades
    // as w grows; at w 1 it is gone.
    const double w = (FWD_BLEND_END_X - ball.x) / CENTRE_MID_BLEND_SPAN;
    const double shift = ours ? CENTRE_MID_OUR_BALL_SHIFT_Y : 0;
    p = AbsCoordinates(static_cast<float>(O.x - (O.x - D.x) * w),
                       static_cast<float>(O.y + shift + (D.y - O.y - shift) * w));
  } else if (ball.x < FWD_DEFENSIVE_BALL_X) {
    p = myFormationPosition(FT_4222_DEFENSIVE);
  } else if (!forwardBandBlend(ball, p)) {
    if (ball.x >= FWD_BAND_END_X) {
      p = myFormationPosition(FT_4222_OFFENSIVE);
    } else {
      // Below this x the formation stays as an earlier call left it, so the same ball can give
      // different points depending on what came before.
      if (ball.x >= FWD_NORMAL_BALL_X) formations.setFormation(FT_4222_NORMAL);
      p = worldModel.getStrategicPosition(0);
    }
  }
  forwardFinish(p);
  // Beside the striker: step aside from him, the more when he has the ball.
  const AbsPosition striker = worldModel.getObjectsAbsPosition(TEAMMATE, STRIKER_NO);
  // This replaces the whole point, including the limits from forwardFinish, while the branch after
  // it only moves y.
  if (mateNear(STRIKER_NO, CENTRE_MID_NEAR_STRIKER) && situation.numMyBallController > 0 &&
      situation.myBallController[0] == STRIKER_NO) {
    // The offset goes to the side the player is already on, so he need not cross the striker: with
    // the striker at y 5 and himself at 2, it is subtracted.
    p = AbsCoordinates(static_cast<float>(striker.x),
                       static_cast<float>(striker.y) + (striker.y > my.y ? -CENTRE_MID_BESIDE_STRIKER_Y
                                                                         : CENTRE_MID_BESIDE_STRIKER_Y));
    noiseX = noiseY = FWD_NEAR_MATE_NOISE;
    stopFlag = false;
  } else if (mateNear(STRIKER_NO, FWD_CLOSE_MATE)) {
    p.y += CENTRE_MID_CLOSE_MATE_Y;
    noiseX = noiseY = FWD_NEAR_MATE_NOISE;
    stopFlag = false;
  }
  if (me == STRIKER_NO) p.x = max(static_cast<float>(p.x), STRIKER_MIN_X);
  // Stay ahead of wing midfielder 6 when he alone carries the ball.
  const char carrier = static_cast<char>(CARRYING_WING_MID_NO);
  if (situation.numMyBallController == 1 &&
      situation.myBallController[0] == CARRYING_WING_MID_NO && p.x < CARRIER_SUPPORT_MAX_X &&
      worldModel.getObjectsConfidence(TEAMMATE, carrier) == 0)
    p.x = max(static_cast<float>(p.x),
              static_cast<float>(worldModel.getObjectsAbsPosition(TEAMMATE, carrier).x) + 1);
  return p;
}

// Same order as the central midfielder's calculator: urgency, point, forwardFinish, then room for
// a teammate. The central midfielder's number gets its own branches, since it holds the defensive
// formation longer and then blends.
AbsPosition Decision::getStrategicPositionForAttacker(Speed& speed, float& noiseX, float& noiseY,
                                                      bool& stopFlag) {
  const int me = worldModel.getMyUniformNO();
  forwardUrgency(true, me == STRIKER_NO ? STRIKER_LOOSE_NOISE : FWD_LOOSE_NOISE, speed, noiseX,
                 noiseY, stopFlag);

  const AbsPosition ball = worldModel.ballPosition();
  AbsPosition p;
  if (ball.x < FWD_DEFENSIVE_BALL_X || (ball.x < FWD_MID_BALL_X && me == CENTRE_MID_NO)) {
    p = myFormationPosition(FT_4222_DEFENSIVE);
  } else if (ball.x >= FWD_MID_BALL_X && ball.x < FWD_BLEND_END_X && me == CENTRE_MID_NO) {
    const AbsPosition D = myFormationPosition(FT_4222_DEFENSIVE);
    const AbsPosition O = myFormationPosition(FT_4222_OFFENSIVE);
    const double left = FWD_BLEND_END_X - ball.x;
    // x and y have separate spans, so they may leave the defensive point at different rates. Both
    // reach the offensive point when left is 0.
    p = AbsCoordinates(static_cast<float>(O.x - (O.x - D.x) * left / ATT_BLEND_SPAN_X),
                       static_cast<float>(O.y + (D.y - O.y) * left / ATT_BLEND_SPAN_Y));
  } else if (!forwardBandBlend(ball, p)) {
    if (ball.x >= FWD_BAND_END_X)
      formations.setFormation(FT_4222_OFFENSIVE);
    else if (ball.x >= FWD_NORMAL_BALL_X)
      formations.setFormation(FT_4222_NORMAL);
    // Reads the position under the formation set just above, or under the one already current when
    // the ball is short of the normal x.
    p = worldModel.getStrategicPosition(0);
  }
  forwardFinish(p);
  // Make room beside the central midfielder on the ball.
  if (mateNear(CENTRE_MID_NO, FWD_CLOSE_MATE) && worldModel.isBallKickable(TEAMMATE, CENTRE_MID_NO)) {
    // The side is fixed: y is lowered whichever side the midfielder is on.
    p.y -= ATT_CLOSE_MATE_Y;
    noiseX = noiseY = FWD_NEAR_MATE_NOISE;
    stopFlag = false;
  }
  return p;
}

// Three member flags carry over between calls, so the point depends on past ball positions as well
// as the present one. forwardFinish is not used here; the only final limit is the lowest x.
AbsPosition Decision::getStrategicPositionForAttackerWing(Speed& speed, float& noiseX,
                                                          float& noiseY, bool& stopFlag) {
  forwardUrgency(true, FWD_LOOSE_NOISE, speed, noiseX, noiseY, stopFlag);
  const AbsPosition ball = worldModel.ballPosition();
  const AbsPosition my = worldModel.getMyAbsPosition();
  const float bx = static_cast<float>(ball.x);
  const float by = static_cast<float>(ball.y);
  const PlayerTeam team = situation.ballControllerTeam;
  if (team == TEAMMATE_TEAM && my.dist(ball) > WING_ATT_REST_BALL_DIST &&
      bx < my.x - WING_ATT_REST_BALL_BEHIND)
    stopFlag = true;
  // Each flag is dropped once the ball is in the half where it has no use. At exactly 0 both keep
  // their values.
  if (bx < 0) wingAttackerDefenseFlag = false;
  if (bx > 0) wingAttackerBallInDefenseAreaFlag = false;

  AbsPosition p;
  if ((team == TEAMMATE_TEAM && bx > 0) || bx >= FWD_BAND_END_X) {
    // The flag is true when the ball is on the other side from the player. For a ball near the
    // middle it keeps its last value, so small moves across the centre line do not swing his
    // position.
    if (std::fabs(by) > WING_ATT_SIDE_Y)
      wingAttackerBallAttrFlag = sign(by) * sign(static_cast<float>(my.y)) <= 0;
    if (bx <= FWD_BAND_START_X) {
      p = myFormationPosition(FT_4222_NORMAL);
    } else {
      const AbsPosition N = myFormationPosition(FT_4222_NORMAL);
      const AbsPosition O = myFormationPosition(FT_4222_OFFENSIVE);
      if (bx < FWD_BAND_END_X) {
        const double w = (FWD_BAND_END_X - bx) / FWD_BAND_SPAN;
        // With the ball on the other side he moves all the way to the offensive y, otherwise only
        // half as far. For N.y 20, O.y 10 and w 0.5 that gives 15 against 17.5.
        const double y = wingAttackerBallAttrFlag ? O.y + (N.y - O.y) * w
                                                  : N.y - (N.y - O.y) * (1 - w) * 0.5;
        p = AbsCoordinates(static_cast<float>(O.x - (O.x - N.x) * w), static_cast<float>(y));
      } else if (!wingAttackerBallAttrFlag) {
        // Ball near their goal on my side: drift inside with it.
        const double near = 1 - (WING_ATT_FAR_END_X - bx) / WING_ATT_FAR_SPAN;
        // Starts from the halfway point the band branch reaches at w 0: with N.y 20, O.y 10 and
        // near 0, y is 15. It moves further towards O.y as near grows.
        p = AbsCoordinates(static_cast<float>(O.x),
                           static_cast<float>(N.y - (N.y - O.y) * near * WING_ATT_FAR_SHARE -
                                              (N.y - O.y) / 2));
      } else {
        p = O;
      }
    }
  } else if (team == OPPONENT_TEAM && bx > 0 && bx < FWD_BAND_END_X) {
    const float d = bx - static_cast<float>(my.x);
    if (bx > WING_ATT_DEFENCE_START_X && bx < WING_ATT_DEFENCE_END_X && d > WING_ATT_DEFENCE_LEVEL)
      wingAttackerDefenseFlag = true;
    // Comes after the flag is set, so tiredness or a low d wins over a reason to defend. Between
    // the limits the flag holds.
    if (worldModel.getMyStamina() < WING_ATT_DEFENCE_MIN_STAMINA || d < WING_ATT_DEFENCE_BEHIND)
      wingAttackerDefenseFlag = false;
    if (wingAttackerDefenseFlag) {
      p = myFormationPosition(FT_4222_DEFENSIVE);
      // forwardUrgency chose a normal pace with rest allowed, because the ball is not ours;
      // running back to defend overrides that.
      stopFlag = false;
      speed = FAST;
      noiseX = noiseY = FWD_LOOSE_NOISE;
    } else {
      p = myFormationPosition(FT_4222_NORMAL);
    }
  } else {
    if (bx > WING_ATT_FAR_SIDE_BALL_X && std::fabs(by) > WING_ATT_SIDE_Y && by * my.y < 0)
      wingAttackerBallInDefenseAreaFlag = false;
    // The order of these three tests decides conflicts, since a later one overwrites an earlier
    // one.
    if (bx < WING_ATT_DEEP_BALL_X) wingAttackerBallInDefenseAreaFlag = true;
    if (team == TEAMMATE_TEAM && bx > WING_ATT_RETURN_BALL_X &&
        bx - my.x > WING_ATT_RETURN_BEHIND)
      wingAttackerBallInDefenseAreaFlag = false;
    if (wingAttackerBallInDefenseAreaFlag)
      formations.setFormation(FT_4222_OFFENSIVE);
    else if (bx >= WING_ATT_NORMAL_BALL_X)
      formations.setFormation(FT_4222_NORMAL);
    p = worldModel.getStrategicPosition(0);
    // The offensive formation supplies the width, while the cap keeps him from going beyond the
    // halfway line.
    if (wingAttackerBallInDefenseAreaFlag) p.x = min(static_cast<float>(p.x), 0.0f);
  }
  p.x = max(static_cast<float>(p.x), WING_ATT_MIN_X);
  return p;
}

float Decision::ballDirFromBody() const {
  const AbsPosition ball = worldModel.ballPosition();
  // The raw difference can pass half a turn: 170 minus -170 is 340, which is really 20 the other
  // way. The caller compares its size with a limit, so it must be normalised.
  return dirNormalize(static_cast<float>((ball - worldModel.getMyAbsPosition()).angle()) -
                      worldModel.getMyBodyDir());
}

// The one off-ball template: step back from offside, rest when allowed and
// tired, return when off the point, else face the ball.
void Decision::forwardPlayWithoutBall(ForwardPosition strategicPosition, float widenBallX,
                                      float bestStamina, bool turnOnlyFarOff) {
  Speed speed;
  float noiseX, noiseY;
  bool stopFlag;
  // Must run first: it writes speed, both noises and stopFlag, which have no values before it.
  const AbsPosition position = (this->*strategicPosition)(speed, noiseX, noiseY, stopFlag);
  const AbsPosition my = worldModel.getMyAbsPosition();
  const AbsPosition ball = worldModel.ballPosition();
  const float stamina = worldModel.getMyStamina();
  const float offsideNoise =
      situation.ballControllerTeam == TEAMMATE_TEAM ? FWD_OFFSIDE_NOISE_OURS : FWD_OFFSIDE_NOISE;
  // Nobody is offside in his own half, hence the floor of 0: with a line at -5 and a noise of 1
  // the limit is 0, not -4.
  const bool offside = my.x > max(situation.getOffSideX() + offsideNoise, 0.0f);
  if (situation.ballControllerTeam == OPPONENT_TEAM && ball.x < widenBallX &&
      stamina < FWD_TIRED_STAMINA) {
    // A tired player gets a larger tolerance and so runs less often. The calculator rewrites the
    // noises at each call, so the factors do not pile up.
    noiseY *= FWD_TIRED_NOISE_Y;
    noiseX *= FWD_TIRED_NOISE_X;
  }
  if (offside) {
    const AbsPosition back = AbsCoordinates(static_cast<float>(my.x) - FWD_OFFSIDE_RETREAT,
                                            static_cast<float>(my.y));
    gotoStrategicPosition(back, primaryCommand, FAST, true, false);
    skillType = GOTO_STRATEGIC_POSITION;
  } else if (stopFlag && stamina < bestStamina) {
    turnToPoint(ball, primaryCommand, 1);
    skillType = TURN_TO_BALL_POINT;
  } else if ((std::fabs(my.x - position.x) > noiseX || std::fabs(my.y - position.y) > noiseY) &&
             my.dist(position) > std::sqrt(noiseX * noiseX + noiseY * noiseY)) {
    // The distance test is the stricter one. With noises 3 and 4 its radius is 5, so a player 4
    // off in x alone is outside the box but still stays.
    gotoStrategicPosition(position, primaryCommand, speed, true, false);
    skillType = GOTO_STRATEGIC_POSITION;
  } else if (!turnOnlyFarOff || std::fabs(ballDirFromBody()) > FWD_FACE_BALL_ANGLE) {
    // With turnOnlyFarOff set and the ball almost in front, no branch runs, and the command and
    // skillType stay as they were.
    turnToPoint(ball, primaryCommand, 1);
    skillType = TURN_TO_BALL_POINT;
  }
}

void Decision::midFielderCenterPlayWithoutBall() {
  forwardPlayWithoutBall(&Decision::getStrategicPositionForMidFielderCenter,
                         CENTRE_MID_WIDEN_BALL_X, CENTRE_MID_BEST_STAMINA, true);
}

void Decision::attackerPlayWithoutBall() {
  // INFINIT drops the ball's x as a condition, so a tired attacker gets the wider tolerance
  // wherever the opponents have the ball.
  forwardPlayWithoutBall(&Decision::getStrategicPositionForAttacker, INFINIT, ATT_BEST_STAMINA,
                         false);
}

void Decision::attackerWingPlayWithoutBall_1() {
  forwardPlayWithoutBall(&Decision::getStrategicPositionForAttackerWing, WING_ATT_WIDEN_BALL_X,
                         WING_ATT_BEST_STAMINA, false);
}

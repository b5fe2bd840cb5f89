// Positioning while the opponents take a place kick: every post goes to a
// target from its strategic position, kept off the circle round the ball
// and reached without cutting through it, and looks at a ball it has not
// seen for a while. The posts differ only in the style each one passes.
#include <cmath>

#include "ActionHandle.h"
#include "Contact.h"
#include "Decision.h"
#include "Formations.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

// Which formation the place kick sets when it does not follow the kick-off
// line-up: always the normal one, the offensive one for a ball far up, or
// the latter but not at their kick-off.
enum TheirKickFormation { TKF_NORMAL, TKF_BY_BALL, TKF_BY_BALL_NOT_AT_KICK_OFF };
// When a kick-off line-up still current ends the cycle without a command.
enum TheirKickLineUpEnd { TKE_AFTER_RESET_MODE, TKE_AFTER_TARGET, TKE_ALWAYS };
// When a ball unseen for a while is looked at.
enum TheirKickLook { TKL_ALWAYS, TKL_BALL_OFF_BODY, TKL_BALL_OFF_HEAD, TKL_ONLY_STANDING };

bool withinDist(float dist, float limit, bool inclusive) {
  return inclusive ? dist <= limit : dist < limit;
}

// The kick-off line-up is left standing after these modes.
bool afterResetMode() {
  const PlayMode prev = situation.getPrevPlayMode();
  return prev == PM_BEFORE_KICK_OFF || prev == PM_MY_GOAL;
}

float limitY(float y) {
  return std::fabs(y) <= THEIR_KICK_MAX_Y ? y : THEIR_KICK_MAX_Y * static_cast<float>(sign(y));
}

}  // namespace

struct Decision::TheirKickStyle {
  PlayerPost post;
  TheirKickFormation formation;
  TheirKickLineUpEnd lineUpEnd;
  float awayDist;  // a target this near the ball is moved off it
  bool awayInclusive;
  bool toOurLine;       // a moved target never lies behind our last-defender line
  bool touchlineShift;  // a wing target on the ball's side goes wider still
  bool goalKickLimit;   // at their goal kick the target stays short of the area line
  bool footCrossing;    // the path crosses by the ball's foot on it, not by two meeting points
  float cornerDist;     // a corner this near the ball is not taken
  bool cornerInclusive;
  TheirKickLook look;
};

namespace {

const Decision::TheirKickStyle WING_DEFENDER = {
    PT_DEFENDER_WING, TKF_NORMAL, TKE_AFTER_RESET_MODE, THEIR_KICK_AWAY_DIST, true, true, false,
    false, false, THEIR_KICK_AWAY_DIST, false, TKL_ALWAYS};
const Decision::TheirKickStyle SWEEPER = {
    PT_DEFENDER_SWEEPER, TKF_NORMAL, TKE_AFTER_TARGET, THEIR_KICK_SWEEPER_AWAY_DIST, false, true,
    false, false, false, THEIR_KICK_PATH_RADIUS, true, TKL_ALWAYS};
const Decision::TheirKickStyle CENTRE_MIDFIELDER = {
    PT_MIDFIELDER_CENTER, TKF_BY_BALL, TKE_AFTER_RESET_MODE, THEIR_KICK_AWAY_DIST, true, false,
    false, false, false, THEIR_KICK_AWAY_DIST, false, TKL_BALL_OFF_BODY};
const Decision::TheirKickStyle WING_MIDFIELDER = {
    PT_MIDFIELDER_WING, TKF_NORMAL, TKE_AFTER_RESET_MODE, THEIR_KICK_AWAY_DIST, true, false, true,
    false, false, THEIR_KICK_AWAY_DIST, false, TKL_BALL_OFF_HEAD};
const Decision::TheirKickStyle WING_ATTACKER = {
    PT_ATTACKER_WING, TKF_BY_BALL, TKE_AFTER_TARGET, THEIR_KICK_AWAY_DIST, true, false, false,
    true, true, THEIR_KICK_AWAY_DIST, false, TKL_ALWAYS};
const Decision::TheirKickStyle ATTACKER = {
    PT_ATTACKER, TKF_BY_BALL_NOT_AT_KICK_OFF, TKE_ALWAYS, THEIR_KICK_AWAY_DIST, true, false, false,
    false, false, THEIR_KICK_AWAY_DIST, false, TKL_ONLY_STANDING};

}  // namespace

const Decision::TheirKickStyle& Decision::theirKickStyle(PlayerPost post) {
  switch (post) {
    case PT_DEFENDER_SWEEPER: return SWEEPER;
    case PT_MIDFIELDER_CENTER: return CENTRE_MIDFIELDER;
    case PT_MIDFIELDER_WING: return WING_MIDFIELDER;
    case PT_ATTACKER_WING: return WING_ATTACKER;
    case PT_ATTACKER: return ATTACKER;
    default: return WING_DEFENDER;
  }
}

void Decision::defenderWingDecisionForTheirPlaceKick() {
  theirPlaceKickPositioning(theirKickStyle(PT_DEFENDER_WING));
}
void Decision::defenderSweeperDecisionForTheirPlaceKick() {
  theirPlaceKickPositioning(theirKickStyle(PT_DEFENDER_SWEEPER));
}
void Decision::midFielderCenterDecisionForTheirPlaceKick() {
  theirPlaceKickPositioning(theirKickStyle(PT_MIDFIELDER_CENTER));
}
void Decision::midFielderWingDecisionForTheirPlaceKick() {
  theirPlaceKickPositioning(theirKickStyle(PT_MIDFIELDER_WING));
}
void Decision::attackerWingDecisionForTheirPlaceKick() {
  theirPlaceKickPositioning(theirKickStyle(PT_ATTACKER_WING));
}
void Decision::attackerDecisionForTheirPlaceKick() {
  theirPlaceKickPositioning(theirKickStyle(PT_ATTACKER));
}

void Decision::theirPlaceKickPositioning(const TheirKickStyle& style) {
  if (searchLostBall() || keepHeadOnBall(false) || !theirKickFormation(style)) return;
  const AbsPosition ball = worldModel.ballPosition();
  const bool ownPosition =
      ball.x < THEIR_KICK_NORMAL_BALL_X && situation.getPlayMode() != PM_THEIR_KICK_OFF;
  AbsPosition target =
      ownPosition ? theirKickOwnPosition(style.post) : worldModel.getStrategicPosition(0);
  // The own strategic positions never leave the line-up current, so only
  // the formation's plain position can end here.
  if (style.lineUpEnd == TKE_AFTER_TARGET && formations.getFormation() == FT_INITIAL) return;
  theirKickKeepAway(style, target, ball);
  theirKickLookAtBall(style, theirKickMove(style, target, ball), ball);
}


bool Decision::theirKickFormation(const TheirKickStyle& style) {
  const bool reset = afterResetMode();
  const bool keep = style.formation == TKF_BY_BALL_NOT_AT_KICK_OFF &&
                    situation.getPlayMode() == PM_THEIR_KICK_OFF;
  if (!reset && !keep) {
    const bool offensive = style.formation != TKF_NORMAL &&
                           worldModel.ballPosition().x >= THEIR_KICK_NORMAL_BALL_X;
    formations.setFormation(offensive ? FT_4222_OFFENSIVE : FT_4222_NORMAL);
  }
  const bool lineUp = formations.getFormation() == FT_INITIAL;
  if (style.lineUpEnd == TKE_AFTER_RESET_MODE) return !(reset && lineUp);
  if (style.lineUpEnd == TKE_ALWAYS) return !lineUp;
  return true;
}

AbsPosition Decision::theirKickOwnPosition(PlayerPost post) {
  Speed speed = NORMAL;
  float noiseX = 0, noiseY = 0;
  bool stopFlag = false;
  switch (post) {
    case PT_DEFENDER_WING: return getStrategicPositionForDefenderWing();
    case PT_DEFENDER_SWEEPER: return getStrategicPositionForDefenderSweeper();
    case PT_MIDFIELDER_CENTER:
      return getStrategicPositionForMidFielderCenter(speed, noiseX, noiseY, stopFlag);
    case PT_MIDFIELDER_WING: return getStrategicPositionForMidFielderWing();
    case PT_ATTACKER_WING:
      return getStrategicPositionForAttackerWing(speed, noiseX, noiseY, stopFlag);
    default: return getStrategicPositionForAttacker(speed, noiseX, noiseY, stopFlag);
  }
}

void Decision::theirKickKeepAway(const TheirKickStyle& style, AbsPosition& target,
                                 AbsPosition ball) {
  const int ballSide = sign(static_cast<float>(ball.y));
  if (withinDist(target.dist(ball), style.awayDist, style.awayInclusive)) {
    const float line = situation.getMyOffSideX();
    if (style.toOurLine && line > target.x) target.x = line;
    float y1 = 0, y2 = 0;
    if (Circle(ball, THEIR_KICK_TARGET_RADIUS).getYForX(static_cast<float>(target.x), y1, y2)) {
      const AbsPosition me = worldModel.getMyAbsPosition();
      const AbsPosition upper(AbsCoordinates(static_cast<float>(target.x), y1));
      const AbsPosition lower(AbsCoordinates(static_cast<float>(target.x), y2));
      if (me.dist(upper) < me.dist(lower) && std::fabs(y1) <= THEIR_KICK_MAX_Y)
        target.y = y1;
      else if (std::fabs(y2) <= THEIR_KICK_MAX_Y)
        target.y = y2;
      else
        target.y = THEIR_KICK_MAX_Y * static_cast<float>(ballSide);
    } else {
      // The target is more than the circle's radius off the ball in x here;
      // it still stays on the field.
      target.y = limitY(static_cast<float>(ball.y) + THEIR_KICK_TARGET_RADIUS);
    }
  } else if (style.touchlineShift) {
    const AbsPosition home =
        formations.getHomePositionForPlayerNO(worldModel.getMyUniformNO() - 1);
    const AbsPosition wider(AbsCoordinates(
        static_cast<float>(target.x),
        static_cast<float>(target.y) + THEIR_KICK_TOUCHLINE_SHIFT * static_cast<float>(ballSide)));
    if (sign(static_cast<float>(home.y)) == ballSide &&
        std::fabs(ball.y) > THEIR_KICK_TOUCHLINE_BALL_Y &&
        wider.dist(ball) > THEIR_KICK_PATH_RADIUS)
      target = wider;
  }
  if (style.goalKickLimit && situation.getPlayMode() == PM_THEIR_GOAL_KICK &&
      target.x >= THEIR_KICK_GOAL_KICK_X)
    target.x = THEIR_KICK_GOAL_KICK_LIMIT_X;
}

bool Decision::theirKickMove(const TheirKickStyle& style, AbsPosition target, AbsPosition ball) {
  const float ballDist = worldModel.storedBallDistance();
  const float slack = ballDist / BALL_DIST_TOLERANCE_SCALE + THEIR_KICK_ARRIVED;
  if (worldModel.getMyAbsPosition().dist(target) <= slack) return false;
  gotoStrategicPosition(target, primaryCommand, NORMAL, false, false);
  skillType = GOTO_STRATEGIC_POSITION;
  // At our offside no dash may take me level with the ball.
  if (situation.getPlayMode() == PM_MY_OFFSIDE && primaryCommand.action == DID_DASH &&
      worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, primaryCommand.power).x >= ball.x) {
    primaryCommand.action = EMPTY;
    return true;
  }
  const AbsPosition from = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0.0f);
  if (theirKickPathCrosses(style, from, target, ball)) {
    theirKickDetour(style, target, from, ball);
    gotoStrategicPosition(target, primaryCommand, NORMAL, false, false);
  }
  return true;
}

bool Decision::theirKickPathCrosses(const TheirKickStyle& style, AbsPosition from,
                                    AbsPosition target, AbsPosition ball) const {
  const Ray path(from, target - from);
  if (!style.footCrossing) {
    AbsPosition point1, point2;
    return path.circleIntersect(Circle(ball, THEIR_KICK_PATH_RADIUS), point1, point2) == 2;
  }
  const AbsCoordinates foot = Line(path).projectPoint(ball);
  if (path.onRay(foot, DegreeNoise(THEIR_KICK_CROSS_DEGREES)))
    return foot.dist(ball) < THEIR_KICK_PATH_RADIUS;
  // With the ball's foot behind me the path comes nearest to the ball where
  // it starts.
  return from.dist(ball) < THEIR_KICK_PATH_RADIUS;
}

void Decision::theirKickDetour(const TheirKickStyle& style, AbsPosition& target, AbsPosition from,
                               AbsPosition ball) const {
  if (target.dist(ball) >= THEIR_KICK_AWAY_DIST) {
    // Go round by a corner: along x first when the corner beside my next
    // position is too near the ball, else along y.
    const AbsPosition corner(
        AbsCoordinates(static_cast<float>(from.x), static_cast<float>(target.y)));
    if (withinDist(corner.dist(ball), style.cornerDist, style.cornerInclusive))
      target.y = from.y;
    else
      target.x = from.x;
    return;
  }
  const float ballSide = static_cast<float>(sign(static_cast<float>(ball.y)));
  const float away = std::fabs(from.y) > std::fabs(ball.y) ? 1.0f : -1.0f;
  target.x = from.x;
  target.y += away * THEIR_KICK_AWAY_DIST * ballSide;
}

void Decision::theirKickLookAtBall(const TheirKickStyle& style, bool moved, AbsPosition ball) {
  if (worldModel.getObjectsConfidence(BALL, 0) >= THEIR_KICK_UNSEEN_CONF) return;
  switch (style.look) {
    case TKL_BALL_OFF_BODY:
      if (std::fabs(ballDirFromBody()) <= FWD_FACE_BALL_ANGLE) return;
      break;
    case TKL_BALL_OFF_HEAD:
      if (std::fabs(worldModel.getObjectsRelPosition(BALL, 0).dir) <= FWD_FACE_BALL_ANGLE) return;
      break;
    case TKL_ONLY_STANDING:
      if (moved) return;
      break;
    default: break;
  }
  turnToPoint(ball, primaryCommand, 1);
  skillType = TURN_TO_BALL_POINT;
}

// Carrying out the own interception plan one command a cycle, the
// goalkeeper's form of it, and the test whether a moving object threatens
// our goal line. Nothing here plans anew: the table refresh of the cycle left
// the plan in myInf and its first command in primaryCommand.
#include <cmath>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "SkillsUtility.h"
#include "SmartSkills.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

float mySpeed() { return static_cast<float>(worldModel.getMyAbsVelocity().getMagnitude()); }

AbsPosition pointAt(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

bool isPoint(const AbsPosition& p) { return p != pointAt(-INFINIT, -INFINIT); }

// Whether one turn at speed s gives the wanted body change.
bool turnsInOneCycle(float wanted, float s) {
  return std::fabs(getActualTurnAngle(getDirForTurn(wanted, s, false), s) - wanted) <
         TURN_EXACT_TOLERANCE;
}

// The front is preferred when one turn gets there, then the back; else the
// turn starts towards the front.
float goalieTurnMoment(float front, float back, float s) {
  if (!turnsInOneCycle(front, s) && turnsInOneCycle(back, s)) return getDirForTurn(back, s, false);
  return getDirForTurn(front, s, false);
}

// Who is first at a point: the goalkeeper within his catch, the ball near
// enough for him to take it. A point the ball never gets to is no place to
// be in time for; the goalkeeper is as late there as he can be.
struct Arrival {
  int mine;
  int ball;  // INFINIT: the ball never gets there
  bool reached() const { return ball != INFINIT; }
  bool inTime() const { return reached() && ball >= mine; }
  bool late() const { return !reached() || ball + 1 < mine; }
};

Arrival arrivalAt(const AbsPosition& point) {
  const float reach = configurationData.catchableArea_L - GOALIE_AT_POINT_MARGIN;
  return {worldModel.predictNrCyclesToPoint(SELF, 0, point, reach, true),
          worldModel.predictBallCyclesToReach(point, GOALIE_BALL_AT_POINT_DIST)};
}

// Where the ball's path crosses the goal-mouth line, when that lies in our
// penalty area and the goalkeeper is there no later than the ball.
bool mouthInTime(const AbsVelocity& ballVel, AbsPosition& mouth) {
  const Line line{Segment(pointAt(GOALIE_MOUTH_X, GOALIE_MOUTH_HALF_Y),
                          pointAt(GOALIE_MOUTH_X, -GOALIE_MOUTH_HALF_Y))};
  AbsCoordinates crossing(0, 0);
  if (!Ray(worldModel.ballPosition(), ballVel).intersection(line, crossing))
    return false;
  mouth = crossing;
  if (!configurationData.ourPenaltyArea.isWithin(mouth)) return false;
  return arrivalAt(mouth).inTime();
}

}  // namespace

bool Intercept::intercept(Command& command) {
  if (worldModel.amIGoalie()) {
    interceptGoale(command);
  } else if (!myInf->isCloseBall) {
    // A generic estimate stands: head for its meeting point.
    if (!myInf->valid) return false;
    const AbsPosition me = worldModel.getMyAbsPosition();
    const float off = dirNormalize(myInf->angle - worldModel.getMyBodyDir());
    const float toBall = me.dist(worldModel.ballPosition());
    if (std::fabs(off) > directionTolerance(INTERCEPT_TURN_MAX, toBall)) {
      primaryCommand.action = DID_TURN;
      primaryCommand.dir = getDirForTurn(off, mySpeed(), false);
    } else {
      primaryCommand.action = DID_DASH;
      primaryCommand.power =
          getPowerForDash(myInf->point, me, mySpeed(), worldModel.getMyStamina2(), true);
    }
  }
  command = primaryCommand;
  return true;
}

bool Intercept::interceptGoale(Command& command) {
  if (!worldModel.amIGoalie()) return intercept(command);
  replanGoalieMeetingPoint();
  if (!myInf->isCloseBall) {
    if (!myInf->valid) return false;
    const AbsPosition me = worldModel.getMyAbsPosition();
    const float body = worldModel.getMyBodyDir();
    const float front = dirNormalize(myInf->angle - body);
    const float back = dirNormalize(front + 180);  // running backwards
    const float limit = directionTolerance(GOALIE_INTERCEPT_TURN_MAX, me.dist(myInf->point));
    if (std::fabs(front) > limit && std::fabs(back) > limit) {
      actionHandle.createCommand(DID_TURN, goalieTurnMoment(front, back, mySpeed()),
                                 primaryCommand);
    } else {
      // Measured along the body, so a point behind gives a backward dash.
      primaryCommand.action = DID_DASH;
      primaryCommand.power = getPowerForDash(AbsPosition(myInf->point - me), body,
                                             worldModel.getMyAbsVelocity(),
                                             worldModel.getMyStamina2(), true);
    }
  }
  command = primaryCommand;
  return true;
}

void Intercept::replanGoalieMeetingPoint() {
  const Rectangle& area = configurationData.ourPenaltyArea;
  const AbsVelocity ballVel = worldModel.getObjectsAbsVelocity(BALL, 0);
  if (area.isWithin(myInf->point) || ballVel.getMagnitude() < GOALIE_REPLAN_MIN_SPEED) return;

  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsPosition cut = cutBallPath(me, worldModel.getMyBodyDir());
  const bool hasCut = isPoint(cut);
  // Without a cut point the ball comes to none; its cycles would be counted
  // to the no-point sentinel.
  const Arrival atCut = hasCut ? arrivalAt(cut) : Arrival{INFINIT, INFINIT};

  const bool cutInTime = hasCut && area.isWithin(cut) && atCut.inTime();
  // A cut held at the post lies off the ball's path on purpose: for a wide
  // ball the keeper covers the post in our area, though the ball never gets
  // there, and no crossing of the goal mouth takes its place. Held far from
  // the area (behind our goal line, out in the field) it covers nothing.
  const bool atPost = hasCut && std::fabs(cut.y) >= GOALIE_LINE_HALF_Y;
  AbsPosition mouth;
  AbsPosition point;
  if (atPost) {
    if (!area.isWithin(cut)) return;
    point = cut;
  } else if (!cutInTime && atCut.late() && mouthInTime(ballVel, mouth)) {
    point = mouth;
  } else if (atCut.reached()) {
    point = cut;
  } else {
    return;  // a cut on the path the ball stops short of: the estimate stands
  }
  myInf->point = point;
  myInf->angle = (point - me).angle();
}

bool keepAwayFromMyGoal(AbsPosition source, AbsVelocity objectVelocity, short& direct) {
  direct = 0;
  const Segment goalLine(pointAt(OUR_GOAL_LINE_X, GOAL_LINE_TEST_HALF_Y),
                         pointAt(OUR_GOAL_LINE_X, -GOAL_LINE_TEST_HALF_Y));
  AbsCoordinates crossing(0, 0);
  if (Ray(source, objectVelocity).intersection(Line(goalLine), crossing)) {
    if (goalLine.isPointYOnSegment(crossing, true)) direct = GOAL_LINE_STRAIGHT;
    return true;
  }
  const double vx = objectVelocity.x, vy = objectVelocity.y;
  const bool towardsMiddle = (source.y > 0 && vy < 0) || (source.y < 0 && vy > 0);
  if (std::fabs(vy) >= std::fabs(vx) && towardsMiddle) {
    direct = GOAL_LINE_DRIFT;
    return true;
  }
  return false;
}

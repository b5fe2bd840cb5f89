// The search for a free point to receive a pass: points on rings round the
// player are rated by the pass chance from the ball, the gain towards their
// goal and the nearness of opponents. It works on the pass features of its
// Pass base, so a search overwrites the decision's own.
#ifndef KESTADUN_STRATEGIC_POS_H
#define KESTADUN_STRATEGIC_POS_H

#include "SmartSkills.h"
#include "Types.h"

class StrategicPosition : public Pass {
 public:
  StrategicPosition() {}

  // The best free point round me; ret gets its value, dir the direction to
  // it (or my body direction when a point in that direction is nearly as
  // good). The point (0, 0) and ret 0 when no point qualifies, dir then
  // untouched. ballPos is not used: the ball's belief is.
  AbsPosition findStrategicPosition(AbsPosition ballPos, float& ret, float& dir);
  // The rim point of the circle in direction degree.
  AbsPosition findPointOverCircle(int degree, Circle circle);
  // The opponents' term of a candidate point on the circle round my at
  // direction degree: 1 with no opponent counted.
  float findOpponentEffect(float degree, Circle circle, AbsPosition point, AbsPosition my);

 private:
  // Whether direction index j is left out for my post and the ball's side.
  bool isSkippedDirection(int j, const AbsPosition& ball, const AbsPosition& my) const;
};

#endif

// Man marking of the opponent a decision chose: stay MARK_DIST from him on
// the side of our goal or of the ball, facing so as to react, through a small
// state machine that runs to the mark point, follows him, turns or dashes.
#ifndef KESTADUN_MARK_H
#define KESTADUN_MARK_H

#include "BasicSkills.h"
#include "Types.h"

class Mark : public virtual BasicSkills {
 public:
  // The marking states.
  enum MarkState { MS_NONE, MS_GOTO_POINT, MS_FOLLOW, MS_TURN, MS_DASH };
  // The mark point: goal side of the opponent, or between him and the ball.
  enum MarkPointKind { MPK_GOAL_SIDE = 1, MPK_BALL_SIDE };

  Mark();

  // Writes this cycle's command for marking opponent oppNo (it may stay
  // EMPTY) and returns the mark point.
  AbsPosition mark(short oppNo, Command& command);
  // How far from the opponent the marker may stay, by its distance to the
  // ball (and, far from it, the opponent's x).
  static float markTolerance(float ballDist, float oppX);

  // Choosing whom to mark; no decision asks these yet.
  // The corridor lines and my corridor between the neighbouring teammates.
  void secondLaw();
  // Opponent NO stands in my corridor, just ahead of my strategic position.
  bool isSecondLaw(short NO);
  // A teammate other than me, seen well enough, stands near opponent NO.
  bool isOpponentMarked(short NO) const;
  // The nearest unmarked opponent in my corridor; 0 for none.
  short havePlayerForMark();
  // The first unmarked opponent in my corridor that has or is about to get
  // the ball; 0 for none.
  short havePlayerForBlock();
  // The opponent my uniform number is paired with; 0 for none.
  short findOpponentForMark() const;

  // The state machine lives while mark is called in consecutive cycles.
  int markState = MS_NONE;
  Time markTime = {};  // own cycle of the last call
  AbsPosition markTargetPosition;

  float defensiveLine = {};
  float topY = {};
  float bottomY = {};
  float topInterval = {};
  float bottomInterval = {};
  Line topLine = Line(0, 0, 0);
  Line bottomLine = Line(0, 0, 0);

 private:
  // The facing wanted at dist from the ball, from the opponent's body
  // direction and the direction from him to the ball.
  static float wantedFacing(float oppBody, float oppToBall, float ballDist);
  int nextState(const AbsPosition& M, const AbsPosition& P, const AbsPosition& O,
                const AbsPosition& B, float oppBody, float facing, float tol, bool yM,
                bool xP, bool yP) const;
  void moveToMarkPoint(const AbsPosition& ball, const AbsPosition& target, float ballDist,
                       Command& command);
  void dashAlongLine(const AbsPosition& M, const AbsPosition& K, const AbsPosition& B,
                     Command& command);
};

#endif

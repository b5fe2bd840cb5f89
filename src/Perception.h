// Who controls the ball: derived once a cycle from the belief and the
// interception table into the situation, where every decision reads it.
#ifndef KESTADUN_PERCEPTION_H
#define KESTADUN_PERCEPTION_H

#include "Types.h"

enum TriForm { FALSE, TRUE };

// Cycles since the ball's velocity was last seen, no more than the record
// judges across: what the decision keeps with the ball for the next cycle.
int ballVelocityAge();

class BallPerception {
 public:
  // Before this cycle's interception table: the back-pass record is brought
  // up to this cycle; a controlled ball seen with no
  // listed controller still on it becomes free, a free ball stops being free
  // once a player seen this cycle can kick it.
  void initializeBallSituation();
  // After the interception table: the controllers, the first to the ball,
  // free-ball cycles and team control.
  void determineBallSituation();
  void findMostProbOpponentToBall();
  void findMostProbTeammateToBall();
  bool amIMostProbTeamateToBall() const;
  int getControllerNUM(PlayerTeam team) const;
  TriForm isBallInMyControl() const;
  // Whether the referee would call a back pass on my catch now: the ball's
  // last kicker as far as I know is one of ours, and not I straight after
  // an opponent's kick.
  bool isCatchABackPass() const;
  // Whether the record is not sure that my catch now would be lawful: a
  // touch since its last sure one may have been ours.
  bool isCatchInDoubt() const;

 private:
  // Who touched the ball between the cycle judged last and this one, `gap`
  // server cycles apart: ours by number (me included), theirs by number, 0
  // none; both set when both sides may have.
  struct KickSigns {
    int ours = {};
    int theirs = {};
    bool byOther = false;  // a touch by a player other than me
    bool oursMayHave = false;  // one of ours may have touched it too
    bool contestSure = false;  // both sides within their reach as seen touched it
    bool bounced = false;      // it bounced off a player: his side touched it
    bool oursRuledOut = false;  // nobody seen near, and none of ours could be unseen
  };
  void updateKickRecord();
  bool isCatchAfterMyKick() const;
  KickSigns readKickSigns(int gap) const;
  bool readBounce(int gap, KickSigns& s) const;
  bool anyListedControllerStillHasBall() const;
  bool anyPlayerSeenWithBall() const;
  void listControllers();
  void setFirstToBall();
  void setTeamControl();
};

class PlayModePerception {};

// Stateless: every result lives in the situation.
class Perception : public BallPerception, public PlayModePerception {
 public:
  Perception() {}
};

extern Perception perception;

#endif

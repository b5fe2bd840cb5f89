// Where the player looks in the next cycle: the view width and quality (a
// change_view command), the neck turn (a turn_neck command) and whether the
// ball counts as lost. It sits on the seen-time grid and look sectors of its
// base, stamps the grid after every high-quality see and predicts its own
// pose and the ball after the cycle's command for the look planning.
#ifndef KESTADUN_VISUALLPROCESS_H
#define KESTADUN_VISUALLPROCESS_H

#include "PlayModeSituation.h"
#include "States.h"
#include "Types.h"

// Round-robin state of the look decisions, kept from cycle to cycle; a test
// starts afresh by assigning a new one.
struct LookCounters {
  int plSign1 = 1;            // the attacker's look between teammates 9 and 10
  int plSign2 = 1;            // the central midfielder's between 6 and 11
  int countView = {};         // ball looks, modulo 3
  int stayNO = {};            // consecutive cycles of staying for the ball
  int countViewForGoal = {};  // goal looks near their goal, modulo 4
  int lastGoalLookTime = {};  // own cycle of the last goal look
  int countViewForAlign = {};  // neck alignments with the ball at the feet, modulo 3
  int attackerView = {};      // modulo 4
};

class VisualProcess : public States {
 public:
  // Builds only its own state: the global parameter store, situation and
  // world model are built after the object that holds this one.
  VisualProcess();

  // After a see (or one left over from the previous cycle): the own view,
  // pose and server cycle, and the grid stamped when the view quality is
  // high. 1 when a see was taken in, else 0 and nothing changes.
  int update();
  // The lost-ball verdict, kept here and in the ball situation.
  bool isBallLost();
  // The own pose and the ball after the cycle's primary command.
  int updateAfterSkills(const Command& command);
  int commandProcess(const Command& command, AbsPosition& position, float& headDir,
                     float& bodyDir);

  // The view of the next cycle; builds the change_view command unless the
  // last choice is to stand.
  int changeViewWidthDecision();
  // The widest view that still brings a see in the next cycle.
  int needSeeInNextCycle(bool enableLowQuality);
  // The view by the millisecond of this cycle's see; without one the view
  // stays and the previous command is sent again.
  int optimizeNormalViewWidth();
  int optimizeWideViewWidth();

  // The turn that looks for a lost ball, with the neck back over the body.
  int searchBall(Command& command);
  // The neck towards the ball, or a player, after the command; false (and
  // no neck turn) when the neck cannot bring it into view.
  bool seeBall();
  bool seePlayer(short NO, ObjectTypes type);
  // The neck turn that points the head at absolute direction dir after the
  // cycle's command; INFINIT (no reachable direction) leaves the neck where
  // it is (a turn of 0) and gives false.
  bool setNeckToDirection(float dir);

  // The grid stamp of the cell holding the object or point.
  int getObjectSeenTime(ObjectTypes type, short NO) const;
  int getPointSeenTime(AbsPosition point) const { return getState(point); }
  // The ball is close after the command, or kickable now.
  bool isBallSensible() const;
  bool isBallImportant() const { return ballImportance_; }
  int updateBallImportance();

  // Answers to the look requests of the contact table: the neck turn and
  // the view of the next cycle. Talk requests are left alone.
  int contactVisuallResponse(ContactRequirement* requirement);
  int contactVResponseSkill(ContactRequirement* requirement);
  int contactVResponseSpace(ContactRequirement* requirement);
  int contactVResponseObject(ContactRequirement* requirement);
  int contactVResponsePoint(ContactRequirement* requirement);

  // Queues the neck turn and the view change as concurrent commands.
  int sendData();

  void setMustHaveSee(bool b) { mustHaveSee_ = b; }
  void setMustHaveBall(bool b) { mustHaveBall_ = b; }
  void setMustWide(bool b) { mustWide_ = b; }
  void setMustNormal(bool b) { mustNormal_ = b; }

  float finalNeckDir_;         // the turn_neck moment, relative to the current neck
  bool ballImportance_;
  bool mustHaveSee_;           // the next cycle must bring a see
  bool mustHaveBall_;
  Command concurrentCommand_;  // the turn_neck being built
  Command changeViewCommand_;  // the change_view of the last choice
  bool ballLost_;
  bool mustWide_;
  bool mustNormal_;
  LookCounters lookCounters_;
  HeardCount dropLook_;  // drop balls the ball has been looked at for

 protected:
  // The absolute direction between two points and my post in the current
  // formation.
  static float directionFrom(AbsCoordinates from, AbsCoordinates to);
  static PlayerPost myPost();

 private:
  bool judgeBallLost();
  bool wasInViewAt(AbsPosition point, int serverCycle) const;
  void chooseView(ViewWidth width, ViewQuality quality);
  int optimizeViewWidth(bool wide);
  // The look requests' shared pieces.
  bool isLateSee() const;
  void lookAtBallNow();
  bool lateSeeLooksAtBall(const ContactRequirement* requirement);
  int generalLook(ContactRequirement* requirement);
  // The forwards' alternating look between two mates; sign flips each call.
  bool lookBetweenMates(int& sign, int onMinus, int onPlus);
};

#endif

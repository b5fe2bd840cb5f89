// The look-and-talk layer: the global `contact`. It joins the say planner
// and attention choice with the view and neck controller (and through it the
// seen-time grid, which the pass features read), and answers the look and
// talk requests the decision queued in the situation.
#ifndef KESTADUN_CONTACT_H
#define KESTADUN_CONTACT_H

#include "AuditorySystem.h"
#include "VisuallProcess.h"

class Contact : public AuditoryProcess, public VisualProcess {
 public:
  // Builds only its own state: `contact` is built before the parameter
  // store, the situation and the world model.
  Contact();

  // Decision start: the view update, the lost-ball test, the heard messages
  // decoded and every request of the last decision dropped.
  int initialize();
  // Decision end with the cycle's primary command: the requests answered
  // (the default look and talk when the decision asked for none), one
  // message said and one teammate attended.
  int run(const Command& primaryCommand);
  // The neck turn and the view change queued; whenever the decision sends.
  int sendData();

  // A talk request; true only when a say plan ran for it.
  bool contactAurialResponse(ContactRequirement* requirement);
  bool contactAResponseSkill(ContactRequirement* requirement);
  int contactPointToResponse() { return 0; }  // the player never points

  // The look of a cycle whose decision asked for none, queued as requests.
  int defaultVDecision();
  // The talk request carrying this cycle's skill.
  int defaultADecision();
  // A player near enough whose place has not been seen for long; 1 and its
  // position, else 0 and the argument untouched.
  int getWorldModelRequirement(AbsPosition& position) const;

  Command primaryCommand_;

 private:
  bool wantsFreshLook(ObjectTypes type, int NO) const;
  // The news of the ball and of the offside line wanted next cycle.
  void judgeNeeds();
  // The rules of the default look before its common end; true when one
  // of them queued its request and the decision ends there.
  bool lookRulesQueued(bool& seeBall, bool& pointFlag);
  // The look near their goal with the ball at the feet.
  int goalLook();
  // The common end: the view, then the ball, a point or the stalest part of
  // the field.
  void finishDefaultLook(bool seeBall, bool pointFlag);
  void queueStaleLook();
};

extern Contact contact;

#endif

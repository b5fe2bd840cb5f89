// The single decision object, run by the decision gate at most once a cycle:
// it sets up the cycle, runs the role decision of the player's post and
// closes the cycle (commands queued, datagram sent, memory stored).
#ifndef KESTADUN_DECISION_H
#define KESTADUN_DECISION_H

#include "Block.h"
#include "Mark.h"
#include "Simulator.h"
#include "StrategicPosition.h"
#include "Types.h"

// Every skill a decision uses is a member of one of the bases, so a decision
// calls a skill on itself; the interception planner's command and the table
// binding live in the Intercept part of the simulator.
class Decision : public Mark, public Block, public StrategicPosition, public Simulator {
 public:
  Decision();
  int run();
  int initializeDecision();
  int endOfDecision();
  int sendData();

  Command primaryCommand;  // the cycle's command; Intercept::primaryCommand is the planner's
  SkillsType skillType = ETC_SKILLS;
  int passReceiverPlayerNO = 0;

  // Defenders' strategic positions: the line limit by ball x with its
  // hysteresis, the partner adjustments and the step-up and fall-back.
  struct DefenderLineState {
    float maxX = 0;
    Time time = 0;  // last own cycle the reference ball point was near the line
    bool started = false;
  };
  AbsPosition getStrategicPositionForDefenderWing();
  AbsPosition getStrategicPositionForDefenderSweeper();
  DefenderLineState defenderWingLine;
  DefenderLineState defenderSweeperLine;
  // Their shared steps.
  void startDefenderLine(DefenderLineState& line);
  AbsPosition defenderReferenceBall() const;
  bool defenderAdjusts(DefenderLineState& line, const AbsPosition& ballPos,
                       const AbsPosition& position, short firstNO, short secondNO);
  void adjustWingDefender(AbsPosition& position, const AbsPosition& ballPos,
                          const AbsPosition& ballPos1, float maxX);
  void adjustSweeper(AbsPosition& position, const AbsPosition& ballPos, float maxX);
  AbsPosition defenderStepUpOrFallBack(const AbsPosition& position, const AbsPosition& ballPos,
                                       bool wing) const;

 private:
  void setAdvisor();
  void saveDataInToMemory();
};

#endif

// The game situation: both clocks and the see timing that gate the decision,
// the send deadline, our side, the play mode and everything about the game
// that is not where the objects are.
#ifndef KESTADUN_SITUATION_H
#define KESTADUN_SITUATION_H

#include "ActionValueInLoc.h"
#include "ContactManager.h"
#include "Memory.h"
#include "PlayModeSituation.h"
#include "SimulatorSituation.h"
#include "Types.h"

// Who has or will get the ball, and the interception table.
class BallSituation {
 public:
  virtual void setBallLost(bool) {}

  bool ballLost = false;
  bool raceIntercept = false;
  bool interceptComminucate = false;
  bool seeBallInPlayStop = false;
  short numMyBallController = {};
  short numTheirBallController = {};
  short myBallController[MAX_TEAM_AGENTS] = {};
  short theirBallController[MAX_TEAM_AGENTS] = {};
  short numBallController = {};
  bool ballFree = false;
  short ballFreeCycles = {};
  short mostProbBallController = {};
  float confOfControl = {};
  float teamController = {};
  int mostProbTeammateToBall = {};  // 0 for none
  int mostProbOpponentToBall = {};
  // The referee's back-pass record as far as I can tell: who kicked or
  // tackled the ball last and who before him (ours by uniform number,
  // theirs by number + OPPONENT_NO_OFFSET, 0 none). A cycle in which both
  // sides may have touched it and a stop of play empty it. Kept by the ball
  // perception once a server cycle, with the cycle, my kick and tackle
  // counters and the count of stops heard that it last saw.
  struct KickRecord {
    int last = {};
    int beforeLast = {};
    int cycle = MIN_INFINITY;
    short myKicks = {};
    int myKickCycle = MIN_INFINITY;  // the server cycle my last kick was counted in
    // Whether a teammate stood within reach of the ball straight after my
    // last kick, while a touch of his could still hide behind it.
    bool mateAtMyKick = false;
    short myTackles = {};
    short myTurns = {};  // the turn and turn_neck counters when judged last
    short myNecks = {};
    int stopsSeen = {};
    // Whether a touch since the last one put down to one side for sure may
    // have been ours, though not surely ours alone, or was made by nobody
    // seen near the ball.
    bool doubt = false;
    // Whether this decision's signs show a touch by a player other than me,
    // and whether they name him (the set-play taker's record reads it).
    OtherTouch otherTouch = OTHER_TOUCH_NONE;
  } kickRecord;
  AbsPosition effectiveBallPos;
  InterceptionInfo teammateInf[MAX_TEAM_AGENTS];  // by uniform number, slot 0 unused
  InterceptionInfo opponentInf[MAX_TEAM_AGENTS];
  InterceptionInfo myInf;
  // The entry of a number; any number that is not a uniform number reads the
  // unused slot 0, which stays an empty record, so no caller reads outside.
  const InterceptionInfo& mateInf(int no) const {
    return teammateInf[isUniformNumber(no) ? no : 0];
  }
  const InterceptionInfo& oppInf(int no) const {
    return opponentInf[isUniformNumber(no) ? no : 0];
  }
  // Kept by the table refresh between cycles: the ball's velocity direction
  // it saw last (none before its first call) and whether the set play or
  // drop ball under way was already handled.
  float lastBallVelDir = {};
  bool lastBallVelDirKnown = false;
  bool playModeFlag = false;
};

// The opponents' offside line and our own last-defender line.
class OffsideSituation {
 public:
  virtual int getServerTime() const { return 0; }

  void setOffsideSegment(Segment s) { offsideSegment_ = s; }
  void setMyOffsideSegment(Segment s) { myOffsideSegment_ = s; }
  void setOffsideConfidence(int serverCycle) { offsideConfidence_ = serverCycle; }
  void setOffsideHolderOppNO(int no) { offsideHolderOppNO_ = no; }
  int getOffsideHolderOppNO() const { return offsideHolderOppNO_; }
  void setOffsideUpdateType(UpdateType type) { offsideUpdateType_ = type; }
  // Where we may stand: a margin short of the line.
  float getOffSideX() const;
  float getMyOffSideX() const;
  // Age of the line in server cycles, 0 for one of this cycle.
  int getOffsideConfidence() const { return offsideConfidence_ - getServerTime(); }
  void setHearOffsideX(float x);
  float getHearOffsideX() const { return hearOffsideX; }
  bool getFlagHearOffsideX() const { return flagHearOffsideX; }
  void setFlagHearoffsideX(bool flag) { flagHearOffsideX = flag; }

  Segment offsideSegment_;
  Segment myOffsideSegment_;
  int offsideConfidence_ = MIN_INFINITY;
  int offsideHolderOppNO_ = {};
  UpdateType offsideUpdateType_ = HEAR;
  float hearOffsideX = {};
  bool flagHearOffsideX = false;  // heard in this cycle
};

class PassSituation {
 public:
  AbsPosition passPoint;
  AbsPosition passToPPoint;
  float passProbForSay = {};
  bool receiverPassFlag = false;
  int receiverPassFlagTime = {};  // own cycle
  int passReceiverPlayerNO = {};
};

class DefenceSituation {
 public:
  void setMarkFlag(bool flag) { markFlag_ = flag; }
  void setBlockFlag(bool flag) { blockFlag_ = flag; }

  bool markFlag_ = false;
  bool blockFlag_ = false;
  bool SP_Flag_ = false;
};

class Situation : public Memory,
                  public ContactManager,
                  public BallSituation,
                  public OffsideSituation,
                  public PlayModeSituation,
                  public PassSituation,
                  public DefenceSituation,
                  public SimulatorSituation,
                  public ActionValueInLoc {
 public:
  Situation();

  void initializeDuringMatch(GameState gs, bool drop) override;
  Side getSide() const override { return side_; }
  void setSide(Side side) override { side_ = side; }
  int getServerTime() const override { return serverTime_; }
  Time getTime() const override { return time_.time; }
  void setBallLost(bool lost) override { ballLost = lost; }

  // A sense_body opened server cycle serverTime.
  int setServerTime(int serverTime);
  // The timer's step: milliseconds since the sense_body; sends past the deadline.
  int setMilliSecond(short ms);
  // What the step to ms shows as the milliseconds of the cycle.
  short shownMilliSecond(short ms) const;
  // Whether the step to ms tries the deadline send (it sends only when a
  // primary command is queued).
  bool isDeadlineStep(short ms) const;
  short getMilliSecond() const { return milliSecond_; }

  int setViewFrequency(int viewFrequency);
  int getViewFrequency() const { return viewFrequency_; }
  int calculateViewFrequency(ViewWidth width, ViewQuality quality) const;
  int setSeeTime();
  TimeData getLastSeeTimeData() const { return seeTimeData_; }
  // Whether the see after the latest one comes by the next cycle (with
  // efficiency: before its 70th millisecond). viewFrequency 0 means the
  // current one.
  bool getNextSeeCondition(int viewFrequency, bool efficiency) const;

  // Blocked: the decision waits for a see before it runs.
  bool isBlockedSenseProcess() const;
  bool isSeeRecieved() const { return seeRecieved_; }
  bool isSenseRecieved() const { return senseRecieved_; }
  bool isDecision() const { return decisionFlag_; }
  int setHaveDecision();
  bool isRemainSeeFromPreviousCycle() const { return remaineSeeFromPreviousCycle_; }

  // Has the command output send the datagram; marks the cycle sent when a
  // primary command went out.
  int sendData();

  // The field zone of a point, LOC_ILLEGAL outside every zone.
  LocationType getLocation(AbsPosition position) const;

  float heardReceiverProbConf[MAX_TEAM_AGENTS][2];  // pass probability heard, server cycle
  bool sendFlag_;
  int serverTime_;
  short milliSecond_;
  TimeData time_;
  TimeData seeTimeData_;
  TimeData tempSeeTimeData_;      // when the next see is expected
  TimeData previousSeeTimeData_;  // the see before the latest
  int viewFrequency_;             // expected ms between sees, 0 before the first sense_body
  bool remaineSeeFromPreviousCycle_;
  bool decisionFlag_;
  bool senseRecieved_;
  bool seeRecieved_;
  Side side_;
  bool hasHole;
};

extern Situation situation;

#endif

// The talk side of the look-and-talk layer: which team message the player
// says in a cycle, which teammate it listens to, and the decoding of what it
// heard. The contact hub derives from it and drives it once per cycle.
#ifndef KESTADUN_AUDITORYSYSTEM_H
#define KESTADUN_AUDITORYSYSTEM_H

#include "BitAudio.h"
#include "Types.h"

// Teammates a player may listen to, best first.
const int ATTENTION_CANDIDATES = 5;

class AuditoryProcess : public CBitAuditory {
 public:
  AuditoryProcess();

  // Say plans: the one for INTERCEPT, BLOCK and STAY_FOR_BALL, and the one
  // for every other skill. myCycle is the own interception cycles less one.
  int auditoryForIntercept(short myCycle, bool race, const Command& command);
  int commonAuditorySystem(short myCycle, bool race, const Command& command);
  // Renders the message into sayBuffer; 0 when it holds no bit.
  int sumMsg();
  int sendMsg();
  int processHearMsg();
  int resetBuffer();

  // Attention choice: at most one attention command per call.
  int attentionSystem();
  int initializeAttention();
  // The advisor of ball owner NO; 0 for an owner without a list.
  int findBestAttentionPlayerForAdvise(int NO) const;
  int attentionForIntercept();
  int findBestAttentionPlayerForBall() const;
  int findLocationBasedAttentionPlayerForBall(bool negativePathFlag) const;
  int findBestAttentionPlayerForOffside() const;
  int findBestAttentionPlayer() const;
  // The candidate lists by uniform number: with the ball, and without it.
  int ballOwnerAttentionPlayers();
  int notBallOwnerAttentionPlayers();
  int locationBasedAttentionSystemWithBall(int NO);
  int locationBasedAttentionSystemWithoutBall(int NO);

  bool selfAnnounced;
  char sayBuffer[MAXAUDIOMESG];
  int pAuditoryBuffer;
  Time lastSpeakingTime;

  short attentionNo;  // the teammate listened to, 0 for none
  int bO_AttentionPlayerNO[ATTENTION_CANDIDATES];
  int nBO_AttentionPlayerNO[ATTENTION_CANDIDATES];

  // Set by the hub when the player needs news of the ball or of the offside
  // line in the next cycle.
  bool needBallInNextCycle;
  bool needOffsideInNextCycle;

 private:
  // Common terms of the say plans.
  bool amBallController(const Command& command) const;
  bool isBallSeenNow() const;
  bool ballSign() const;
  void sayBallItems(const Command& command);
  int startSay();
  int finishSay();
  // attentionNo = NO and, for a teammate other than me, the command.
  int attend(int NO);
  // The teammate nearest the ball among those standing where the ball
  // comes from; 0 for none.
  int nearestTeammateToBall(bool negativePath, int skipA, int skipB) const;

  int attentionInitCount_;
  Time lastInterceptAttentionTime_;
  int lastAttnNOForIntercept_;
};

#endif

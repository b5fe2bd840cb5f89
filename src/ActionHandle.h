// The command output: builds commands, queues them, writes the datagram,
// learns from the next sense_body which commands the server executed and
// offers their effects and the server's physics rates.
#ifndef KESTADUN_ACTIONHANDLE_H
#define KESTADUN_ACTIONHANDLE_H

#include "Geometry.h"
#include "Includes.h"
#include "Types.h"

// A fixed circular queue; one slot always stays free, so it holds
// MAX_SIZE - 1 elements. The slots live inside the object: nothing is
// allocated after construction.
template <class T>
class Queue {
 public:
  Queue() : front(0), rear(0), maxSize(MAX_SIZE) {}

  bool isEmpty() const { return front == rear; }
  bool isFull() const { return (rear + 1) % maxSize == front; }
  bool addQueue(const T& item) {
    if (isFull()) return false;
    rear = (rear + 1) % maxSize;
    queue[rear] = item;
    return true;
  }
  // Callers test isEmpty first.
  T delQueue() {
    front = (front + 1) % maxSize;
    return queue[front];
  }
  void initializeQueue() { front = rear; }

 private:
  T queue[MAX_SIZE];
  int front;  // the slot before the first element
  int rear;   // the slot of the last element
  int maxSize;
};

class ActionHandle {
 public:
  ActionHandle();

  // Builders: each fills cmd, clears isValid_ and stamps the server cycle; a
  // kind the builder does not take leaves cmd unchanged and gives false.
  bool createCommand(Actions action, float param1, float param2, Command& cmd);
  bool createCommand(Actions action, AbsPosition pos, Command& cmd);
  bool createCommand(Actions action, float param, Command& cmd);
  bool createCommand(Actions action, ViewWidth width, ViewQuality quality, Command& cmd);
  // The text is cut to the message room (10 characters).
  bool createCommand(Actions action, const char* message, Command& cmd);
  bool createCommand(Actions action, PlayerTeam team, short uniformNO, Command& cmd);
  bool createCommand(Actions action, Command& cmd);

  // Queueing: false when the queue was full and the command dropped. A
  // change_view whose width or quality is not a legal value is refused too.
  bool sendPrimaryCommand(Command cmd);
  bool setPrimaryAction(const Command& cmd);
  bool sendConcurrentCommand(Command cmd);
  bool setConcurrentAction(const Command& cmd);
  // A say of more than 10 characters is refused: the server would drop it and
  // a cut team message would not decode.
  bool say(const char* message);
  bool attentionTo(PlayerTeam team, short uniformNO);
  // "(attentionto off)".
  bool attentionToOff();
  bool turnNeck(float dir);
  bool changeView(ViewQuality quality, ViewWidth width);
  bool turn(float dir);
  bool move(float x, float y);
  bool move(AbsPosition pos);

  // Called for every sense_body before its counters are read.
  void setServerTime(int serverTime);
  int getServerTime() const { return serverTime_; }
  // Clears every confirmation and empties both queues.
  void initializeStorageDS();
  void setActionValid(Actions action);
  bool isActionValid(Actions action) const;
  // Counts the cycles in which neither the last body command was confirmed
  // nor a concurrent command had gone out; returns the count.
  int checkActionHandleHole();
  int getHoleCounter() const { return holeCounter_; }
  Actions getLastAction() const { return lastAction_; }
  int getLogTime() const { return logTime_; }
  // The last sent command of a kind (EMPTY for a kind never sent).
  const Command& getStoredCommand(Actions action) const;

  // Writes and sends the datagram: one primary command, the concurrent ones
  // in queue order, the say last. False when no primary command was queued
  // (nothing is sent and the concurrent commands stay).
  bool sendServerData();
  // Whether sendServerData would send.
  bool hasPrimaryCommand() const { return !primaryQueue.isEmpty(); }

  // The server's physics.
  float dashRate(float effort) const;
  float turnRate(float speed) const;
  float kickRate(float ballDir, float ballDist, float effort) const;
  // 1 - ((x / tackleDist)^6 + (|y| / 1.25)^6) of the ball in the player's frame.
  float tackleSuccessProb(AbsCoordinates playerToBall, float tackleDist) const;

  // Effects of the commands the latest sense_body confirmed.
  AbsCoordinates getMoveEffect() const;
  float getDashEffect(float effort) const;
  float getTurnEffect(float speed) const;
  float getTurnNeckEffect() const;
  RelCoordinates getKickEffect(float ballDir, float ballDist, float effort) const;
  // Ball acceleration of the confirmed tackle along the body, else 0.
  float getTackleEffect() const;

 private:
  bool isConfirmed(Actions action) const;
  void stamp(Command& cmd) const;
  bool queueConcurrent(const Command& cmd);
  // Write the text of one command into out; false leaves no text.
  bool writePrimaryText(const Command& cmd, char* out, int size);
  bool writeConcurrentText(const Command& cmd, char* out, int size);
  void store(const Command& cmd);
  void logCommnadForAnalyze(const Command& cmd) const;

  Queue<Command> primaryQueue;
  Queue<Command> concurrentQueue;
  Command storageHash[STORED_COMMANDS];
  Actions lastAction_;
  int serverTime_;
  int holeCounter_;
  bool concurrentFlag_;
  char sayMessage_[SAY_TEXT_SIZE];
  bool sayFlag_;
  int logTime_;
};

extern ActionHandle actionHandle;

#endif

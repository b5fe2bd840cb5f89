// The referee's play mode, its effects on the set-play flags and the coarse
// game state the decisions branch on.
#ifndef KESTADUN_PLAYMODESITUATION_H
#define KESTADUN_PLAYMODESITUATION_H

#include "Types.h"

// One reader's place in a count of events: whether any came since it last
// looked. Two texts of one step (the server's drop_ball and at once play_on)
// cannot hide the first from a reader that looks only once a cycle.
struct HeardCount {
  int seen = {};
  bool isNew(int count) {
    bool changed = count != seen;
    seen = count;
    return changed;
  }
};

class PlayModeSituation {
 public:
  // The situation supplies these; the defaults here are never the ones used.
  virtual int getServerTime() const { return 0; }
  virtual void setBallLost(bool) {}
  virtual void initializeDuringMatch(GameState, bool) {}
  virtual Side getSide() const { return SIDE_LEFT; }
  virtual void setSide(Side) {}

  int setPlayMode(PlayMode m);
  // The set-play flags for a change to m; the mode itself is left alone, so
  // a player can switch its flags to play on after its own kick.
  int updateOnchangeMode(PlayMode m);
  void setPrevPlayMode(PlayMode m) { prevPlayMode_ = m; }
  PlayMode getPlayMode() const { return playMode_; }
  PlayMode getPrevPlayMode() const { return prevPlayMode_; }
  // Folds the play mode into gameState and stamps when set plays began.
  GameState judgeGameState();
  bool isStopPlaying();

  bool isBeforeKickOff() const { return playMode_ == PM_BEFORE_KICK_OFF; }
  bool isGoalKickMode() const;
  bool isFreeKickMode() const;
  bool isBallInOurPossesion() const;
  bool isBallInTheirPossesion() const;
  bool isTimeOver() const;
  bool isOurCornerMode() const { return playMode_ == PM_MY_CORNER_KICK; }
  bool isOurKickInMode() const { return playMode_ == PM_MY_KICK_IN; }
  bool isOurGoalKickMode() const { return playMode_ == PM_MY_GOAL_KICK; }
  bool isOurFreeKickMode() const { return playMode_ == PM_MY_FREE_KICK; }
  bool isOurKickOffMode() const { return playMode_ == PM_MY_KICK_OFF; }
  bool isOurOffsideMode() const { return playMode_ == PM_MY_OFFSIDE; }
  bool isOurFoulMode() const { return playMode_ == PM_MY_FOUL; }
  bool isOurGoalieCatchBallMode() const { return playMode_ == PM_MY_GOALIE_CATCH_BALL; }

  PlayMode playMode_ = PM_BEFORE_KICK_OFF;
  PlayMode prevPlayMode_ = PM_BEFORE_KICK_OFF;
  GameState gameState = GS_STOP;
  bool clockStop = false;
  bool goalieKick = false;
  bool goalieCatch = false;
  // Play modes other than play on heard so far: a drop ball heard with the
  // play on that follows it in the same cycle still counts.
  int stopsHeard = {};
  // Drop balls heard so far; each reader keeps its own HeardCount of them.
  int dropsHeard = {};
  int timeStartMyPlaceKick = -1;  // server cycle our current set play began, -1 none
  int timeStartPlaceKick = {};    // server cycle the current set play of either side began
};

#endif

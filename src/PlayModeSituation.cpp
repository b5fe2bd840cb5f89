/*
 * Turns referee modes into two layers of state. setPlayMode stores the mode, counts it and runs
 * updateOnchangeMode, which changes the goalie and clock flags at once; judgeGameState later folds
 * the stored mode, together with the goalieKick flag left behind, into gameState and the set-play
 * start times. Since judgeGameState writes these fields, even the question isStopPlaying changes
 * state. The possession tests read the stored mode alone.
 */
#include "PlayModeSituation.h"

namespace {
// The offence modes are crossed: PM_THEIR_OFFSIDE or PM_THEIR_FOUL gives the ball to us, so it
// belongs here and its PM_MY_ twin in isTheirSetPlay.
bool isOurSetPlay(PlayMode m) {
  switch (m) {
    case PM_MY_KICK_OFF:
    case PM_MY_KICK_IN:
    case PM_MY_FREE_KICK:
    case PM_MY_CORNER_KICK:
    case PM_MY_GOAL_KICK:
    case PM_THEIR_OFFSIDE:
    case PM_THEIR_FOUL:
    case PM_THEIR_BACK_PASS:
    case PM_THEIR_FREE_KICK_FAULT:
      return true;
    default:
      return false;
  }
}

bool isTheirSetPlay(PlayMode m) {
  switch (m) {
    case PM_THEIR_KICK_OFF:
    case PM_THEIR_KICK_IN:
    case PM_THEIR_FREE_KICK:
    case PM_THEIR_CORNER_KICK:
    case PM_THEIR_GOAL_KICK:
    case PM_MY_OFFSIDE:
    case PM_MY_FOUL:
    case PM_MY_BACK_PASS:
    case PM_MY_FREE_KICK_FAULT:
      return true;
    default:
      return false;
  }
}

// Negative, so that a set play starting in server cycle 0 still counts as stamped; it must match
// the initial value of timeStartMyPlaceKick.
const int NO_SET_PLAY = -1;
}  // namespace

int PlayModeSituation::setPlayMode(PlayMode m) {
  // Saved before the overwrite; hearing the same mode twice leaves both fields equal.
  prevPlayMode_ = playMode_;
  playMode_ = m;
  if (m != PM_PLAY_ON) stopsHeard++;
  if (m == PM_DROP_BALL) dropsHeard++;
  updateOnchangeMode(m);
  return 1;
}

// A flag that a case does not mention keeps its value. PM_MY_GOALIE_CATCH_BALL sets goalieKick and
// goalieCatch, a following PM_MY_FREE_KICK changes clockStop alone, and both goalie flags last
// until PM_PLAY_ON clears them.
int PlayModeSituation::updateOnchangeMode(PlayMode m) {
  switch (m) {
    case PM_BEFORE_KICK_OFF:
    case PM_TIME_OVER:
    case PM_TIME_UP_WITHOUT_A_TEAM:
    case PM_TIME_UP:
    case PM_MY_FREE_KICK_FAULT:
    case PM_THEIR_FREE_KICK_FAULT:
    case PM_HALF_TIME:
    case PM_TIME_EXTENDED:
    case PM_MY_OFFSIDE:
      goalieKick = false;
      goalieCatch = false;
      clockStop = true;
      break;
    case PM_PLAY_ON:
      goalieKick = false;
      goalieCatch = false;
      clockStop = false;
      break;
    case PM_MY_KICK_OFF:
    case PM_THEIR_KICK_OFF:
    case PM_MY_FREE_KICK:
    case PM_THEIR_FREE_KICK:
      clockStop = false;
      break;
    case PM_MY_GOAL_KICK:
      goalieKick = true;
      clockStop = true;
      break;
    case PM_MY_GOAL:
    case PM_THEIR_GOAL:
    case PM_MY_BACK_PASS:
    case PM_THEIR_BACK_PASS:
    case PM_THEIR_OFFSIDE:
      clockStop = true;
      break;
    case PM_DROP_BALL:
      clockStop = false;
      goalieCatch = false;
      goalieKick = false;
      setBallLost(true);
      // When reached through setPlayMode, gameState is still the state judged for an earlier mode,
      // since judgeGameState has not yet run for the drop ball.
      initializeDuringMatch(gameState, true);
      break;
    case PM_MY_GOALIE_CATCH_BALL:
      goalieKick = true;
      goalieCatch = true;
      break;
    case PM_THEIR_GOALIE_CATCH_BALL:
      goalieKick = false;
      goalieCatch = true;
      break;
    default:
      break;
  }
  return 1;
}

GameState PlayModeSituation::judgeGameState() {
  switch (playMode_) {
    case PM_BEFORE_KICK_OFF:
    case PM_TIME_OVER:
    case PM_MY_GOAL:
    case PM_THEIR_GOAL:
    case PM_MY_GOALIE_CATCH_BALL:
    case PM_THEIR_GOALIE_CATCH_BALL:
      gameState = GS_STOP;
      timeStartMyPlaceKick = NO_SET_PLAY;
      return gameState;
    case PM_PLAY_ON:
    case PM_DROP_BALL:
      // A goal kick of ours is still being taken until play_on clears it.
      if (!goalieKick) gameState = GS_PLAYING;
      timeStartMyPlaceKick = NO_SET_PLAY;
      return gameState;
    default:
      break;
  }
  if (isOurSetPlay(playMode_)) {
    gameState = GS_MY_PLACEKICK;
    // Stamped on the first judgement and kept on later ones. Going straight from PM_THEIR_FOUL to
    // PM_MY_FREE_KICK therefore keeps the earlier start.
    if (timeStartMyPlaceKick == NO_SET_PLAY) {
      timeStartMyPlaceKick = getServerTime();
      timeStartPlaceKick = timeStartMyPlaceKick;
    }
  } else if (isTheirSetPlay(playMode_)) {
    gameState = GS_THEIR_PLACEKICK;
    goalieKick = false;
    timeStartMyPlaceKick = NO_SET_PLAY;
    timeStartPlaceKick = getServerTime();
  } else {
    gameState = GS_OTHER;
    timeStartMyPlaceKick = NO_SET_PLAY;
  }
  return gameState;
}

bool PlayModeSituation::isStopPlaying() { return judgeGameState() != GS_PLAYING; }

bool PlayModeSituation::isGoalKickMode() const {
  return playMode_ == PM_MY_GOAL_KICK || playMode_ == PM_THEIR_GOAL_KICK;
}

bool PlayModeSituation::isFreeKickMode() const {
  return playMode_ == PM_MY_FREE_KICK || playMode_ == PM_THEIR_FREE_KICK;
}

bool PlayModeSituation::isBallInOurPossesion() const { return isOurSetPlay(playMode_); }

bool PlayModeSituation::isBallInTheirPossesion() const { return isTheirSetPlay(playMode_); }

bool PlayModeSituation::isTimeOver() const {
  return playMode_ == PM_TIME_OVER || playMode_ == PM_TIME_UP_WITHOUT_A_TEAM ||
         playMode_ == PM_TIME_UP || playMode_ == PM_HALF_TIME;
}

#include "Perception.h"

#include <cmath>

#include "Situation.h"
#include "WorldModel.h"

namespace {
int myNO() { return worldModel.getMyUniformNO(); }

bool kickable(ObjectTypes type, int no) { return worldModel.isBallKickable(type, static_cast<char>(no)); }

bool seenNow(ObjectTypes type, int no) {
  return worldModel.getObjectsConfidence(type, static_cast<char>(no)) == 0;
}

bool seenWithBall(ObjectTypes type, int no) { return seenNow(type, no) && kickable(type, no); }

// Cycles to the ball, less a tenth of the distance: far players are seen
// less well, so their estimate is trusted less.
int raceCycles(const InterceptionInfo& inf, ObjectTypes type, int no) {
  float dist = worldModel.getObjectsRelPosition(type, static_cast<char>(no)).dist;
  return inf.cycles - static_cast<int>(std::trunc(0.1f * dist));
}
}  // namespace

void BallPerception::findMostProbOpponentToBall() {
  int best = 0;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    const InterceptionInfo& inf = situation.opponentInf[no];
    if (inf.valid && (best == 0 || inf.cycles < situation.opponentInf[best].cycles)) best = no;
  }
  situation.mostProbOpponentToBall = best;
}

void BallPerception::findMostProbTeammateToBall() {
  int best = 0;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (no == myNO()) continue;
    const InterceptionInfo& inf = situation.teammateInf[no];
    if (inf.valid && (best == 0 || inf.cycles < situation.teammateInf[best].cycles)) best = no;
  }
  if (best == 1 && situation.teammateInf[1].point.x > GOALIE_INTERCEPT_MAX_X) best = 0;
  situation.mostProbTeammateToBall = best;
}

bool BallPerception::amIMostProbTeamateToBall() const {
  int t = situation.mostProbTeammateToBall;
  return t == 0 || situation.myInf.cycles < situation.teammateInf[t].cycles;
}

int BallPerception::getControllerNUM(PlayerTeam team) const {
  if (team == TEAMMATE_TEAM) return situation.numMyBallController;
  if (team == OPPONENT_TEAM) return situation.numTheirBallController;
  return -1;
}

TriForm BallPerception::isBallInMyControl() const { return kickable(SELF, 0) ? TRUE : FALSE; }

bool BallPerception::isBallLastPlayedByTeammate() const {
  const int last = situation.lastOurBallPlayer;
  return last != 0 && last != myNO();
}

bool BallPerception::anyPlayerSeenWithBall() const {
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (seenWithBall(TEAMMATE, no)) return true;
    if (seenWithBall(OPPONENT, no)) return true;
  }
  return false;
}

// Who of us played the ball last: my own kick of the last cycle, then
// whoever is seen with the ball now; an opponent seen with it wins over
// everyone of ours. A referee's stop starts afresh, but the taker of a set
// play is still seen with the ball.
void BallPerception::updateLastOurBallPlayer() {
  int& last = situation.lastOurBallPlayer;
  if (situation.getPlayMode() != PM_PLAY_ON) last = 0;
  if (situation.prevCommand.action == DID_KICK) last = myNO();
  for (int no = 1; no < MAX_TEAM_AGENTS; no++)
    if (no != myNO() && seenWithBall(TEAMMATE, no)) last = no;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++)
    if (seenWithBall(OPPONENT, no)) last = 0;
}

bool BallPerception::anyListedControllerStillHasBall() const {
  for (int k = 0; k < situation.numMyBallController && k < MAX_TEAM_AGENTS; k++) {
    int no = situation.myBallController[k];
    if (no == myNO()) {
      if (kickable(SELF, 0)) return true;
    } else if (no > 0 && no < MAX_TEAM_AGENTS && seenWithBall(TEAMMATE, no)) {
      return true;
    }
  }
  for (int k = 0; k < situation.numTheirBallController && k < MAX_TEAM_AGENTS; k++) {
    int no = situation.theirBallController[k];
    if (no > 0 && no < MAX_TEAM_AGENTS && seenWithBall(OPPONENT, no))
      return true;
  }
  return false;
}

void BallPerception::initializeBallSituation() {
  if (situation.ballFree) {
    if (anyPlayerSeenWithBall()) situation.ballFree = false;
  } else if (seenNow(BALL, 0)) {
    situation.ballFree = !anyListedControllerStillHasBall();
  }
}

void BallPerception::listControllers() {
  situation.numMyBallController = 0;
  situation.numTheirBallController = 0;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    const InterceptionInfo& theirs = situation.opponentInf[no];
    if (theirs.valid && theirs.cycles == 0)
      situation.theirBallController[situation.numTheirBallController++] = static_cast<short>(no);
    if (no == myNO()) continue;
    const InterceptionInfo& ours = situation.teammateInf[no];
    if (ours.valid && ours.cycles == 0)
      situation.myBallController[situation.numMyBallController++] = static_cast<short>(no);
  }
  if (kickable(SELF, 0) && situation.numMyBallController < MAX_TEAM_AGENTS)
    situation.myBallController[situation.numMyBallController++] = static_cast<short>(myNO());
}

void BallPerception::setFirstToBall() {
  const int o = situation.mostProbOpponentToBall;
  const int t = situation.mostProbTeammateToBall;
  const int m = situation.myInf.cycles;
  const int co = o ? raceCycles(situation.opponentInf[o], OPPONENT, o) : 0;
  const int ct = t ? raceCycles(situation.teammateInf[t], TEAMMATE, t) : 0;

  enum { ME, MATE, THEM } winner = ME;
  if (o == 0 && t != 0) {
    winner = ct < m ? MATE : ME;
  } else if (o != 0 && t == 0) {
    winner = co < m ? THEM : ME;
  } else if (o != 0 && t != 0) {
    if (ct < m)
      winner = co < ct ? THEM : MATE;
    else
      winner = co < m ? THEM : ME;
  }

  switch (winner) {
    case ME:
      situation.mostProbBallController = static_cast<short>(myNO());
      situation.ballFreeCycles = static_cast<short>(m);
      situation.ballFree = !kickable(SELF, 0);
      break;
    case MATE:
      situation.mostProbBallController = static_cast<short>(t);
      situation.ballFreeCycles = static_cast<short>(ct > 0 ? ct : 0);
      situation.ballFree = situation.teammateInf[t].cycles != 0 && !kickable(TEAMMATE, t);
      break;
    case THEM:
      situation.mostProbBallController = static_cast<short>(o + OPPONENT_NO_OFFSET);
      situation.ballFreeCycles = static_cast<short>(co > 0 ? co : 0);
      situation.ballFree = situation.opponentInf[o].cycles != 0 && !kickable(OPPONENT, o);
      break;
  }
}

void BallPerception::setTeamControl() {
  if (situation.ballFree) return;
  situation.ballFreeCycles = 0;
  if (situation.numTheirBallController == 0 &&
      situation.mostProbBallController <= OPPONENT_NO_OFFSET)
    situation.teamController = 1.0f;
  else if (situation.numMyBallController > 0 || kickable(SELF, 0))
    situation.teamController = 0.5f;
  else
    situation.teamController = 0.0f;
}

void BallPerception::determineBallSituation() {
  findMostProbOpponentToBall();
  findMostProbTeammateToBall();
  listControllers();
  setFirstToBall();
  setTeamControl();
  updateLastOurBallPlayer();
  situation.effectiveBallPos = worldModel.ballPosition();

  if (situation.numTheirBallController > 0)
    situation.ballControllerTeam = OPPONENT_TEAM;
  else if (situation.numMyBallController > 0)
    situation.ballControllerTeam = TEAMMATE_TEAM;
  // A teammate's message that named the controller settles it for us; a
  // cycle in which no message named one leaves the team as seen.
  if (situation.hearBallController != 0 &&
      situation.hearBallController == situation.hearInfDisableNO)
    situation.ballControllerTeam = TEAMMATE_TEAM;
  situation.hearBallController = 0;
}

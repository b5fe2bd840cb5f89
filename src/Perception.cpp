#include "Perception.h"

#include <cmath>

#include "ConfigurationData.h"
#include "Situation.h"
#include "WorldModel.h"

namespace {
int myNO() { return worldModel.getMyUniformNO(); }

bool kickable(ObjectTypes type, int no) { return worldModel.isBallKickable(type, static_cast<char>(no)); }

bool seenNow(ObjectTypes type, int no) {
  return worldModel.getObjectsConfidence(type, static_cast<char>(no)) == 0;
}

bool seenWithBall(ObjectTypes type, int no) { return seenNow(type, no) && kickable(type, no); }

bool isOpponentCode(int kicker) { return kicker > OPPONENT_NO_OFFSET; }

bool isOursCode(int kicker) { return kicker > 0 && kicker <= OPPONENT_NO_OFFSET; }

// The nearest player of a side seen lately within `reach` of a point, 0 none;
// never the player himself.
int nearestWithin(PlayerTeam team, AbsPosition point, float reach) {
  float dist = INFINIT;
  const int no = worldModel.getNearestObjectInSetToPoint(team, point, dist, true, RECENTLY_SEEN_CONF, 0);
  return dist <= reach ? no : 0;
}

// A player of a side whose tackle is first seen this cycle, near where the
// ball was or is; 0 none.
int freshTackler(ObjectTypes type, AbsPosition before, AbsPosition now) {
  const float reach = configurationData.tackleDist + KICK_SIGN_REACH_MARGIN;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    const char n = static_cast<char>(no);
    if ((type == TEAMMATE && no == myNO()) || !seenNow(type, no)) continue;
    if (!worldModel.isPlayerTackled(type, n) ||
        worldModel.getPlayerTimeTackle(type, n) != situation.getServerTime())
      continue;
    const AbsPosition p = worldModel.getObjectsAbsPosition(type, n);
    if (p.dist(before) <= reach || p.dist(now) <= reach) return no;
  }
  return 0;
}

// Whether the ball moves otherwise than its decay over `gap` cycles from the
// velocity it had: a kick, a tackle or a collision.
bool ballVelocityChanged(AbsVelocity before, int gap) {
  const AbsVelocity expected = before * static_cast<float>(std::pow(configurationData.ballDecay, gap));
  return (worldModel.getObjectsAbsVelocity(BALL, 0) - expected).getMagnitude() > KICK_SIGN_VEL_CHANGE;
}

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

bool BallPerception::isCatchABackPass() const {
  const Situation::KickRecord& r = situation.kickRecord;
  if (!isOursCode(r.last)) return false;
  return !(r.last == myNO() && isOpponentCode(r.beforeLast));
}

bool BallPerception::anyPlayerSeenWithBall() const {
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (seenWithBall(TEAMMATE, no)) return true;
    if (seenWithBall(OPPONENT, no)) return true;
  }
  return false;
}

// The signs of who touched the ball between the cycle judged last and this
// one. My own kick is known; a teammate's or an opponent's is read from the
// ball's velocity changing with him within reach of it, or from his tackle.
// A teammate within kick reach explains a change before an opponent does,
// unless the opponent is seen tackling.
void BallPerception::readKickSigns(int gap, int& ourKicker, int& theirKicker) const {
  const AbsPosition before = situation.prevBallPos;
  const AbsPosition now = worldModel.ballPosition();
  const bool changed = gap > 0 && gap <= KICK_SIGN_MAX_GAP && ballVelocityChanged(situation.prevBallVel, gap);
  const Actions mine = situation.prevCommand.action;
  ourKicker = 0;
  theirKicker = freshTackler(OPPONENT, before, now);
  if (gap > 0 && (mine == DID_KICK || (mine == DID_TACKLE && changed))) ourKicker = myNO();
  if (ourKicker == 0) ourKicker = freshTackler(TEAMMATE, before, now);
  if (!changed || ourKicker != 0 || theirKicker != 0) return;
  ourKicker = nearestWithin(TEAMMATE_TEAM, before, configurationData.kickableArea + KICK_SIGN_REACH_MARGIN);
  if (ourKicker == 0)
    theirKicker = nearestWithin(OPPONENT_TEAM, before, configurationData.tackleDist + KICK_SIGN_REACH_MARGIN);
}

// The referee's record, kept as it keeps it: a new kicker pushes the last
// one back, the same kicker again changes nothing, both sides in one cycle
// empty it. The cycle's touches were taken under the play mode seen before,
// so a stop of play empties the record after them.
void BallPerception::updateKickRecord() {
  Situation::KickRecord& r = situation.kickRecord;
  const int now = situation.getServerTime();
  if (now != r.cycle) {
    int ours = 0, theirs = 0;
    readKickSigns(r.cycle == MIN_INFINITY ? 0 : now - r.cycle, ours, theirs);
    const int kicker = theirs != 0 ? theirs + OPPONENT_NO_OFFSET : ours;
    r.touchedByOther = theirs != 0 || (ours != 0 && ours != myNO());
    if (ours != 0 && theirs != 0) {
      r.last = r.beforeLast = 0;
    } else if (kicker != 0 && kicker != r.last) {
      r.beforeLast = r.last;
      r.last = kicker;
    }
    r.cycle = now;
  }
  const PlayMode mode = situation.getPlayMode();
  if (mode != r.mode && mode != PM_PLAY_ON) r.last = r.beforeLast = 0;
  r.mode = mode;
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
  updateKickRecord();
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

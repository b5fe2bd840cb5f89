// The play with the ball that serves every post: the shot test, the
// straight-dribble permission, the fallback post's whole play with the ball
// and the generic decisions by field zone.
#include <cmath>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Decision.h"
#include "Includes.h"
#include "OpponentGaps.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

// The remembered best action of a kind, or null when the memory holds none.
const SimBaseAction* remembered(const BestActionMemory& memory) {
  return memory.valid ? memory.simBaseAction : nullptr;
}

float nearestOpponentDist(AbsPosition point, bool useGoalie, int conf) {
  float dist = INFINIT;
  worldModel.getNearestObjectInSetToPoint(OPPONENT_TEAM, point, dist, useGoalie, conf, 0);
  return dist;
}

// The steps of the generic zone decisions. A step returns true when it is
// taken: it wrote the primary command and recorded the skill.
struct ZoneSteps {
  Decision& d;
  AbsPosition me = worldModel.getMyAbsPosition();
  float body = worldModel.getMyBodyDir();
  float dOpp = nearestOpponentDist(me, true, GOOD_CONF);
  int s = sign(static_cast<float>(me.y));
  AbsPosition G = AbsPosition(AbsCoordinates(52.5f, static_cast<float>(me.y)));

  bool facingBackwards() const { return isWithin(90, -90, body); }

  bool turnByDribble() {
    d.Dribble::run(d.primaryCommand, G, false);
    d.skillType = TURN;
    return true;
  }

  // A pass to the chosen receiver; minX leaves out receivers not beyond it.
  bool receiverPass(float thr, float endSpeed, bool backPass = false, float minX = -INFINIT) {
    if (!d.findBestPassReceiver(thr, backPass)) return false;
    AbsPosition at =
        worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(d.passReceiverPlayerNO));
    if (at.x <= minX) return false;
    d.kickForPass(at, endSpeed, d.primaryCommand);
    d.skillType = PASS;
    return true;
  }

  // The dribble plans into the command even when the zone's condition then
  // refuses it; a later step writes over it.
  bool directDribble(AbsPosition target, bool condition = true) {
    if (!d.Dribble::run(d.primaryCommand, target, false) || !condition) return false;
    d.skillType = DRIBBLE;
    return true;
  }

  bool positionSectorClear(float power) { return d.widestGapClear(d.positionSector(), power); }

  bool sideSectorClear(float power) { return d.widestGapClear(d.sideSector(true), power); }

  bool segmentSectorClear(AbsCoordinates a, AbsCoordinates b, float power) {
    return d.widestGapClear(d.segmentSector(a, b), power);
  }

  static AbsPosition point(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }
};

}  // namespace

bool Decision::firstDecisionForAll(float shootProb) {
  int theirGoalieConf =
      worldModel.getObjectsConfidence(OPPONENT, static_cast<char>(worldModel.getTheirGoalieNO()));
  AbsPosition me = worldModel.getMyAbsPosition();
  const AbsPosition& goal = configurationData.theirGoalPoint;
  if (me.dist(goal) >= SHOT_TEST_DIST) return false;
  AbsPosition shootPoint;
  bool good = shootTowardGoal(shootPoint, shootProb);
  // Without a fresh sight of their goalkeeper the model cannot judge the
  // shot; a fresh view of the goal is then enough.
  bool shoot = (good && theirGoalieConf >= SHOT_FRESH_CONF) ||
               (getPassPointConfidence(goal) >= SHOT_FRESH_CONF && theirGoalieConf < SHOT_FRESH_CONF);
  if (!shoot) return false;
  // A blind shot that the model found no target for goes at the goal's centre.
  if (shootPoint.x >= INFINIT) shootPoint = goal;
  float speed = nearestOpponentDist(me, true, SHOT_FRESH_CONF) >= SHOT_PRESS_DIST
                    ? SHOT_FREE_SPEED
                    : SHOT_PRESSED_SPEED;
  kickForShoot(shootPoint, speed, primaryCommand);
  skillType = SHOOT;
  return true;
}

bool Decision::isStraightDribblePermission(StraightArea area) {
  if (area < 0 || area >= STRAIGHT_AREAS) return true;
  const float* size = STRAIGHT_AREA_SIZES[area];  // behind, ahead, to each side
  AbsPosition me = worldModel.getMyAbsPosition();
  float x = static_cast<float>(me.x), y = static_cast<float>(me.y);
  Rectangle dribbleRect(x - size[0], x + size[1], y + size[2], y - size[2]);
  AbsPosition midPoint(AbsCoordinates(x + STRAIGHT_MID_AHEAD, y));
  float dist = INFINIT;
  int nearOpponentNO = worldModel.getNearestObjectInSetToPoint(OPPONENT_TEAM, midPoint, dist, false,
                                                              VERY_GOOD_CONF, 0);
  if (nearOpponentNO == 0) return true;
  char no = static_cast<char>(nearOpponentNO);
  return !(dribbleRect.isWithin(worldModel.getObjectsAbsPosition(OPPONENT, no)) &&
           !worldModel.isPlayerTackled(OPPONENT, no, STRAIGHT_TACKLED_CYCLES));
}

void Decision::playWithBallForAll() {
  if (situation.judgeGameState() != GS_PLAYING || !worldModel.isBallKickable(SELF, 0)) return;
  if (firstDecisionForAll(PLAY_SHOT_PROB)) return;
  float dist = nearestOpponentDist(worldModel.getMyAbsPosition(), true, GOOD_CONF);
  float ballSpeed = worldModel.getObjectsRelVelocity(BALL, 0).dist;
  if (ballSpeed > FREEZE_BALL_SPEED && dist > FREEZE_OPP_DIST &&
      situation.lastSkillBeIntercept != DRIBBLE) {
    freezeBall(primaryCommand);
    skillType = FREEZE;
    return;
  }
  playSimulatedActions(true);
}

void Decision::simulateOwnAction(bool simulate, SkillsType kind) {
  int myNO = worldModel.getMyUniformNO();
  if (simulate) Simulator::run(MYSELF_SIM, kind, myNO, myNO);
}

void Decision::playSimulatedActions(bool simulate) {
  const float ballSpeed = worldModel.getObjectsRelVelocity(BALL, 0).dist;
  simulateOwnAction(simulate, PASS);
  const SimBaseAction* pass = remembered(situation.bestPassActionsMemory[0]);
  if (pass && pass->baseValue > PLAY_ACTION_VALUE && ballSpeed < FREEZE_BALL_SPEED) {
    exec(primaryCommand, pass->skillType);
    skillType = PASS;
    return;
  }
  simulateOwnAction(simulate, DRIBBLE);
  const SimBaseAction* dribble = remembered(situation.bestDribbleActionsMemory[0]);
  // The rating plans no command: without this plan the dribble would send
  // whatever an earlier cycle's dribble planned. A plan that fails (an
  // opponent gets the ball, or it leaves the field) is not played.
  if (dribble && dribble->value > PLAY_ACTION_VALUE && Dribble::run(dribble->absPos, false)) {
    exec(primaryCommand, DRIBBLE);
    skillType = DRIBBLE;
    return;
  }
  simulateOwnAction(simulate, BACK_PASS);
  const SimBaseAction* backPass = remembered(situation.bestBackPassActionsMemory[0]);
  if (backPass && backPass->baseValue > PLAY_ACTION_VALUE) {
    exec(primaryCommand, backPass->skillType);
    skillType = BACK_PASS;
    return;
  }
  // The dribble and back-pass runs fill only their own memories: this is
  // still the pass run's best, now taken whatever the ball's speed.
  pass = remembered(situation.bestPassActionsMemory[0]);
  if (pass && pass->baseValue > PLAY_WEAK_PASS_VALUE) {
    exec(primaryCommand, pass->skillType);
    skillType = PASS;
    return;
  }
  clear(primaryCommand);
  skillType = CLEAR;
}

void Decision::location1Decision() {
  ZoneSteps z{*this};
  if (z.dOpp > 2 && z.facingBackwards() && z.turnByDribble()) return;
  if (z.dOpp < 2 && z.facingBackwards()) return;
  if (z.receiverPass(0.6f, NORMAL_PASS, false, -30)) return;
  if (z.directDribble(z.G)) return;
  z.positionSectorClear(100);
}

void Decision::location2Decision() {
  ZoneSteps z{*this};
  if (z.dOpp > 1.5f && z.facingBackwards() && z.turnByDribble()) return;
  if (z.facingBackwards() &&
      z.receiverPass(0.7f, NORMAL_PASS, worldModel.getMyUniformNO() > LAST_DEFENDER_UNIFORM_NO))
    return;
  if (z.receiverPass(0.7f, NORMAL_PASS)) return;
  if (z.directDribble(z.G)) return;
  if (z.receiverPass(0.5f, FAST_PASS)) return;
  z.sideSectorClear(80);
}

void Decision::location3Decision() {
  ZoneSteps z{*this};
  if (z.receiverPass(0.65f, NORMAL_PASS)) return;
  if (z.directDribble(z.G)) return;
  if (z.receiverPass(0.5f, FAST_PASS)) return;
  z.segmentSectorClear(AbsCoordinates(32, 0), AbsCoordinates(52.5f, 20.0f * z.s), 80);
}

void Decision::location4Decision() {
  ZoneSteps z{*this};
  if (z.directDribble(z.G)) return;
  if (z.receiverPass(0.7f, NORMAL_PASS)) return;
  if (z.receiverPass(0.5f, FAST_PASS)) return;
  z.segmentSectorClear(AbsCoordinates(20, -35.0f * z.s), AbsCoordinates(36, -35.0f * z.s), 80);
}

void Decision::location5Decision() {
  ZoneSteps z{*this};
  // Near their goal line a receiver a little behind still helps, if he is
  // well inside their half.
  const float thresholds[2] = {0.7f, 0.6f}, speeds[2] = {NORMAL_PASS, FAST_PASS};
  for (int k = 0; k < 2; k++) {
    if (z.receiverPass(thresholds[k], speeds[k])) return;
    if (z.me.x > 45 && z.receiverPass(thresholds[k], speeds[k], true, 30)) return;
  }
  bool wide = std::fabs(z.me.y) > 18;
  if (z.directDribble(ZoneSteps::point(52.5f, 27.0f * z.s), z.me.x < 40 && wide)) return;
  if (z.directDribble(ZoneSteps::point(47.5f, 0), z.me.x > 40 && wide)) return;
  z.segmentSectorClear(AbsCoordinates(35, -35.0f * z.s), AbsCoordinates(50, -35.0f * z.s), 80);
  kickForPass(ZoneSteps::point(38, 0), NORMAL_PASS, primaryCommand);
}

void Decision::location6Decision() {
  ZoneSteps z{*this};
  if (firstDecisionForAll(0.7f)) return;
  if (z.receiverPass(0.7f, NORMAL_PASS)) return;
  if (z.receiverPass(0.5f, FAST_PASS)) return;
  if (z.directDribble(ZoneSteps::point(52.5f, -27.0f * z.s), std::fabs(z.me.y) > 18)) return;
  AbsPosition target;
  if (shootTowardGoal(target, 0.6f)) {
    kickForShoot(target, SHOT_FREE_SPEED, primaryCommand);
  } else {
    // Without a good target alternate between the two corners.
    float y = situation.getTime() % 2 == 0 ? 6.5f : -6.5f;
    kickForShoot(ZoneSteps::point(53, y), SHOT_FREE_SPEED, primaryCommand);
  }
  skillType = SHOOT;
}

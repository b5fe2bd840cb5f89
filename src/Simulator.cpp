// The dribble path planner and the action simulator: candidates built once a
// cycle into fixed storage, rated, and the best of each kind handed to the
// situation's memory.
#include "Simulator.h"

#include <cmath>

#include "ConfigurationData.h"
#include "Formations.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

// The world model takes the uniform number as a char, hence the cast; numbers start at 1, not 0.
AbsPosition teammatePosition(int NO) {
  return worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(NO));
}

// Through kinds aim at a point in space instead of at the receiver, and updateBaseValue holds them
// to their own view confidence limit.
bool isThroughKind(SkillsType skillType) {
  return skillType == THROUGH_PASS || skillType == BACK_T_PASS;
}

}  // namespace

// This split steers a whole simulator run: pass kinds go through the receivers' candidates, and
// other kinds can reach only the ball owner's.
bool isPassKind(SkillsType skillType) {
  return skillType == PASS || skillType == THROUGH_PASS || isBackPassKind(skillType);
}

bool isBackPassKind(SkillsType skillType) {
  return skillType == BACK_PASS || skillType == BACK_T_PASS;
}

// ---------------------------------------------------------------------------
// Dribble path planner

DribbleSimulator::DribbleSimulator() : dribbelAction() {
  dribbelAction.skillType = DRIBBLE;
  dribbelAction.value = dribbelAction.baseValue = 1;
}

// The planner produces a single point and does not rate it, so value and base value are fixed at
// 1.
void DribbleSimulator::setDribbleAction(AbsPosition point) {
  dribbelAction.absPos = point;
  dribbelAction.skillType = DRIBBLE;
  dribbelAction.value = 1;
  dribbelAction.baseValue = 1;
}

// Leaves position untouched when it returns false, so callers must test the result before they
// read it.
bool DribbleSimulator::dribbleOpponentPosition(AbsPosition& position) const {
  const int opp = getDribbleOpponentNO();
  if (!isUniformNumber(opp)) return false;
  position = worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(opp));
  return true;
}

// A small state machine kept in the situation, so it carries over between calls. A clear path
// leads straight to dribblePos; a blocked one enters the danger state with a bend to one side.
// While in danger the path is not tested again: the dribble carries on from its stored angle until
// endOfDanger2 is true, and then initPath aims at dribblePos anew.
int DribbleSimulator::runDribbelSimulator2(SimulType simulType, AbsPosition dribblePos,
                                           int ballOwnerNO) {
  const float dir = (dribblePos - teammatePosition(ballOwnerNO)).angle();
  if (!situation.inStateDanger && continuingPathIsSuccessful2(ballOwnerNO, dir)) {
    continuingPath(ballOwnerNO, simulType, dribblePos);
    situation.inStateDanger = false;
  } else if (!situation.inStateDanger) {
    situation.inStateDanger = true;
    timeDanger = situation.getTime();
    getPathInDangerState2(ballOwnerNO, simulType, dir);
  } else if (!endOfDanger2(ballOwnerNO)) {
    continuingPath(ballOwnerNO, simulType);
  } else {
    situation.inStateDanger = false;
    initPath(ballOwnerNO, simulType, dribblePos);
  }
  situation.checkForBestAction(&dribbelAction, simulType, DRIBBLE, ballOwnerNO, ballOwnerNO);
  return 1;
}

// Tells whether the line from the player in direction dir can be kept. A dribble opponent
// predicted to be close in the next cycle ends the test with true, before the other opponents are
// looked at.
bool DribbleSimulator::continuingPathIsSuccessful2(int myNO, float dir) {
  const AbsPosition P = teammatePosition(myNO);
  const int dribbleOpp = getDribbleOpponentNO();
  if (isUniformNumber(dribbleOpp) &&
      worldModel.predictObjectsPosAfterNrCycles(OPPONENT, static_cast<char>(dribbleOpp), 1, 0.0f)
              .dist(P) < DRIBBLE_OPP_NEAR_DIST)
    return true;
  const Line path(Ray(P, dir));
  const float myBody = worldModel.getMyBodyDir();
  for (int i = 1; i < MAX_TEAM_AGENTS; i++) {
    const char no = static_cast<char>(i);
    // An opponent not seen recently has an unreliable position and body direction, so he cannot
    // block the path.
    if (worldModel.getObjectsConfidence(OPPONENT, no) < RECENTLY_SEEN_CONF) continue;
    const float hisBody = worldModel.getPlayerBodyDir(OPPONENT, no);
    // Only opponents roughly facing the player count. With my body at 10 and his at -170 the
    // difference is 360, which normalises to 0, head-on; with both at 10 it is 180 and he is
    // skipped.
    if (std::fabs(dirNormalize(myBody + 180 - hisBody)) > DRIBBLE_OPP_FACING_DEGREES) continue;
    const AbsPosition Q = worldModel.getObjectsAbsPosition(OPPONENT, no);
    const float b = dirNormalize((Q - P).angle() - dir);
    const float dist = P.dist(Q);
    // The path is an infinite line, so the 90 degree test is what keeps opponents behind the
    // player from blocking it.
    if (!(std::fabs(b) < 90 && dist > DRIBBLE_BAND_NEAR && dist < DRIBBLE_BAND_FAR)) continue;
    const float lineDist = path.dist(Q);
    // Standing close to the line blocks it outright. In the wider watch band he blocks it only if
    // the line along his own body direction also passes close to the player.
    if (lineDist < DRIBBLE_LINE_BLOCK_DIST) return false;
    if (lineDist < DRIBBLE_LINE_WATCH_DIST &&
        Line(Ray(Q, hisBody)).dist(P) < DRIBBLE_LINE_BLOCK_DIST)
      return false;
  }
  return true;
}

// Picks the sidestep that opens the danger state, by bending dir away from the chosen opponent and
// falling back to the other side at the field's edge.
int DribbleSimulator::getPathInDangerState2(int myNO, SimulType, float dir) {
  const AbsPosition P = teammatePosition(myNO);
  // Away from the nearest opponent; without one, the dribble opponent, and
  // without either the first side tried.
  float s = 1;
  AbsPosition Q;
  const int nearest = situation.nearestOpponentToMe;
  bool known = isUniformNumber(nearest);
  if (known) Q = worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(nearest));
  else known = dribbleOpponentPosition(Q);
  // The sign tells on which side of dir he stands. With dir 0 and him at 30 degrees, s is 1 and
  // the first try bends to the negative side, away from him.
  if (known) s = static_cast<float>(sign(dirNormalize((Q - P).angle() - dir)));
  bool inField = true;
  AbsPosition point = calculateDribblePoint(inField, dir - DRIBBLE_BEND_DEGREES * s, P);
  // The second side is taken whatever inField says afterwards, so the action gets a point in
  // either case.
  if (!inField) point = calculateDribblePoint(inField, dir + DRIBBLE_BEND_DEGREES * s, P);
  setDribbleAction(point);
  return 1;
}

// Danger ends when there is no dribble opponent, or when he has dropped far enough behind along
// the stored dribble angle. Both tests use his projection on that line, so his distance to the
// side plays no part.
bool DribbleSimulator::endOfDanger2(int myNO) {
  AbsPosition Q;
  if (!dribbleOpponentPosition(Q)) return true;
  const AbsPosition P = teammatePosition(myNO);
  const Ray path(P, situation.dribbleAngle);
  const AbsCoordinates onLine = Line(path).projectPoint(Q);
  // How far along the line he is; behind me only once he is a metre back.
  const float along = (onLine - P).x * path.direction.x + (onLine - P).y * path.direction.y;
  const bool ahead = along >= -DRIBBLE_RAY_TOLERANCE;
  const bool nearMe = onLine.dist(P) < DRIBBLE_DANGER_BEHIND_DIST;
  // He must fail both tests: a projection just behind the player but still near keeps the danger
  // state on, which stops the planner from turning back into him too early.
  return !(ahead || nearMe);
}

// Carries on from the stored dribble angle instead of from a target point.
int DribbleSimulator::continuingPath(int myNO, SimulType) {
  const AbsPosition P = teammatePosition(myNO);
  AbsPosition Q;
  const float myBody = worldModel.getMyBodyDir();
  // With the opponent close and the body already nearly on the dribble angle, the angle is set to
  // the body direction, so the small remaining difference needs no turn. Q is filled only when
  // dribbleOpponentPosition returns true, so the distance test has to come after it.
  if (situation.inStateDanger &&
      std::fabs(dirNormalize(myBody - situation.dribbleAngle)) <= DRIBBLE_KEEP_BODY_DEGREES &&
      dribbleOpponentPosition(Q) && Q.dist(P) < DRIBBLE_OPP_NEAR_DIST)
    situation.dribbleAngle = myBody;
  bool inField = true;
  setDribbleAction(calculateDribblePoint(inField, P, false));
  return 1;
}

// The undisturbed case: the wanted point is used as it stands, and situation.dribbleAngle is left
// unchanged.
int DribbleSimulator::continuingPath(int, SimulType, AbsPosition dbPos) {
  setDribbleAction(dbPos);
  return 1;
}

// Points the stored angle at dribblePos before a new point is worked out, so the angle of the
// finished sidestep does not live on.
int DribbleSimulator::initPath(int myNO, SimulType, AbsPosition dribblePos) {
  const AbsPosition P = teammatePosition(myNO);
  situation.dribbleAngle = (dribblePos - P).angle();
  bool inField = true;
  setDribbleAction(calculateDribblePoint(inField, P, false));
  return 1;
}

// ---------------------------------------------------------------------------
// Candidates

SimplePlayerAction::SimplePlayerAction() : SimBaseAction() {
  skillType = PASS;
  value = baseValue = 0;
}

// The one place that makes a pass candidate valid. The rating steps can only clear the flag, so a
// dropped candidate stays out until it is built again.
int SimplePlayerAction::initialize(SkillsType skill, AbsPosition point) {
  absPos = point;
  skillType = skill;
  value = baseValue = 0;
  valid = 1;
  return 1;
}

// First rating phase: drops points outside the field and those with too low a base value, then
// lets the survivors widen the range of pass lengths in x held by the situation.
int SimplePlayerAction::updateBase(int NO, int ballOwnerNO) {
  if (!configurationData.fieldRect.isWithin(absPos)) {
    valid = 0;
    return 0;
  }
  updateBaseValue(NO, ballOwnerNO);
  if (!keepBase()) return 0;
  const AbsPosition owner = teammatePosition(ballOwnerNO);
  // The range is relative to the owner. With the owner at x 10, a point at x 0 gives -10 to the
  // minimum and one at x 20 gives 10 + PASS_NOISE to the maximum. A point less than PASS_NOISE
  // behind him counts as forward, and the added noise keeps its figure from going negative.
  if (absPos.x + PASS_NOISE < owner.x) situation.checkForPassMinX(absPos.x - owner.x);
  else situation.checkForPassMaxX(absPos.x - owner.x + PASS_NOISE);
  return 1;
}

// The base stays 0 unless the target area has been seen well enough and passDataGrabber accepts
// the pass. The return value is 1 either way; keepBase decides whether the candidate survives.
int SimplePlayerAction::updateBaseValue(int NO, int ballOwnerNO) {
  const int pc = getPassPointConfidence(absPos);
  baseValue = 0;
  if (pc <= (isThroughKind(skillType) ? THROUGH_PASS_VIEW_CONF : DIRECT_PASS_VIEW_CONF)) return 1;
  const char no = static_cast<char>(NO);
  if (!passDataGrabber(worldModel.ballPosition(), absPos, ballOwnerNO, NO,
                       worldModel.getObjectsConfidence(TEAMMATE, no), skillType))
    return 1;
  baseValue = successProbEvaluation();
  return 1;
}

// Needs the base phase to have run over all receivers first, since that is when the pass range in
// x is collected.
int SimplePlayerAction::updateRulesValues(int NO, int ballOwnerNO) {
  const AbsPosition owner = teammatePosition(ballOwnerNO);
  updateShootValue(shootRule, NO, absPos);
  updatePassXValue(passXRule, owner, absPos, skillType);
  updatePassConfRule(passConfRule, getPassPointConfidence(absPos));
  updateChangeAreaValue(changeAreaRule, absPos, owner);
  updateAreaValue(areaRule, owner, absPos, SIM_AREA_OPP_CONF);
  selfAreaRule.valid = false;
  return 1;
}

int SimplePlayerAction::updateValue(int NO, int ballOwnerNO) {
  if (!valid) return 0;
  updateRulesValues(NO, ballOwnerNO);
  return applyMean(gatherValues());
}

bool SimplePlayerAction::keepBase() {
  // A candidate dropped earlier in the cycle stays dropped, but its base
  // still counts for the pass extremes.
  if (baseValue >= SIM_MIN_BASE_VALUE) return true;
  valid = 0;
  return false;
}

// The rules scale the base: a mean of 0.5 on a base of 0.8 gives 0.4. When the mean is below the
// floor, value keeps its old figure, so it may be read only while valid is set.
int SimplePlayerAction::applyMean(float mean) {
  if (mean < SIM_MIN_RULE_MEAN) {
    valid = 0;
    return 0;
  }
  value = max(0.0f, mean * baseValue);
  return 1;
}

// Both back kinds share one figure, and a kind without a figure of its own gets 1.
float SimplePlayerAction::actionValueInLoc() const {
  switch (skillType) {
    case PASS: return situation.passValue;
    case THROUGH_PASS: return situation.throughPassValue;
    case BACK_PASS:
    case BACK_T_PASS: return situation.backPassValue;
    case DRIBBLE: return situation.dribbleValue;
    default: return 1;
  }
}

BallOwnerAction::BallOwnerAction() : SimBaseAction() {
  skillType = DRIBBLE;
  value = baseValue = 0;
}

int BallOwnerAction::initialize(SkillsType skill, AbsPosition point) {
  absPos = point;
  skillType = skill;
  value = baseValue = 0;
  valid = true;
  return 1;
}

// Off-field targets are dropped, and so are those almost on the owner, where the direction taken
// from the difference of the two points would mean little.
int BallOwnerAction::updateBase(int NO, SimulType simulType) {
  const AbsPosition owner = teammatePosition(NO);
  if (!configurationData.fieldRect.isWithin(absPos) || absPos.dist(owner) < DRIBBLE_MIN_TARGET_DIST) {
    valid = false;
    return 0;
  }
  updateBaseValue(NO, simulType);
  if (baseValue < SIM_MIN_BASE_VALUE) {
    valid = false;
    return 0;
  }
  return 1;
}

int BallOwnerAction::updateBaseValue(int NO, SimulType simulType) {
  const float dir = (absPos - teammatePosition(NO)).angle();
  updateDribblePathSecureValue(dribblePathSecureRule, NO, dir, simulType);
  updateDribbleBodyValue(dribbleBodyRule, dir, NO);
  float valueSum = 0, weightSum = 0;
  addToMean(dribblePathSecureRule, dribblePathSecureRule.rate, valueSum, weightSum);
  addToMean(dribbleBodyRule, dribbleBodyRule.rate, valueSum, weightSum);
  baseValue = weightSum > 0 ? valueSum / weightSum : 0;
  return 1;
}

// Unlike a pass candidate, a dribble has no floor for its rules: a poor result lowers the value,
// but the candidate stays valid.
int BallOwnerAction::updateValue() {
  if (!valid) return 0;
  value = max(0.0f, baseValue * gatherValues());
  return 1;
}

float BallOwnerAction::actionValueInLoc() const {
  return skillType == DRIBBLE ? situation.dribbleValue : 1;
}

// ---------------------------------------------------------------------------
// Receivers and the ball owner

SimplePlayer::SimplePlayer() : BaseSimPlayar() {
  NO = 0;
  simulType = MYSELF_SIM;
}

// The owner's number has to be stored before createActions, which lays out the points and sorts
// them into forward and back kinds relative to him.
int SimplePlayer::createPlayer(SimulType simul, int no, int ballOwnerNO) {
  simulType = simul;
  NO = no;
  ballOwnerNO_ = ballOwnerNO;
  return createActions();
}

// Only the counts are reset. Old entries stay in the arrays but are out of reach, as the loops
// stop at the counts.
int SimplePlayer::clearActions() {
  simplePlayerPassActionNUM_ = simplePlayerBackPassActionNUM_ = 0;
  return 1;
}

// Two lists serve four kinds: direct and through passes share one, back and back through passes
// the other. A run for PASS therefore rates the through passes as well.
SimplePlayerAction* SimplePlayer::list(SkillsType skillType, int& count) {
  if (isBackPassKind(skillType)) {
    count = simplePlayerBackPassActionNUM_;
    return simplePlayerBackPassAction;
  }
  count = simplePlayerPassActionNUM_;
  return simplePlayerPassAction;
}

// A full list silently ignores further candidates. As the direct pass is added last,
// SIM_PASS_ACTIONS must cover (2 * THROUGH_DIRS_EACH_SIDE + 1) * 3 + 1 entries for it to be sure
// of a place.
void SimplePlayer::addAction(SkillsType skill, AbsPosition point) {
  int& count = isBackPassKind(skill) ? simplePlayerBackPassActionNUM_ : simplePlayerPassActionNUM_;
  SimplePlayerAction* actions = isBackPassKind(skill) ? simplePlayerBackPassAction : simplePlayerPassAction;
  if (count >= SIM_PASS_ACTIONS) return;
  actions[count++].initialize(skill, point);
}

// Fills both lists in one go: a fan of points around the receiver, centred on the direction to the
// owner, and then the receiver's own position.
int SimplePlayer::createActions() {
  clearActions();
  const AbsPosition O = teammatePosition(ballOwnerNO_);
  const AbsPosition P = teammatePosition(NO);
  const float towardsOwner = (O - P).angle();
  // Through points spread with the pass length; from the wing attackers
  // they stay close.
  const float cap = ballOwnerNO_ == PLUS_Y_WING_ATTACKER_NO || ballOwnerNO_ == MINUS_Y_WING_ATTACKER_NO
                        ? THROUGH_SPACING_CAP_WING_ATT
                        : THROUGH_SPACING_CAP;
  const float m = min(static_cast<float>(std::fabs(THROUGH_SPACING_SHARE * O.dist(P))), cap);
  const float base = m > THROUGH_SPACING_BASE_FROM ? 1.0f : 0.0f;
  // Three steps from base end exactly at m. With m 7 and base 1 the interval is 2 and the points
  // lie at 3, 5 and 7; with m 3 and base 0 they lie at 1, 2 and 3.
  const float interval = (m - base) / 3;
  for (int k = -THROUGH_DIRS_EACH_SIDE; k <= THROUGH_DIRS_EACH_SIDE; k++) {
    const float dir = dirNormalize(towardsOwner + THROUGH_DIR_STEP * k);
    const AbsCoordinates farthest = RelCoordinates(3 * interval + base, dir).relToAbs(P, 0);
    // Directions that lead back in x from the receiver lose their farthest point.
    const int count = farthest.x >= P.x ? 3 : 2;
    for (int j = 1; j <= count; j++) {
      const AbsPosition Q = RelCoordinates(j * interval + base, dir).relToAbs(P, 0);
      // Straight towards the owner the points close in on him, so the first one too near him ends
      // this direction.
      if (k == 0 && Q.dist(O) < THROUGH_OWNER_NEAR) break;
      // The kind is decided point by point, so one receiver can have forward and back candidates.
      // The PASS_NOISE margin lets a point level with the owner count as forward.
      addAction(Q.x + PASS_NOISE < O.x ? BACK_T_PASS : THROUGH_PASS, Q);
    }
  }
  addAction(P.x + PASS_NOISE < O.x ? BACK_PASS : PASS, P);
  return 1;
}

int SimplePlayer::updateBase(SkillsType skillType) {
  int count = 0;
  SimplePlayerAction* actions = list(skillType, count);
  for (int i = 0; i < count; i++) actions[i].updateBase(NO, ballOwnerNO_);
  return 1;
}

int SimplePlayer::updateValues(SkillsType skillType) {
  int count = 0;
  SimplePlayerAction* actions = list(skillType, count);
  for (int i = 0; i < count; i++) actions[i].updateValue(NO, ballOwnerNO_);
  return 1;
}

// Offers the surviving candidates under their own kind, not the requested one, as the list holds
// two kinds.
int SimplePlayer::getBestValue(SkillsType skillType) {
  int count = 0;
  SimplePlayerAction* actions = list(skillType, count);
  for (int i = 0; i < count; i++)
    if (actions[i].valid)
      situation.checkForBestAction(&actions[i], simulType, actions[i].skillType, NO, ballOwnerNO_);
  return 1;
}

BallOwnerPlayer::BallOwnerPlayer() : BaseSimPlayar() {
  NO = 0;
  simulType = MYSELF_SIM;
}

int BallOwnerPlayer::createPlayer(SimulType simul, int no) {
  simulType = simul;
  NO = no;
  return createActions();
}

// Spreads targets at a fixed distance from MIN_ANG to MAX_ANG around the desired direction, where
// angle 0 is that direction itself. The loop also stops when the storage is full.
int BallOwnerPlayer::createActions() {
  const AbsPosition O = teammatePosition(NO);
  const float dir =
      getDesiredDribbleDir(NO, situation.distNearestOpponentToMe < DRIBBLE_NEAR_OPP_CHANGE_DIST);
  ballOwnerActionNum_ = 0;
  for (int a = MIN_ANG; a <= MAX_ANG && ballOwnerActionNum_ < SIM_DRIBBLE_ACTIONS;
       a += DRIBBLE_FAN_STEP) {
    AbsPosition point = RelCoordinates(DRIBBLE_POINT_DIST, static_cast<float>(a)).relToAbs(O, dir);
    // Points outside the field are adjusted instead of skipped; updateBase still checks the field
    // and the minimum distance afterwards.
    if (!configurationData.fieldRect.isWithin(point)) normalizeDribblePos(point, O);
    ballOwnerAction[ballOwnerActionNum_++].initialize(DRIBBLE, point);
  }
  return 1;
}

int BallOwnerPlayer::updateBase() {
  for (int i = 0; i < ballOwnerActionNum_; i++) ballOwnerAction[i].updateBase(NO, simulType);
  return 1;
}

int BallOwnerPlayer::updateValues() {
  for (int i = 0; i < ballOwnerActionNum_; i++) ballOwnerAction[i].updateValue();
  return 1;
}

int BallOwnerPlayer::getBestValue() {
  for (int i = 0; i < ballOwnerActionNum_; i++)
    if (ballOwnerAction[i].valid)
      situation.checkForBestAction(&ballOwnerAction[i], simulType, DRIBBLE, NO, NO);
  return 1;
}

// ---------------------------------------------------------------------------
// Matrix

Matrix::Matrix() : matrix_() {}

// Maps a field position to a cell, with centre in the middle and one cell per metre. For a size of
// 21 and centre (30, 5), the position (32.4, 4) gives offsets 2 and -1, so row 12 and column 9.
// Row and col may be used only after true: the last check still guards against a maxSize larger
// than half the matrix.
bool Matrix::cell(float i, float j, int maxSize, AbsPosition centre, int& row, int& col) const {
  const int di = static_cast<int>(std::lround(i - centre.x));
  const int dj = static_cast<int>(std::lround(j - centre.y));
  const int middle = MATRIX_SIZE / 2;
  if (std::abs(di) > maxSize || std::abs(dj) > maxSize) return false;
  row = middle + di;
  col = middle + dj;
  return row >= 0 && row < MATRIX_SIZE && col >= 0 && col < MATRIX_SIZE;
}

// Outside the window the answer is 1, which a caller cannot tell from a stored 1.
int Matrix::getData(float i, float j, int maxSize, AbsPosition centre) const {
  int row = 0, col = 0;
  return cell(i, j, maxSize, centre, row, col) ? matrix_[row][col] : 1;
}

// A position outside the window is not written and gives 0.
int Matrix::setData(float i, float j, int maxSize, AbsPosition centre, int data) {
  int row = 0, col = 0;
  if (!cell(i, j, maxSize, centre, row, col)) return 0;
  matrix_[row][col] = data;
  return 1;
}

// ---------------------------------------------------------------------------
// The simulator

Simulator::Simulator() {}

// When simulating another player with the ball, any kind that is not a pass counts as a dribble;
// for the player itself only DRIBBLE does. Without the ball there is no dribble run.
bool Simulator::isDribbleRun(SkillsType skillType) const {
  return !isPassKind(skillType) && (simulType_ == PLAY_WITH_BALL_FOR_OTHER_SIM ||
                                    (simulType_ == MYSELF_SIM && skillType == DRIBBLE));
}

// selectPlayers can mark the simulated ball owner, who is at no distance from himself, so he is
// taken out here to keep him from passing to himself.
bool Simulator::isReceiver(int i) const {
  return importantPlayer[i] && !(simulType_ == PLAY_WITH_BALL_FOR_OTHER_SIM && i == simPlayerNO_);
}

// The steps depend on each other: the owner must be known before initialize, the receivers chosen
// before their candidates are built, and the bases finished before the values. For MYSELF_SIM the
// owner is the player itself, whatever NO says.
int Simulator::run(SimulType simulType, SkillsType skillType, int NO, int) {
  simulType_ = simulType;
  simPlayerNO_ = NO;
  ballOwnerNO_ = simulType == MYSELF_SIM ? worldModel.getMyUniformNO() : NO;
  initialize(skillType);
  selectPlayers();
  createPlayers(skillType);
  updateBase(skillType);
  updateValues(skillType);
  getBestValues(skillType);
  return 1;
}

int Simulator::run(SimulType simulType, AbsPosition dribblePos, int NO) {
  simulType_ = simulType;
  simPlayerNO_ = NO;
  if (simulType == PLAY_WITH_BALL_FOR_OTHER_SIM) ballOwnerNO_ = NO;
  else if (simulType == MYSELF_SIM) ballOwnerNO_ = worldModel.getMyUniformNO();
  if (simulType == PLAY_WITHOUT_BALL_FOR_OTHER_SIM) return 0;
  initialize(DRIBBLE);
  // This must come between the reset in initialize and the next line, which reads the planned
  // point back from the first slot of the dribble memory.
  runDribbelSimulator2(simulType, dribblePos, NO);
  Dribble::run(situation.bestDribbleActionsMemory[0].simBaseAction->absPos, false);
  return 1;
}

// Turns the best stored action into a command. PASS and THROUGH_PASS read the same memory, so the
// requested kind, not the stored one, decides how the ball is kicked.
int Simulator::exec(Command& command, SkillsType skillType) {
  const BestActionMemory* best = nullptr;
  switch (skillType) {
    case DRIBBLE:
      command = getDribbleCommand();
      return 1;
    case PASS:
    case THROUGH_PASS:
      best = &situation.bestPassActionsMemory[0];
      break;
    case BACK_PASS:
    case BACK_T_PASS:
      best = &situation.bestBackPassActionsMemory[0];
      break;
    default:
      return 0;
  }
  // A memory that holds nothing leaves the command as it is.
  if (!best->valid || !best->simBaseAction) return 0;
  const AbsPosition target = best->simBaseAction->absPos;
  if (skillType == PASS) return kickForPass(target, FAST_PASS, command);
  if (skillType == THROUGH_PASS) return throughPass(best->NO, target, command);
  return kickForPass(target, NORMAL_PASS, command);
}

// A new cycle clears the flag that marks the pass candidates as built. The memory is reset for the
// requested kind on each run.
int Simulator::initialize(SkillsType skillType) {
  const int now = situation.getTime();
  if (now != runTime_) {
    createPassAndBack_ = false;
    runTime_ = now;
  }
  const AbsPosition owner = teammatePosition(ballOwnerNO_);
  situation.setActionValueInLoc(situation.getLocation(owner),
                                formations.getPlayerType(ballOwnerNO_ - 1));
  situation.initilaizeBestActionsMemory(skillType);
  return 1;
}

// Marks teammates who are known well enough, not merely heard, and close enough to the ball owner.
// The player itself skips these checks: it is a possible receiver in simulations of others and
// left out of its own.
int Simulator::selectPlayers() {
  const int me = worldModel.getMyUniformNO();
  const bool mine = simulType_ == MYSELF_SIM;
  const AbsPosition reference = mine ? worldModel.getMyAbsPosition() : teammatePosition(ballOwnerNO_);
  const int bound = mine ? SIM_MY_REFERENCE_CONF : SIM_OTHER_REFERENCE_CONF;
  importantPlayer[0] = false;
  for (int i = 1; i < MAX_TEAM_AGENTS; i++) {
    const char no = static_cast<char>(i);
    if (i == me) {
      importantPlayer[i] = !mine;
      continue;
    }
    importantPlayer[i] = worldModel.getObjectsConfidence(TEAMMATE, no) >= bound &&
                         worldModel.getObjectsUpdateType(TEAMMATE, no) != HEAR &&
                         teammatePosition(i).dist(reference) < SIM_RECEIVER_MAX_DIST;
  }
  return 1;
}

int Simulator::createPlayers(SkillsType skillType) {
  if (isPassKind(skillType)) {
    // One build fills the forward and back lists, so later pass runs in the same cycle reuse it,
    // with the owner it was built for and with the candidates dropped so far.
    if (createPassAndBack_) return 1;
    createPassAndBack_ = true;
    for (int i = 1; i < MAX_TEAM_AGENTS; i++) {
      SimplePlayer& receiver = simplePlayer_[i - 1];
      // Receivers not chosen are emptied, so candidates from an earlier cycle cannot remain in
      // their lists.
      if (isReceiver(i)) receiver.createPlayer(simulType_, i, ballOwnerNO_);
      else receiver.clearActions();
    }
    return 1;
  }
  if (isDribbleRun(skillType)) ballOwnerPlayer_.createPlayer(simulType_, ballOwnerNO_);
  return 1;
}

// Runs one phase over everyone taking part, so a phase is complete for all receivers before the
// next begins. A kind that is neither a pass nor a dribble run does nothing and still returns 1.
template <class PassStep, class DribbleStep>
int Simulator::step(SkillsType skillType, PassStep passStep, DribbleStep dribbleStep) {
  if (isPassKind(skillType)) {
    for (int i = 1; i < MAX_TEAM_AGENTS; i++)
      if (isReceiver(i)) passStep(simplePlayer_[i - 1]);
  } else if (isDribbleRun(skillType)) {
    dribbleStep(ballOwnerPlayer_);
  }
  return 1;
}

int Simulator::updateBase(SkillsType skillType) {
  return step(
      skillType, [skillType](SimplePlayer& p) { p.updateBase(skillType); },
      [](BallOwnerPlayer& p) { p.updateBase(); });
}

int Simulator::updateValues(SkillsType skillType) {
  return step(
      skillType, [skillType](SimplePlayer& p) { p.updateValues(skillType); },
      [](BallOwnerPlayer& p) { p.updateValues(); });
}

// Must come last, as it offers candidates by the values and valid flags that the two earlier
// phases leave behind.
int Simulator::getBestValues(SkillsType skillType) {
  return step(
      skillType, [skillType](SimplePlayer& p) { p.getBestValue(skillType); },
      [](BallOwnerPlayer& p) { p.getBestValue(); });
}

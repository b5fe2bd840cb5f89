/*
 * Estimates how likely a pass between two points is to succeed, and picks the teammates worth
 * passing to. For one pair, passDataGrabber stores the two ends and fills the ray lists and cone
 * counters from the world model; successProbEvaluation then adds distance and angle and runs the
 * decision tree on those fields. The calls must come in that order, because the pair and its
 * features live in the Pass object and are overwritten by the next pair. The candidate searches
 * repeat this sequence over teammates or over points ahead of them and keep the results in their
 * own arrays. The log writers print whatever pair was stored last.
 */
#include <cmath>
#include <ostream>
#include <utility>

#include "BasicSkills.h"
#include "ConfigurationData.h"
#include "Contact.h"
#include "OpponentGaps.h"
#include "Situation.h"
#include "SmartSkills.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

// The counters by side (passer, receiver), team (Our, Opp, All), distance
// bound and angle bound, in declaration order.
#define PASS_COUNTER_ROW(side, team, d)                      \
  {                                                          \
    &Pass::side##team##DistLessThan##d##AngLessThan24NO,     \
        &Pass::side##team##DistLessThan##d##AngLessThan12NO, \
        &Pass::side##team##DistLessThan##d##AngLessThan8NO,  \
        &Pass::side##team##DistLessThan##d##AngLessThan4NO   \
  }
// The distances run 24, 12, 8, 4 here and the angles do the same within a row, so a position in
// the table matches the same position in DIST_BOUND and ANGLE_BOUND. Reordering one without the
// others would count players under the wrong field.
#define PASS_COUNTER_BLOCK(side, team)                                   \
  {                                                                      \
    PASS_COUNTER_ROW(side, team, 24), PASS_COUNTER_ROW(side, team, 12),  \
        PASS_COUNTER_ROW(side, team, 8), PASS_COUNTER_ROW(side, team, 4) \
  }
const int SIDES = 2, TEAMS = 3, BOUNDS = 4;
// These indexes follow the order of the initialisers of COUNTER, SIDE_NAME and TEAM_NAME_OF, so a
// new side or team has to be added at the same place in each.
const int PASSER_SIDE = 0, RECEIVER_SIDE = 1;
const int OUR = 0, OPP = 1, ALL = 2;
// Pointers to members let loops reach fields that the tree reads by name. For example,
// COUNTER[RECEIVER_SIDE][OPP][1][2] is rciverOppDistLessThan12AngLessThan8NO.
short Pass::*const COUNTER[SIDES][TEAMS][BOUNDS][BOUNDS] = {
    {PASS_COUNTER_BLOCK(passer, Our), PASS_COUNTER_BLOCK(passer, Opp),
     PASS_COUNTER_BLOCK(passer, All)},
    {PASS_COUNTER_BLOCK(rciver, Our), PASS_COUNTER_BLOCK(rciver, Opp),
     PASS_COUNTER_BLOCK(rciver, All)}};
#undef PASS_COUNTER_BLOCK
#undef PASS_COUNTER_ROW
const float DIST_BOUND[BOUNDS] = {24, 12, 8, 4};
const float ANGLE_BOUND[BOUNDS] = {24, 12, 8, 4};
// An opponent within 12 m and 8 degrees of the receiver ray is counted on
// the passer side: the tree was learned on counters kept that way.
const int MOVED_DIST = 1, MOVED_ANGLE = 2;

// The cells around a pass point whose stamps tell how fresh its view is; the
// point's own cell is not among them.
const int AROUND_POINT[8][2] = {{0, 1},   {0, -1}, {1, 0},  {-1, 0},
                                {-1, -1}, {1, 1},  {1, -1}, {-1, 1}};

// The field direction from one point to another, degrees in (-180, 180].
float directionOf(AbsPosition from, AbsPosition to) {
  return dirNormalize(radianToDegree(Line(Segment(from, to)).angle()));
}

// Any value other than TEAMMATE_TEAM is treated as the opponent side.
ObjectTypes objectOf(PlayerTeam team) { return team == TEAMMATE_TEAM ? TEAMMATE : OPPONENT; }

int confidenceOf(PlayerTeam team, int no) {
  return worldModel.getObjectsConfidence(objectOf(team), static_cast<char>(no));
}

AbsPosition positionOf(PlayerTeam team, int no) {
  return worldModel.getObjectsAbsPosition(objectOf(team), static_cast<char>(no));
}

// Taking the array by reference fixes both dimensions at compile time, so both rows, numbers and
// probabilities, are cleared in full. Uniform numbers start at 1, so a 0 in the first row marks an
// unused place.
void clearCandidates(float (&rows)[2][MAX_TEAM_AGENTS]) {
  for (float* row : rows)
    for (int k = 0; k < MAX_TEAM_AGENTS; k++) row[k] = 0;
}

}  // namespace

Pass::Pass() {
  // A pass object held outside zero-filled storage starts from the same clean
  // lists, since the tree reads entries beyond the list lengths too.
  for (RelPosition& p : teammatesFromPasser) p = RelPosition(0, 0);
  for (RelPosition& p : opponentsFromPasser) p = RelPosition(0, 0);
  for (RelPosition& p : teammatesFromReciever) p = RelPosition(0, 0);
  for (RelPosition& p : opponentsFromReciever) p = RelPosition(0, 0);
  initialize();
  slowPass = PASS_SLOW_SPEED;
  quickPass = PASS_QUICK_SPEED;
}

// Needed before each pair, because countOnRay only adds to the counters and would otherwise carry
// over the players of the previous pair. Lengths and counters go back to zero, while the list
// entries themselves are left as they are. A counter added to the class has to be added here too.
int Pass::initialize() {
  teammatesFromPasserNO = opponentsFromPasserNO = 0;
  teammatesFromRecieverNO = opponentsFromRecieverNO = 0;
  passerOurDistLessThan24AngLessThan24NO = passerOurDistLessThan24AngLessThan12NO =
      passerOurDistLessThan24AngLessThan8NO = passerOurDistLessThan24AngLessThan4NO = 0;
  passerOurDistLessThan12AngLessThan24NO = passerOurDistLessThan12AngLessThan12NO =
      passerOurDistLessThan12AngLessThan8NO = passerOurDistLessThan12AngLessThan4NO = 0;
  passerOurDistLessThan8AngLessThan24NO = passerOurDistLessThan8AngLessThan12NO =
      passerOurDistLessThan8AngLessThan8NO = passerOurDistLessThan8AngLessThan4NO = 0;
  passerOurDistLessThan4AngLessThan24NO = passerOurDistLessThan4AngLessThan12NO =
      passerOurDistLessThan4AngLessThan8NO = passerOurDistLessThan4AngLessThan4NO = 0;
  passerOppDistLessThan24AngLessThan24NO = passerOppDistLessThan24AngLessThan12NO =
      passerOppDistLessThan24AngLessThan8NO = passerOppDistLessThan24AngLessThan4NO = 0;
  passerOppDistLessThan12AngLessThan24NO = passerOppDistLessThan12AngLessThan12NO =
      passerOppDistLessThan12AngLessThan8NO = passerOppDistLessThan12AngLessThan4NO = 0;
  passerOppDistLessThan8AngLessThan24NO = passerOppDistLessThan8AngLessThan12NO =
      passerOppDistLessThan8AngLessThan8NO = passerOppDistLessThan8AngLessThan4NO = 0;
  passerOppDistLessThan4AngLessThan24NO = passerOppDistLessThan4AngLessThan12NO =
      passerOppDistLessThan4AngLessThan8NO = passerOppDistLessThan4AngLessThan4NO = 0;
  passerAllDistLessThan24AngLessThan24NO = passerAllDistLessThan24AngLessThan12NO =
      passerAllDistLessThan24AngLessThan8NO = passerAllDistLessThan24AngLessThan4NO = 0;
  passerAllDistLessThan12AngLessThan24NO = passerAllDistLessThan12AngLessThan12NO =
      passerAllDistLessThan12AngLessThan8NO = passerAllDistLessThan12AngLessThan4NO = 0;
  passerAllDistLessThan8AngLessThan24NO = passerAllDistLessThan8AngLessThan12NO =
      passerAllDistLessThan8AngLessThan8NO = passerAllDistLessThan8AngLessThan4NO = 0;
  passerAllDistLessThan4AngLessThan24NO = passerAllDistLessThan4AngLessThan12NO =
      passerAllDistLessThan4AngLessThan8NO = passerAllDistLessThan4AngLessThan4NO = 0;
  rciverOurDistLessThan24AngLessThan24NO = rciverOurDistLessThan24AngLessThan12NO =
      rciverOurDistLessThan24AngLessThan8NO = rciverOurDistLessThan24AngLessThan4NO = 0;
  rciverOurDistLessThan12AngLessThan24NO = rciverOurDistLessThan12AngLessThan12NO =
      rciverOurDistLessThan12AngLessThan8NO = rciverOurDistLessThan12AngLessThan4NO = 0;
  rciverOurDistLessThan8AngLessThan24NO = rciverOurDistLessThan8AngLessThan12NO =
      rciverOurDistLessThan8AngLessThan8NO = rciverOurDistLessThan8AngLessThan4NO = 0;
  rciverOurDistLessThan4AngLessThan24NO = rciverOurDistLessThan4AngLessThan12NO =
      rciverOurDistLessThan4AngLessThan8NO = rciverOurDistLessThan4AngLessThan4NO = 0;
  rciverOppDistLessThan24AngLessThan24NO = rciverOppDistLessThan24AngLessThan12NO =
      rciverOppDistLessThan24AngLessThan8NO = rciverOppDistLessThan24AngLessThan4NO = 0;
  rciverOppDistLessThan12AngLessThan24NO = rciverOppDistLessThan12AngLessThan12NO =
      rciverOppDistLessThan12AngLessThan8NO = rciverOppDistLessThan12AngLessThan4NO = 0;
  rciverOppDistLessThan8AngLessThan24NO = rciverOppDistLessThan8AngLessThan12NO =
      rciverOppDistLessThan8AngLessThan8NO = rciverOppDistLessThan8AngLessThan4NO = 0;
  rciverOppDistLessThan4AngLessThan24NO = rciverOppDistLessThan4AngLessThan12NO =
      rciverOppDistLessThan4AngLessThan8NO = rciverOppDistLessThan4AngLessThan4NO = 0;
  rciverAllDistLessThan24AngLessThan24NO = rciverAllDistLessThan24AngLessThan12NO =
      rciverAllDistLessThan24AngLessThan8NO = rciverAllDistLessThan24AngLessThan4NO = 0;
  rciverAllDistLessThan12AngLessThan24NO = rciverAllDistLessThan12AngLessThan12NO =
      rciverAllDistLessThan12AngLessThan8NO = rciverAllDistLessThan12AngLessThan4NO = 0;
  rciverAllDistLessThan8AngLessThan24NO = rciverAllDistLessThan8AngLessThan12NO =
      rciverAllDistLessThan8AngLessThan8NO = rciverAllDistLessThan8AngLessThan4NO = 0;
  rciverAllDistLessThan4AngLessThan24NO = rciverAllDistLessThan4AngLessThan12NO =
      rciverAllDistLessThan4AngLessThan8NO = rciverAllDistLessThan4AngLessThan4NO = 0;
  return 1;
}

// ---------------------------------------------------------------------------
// Features of one pair

int Pass::passDataGrabber(AbsPosition senderPoint, AbsPosition receiverPoint, int senderNO,
                          int receiverNO, int pointConf, SkillsType skillType) {
  // A refused through pass returns before initialize and before the new pair is stored, so the
  // caller has to look at the result before asking for a probability. Other skill types skip the
  // test and get 1.
  if (skillType == THROUGH_PASS && !throughPassPointSecure(receiverPoint, receiverNO)) return 0;
  initialize();
  // The pair has to be stored before the evaluations below, which take the ray ends from these
  // fields and use the two numbers to leave the passer and receiver out.
  receiverPoint_ = receiverPoint;
  receiverNO_ = receiverNO;
  senderPoint_ = senderPoint;
  senderNO_ = senderNO;
  pointConf_ = pointConf;
  teammatesFromPasserEvaluation();
  opponentsFromPasserEvaluation();
  playersFromRecieverEvaluation(TEAMMATE_TEAM);
  playersFromRecieverEvaluation(OPPONENT_TEAM);
  playersStatistics();
  return 1;
}

// Fills the two features that passDataGrabber leaves open, then returns the value of the leaf
// reached. Distance and angle must be set before the tree runs, since its tests read both.
float Pass::successProbEvaluation() {
  senderReceiverDist_ = static_cast<float>(senderPoint_.dist(receiverPoint_));
  passAngle_ = directionOf(senderPoint_, receiverPoint_);
  return decisionTreeStructure();
}

// Only teammates are compared with the two numbers, since an opponent may wear the same number as
// the passer or receiver. The confidence must be strictly above the threshold.
bool Pass::entersRayLists(PlayerTeam team, int no) const {
  if (team == TEAMMATE_TEAM && (no == senderNO_ || no == receiverNO_)) return false;
  return confidenceOf(team, no) > passThersholdConf;
}

// Differs from entersRayLists at the boundary: a player whose confidence equals passThersholdConf
// is counted in the cones but does not appear in the ray lists.
bool Pass::entersCounters(PlayerTeam team, int no) const {
  if (team == TEAMMATE_TEAM && (no == senderNO_ || no == receiverNO_)) return false;
  return confidenceOf(team, no) >= passThersholdConf;
}

// Collects the accepted players of one team relative to the ray from origin to towards, then sorts
// them so that entry 0 is the one least off the ray. Angles of -3, 10 and -20 degrees come out in
// that order, as the sign is ignored. Returns the number of entries filled; places from there on
// are not touched.
int Pass::rayListEvaluation(AbsPosition origin, AbsPosition towards, PlayerTeam team,
                            RelPosition* list, int* numbers, int capacity) const {
  const Ray ray(origin, directionOf(origin, towards));
  int n = 0;
  // Players are taken in order of uniform number, so if the list fills up the higher numbers are
  // left out, whatever their angle. The bound on n also keeps the writes inside both arrays.
  for (int no = 1; no < MAX_TEAM_AGENTS && n < capacity; no++) {
    if (!entersRayLists(team, no)) continue;
    list[n] = ray.getRelPointCoordinate(positionOf(team, no));
    numbers[n] = no;
    n++;
  }
  // Selection by |dir|: the earliest of equal values comes first.
  for (int place = 0; place < n; place++) {
    int best = place;
    for (int k = place + 1; k < n; k++)
      if (std::fabs(list[k].dir) < std::fabs(list[best].dir)) best = k;
    // Both arrays are swapped together so that numbers[k] still names the player described by
    // list[k].
    std::swap(list[place], list[best]);
    std::swap(numbers[place], numbers[best]);
  }
  return n;
}

int Pass::teammatesFromPasserEvaluation() {
  teammatesFromPasserNO =
      rayListEvaluation(senderPoint_, receiverPoint_, TEAMMATE_TEAM, teammatesFromPasser,
                        teammateFromPasserNOs, PASS_TEAMMATE_ENTRIES);
  return teammatesFromPasserNO > 0;
}

int Pass::opponentsFromPasserEvaluation() {
  opponentsFromPasserNO =
      rayListEvaluation(senderPoint_, receiverPoint_, OPPONENT_TEAM, opponentsFromPasser,
                        opponentFromPasserNOs, PASS_OPPONENT_ENTRIES);
  return opponentsFromPasserNO > 0;
}

// The ray starts at the receiver and points back at the passer, so small angles mean players
// between the two or close to that line. The result tells whether the list has entries; a value
// that is neither team gives 0 and changes nothing.
int Pass::playersFromRecieverEvaluation(PlayerTeam playerTeam) {
  if (playerTeam == TEAMMATE_TEAM) {
    teammatesFromRecieverNO =
        rayListEvaluation(receiverPoint_, senderPoint_, TEAMMATE_TEAM, teammatesFromReciever,
                          teammateFromRecieverNOs, PASS_TEAMMATE_ENTRIES);
    return teammatesFromRecieverNO > 0;
  }
  if (playerTeam == OPPONENT_TEAM) {
    opponentsFromRecieverNO =
        rayListEvaluation(receiverPoint_, senderPoint_, OPPONENT_TEAM, opponentsFromReciever,
                          opponentFromRecieverNOs, PASS_OPPONENT_ENTRIES);
    return opponentsFromRecieverNO > 0;
  }
  return 0;
}

// Adds one player to each cone that contains him. The cones are nested and the bounds strict: at
// 10 m and 5 degrees he falls under distances 24 and 12 and angles 24, 12 and 8, which makes six
// counters, while at exactly 12 m he no longer counts as below 12.
void Pass::countOnRay(const Ray& ray, int side, PlayerTeam team, AbsPosition position) {
  const RelPosition rel = ray.getRelPointCoordinate(position);
  const int t = team == TEAMMATE_TEAM ? OUR : OPP;
  for (int d = 0; d < BOUNDS; d++) {
    if (!(rel.dist < DIST_BOUND[d])) continue;
    for (int a = 0; a < BOUNDS; a++) {
      if (!(std::fabs(rel.dir) < ANGLE_BOUND[a])) continue;
      // An opponent who meets this case on the receiver ray raises
      // passerOppDistLessThan12AngLessThan8NO, so the receiver counter of the same bounds stays 0.
      // Changing this would shift the tree's inputs away from those it was learned on.
      bool moved = side == RECEIVER_SIDE && t == OPP && d == MOVED_DIST && a == MOVED_ANGLE;
      this->*COUNTER[moved ? PASSER_SIDE : side][t][d][a] += 1;
    }
  }
}

// Measures each accepted player against both rays, so one player can raise counters on both sides.
// It relies on initialize having zeroed the counters for this pair.
int Pass::playersStatistics() {
  const Ray passer(senderPoint_, directionOf(senderPoint_, receiverPoint_));
  const Ray receiver(receiverPoint_, directionOf(receiverPoint_, senderPoint_));
  for (PlayerTeam team : {TEAMMATE_TEAM, OPPONENT_TEAM}) {
    for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
      if (!entersCounters(team, no)) continue;
      const AbsPosition position = positionOf(team, no);
      countOnRay(passer, PASSER_SIDE, team, position);
      countOnRay(receiver, RECEIVER_SIDE, team, position);
    }
  }
  // The sums must wait until both teams are counted. They take in the moved opponents as well, so
  // those appear in the passer's All counter and not in the receiver's.
  for (int side = 0; side < SIDES; side++)
    for (int d = 0; d < BOUNDS; d++)
      for (int a = 0; a < BOUNDS; a++)
        this->*COUNTER[side][ALL][d][a] =
            static_cast<short>(this->*COUNTER[side][OUR][d][a] + this->*COUNTER[side][OPP][d][a]);
  return 1;
}

// ---------------------------------------------------------------------------
// Candidate lists

int Pass::receiversRecognition(float passThersholdProb) {
  receiversNum = 0;
  clearCandidates(receiversAndProbs);
  const int me = worldModel.getMyUniformNO();
  const AbsPosition myPosition = worldModel.getMyAbsPosition();
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (no == me || confidenceOf(TEAMMATE_TEAM, no) <= passThersholdConf) continue;
    // For a direct pass the target point is the teammate himself, so his own confidence stands for
    // how fresh the view of the point is.
    passDataGrabber(myPosition, positionOf(TEAMMATE_TEAM, no), me, no,
                    confidenceOf(TEAMMATE_TEAM, no), PASS);
    const float p = successProbEvaluation();
    if (p >= passThersholdProb && receiversNum < MAX_TEAM_AGENTS) {
      receiversAndProbs[0][receiversNum] = static_cast<float>(no);
      receiversAndProbs[1][receiversNum] = p;
      receiversNum++;
    }
  }
  return 1;
}

// Spreads maxPassPoints points evenly from the start to endPoint, leaving out the start. With 4
// points over 20 m they would lie at 5, 10, 15 and 20 m. A receiverNO of 0 starts from the agent's
// own position. The vector must have room for maxPassPoints entries.
void Pass::throughPassPoints(AbsPosition* vector, AbsPosition endPoint, int receiverNO) {
  const AbsPosition start =
      receiverNO == 0 ? worldModel.getMyAbsPosition() : positionOf(TEAMMATE_TEAM, receiverNO);
  const double d = start.dist(endPoint);
  const float theta = directionOf(start, endPoint);
  for (int k = 1; k < maxPassPoints; k++)
    vector[k - 1] =
        start + RelCoordinates(static_cast<float>(k * d / maxPassPoints), theta).polarToCartesian();
  // The last point is copied rather than computed, so it is exactly endPoint, free of rounding
  // from the polar conversion.
  vector[maxPassPoints - 1] = endPoint;
}

// For each teammate, walks along points on his assumed run and keeps the one with the best
// probability. The work grows with teammates times points, so the race test comes first and spares
// insecure points the feature and tree evaluation.
int Pass::throughPassPointRecognition(float passThersholdProb) {
  throughPassReceiversNum = 0;
  clearCandidates(receiversAndProbsThrough);
  const int me = worldModel.getMyUniformNO();
  const AbsPosition myPosition = worldModel.getMyAbsPosition();
  AbsPosition points[maxPassPoints];
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    // Teammates whose last update came from hearing are left out as well as those of low
    // confidence, because the points are laid out from the teammate's position.
    if (no == me || worldModel.getObjectsUpdateType(TEAMMATE, static_cast<char>(no)) == HEAR ||
        confidenceOf(TEAMMATE_TEAM, no) <= passThersholdConf)
      continue;
    const AbsPosition his = positionOf(TEAMMATE_TEAM, no);
    // A teammate near the middle is assumed to run at the goal point, a wider one straight ahead
    // to the end line at his own y.
    const AbsPosition end =
        std::fabs(his.y) < THROUGH_PASS_GOAL_Y
            ? configurationData.theirGoalPoint
            : AbsPosition(AbsCoordinates(configurationData.pitchLength / 2, his.y));
    throughPassPoints(points, end, no);
    float maxPointProb = 0;
    int pointIndex = 0;
    for (int j = 0; j < maxPassPoints; j++) {
      if (!throughPassPointSecure(points[j], no)) continue;
      // The skill is given as PASS because the security test has just been made; THROUGH_PASS
      // would repeat it inside passDataGrabber.
      passDataGrabber(myPosition, points[j], me, no, getPassPointConfidence(points[j]), PASS);
      const float p = successProbEvaluation();
      // On equal probabilities the later point wins, which is the one farther along the run.
      if (p >= maxPointProb) {
        maxPointProb = p;
        pointIndex = j;
      }
    }
    if (maxPointProb >= passThersholdProb && throughPassReceiversNum < MAX_TEAM_AGENTS) {
      receiversAndProbsThrough[0][throughPassReceiversNum] = static_cast<float>(no);
      receiversAndProbsThrough[1][throughPassReceiversNum] = maxPointProb;
      // Points are indexed by uniform number minus 1, not by place in the list: the point for
      // teammate 7 is in entry 6. Entries of teammates who were not accepted are not reset, so
      // read only those whose number is in the list.
      receiversThroughPoint[no - 1] = points[pointIndex];
      throughPassReceiversNum++;
    }
  }
  return 1;
}

// Compares the cycles that ball, teammate and nearest opponent need to reach the point. It returns
// false at the first condition that fails, starting with an opponent on the pass line.
bool Pass::throughPassPointSecure(AbsPosition point, int teammateNO) {
  if (isOpponentOnThroughPassLine(point)) return false;

  Command kick;
  kickForPass(point, NORMAL_PASS, kick);
  AbsVelocity ballVelocity = worldModel.getObjectsAbsVelocity(BALL, 0);
  // The ball's travel is predicted from where it would be one cycle after the kick, not from where
  // it lies now.
  const AbsPosition ballPosition =
      worldModel.predictObjectsPosAfterCommand(BALL, 0, kick, 1, ballVelocity);

  float oppDist;
  const int opp = worldModel.getNearestObjectInSetToPoint(OPPONENT_TEAM, point, oppDist, true,
                                                          THROUGH_PASS_OPP_CONF, 0);
  const float reach = configurationData.kickableArea / 2;
  const int ballCycles =
      worldModel.predictNrCyclesToPoint(BALL, 0, point, THROUGH_PASS_BALL_REACH, ballPosition,
                                        ballVelocity, worldModel.getMyStamina2(), true);
  const int mateCycles = worldModel.predictNrCyclesToPoint(TEAMMATE, static_cast<char>(teammateNO),
                                                           point, reach, false);
  // Nobody to race against: no opponent comes first.
  const int oppCycles = opp == 0 ? INFINIT
                                 : worldModel.predictNrCyclesToPoint(
                                       OPPONENT, static_cast<char>(opp), point, reach, false);
  // The margin is how many cycles the teammate may arrive after the opponent, and it is chosen
  // separately when that opponent is their goalkeeper.
  const int margin =
      opp == worldModel.getTheirGoalieNO() ? THROUGH_PASS_GOALIE_MARGIN : THROUGH_PASS_OPP_MARGIN;

  // The ball has to reach the point at all, and the teammate may come at most
  // THROUGH_PASS_BALL_SLACK cycles after it.
  if (ballCycles == INFINIT || mateCycles > ballCycles + THROUGH_PASS_BALL_SLACK) return false;
  if (mateCycles - oppCycles > margin + THROUGH_PASS_OPP_SLACK) return false;
  // Between the margin and the margin plus slack, the teammate must also be at the point no later
  // than one cycle after the ball. With a margin of 0 and a slack of 3, being 2 cycles behind the
  // opponent is accepted if the ball takes 10 cycles and the teammate 11, but not if he takes 12.
  if (mateCycles - oppCycles > margin && mateCycles - 1 > ballCycles) return false;
  return point.dist(worldModel.getMyAbsPosition()) >= THROUGH_PASS_MIN_DIST;
}

// Returns the newest neighbouring stamp minus the current time, so 0 means seen this cycle and
// lower values mean an older view. A newest stamp of 100 at time 104 gives -4, on the scale that
// the tree's pointConf_ tests use.
int Pass::getPassPointConfidence(AbsPosition targetPoint) const {
  int newest = contact.getState(targetPoint.x + AROUND_POINT[0][0], targetPoint.y + AROUND_POINT[0][1]);
  for (const int* step : AROUND_POINT)
    newest = max(newest, contact.getState(targetPoint.x + step[0], targetPoint.y + step[1]));
  return newest - situation.getServerTime();
}

// Here the agent is the receiver and the teammate most likely at the ball is the passer. The
// ball's confidence takes the place of the point's. A sender number outside 1 to MAX_TEAM_AGENTS -
// 1 gives 0 before any position is looked up. A successful call replaces the stored pair.
float Pass::getMyPassConfidence() {
  const int sender = situation.mostProbTeammateToBall;
  if (sender <= 0 || sender >= MAX_TEAM_AGENTS) return 0;
  passDataGrabber(positionOf(TEAMMATE_TEAM, sender), worldModel.getMyAbsPosition(), sender,
                  worldModel.getMyUniformNO(), worldModel.getObjectsConfidence(BALL, 0), PASS);
  return successProbEvaluation();
}

// Reads the list left by receiversRecognition, which must have run first. An empty list gives
// probability 0 and playerNO 0, which is no valid uniform number.
float Pass::extractMaxPassProb(int& playerNO) const {
  playerNO = 0;
  float best = 0;
  for (int k = 0; k < receiversNum; k++) {
    // The first entry is taken even if its probability is 0, so playerNO stays 0 only for an empty
    // list. After that a strict comparison keeps the earlier of two equal candidates.
    if (playerNO != 0 && !(receiversAndProbs[1][k] > best)) continue;
    best = receiversAndProbs[1][k];
    playerNO = static_cast<int>(receiversAndProbs[0][k]);
  }
  return best;
}

// ---------------------------------------------------------------------------
// Writers of the stored pair's features

namespace {

const char* const SIDE_NAME[SIDES] = {"passer", "rciver"};
const char* const TEAM_NAME_OF[TEAMS] = {"Our", "Opp", "All"};

// A view of one ray list that borrows the arrays of a Pass object, so it must not outlive that
// object. The length is the part filled for the stored pair, the capacity the number of columns it
// takes in a row of logData2.
struct RayList {
  const char* name;
  const RelPosition* entries;
  int length, capacity;
};
const int RAY_LISTS = 4;

// Expects room for RAY_LISTS entries. The order given here is the order of the list columns in
// both writers.
void rayListsOf(const Pass& p, RayList* lists) {
  lists[0] = {"teammatesFromPasser", p.teammatesFromPasser, p.teammatesFromPasserNO,
              PASS_TEAMMATE_ENTRIES};
  lists[1] = {"opponentsFromPasser", p.opponentsFromPasser, p.opponentsFromPasserNO,
              PASS_OPPONENT_ENTRIES};
  lists[2] = {"teammatesFromReciever", p.teammatesFromReciever, p.teammatesFromRecieverNO,
              PASS_TEAMMATE_ENTRIES};
  lists[3] = {"opponentsFromReciever", p.opponentsFromReciever, p.opponentsFromRecieverNO,
              PASS_OPPONENT_ENTRIES};
}

}  // namespace

// Writes one labelled feature per line and only the filled list entries. Distance and angle are
// set by successProbEvaluation, so call that first or they do not belong to the stored pair.
void Pass::logData(std::ostream& os) const {
  os << "passer-reciever-dist : " << senderReceiverDist_ << "\n";
  os << "pass-angle : " << passAngle_ << "\n";
  os << "point-conf : " << pointConf_ << "\n";
  // The pieces join up to the field's own name, such as passerOurDistLessThan24AngLessThan8NO,
  // because whole-number bounds print without a decimal point.
  for (int side = 0; side < SIDES; side++)
    for (int t = 0; t < TEAMS; t++)
      for (int d = 0; d < BOUNDS; d++)
        for (int a = 0; a < BOUNDS; a++)
          os << SIDE_NAME[side] << TEAM_NAME_OF[t] << "DistLessThan" << DIST_BOUND[d]
             << "AngLessThan" << ANGLE_BOUND[a] << "NO : " << this->*COUNTER[side][t][d][a] << "\n";
  RayList lists[RAY_LISTS];
  rayListsOf(*this, lists);
  for (const RayList& list : lists)
    for (int k = 0; k < list.length; k++)
      os << list.name << " " << k << " : " << list.entries[k].dist << " " << list.entries[k].dir
         << "\n";
}

// Writes the pair as one comma-separated row: three general features, 96 counters (2 sides, 3
// teams, 4 distances, 4 angles), then distance and angle for each list place. A comma also follows
// the last value. Readers find values by position, so changing an order or a capacity changes the
// format.
void Pass::logData2(std::ostream& os) const {
  os << senderReceiverDist_ << "," << passAngle_ << "," << pointConf_ << ",";
  for (int side = 0; side < SIDES; side++)
    for (int t = 0; t < TEAMS; t++)
      for (int d = 0; d < BOUNDS; d++)
        for (int a = 0; a < BOUNDS; a++) os << this->*COUNTER[side][t][d][a] << ",";
  RayList lists[RAY_LISTS];
  rayListsOf(*this, lists);
  for (const RayList& list : lists)
    for (int k = 0; k < list.capacity; k++) {
      // Places past the filled length get question marks instead of leftover entries, which keeps
      // the number of columns the same in each row.
      if (k < list.length)
        os << list.entries[k].dist << "," << list.entries[k].dir << ",";
      else
        os << "?,?,";
    }
  os << "\n";
}

// Learns the deeper parts of the pass-success tree and writes the whole tree
// as the C++ source of Pass::decisionTreeStructure and its 36 sub-trees.
//
// It draws pass situations on the field, labels each by whether the receiver
// reaches the ball before every opponent (the interception estimate the
// player itself uses, on the true positions), computes the pass features with
// the player's own code on what the passer believes (players seen some cycles
// ago have moved since), and grows the open branches below the fixed top of
// the tree best split first (Gini) until the tree has its size. The same
// seed and sample count give the same tree: the random numbers come straight
// from mt19937, every search keeps the first of equal candidates.
//
//   learn_pass_tree [--samples N] [--seed S] [--out FILE]
//
// N situations are fitted and N/4 more, drawn after them, are held out to
// measure how well the tree predicts the label; the figures go to standard
// error and into the generated file's header.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "SmartSkills.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

const long DEFAULT_SAMPLES = 200000;
const unsigned long DEFAULT_SEED = 20250117;
const int HOLDOUT_SHARE = 4;  // one held-out situation for every four fitted
const int TREE_INNER_NODES = 238;
const int TREE_MAX_DEPTH = 21;  // inner nodes on the longest path
const int SUB_TREES = 36;
const int MIN_LEAF_SAMPLES = 12;  // fewer fitted situations make no leaf of their own
const int SAMPLE_CYCLE = 300;     // server cycle of every situation
const int PASSER_NO = 7;
const float HALF_LENGTH = 52.5f, HALF_WIDTH = 34;
const float UNSEEN_DRIFT = 0.45f;  // metres a player may have moved per cycle unseen
// The simulator rates no direct pass to a point seen longer ago than this.
const int OLDEST_POINT_AGE = DIRECT_PASS_VIEW_CONF + 1;

// ---------------------------------------------------------------------------
// Random numbers: straight from the engine, so every library draws the same.

class Random {
 public:
  explicit Random(unsigned long seed) : engine_(static_cast<std::mt19937::result_type>(seed)) {}
  double uniform(double lo, double hi) { return lo + (hi - lo) * (engine_() / 4294967296.0); }
  int integer(int lo, int hi) {  // lo..hi inclusive
    return lo + static_cast<int>(engine_() % static_cast<unsigned>(hi - lo + 1));
  }
  bool chance(double p) { return uniform(0, 1) < p; }

 private:
  std::mt19937 engine_;
};

// ---------------------------------------------------------------------------
// The features the tree may test

enum FeatureKind { WHOLE, REAL };
struct Feature {
  const char* code;  // as it reads in the generated source
  FeatureKind kind;
  double (*read)(const Pass&);
  double lowest, highest;  // the thresholds a test of it may have
};

// The thresholds the tree's tests keep to: a counter is tested at 0, 1 or 2,
// the point age at -1 to -4, a float feature between these two values.
const double COUNT_LOWEST = 0, COUNT_HIGHEST = 2;
const double AGE_LOWEST = -4, AGE_HIGHEST = -1;
const double REAL_LOWEST = -118.561, REAL_HIGHEST = 145.866;

#define COUNT(name)                                                                         \
  {                                                                                         \
#name, WHOLE, [](const Pass& p) { return static_cast<double>(p.name); }, COUNT_LOWEST, \
        COUNT_HIGHEST                                                                       \
  }
#define ENTRY(list, i, field)                                                             \
  {                                                                                       \
#list "[" #i "]." #field, REAL,                                                       \
        [](const Pass& p) { return static_cast<double>(p.list[i].field); }, REAL_LOWEST, \
        REAL_HIGHEST                                                                      \
  }
const Feature FEATURES[] = {
    {"senderReceiverDist_", REAL,
     [](const Pass& p) { return static_cast<double>(p.senderReceiverDist_); }, REAL_LOWEST,
     REAL_HIGHEST},
    {"passAngle_", REAL, [](const Pass& p) { return static_cast<double>(p.passAngle_); },
     REAL_LOWEST, REAL_HIGHEST},
    {"pointConf_", WHOLE, [](const Pass& p) { return static_cast<double>(p.pointConf_); },
     AGE_LOWEST, AGE_HIGHEST},
    COUNT(passerOurDistLessThan24AngLessThan24NO),
    COUNT(passerOurDistLessThan24AngLessThan12NO),
    COUNT(passerOurDistLessThan24AngLessThan8NO),
    COUNT(passerOurDistLessThan24AngLessThan4NO),
    COUNT(passerOurDistLessThan12AngLessThan24NO),
    COUNT(passerOppDistLessThan24AngLessThan24NO),
    COUNT(passerOppDistLessThan24AngLessThan12NO),
    COUNT(passerOppDistLessThan24AngLessThan8NO),
    COUNT(passerOppDistLessThan24AngLessThan4NO),
    COUNT(passerOppDistLessThan12AngLessThan24NO),
    COUNT(passerOppDistLessThan12AngLessThan8NO),
    COUNT(passerOppDistLessThan8AngLessThan24NO),
    COUNT(passerAllDistLessThan24AngLessThan24NO),
    COUNT(passerAllDistLessThan24AngLessThan12NO),
    COUNT(passerAllDistLessThan24AngLessThan8NO),
    COUNT(passerAllDistLessThan24AngLessThan4NO),
    COUNT(passerAllDistLessThan12AngLessThan24NO),
    COUNT(passerAllDistLessThan12AngLessThan12NO),
    COUNT(passerAllDistLessThan12AngLessThan8NO),
    COUNT(passerAllDistLessThan8AngLessThan24NO),
    COUNT(passerAllDistLessThan8AngLessThan4NO),
    COUNT(passerAllDistLessThan4AngLessThan24NO),
    COUNT(rciverOurDistLessThan24AngLessThan24NO),
    COUNT(rciverOurDistLessThan24AngLessThan12NO),
    COUNT(rciverOurDistLessThan24AngLessThan8NO),
    COUNT(rciverOurDistLessThan24AngLessThan4NO),
    COUNT(rciverOurDistLessThan12AngLessThan24NO),
    COUNT(rciverOurDistLessThan12AngLessThan12NO),
    COUNT(rciverOurDistLessThan12AngLessThan8NO),
    COUNT(rciverOppDistLessThan24AngLessThan24NO),
    COUNT(rciverOppDistLessThan24AngLessThan12NO),
    COUNT(rciverOppDistLessThan24AngLessThan8NO),
    COUNT(rciverOppDistLessThan24AngLessThan4NO),
    COUNT(rciverOppDistLessThan12AngLessThan24NO),
    COUNT(rciverOppDistLessThan8AngLessThan24NO),
    COUNT(rciverOppDistLessThan8AngLessThan12NO),
    COUNT(rciverAllDistLessThan24AngLessThan24NO),
    COUNT(rciverAllDistLessThan24AngLessThan12NO),
    COUNT(rciverAllDistLessThan24AngLessThan8NO),
    COUNT(rciverAllDistLessThan24AngLessThan4NO),
    COUNT(rciverAllDistLessThan12AngLessThan24NO),
    COUNT(rciverAllDistLessThan12AngLessThan12NO),
    COUNT(rciverAllDistLessThan12AngLessThan4NO),
    COUNT(rciverAllDistLessThan8AngLessThan24NO),
    COUNT(rciverAllDistLessThan8AngLessThan8NO),
    ENTRY(teammatesFromPasser, 1, dist),
    ENTRY(teammatesFromPasser, 1, dir),
    ENTRY(teammatesFromPasser, 2, dist),
    ENTRY(teammatesFromPasser, 2, dir),
    ENTRY(teammatesFromPasser, 3, dist),
    ENTRY(teammatesFromPasser, 3, dir),
    ENTRY(teammatesFromPasser, 4, dist),
    ENTRY(teammatesFromPasser, 4, dir),
    ENTRY(teammatesFromPasser, 6, dist),
    ENTRY(teammatesFromPasser, 7, dir),
    ENTRY(opponentsFromPasser, 1, dist),
    ENTRY(opponentsFromPasser, 1, dir),
    ENTRY(opponentsFromPasser, 2, dist),
    ENTRY(opponentsFromPasser, 2, dir),
    ENTRY(opponentsFromPasser, 3, dist),
    ENTRY(opponentsFromPasser, 4, dist),
    ENTRY(opponentsFromPasser, 6, dir),
    ENTRY(opponentsFromPasser, 9, dist),
    ENTRY(opponentsFromPasser, 10, dist),
    ENTRY(teammatesFromReciever, 1, dist),
    ENTRY(teammatesFromReciever, 1, dir),
    ENTRY(teammatesFromReciever, 2, dist),
    ENTRY(teammatesFromReciever, 2, dir),
    ENTRY(teammatesFromReciever, 3, dist),
    ENTRY(teammatesFromReciever, 3, dir),
    ENTRY(teammatesFromReciever, 4, dir),
    ENTRY(teammatesFromReciever, 8, dist),
    ENTRY(opponentsFromReciever, 1, dist),
    ENTRY(opponentsFromReciever, 2, dist),
    ENTRY(opponentsFromReciever, 2, dir),
    ENTRY(opponentsFromReciever, 3, dist),
    ENTRY(opponentsFromReciever, 4, dist),
    ENTRY(opponentsFromReciever, 4, dir),
    ENTRY(opponentsFromReciever, 5, dir),
    ENTRY(opponentsFromReciever, 6, dist),
    ENTRY(opponentsFromReciever, 8, dir),
    ENTRY(opponentsFromReciever, 10, dir),
};
#undef COUNT
#undef ENTRY
const int FEATURE_COUNT = sizeof(FEATURES) / sizeof(FEATURES[0]);

int featureIndex(const char* code) {
  for (int f = 0; f < FEATURE_COUNT; f++)
    if (std::strcmp(FEATURES[f].code, code) == 0) return f;
  std::fprintf(stderr, "learn_pass_tree: no feature %s\n", code);
  std::exit(2);
}

// One situation: its features as the tree reads them (a float feature is
// held as the double it promotes to) and whether the pass arrives.
struct Sample {
  double x[FEATURE_COUNT];
  bool arrives;
};

// ---------------------------------------------------------------------------
// Drawing situations

struct Body {
  AbsPosition truth, belief;
  float dir;
  int age;  // cycles since the passer saw him
  bool present;
};

AbsPosition onField(double x, double y) {
  return AbsPosition(
      AbsCoordinates(static_cast<float>(max(-HALF_LENGTH + 0.5, min(HALF_LENGTH - 0.5, x))),
                     static_cast<float>(max(-HALF_WIDTH + 0.5, min(HALF_WIDTH - 0.5, y)))));
}

AbsPosition anywhere(Random& r) { return onField(r.uniform(-52, 52), r.uniform(-33.5, 33.5)); }

// Near the way of the pass, or around its end.
AbsPosition nearPass(Random& r, AbsPosition from, AbsPosition to, double spread) {
  double u = r.uniform(0.1, 1.3);
  return onField(from.x + u * (to.x - from.x) + r.uniform(-spread, spread),
                 from.y + u * (to.y - from.y) + r.uniform(-spread, spread));
}

int drawAge(Random& r) {
  double u = r.uniform(0, 1);
  if (u < 0.5) return 0;
  if (u < 0.85) return r.integer(1, 3);
  return r.integer(4, 9);
}

// What the passer believes: a player seen age cycles ago stood elsewhere.
void blur(Random& r, Body& b) {
  double drift = UNSEEN_DRIFT * b.age;
  b.belief = onField(b.truth.x + r.uniform(-drift, drift), b.truth.y + r.uniform(-drift, drift));
}

void place(PlayerModel& record, const Body& b, AbsPosition position, int age) {
  record.absPosition_ = position;
  record.absVelocity_ = AbsVelocity();
  record.bodyDir_ = record.headDir_ = b.dir;
  record.updateType_ = SEE;
  record.flag_ = 3;
  record.stampSeen(b.present ? SAMPLE_CYCLE - age : MIN_INFINITY);
  record.velConfidence_ = record.confidence_;
}

struct PassScene {
  AbsPosition passer, point;
  int receiver;
  int pointConf;
  Body mates[MAX_TEAM_AGENTS], opps[MAX_TEAM_AGENTS];
};

void drawSituation(Random& r, PassScene& s) {
  s.passer = anywhere(r);
  double reach = r.chance(0.7) ? r.uniform(3, 30) : r.uniform(3, 50);
  double dir = r.uniform(-180, 180);
  s.receiver = r.integer(2, 11);
  if (s.receiver == PASSER_NO) s.receiver = 8;
  AbsPosition receiver =
      onField(s.passer.x + reach * std::cos(degreeToRadian(static_cast<float>(dir))),
              s.passer.y + reach * std::sin(degreeToRadian(static_cast<float>(dir))));
  // A direct pass to his feet, or a through pass ahead of him.
  s.point = receiver;
  if (r.chance(0.35)) {
    double ahead = r.uniform(2, 18), aim = r.uniform(-60, 60);
    s.point = onField(receiver.x + ahead * std::cos(degreeToRadian(static_cast<float>(aim))),
                      receiver.y + ahead * std::sin(degreeToRadian(static_cast<float>(aim))));
  }
  double u = r.uniform(0, 1);
  s.pointConf = u < 0.45 ? 0 : u < 0.8 ? -r.integer(1, 3) : OLDEST_POINT_AGE;

  int mates = r.integer(1, 10), opps = r.integer(2, 11);
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    Body& m = s.mates[no];
    m.present = no == s.receiver || (no != PASSER_NO && r.chance(mates / 10.0));
    m.truth = no == s.receiver ? receiver
              : r.chance(0.3)  ? nearPass(r, s.passer, s.point, 8)
                               : anywhere(r);
    m.dir = static_cast<float>(r.uniform(-180, 180));
    m.age = no == s.receiver ? r.integer(0, 2) : drawAge(r);
    Body& o = s.opps[no];
    o.present = no == 1 || r.chance(opps / 11.0);
    if (no == 1 && r.chance(0.8))
      o.truth = onField(r.uniform(44, 52), r.uniform(-8, 8));  // their goalkeeper at home
    else
      o.truth = r.chance(0.5) ? nearPass(r, s.passer, s.point, 9) : anywhere(r);
    o.dir = static_cast<float>(r.uniform(-180, 180));
    o.age = drawAge(r);
    // Whoever stands near the pass point was seen when the area was.
    if (o.truth.dist(s.point) < 10) o.age = max(o.age, -s.pointConf);
    blur(r, m);
    blur(r, o);
  }
  s.mates[s.receiver].belief = receiver;
}

void resetWorld() {
  configurationData = ConfigurationData();
  situation = Situation();
  actionHandle = ActionHandle();
  worldModel = WorldModel();
  situation.serverTime_ = SAMPLE_CYCLE;
  actionHandle.setServerTime(SAMPLE_CYCLE);
  worldModel.setTime(SAMPLE_CYCLE);
  worldModel.setMyUniformNO(static_cast<short>(PASSER_NO));
  worldModel.setOurGoalieNO(1);
  worldModel.setTheirGoalieNO(1);
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    worldModel.teammatePlayersModel_[no].uniformNO_ = static_cast<char>(no);
    worldModel.opponentPlayersModel_[no].uniformNO_ = static_cast<char>(no);
    worldModel.opponentPlayersModel_[no].playerTeam_ = OPPONENT_TEAM;
  }
  worldModel.selfModel_.updateType_ = SEE;
}

// The world as it is (truth) or as the passer believes it.
void setWorld(const PassScene& s, bool truth) {
  worldModel.selfModel_.absPosition_ = s.passer;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    const Body& m = s.mates[no];
    const Body& o = s.opps[no];
    if (no != PASSER_NO)
      place(worldModel.teammatePlayersModel_[no], m, truth ? m.truth : m.belief, truth ? 0 : m.age);
    place(worldModel.opponentPlayersModel_[no], o, truth ? o.truth : o.belief, truth ? 0 : o.age);
  }
  worldModel.ballModel_.absPosition_ = s.passer;
  worldModel.ballModel_.stampSeen(SAMPLE_CYCLE);
}

// The ball kicked from the passer to arrive at the point at the normal pass
// speed: does the receiver get it before every opponent?
bool arrives(const PassScene& s) {
  setWorld(s, true);
  double dist = s.passer.dist(s.point);
  double speed = min(static_cast<double>(configurationData.ballSpeedMax),
                     static_cast<double>(getKickSpeedToTravel(NORMAL_PASS, dist)));
  float dir = static_cast<float>(radianToDegree(
      static_cast<float>(std::atan2(s.point.y - s.passer.y, s.point.x - s.passer.x))));
  AbsVelocity ball(RelCoordinates(static_cast<float>(speed), dir).polarToCartesian());
  InterceptionInfo mine;
  getInterceptionInfo(mine, s.mates[s.receiver].truth, AbsVelocity(), true, TEAMMATE, s.receiver,
                      s.passer, ball, false);
  if (!mine.valid) return false;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (!s.opps[no].present) continue;
    InterceptionInfo theirs;
    getInterceptionInfo(theirs, s.opps[no].truth, AbsVelocity(), true, OPPONENT, no, s.passer, ball,
                        false);
    if (theirs.valid && theirs.cycles <= mine.cycles) return false;
  }
  return true;
}

// The features with the player's own code, on one long-lived pass object as
// in play: list entries beyond a list's length keep what came before.
void features(const PassScene& s, Pass& pass, Sample& out) {
  setWorld(s, false);
  pass.passDataGrabber(s.passer, s.point, PASSER_NO, s.receiver, s.pointConf, PASS);
  pass.successProbEvaluation();
  for (int f = 0; f < FEATURE_COUNT; f++) out.x[f] = FEATURES[f].read(pass);
}

std::vector<Sample> drawSamples(Random& r, long count, Pass& pass) {
  std::vector<Sample> samples(static_cast<size_t>(count));
  PassScene s;
  for (Sample& sample : samples) {
    drawSituation(r, s);
    sample.arrives = arrives(s);
    features(s, pass, sample);
  }
  return samples;
}

// ---------------------------------------------------------------------------
// The tree

struct Node {
  int feature = -1;  // -1: a leaf
  double threshold = 0;
  int first = -1, second = -1;  // first: feature at or below the threshold
  float leaf = 0;
  bool open = false;   // a leaf still to be learned
  bool fixed = false;  // given, not learned
  bool deeper = false;  // open, but the given top has a deeper part here: never a leaf
  int depth = 1;       // inner nodes on the path from the top, this one counted
  int subTree = 0;     // the number of the sub-tree it starts, 0 for none
  std::vector<int> samples;
};

std::vector<Node> tree;

int addNode(Node n) {
  tree.push_back(n);
  return static_cast<int>(tree.size()) - 1;
}

int leaf(float v) {
  Node n;
  n.leaf = v;
  n.fixed = true;
  return addNode(n);
}

int learned() {
  Node n;
  n.open = true;
  return addNode(n);
}

// A branch the given top marks as a deeper part: it gets at least one test.
int deeper() {
  Node n;
  n.open = true;
  n.deeper = true;
  return addNode(n);
}

int test(const char* code, double threshold, int first, int second) {
  Node n;
  n.feature = featureIndex(code);
  n.threshold = threshold;
  n.first = first;
  n.second = second;
  n.fixed = true;
  return addNode(n);
}

int subTree1Slot = -1, subTree2Root = -1;

// The levels and paths that are given; every learned() or deeper() branch is
// fitted, a deeper() one never to a bare leaf.
int buildFixedTop() {
  subTree1Slot = deeper();
  subTree2Root = test("opponentsFromPasser[2].dist", 24.4948, leaf(0.9657895f),
                      test("opponentsFromReciever[2].dir", -0.846878, leaf(0.88f), leaf(0.1f)));
  int viewMatters = test("senderReceiverDist_", 16.1679,
                         test("rciverOurDistLessThan24AngLessThan8NO", 0, learned(),
                              test("rciverAllDistLessThan12AngLessThan4NO", 0,
                                   test("pointConf_", -4, subTree1Slot, subTree2Root), learned())),
                         learned());
  int highest =
      test("rciverOurDistLessThan12AngLessThan12NO", 0,
           test("passerOurDistLessThan12AngLessThan24NO", 0,
                test("passerOppDistLessThan24AngLessThan24NO", 0, learned(),
                     test("rciverOurDistLessThan12AngLessThan24NO", 0,
                          test("passAngle_", 94.8423, learned(),
                               test("rciverAllDistLessThan8AngLessThan24NO", 0,
                                    test("passerOurDistLessThan24AngLessThan12NO", 0, learned(),
                                         test("opponentsFromPasser[1].dist", 14.6048, learned(),
                                              leaf(0.9795699f))),
                                    learned())),
                          learned())),
                learned()),
           learned());
  int lowest = test(
      "senderReceiverDist_", 15.0741,
      test("rciverAllDistLessThan12AngLessThan24NO", 1,
           test("passerAllDistLessThan12AngLessThan24NO", 0,
                test("opponentsFromPasser[1].dist", 14.7986, learned(),
                     test("rciverAllDistLessThan24AngLessThan8NO", 0, learned(),
                          test("rciverAllDistLessThan12AngLessThan12NO", 0,
                               test("passerOppDistLessThan24AngLessThan12NO", 1,
                                    test("pointConf_", -3, learned(),
                                         test("passAngle_", -4.0435,
                                              test("passerOppDistLessThan24AngLessThan24NO", 1,
                                                   test("opponentsFromReciever[1].dist", 14.9807,
                                                        test("opponentsFromReciever[1].dist",
                                                             12.7156, learned(), leaf(0.0325f)),
                                                        learned()),
                                                   learned()),
                                              learned())),
                                    learned()),
                               learned()))),
                learned()),
           learned()),
      learned());
  return test("passerAllDistLessThan24AngLessThan24NO", 0,
              test("senderReceiverDist_", 20.4369,
                   test("rciverOppDistLessThan24AngLessThan24NO", 0, leaf(0.9416667f),
                        test("passAngle_", -66.1046, deeper(), viewMatters)),
                   test("senderReceiverDist_", 24.5858,
                        test("opponentsFromPasser[1].dist", 23.0835, deeper(), leaf(0.163626f)),
                        test("opponentsFromPasser[1].dir", 22.9849, leaf(0.0344626f), deeper()))),
              test("senderReceiverDist_", 19.4096,
                   test("passerAllDistLessThan12AngLessThan12NO", 0,
                        test("passerOppDistLessThan24AngLessThan8NO", 0, highest, lowest),
                        test("rciverAllDistLessThan24AngLessThan12NO", 0, deeper(), deeper())),
                   test("rciverAllDistLessThan24AngLessThan24NO", 0,
                        test("senderReceiverDist_", 22.4305, deeper(), leaf(0.03860759f)),
                        leaf(0.04072629f))));
}

bool goesFirst(const Node& n, const double* x) { return x[n.feature] <= n.threshold; }

// Depths, and the fitted situations handed down to every open leaf.
void route(int top, const std::vector<Sample>& samples) {
  for (int k = 0; k < static_cast<int>(samples.size()); k++) {
    int at = top;
    while (tree[at].feature >= 0)
      at = goesFirst(tree[at], samples[k].x) ? tree[at].first : tree[at].second;
    if (tree[at].open) tree[at].samples.push_back(k);
  }
}

void setDepths(int at, int depth) {
  tree[at].depth = depth;
  if (tree[at].feature < 0) return;
  setDepths(tree[at].first, depth + 1);
  setDepths(tree[at].second, depth + 1);
}

float leafValue(const std::vector<int>& ids, const std::vector<Sample>& samples) {
  int yes = 0;
  for (int k : ids) yes += samples[k].arrives;
  // A light prior keeps a small pure leaf off the extremes.
  double p = (yes + 1.0) / (ids.size() + 2.0);
  return static_cast<float>(
      max(static_cast<double>(PASS_PROB_MIN), min(static_cast<double>(PASS_PROB_MAX), p)));
}

// A threshold of at most six significant digits, as the source holds it.
double shortThreshold(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  return std::strtod(text, nullptr);
}

double gini(double yes, double n) {
  if (n <= 0) return 0;
  double p = yes / n;
  return n * 2 * p * (1 - p);
}

struct Split {
  int feature = -1;
  double threshold = 0;
  double gain = 0;
};

// With anyTest the leaves may hold a single situation and a test that gains
// nothing still counts: a deeper part of the given top needs one.
Split bestSplit(const Node& node, const std::vector<Sample>& samples, bool anyTest = false) {
  Split best;
  if (anyTest) best.gain = -1;
  const int minLeaf = anyTest ? 1 : MIN_LEAF_SAMPLES;
  const std::vector<int>& ids = node.samples;
  const double n = static_cast<double>(ids.size());
  if (node.depth > TREE_MAX_DEPTH || ids.size() < 2 * static_cast<size_t>(minLeaf))
    return best;
  double yes = 0;
  for (int k : ids) yes += samples[k].arrives;
  const double before = gini(yes, n);
  std::vector<std::pair<double, int>> column(ids.size());
  for (int f = 0; f < FEATURE_COUNT; f++) {
    for (size_t k = 0; k < ids.size(); k++)
      column[k] = {samples[ids[k]].x[f], samples[ids[k]].arrives ? 1 : 0};
    std::sort(column.begin(), column.end());
    double leftYes = 0;
    for (size_t k = 0; k + 1 < column.size(); k++) {
      leftYes += column[k].second;
      const double lo = column[k].first, hi = column[k + 1].first;
      if (lo == hi) continue;
      const double left = static_cast<double>(k + 1);
      if (left < minLeaf || n - left < minLeaf) continue;
      double t = FEATURES[f].kind == WHOLE ? lo : shortThreshold((lo + hi) / 2);
      if (!(lo <= t && t < hi) || t < FEATURES[f].lowest || t > FEATURES[f].highest) continue;
      double gain = before - gini(leftYes, left) - gini(yes - leftYes, n - left);
      if (gain > best.gain + 1e-9) {
        best.feature = f;
        best.threshold = t;
        best.gain = gain;
      }
    }
  }
  return best;
}

int openLeaf(std::vector<int> ids, int depth, const std::vector<Sample>& samples) {
  Node n;
  n.open = true;
  n.depth = depth;
  n.samples = std::move(ids);
  n.leaf = leafValue(n.samples, samples);
  return addNode(n);
}

int parentOf(int at, int child) {
  if (tree[at].feature < 0) return -1;
  if (tree[at].first == child || tree[at].second == child) return at;
  const int found = parentOf(tree[at].first, child);
  return found >= 0 ? found : parentOf(tree[at].second, child);
}

// The fitted situations whose walk from the top passes node `through`.
std::vector<int> passing(int top, int through, const std::vector<Sample>& samples) {
  std::vector<int> ids;
  for (int k = 0; k < static_cast<int>(samples.size()); k++) {
    int at = top;
    while (at != through && tree[at].feature >= 0)
      at = goesFirst(tree[at], samples[k].x) ? tree[at].first : tree[at].second;
    if (at == through) ids.push_back(k);
  }
  return ids;
}

// The first test of a deeper part of the given top: from its own situations,
// or, where they are too few to tell two apart, from those of the nearest
// node above it that has enough.
Split deeperSplit(int top, int at, const std::vector<Sample>& samples) {
  Split s = bestSplit(tree[at], samples, true);
  for (int up = at; s.feature < 0 && up != top;) {
    up = parentOf(top, up);
    Node near;
    near.depth = tree[at].depth;
    near.samples = passing(top, up, samples);
    s = bestSplit(near, samples, true);
  }
  return s;
}

// Grows the open leaves, best split first, up to the budget of inner nodes.
// False when a deeper part of the given top finds no test at all.
bool grow(int top, int budget, const std::vector<Sample>& samples) {
  std::vector<int> frontier;
  std::vector<Split> splits;
  for (int k = 0; k < static_cast<int>(tree.size()); k++) {
    if (!tree[k].open) continue;
    tree[k].leaf = leafValue(tree[k].samples, samples);
    frontier.push_back(k);
    splits.push_back(bestSplit(tree[k], samples));
  }
  // A deeper part of the given top gets its first test before anything else.
  for (size_t k = 0; k < frontier.size(); k++) {
    if (!tree[frontier[k]].deeper) continue;
    if (splits[k].feature < 0) splits[k] = deeperSplit(top, frontier[k], samples);
    if (splits[k].feature < 0) {
      std::fprintf(stderr, "learn_pass_tree: no test fits a deeper part of the given top\n");
      return false;
    }
    splits[k].gain = 1e300;
  }
  for (int made = 0; made < budget; made++) {
    int pick = -1;
    for (size_t k = 0; k < frontier.size(); k++)
      if (splits[k].feature >= 0 && (pick < 0 || splits[k].gain > splits[pick].gain))
        pick = static_cast<int>(k);
    if (pick < 0) break;
    const int at = frontier[pick];
    const Split s = splits[pick];
    std::vector<int> first, second;
    for (int id : tree[at].samples)
      (samples[id].x[s.feature] <= s.threshold ? first : second).push_back(id);
    const int depth = tree[at].depth;
    int a = openLeaf(std::move(first), depth + 1, samples);
    int b = openLeaf(std::move(second), depth + 1, samples);
    Node& n = tree[at];
    n.feature = s.feature;
    n.threshold = s.threshold;
    n.first = a;
    n.second = b;
    n.open = false;
    n.samples.clear();
    frontier[pick] = a;
    splits[pick] = bestSplit(tree[a], samples);
    frontier.push_back(b);
    splits.push_back(bestSplit(tree[b], samples));
  }
  return true;
}

float evaluate(int at, const double* x) {
  while (tree[at].feature >= 0) at = goesFirst(tree[at], x) ? tree[at].first : tree[at].second;
  return tree[at].leaf;
}

int innerNodes(int at, bool stopAtSubTrees) {
  if (tree[at].feature < 0) return 0;
  auto below = [&](int c) {
    return stopAtSubTrees && tree[c].subTree ? 0 : innerNodes(c, stopAtSubTrees);
  };
  return 1 + below(tree[at].first) + below(tree[at].second);
}

int depthOf(int at) {
  if (tree[at].feature < 0) return 0;
  return 1 + max(depthOf(tree[at].first), depthOf(tree[at].second));
}

// ---------------------------------------------------------------------------
// Sub-trees: sub-tree 1 where the view matters, sub-tree 2 as given; the
// others start where a learned branch hangs from the given top, split off
// the largest until there are 36 of them.

void collectSlotRoots(int at, std::vector<int>& roots) {
  if (tree[at].feature < 0) return;
  for (int c : {tree[at].first, tree[at].second}) {
    if (!tree[c].fixed && tree[c].feature >= 0 && c != subTree1Slot) roots.push_back(c);
    if (tree[c].fixed) collectSlotRoots(c, roots);
  }
}

void chooseSubTrees(int top) {
  tree[subTree1Slot].subTree = 1;
  tree[subTree2Root].subTree = 2;
  std::vector<int> roots;
  collectSlotRoots(top, roots);
  for (int r : roots) tree[r].subTree = -1;
  int count = 2 + static_cast<int>(roots.size());
  // Too many: the smallest stay in the top part.
  while (count > SUB_TREES) {
    int smallest = -1;
    for (int r : roots)
      if (tree[r].subTree && (smallest < 0 || innerNodes(r, true) <= innerNodes(smallest, true)))
        smallest = r;
    tree[smallest].subTree = 0;
    count--;
  }
  // Too few: the largest hands its larger branch to a sub-tree of its own.
  std::vector<int> all(roots);
  all.push_back(subTree1Slot);
  while (count < SUB_TREES) {
    int split = -1, splitSize = 0;
    for (int r : all) {
      if (!tree[r].subTree || tree[r].feature < 0) continue;
      int size = innerNodes(r, true);
      int a = tree[r].first, b = tree[r].second;
      bool canHand =
          (tree[a].feature >= 0 && !tree[a].subTree) || (tree[b].feature >= 0 && !tree[b].subTree);
      if (canHand && size > splitSize) {
        split = r;
        splitSize = size;
      }
    }
    if (split < 0) break;
    int a = tree[split].first, b = tree[split].second;
    auto size = [&](int c) {
      return tree[c].feature >= 0 && !tree[c].subTree ? innerNodes(c, true) : -1;
    };
    int hand = size(a) >= size(b) ? a : b;
    tree[hand].subTree = -1;
    all.push_back(hand);
    count++;
  }
}

// Numbers 3 on in the order the walk from the top meets them.
void numberSubTrees(int at, int& next) {
  if (tree[at].subTree == -1) tree[at].subTree = next++;
  if (tree[at].feature < 0) return;
  numberSubTrees(tree[at].first, next);
  numberSubTrees(tree[at].second, next);
}

// ---------------------------------------------------------------------------
// The source

std::string leafText(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7gf", static_cast<double>(v));
  return text;
}

std::string testText(const Node& n) {
  char text[160];
  if (FEATURES[n.feature].kind == WHOLE)
    std::snprintf(text, sizeof text, "%s <= %d", FEATURES[n.feature].code,
                  static_cast<int>(n.threshold));
  else
    std::snprintf(text, sizeof text, "%s <= %.6g", FEATURES[n.feature].code, n.threshold);
  return text;
}

// A leaf or a sub-tree call ends a branch in one statement; a sub-tree is
// called even where it is a single leaf.
bool calls(int at, int self) { return at != self && tree[at].subTree > 0; }
bool ends(int at, int self) { return tree[at].feature < 0 || calls(at, self); }

std::string endText(int at, int self) {
  if (calls(at, self)) return "return subTree" + std::to_string(tree[at].subTree) + "();";
  return "return " + leafText(tree[at].leaf) + ";";
}

void writeBody(std::ostream& os, int at, int self, int indent) {
  const std::string pad(static_cast<size_t>(indent), ' ');
  if (ends(at, self)) {
    os << pad << endText(at, self) << "\n";
    return;
  }
  const Node& n = tree[at];
  if (ends(n.first, self)) {
    os << pad << "if (" << testText(n) << ") " << endText(n.first, self) << "\n";
  } else {
    os << pad << "if (" << testText(n) << ") {\n";
    writeBody(os, n.first, self, indent + 2);
    os << pad << "}\n";
  }
  writeBody(os, n.second, self, indent);
}

void findSubTree(int at, int number, int& found) {
  if (found >= 0) return;
  if (tree[at].subTree == number) {
    found = at;
    return;
  }
  if (tree[at].feature < 0) return;
  findSubTree(tree[at].first, number, found);
  findSubTree(tree[at].second, number, found);
}

struct Figures {
  long fitted = 0, heldOut = 0;
  double accuracy = 0, majority = 0, brier = 0;
  double arriveShare = 0;
};

void writeSource(std::ostream& os, int top, unsigned long seed, long samples, const Figures& f) {
  char line[200];
  os << "// GENERATED by tools/learn_pass_tree.cpp - do not edit by hand; regenerate with\n";
  os << "//   learn_pass_tree --seed " << seed << " --samples " << samples
     << " --out src/PassTree.cpp\n";
  os << "// (tools/pass-tree.sh runs it on a Release build).\n";
  std::snprintf(
      line, sizeof line,
      "// Seed %lu, %ld fitted situations (%.1f%% of passes arrive), %ld more held out.\n", seed,
      f.fitted, 100 * f.arriveShare, f.heldOut);
  os << line;
  std::snprintf(
      line, sizeof line,
      "// On the held-out situations: %.1f%% of labels predicted (chance >= 0.5), %.1f%% by\n"
      "// always guessing the commoner label; Brier score %.4f.\n",
      100 * f.accuracy, 100 * f.majority, f.brier);
  os << line;
  std::snprintf(
      line, sizeof line,
      "// %d tests and %d leaves, at most %d tests on one path; %d tests in the top part.\n",
      innerNodes(top, false), innerNodes(top, false) + 1, depthOf(top), innerNodes(top, true));
  os << line;
  os << "//\n"
        "// The pass-success tree written out as comparisons: each test sends a\n"
        "// feature at or below its threshold to the first branch. Float features are\n"
        "// compared in double precision. The top levels and the telling paths are\n"
        "// fixed; the branches below them were learned.\n"
        "#include \"SmartSkills.h\"\n\n";
  os << "float Pass::decisionTreeStructure() const {\n";
  writeBody(os, top, top, 2);
  os << "}\n";
  for (int number = 1; number <= SUB_TREES; number++) {
    int at = -1;
    findSubTree(top, number, at);
    if (at < 0) continue;
    const char* what = number == 2 ? "given" : "learned";
    const int tests = innerNodes(at, true);
    std::snprintf(line, sizeof line, "\n// %d test%s, %s.\n", tests, tests == 1 ? "" : "s", what);
    os << line;
    os << "float Pass::subTree" << number << "() const {\n";
    writeBody(os, at, at, 2);
    os << "}\n";
  }
}

Figures measure(int top, const std::vector<Sample>& fitted, const std::vector<Sample>& heldOut) {
  Figures f;
  f.fitted = static_cast<long>(fitted.size());
  f.heldOut = static_cast<long>(heldOut.size());
  long yes = 0;
  for (const Sample& s : fitted) yes += s.arrives;
  f.arriveShare = fitted.empty() ? 0 : static_cast<double>(yes) / fitted.size();
  long right = 0, heldYes = 0;
  double brier = 0;
  for (const Sample& s : heldOut) {
    float p = evaluate(top, s.x);
    right += (p >= 0.5f) == s.arrives;
    heldYes += s.arrives;
    brier += sqr(p - (s.arrives ? 1.0 : 0.0));
  }
  if (!heldOut.empty()) {
    f.accuracy = static_cast<double>(right) / heldOut.size();
    f.majority = static_cast<double>(max(heldYes, f.heldOut - heldYes)) / heldOut.size();
    f.brier = brier / heldOut.size();
  }
  return f;
}

int usage() {
  std::fprintf(stderr, "usage: learn_pass_tree [--samples N] [--seed S] [--out FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long samples = DEFAULT_SAMPLES;
  unsigned long seed = DEFAULT_SEED;
  const char* out = nullptr;
  for (int k = 1; k < argc; k++) {
    std::string a = argv[k];
    if (k + 1 >= argc) return usage();
    char* end = nullptr;
    if (a == "--samples") {
      samples = std::strtol(argv[++k], &end, 10);
      if (*end || samples < 1) return usage();
    } else if (a == "--seed") {
      seed = std::strtoul(argv[++k], &end, 10);
      if (*end) return usage();
    } else if (a == "--out") {
      out = argv[++k];
    } else {
      return usage();
    }
  }

  resetWorld();
  Random random(seed);
  Pass pass;
  std::vector<Sample> fitted = drawSamples(random, samples, pass);
  std::vector<Sample> heldOut = drawSamples(random, max(1L, samples / HOLDOUT_SHARE), pass);

  const int top = buildFixedTop();
  const int given = innerNodes(top, false);
  setDepths(top, 1);
  route(top, fitted);
  if (!grow(top, TREE_INNER_NODES - given, fitted)) return 1;
  chooseSubTrees(top);
  int next = 3;
  numberSubTrees(top, next);

  const Figures figures = measure(top, fitted, heldOut);
  std::ostringstream source;
  writeSource(source, top, seed, samples, figures);
  if (out) {
    std::ofstream file(out);
    file << source.str();
    if (!file) {
      std::fprintf(stderr, "learn_pass_tree: cannot write %s\n", out);
      return 1;
    }
  } else {
    std::cout << source.str();
  }
  std::fprintf(stderr,
               "fitted %ld, held out %ld, arrive %.1f%%; held-out accuracy %.1f%% (commoner label "
               "%.1f%%), Brier %.4f; %d tests, depth %d, %d sub-trees\n",
               figures.fitted, figures.heldOut, 100 * figures.arriveShare, 100 * figures.accuracy,
               100 * figures.majority, figures.brier, innerNodes(top, false), depthOf(top),
               next - 1);
  return 0;
}

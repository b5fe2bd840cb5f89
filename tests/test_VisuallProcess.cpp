#include "VisuallProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ActionHandle.h"
#include "Netif.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int NOW = 100;  // server cycle of every case
const int NO_STAMP = -1;

void recordDatagram(const char* text, void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back(text);
}

AbsCoordinates towards(AbsCoordinates from, float deg, float dist) {
  return AbsCoordinates(static_cast<float>(from.x + dist * std::cos(deg * M_PI / 180)),
                        static_cast<float>(from.y + dist * std::sin(deg * M_PI / 180)));
}

class VisualProcessTest : public ::testing::Test {
 protected:
  std::unique_ptr<VisualProcess> v = std::make_unique<VisualProcess>();
  std::vector<std::string> sent_;

  void SetUp() override { connection.setSendHook(recordDatagram, &sent_); }
  void TearDown() override { connection.setSendHook(nullptr, nullptr); }

  // A fresh world at cycle NOW (own cycle 10) and a fresh controller.
  WorldState world() {
    WorldState w;
    w.cycle(NOW).ownCycle(10);
    v = std::make_unique<VisualProcess>();
    return w;
  }
  // This cycle's see arrived at millisecond ms (or in an earlier own cycle).
  void seeAt(int ms, int cyclesAgo = 0) {
    situation.seeTimeData_.time = situation.getTime() - cyclesAgo;
    situation.seeTimeData_.milliSecond = ms;
    situation.seeRecieved_ = cyclesAgo == 0;
  }
  void ownView(ViewWidth width, ViewQuality quality) {
    worldModel.selfModel_.viewWidth_ = width;
    worldModel.selfModel_.viewQuality_ = quality;
  }
  void stampCell(AbsCoordinates p, int cycle) {
    v->stateMatrix_[static_cast<int>(std::floor(p.x)) - GRID_MIN_X]
                   [static_cast<int>(std::floor(p.y)) - GRID_MIN_Y] = cycle;
  }
  // The datagram of a dash with whatever the controller queues.
  std::string datagram() {
    sent_.clear();
    actionHandle.initializeStorageDS();
    Command dash;
    actionHandle.createCommand(DID_DASH, 50, dash);
    actionHandle.sendPrimaryCommand(dash);
    v->sendData();
    actionHandle.sendServerData();
    return sent_.empty() ? "" : sent_.back();
  }
};

// ---------------------------------------------------------------------------
// Lost ball

TEST_F(VisualProcessTest, LostBall) {
  struct Case {
    const char* name;
    AbsCoordinates ball;
    int age;            // cycles since the ball was seen
    bool seeNow;        // a see came in this cycle
    bool seeRemains;    // a see of the previous cycle is still to be merged
    bool playing;
    int freeCycles;
    bool wasLost;
    bool seenInStop;    // the ball situation's seeBallInPlayStop
    int cellStamp;      // the ball's grid cell, NO_STAMP to leave it never seen
    bool lost;
    float seen = 0;     // the ball's stored relative distance, when a message moved it since
  };
  const Case cases[] = {
      {"seen now far off the field", {60, 0}, 0, true, false, true, 0, true, false, NO_STAMP, false},
      {"seen now after it was lost", {10, 0}, 0, true, false, true, 0, true, false, NOW, false},
      {"seen in a stopped play", {10, 0}, 20, false, false, false, 0, true, true, NO_STAMP, false},
      {"beyond the goal line", {54.5f, 0}, 1, false, false, true, 9, false, false, NO_STAMP, true},
      {"beyond a touch line", {0, -37.5f}, 1, false, false, true, 9, false, false, NO_STAMP, true},
      {"inside the margin", {53.9f, 0}, 1, false, false, true, 9, false, false, NO_STAMP, false},
      {"stays lost", {10, 0}, 1, false, false, true, 9, true, false, NO_STAMP, true},
      // 30 m away, free for 2 cycles: lost after 30 / 15 + 4 = 6 while
      // playing, after 30 / 20 + 2 = 3.5 while stopped.
      {"playing, young", {30, 0}, 6, false, false, true, 2, false, false, NO_STAMP, false},
      {"playing, aged out", {30, 0}, 7, false, false, true, 2, false, false, NO_STAMP, true},
      {"stopped, young", {30, 0}, 3, false, false, false, 2, false, false, NO_STAMP, false},
      {"stopped, aged out", {30, 0}, 4, false, false, false, 2, false, false, NO_STAMP, true},
      {"free long: young", {30, 0}, 8, false, false, true, 7, false, false, NO_STAMP, false},
      {"forgotten", {10, 0}, 1000, false, false, true, 9, false, false, NO_STAMP, true},
      // Missed by this cycle's see: too close to miss, or its cell in view.
      {"close and unseen", {2, 0}, 1, true, false, true, 9, false, false, NO_STAMP, true},
      {"close enough to miss", {2.2f, 0}, 1, true, false, true, 9, false, false, NO_STAMP, false},
      {"exactly at the feel distance", {0, -2.1f}, 1, true, false, true, 9, false, false, NO_STAMP,
       false},
      {"its place seen now", {10, 0}, 1, true, false, true, 9, false, false, NOW, true},
      {"its place seen before", {10, 0}, 1, true, false, true, 9, false, false, NOW - 1, false},
      {"no see this cycle", {10, 0}, 1, false, false, true, 9, false, false, NOW, false},
      // The see of the previous cycle showed its place.
      {"left-over see, older ball", {10, 0}, 2, false, true, true, 9, false, false, NOW - 1, true},
      {"left-over see, ball of then", {10, 0}, 1, false, true, true, 9, false, false, NOW - 1, false},
      {"left-over see, other cycle", {10, 0}, 2, false, true, true, 9, false, false, NOW - 2, false},
      {"no see at all, its place seen before", {10, 0}, 2, false, false, true, 9, false, false,
       NOW - 1, false},
      // Heard elsewhere since it was seen: its age is weighed by the believed
      // ball's distance.
      {"heard 30 m off, seen 10 m off: young", {30, 0}, 6, false, false, true, 2, false, false,
       NO_STAMP, false, 10},
      {"heard 10 m off, seen 30 m off: aged out", {10, 0}, 6, false, false, true, 2, false, false,
       NO_STAMP, true, 30},
  };
  for (const Case& c : cases) {
    WorldState w = world();
    w.self({0, 0}).ball(c.ball).seen(c.age).playMode(c.playing ? PM_PLAY_ON : PM_MY_KICK_IN);
    if (c.seen > 0) ballLastSeenAt(c.seen);
    situation.seeRecieved_ = c.seeNow;
    situation.remaineSeeFromPreviousCycle_ = c.seeRemains;
    situation.ballFreeCycles = static_cast<short>(c.freeCycles);
    situation.ballLost = c.wasLost;
    situation.seeBallInPlayStop = c.seenInStop;
    if (c.cellStamp != NO_STAMP) stampCell(c.ball, c.cellStamp);
    EXPECT_EQ(v->isBallLost(), c.lost) << c.name;
    EXPECT_EQ(situation.ballLost, c.lost) << c.name;
    EXPECT_EQ(v->ballLost_, c.lost) << c.name;
  }
}

TEST_F(VisualProcessTest, BallPastTheGridIsNotTakenForSeenInItsNeighbourCell) {
  // The strip before the goal line has no cell: the last cell's fresh stamp
  // does not mean the ball's place was in view.
  WorldState w = world();
  w.self({40, 0}).ball({52.3f, 0.5f}).seen(1).playOn();
  situation.seeRecieved_ = true;
  situation.ballFreeCycles = 9;
  stampCell({51.5f, 0.5f}, NOW);
  EXPECT_FALSE(v->isBallLost());
}

// ---------------------------------------------------------------------------
// View width and quality

TEST_F(VisualProcessTest, ViewChoice) {
  struct Case {
    const char* name;
    bool mustWide, ballLost, mustHaveSee;
    float ballDist;
    int seeMs;
    ViewWidth width;
    ViewQuality quality;
    float seen = 0;  // the ball's stored relative distance, when a message moved it since
  };
  // A see at millisecond 0 is followed 150 ms later by one at 50 of the next
  // cycle (in time); one at 30 by one at 80 (late).
  const Case cases[] = {
      {"must be wide", true, true, true, 3, 30, VW_WIDE, VQ_HIGH},
      {"lost, see in time", false, true, true, 3, 0, VW_WIDE, VQ_LOW},
      {"lost, see late", false, true, false, 50, 30, VW_NORMAL, VQ_LOW},
      {"must see, in time", false, false, true, 50, 19, VW_NORMAL, VQ_HIGH},
      {"must see, late", false, false, true, 50, 20, VW_NARROW, VQ_HIGH},
      {"near ball, in time", false, false, false, 8, 0, VW_NORMAL, VQ_HIGH},
      {"near ball, late", false, false, false, 8, 30, VW_NARROW, VQ_HIGH},
      {"near ball, see at 50", false, false, false, 8, 50, VW_NARROW, VQ_HIGH},
      // The normal optimiser for a ball up to 35 m away.
      {"normal at 19", false, false, false, 35, 19, VW_NORMAL, VQ_HIGH},
      {"normal at 20", false, false, false, 35, 20, VW_NARROW, VQ_HIGH},
      {"normal at 49", false, false, false, 20, 49, VW_NARROW, VQ_HIGH},
      {"normal at 50", false, false, false, 20, 50, VW_NORMAL, VQ_HIGH},
      {"normal at 69", false, false, false, 8.1f, 69, VW_NORMAL, VQ_HIGH},
      {"normal at 70", false, false, false, 20, 70, VW_NARROW, VQ_HIGH},
      // The wide optimiser beyond.
      {"wide at 19", false, false, false, 35.1f, 19, VW_WIDE, VQ_HIGH},
      {"wide at 20", false, false, false, 35.1f, 20, VW_WIDE, VQ_HIGH},
      {"wide at 40", false, false, false, 50, 40, VW_WIDE, VQ_HIGH},
      {"wide at 41", false, false, false, 50, 41, VW_NARROW, VQ_HIGH},
      {"wide at 60", false, false, false, 50, 60, VW_NARROW, VQ_HIGH},
      {"wide at 80", false, false, false, 50, 80, VW_NARROW, VQ_HIGH},
      // The believed ball's distance decides, wherever the ball was last seen.
      {"heard far, seen at 20: wide at 19", false, false, false, 50, 19, VW_WIDE, VQ_HIGH, 20},
      {"heard near, seen at 20: near ball, late", false, false, false, 5, 50, VW_NARROW, VQ_HIGH,
       20},
  };
  const char* const widthWords[] = {"narrow", "normal", "wide"};
  const char* const qualityWords[] = {"low", "high"};
  const int degrees[] = {NARROW_VIEW_DEGREES, NORMAL_VIEW_DEGREES, WIDE_VIEW_DEGREES};
  for (const Case& c : cases) {
    WorldState w = world();
    w.self({0, 0}).ball({c.ballDist, 0}).playOn();
    if (c.seen > 0) ballLastSeenAt(c.seen);
    seeAt(c.seeMs);
    situation.ballLost = c.ballLost;
    v->setMustWide(c.mustWide);
    v->setMustHaveSee(c.mustHaveSee);
    v->changeViewWidthDecision();
    EXPECT_EQ(v->changeViewCommand_.action, DID_CHANGE_VIEW) << c.name;
    EXPECT_EQ(v->myNextViewWidth_, degrees[c.width]) << c.name;
    std::string want = std::string("(change_view ") + widthWords[c.width] + " " +
                       qualityWords[c.quality] + ")";
    EXPECT_NE(datagram().find(want), std::string::npos) << c.name << ": " << want;
  }
}

TEST_F(VisualProcessTest, WithoutASeeThisCycleTheLastViewStands) {
  WorldState w = world();
  w.self({0, 0}).ball({20, 0}).playOn();
  seeAt(50);
  v->changeViewWidthDecision();  // normal, high
  for (float dist : {20.0f, 40.0f}) {
    w.ball({dist, 0});
    seeAt(10, 1);
    v->myViewWidth_ = NARROW_VIEW_DEGREES;
    v->changeViewWidthDecision();
    EXPECT_EQ(v->myNextViewWidth_, NARROW_VIEW_DEGREES) << dist;
    EXPECT_NE(datagram().find("(change_view normal high)"), std::string::npos) << dist;
  }
  // Before any choice no view is asked for.
  v = std::make_unique<VisualProcess>();
  EXPECT_EQ(datagram(), "(dash 50.0)(turn_neck 0.0)");
}

// ---------------------------------------------------------------------------
// Neck

TEST_F(VisualProcessTest, NeckTowardsTheBallOrUnchangedOutOfReach) {
  struct Case {
    float ballDir;    // field direction of the ball from me
    int seeMs;        // 0: a normal view comes next, 30: a narrow one
    bool reachable;
  };
  // Body towards 0, the neck 30 to the left.
  const Case cases[] = {{60, 0, true},   {-100, 0, true}, {100, 30, true},
                        {180, 30, false}, {150, 0, false}, {-120, 30, false}};
  for (const Case& c : cases) {
    WorldState w = world();
    w.self({0, 0}).body(0).neck(30).ball(towards({0, 0}, c.ballDir, 10)).playOn();
    seeAt(c.seeMs);
    v->setMustHaveSee(true);
    v->updateAfterSkills(Command());
    // Last cycle's turn, which must not be made again.
    v->finalNeckDir_ = 12;
    EXPECT_EQ(v->seeBall(), c.reachable) << c.ballDir;
    EXPECT_TRUE(v->mustHaveBall_);
    if (!c.reachable) {
      // The neck stays where it is.
      EXPECT_EQ(v->finalNeckDir_, 0) << c.ballDir;
      EXPECT_NE(datagram().find("(turn_neck 0.0)"), std::string::npos) << c.ballDir;
      continue;
    }
    // The turn is taken from the head after the command, and the head then
    // holds the ball in the next view.
    float head = dirNormalize(30 + v->finalNeckDir_);
    EXPECT_LE(std::fabs(dirNormalize(c.ballDir - head)), v->myNextViewWidth_ / 2.0f) << c.ballDir;
    // Within the neck's reach, give or take the sector the window centres on.
    EXPECT_LE(std::fabs(head), 90 + SECTOR_DEGREES) << c.ballDir;
  }

  // A sentinel set by hand never reaches the text: the neck stays put. A
  // half turn either way is still a turn.
  const struct {
    float neck;
    const char* text;
  } edges[] = {{INFINIT, "(dash 50.0)"},
               {180, "(dash 50.0)(turn_neck 180.0)"},
               {-180, "(dash 50.0)(turn_neck -180.0)"},
               {180.5f, "(dash 50.0)"},
               {-180.5f, "(dash 50.0)"}};
  for (const auto& e : edges) {
    world();
    v->finalNeckDir_ = e.neck;
    EXPECT_EQ(datagram(), e.text) << e.neck;
  }
}

TEST_F(VisualProcessTest, SearchTurn) {
  struct Case {
    const char* name;
    ViewQuality quality;
    int viewNow;  // degrees
    int seeMs;    // 0: the next view is wide, 30: normal
    float speed;
    float turn;
  };
  // The ball, lost, was last believed at (0, 10) from me at the origin.
  const Case cases[] = {
      {"high quality: towards the ball", VQ_HIGH, 90, 30, 0, 90},
      {"high quality, moving", VQ_HIGH, 90, 30, 0.1f, 135.9f},
      {"normal after normal", VQ_LOW, 90, 30, 0, 85},
      {"wide after narrow", VQ_LOW, 45, 0, 0, 107},
      {"normal after wide", VQ_LOW, 180, 30, 0, 130},
      {"moving, at most the moment range", VQ_LOW, 90, 30, 0.3f, 180},
  };
  for (const Case& c : cases) {
    WorldState w = world();
    w.self({0, 0}).body(0).neck(40).vel({c.speed, 0}).ball({0, 10}).seen(8).playOn();
    ownView(VW_NORMAL, c.quality);
    v->myViewWidth_ = c.viewNow;
    situation.ballLost = true;
    seeAt(c.seeMs);
    Command cmd;
    EXPECT_EQ(v->searchBall(cmd), 1) << c.name;
    EXPECT_EQ(cmd.action, DID_TURN) << c.name;
    EXPECT_NEAR(cmd.dir, c.turn, 0.5) << c.name;
    EXPECT_EQ(v->finalNeckDir_, -40) << c.name;  // back over the body
    EXPECT_TRUE(v->mustHaveSee_) << c.name;
    EXPECT_EQ(v->changeViewCommand_.viewQuality, VQ_LOW) << c.name;
  }
}

// ---------------------------------------------------------------------------
// Pose and grid

TEST_F(VisualProcessTest, UpdateTakesInTheSee) {
  struct Case {
    bool seeNow, seeRemains;
    ViewQuality quality;
    int result;
    bool stamped;
  };
  const Case cases[] = {{true, false, VQ_HIGH, 1, true},
                        {false, true, VQ_HIGH, 1, true},
                        {true, false, VQ_LOW, 1, false},
                        {false, false, VQ_HIGH, 0, false}};
  for (const Case& c : cases) {
    WorldState w = world();
    w.self({10.5f, 5.5f}).body(20).neck(-20);
    ownView(VW_WIDE, c.quality);
    situation.seeRecieved_ = c.seeNow;
    situation.remaineSeeFromPreviousCycle_ = c.seeRemains;
    situation.ballLost = true;
    EXPECT_EQ(v->update(), c.result);
    AbsCoordinates ahead = towards({10.5f, 5.5f}, 0, 12);
    EXPECT_EQ(v->getState(ahead), c.stamped ? NOW : NEVER_SEEN);
    if (c.result) {
      EXPECT_EQ(v->myViewWidth_, WIDE_VIEW_DEGREES);
      EXPECT_FLOAT_EQ(v->myHeadDir_, 0);
      EXPECT_FLOAT_EQ(v->myBodyDir_, 20);
      EXPECT_EQ(v->myPosition_, AbsPosition(AbsCoordinates(10.5f, 5.5f)));
      EXPECT_EQ(v->currentTime_, NOW);
      EXPECT_TRUE(v->ballLost_);
    } else {
      EXPECT_EQ(v->currentTime_, 0);
      EXPECT_FALSE(v->ballLost_);
    }
  }
}

TEST_F(VisualProcessTest, PoseAndBallAfterTheCommand) {
  WorldState w = world();
  w.self({0, 0}).body(0).neck(30).ball({0.5f, 0}, {0.5f, 0});
  Command turn, dash, kick;
  actionHandle.createCommand(DID_TURN, 60, turn);
  actionHandle.createCommand(DID_DASH, 100, dash);
  actionHandle.createCommand(DID_KICK, 100, 90, kick);

  v->updateAfterSkills(turn);
  EXPECT_NEAR(v->myNextBodyDir_, 60, 1e-3);
  EXPECT_NEAR(v->myNextHeadDir_, 90, 1e-3);
  EXPECT_NEAR(v->ballNextPosition_.x, 1.0, 1e-3);  // rolls on freely
  EXPECT_NEAR(v->ballNextPosition_.y, 0, 1e-3);

  v->updateAfterSkills(dash);
  EXPECT_GT(v->myNextPosition_.x, 0.5);
  EXPECT_NEAR(v->myNextBodyDir_, 0, 1e-3);
  EXPECT_NEAR(v->myNextHeadDir_, 30, 1e-3);

  // Kicked sideways: the ball leaves the line it rolled on.
  v->updateAfterSkills(kick);
  EXPECT_GT(v->ballNextPosition_.y, 1);
  EXPECT_NEAR(v->myNextPosition_.x, 0, 1e-3);
}

TEST_F(VisualProcessTest, BallNearnessAndImportance) {
  struct Case {
    AbsCoordinates ball;
    int freeCycles;
    bool sensible, important;
    float seen = 0;  // the ball's stored relative distance, when a message moved it since
  };
  // Importance goes by the distance to the believed ball, wherever it was
  // last seen.
  const Case cases[] = {{{0.5f, 0}, 9, true, false},  {{2.9f, 0}, 9, true, false},
                        {{10, 0}, 9, false, true},    {{25, 0}, 5, false, true},
                        {{25, 0}, 6, false, false},   {{25, 0}, 6, false, false, 10},
                        {{10, 0}, 9, false, true, 25},
                        // At the bounds: 3 m is no longer felt, 20 m not yet far.
                        {{3, 0}, 9, false, true},     {{20, 0}, 6, false, true},
                        {{20.5f, 0}, 6, false, false}};
  for (const Case& c : cases) {
    WorldState w = world();
    w.self({0, 0}).ball(c.ball).playOn();
    if (c.seen > 0) ballLastSeenAt(c.seen);
    situation.ballFreeCycles = static_cast<short>(c.freeCycles);
    v->updateAfterSkills(Command());
    v->updateBallImportance();
    EXPECT_EQ(v->isBallSensible(), c.sensible) << c.ball.x;
    EXPECT_EQ(v->isBallImportant(), c.important) << c.ball.x;
  }
}

}  // namespace

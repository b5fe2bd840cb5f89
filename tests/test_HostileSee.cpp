// Numbers no sound server sends, taken through the whole handler as the
// signal handlers drive it: parse, world update with localisation, the gate,
// the decision and the datagram it sends. Whatever a corrupt datagram holds,
// the player must not crash, must keep every number of its model and of its
// commands finite, and must localise again from the next sound see.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Client.h"
#include "ConfigurationData.h"
#include "FiniteModel.h"
#include "Includes.h"
#include "Formations.h"
#include "Main.h"
#include "Netif.h"
#include "SeeGenerator.h"
#include "Situation.h"
#include "Synchronize.h"
#include "TestSupport.h"
#include "WorldModel.h"

namespace {
const SeenPose POSE = {-20, 0, 0};  // where the sound sees put the player
const int MY_NO = 7;

std::string senseBody(int cycle, const std::string& speed = "0 0",
                      const std::string& head = "0") {
  return "(sense_body " + std::to_string(cycle) +
         " (view_mode high normal) (stamina 4000 1) (speed " + speed + ") (head_angle " + head +
         ") (kick 0) (dash 0) (turn 0) (say 0) (turn_neck 0) (catch 0) (move 0) "
         "(change_view 0) (arm (movable 0) (expires 0) (target 0 0) (count 0)) (focus (target "
         "none) (count 0)) (tackle (expires 0) (count 0)))";
}

std::string soundSee(int cycle) {
  SeeOptions options;
  options.cycle = cycle;
  return makeSee(POSE, options);
}

// The sent datagrams, kept for the finite check.
std::vector<std::string> sent;
void captureSend(const char* text, void*) { sent.emplace_back(text); }

class HostileSee : public ::testing::Test {
 protected:
  void SetUp() override {
    useVirtualClock(true);
    rebuildGlobals();
    formations.initialize(sourcePath("formations.conf").c_str(), FT_INITIAL, MY_NO);
    connection.setSendHook(captureSend, nullptr);
    sent.clear();
    cycle_ = 0;
    nowUs_ = 0;
    batch({"(init l " + std::to_string(MY_NO) + " play_on)"});
  }
  void TearDown() override {
    connection.setSendHook(nullptr, nullptr);
    useVirtualClock(false);
  }

  // One input batch at the next simulator step; the decisions it made.
  long batch(const std::vector<std::string>& datagrams) {
    nowUs_ += 100000;
    advanceVirtualClockTo(nowUs_);
    return runInputBatch(datagrams);
  }

  // One cycle of the match with the given datagrams after its sense_body.
  long cycle(const std::vector<std::string>& after, const std::string& sense = "") {
    cycle_++;
    std::vector<std::string> all = {sense.empty() ? senseBody(cycle_) : sense};
    all.insert(all.end(), after.begin(), after.end());
    return batch(all);
  }

  void expectFinite(const std::string& what) {
    EXPECT_EQ(finite_model::firstNonFinite(), "") << what;
    for (const std::string& text : sent)
      EXPECT_FALSE(finite_model::hasNonFiniteNumber(text.c_str())) << what << ": " << text;
    sent.clear();
  }

  // Whatever the see said, the ball and the players it named are believed
  // within the field's reach of the player, none moving faster than
  // anything on a field does.
  void expectNothingImpossible(const std::string& what) {
    const AbsPosition me = worldModel.getMyAbsPosition();
    EXPECT_LE(worldModel.getMyAbsVelocity().getMagnitude(), MAX_SEEN_SPEED) << what;
    const struct {
      ObjectTypes type;
      char no;
    } named[] = {{BALL, 0}, {TEAMMATE, 3}, {OPPONENT, 4}};
    for (const auto& n : named) {
      EXPECT_LE(worldModel.getObjectsAbsPosition(n.type, n.no).dist(me), MAX_SEEN_DIST)
          << what << ", object " << n.type;
      EXPECT_LE(worldModel.getObjectsAbsVelocity(n.type, n.no).getMagnitude(), MAX_SEEN_SPEED)
          << what << ", object " << n.type;
    }
  }

  // The next sound sees put the player back where it stands.
  void expectLocalisesAgain(const std::string& what) {
    for (int k = 0; k < 2; k++) {
      EXPECT_EQ(cycle({soundSee(cycle_ + 1)}), 1) << what;
      expectFinite(what + ", then a sound see");
    }
    EXPECT_TRUE(client.senseHandle_.ownPositionFromSee()) << what;
    EXPECT_NEAR(worldModel.getMyAbsPosition().x, POSE.x, 0.5) << what;
    EXPECT_NEAR(worldModel.getMyAbsPosition().y, POSE.y, 0.5) << what;
  }

  int cycle_ = 0;
  long long nowUs_ = 0;
};

// The see of four flags with the penalty-area flag reported far off.
std::string farFlagSee(int cycle, const char* dist) {
  return "(see " + std::to_string(cycle) +
         " ((f c) 20.1 0) ((f c t) 39.4 -60) ((f c b) 39.4 60) ((f p r c) " + dist +
         " 0) ((l r) 72.5 90) ((b) 5 0))";
}
}  // namespace

TEST_F(HostileSee, AFlagNoFieldAllowsDoesNotPlaceThePlayer) {
  for (const char* dist : {"100000", "1e39", "-56.3"}) {
    SCOPED_TRACE(dist);
    SetUp();
    EXPECT_EQ(cycle({soundSee(1)}), 1);
    ASSERT_TRUE(client.senseHandle_.ownPositionFromSee());
    // Three sound flags are too few: the prediction holds and one whole
    // decision still comes out.
    EXPECT_EQ(cycle({farFlagSee(cycle_ + 1, dist)}), 1);
    EXPECT_FALSE(client.senseHandle_.ownPositionFromSee());
    EXPECT_FALSE(sent.empty());
    expectFinite(dist);
    expectLocalisesAgain(dist);
  }
  // Among sound flags the far one is left out and the others place the player.
  std::string see = soundSee(cycle_ + 1);
  see.insert(see.size() - 1, " ((f p r c) 1e39 0)");
  EXPECT_EQ(cycle({see}), 1);
  EXPECT_TRUE(client.senseHandle_.ownPositionFromSee());
  EXPECT_NEAR(worldModel.getMyAbsPosition().x, POSE.x, 0.5);
  EXPECT_NEAR(worldModel.getMyAbsPosition().y, POSE.y, 0.5);
}

TEST_F(HostileSee, NumbersNoServerSendsLeaveTheModelFinite) {
  struct Row {
    const char* what;
    bool ballSeen;            // whether the see puts the ball in the model
    std::string speed, head;  // of the sense_body
    std::string see;          // after the cycle number
  } rows[] = {
      {"a flag far away", true, "0 0", "0", "((f c) 1e39 0) ((f r t) 1e39 -14) ((f g r t) 3e38 10) "
                              "((f p r c) 100000 17) ((l r) 1e39 -74) ((b) 5 0)"},
      {"negative distances", false, "0 0", "0",
       "((f c) -20.1 0) ((f c t) -39.4 -60) ((f c b) -39.4 60) ((f p r c) -56.3 0) "
       "((l r) -72.5 90) ((b) -5 0 -1 -1) ((p \"Kestadun\" 3) -4 10 -1 1 0 0) "
       "((p \"Other\" 4) -3 10 -1 5 30 30) ((p) -2 -20)"},
      {"zero distances", true, "0 0", "0",
       "((f c) 0 0) ((f c t) 0 -60) ((f c b) 0 60) ((f p r c) 0 0) ((l r) 0 90) ((b) 0 0 0 0) "
       "((p \"Kestadun\" 3) 0 10 0 0 0 0) ((p \"Other\" 4) 0 10) ((p \"Other\") 0 0)"},
      {"huge directions", true, "0 0", "0",
       "((f c) 20.1 1e9) ((f c t) 39.4 -1e9) ((f c b) 39.4 3e38) ((f p r c) 56.3 -3e38) "
       "((l r) 72.5 1e9) ((b) 5 1e9 0.1 1e9) ((p \"Kestadun\" 3) 4 -1e9 0 1e9 1e9 -1e9) "
       "((p \"Other\" 4) 10 1e38 0.1 -1e38 1e38 1e38)"},
      {"a ball and a player moving at 1e30", true, "0 0", "0",
       "((f c) 20.1 0) ((f c t) 39.4 -60) ((f c b) 39.4 60) ((f p r c) 56.3 0) ((l r) 72.5 90) "
       "((b) 5 0 1e30 1e30) ((p \"Other\" 4) 10 20 1e30 -1e30 0 0) "
       "((p \"Kestadun\" 3) 8 -20 -1e30 1e30 0 0)"},
      {"players 1000 km away", false, "0 0", "0",
       "((f c) 20.1 0) ((f c t) 39.4 -60) ((f c b) 39.4 60) ((f p r c) 56.3 0) ((l r) 72.5 90) "
       "((b) 1e6 0 1e6 1e6) ((p \"Other\" 4) 1e6 20) ((p \"Kestadun\" 3) 1e6 -20) "
       "((p \"Other\") 1e6 5) ((p) 1e6 -5)"},
      {"flag distances that contradict each other", true, "0 0", "0",
       "((f c) 5 0) ((f c t) 120 -60) ((f c b) 2 60) ((f p r c) 150 0) ((f l t) 3 10) "
       "((f r b) 190 -30) ((l r) 72.5 90) ((b) 5 0)"},
      {"a sense_body with speed 1e39", false, "1e39 1e39", "0",
       "((f c) 20.1 0) ((f c t) 39.4 -60) ((f c b) 39.4 60) ((f p r c) 56.3 0) ((l r) 72.5 90)"},
      // Too few flags to localise: the player is where the speed takes it.
      {"a sense_body with speed 1e39 and a poor see", true, "1e39 30", "0", "((f c) 20.1 0) ((b) 5 0)"},
      {"a sense_body with head angle 1e9", false, "0.5 -1e9", "1e9",
       "((f c) 20.1 0) ((f c t) 39.4 -60) ((f c b) 39.4 60) ((f p r c) 56.3 0) ((l r) 72.5 90)"},
  };
  for (const Row& r : rows) {
    SetUp();
    EXPECT_EQ(cycle({soundSee(1)}), 1) << r.what;
    ASSERT_TRUE(client.senseHandle_.ownPositionFromSee()) << r.what;
    // Three cycles of it: what it left in the model is carried on and
    // decided on.
    for (int k = 0; k < 3; k++) {
      const std::string sense = senseBody(cycle_ + 1, r.speed, r.head);
      EXPECT_EQ(cycle({"(see " + std::to_string(cycle_ + 1) + " " + r.see + ")"}, sense), 1)
          << r.what;
      expectFinite(r.what);
      expectNothingImpossible(r.what);
      EXPECT_EQ(worldModel.getObjectsConfidence(BALL, 0) == 0, r.ballSeen) << r.what;
    }
    expectLocalisesAgain(r.what);
  }
}

TEST_F(HostileSee, RandomTeamMessagesFromATeammateLeaveTheModelFinite) {
  const char letters[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ()";
  std::mt19937 random(55);
  EXPECT_EQ(cycle({soundSee(1)}), 1);
  for (int k = 0; k < 200; k++) {
    std::vector<std::string> hears = {soundSee(cycle_ + 1)};
    for (int m = 0; m < 3; m++) {
      std::string text;
      for (int n = 1 + random() % 10; n > 0; n--) {
        // Mostly the team-message letters, now and then any byte but the quote.
        char c = random() % 8 ? letters[random() % 64] : static_cast<char>(1 + random() % 255);
        text += c == '"' ? 'x' : c;
      }
      hears.push_back("(hear " + std::to_string(cycle_ + 1) + " " +
                      std::to_string(static_cast<int>(random() % 360) - 180) + " our " +
                      std::to_string(1 + random() % 11) + " \"" + text + "\")");
    }
    EXPECT_EQ(cycle(hears), 1) << k;
    expectFinite("team message " + hears.back());
    if (::testing::Test::HasFailure()) break;
  }
  expectLocalisesAgain("random team messages");
}

/*
 * Checks the command texts the action handler sends, the limits of its queues and buffers, and the
 * effects it reports for confirmed commands. A send hook catches each datagram as a string, so
 * expectations are compared with exact text. The usual path is to build a command, queue it as
 * primary or concurrent, call sendServerData() and look at `sent_`. Tests of effects go on to play
 * the next sense_body by setting the server time and confirming a kind, and then ask for the
 * effect. The handler, the configuration and the connection are globals, so the fixture renews the
 * first two and hooks the third for each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Netif.h"

namespace {

// `context` must be the string vector that SetUp() registers. The text is copied into it, so the
// sender may reuse its buffer.
void recordDatagram(const char* text, void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back(text);
}

class ActionHandleTest : public testing::Test {
 protected:
  void SetUp() override {
    configurationData = ConfigurationData();
    actionHandle = ActionHandle();
    connection.setSendHook(recordDatagram, &sent_);
  }
  // The hook holds a pointer to `sent_`, which dies with the fixture, so it must be taken off
  // here.
  void TearDown() override { connection.setSendHook(nullptr, nullptr); }

  // For kinds that take one number. A kind the builder refuses would leave the default command,
  // which is the empty one.
  Command command(Actions action, float param) {
    Command c;
    actionHandle.createCommand(action, param, c);
    return c;
  }
  // An empty command still counts as a primary: it writes no text of its own but lets the queued
  // concurrent commands go out.
  Command emptyCommand() { return Command(); }

  // A sense_body whose counter of `kind` went from `before` to `after`; the
  // world model's counter setter confirms only a growth by exactly one.
  void senseBody(int cycle, Actions kind, int before, int after) {
    actionHandle.setServerTime(cycle);
    // The comparison is made here, since setActionValid() takes only the kind and no counter
    // values.
    if (after == before + 1) actionHandle.setActionValid(kind);
  }

  // One string for each datagram, in sending order.
  std::vector<std::string> sent_;
};

// `result` and `datagrams` are separate expectations: an empty primary on its own makes the send
// return true although nothing goes out.
struct DatagramCase {
  const char* name;
  std::function<void()> queue;
  bool result;
  std::vector<std::string> datagrams;
};

TEST_F(ActionHandleTest, DatagramTexts) {
  ActionHandle& a = actionHandle;
  // The primary's text comes first, then the concurrent ones in queue order, with say at the end
  // wherever it was queued. The value -45.25 is exactly halfway between two tenths and goes to the
  // even one, -45.2.
  const DatagramCase cases[] = {
      {"say queued first still goes last",
       [&] {
         a.say("abc");
         a.turnNeck(30);
         a.sendPrimaryCommand(command(DID_DASH, 100));
         a.changeView(VQ_HIGH, VW_NORMAL);
       },
       true,
       {"(dash 100.0)(turn_neck 30.0)(change_view normal high)(say abc)"}},
      {"empty primary with a neck turn",
       [&] {
         a.sendPrimaryCommand(emptyCommand());
         a.turnNeck(-45.25f);
       },
       true,
       {"(turn_neck -45.2)"}},
      {"empty primary alone sends nothing", [&] { a.sendPrimaryCommand(emptyCommand()); }, true,
       {}},
      {"wide low view",
       [&] {
         a.turn(-30);
         a.changeView(VQ_LOW, VW_WIDE);
       },
       true,
       {"(turn -30.0)(change_view wide low)"}},
      {"narrow view",
       [&] {
         a.sendPrimaryCommand(emptyCommand());
         a.changeView(VQ_HIGH, VW_NARROW);
       },
       true,
       {"(change_view narrow high)"}},
      {"move",
       [&] { a.move(AbsCoordinates(-52.5f, 0)); }, true, {"(move -52.5 0.0)"}},
      {"kick, with attention to a teammate",
       [&] {
         Command kick;
         a.createCommand(DID_KICK, 80, -30, kick);
         a.sendPrimaryCommand(kick);
         a.attentionTo(TEAMMATE_TEAM, 7);
       },
       true,
       {"(kick 80.0 -30.0)(attentionto our 7)"}},
      {"team value 1 is an opponent, not off",
       [&] {
         a.sendPrimaryCommand(command(DID_CATCH, 12.34f));
         a.attentionTo(OPPONENT_TEAM, 3);
       },
       true,
       {"(catch 12.3)(attentionto opp 3)"}},
      {"attention off only when asked",
       [&] {
         a.sendPrimaryCommand(command(DID_TACKLE, 50));
         a.attentionToOff();
       },
       true,
       {"(tackle 50.0)(attentionto off)"}},
      {"concurrent texts keep their queue order",
       [&] {
         a.sendPrimaryCommand(emptyCommand());
         a.changeView(VQ_LOW, VW_NORMAL);
         a.turnNeck(90);
         a.attentionTo(TEAMMATE_TEAM, 10);
       },
       true,
       {"(change_view normal low)(turn_neck 90.0)(attentionto our 10)"}},
      {"no primary queued: nothing sent", [&] { a.turnNeck(30); }, false, {}},
  };
  for (const DatagramCase& c : cases) {
    // A fresh handler for each case, because commands can stay queued; the last case leaves its
    // neck turn waiting. The assignment is made in place, so the reference `a` held by the lambdas
    // still names this object.
    actionHandle = ActionHandle();
    sent_.clear();
    c.queue();
    EXPECT_EQ(actionHandle.sendServerData(), c.result) << c.name;
    EXPECT_EQ(sent_, c.datagrams) << c.name;
  }
}

// Numbers go out as "%3.1f" writes them: rounded on the float's exact
// binary value with a tie to the even tenth, and signed whenever negative.
TEST_F(ActionHandleTest, NumbersAreWrittenToOneDecimal) {
  struct NumberCase {
    float value;
    const char* text;
  };
  // 0.25 and 0.75 are exact in binary and so real ties, giving 0.2 and 0.8. The others only look
  // like ties: 0.05f lies slightly above 0.05 and gives 0.1, while 0.35f lies slightly below 0.35
  // and gives 0.3.
  const NumberCase cases[] = {
      {0.25f, "(dash 0.2)"},        {0.75f, "(dash 0.8)"},       {-0.25f, "(dash -0.2)"},
      {0.05f, "(dash 0.1)"},        {0.35f, "(dash 0.3)"},       {99.95f, "(dash 99.9)"},
      {-0.04f, "(dash -0.0)"},      {-0.0f, "(dash -0.0)"},      {0.0f, "(dash 0.0)"},
      {9.96f, "(dash 10.0)"},       {-180.0f, "(dash -180.0)"},  {123456.7f, "(dash 123456.7)"},
      {1e15f, "(dash 999999986991104.0)"},
  };
  for (const NumberCase& c : cases) {
    sent_.clear();
    actionHandle.sendPrimaryCommand(command(DID_DASH, c.value));
    actionHandle.sendServerData();
    EXPECT_EQ(sent_, std::vector<std::string>{c.text}) << c.value;
  }
  // Every float around the ties and across the range a command can carry,
  // against the C library's own formatting of the same value.
  std::vector<float> values;
  // Steps of 0.05 from -200 to 200: an odd k lands at or next to a tie (k = 5 is 0.25), an even k
  // on a tenth. The nearest float on either side shows whether rounding looks at the exact value.
  for (int k = -4000; k <= 4000; k++) {
    const float tie = k / 20.0f;
    values.push_back(tie);
    values.push_back(std::nextafter(tie, 1e30f));
    values.push_back(std::nextafter(tie, -1e30f));
  }
  // A sweep by a constant factor, to reach very small and very large magnitudes. Below 1e30 the
  // longest text is 40 characters: 30 digits, a sign, the decimal and the seven characters around
  // them. That stays within the limit for one command.
  for (float v = 1e-6f; v < 1e30f; v *= 1.37f) {
    values.push_back(v);
    values.push_back(-v);
  }
  for (float v : values) {
    char expected[80];
    std::snprintf(expected, sizeof(expected), "(turn %3.1f)", static_cast<double>(v));
    sent_.clear();
    actionHandle.sendPrimaryCommand(command(DID_TURN, v));
    actionHandle.sendServerData();
    // Stops at the first mismatch, as one wrong rounding rule could otherwise report thousands of
    // values.
    ASSERT_EQ(sent_, std::vector<std::string>{expected}) << v;
  }
}

// A command text has room for 49 characters; one more and it is not sent.
TEST_F(ActionHandleTest, ACommandTextFitsWholeOrNotAtAll) {
  Command kick;
  // 1e19f is stored a little below 1e19 and so has 19 digits; 1e18f likewise has 18. With the
  // name, the blanks, the decimals and the brackets this makes 6 + 21 + 1 + 20 + 1 = 49
  // characters.
  actionHandle.createCommand(DID_KICK, 1e19f, 1e18f, kick);
  actionHandle.sendPrimaryCommand(kick);
  actionHandle.sendServerData();
  EXPECT_EQ(sent_, std::vector<std::string>{"(kick 9999999980506447872.0 999999984306749440.0)"});
  sent_.clear();
  // The second number is now one digit longer, which makes 50 characters, and the whole command is
  // dropped instead of being cut.
  actionHandle.createCommand(DID_KICK, 1e19f, 1e19f, kick);
  actionHandle.sendPrimaryCommand(kick);
  actionHandle.sendServerData();
  EXPECT_TRUE(sent_.empty());
}

// The datagram holds 299 characters: a part that would overrun them is left
// out whole, and a shorter one after it may still go.
TEST_F(ActionHandleTest, ADatagramPartFitsWholeOrIsLeftOut) {
  auto pointTo = [](float distance, float dir) {
    Command c;
    c.action = DID_POINT;
    c.distance = distance;
    c.dir = dir;
    c.setOff = false;
    return c;
  };
  const std::string longPoint = "(pointto 99999998430674944.0 99999998430674944.0)";
  // The sums below rest on this length: the dash takes 10 characters and five long points 245,
  // together 255.
  ASSERT_EQ(longPoint.size(), 49u);
  struct Case {
    float lastDir;      // the sixth point's direction
    std::string last;   // its text
    bool lastFits;      // 255 characters before it
  };
  // The last point is 44 characters long in the first case, 255 + 44 = 299, and 45 in the second,
  // 300.
  const Case cases[] = {
      {1e12f, "(pointto 99999998430674944.0 999999995904.0)", true},    // ends at 299
      {1e13f, "(pointto 99999998430674944.0 9999999827968.0)", false},  // would end at 300
  };
  for (const Case& c : cases) {
    actionHandle = ActionHandle();
    sent_.clear();
    actionHandle.sendPrimaryCommand(command(DID_DASH, 1));
    // With the last point and the score this makes eight concurrent commands, below the nine a
    // queue holds, so what is missing from the datagram was left out for its length and not
    // refused by the queue.
    for (int i = 0; i < 6; i++) actionHandle.sendConcurrentCommand(pointTo(1e17f, 1e17f));
    actionHandle.sendConcurrentCommand(pointTo(1e17f, c.lastDir));
    Command score;
    actionHandle.createCommand(SCORE, score);
    actionHandle.sendConcurrentCommand(score);
    actionHandle.sendServerData();
    // Five long points fit after the dash; the sixth would end at 304.
    std::string expected = "(dash 1.0)";
    for (int i = 0; i < 5; i++) expected += longPoint;
    // The score needs 7 characters. After a last point that fits there is no room for it; when
    // that point is left out, the score still goes in, ending at 262.
    expected += c.lastFits ? c.last : "(score)";
    ASSERT_EQ(sent_.size(), 1u) << c.last;
    EXPECT_EQ(sent_[0], expected) << c.last;
  }
}

TEST_F(ActionHandleTest, ConcurrentCommandsWaitForAPrimary) {
  actionHandle.turnNeck(30);
  // A send without a primary fails but keeps the neck turn, which then goes out behind the dash.
  EXPECT_FALSE(actionHandle.sendServerData());
  actionHandle.sendPrimaryCommand(command(DID_DASH, 50));
  EXPECT_TRUE(actionHandle.sendServerData());
  EXPECT_EQ(sent_, std::vector<std::string>{"(dash 50.0)(turn_neck 30.0)"});

  // Queued after the last send of the cycle: the next sense_body drops it.
  actionHandle.turnNeck(10);
  actionHandle.setServerTime(2);
  // The empty primary would let a waiting neck turn go. That no second datagram appears shows the
  // new cycle has emptied the queue.
  actionHandle.sendPrimaryCommand(emptyCommand());
  actionHandle.sendServerData();
  EXPECT_EQ(sent_.size(), 1u);
}

// Each send takes one primary, the oldest first. The move therefore waits for the second call, and
// the third finds nothing left and returns false.
TEST_F(ActionHandleTest, OnlyTheFirstOfTwoPrimariesIsSent) {
  actionHandle.turn(30);
  actionHandle.move(-10, 5);
  actionHandle.sendServerData();
  actionHandle.sendServerData();
  EXPECT_EQ(sent_, (std::vector<std::string>{"(turn 30.0)", "(move -10.0 5.0)"}));
  EXPECT_EQ(actionHandle.getLastAction(), DID_MOVE);
  EXPECT_FALSE(actionHandle.sendServerData());
}

TEST_F(ActionHandleTest, QueueHoldsNineCommands) {
  // The angles 0 to 8 mark the nine accepted commands, so the text shows which of them were sent.
  for (int i = 0; i < MAX_SIZE - 1; i++) EXPECT_TRUE(actionHandle.turnNeck(i)) << i;
  EXPECT_FALSE(actionHandle.turnNeck(99));
  actionHandle.sendPrimaryCommand(emptyCommand());
  actionHandle.sendServerData();
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].find("99"), std::string::npos);
  // "(turn_neck 8.0)" is 15 characters long, so this asks that the datagram end with the ninth
  // accepted command.
  EXPECT_EQ(sent_[0].rfind("(turn_neck 8.0)"), sent_[0].size() - 15);
  // The queue turns round its slots.
  for (int round = 0; round < 3; round++) {
    // turn() fills the primary queue. Each round can take nine again only because
    // initializeStorageDS() has emptied it, and over three rounds 27 commands pass through.
    for (int i = 0; i < MAX_SIZE - 1; i++) EXPECT_TRUE(actionHandle.turn(i));
    EXPECT_FALSE(actionHandle.turn(0));
    actionHandle.initializeStorageDS();
  }
}

// Texts that would be broken are never queued or written.
TEST_F(ActionHandleTest, IllegalValuesGiveNoBrokenText) {
  // Ten characters are the most say() takes. A longer text is refused here, whereas
  // createCommand() cuts it to ten.
  EXPECT_TRUE(actionHandle.say("0123456789"));
  EXPECT_FALSE(actionHandle.say("0123456789A"));
  EXPECT_FALSE(actionHandle.changeView(VQ_ILLEGAL, VW_NORMAL));
  EXPECT_FALSE(actionHandle.changeView(VQ_HIGH, VW_ILLEGAL));
  Command view;
  // The builder takes the width before the quality, the reverse of changeView(). It does not check
  // them, so the refusal comes when the command is queued.
  actionHandle.createCommand(DID_CHANGE_VIEW, VW_NORMAL, VQ_ILLEGAL, view);
  EXPECT_FALSE(actionHandle.sendConcurrentCommand(view));
  // Values that are not finite leave no text, but they do not stop the rest: the dash still serves
  // as the primary, and the valid neck turn and the message go out.
  actionHandle.turnNeck(std::numeric_limits<float>::quiet_NaN());
  actionHandle.turnNeck(20);
  actionHandle.sendPrimaryCommand(command(DID_DASH, std::numeric_limits<float>::infinity()));
  EXPECT_TRUE(actionHandle.sendServerData());
  EXPECT_EQ(sent_, std::vector<std::string>{"(turn_neck 20.0)(say 0123456789)"});
}

TEST_F(ActionHandleTest, BuildersAcceptOnlyTheirKinds) {
  actionHandle.setServerTime(42);
  Command c;
  // Set beforehand, so that the check below shows the builder clearing it.
  c.setValid(true);
  EXPECT_TRUE(actionHandle.createCommand(DID_TURN, 45, c));
  EXPECT_EQ(c.getAction(), DID_TURN);
  EXPECT_FLOAT_EQ(c.dir, 45);
  EXPECT_FALSE(c.isValid_);
  EXPECT_EQ(c.time_, 42);

  // Each of these calls gives a kind the wrong number of values: a dash two, a move one, a turn
  // none. A refused call must leave the command as it was.
  const Command before = c;
  EXPECT_FALSE(actionHandle.createCommand(DID_DASH, 1, 2, c));
  EXPECT_FALSE(actionHandle.createCommand(DID_MOVE, 1, c));
  EXPECT_FALSE(actionHandle.createCommand(EMPTY, c));
  EXPECT_FALSE(actionHandle.createCommand(DID_TURN, c));
  EXPECT_EQ(c.getAction(), before.getAction());
  EXPECT_FLOAT_EQ(c.dir, before.dir);

  EXPECT_TRUE(actionHandle.createCommand(SENSE_BODY, c));
  EXPECT_EQ(c.getAction(), SENSE_BODY);
  EXPECT_TRUE(actionHandle.createCommand(DID_SAY, "far too long a text", c));
  EXPECT_STREQ(c.getMessage(), "far too lo");
}

TEST_F(ActionHandleTest, ConfirmationByCountersGrownByOne) {
  actionHandle.setServerTime(10);
  // The dash rate is 0.006 times the effort, so power 100 gives 0.6 at effort 1 and 0.3 at effort
  // 0.5. A neck turn's effect is its angle unchanged.
  actionHandle.sendPrimaryCommand(command(DID_DASH, 100));
  actionHandle.turnNeck(40);
  actionHandle.sendServerData();
  EXPECT_EQ(actionHandle.getLogTime(), 10);

  senseBody(11, DID_DASH, 3, 4);
  actionHandle.setActionValid(DID_TURN_NECK);
  EXPECT_TRUE(actionHandle.isActionValid(DID_DASH));
  EXPECT_FLOAT_EQ(actionHandle.getDashEffect(1), 0.6f);
  EXPECT_FLOAT_EQ(actionHandle.getDashEffect(0.5f), 0.3f);
  EXPECT_FLOAT_EQ(actionHandle.getTurnNeckEffect(), 40);
  // Kinds not sent have no effect even when their counter grew.
  actionHandle.setActionValid(DID_MOVE);
  // A move with no effect answers with OUT_OF_RANGE and not zero, since (0, 0) is a real place on
  // the pitch.
  EXPECT_EQ(actionHandle.getMoveEffect(), AbsCoordinates(OUT_OF_RANGE, OUT_OF_RANGE));

  // The decision's start clears the confirmations again.
  actionHandle.initializeStorageDS();
  EXPECT_FLOAT_EQ(actionHandle.getDashEffect(1), 0);
}

TEST_F(ActionHandleTest, CountersGrownByTwoOrUnchangedConfirmNothing) {
  struct Case {
    int before;
    int after;
    bool confirmed;
  };
  // Only 3 to 4 is a growth by one. A jump by two, no change and a fall all leave the move
  // unconfirmed, which shows as the out-of-range position.
  const Case cases[] = {{3, 4, true}, {3, 5, false}, {3, 3, false}, {3, 2, false}};
  for (const Case& c : cases) {
    actionHandle = ActionHandle();
    actionHandle.move(-20, 10);
    actionHandle.sendServerData();
    senseBody(1, DID_MOVE, c.before, c.after);
    AbsCoordinates expected = c.confirmed ? AbsCoordinates(-20, 10)
                                          : AbsCoordinates(OUT_OF_RANGE, OUT_OF_RANGE);
    EXPECT_EQ(actionHandle.getMoveEffect(), expected) << c.before << " -> " << c.after;
  }
}

TEST_F(ActionHandleTest, EffectsOfConfirmedCommands) {
  Command kick;
  actionHandle.createCommand(DID_KICK, 50, 30, kick);
  actionHandle.sendPrimaryCommand(kick);
  actionHandle.sendServerData();
  senseBody(1, DID_KICK, 0, 1);
  // Ball right at the body: the full rate, 0.027 * 50.
  RelCoordinates k = actionHandle.getKickEffect(0, 0.385f, 1);
  EXPECT_NEAR(k.dist, 1.35, 1e-5);
  EXPECT_FLOAT_EQ(k.dir, 30);

  // At the full rate, power 150 would give 0.027 * 150 = 4.05. The expected 2.7 is 0.027 * 100, so
  // power counts only up to 100.
  Command hard;
  actionHandle.createCommand(DID_KICK, 150, 0, hard);
  actionHandle.sendPrimaryCommand(hard);
  actionHandle.sendServerData();
  senseBody(2, DID_KICK, 1, 2);
  EXPECT_FLOAT_EQ(actionHandle.getKickEffect(0, 0.385f, 1).dist, 2.7f);  // capped

  actionHandle.turn(60);
  actionHandle.sendServerData();
  senseBody(3, DID_TURN, 0, 1);
  // The turn shrinks with speed by 1 / (1 + 5 * speed): at 0.5 that is 60 / 3.5, about 17.1
  // degrees.
  EXPECT_NEAR(actionHandle.getTurnEffect(0.5f), 60 / 3.5, 1e-4);
  // The confirmed turn has replaced the kick as the last body command, so the kick no longer has
  // an effect.
  EXPECT_FLOAT_EQ(actionHandle.getKickEffect(0, 0.385f, 1).dist, 0);

  actionHandle.sendPrimaryCommand(command(DID_TACKLE, 100));
  actionHandle.sendServerData();
  senseBody(4, DID_TACKLE, 0, 1);
  EXPECT_NEAR(actionHandle.getTackleEffect(), 2.7, 1e-5);
  EXPECT_FLOAT_EQ(actionHandle.getTurnEffect(0.5f), 0);
}

TEST_F(ActionHandleTest, RatesOfTheServerPhysics) {
  struct Case {
    float dir;
    float dist;
    double expected;
  };
  const double rate = 0.027;
  // The rate loses up to a quarter for the angle, in proportion to 180 degrees, and up to a
  // quarter for the distance, from 0.385 to 1.085. At 90 degrees and 0.735 both are half way, so
  // 0.125 goes twice. Angles are cut to whole degrees first: 359.6 becomes 359, one degree off
  // straight ahead. The tolerance of 1e-7 is fine enough to tell a cut angle from an uncut one.
  const Case cases[] = {
      {0, 0.385f, rate},                           // at the body, straight ahead
      {180, 1.085f, 0.5 * rate},                   // behind, at the far edge
      {359.6f, 0.385f, rate * (1 - 0.25 / 180)},   // cut to 359, then -1
      {-0.9f, 0.385f, rate},                       // cut toward zero
      {90, 0.735f, rate * (1 - 0.125 - 0.125)},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(actionHandle.kickRate(c.dir, c.dist, 0.3f), c.expected, 1e-7)
        << c.dir << " " << c.dist;
  EXPECT_FLOAT_EQ(actionHandle.dashRate(0.8f), 0.006f * 0.8f);
  EXPECT_FLOAT_EQ(actionHandle.turnRate(1), 1.0f / 6);
  // Expects 1 - 0.5^6, about 0.984, straight ahead, and no chance at 1.25 to the side.
  EXPECT_NEAR(actionHandle.tackleSuccessProb(AbsCoordinates(1, 0), 2), 1 - std::pow(0.5, 6), 1e-6);
  EXPECT_NEAR(actionHandle.tackleSuccessProb(AbsCoordinates(0, -1.25f), 2), 0, 1e-6);
}

TEST_F(ActionHandleTest, HoleCounter) {
  // Nothing confirmed and nothing concurrent sent: a hole.
  EXPECT_EQ(actionHandle.checkActionHandleHole(), 1);
  // This dash is never confirmed, but the neck turn sent with it is enough to keep the count at 1.
  actionHandle.sendPrimaryCommand(command(DID_DASH, 80));
  actionHandle.turnNeck(10);
  actionHandle.sendServerData();
  EXPECT_EQ(actionHandle.checkActionHandleHole(), 1);
  // With no concurrent command this time, the confirmation of the dash alone covers the cycle.
  actionHandle.sendPrimaryCommand(command(DID_DASH, 80));
  actionHandle.sendServerData();
  senseBody(2, DID_DASH, 0, 1);
  EXPECT_EQ(actionHandle.checkActionHandleHole(), 1);
  // The counter stays at 1, so nothing is confirmed and the count rises.
  senseBody(3, DID_DASH, 1, 1);
  EXPECT_EQ(actionHandle.checkActionHandleHole(), 2);
  // Each body kind becomes the last body command: the dash confirmed before
  // it no longer covers the cycle, its own confirmation does.
  int holes = 2;
  // Each kind uses two cycles, one to confirm the dash and one to confirm the command itself.
  int cycle = 4;
  for (Actions kind : {DID_TURN, DID_KICK, DID_TACKLE, DID_CATCH, DID_MOVE}) {
    SCOPED_TRACE(kind);
    actionHandle.sendPrimaryCommand(command(DID_DASH, 80));
    actionHandle.sendServerData();
    senseBody(cycle++, DID_DASH, 0, 1);
    Command body;
    // A kick needs two numbers and a move a position; the other kinds fit the one-number helper.
    if (kind == DID_KICK)
      actionHandle.createCommand(DID_KICK, 50, 10, body);
    else if (kind == DID_MOVE)
      actionHandle.createCommand(DID_MOVE, AbsPosition(AbsCoordinates(-10, 5)), body);
    else
      body = command(kind, 30);
    actionHandle.sendPrimaryCommand(body);
    actionHandle.sendServerData();
    // The check counts as well as reports, so it may run only once per situation. Here the new
    // command is sent but not yet confirmed, which adds one hole for each kind, from 2 up to 7 at
    // the end.
    EXPECT_EQ(actionHandle.checkActionHandleHole(), ++holes);
    senseBody(cycle++, kind, 0, 1);
    EXPECT_EQ(actionHandle.checkActionHandleHole(), holes);
  }
}

}  // namespace

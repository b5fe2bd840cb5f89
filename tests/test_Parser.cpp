/*
 * Feeds server messages as text to one parser and checks what each leaves behind: the two scratch
 * tables a see fills, the world model, the situation, the configuration and the confirmed
 * commands. The value returned by run names the kind of message, and ETC_MSG also stands for a
 * known message that was refused or could not be read to its end. Most of this state is global, so
 * the fixture resets it before each test, and loops that need a fresh registration reset it again
 * between cases. Order matters: a registration reply has to come first, then the parameters, which
 * are taken only until a see, sense_body or hear arrives. The last tests send whole recorded
 * sessions through the same parser and compare the counts in each line with what was stored.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Parse.h"
#include "Situation.h"
#include "Synchronize.h"
#include "TestSupport.h"
#include "WorldModel.h"

namespace {

// TEST_F derives a class from this one for each test, so the protected base and members let the
// test bodies use parser, fixed and temp by their plain names. A free function such as replay has
// to be handed them as arguments.
class ParserTest : public ::testing::Test, protected ParserRig {
 protected:
  // GoogleTest builds a new fixture object for each test, but worldModel, situation and
  // configurationData outlive it. Without the reset a registration made in one test would make the
  // next test's reply count as a second one.
  void SetUp() override { reset(); }

  // The pointer belongs to text, which is often a temporary of the caller, so it holds only during
  // the call. Results are read from the models afterwards, never from the message.
  int run(const std::string& text) { return parser.run(text.c_str()); }
};

// ---------------------------------------------------------------------------
// See

struct SeeCase {
  const char* text;
  // Gets the marker and line table first, then the table of ball and players. An ASSERT inside
  // such a lambda leaves only the lambda, so the remaining cases still run.
  std::function<void(const FixedObject&, const TemporaryWorldModel&)> check;
};

// Every flag and goal the server names, in the marker order, each found
// wherever it stands in the see; names one character off are none of them.
TEST_F(ParserTest, EveryFlagNameIsItsMarker) {
  // The server's naming scheme, walked in the marker order.
  std::vector<std::string> names;
  // For each side the centre flag comes first, then five on the left and five on the right: 11
  // names a side, 22 in all. The nesting of the loops is the enum order, so swapping two of them
  // breaks the test.
  for (const char* side : {"t", "b"}) {
    names.push_back(std::string("f ") + side + " 0");
    for (const char* half : {"l", "r"})
      for (int d = 10; d <= 50; d += 10)
        names.push_back(std::string("f ") + side + " " + half + " " + std::to_string(d));
  }
  // Each side gives its centre flag and, for both halves, a corner name followed by 10, 20 and 30:
  // 1 + 2 x 4 = 9 names, so 18 more and 40 so far.
  for (const char* side : {"l", "r"}) {
    names.push_back(std::string("f ") + side + " 0");
    for (const char* half : {"t", "b"}) {
      names.push_back(std::string("f ") + side + " " + half);
      for (int d = 10; d <= 30; d += 10)
        names.push_back(std::string("f ") + side + " " + half + " " + std::to_string(d));
    }
  }
  // Six names here and four from the next loop bring the list to 50; the five single names after
  // them make 55.
  for (const char* side : {"l", "r"})
    for (const char* spot : {"t", "c", "b"}) names.push_back(std::string("f p ") + side + " " + spot);
  for (const char* side : {"l", "r"})
    for (const char* post : {"t", "b"}) names.push_back(std::string("f g ") + side + " " + post);
  for (const char* centre : {"f c", "f c t", "f c b", "g l", "g r"}) names.push_back(centre);
  const int count = static_cast<int>(names.size());
  // The index in names is used as the enum value below, which holds only if the list has no gap
  // and GOAL_R is the last name: 22 + 18 + 6 + 4 + 5 = 55, so GOAL_R has to be 54.
  ASSERT_EQ(count, static_cast<int>(GOAL_R) + 1);
  // Five near misses stand in front of the real names, some cut short, some with a wrong ending.
  // If one were taken, the count would be too high and every later record would move up a place.
  std::string see = "(see 12 ((f t 00) 1 1) ((f p l) 1 1) ((f c x) 1 1) ((f a) 1 1) ((g x) 1 1)";
  std::vector<int> order;
  // The order runs 0, 23, 46, 14 and so on and meets each index once. Neighbours in the message
  // are far apart in the enum, so a parser that merely counted along would fail.
  for (int i = 0; i < count; i++) order.push_back((i * 23) % count);  // 23 and 55 share no factor
  // The direction sent with each name is its own index, so a record shows which name it came from
  // even if its marker is wrong.
  for (int i : order) see += std::string(" ((") + names[i] + ") 10 " + std::to_string(i) + ")";
  run(see + ")");
  const FixedObject& f = fixed;
  ASSERT_EQ(f.markerNO, count);
  for (int k = 0; k < count; k++) {
    EXPECT_EQ(f.marker[k].marker, static_cast<Marker>(order[k])) << names[order[k]];
    EXPECT_EQ(f.marker[k].dir, order[k]);
  }
}

// The flag of a record says how much was sent: 1 for a direction alone, 2 with a distance, 3 with
// the changes too, and 4 for a player with a pointing arm. For the ball and the players 0 means
// not seen.
TEST_F(ParserTest, SeeObjectsGiveTheirRecords) {
  const SeeCase cases[] = {
      {"(see 12 ((f r t) 45))",
       [](const FixedObject& f, const TemporaryWorldModel&) {
         ASSERT_EQ(f.markerNO, 1);
         EXPECT_EQ(f.marker[0].marker, FLAG_RT);
         EXPECT_EQ(f.marker[0].dir, 45);
         // A lone number is the direction, never the distance, so the distance has to hold the
         // UNKNOWN_DIST mark rather than a leftover or the 45.
         EXPECT_FLOAT_EQ(f.marker[0].dist, UNKNOWN_DIST);
         EXPECT_EQ(f.marker[0].markerFlag, 1);
       }},
      {"(see 12 ((F) 3.1 -150))",
       [](const FixedObject& f, const TemporaryWorldModel&) {
         ASSERT_EQ(f.markerNO, 1);
         // The server writes a capital letter for a flag it senses but does not name. The record
         // then carries a distance and a direction but only this general marker, which has no
         // place of its own on the field.
         EXPECT_EQ(f.marker[0].marker, OBJ_MARKER_BEHIND);
         EXPECT_FLOAT_EQ(f.marker[0].dist, 3.1f);
         EXPECT_EQ(f.marker[0].dir, -150);
         EXPECT_EQ(f.marker[0].markerFlag, 2);
       }},
      {"(see 12 ((f c) 20.1 -7.9 0.5 -1) ((g r) 72.2 0) ((f t l 50) 9 9) ((f b r 10) 9 9))",
       [](const FixedObject& f, const TemporaryWorldModel&) {
         ASSERT_EQ(f.markerNO, 4);
         EXPECT_EQ(f.marker[0].marker, FLAG_C);
         EXPECT_EQ(f.marker[0].dir, -7);  // cut toward zero
         EXPECT_FLOAT_EQ(f.marker[0].distChange, 0.5f);
         EXPECT_FLOAT_EQ(f.marker[0].dirChange, -1.0f);
         EXPECT_EQ(f.marker[0].markerFlag, 3);
         EXPECT_EQ(f.marker[1].marker, GOAL_R);
         EXPECT_EQ(f.marker[2].marker, FLAG_TL50);
         EXPECT_EQ(f.marker[3].marker, FLAG_BR10);
       }},
      // An unknown flag name is skipped, never used as an index.
      {"(see 12 ((f x y) 10 10) ((f c b 70) 1 1) ((f c) 5 5))",
       [](const FixedObject& f, const TemporaryWorldModel&) {
         // The two unknown names use up no slot, so the real flag lands at index 0. The second of
         // them begins with the valid name f c b, which shows that the whole name has to match.
         ASSERT_EQ(f.markerNO, 1);
         EXPECT_EQ(f.marker[0].marker, FLAG_C);
       }},
      // At most two lines; the third is skipped.
      {"(see 12 ((l r) 72.2 90) ((l t) -30) ((l b) 5 5))",
       [](const FixedObject& f, const TemporaryWorldModel&) {
         ASSERT_EQ(f.lineNO, 2);
         EXPECT_EQ(f.line[0].line, LINE_RIGHT);
         EXPECT_FLOAT_EQ(f.line[0].dist, 72.2f);
         EXPECT_EQ(f.line[0].dir, 90);
         EXPECT_EQ(f.line[0].lineFlag, 2);
         EXPECT_EQ(f.line[1].line, LINE_TOP);
         EXPECT_FLOAT_EQ(f.line[1].dist, UNKNOWN_DIST);
         EXPECT_EQ(f.line[1].lineFlag, 1);
       }},
      {"(see 12 ((b) 20.1 0 0.5 3))",
       [](const FixedObject&, const TemporaryWorldModel& t) {
         EXPECT_EQ(t.getObjectsFlag(BALL, 0), 3);
         EXPECT_FLOAT_EQ(t.getObjectsRelPosition(BALL, 0).dist, 20.1f);
         EXPECT_FLOAT_EQ(t.getObjectsRelVelocity(BALL, 0).dist, 0.5f);
         EXPECT_FLOAT_EQ(t.getObjectsRelVelocity(BALL, 0).dir, 3.0f);
         EXPECT_EQ(t.getObjectsUpdateType(BALL, 0), SEE);
         EXPECT_EQ(t.getObjectsTimeInfoChangeUsingSee(BALL, 0), 77);
       }},
      {"(see 12 ((B) -52))",
       [](const FixedObject&, const TemporaryWorldModel& t) {
         EXPECT_EQ(t.getObjectsFlag(BALL, 0), 1);
         EXPECT_FLOAT_EQ(t.getObjectsRelPosition(BALL, 0).dist, UNKNOWN_DIST);
         EXPECT_FLOAT_EQ(t.getObjectsRelPosition(BALL, 0).dir, -52.0f);
       }},
      // A teammate seen without a number takes the next unnamed slot.
      {"(see 12 ((P) -47) ((p \"Probe\") 50.2 -20) ((p \"ProbeB\") 44.7 43 -90))",
       [](const FixedObject&, const TemporaryWorldModel& t) {
         // This is the index of the last unnamed slot in use, not a count: three unnamed players
         // give 2, and none give -1.
         EXPECT_EQ(t.getUnknownPlayersNum(), 2);
         EXPECT_EQ(t.getPlayerTeam(UNKNOWN, 0), UNKNOWN_TEAM);
         EXPECT_EQ(t.getObjectsFlag(UNKNOWN, 0), 1);
         EXPECT_FLOAT_EQ(t.getObjectsRelPosition(UNKNOWN, 0).dist, UNKNOWN_DIST);
         EXPECT_EQ(t.getPlayerTeam(UNKNOWN, 1), TEAMMATE_TEAM);
         EXPECT_FLOAT_EQ(t.getObjectsRelPosition(UNKNOWN, 1).dist, 50.2f);
         EXPECT_FLOAT_EQ(t.getObjectsRelPosition(UNKNOWN, 1).dir, -20.0f);
         EXPECT_EQ(t.getObjectsFlag(UNKNOWN, 1), 2);
         EXPECT_EQ(t.getObjectsUpdateType(UNKNOWN, 1), SEE);
         EXPECT_EQ(t.getPlayerTeam(UNKNOWN, 2), OPPONENT_TEAM);
         // With three numbers the third is the arm's direction, not a change of distance. That is
         // why the flag jumps to 4 although no velocity came.
         EXPECT_TRUE(t.isPlayerPointedTo(UNKNOWN, 2));
         EXPECT_FLOAT_EQ(t.getPlayerPointDir(UNKNOWN, 2), -90.0f);
         EXPECT_EQ(t.getObjectsFlag(UNKNOWN, 2), 4);
         // An opponent without a number is enough to learn the name of their team.
         EXPECT_STREQ(configurationData.myOpponentTeamName, "ProbeB");
       }},
      // Only an opponent names their team: our players seen after him leave
      // his name, and a name that merely begins ours is theirs.
      {"(see 12 ((p \"Prob\" 5) 20 5) ((p \"Probe\" 4) 10 0) ((p \"Probe\") 30 3))",
       [](const FixedObject&, const TemporaryWorldModel& t) {
         // The team name is compared whole. Comparing only as many letters as were sent would make
         // Prob one of our players and put number 5 in the wrong table, which the next line rules
         // out.
         EXPECT_EQ(t.getObjectsFlag(OPPONENT, 5), 2);
         EXPECT_EQ(t.getObjectsFlag(TEAMMATE, 5), 0);
         EXPECT_EQ(t.getObjectsFlag(TEAMMATE, 4), 2);
         EXPECT_EQ(t.getPlayerTeam(UNKNOWN, 0), TEAMMATE_TEAM);
         EXPECT_STREQ(configurationData.myOpponentTeamName, "Prob");
       }},
      // An opponent goalkeeper sets their goalkeeper's number and the team name.
      {"(see 12 ((p \"Other\" 1 goalie) 24.5 -43 -0 -0.4 126 -144))",
       [](const FixedObject&, const TemporaryWorldModel& t) {
         EXPECT_EQ(t.getTheirGoalieNO(), 1);
         EXPECT_TRUE(t.isOpponentPlayerGoalie(1));
         EXPECT_STREQ(configurationData.myOpponentTeamName, "Other");
         // The six numbers are distance, direction, their two changes, and the body and head
         // directions. The last two are stored but do not raise the flag above 3.
         EXPECT_EQ(t.getObjectsFlag(OPPONENT, 1), 3);
         EXPECT_FLOAT_EQ(t.getObjectsRelPosition(OPPONENT, 1).dist, 24.5f);
         EXPECT_FLOAT_EQ(t.getObjectsRelVelocity(OPPONENT, 1).dir, -0.4f);
         EXPECT_FLOAT_EQ(t.getPlayerBodyDir(OPPONENT, 1), 126.0f);
         EXPECT_FLOAT_EQ(t.getPlayerHeadDir(OPPONENT, 1), -144.0f);
         EXPECT_EQ(t.getObjectsTimeInfoChangeUsingSee(OPPONENT, 1), 77);
         EXPECT_EQ(t.getObjectsUpdateType(OPPONENT, 1), SEE);
         EXPECT_EQ(t.getObjectsFlag(TEAMMATE, 1), 0);
       }},
      {"(see 12 ((p \"Probe\" 3) 3.3 10 -0 0 16 16 45 t) ((p \"Probe\" 2 goalie) -36))",
       [](const FixedObject&, const TemporaryWorldModel& t) {
         // The seventh number is the arm's direction and the t after it marks a tackle. The arm
         // lifts the flag to 4.
         EXPECT_EQ(t.getObjectsFlag(TEAMMATE, 3), 4);
         EXPECT_TRUE(t.isPlayerPointedTo(TEAMMATE, 3));
         EXPECT_FLOAT_EQ(t.getPlayerPointDir(TEAMMATE, 3), 45.0f);
         EXPECT_TRUE(t.isPlayerTackled(TEAMMATE, 3));
         // The goalie mark counts even when only a direction came with it, so our goalkeeper's
         // number is learnt from the poorest sighting.
         EXPECT_EQ(t.getOurGoalieNO(), 2);
         EXPECT_EQ(t.getObjectsFlag(TEAMMATE, 2), 1);
         EXPECT_FLOAT_EQ(t.getObjectsRelPosition(TEAMMATE, 2).dist, UNKNOWN_DIST);
         EXPECT_FLOAT_EQ(t.getObjectsRelPosition(TEAMMATE, 2).dir, -36.0f);
         EXPECT_EQ(t.getUnknownPlayersNum(), -1);
       }},
      // The last object, not a line, still ends the walk at the end.
      {"(see 12 ((l l) 33.1 -79) ((p \"Probe\") 24.5 11))",
       [](const FixedObject& f, const TemporaryWorldModel& t) {
         EXPECT_EQ(f.lineNO, 1);
         EXPECT_EQ(t.getUnknownPlayersNum(), 0);
       }},
  };
  // There is no reset between the cases, so an opponent team name lives on into the next one. The
  // cases that check the name each use a different one, so a leftover cannot pass for a fresh
  // result.
  for (const SeeCase& c : cases) {
    SCOPED_TRACE(c.text);
    // The messages say cycle 12 while the clock is set to 77, and the records must carry 77. A see
    // takes its time from the clock that the last sense_body set, not from its own text.
    situation.setServerTime(77);
    EXPECT_EQ(run(c.text), SEE_MSG);
    EXPECT_EQ(fixed.time, 77);
    c.check(fixed, temp);
  }
}

TEST_F(ParserTest, EachSeeStartsFromAnEmptyScratchTable) {
  // Fills a marker, a line, the ball, a numbered teammate and an unnamed player, so that the
  // poorer see after it has something of each kind to clear.
  run("(see 1 ((f c) 1 1) ((l r) 5 5) ((b) 3 3) ((p \"Probe\" 4) 2 2) ((p) 5 5))");
  run("(see 2 ((g l) 9 9))");
  EXPECT_EQ(fixed.markerNO, 1);
  EXPECT_EQ(fixed.marker[0].marker, GOAL_L);
  // The count is what empties the line table; the old record stays in the array behind it. Readers
  // have to stop at lineNO and must not judge a line by its contents.
  EXPECT_EQ(fixed.lineNO, 0);
  EXPECT_EQ(fixed.line[0].line, LINE_RIGHT);  // kept until overwritten
  EXPECT_EQ(temp.getObjectsFlag(BALL, 0), 0);
  EXPECT_EQ(temp.getObjectsFlag(TEAMMATE, 4), 0);
  EXPECT_EQ(temp.getUnknownPlayersNum(), -1);
}

// ---------------------------------------------------------------------------
// Sense_body

TEST_F(ParserTest, SenseBodyFillsTheOwnRecordAndConfirmsCommands) {
  // These counts are the base for the confirmations at the end: the message says 156 dashes, one
  // more than here, and 34 turns, four more.
  worldModel.setMyDashCount(155);
  worldModel.setMyTurnCount(30);
  worldModel.incUnknownPlayersNum();
  // Plants remains of an earlier cycle. The start of the new one has to clear this opponent's flag
  // and the count of heard messages, both checked below.
  worldModel.setObjectsFlag(OPPONENT, 3, 2);
  worldModel.setAurialNO(5);
  const int cycleBefore = situation.getTime();
  EXPECT_EQ(run("(sense_body 214 (view_mode high normal) (stamina 7990.5 0.88063) (speed 0.31 -10) "
                "(head_angle -45) (kick 0) (dash 156) (turn 34) (say 1) (turn_neck 5) (catch 0) "
                "(move 1) (change_view 6) (arm (movable 2) (expires 3) (target 4.5 -60) (count 7)) "
                "(focus (target l 9) (count 1)) (tackle (expires 4) (count 2)))"),
            SENSE_MSG);
  WorldModel& w = worldModel;
  EXPECT_EQ(situation.getServerTime(), 214);
  // The player's own time counts the cycles begun, so it goes up by one here, while the server's
  // time jumps to the 214 of the message. The two must not be mixed up.
  EXPECT_EQ(situation.getTime(), cycleBefore + 1);
  EXPECT_EQ(w.getTime(), 214);
  EXPECT_EQ(w.aurialCount(), 0);
  EXPECT_EQ(w.getObjectsFlag(OPPONENT, 3), 0);
  EXPECT_EQ(w.getMyViewQuality(), VQ_HIGH);
  EXPECT_EQ(w.getMyViewWidth1(), VW_NORMAL);
  // The view width and the head direction go into the scratch model as well as the lasting one, so
  // both have to agree after a sense_body.
  EXPECT_EQ(temp.getMyViewWidth1(), VW_NORMAL);
  EXPECT_FLOAT_EQ(w.getMyStamina(), 7990.5f);
  EXPECT_FLOAT_EQ(w.getMyEffort(), 0.88063f);
  EXPECT_FLOAT_EQ(w.getMyTemporaryRelVelocity().dist, 0.31f);
  EXPECT_FLOAT_EQ(w.getMyTemporaryRelVelocity().dir, -10.0f);
  EXPECT_EQ(w.getMyTemporaryHeadDir(), -45);
  EXPECT_EQ(temp.getMyTemporaryHeadDir(), -45);
  const SelfModel& me = w.selfModel_;
  EXPECT_EQ(me.getDashCount(), 156);
  EXPECT_EQ(me.getTurnCount(), 34);
  EXPECT_EQ(me.getChangeViewCount(), 6);
  EXPECT_EQ(me.getArmMovable(), 2);
  EXPECT_EQ(me.getArmExpires(), 3);
  EXPECT_FLOAT_EQ(me.getArmTargetDist(), 4.5f);
  EXPECT_EQ(me.getArmTargetDir(), -60);
  EXPECT_EQ(me.getArmCount(), 7);
  // The target holds a side letter and a number, which are stored apart: l becomes FOCUS_TARGET_L
  // and 9 the uniform number.
  EXPECT_EQ(me.getFocusTarget(), FOCUS_TARGET_L);
  EXPECT_EQ(me.getFocusTargetUniformNO(), 9);
  EXPECT_EQ(me.getFocusCount(), 1);
  EXPECT_EQ(w.getMyTackleExpires(), 4);
  EXPECT_EQ(me.getTackleCount(), 2);
  // One more dash confirms it; four more turns do not; the rest grew from
  // zero by one.
  EXPECT_TRUE(actionHandle.isActionValid(DID_DASH));
  EXPECT_FALSE(actionHandle.isActionValid(DID_TURN));
  EXPECT_TRUE(actionHandle.isActionValid(DID_SAY));
  EXPECT_TRUE(actionHandle.isActionValid(DID_ATTENTION));
  // A command is confirmed only when its count went up by exactly one. The kick count stayed at 0
  // and the tackle count is 2, so neither is confirmed.
  EXPECT_FALSE(actionHandle.isActionValid(DID_KICK));
  EXPECT_FALSE(actionHandle.isActionValid(DID_TACKLE));
}

// The cycle of a sense_body starts the server clock as the server counts,
// past the range of a short too; beyond the bound the player keeps, or below
// the first cycle, it is held at the bound.
TEST_F(ParserTest, SenseBodyCycleIsKeptWholeWithinItsBound) {
  struct Case {
    std::string cycle;
    int kept;
  } cases[] = {
      {"32767", 32767},
      {"32768", 32768},
      {"40000", 40000},
      {"65536", 65536},
      {"70000", 70000},
      {std::to_string(MAX_SERVER_CYCLE), MAX_SERVER_CYCLE},
      {std::to_string(MAX_SERVER_CYCLE + 1), MAX_SERVER_CYCLE},
      {"99999999999", MAX_SERVER_CYCLE},
      {"0", 0},
      {"-1", 0},
      {"-40000", 0},
  };
  // Nothing is reset here, so each message starts a further cycle on the same parser. The texts
  // all differ in the cycle, so none is taken for a copy of the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cycle);
    EXPECT_EQ(run("(sense_body " + c.cycle + " (view_mode high normal) (stamina 4000 1))"),
              SENSE_MSG);
    // A clock kept in 16 bits would show here: 40000 would turn into -25536 and 65536 into 0. The
    // eleven-digit case does not even fit 32 bits, so the bound has to hold for the number as it
    // is read.
    EXPECT_EQ(situation.getServerTime(), c.kept);
    EXPECT_EQ(worldModel.getTime(), c.kept);
    // Commands made now carry the cycle.
    Command dash;
    actionHandle.createCommand(DID_DASH, 50.0f, dash);
    EXPECT_EQ(dash.time_, c.kept);
  }
}

TEST_F(ParserTest, SenseBodyViewModeSetsTheExpectedTimeBetweenSees) {
  EXPECT_EQ(run("(sense_body 3 (view_mode low narrow) (stamina 4000 1))"), SENSE_MSG);
  EXPECT_EQ(worldModel.getMyViewQuality(), VQ_LOW);
  EXPECT_EQ(worldModel.getMyViewWidth1(), VW_NARROW);
  // The product is 37.5 and is cut to a whole 37, not rounded up to 38.
  EXPECT_EQ(situation.getViewFrequency(), 37);  // send step 150 x 0.5 x 0.5
  EXPECT_EQ(run("(sense_body 4 (view_mode high wide))"), SENSE_MSG);
  EXPECT_EQ(situation.getViewFrequency(), 300);
  // ETC_MSG does not mean that nothing was done. The cycle is taken before the view mode is read,
  // and the width none is unknown, so the width of the message before stays.
  EXPECT_EQ(run("(sense_body 5 (view_mode high none) (focus (target none) (count 0)))"), ETC_MSG);
  EXPECT_EQ(situation.getServerTime(), 5);  // the cycle was started all the same
  EXPECT_EQ(worldModel.getMyViewWidth1(), VW_WIDE);
}

// ---------------------------------------------------------------------------
// Hear

TEST_F(ParserTest, TeammateMessageIsStoredWholeWithItsDirection) {
  situation.setServerTime(1);
  // The first 9 is the cycle, the second the speaker's number. The text holds a closing bracket of
  // its own, so the message has to be read up to its closing quote and not to the first bracket.
  EXPECT_EQ(run("(hear 9 -45 our 9 \"Q(3) x\")"), PLAYER_MSG);
  const short slot = 0;
  WorldModel& w = worldModel;
  EXPECT_EQ(w.getIMessageSender(slot), IMS_OUR);
  EXPECT_EQ(w.getAurialUniformNO(slot), 9);
  EXPECT_FLOAT_EQ(w.getAurialDir(slot), -45.0f);
  EXPECT_EQ(w.getAurialFlag(slot), 1) << "a teammate's message, though heard from a direction";
  char text[SAY_MSG_SIZE];
  w.getAurialMessage(slot, text);
  EXPECT_STREQ(text, "Q(3) x");
  // Not yet processed means that the text still waits to be read. The hears in the next test are
  // marked as processed at once.
  EXPECT_FALSE(w.isAurialProcess(slot));
  // The slot is stamped with the player's own count of cycles, not with the 9 in the message.
  EXPECT_EQ(w.getAurialTime(slot), situation.getTime());
  // The next message takes the next slot.
  run("(hear 9 171 our 1 \"3zy(A)b\")");
  w.getAurialMessage(1, text);
  EXPECT_STREQ(text, "3zy(A)b");
  EXPECT_EQ(w.getAurialUniformNO(1), 1);
}

TEST_F(ParserTest, OtherHearsLeaveOnlyWhereTheyWereHeard) {
  WorldModel& w = worldModel;
  EXPECT_EQ(run("(hear 61 -134 opp \"opp1\")"), PLAYER_MSG);
  EXPECT_FLOAT_EQ(w.getAurialDir(0), -134.0f);
  EXPECT_EQ(w.getAurialFlag(0), 2);
  EXPECT_TRUE(w.isAurialProcess(0));
  // The sender reads IMS_SELF although an opponent spoke, so that value is no proof that the
  // player heard himself.
  EXPECT_EQ(w.getIMessageSender(0), IMS_SELF);
  EXPECT_EQ(run("(hear 9 self \"3zy(A)b\")"), PLAYER_MSG);
  // This is slot 0 again: the opponent's hear did not hold on to it, whereas a teammate's message
  // moves the next one to slot 1.
  EXPECT_EQ(w.getAurialFlag(0), 1);
  EXPECT_TRUE(w.isAurialProcess(0));
  EXPECT_EQ(run("(hear 9 coach \"(play_on)\")"), PLAYER_MSG);
  EXPECT_TRUE(w.isAurialProcess(0));
}

// The texts name the sides l and r while the modes say mine or theirs, so each case needs the side
// we play on: kick_in_r is PM_MY_KICK_IN for SIDE_RIGHT, and goal_kick_r is PM_THEIR_GOAL_KICK for
// SIDE_LEFT.
struct RefereeCase {
  Side side;
  const char* text;
  PlayMode mode;
};

TEST_F(ParserTest, RefereeTextsAreMatchedAsWholeWords) {
  const RefereeCase cases[] = {
      {SIDE_LEFT, "before_kick_off", PM_BEFORE_KICK_OFF},
      {SIDE_LEFT, "time_over", PM_TIME_OVER},
      {SIDE_LEFT, "kick_off_l", PM_MY_KICK_OFF},
      {SIDE_LEFT, "kick_off_r", PM_THEIR_KICK_OFF},
      {SIDE_RIGHT, "kick_in_r", PM_MY_KICK_IN},
      {SIDE_RIGHT, "free_kick_l", PM_THEIR_FREE_KICK},
      {SIDE_LEFT, "corner_kick_l", PM_MY_CORNER_KICK},
      {SIDE_LEFT, "goal_kick_r", PM_THEIR_GOAL_KICK},
      {SIDE_LEFT, "drop_ball", PM_DROP_BALL},
      {SIDE_LEFT, "offside_l", PM_MY_OFFSIDE},
      {SIDE_RIGHT, "foul_l", PM_THEIR_FOUL},
      {SIDE_LEFT, "goalie_catch_ball_l", PM_MY_GOALIE_CATCH_BALL},
      {SIDE_LEFT, "back_pass_r", PM_THEIR_BACK_PASS},
      {SIDE_LEFT, "free_kick_fault_l", PM_MY_FREE_KICK_FAULT},
      {SIDE_LEFT, "time_up_without_a_team", PM_TIME_UP_WITHOUT_A_TEAM},
      {SIDE_LEFT, "time_up", PM_TIME_UP},
      {SIDE_LEFT, "half_time", PM_HALF_TIME},
      {SIDE_LEFT, "time_extended", PM_TIME_EXTENDED},
      // The current server's names.
      {SIDE_LEFT, "foul_charge_l", PM_MY_FOUL},
      {SIDE_LEFT, "foul_charge_r", PM_THEIR_FOUL},
      {SIDE_RIGHT, "indirect_free_kick_r", PM_MY_FREE_KICK},
      {SIDE_LEFT, "indirect_free_kick_r", PM_THEIR_FREE_KICK},
      // A keeper's catch outside his area: the other side's free kick.
      {SIDE_LEFT, "catch_fault_l", PM_MY_FREE_KICK_FAULT},
      {SIDE_LEFT, "catch_fault_r", PM_THEIR_FREE_KICK_FAULT},
      {SIDE_RIGHT, "catch_fault_r", PM_MY_FREE_KICK_FAULT},
      {SIDE_RIGHT, "catch_fault_l", PM_THEIR_FREE_KICK_FAULT},
      // Outside the table: no change.
      {SIDE_LEFT, "yellow_card_l_3", PM_PLAY_ON},
      {SIDE_LEFT, "catch_fault", PM_PLAY_ON},
      {SIDE_LEFT, "catch_fault_x", PM_PLAY_ON},
      {SIDE_LEFT, "play_onX", PM_PLAY_ON},
      {SIDE_LEFT, "kick_off_x", PM_PLAY_ON},
      {SIDE_LEFT, "kick_off_l_", PM_PLAY_ON},
      {SIDE_LEFT, "foul", PM_PLAY_ON},
      {SIDE_LEFT, "time", PM_PLAY_ON},
      {SIDE_LEFT, "goal_l_", PM_PLAY_ON},
      {SIDE_LEFT, "goal_l_1x", PM_PLAY_ON},
      {SIDE_LEFT, "goal_x_1", PM_PLAY_ON},
      {SIDE_LEFT, "", PM_PLAY_ON},
  };
  for (const RefereeCase& c : cases) {
    SCOPED_TRACE(c.text);
    situation.setSide(c.side);
    situation.setPlayMode(PM_PLAY_ON);
    // The previous mode is set to something other than the current one, so that a change of it can
    // be seen even where the text leaves the mode alone.
    situation.setPrevPlayMode(PM_DROP_BALL);
    // An unknown or empty text is still a referee message. The kind alone does not tell whether
    // the play mode changed.
    EXPECT_EQ(run(std::string("(hear 5 referee ") + c.text + ")"), REFEREE_MSG);
    EXPECT_EQ(situation.getPlayMode(), c.mode);
    // The current mode becomes the previous one on every referee text, known or not. After an
    // unknown text both are therefore PM_PLAY_ON, and the older PM_DROP_BALL is gone.
    EXPECT_EQ(situation.getPrevPlayMode(), PM_PLAY_ON);
  }
}

TEST_F(ParserTest, CatchFaultIsTheOtherSidesFreeKickNotAStop) {
  // 30 cycles pass before the server's free kick: the side whose keeper
  // erred defends it all along, the other side takes it.
  for (Side side : {SIDE_LEFT, SIDE_RIGHT})
    for (const char* text : {"catch_fault_l", "catch_fault_r"}) {
      // The part catch_fault_ is 12 characters long, so index 12 is the side letter. The two
      // comparisons agree for l on the left and for r on the right: in the latter both are false,
      // which makes the result true.
      const bool ourKeeper = (text[12] == 'l') == (side == SIDE_LEFT);
      situation.setSide(side);
      run("(hear 5 referee goalie_catch_ball_l)");
      // Starts from a stopped game on purpose: if the catch fault were not recognised, the state
      // would stay GS_STOP and the check below would fail.
      ASSERT_EQ(situation.judgeGameState(), GS_STOP);
      run(std::string("(hear 5 referee ") + text + ")");
      EXPECT_EQ(situation.judgeGameState(), ourKeeper ? GS_THEIR_PLACEKICK : GS_MY_PLACEKICK)
          << text << " heard on side " << side;
    }
}

TEST_F(ParserTest, GoalTextGivesTheScoreOfTheSideItNames) {
  situation.setSide(SIDE_RIGHT);
  run("(hear 189 referee goal_r_2)");
  EXPECT_EQ(situation.getPlayMode(), PM_MY_GOAL);
  EXPECT_EQ(configurationData.myGoal, 2);
  EXPECT_EQ(configurationData.opponentsGoal, 0);
  // The same text is now heard from the other side, so the score 2 goes to the opponents instead
  // of us.
  situation.setSide(SIDE_LEFT);
  run("(hear 190 referee goal_r_2)");
  EXPECT_EQ(situation.getPlayMode(), PM_THEIR_GOAL);
  EXPECT_EQ(configurationData.opponentsGoal, 2);
  run("(hear 191 referee goal_l_127)");
  EXPECT_EQ(configurationData.myGoal, 127);
  run("(hear 192 referee goal_l_128)");
  // 127 is the highest score that is taken in; 128 leaves it standing and does not wrap round.
  EXPECT_EQ(configurationData.myGoal, 127);
}

// ---------------------------------------------------------------------------
// Registration and parameters

TEST_F(ParserTest, InitReplySetsSideFlagsNumberAndMode) {
  const struct {
    const char* reply;
    Side side;
    int number;
    PlayMode mode;
    float ourGoalX;  // where the flag table puts the left goal
  } cases[] = {{"(init r 7 play_on)", SIDE_RIGHT, 7, PM_PLAY_ON, 52.5f},
               {"(init l 1 kick_off_l)", SIDE_LEFT, 1, PM_MY_KICK_OFF, -52.5f},
               {"(init r 11 kick_off_l)", SIDE_RIGHT, 11, PM_THEIR_KICK_OFF, 52.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    // Only the first reply after a reset is taken, so without this the second and third cases
    // would be answered with ETC_MSG.
    reset();
    EXPECT_EQ(run(c.reply), INIT_MSG);
    EXPECT_EQ(situation.getSide(), c.side);
    EXPECT_EQ(worldModel.getMyUniformNO(), c.number);
    EXPECT_EQ(configurationData.uniformNO, c.number);
    EXPECT_EQ(situation.getPlayMode(), c.mode);
    // Our own goal lies at negative x whichever side we play on. For the right side the table is
    // therefore turned, and the server's left goal, now the opponents', stands at +52.5.
    EXPECT_EQ(configurationData.markerLocation[GOAL_L], AbsPosition(AbsCoordinates(c.ourGoalX, 0)));
  }
}

// The server answers a registration once. A second reply, of either kind and
// for either side, is taken for nobody's: side, number, flag table and play
// mode stay those of the first.
TEST_F(ParserTest, OnlyTheFirstReplyIsTaken) {
  const struct {
    const char* first;
    const char* second;
    Side side;
    int number;
    PlayMode mode;
  } cases[] = {
      {"(init l 5 before_kick_off)", "(init r 5 play_on)", SIDE_LEFT, 5, PM_BEFORE_KICK_OFF},
      {"(init r 5 before_kick_off)", "(init l 9 play_on)", SIDE_RIGHT, 5, PM_BEFORE_KICK_OFF},
      {"(init l 5 before_kick_off)", "(reconnect r play_on)", SIDE_LEFT, 5, PM_BEFORE_KICK_OFF},
      {"(reconnect r free_kick_l)", "(init l 2 play_on)", SIDE_RIGHT, 5, PM_THEIR_FREE_KICK},
      {"(reconnect l free_kick_l)", "(reconnect r play_on)", SIDE_LEFT, 5, PM_MY_FREE_KICK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    reset();
    // A reconnect reply carries no number, so the 5 has to be there beforehand. In the fourth case
    // it also shows that the number 2 in the second reply was not taken.
    worldModel.setMyUniformNO(5);
    EXPECT_EQ(run(c.first), INIT_MSG);
    EXPECT_EQ(run(c.second), ETC_MSG);
    EXPECT_EQ(situation.getSide(), c.side);
    EXPECT_EQ(worldModel.getMyUniformNO(), c.number);
    EXPECT_EQ(situation.getPlayMode(), c.mode);
    // The flag table has to agree with the side: a table turned by the second reply while the side
    // stayed would mirror every position worked out from the flags.
    EXPECT_EQ(configurationData.markerLocation[GOAL_L],
              AbsPosition(AbsCoordinates(c.side == SIDE_RIGHT ? 52.5f : -52.5f, 0)));
  }
}

// A rejoining process learns its side and the play mode from the reply; the
// number stays the one it asked for, and a reply it cannot read changes nothing.
TEST_F(ParserTest, ReconnectReplySetsSideFlagsAndModeButNotTheNumber) {
  worldModel.setMyUniformNO(7);
  EXPECT_EQ(run("(reconnect r free_kick_l)"), INIT_MSG);
  EXPECT_EQ(situation.getSide(), SIDE_RIGHT);
  EXPECT_EQ(situation.getPlayMode(), PM_THEIR_FREE_KICK);
  EXPECT_EQ(worldModel.getMyUniformNO(), 7);
  EXPECT_EQ(configurationData.markerLocation[GOAL_L], AbsPosition(AbsCoordinates(52.5f, 0)));
  reset();
  // Gives side and mode known values after the reset, so that unchanged can be told apart from
  // freshly set.
  situation.setSide(SIDE_LEFT);
  situation.setPlayMode(PM_PLAY_ON);
  // The kind is INIT_MSG although the side x cannot be read, so a caller cannot take this kind
  // alone as proof that the side is known.
  EXPECT_EQ(run("(reconnect x free_kick_l)"), INIT_MSG);
  EXPECT_EQ(situation.getSide(), SIDE_LEFT);
  EXPECT_EQ(situation.getPlayMode(), PM_PLAY_ON);
}

// After a reconnection the server may send everything twice at once: the copy
// of a sense_body starts no second cycle. A stopped clock repeats the same
// sense_body a step later, and that is a new cycle.
TEST_F(ParserTest, ASenseBodyCopiedAtOnceStartsNoSecondCycle) {
  // With the virtual clock no time passes between two runs until the test moves it, so at once
  // means exactly zero and the result does not depend on how fast the machine is.
  useVirtualClock(true);
  configurationData.simulatorStep = 100;
  const int start = situation.getTime();
  EXPECT_EQ(run(FIRST_SENSE_BODY), SENSE_MSG);
  EXPECT_EQ(run(FIRST_SENSE_BODY), ETC_MSG);
  EXPECT_EQ(situation.getTime(), start + 1);
  // 100000 microseconds are one simulator step of 100 milliseconds, the shortest wait after which
  // this test expects the same text to count as a new cycle.
  virtualClock.nowUs += 100000;
  EXPECT_EQ(run(FIRST_SENSE_BODY), SENSE_MSG);
  EXPECT_EQ(situation.getTime(), start + 2);
  // Another body at once is no copy.
  std::string other(FIRST_SENSE_BODY);
  // The 16 is the length of the text searched for. If FIRST_SENSE_BODY no longer held that text,
  // find would give npos and replace would throw, so the test cannot go on with an unchanged copy.
  other.replace(other.find("(stamina 4000 1)"), 16, "(stamina 3990 1)");
  EXPECT_EQ(run(other), SENSE_MSG);
  EXPECT_EQ(situation.getTime(), start + 3);
  // The checks above are EXPECTs, which carry on after a failure, so this line is reached. An
  // ASSERT would return first and leave the virtual clock switched on.
  useVirtualClock(false);
}

TEST_F(ParserTest, ServerParamReadsOnlySlowDownFactor) {
  // Parameters are refused before a reply, and the number 4 given here is the one in the printed
  // notice.
  run("(init l 4 before_kick_off)");
  configurationData.simulatorStep = 50;
  testing::internal::CaptureStdout();
  EXPECT_EQ(
      run("(server_param (send_step 150)(simulator_step 100)(slow_down_factor 2)(port 6000))"),
      SERVER_PARAM_MSG);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "player 4 : slow down changed to 2\n");
  EXPECT_EQ(configurationData.slowDownFactor, 2);
  // The message names a step of 100, yet the 50 set above stays: when a slow-down factor is
  // present, the step is left alone.
  EXPECT_EQ(configurationData.simulatorStep, 50);

  testing::internal::CaptureStdout();
  EXPECT_EQ(run("(server_param (send_step 150)(simulator_step 20))"), SERVER_PARAM_MSG);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // This is neither the 20 of the message nor the 50 from before. Without a slow-down factor the
  // step goes to a fixed 100, while the factor keeps its last value and nothing is printed.
  EXPECT_EQ(configurationData.simulatorStep, 100);
  EXPECT_EQ(configurationData.slowDownFactor, 2);
}

TEST_F(ParserTest, PlayerParamSetsTheFixedValues) {
  run("(init l 4 before_kick_off)");
  EXPECT_EQ(run("(player_param (player_types 18)(pt_max 1)(random_seed 42)(subs_max 3))"),
            PLAYER_PARAM_MSG);
  EXPECT_EQ(configurationData.playerParamFlag, 1);
  // The message says 18 types and seed 42, but 7 and -1 are stored: its arrival sets fixed values,
  // and its own figures for these two are not used.
  EXPECT_EQ(configurationData.playerTypes, 7);
  EXPECT_EQ(configurationData.randomSeed, -1);
}

// The stamina figure is written with an exponent. A number reader that stopped at the e would
// store 5 instead of 0.00005.
const char* const TYPE_12 =
    "(player_type (id 12)(player_speed_max 1.05)(stamina_inc_max 5e-05)(player_decay 0.436062)"
    "(inertia_moment 5.90154)(dash_power_rate 0.005701)(player_size 0.3)(kickable_margin 0.602653)"
    "(kick_rand 0.00265299)(extra_stamina 97.1)(effort_max 0.8)(effort_min 0.4))";

TEST_F(ParserTest, PlayerTypesAreStoredAtTheirId) {
  run("(init l 4 before_kick_off)");
  EXPECT_EQ(run(TYPE_12), PLAYER_TYPE_MSG);
  EXPECT_EQ(
      run("(player_type (id 3)(player_speed_max 1.1)(stamina_inc_max 43.536)(player_decay 0.3)"
          "(inertia_moment 2.78206)(dash_power_rate 0.006244)(player_size 0.3)"
          "(kickable_margin 0.787711)(kick_rand 0.187711)(extra_stamina 50.0389)"
          "(effort_max 0.999844)(effort_min 0.599844))"),
      PLAYER_TYPE_MSG);
  const PlayerType& t = configurationData.player[12];
  EXPECT_EQ(t.playerFlag, 1);
  EXPECT_EQ(t.id, 12);
  EXPECT_FLOAT_EQ(t.playerSpeedMax, 1.05f);
  EXPECT_FLOAT_EQ(t.staminaIncMax, 5e-05f);
  EXPECT_FLOAT_EQ(t.playerDecay, 0.436062f);
  EXPECT_FLOAT_EQ(t.inertiaMoment, 5.90154f);
  EXPECT_FLOAT_EQ(t.dashPowerRate, 0.005701f);
  EXPECT_FLOAT_EQ(t.kickableMargin, 0.602653f);
  EXPECT_FLOAT_EQ(t.kickRand, 0.00265299f);
  EXPECT_FLOAT_EQ(t.extraStamina, 97.1f);
  EXPECT_FLOAT_EQ(t.effortMax, 0.8f);
  EXPECT_FLOAT_EQ(t.effortMin, 0.4f);
  // The message has no such field. The value is the sum of the kickable margin, 0.085 and the
  // player size of 0.3, here 0.987653.
  EXPECT_FLOAT_EQ(t.kickableArea, 0.602653f + 0.085f + 0.3f);
  EXPECT_FLOAT_EQ(configurationData.player[3].playerSpeedMax, 1.1f);
  EXPECT_EQ(configurationData.player[4].playerFlag, -1);
  // Type 3 came after type 12 and the number is still 12, so it is not simply the id received
  // last.
  EXPECT_EQ(configurationData.playerTypeNO, 12);

  // Beyond the table, or cut short: ignored.
  const PlayerType before = configurationData.player[5];
  testing::internal::CaptureStderr();
  // The table holds ids 0 to 17, so 18 is the first one past its end. The message is reported and
  // dropped, yet its kind is still PLAYER_TYPE_MSG.
  EXPECT_EQ(run("(player_type (id 18)(player_speed_max 9))"), PLAYER_TYPE_MSG);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "player 4 : refused player_type id 18, outside 0 to 17\n");
  // The text ends after three values. Slot 5 must stay unset rather than half filled, so its flag
  // is still -1 and its speed is the old one.
  EXPECT_EQ(run("(player_type (id 5)(player_speed_max 1)(stamina_inc_max 1)"), PLAYER_TYPE_MSG);
  EXPECT_EQ(configurationData.player[5].playerSpeedMax, before.playerSpeedMax);
  EXPECT_EQ(configurationData.player[5].playerFlag, -1);
  EXPECT_EQ(configurationData.playerTypeNO, 12);
}

// The server sends its parameters and player types right behind the reply,
// before play begins. Before the reply, or once a sense_body, see or hear has
// come, a parameter message is ignored and changes nothing; a reconnect
// reply opens them as an init reply does.
TEST_F(ParserTest, ParametersAreTakenOnlyBetweenTheReplyAndPlay) {
  const char* const slowDown = "(server_param (simulator_step 100)(slow_down_factor 4))";
  const char* const playerParam = "(player_param (player_types 18)(pt_max 1))";
  // Whether each was taken: the factor, the fixed player parameters, type 12.
  auto taken = [] {
    // One entry for each message, in the order they are sent. Comparing all three together shows
    // which kind slipped through when only one of them differs.
    return std::vector<bool>{configurationData.slowDownFactor == 4,
                             configurationData.playerParamFlag == 1,
                             configurationData.player[12].playerFlag == 1};
  };
  const struct {
    const char* reply;   // none before the parameters when null
    const char* before;  // a message between the reply and them, if any
    bool takenAfter;
  } cases[] = {
      {nullptr, nullptr, false},
      {"(init l 4 before_kick_off)", nullptr, true},
      {"(reconnect r play_on)", nullptr, true},
      {"(init r 4 before_kick_off)", FIRST_SENSE_BODY, false},
      {"(init l 4 before_kick_off)", "(see 0 ((b) 1 1))", false},
      {"(reconnect l play_on)", "(hear 0 referee play_on)", false},
      {"(init l 4 before_kick_off)", "(change_player_type 3 2)", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.reply ? c.reply : "no reply") + " / " +
                 (c.before ? c.before : "nothing"));
    reset();
    if (c.reply) {
      ASSERT_EQ(run(c.reply), INIT_MSG);
    }
    if (c.before) run(c.before);
    testing::internal::CaptureStdout();
    // The elements of a braced list are evaluated from left to right, so the messages go out in
    // the order written.
    const int kinds[] = {run(slowDown), run(playerParam), run(TYPE_12)};
    testing::internal::GetCapturedStdout();
    // The round brackets matter: they make three copies of the flag, where braces would make a
    // list of two values.
    EXPECT_EQ(taken(), std::vector<bool>(3, c.takenAfter));
    if (!c.takenAfter) {
      // A refused parameter message comes back as ETC_MSG and not as its own kind, unlike a player
      // type with an id beyond the table.
      for (int kind : kinds) EXPECT_EQ(kind, ETC_MSG);
      EXPECT_EQ(configurationData.playerTypeNO, -1);
    }
  }
}

TEST_F(ParserTest, ChangeOfTypeReachesTheTeammateAndForUsTheServerParameters) {
  run("(init l 1 before_kick_off)");
  run(TYPE_12);
  // Kept to show that a teammate's change of type leaves our own parameters alone. The comparison
  // below is exact, because the value must not be written at all.
  const float ownDecay = configurationData.playerDecay;
  EXPECT_EQ(run("(change_player_type 3 12)"), CHANGE_PLAYER_TYPE_MSG);
  EXPECT_EQ(worldModel.getPlayerType(TEAMMATE, 3), 12);
  EXPECT_EQ(configurationData.playerDecay, ownDecay);
  EXPECT_EQ(situation.myPlayerType, 0);

  EXPECT_EQ(run("(change_player_type 1 12)"), CHANGE_PLAYER_TYPE_MSG);
  // Number 1 is ours from the init reply, so the change has to reach the situation, our own record
  // and our slot among the teammates. If one were missed, they would disagree about our type.
  EXPECT_EQ(situation.myPlayerType, 12);
  EXPECT_EQ(worldModel.getPlayerType(SELF, 0), 12);
  EXPECT_EQ(worldModel.teammatePlayersModel_[1].playerType_, 12);
  // The values come from the stored type 12, so its player_type message has to arrive before the
  // change that names it.
  EXPECT_FLOAT_EQ(configurationData.playerDecay, 0.436062f);
  EXPECT_FLOAT_EQ(configurationData.staminaIncMax, 5e-05f);
  EXPECT_FLOAT_EQ(configurationData.kickableArea, 0.602653f + 0.085f + 0.3f);

  // An opponent's change carries no type.
  EXPECT_EQ(run("(change_player_type 4)"), ETC_MSG);
}

TEST_F(ParserTest, DispatchByTheWholeFirstWord) {
  // Each on a fresh parser that has had the reply, as the parameters follow it.
  const struct {
    const char* text;
    int kind;
  } cases[] = {
      {"(see 0)", SEE_MSG},
      {"(sense_body 3 (view_mode high wide))", SENSE_MSG},
      {"(hear 0 referee play_on)", REFEREE_MSG},
      {"(hear 1 self \"x\")", PLAYER_MSG},
      {"(change_player_type 3 2)", CHANGE_PLAYER_TYPE_MSG},
      {"(init l 1 before_kick_off)", INIT_MSG},
      {"(server_param (slow_down_factor 1))", SERVER_PARAM_MSG},
      {"(player_param (pt_max 1))", PLAYER_PARAM_MSG},
      {"(player_type (id 0))", PLAYER_TYPE_MSG},
      {"(score 101 0 0)", ETC_MSG},
      {"(error unknown_command)", ERROR_MSG},
      {"(error)", ERROR_MSG},
      {"(errors 1)", ETC_MSG},
      {"(warning message_too_long)", ETC_MSG},
      {"(ok say)", ETC_MSG},
      {"(reconnect l play_on)", INIT_MSG},
      {"(seen 0 ((b) 1 1))", ETC_MSG},
      {"(hearing 0 referee play_on)", ETC_MSG},
      {"see 0 ((b) 1 1)", ETC_MSG},
      {"", ETC_MSG},
  };
  for (const auto& c : cases) {
    reset();
    // A case that is itself a reply must be the first one its parser sees; after another init it
    // would count as a second reply and give ETC_MSG.
    const bool reply = std::strncmp(c.text, "(init ", 6) == 0 ||
                       std::strncmp(c.text, "(reconnect ", 11) == 0;
    if (!reply) {
      ASSERT_EQ(run("(init l 1 before_kick_off)"), INIT_MSG);
    }
    testing::internal::CaptureStdout();  // the slow-down notice
    int kind = run(c.text);
    testing::internal::GetCapturedStdout();
    // The kind goes by the first word even when the rest is incomplete, as in the player type with
    // nothing but an id. Longer words such as seen, hearing and errors must not match their
    // beginnings.
    EXPECT_EQ(kind, c.kind) << c.text;
  }
  // The score reply is no server_param: the step stays.
  configurationData.simulatorStep = 50;
  run("(score 101 0 0)");
  EXPECT_EQ(configurationData.simulatorStep, 50);
}

// ---------------------------------------------------------------------------
// The server recordings

struct Replay {
  int sees = 0, senses = 0, hears = 0, types = 0;
  std::string printed;  // what the server parameters printed
};

// Every line of a recording parses into the models: each kind is told
// right and a see stores every object it holds.
Replay replay(Parser& parser, const FixedObject& fixed, const TemporaryWorldModel& temp,
              const std::vector<std::string>& lines) {
  Replay r;
  RecordingClock clock;
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    // Has to come ahead of the parser, which tells a copied sense_body by the time passed since
    // the last one.
    clock.before(line);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the line begins with the word.
    const bool prints = line.rfind("(server_param ", 0) == 0;
    // GoogleTest allows one stdout capture at a time, so start and end hang on the same flag.
    if (prints) testing::internal::CaptureStdout();
    int kind = parser.run(line.c_str());
    if (prints) r.printed += testing::internal::GetCapturedStdout();
    if (line.rfind("(see ", 0) == 0) {
      EXPECT_EQ(kind, SEE_MSG);
      int flags = countOf(line, "((f ") + countOf(line, "((g ") + countOf(line, "((F)") +
                  countOf(line, "((G)");
      EXPECT_EQ(fixed.markerNO, flags);
      // The parser keeps at most two lines of a see, so this equality also relies on the
      // recordings never holding more than that in one message.
      EXPECT_EQ(fixed.lineNO, countOf(line, "((l "));
      EXPECT_EQ(temp.getObjectsFlag(BALL, 0) != 0,
                countOf(line, "((b)") + countOf(line, "((B)") > 0);
      int named = 0;
      for (int no = 1; no <= 11; no++)
        named +=
            (temp.getObjectsFlag(TEAMMATE, no) != 0) + (temp.getObjectsFlag(OPPONENT, no) != 0);
      // The unnamed number is the index of the last slot, so one is added to make it a count:
      // three numbered players and an unnamed number of 1 make 3 + 1 + 1 = 5.
      EXPECT_EQ(named + temp.getUnknownPlayersNum() + 1,
                countOf(line, "((p") + countOf(line, "((P)"));
      r.sees++;
    } else if (line.rfind("(sense_body ", 0) == 0) {
      EXPECT_EQ(kind, SENSE_MSG);
      int cycle = 0;
      float stamina = 0;
      // The %*s fields skip the two view words. The second takes the closing bracket along, since
      // %s runs up to the next blank, which is why the pattern has no bracket there.
      std::sscanf(line.c_str(), "(sense_body %d (view_mode %*s %*s (stamina %f", &cycle, &stamina);
      EXPECT_EQ(worldModel.getTime(), cycle);
      EXPECT_FLOAT_EQ(worldModel.getMyStamina(), stamina);
      r.senses++;
    } else if (line.rfind("(hear ", 0) == 0) {
      EXPECT_EQ(kind, line.find(" referee ") != std::string::npos ? REFEREE_MSG : PLAYER_MSG);
      r.hears++;
    } else if (line.rfind("(player_type ", 0) == 0) {
      EXPECT_EQ(kind, PLAYER_TYPE_MSG);
      r.types++;
    } else if (line.rfind("(change_player_type ", 0) == 0) {
      EXPECT_EQ(kind, CHANGE_PLAYER_TYPE_MSG);
    } else if (line.rfind("(server_param ", 0) == 0) {
      EXPECT_EQ(kind, SERVER_PARAM_MSG);
    } else if (line.rfind("(player_param ", 0) == 0) {
      EXPECT_EQ(kind, PLAYER_PARAM_MSG);
    } else if (line.rfind("(init ", 0) == 0) {
      EXPECT_EQ(kind, INIT_MSG);
    } else {
      EXPECT_EQ(kind, ETC_MSG);  // the score
    }
  }
  return r;
}

TEST_F(ParserTest, FieldPlayerRecordingParses) {
  ASSERT_TRUE(haveFixture("field-player-left.log"));
  std::vector<std::string> lines = readRecording("field-player-left.log");
  // Guards against a shortened recording, with which the loop checks would pass on very few lines.
  ASSERT_GT(lines.size(), 1000u);
  Replay r = replay(parser, fixed, temp, lines);
  // The notice appears exactly once and with number 1, so the parameters were taken a single time
  // and after the init reply.
  EXPECT_EQ(r.printed, "player 1 : slow down changed to 1\n");
  EXPECT_GT(r.sees, 400);
  EXPECT_GT(r.senses, 600);
  EXPECT_EQ(r.types, HETERO_PLAYER_TYPES_MAX);
  EXPECT_EQ(situation.getSide(), SIDE_LEFT);
  EXPECT_EQ(worldModel.getMyUniformNO(), 1);
  // Together with the count of types this shows that each id came exactly once and none overwrote
  // another.
  for (int id = 0; id < HETERO_PLAYER_TYPES_MAX; id++) {
    EXPECT_EQ(configurationData.player[id].playerFlag, 1) << id;
    EXPECT_EQ(configurationData.player[id].id, id);
  }
  EXPECT_FLOAT_EQ(configurationData.player[1].playerDecay, 0.459309f);
  EXPECT_EQ(situation.myPlayerType, 1);
  // The same figure as in slot 1 of the table: the recorded change gave us type 1 and copied its
  // decay into our own parameters.
  EXPECT_FLOAT_EQ(configurationData.playerDecay, 0.459309f);
  EXPECT_EQ(worldModel.getPlayerType(TEAMMATE, 3), 2);
  EXPECT_EQ(configurationData.myGoal, 1);  // goal_l_1, and we play on the left
  EXPECT_EQ(situation.getPlayMode(), PM_TIME_OVER);
  // Only the last two referee texts are left at the end, time_up followed by time_over.
  EXPECT_EQ(situation.getPrevPlayMode(), PM_TIME_UP);
  EXPECT_EQ(configurationData.playerParamFlag, 1);
  EXPECT_STREQ(configurationData.myOpponentTeamName, "ProbeB");
}

TEST_F(ParserTest, GoalkeeperRecordingParses) {
  ASSERT_TRUE(haveFixture("goalkeeper-left.log"));
  Replay r = replay(parser, fixed, temp, readRecording("goalkeeper-left.log"));
  EXPECT_EQ(r.printed, "player 2 : slow down changed to 1\n");
  EXPECT_GT(r.sees, 400);
  EXPECT_EQ(r.types, HETERO_PLAYER_TYPES_MAX);
  EXPECT_EQ(worldModel.getMyUniformNO(), 2);
  EXPECT_EQ(situation.myPlayerType, 0);  // the changes named 1 and 3
  EXPECT_EQ(worldModel.getPlayerType(TEAMMATE, 1), 1);
  // The teammate's message with parentheses in it waits in its slot.
  bool found = false;
  // Which slot the message landed in depends on what was heard before it, so all slots are
  // searched by sender and text.
  for (short no = 0; no < AURIAL_MODEL_MAX; no++) {
    char text[SAY_MSG_SIZE];
    worldModel.getAurialMessage(no, text);
    if (worldModel.getIMessageSender(no) == IMS_OUR && std::strcmp(text, "3zy(A)b") == 0) {
      found = true;
      EXPECT_EQ(worldModel.getAurialUniformNO(no), 1);
      EXPECT_FLOAT_EQ(worldModel.getAurialDir(no), 171.0f);
    }
  }
  // Without this the test would pass if the message were missing, because the checks inside the
  // loop would then never run.
  EXPECT_TRUE(found);
}

}  // namespace

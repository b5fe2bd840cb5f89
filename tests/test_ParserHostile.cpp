#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ConfigurationData.h"
#include "Parse.h"
#include "Situation.h"
#include "TestSupport.h"
#include "WorldModel.h"

namespace {

// Real lines of the server recordings.
const char* const SEE_LINE =
    "(see 26 ((f c) 5.1 22 -0.204 0.2) ((f r t) 66.7 -14) ((g r) 57.4 17) ((f g r t) 58 10) "
    "((f p r c) 40.9 17) ((f p r t) 45.6 -9) ((f t r 50) 67.4 -19) ((f r 0) 62.8 17) "
    "((f r t 10) 63.4 8) ((f r t 20) 65.4 -1) ((f r t 30) 69.4 -9) ((b) 5 22 -0.2 0.2) "
    "((p \"Probe\" 3) 4.1 9 -0.164 -0.2 16 16) ((p \"ProbeB\" 1) 30 -14 -0 -0.2 -168 -168 t) "
    "((l r) 59.7 -74))";
const char* const SENSE_LINE =
    "(sense_body 214 (view_mode high normal) (stamina 8000 0.88063) (speed 0 -10) (head_angle 0) "
    "(kick 0) (dash 156) (turn 34) (say 1) (turn_neck 5) (catch 0) (move 1) (change_view 6) "
    "(arm (movable 0) (expires 0) (target 0 0) (count 0)) (focus (target none) (count 0)) "
    "(tackle (expires 0) (count 0)))";

class HostileInput : public ::testing::Test, protected ParserRig {
 protected:
  void SetUp() override { reset(); }

  // The text in a heap block of exactly its size, so reading past its end
  // is a sanitizer report.
  int run(const std::string& text) {
    std::vector<char> exact(text.begin(), text.end());
    exact.push_back('\0');
    return parser.run(exact.data());
  }

  // After whatever came before, real datagrams still give their values.
  void expectModelUsable() {
    EXPECT_EQ(run("(init l 5 play_on)"), INIT_MSG);
    EXPECT_EQ(worldModel.getMyUniformNO(), 5);
    EXPECT_EQ(run(SENSE_LINE), SENSE_MSG);
    EXPECT_EQ(worldModel.getTime(), 214);
    EXPECT_FLOAT_EQ(worldModel.getMyStamina(), 8000.0f);
    EXPECT_EQ(run(SEE_LINE), SEE_MSG);
    EXPECT_EQ(fixed.markerNO, 11);
    EXPECT_EQ(fixed.lineNO, 1);
    EXPECT_EQ(temp.getObjectsFlag(BALL, 0), 3);
    EXPECT_EQ(temp.getObjectsFlag(TEAMMATE, 3), 3);
    EXPECT_EQ(temp.getObjectsFlag(OPPONENT, 1), 3);
    EXPECT_TRUE(temp.isPlayerTackled(OPPONENT, 1));
    EXPECT_EQ(temp.getUnknownPlayersNum(), -1);
  }
};

TEST_F(HostileInput, OverLongNamesAreBounded) {
  const std::string team(300, 'T');
  EXPECT_EQ(run("(see 1 ((p \"" + team + "\" 3) 10 10))"), SEE_MSG);
  EXPECT_EQ(std::string(configurationData.myOpponentTeamName), team.substr(0, TEAM_NAME_SIZE - 1));
  EXPECT_EQ(temp.getObjectsFlag(OPPONENT, 3), 2);
  // Our name with more after it is not our name.
  EXPECT_EQ(run("(see 1 ((p \"Probe" + team + "\" 3) 10 10))"), SEE_MSG);
  EXPECT_EQ(temp.getObjectsFlag(TEAMMATE, 3), 0);
  EXPECT_EQ(temp.getObjectsFlag(OPPONENT, 3), 2);

  // A flag with a name far too long is skipped.
  EXPECT_EQ(run("(see 1 ((f " + std::string(500, 'c') + ") 1 1) ((f c) 2 2))"), SEE_MSG);
  ASSERT_EQ(fixed.markerNO, 1);
  EXPECT_EQ(fixed.marker[0].marker, FLAG_C);
  // Names whose words join to just more than the room of a name (16 with
  // its end), also after a word too long on its own: skipped, nothing
  // written past the room.
  const std::string justOver[] = {"f c 123456789012", "f c " + std::string(40, 'w') + " 123456789012"};
  for (const std::string& name : justOver) {
    EXPECT_EQ(run("(see 1 ((" + name + ") 1 1) ((f c) 2 2))"), SEE_MSG) << name;
    ASSERT_EQ(fixed.markerNO, 1) << name;
    EXPECT_EQ(fixed.marker[0].marker, FLAG_C) << name;
  }

  // A heard text is cut to the room of a teammate's message.
  EXPECT_EQ(run("(hear 1 10 our 3 \"" + std::string(5000, 'x') + "\")"), PLAYER_MSG);
  char text[SAY_MSG_SIZE];
  worldModel.getAurialMessage(0, text);
  EXPECT_EQ(std::string(text), std::string(HEARD_TEXT_MAX_CHARS, 'x'));
  // A missing closing quote ends at the datagram's end.
  EXPECT_EQ(run("(hear 1 10 our 4 \"ab(c"), PLAYER_MSG);
  worldModel.getAurialMessage(1, text);
  EXPECT_STREQ(text, "ab(c");
  EXPECT_EQ(run("(see 1 ((p \"Probe 3) 1 1))"), SEE_MSG);

  // A first word, a referee text or a whole datagram longer than any buffer.
  EXPECT_EQ(run("(" + std::string(5000, 's') + " 1)"), ETC_MSG);
  // One just longer than the room of a word, and one that just fits it.
  EXPECT_EQ(run("(see" + std::string(29, 's') + " 1)"), ETC_MSG);
  EXPECT_EQ(run("(see" + std::string(28, 's') + " 1)"), ETC_MSG);
  situation.setPlayMode(PM_PLAY_ON);
  EXPECT_EQ(run("(hear 1 referee play_on" + std::string(500, '_') + ")"), REFEREE_MSG);
  EXPECT_EQ(situation.getPlayMode(), PM_PLAY_ON);
  EXPECT_EQ(run("(see 1 " + std::string(20000, '(') + ")"), SEE_MSG);
  EXPECT_EQ(run(std::string("(hear 1 10 our 3 \"") + std::string(20000, 'y')), PLAYER_MSG);
  expectModelUsable();
}

TEST_F(HostileInput, NumbersOutsideOneToElevenDropTheirObject) {
  EXPECT_EQ(run("(see 1 ((p \"Probe\" 99) 10 10) ((p \"Other\" 0) 1 1) ((p \"Other\" -3) 1 1) "
                "((p \"Other\" 12) 1 1) ((p \"Other\" 4294967299) 1 1) ((p \"Other\" 3x) 1 1) "
                "((p \"Other\" 11) 5 5))"),
            SEE_MSG);
  for (int no = 0; no < MAX_TEAM_AGENTS; no++) {
    EXPECT_EQ(temp.teammatePlayersModel_[no].flag_, 0) << no;
    EXPECT_EQ(temp.opponentPlayersModel_[no].flag_, no == 11 ? 2 : 0) << no;
  }
  EXPECT_EQ(temp.getUnknownPlayersNum(), -1);
  const short theirGoalie = temp.opponentGoalieNO_;
  EXPECT_EQ(run("(see 1 ((p \"Other\" 99 goalie) 1 1) ((p \"Other\" 12 goalie) 1 1))"), SEE_MSG);
  EXPECT_EQ(temp.opponentGoalieNO_, theirGoalie);

  // A hearing teammate's number.
  EXPECT_EQ(run("(hear 1 10 our 99 \"x\")"), PLAYER_MSG);
  EXPECT_EQ(run("(hear 1 10 our 0 \"x\")"), PLAYER_MSG);
  EXPECT_EQ(run("(hear 1 10 our -7 \"x\")"), PLAYER_MSG);
  for (short slot = 0; slot < AURIAL_MODEL_MAX; slot++)
    EXPECT_TRUE(worldModel.isAurialProcess(slot));

  // The uniform number of the init reply, and its side.
  worldModel.setMyUniformNO(4);
  for (const char* text : {"(init l 99 play_on)", "(init l 0 play_on)", "(init r -1 play_on)",
                           "(init x 3 play_on)", "(init left 3 play_on)", "(init l)", "(init"}) {
    EXPECT_EQ(run(text), ETC_MSG) << text;
    EXPECT_EQ(worldModel.getMyUniformNO(), 4) << text;
    EXPECT_EQ(situation.getSide(), static_cast<Side>(0)) << text;
  }
  expectModelUsable();
}

TEST_F(HostileInput, AtMostTwentyTwoUnnamedPlayersPerSee) {
  std::string see = "(see 1";
  for (int i = 0; i < 30; i++) see += " ((p) " + std::to_string(i + 1) + " 0)";
  see += " ((p \"Probe\" 5) 2 2) ((b) 3 3))";
  const DynamicObjectsModel& t = temp;
  const SelfModel self = temp.selfModel_;
  EXPECT_EQ(run(see), SEE_MSG);
  EXPECT_EQ(temp.getUnknownPlayersNum(), MAX_ALL_AGENTS - 1);
  EXPECT_FLOAT_EQ(t.unknownPlayersModel_[MAX_ALL_AGENTS - 1].relPosition_.dist, 22.0f);
  // The records after the unnamed ones are untouched by them, and later
  // objects of the see are still read.
  EXPECT_EQ(temp.selfModel_.flag_, self.flag_);
  EXPECT_EQ(temp.selfModel_.absPosition_, self.absPosition_);
  EXPECT_FLOAT_EQ(temp.getObjectsRelPosition(BALL, 0).dist, 3.0f);
  EXPECT_EQ(temp.getObjectsFlag(TEAMMATE, 5), 2);
  expectModelUsable();
}

TEST_F(HostileInput, ChangeOfTypeWithBadNumbersIsIgnored) {
  run("(init l 1 before_kick_off)");
  const ConfigurationData before = configurationData;
  for (const char* text :
       {"(change_player_type 0 2)", "(change_player_type 12 2)", "(change_player_type 3 18)",
        "(change_player_type 3 -1)", "(change_player_type 1 99999999999)",
        "(change_player_type 99 1)", "(change_player_type -1 1)", "(change_player_type x 1)"}) {
    EXPECT_EQ(run(text), ETC_MSG) << text;
  }
  for (int no = 0; no < MAX_TEAM_AGENTS; no++)
    EXPECT_EQ(worldModel.teammatePlayersModel_[no].playerType_, 0);
  EXPECT_EQ(worldModel.selfModel_.playerType_, 0);
  EXPECT_EQ(situation.myPlayerType, 0);
  EXPECT_EQ(configurationData.playerDecay, before.playerDecay);
  // Type ids outside the table.
  for (const char* text : {"(player_type (id 18)(player_speed_max 9))",
                           "(player_type (id 255)(player_speed_max 9))",
                           "(player_type (id -1)(player_speed_max 9))",
                           "(player_type (id 99999999999)(player_speed_max 9))"})
    EXPECT_EQ(run(text), PLAYER_TYPE_MSG) << text;
  EXPECT_EQ(configurationData.playerTypeNO, before.playerTypeNO);
  for (int id = 0; id < HETERO_PLAYER_TYPES_MAX; id++)
    EXPECT_EQ(configurationData.player[id].playerSpeedMax, before.player[id].playerSpeedMax);
  expectModelUsable();
}

TEST_F(HostileInput, SlowDownFactorIsKeptAtLeastOne) {
  const struct {
    const char* value;
    int kept;
  } cases[] = {{"0", 1}, {"256", 255}, {"512", 255}, {"-5", 1}, {"0.5", 1}, {"3", 3},
               {"99999999999", 255}};
  for (const auto& c : cases) {
    testing::internal::CaptureStdout();
    run(std::string("(server_param (slow_down_factor ") + c.value + "))");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "player 0 : slow down changed to " + std::to_string(c.kept) + "\n");
    EXPECT_EQ(configurationData.slowDownFactor, c.kept) << c.value;
  }
}

TEST_F(HostileInput, SeeCutAtEveryBytePositionReadsOnlyWhatIsThere) {
  const std::string line = SEE_LINE;
  for (size_t n = 0; n <= line.size(); n++) {
    // The full line first, so bytes past a cut are stale text of a real see.
    parser.run(line.c_str());
    const std::string cut = line.substr(0, n);
    SCOPED_TRACE(cut);
    int kind = run(cut);
    if (n < 5) continue;
    EXPECT_EQ(kind, SEE_MSG);
    EXPECT_LE(fixed.markerNO, countOf(cut, "((f ") + countOf(cut, "((g "));
    EXPECT_LE(fixed.lineNO, countOf(cut, "((l "));
    EXPECT_TRUE(temp.getObjectsFlag(BALL, 0) == 0 || countOf(cut, "((b)") > 0);
    EXPECT_TRUE(temp.getObjectsFlag(OPPONENT, 1) == 0 || countOf(cut, "\"ProbeB\" 1") > 0);
  }
  // Cut inside the first flag's last number: that flag with what is there,
  // not the stale 0.2 behind the cut.
  run("(see 26 ((f c) 5.1 22 -0.204 0.");
  ASSERT_EQ(fixed.markerNO, 1);
  EXPECT_EQ(fixed.marker[0].markerFlag, 3);
  EXPECT_FLOAT_EQ(fixed.marker[0].dirChange, 0.0f);
  // And the dispatch looks at no stale byte either.
  testing::internal::CaptureStdout();
  parser.run("(server_param (slow_down_factor 3))");
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(run("(se"), ETC_MSG);
  EXPECT_EQ(run("("), ETC_MSG);
  expectModelUsable();
}

TEST_F(HostileInput, ExtremeNumbersStayFinite) {
  EXPECT_EQ(run("(see 1 ((f c) 1e999 -1e999) ((l r) 1 99999999999) ((b) -1e-999 1e38 1e39 -0) "
                "((p \"Probe\" 2) 1 2 3 4 1e300 -1e300 nan))"),
            SEE_MSG);
  EXPECT_FLOAT_EQ(fixed.marker[0].dist, 3.402823466e38f);
  EXPECT_EQ(fixed.marker[0].dir, -32768);
  EXPECT_EQ(fixed.line[0].dir, 32767);
  EXPECT_TRUE(std::isfinite(temp.getObjectsRelVelocity(BALL, 0).dist));
  EXPECT_TRUE(std::isfinite(temp.getPlayerHeadDir(TEAMMATE, 2)));
  run("(sense_body 99999999999 (view_mode high normal) (stamina 1e999 nan) (head_angle "
      "99999999999) "
      "(kick 99999999999) (arm (movable 99999) (expires -99999) (target 1e99 99999999) (count "
      "1)))");
  EXPECT_EQ(worldModel.getTime(), MAX_SERVER_CYCLE);
  EXPECT_EQ(worldModel.getMyTemporaryHeadDir(), 32767);
  EXPECT_EQ(worldModel.selfModel_.getKickCount(), 32767);
  EXPECT_EQ(worldModel.selfModel_.getArmMovable(), 127);
  EXPECT_EQ(worldModel.selfModel_.getArmExpires(), -128);
  expectModelUsable();
}

TEST_F(HostileInput, BusyHeardSlotsAreNotOverwrittenByOthers) {
  for (int i = 0; i < AURIAL_MODEL_MAX; i++)
    run("(hear 1 " + std::to_string(i) + " our 3 \"m" + std::to_string(i) + "\")");
  EXPECT_EQ(run("(hear 2 -150 opp \"o\")"), PLAYER_MSG);
  EXPECT_EQ(run("(hear 2 self \"o\")"), PLAYER_MSG);
  for (short slot = 0; slot < AURIAL_MODEL_MAX; slot++) {
    EXPECT_FLOAT_EQ(worldModel.getAurialDir(slot), static_cast<float>(slot));
    EXPECT_EQ(worldModel.getAurialFlag(slot), 1) << "still the teammate's";
    EXPECT_FALSE(worldModel.isAurialProcess(slot));
  }
  // A further teammate's message replaces the one waiting longest.
  run("(hear 3 45 our 8 \"new\")");
  char text[SAY_MSG_SIZE];
  worldModel.getAurialMessage(0, text);
  EXPECT_STREQ(text, "new");
}

TEST_F(HostileInput, RandomBytesAndMangledLines) {
  std::mt19937 random(20240611);
  std::vector<std::string> real = readRecording("field-player-left.log");
  real.push_back(SEE_LINE);  // one line of the recordings, held here as well
  real.push_back(SENSE_LINE);
  testing::internal::CaptureStdout();  // a mangled server_param may print its notice
  for (int i = 0; i < 3000; i++) {
    std::string text;
    if (i % 2 == 0) {
      int n = static_cast<int>(random() % 600);
      for (int k = 0; k < n; k++) text += static_cast<char>(random() % 256);
    } else {
      // A real line with some bytes replaced, removed or repeated.
      text = real[random() % real.size()];
      for (int k = 0, edits = 1 + random() % 8; k < edits && !text.empty(); k++) {
        size_t at = random() % text.size();
        switch (random() % 3) {
          case 0: text[at] = static_cast<char>(random() % 256); break;
          case 1: text.erase(at, 1 + random() % 20); break;
          default: text.insert(at, text.substr(at, 1 + random() % 40)); break;
        }
      }
    }
    run(text);
  }
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(run(""), ETC_MSG);
  EXPECT_EQ(parser.run(nullptr), ETC_MSG);
  EXPECT_EQ(run(std::string(1, '\0') + "(see 1 ((b) 1 1))"), ETC_MSG);
  expectModelUsable();
}

}  // namespace

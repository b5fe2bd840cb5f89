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

  // After whatever came before, real datagrams still give their values. The
  // reply is taken unless one came before (registered as 5, then).
  void expectModelUsable(bool replied = false) {
    EXPECT_EQ(run("(init l 5 play_on)"), replied ? ETC_MSG : INIT_MSG);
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
  run("(init l 5 before_kick_off)");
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
  testing::internal::CaptureStderr();  // each refused id is said
  for (const char* text : {"(player_type (id 18)(player_speed_max 9))",
                           "(player_type (id 255)(player_speed_max 9))",
                           "(player_type (id -1)(player_speed_max 9))",
                           "(player_type (id 99999999999)(player_speed_max 9))"})
    EXPECT_EQ(run(text), PLAYER_TYPE_MSG) << text;
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(configurationData.playerTypeNO, before.playerTypeNO);
  for (int id = 0; id < HETERO_PLAYER_TYPES_MAX; id++)
    EXPECT_EQ(configurationData.player[id].playerSpeedMax, before.player[id].playerSpeedMax);
  expectModelUsable(true);
}

// A factor the server can run with (1 to 100) is taken and said on standard
// output; any other is refused with a line on standard error and the one
// before stays.
TEST_F(HostileInput, SlowDownFactorOutsideItsRangeIsRefused) {
  const struct {
    const char* value;
    bool taken;
    int factor;  // afterwards
  } cases[] = {{"3", true, 3},    {"1", true, 1},       {"100", true, 100},
               {"0", false, 1},   {"101", false, 1},    {"255", false, 1},
               {"256", false, 1}, {"-5", false, 1},     {"0.5", false, 1},
               {"99999999999", false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    reset();
    run("(init l 6 before_kick_off)");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(std::string("(server_param (slow_down_factor ") + c.value + "))"),
              SERVER_PARAM_MSG);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(configurationData.slowDownFactor, c.factor);
    if (c.taken) {
      EXPECT_EQ(out, "player 6 : slow down changed to " + std::to_string(c.factor) + "\n");
      EXPECT_EQ(err, "");
    } else {
      EXPECT_EQ(out, "");
      EXPECT_EQ(countOf(err, "\n"), 1) << err;
      EXPECT_EQ(err.rfind("player 6 : refused server_param slow_down_factor ", 0), 0u) << err;
      EXPECT_NE(err.find("outside 1 to 100"), std::string::npos) << err;
    }
  }
}

// A real type of the server; the tests give one field at a time another value.
const char* const TYPE_3 =
    "(player_type (id 3)(player_speed_max 1.05)(stamina_inc_max 43.536)(player_decay 0.311282)"
    "(inertia_moment 2.78206)(dash_power_rate 0.006244)(player_size 0.3)"
    "(kickable_margin 0.787711)(kick_rand 0.187711)(extra_stamina 50.0389)"
    "(effort_max 0.999844)(effort_min 0.599844))";

std::string withField(const std::string& type, const std::string& field, const std::string& value) {
  const std::string key = "(" + field + " ";
  const size_t at = type.find(key) + key.size();
  return type.substr(0, at) + value + type.substr(type.find(')', at));
}

// Every field of a player type has the range the server's type generation
// can give, with a margin. A type with a value outside is refused with a
// line that names it and is not used: its id keeps the default type, also
// for our own change to it, and the server's own line for that id is still
// taken after it. Values on the bounds are taken.
TEST_F(HostileInput, APlayerTypeWithAValueOutsideItsRangeIsNotUsed) {
  const struct {
    const char* field;
    const char* lowest;
    const char* highest;
    std::vector<const char*> outside;
  } fields[] = {
      {"player_speed_max", "0.2", "3", {"0.19", "3.01", "0", "0e999", "1e308"}},
      {"stamina_inc_max", "0", "300", {"-0.01", "301", "1e39"}},
      {"player_decay", "0.05", "0.95", {"0.04", "0.96", "0", "1"}},
      {"inertia_moment", "0", "50", {"-0.01", "51"}},
      {"dash_power_rate", "0.001", "0.05", {"0.0009", "0.051", "0", "1e308", "1e-999"}},
      {"player_size", "0.05", "1", {"0.04", "1.01", "0"}},
      {"kickable_margin", "0.1", "1.5", {"0.09", "1.51", "1e30"}},
      {"kick_rand", "0", "1", {"-0.01", "1.01"}},
      {"extra_stamina", "0", "1000", {"-1", "1001"}},
      {"effort_max", "0.1", "1.5", {"0.09", "1.51", "0"}},
      {"effort_min", "0.1", "1.5", {"0.09", "1.51", "-1e39"}},
  };
  for (const auto& f : fields) {
    for (const char* value : f.outside) {
      SCOPED_TRACE(std::string(f.field) + " " + value);
      reset();
      run("(init l 5 before_kick_off)");
      const ConfigurationData before = configurationData;
      testing::internal::CaptureStderr();
      EXPECT_EQ(run(withField(TYPE_3, f.field, value)), PLAYER_TYPE_MSG);
      const std::string err = testing::internal::GetCapturedStderr();
      EXPECT_EQ(countOf(err, "\n"), 1) << err;
      EXPECT_EQ(err.rfind(std::string("player 5 : refused player_type 3 ") + f.field + " ", 0), 0u)
          << err;
      EXPECT_NE(err.find(std::string(", outside ") + f.lowest + " to " + f.highest + "\n"),
                std::string::npos)
          << err;
      const PlayerType& t = configurationData.player[3];
      EXPECT_EQ(t.playerFlag, -1);
      EXPECT_EQ(configurationData.playerTypeNO, -1);
      EXPECT_EQ(t.playerSpeedMax, before.playerSpeedMax);
      EXPECT_EQ(t.kickableArea, before.kickableArea);
      // Our own change to that type changes nothing of the physics.
      EXPECT_EQ(run("(change_player_type 5 3)"), CHANGE_PLAYER_TYPE_MSG);
      const float kept[] = {configurationData.playerSpeedMax, configurationData.playerDecay,
                            configurationData.dashPowerRate,  configurationData.kickableArea,
                            configurationData.playerSize,     configurationData.inertiaMoment,
                            configurationData.staminaIncMax,  configurationData.effortMin,
                            configurationData.maxDashPowerMaxSpeed};
      const float built[] = {before.playerSpeedMax, before.playerDecay,   before.dashPowerRate,
                             before.kickableArea,   before.playerSize,    before.inertiaMoment,
                             before.staminaIncMax,  before.effortMin,     before.maxDashPowerMaxSpeed};
      for (size_t k = 0; k < sizeof(kept) / sizeof(kept[0]); k++) EXPECT_EQ(kept[k], built[k]) << k;
      // The server's own line for the id is still taken.
      EXPECT_EQ(run(TYPE_3), PLAYER_TYPE_MSG);
      EXPECT_EQ(configurationData.player[3].playerFlag, 1);
      EXPECT_FLOAT_EQ(configurationData.player[3].playerDecay, 0.311282f);
    }
    for (const char* value : {f.lowest, f.highest}) {
      SCOPED_TRACE(std::string(f.field) + " " + value);
      reset();
      run("(init l 5 before_kick_off)");
      testing::internal::CaptureStderr();
      EXPECT_EQ(run(withField(TYPE_3, f.field, value)), PLAYER_TYPE_MSG);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
      EXPECT_EQ(configurationData.player[3].playerFlag, 1);
    }
  }
  expectModelUsable(true);
}

// A stamina or an effort that no player has is corrupt: the last sound one
// stays, each on its own. The bounds themselves are sound.
TEST_F(HostileInput, AStaminaOrEffortNoPlayerHasIsNotTaken) {
  const struct {
    const char* stamina;
    const char* effort;
    float keptStamina, keptEffort;
  } cases[] = {
      {"-1e39", "0.9", 3000, 0.9f},  {"1e39", "0.9", 3000, 0.9f},  {"-0.5", "0.9", 3000, 0.9f},
      {"16001", "0.9", 3000, 0.9f},  {"16000", "0.9", 16000, 0.9f}, {"0", "0.9", 0, 0.9f},
      {"2000", "-1e39", 2000, 0.8f}, {"2000", "1e39", 2000, 0.8f},  {"2000", "0", 2000, 0.8f},
      {"2000", "0.09", 2000, 0.8f},  {"2000", "1.51", 2000, 0.8f},  {"2000", "0.1", 2000, 0.1f},
      {"2000", "1.5", 2000, 1.5f},   {"-1", "-1", 3000, 0.8f},
  };
  const std::string sound(SENSE_LINE);
  const std::string staminaGroup = "(stamina 8000 0.88063)";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stamina) + " " + c.effort);
    reset();
    std::string first = sound;
    first.replace(first.find(staminaGroup), staminaGroup.size(), "(stamina 3000 0.8)");
    ASSERT_EQ(run(first), SENSE_MSG);
    std::string hostile = sound;
    hostile.replace(hostile.find("214"), 3, "215");
    hostile.replace(hostile.find(staminaGroup), staminaGroup.size(),
                    std::string("(stamina ") + c.stamina + " " + c.effort + ")");
    ASSERT_EQ(run(hostile), SENSE_MSG);
    EXPECT_FLOAT_EQ(worldModel.getMyStamina(), c.keptStamina);
    EXPECT_FLOAT_EQ(worldModel.getMyEffort(), c.keptEffort);
  }
}

// Zero is zero at any exponent, not an overflow to the largest float.
TEST_F(HostileInput, ZeroStaysZeroAtAnyExponent) {
  EXPECT_EQ(run("(see 1 ((f c) 0e999 10) ((l r) 0.000e99999 5) ((b) -0e999 3))"), SEE_MSG);
  EXPECT_EQ(fixed.marker[0].dist, 0.0f);
  EXPECT_EQ(fixed.line[0].dist, 0.0f);
  EXPECT_EQ(temp.getObjectsRelPosition(BALL, 0).dist, 0.0f);
  EXPECT_TRUE(std::signbit(temp.getObjectsRelPosition(BALL, 0).dist));
  // Other numbers keep their exponent.
  EXPECT_EQ(run("(see 1 ((f c) 5e-05 10) ((l r) 2e1 5))"), SEE_MSG);
  EXPECT_FLOAT_EQ(fixed.marker[0].dist, 5e-05f);
  EXPECT_FLOAT_EQ(fixed.line[0].dist, 20.0f);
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

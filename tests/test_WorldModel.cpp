/*
 * Exercises the agent's world model, the tables of teammates, opponents, unknown players, ball and
 * self, mostly by writing through a typed setter and then reading back through a getter or
 * straight from the table entry. The fixture resets the global models and makes the agent number
 * 7, so an access to teammate 7 usually lands in the own record. The global situation supplies the
 * cycle against which stamps are aged, so tests set the server time before reading a confidence.
 * Other tests follow data out of the model: counter changes into actionHandle, and home positions
 * from formations into the teammate table.
 */
#include <gtest/gtest.h>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Formations.h"
#include "Situation.h"
#include "TestSupport.h"
#include "WorldModel.h"

namespace {

// The models are global objects shared between tests, so each test starts from a reset. The number
// 7 is set after that reset and decides which teammate number is redirected to the own record in
// the tests below.
class ObjectTable : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGlobalModels();
    worldModel.setMyUniformNO(7);
  }
};

// Writes under TEAMMATE 7 and reads back under SELF 0 or the getMy methods; both must reach the
// same record. Number 0 is what these tests pass for SELF, which has a single record.
TEST_F(ObjectTable, TeammateWithOwnNumberIsTheOwnRecord) {
  WorldModel& w = worldModel;
  w.setObjectsAbsPosition(TEAMMATE, 7, 3.0f, -4.0f);
  w.setObjectsAbsVelocity(TEAMMATE, 7, 0.5f, 0.25f);
  w.setObjectsRelPosition(TEAMMATE, 7, 9.0f, 30.0f);
  w.setObjectsFlag(TEAMMATE, 7, 3);
  w.setObjectsUpdateType(TEAMMATE, 7, SEE);
  w.setPlayerBodyDir(TEAMMATE, 7, 45.0f);
  w.setPlayerHeadDir(TEAMMATE, 7, 60.0f);
  w.setPlayerTackled(TEAMMATE, 7, true);
  w.setPlayerPointedTo(TEAMMATE, 7, true);

  EXPECT_EQ(w.getMyAbsPosition(), AbsPosition(AbsCoordinates(3.0f, -4.0f)));
  EXPECT_EQ(w.getObjectsAbsPosition(SELF, 0), w.getMyAbsPosition());
  EXPECT_FLOAT_EQ(w.getMyAbsVelocity().x, 0.5f);
  EXPECT_FLOAT_EQ(w.getMyRelPosition().dist, 9.0f);
  EXPECT_EQ(w.getObjectsFlag(SELF, 0), 3);
  EXPECT_EQ(w.getObjectsUpdateType(SELF, 0), SEE);
  EXPECT_FLOAT_EQ(w.getMyBodyDir(), 45.0f);
  EXPECT_FLOAT_EQ(w.getMyHeadDir(), 60.0f);
  EXPECT_TRUE(w.isPlayerTackled(SELF, 0));
  EXPECT_TRUE(w.isPlayerPointedTo(SELF, 0));
  // The teammate entry of the own number is untouched.
  EXPECT_EQ(w.teammatePlayersModel_[7].absPosition_, AbsPosition());
  // Reading the table member directly skips the redirection. This is the only way to see that the
  // entry really stayed at its defaults, since a getter called with TEAMMATE 7 would return the
  // own record.
  EXPECT_EQ(w.teammatePlayersModel_[7].flag_, 0);

  // Other numbers reach their own entries.
  w.setObjectsAbsPosition(TEAMMATE, 6, 1.0f, 1.0f);
  w.setObjectsAbsPosition(OPPONENT, 7, 2.0f, 2.0f);
  w.setObjectsAbsPosition(UNKNOWN, 21, 5.0f, 5.0f);
  EXPECT_FLOAT_EQ(w.teammatePlayersModel_[6].absPosition_.x, 1.0f);
  EXPECT_FLOAT_EQ(w.opponentPlayersModel_[7].absPosition_.x, 2.0f);
  EXPECT_FLOAT_EQ(w.unknownPlayersModel_[21].absPosition_.x, 5.0f);
  EXPECT_FLOAT_EQ(w.getMyAbsPosition().x, 3.0f);
}

// The player type is the exception to the redirection on writing: setPlayerType with TEAMMATE 7
// fills table entry 7, while getPlayerType with the same arguments reads the own record. Type 4
// written this way is therefore not read back; the getter gives 0 until 9 is written through SELF.
// Code that needs the own type must write it under SELF.
TEST_F(ObjectTable, PlayerTypeIsWrittenLiterallyButReadThroughTheOwnRecord) {
  WorldModel& w = worldModel;
  w.setPlayerType(TEAMMATE, 7, 4);
  EXPECT_EQ(w.teammatePlayersModel_[7].playerType_, 4);
  EXPECT_EQ(w.getPlayerType(TEAMMATE, 7), 0);  // the own record still has type 0
  w.setPlayerType(SELF, 0, 9);
  EXPECT_EQ(w.getPlayerType(TEAMMATE, 7), 9);
  EXPECT_EQ(w.teammatePlayersModel_[7].playerType_, 4);
}

// A kind without a table, or a number past a table's end, makes setters return true without
// storing anything, so the return value does not tell whether a write took place. Getters fall
// back to fixed defaults, and getPlayerPointer gives nullptr.
TEST_F(ObjectTable, OtherKindsAndNumbersOutsideTheTablesAddressNothing) {
  WorldModel& w = worldModel;
  // A full copy taken before the stray writes, to compare the tables against afterwards.
  WorldModel before = w;
  EXPECT_TRUE(w.setObjectsAbsPosition(PLAYER, 3, 9.0f, 9.0f));
  EXPECT_TRUE(w.setObjectsFlag(ETC_OBJECT, 3, 2));
  EXPECT_TRUE(w.setPlayerBodyDir(BALL, 0, 10.0f));
  // Numbers outside 0..11 and 0..21 are refused rather than written past
  // the arrays.
  EXPECT_TRUE(w.setObjectsAbsPosition(TEAMMATE, 12, 9.0f, 9.0f));
  EXPECT_TRUE(w.setObjectsAbsPosition(OPPONENT, -1, 9.0f, 9.0f));
  EXPECT_TRUE(w.setObjectsAbsPosition(UNKNOWN, 22, 9.0f, 9.0f));
  EXPECT_EQ(w.getPlayerPointer(TEAMMATE, 99), nullptr);
  EXPECT_EQ(w.getPlayerPointer(TEAMMATE, 12), nullptr);
  EXPECT_EQ(w.getPlayerPointer(OPPONENT, 12), nullptr);
  EXPECT_EQ(w.getPlayerPointer(UNKNOWN, 22), nullptr);
  // The last valid indexes, 11 for a team and 21 for the unknown players, still give an entry; one
  // further gives nullptr.
  EXPECT_EQ(w.getPlayerPointer(OPPONENT, 11), &w.opponentPlayersModel_[11]);
  EXPECT_EQ(w.getPlayerPointer(UNKNOWN, 21), &w.unknownPlayersModel_[21]);
  EXPECT_EQ(w.getPlayerPointer(BALL, 0), nullptr);
  // getPlayerPointer does not redirect the own number. It gives the teammate table entry, so a
  // write through this pointer bypasses the own record.
  EXPECT_EQ(w.getPlayerPointer(TEAMMATE, 7), &w.teammatePlayersModel_[7]);

  // Defaults for an address that leads nowhere: the default position, the own team, HEAR and angle
  // 0. They look like ordinary values, so a caller cannot recognise a bad address from them.
  EXPECT_EQ(w.getObjectsAbsPosition(PLAYER, 3), AbsPosition());
  EXPECT_EQ(w.getPlayerTeam(BALL, 0), TEAMMATE_TEAM);
  EXPECT_EQ(w.getObjectsUpdateType(ETC_OBJECT, 0), HEAR);
  EXPECT_FLOAT_EQ(w.getPlayerHeadDir(BALL, 0), 0.0f);
  for (int i = 0; i < MAX_TEAM_AGENTS; i++) {
    EXPECT_EQ(w.teammatePlayersModel_[i].absPosition_,
              before.teammatePlayersModel_[i].absPosition_);
    EXPECT_EQ(w.opponentPlayersModel_[i].absPosition_,
              before.opponentPlayersModel_[i].absPosition_);
  }
  EXPECT_EQ(w.ballModel_.flag_, 0);
}

// Confidence is stored as the cycle of the last update and turned into an age on reading: 298 at
// cycle 300 gives -2, and -3 one cycle later with no new write. Zero means current, and more
// negative means older.
TEST_F(ObjectTable, ConfidenceIsStampMinusServerCycle) {
  WorldModel& w = worldModel;
  situation.setServerTime(300);
  w.setObjectsConfidence(OPPONENT, 4, MIN_INFINITY);
  w.setObjectsConfidence(BALL, 0, 298);
  w.setObjectsVelConfidence(BALL, 0, 295);
  w.setObjectsConfidence(SELF, 0, 12);
  w.setObjectsConfidence(TEAMMATE, 7, 12);
  // The forgotten mark behaves as a stamp of -1000, so at cycle 300 it reads -1000 - 300 = -1300.
  EXPECT_EQ(w.getObjectsConfidence(OPPONENT, 4), -1300);
  EXPECT_EQ(w.getObjectsConfidence(BALL, 0), -2);
  EXPECT_EQ(w.getObjectsVelConfidence(BALL, 0), -5);
  // The own record is always current. The stamp 12 would give 12 - 300 = -288, yet 0 comes back,
  // also when the agent is addressed as teammate 7.
  EXPECT_EQ(w.getObjectsConfidence(SELF, 0), 0);
  EXPECT_EQ(w.getObjectsConfidence(TEAMMATE, 7), 0);
  EXPECT_EQ(w.getObjectsConfidence(PLAYER, 1), 0);
  // Number 0 is the empty entry of each table, stamped like any other: a
  // lookup of "nobody" must not read as a player seen now.
  for (ObjectTypes type : {TEAMMATE, OPPONENT}) {
    w.setObjectsConfidence(type, 0, 290);
    EXPECT_EQ(w.getObjectsConfidence(type, 0), -10) << type;
  }
  situation.setServerTime(301);
  EXPECT_EQ(w.getObjectsConfidence(BALL, 0), -3);
  EXPECT_EQ(w.getObjectsConfidence(SELF, 0), 0);
}

// A server started with longer halves counts on past 32767: a stamp of the
// current cycle is still 0 old, three cycles later 3 old, and a forgotten
// object stays forgotten, up to the highest cycle the player keeps.
TEST_F(ObjectTable, ConfidenceHoldsAtCyclesBeyondAShort) {
  WorldModel& w = worldModel;
  for (int cycle : {32767, 32768, 40000, 65535, 70000, MAX_SERVER_CYCLE}) {
    SCOPED_TRACE(cycle);
    situation.setServerTime(cycle);
    // stampSeen sets the confidence stamp and both change times in one call, as the checks on the
    // ball and opponent 2 show. It also brings the ball back after the previous round ended with
    // it forgotten.
    w.ballModel_.stampSeen(cycle);
    w.setObjectsVelConfidence(BALL, 0, cycle);
    w.opponentPlayersModel_[2].stampSeen(cycle);
    w.setObjectsConfidence(OPPONENT, 4, MIN_INFINITY);
    EXPECT_EQ(situation.getServerTime(), cycle);
    EXPECT_EQ(w.getObjectsConfidence(BALL, 0), 0);
    EXPECT_EQ(w.getObjectsVelConfidence(BALL, 0), 0);
    EXPECT_EQ(w.getObjectsTimeInfoChange(OPPONENT, 2), cycle);
    EXPECT_EQ(w.getObjectsTimeInfoChangeUsingSee(OPPONENT, 2), cycle);
    EXPECT_FALSE(w.isBallLost());
    EXPECT_EQ(w.getObjectsConfidence(OPPONENT, 4), -1000 - cycle);

    situation.setServerTime(cycle + 3);
    EXPECT_EQ(w.getObjectsConfidence(BALL, 0), -3);
    EXPECT_EQ(w.getObjectsVelConfidence(BALL, 0), -3);
    EXPECT_EQ(w.getObjectsConfidence(OPPONENT, 2), -3);
    EXPECT_FALSE(w.isBallLost()) << "3 cycles old is not lost yet";
    EXPECT_EQ(w.getObjectsConfidence(OPPONENT, 4), -1003 - cycle);
    // A forgotten object has to stay below the threshold at high cycles too. A wrap-around in a
    // narrower integer could turn its large negative age into a recent one.
    EXPECT_LT(w.getObjectsConfidence(OPPONENT, 4), THERSHOLD_CONF);
    w.setObjectsConfidence(BALL, 0, MIN_INFINITY);
    EXPECT_TRUE(w.isBallLost());
  }
}

// The link between the two change times runs one way: a see stamp of 40 also sets the general
// change time, but a later general change to 41 leaves the see time at 40.
TEST_F(ObjectTable, SeeStampAlsoStampsTheChangeAndTackleAges) {
  WorldModel& w = worldModel;
  w.setObjectsTimeInfoChangeUsingSee(OPPONENT, 2, 40);
  EXPECT_EQ(w.getObjectsTimeInfoChange(OPPONENT, 2), 40);
  w.setObjectsTimeInfoChange(OPPONENT, 2, 41);
  EXPECT_EQ(w.getObjectsTimeInfoChangeUsingSee(OPPONENT, 2), 40);

  w.getPlayerPointer(OPPONENT, 2)->setTimeTackle(95);
  situation.setServerTime(100);
  // The third argument is an age limit that the tackle must stay under. Stamped at 95 and read at
  // 100, the tackle is 5 cycles old: within a limit of 6, but not within 5.
  EXPECT_TRUE(w.isPlayerTackled(OPPONENT, 2, 6));
  EXPECT_FALSE(w.isPlayerTackled(OPPONENT, 2, 5));
}

// Pairs a counter setter with the command kind it should confirm. The setters are pointers to
// members of DynamicObjectsModel and are applied to the WorldModel object, which works because
// that is its base class.
struct CounterCase {
  bool (DynamicObjectsModel::*set)(short);
  Actions kind;
};

// A counter reported by the server confirms a command only when it is exactly one above the stored
// value. From 5, a 6 confirms; from 6, an 8 does not, nor does a repeated 8 or a fall to 3.
TEST_F(ObjectTable, CounterOneMoreConfirmsItsCommandTwoMoreDoesNot) {
  const CounterCase cases[] = {
      {&DynamicObjectsModel::setMyKickCount, DID_KICK},
      {&DynamicObjectsModel::setMyDashCount, DID_DASH},
      {&DynamicObjectsModel::setMyTurnCount, DID_TURN},
      {&DynamicObjectsModel::setMySayCount, DID_SAY},
      {&DynamicObjectsModel::setMyTurnNeckCount, DID_TURN_NECK},
      {&DynamicObjectsModel::setMyCatchCount, DID_CATCH},
      {&DynamicObjectsModel::setMyMoveCount, DID_MOVE},
      {&DynamicObjectsModel::setMyChangeViewCount, DID_CHANGE_VIEW},
      {&DynamicObjectsModel::setMyFocusCount, DID_ATTENTION},
      {&DynamicObjectsModel::setMyTackleCount, DID_TACKLE},
  };
  for (const CounterCase& c : cases) {
    SCOPED_TRACE(c.kind);
    worldModel = WorldModel();
    (worldModel.*c.set)(5);
    // A fresh handle after the starting value 5 is stored, so that the check sees only what the
    // step from 5 to 6 confirms.
    actionHandle = ActionHandle();
    (worldModel.*c.set)(6);
    EXPECT_TRUE(actionHandle.isActionValid(c.kind));

    actionHandle = ActionHandle();
    (worldModel.*c.set)(8);  // two more
    EXPECT_FALSE(actionHandle.isActionValid(c.kind));
    (worldModel.*c.set)(8);  // unchanged
    EXPECT_FALSE(actionHandle.isActionValid(c.kind));
    (worldModel.*c.set)(3);  // fell
    EXPECT_FALSE(actionHandle.isActionValid(c.kind));
  }
  // The counter is stored whatever it confirmed.
  EXPECT_EQ(worldModel.selfModel_.getTackleCount(), 3);
  // Only the named kind is confirmed.
  worldModel = WorldModel();
  actionHandle = ActionHandle();
  worldModel.setMyKickCount(1);
  EXPECT_TRUE(actionHandle.isActionValid(DID_KICK));
  EXPECT_FALSE(actionHandle.isActionValid(DID_DASH));
  // The arm counter is different: going up by one, it leaves DID_POINT unconfirmed.
  worldModel.setMyArmCount(1);
  EXPECT_FALSE(actionHandle.isActionValid(DID_POINT));
}

// The process flag is true for a slot that is free or already decoded, and false for one whose
// message still waits. A free slot is preferred, the lowest first; with none free, the slot with
// the smallest arrival time is given up.
TEST_F(ObjectTable, FreeHeardSlotIsFirstFreeElseLongestWaiting) {
  WorldModel& w = worldModel;
  EXPECT_EQ(w.getFreeAurialNO(), 0);
  const int arrival[AURIAL_MODEL_MAX] = {12, 10, 10, 15, 20, 11, 13, 14, 16, 17,
                                         18, 19, 21, 22, 23, 24, 25, 26, 27, 28};
  for (short no = 0; no < AURIAL_MODEL_MAX; no++) {
    w.setAurialTime(no, arrival[no]);
    w.setAurialProcess(no, false);
  }
  EXPECT_EQ(w.getFreeAurialNO(), 1);  // 10 in slots 1 and 2: the lower wins
  w.setAurialProcess(4, true);
  EXPECT_EQ(w.getFreeAurialNO(), 4);  // a free slot whatever the cycles
  w.setAurialProcess(2, true);
  // Slots 2 and 4 are both free now, and the lower number is chosen.
  EXPECT_EQ(w.getFreeAurialNO(), 2);
}

// Waiting time is counted on the agent's own clock, getTime, not in server cycles. The server
// cycle goes from 99 to 104 here, a step of five, but the own clock advances only four, once for
// each of the four calls.
TEST_F(ObjectTable, UndecodedMessageIsFreedAfterMoreThanThreeOwnCycles) {
  WorldModel& w = worldModel;
  for (int i = 0; i < 100; i++) situation.setServerTime(i);
  const int arrived = situation.getTime();
  w.setAurialTime(5, arrived);
  w.setAurialProcess(5, false);
  w.setAurialTime(6, arrived);
  w.setAurialProcess(6, false);
  w.setAurialProcess(6, true);  // decoded in time
  // Ages 1 to 3 keep the message waiting; initializeDuringMatch frees the slot at age 4.
  for (int cycle = 1; cycle <= 3; cycle++) {
    situation.setServerTime(100 + cycle);
    w.initializeDuringMatch();
    EXPECT_FALSE(w.isAurialProcess(5)) << "cycle " << cycle;
  }
  situation.setServerTime(104);
  w.initializeDuringMatch();
  EXPECT_EQ(situation.getTime() - arrived, 4);
  EXPECT_TRUE(w.isAurialProcess(5));
  EXPECT_TRUE(w.isAurialProcess(6));
}

TEST_F(ObjectTable, HeardTextIsBoundedBySlot) {
  WorldModel& w = worldModel;
  // The text is longer than a slot, so it is cut to SAY_MSG_SIZE - 1 characters, leaving room for
  // the terminator. The short message stored next must read back without any remains of the long
  // one.
  std::string longText(SAY_MSG_SIZE + 100, 'x');
  w.setAurialMessage(3, longText.c_str());
  char out[SAY_MSG_SIZE];
  w.getAurialMessage(3, out);
  EXPECT_EQ(std::string(out), std::string(SAY_MSG_SIZE - 1, 'x'));
  w.setAurialMessage(3, "Q(3)");
  w.getAurialMessage(3, out);
  EXPECT_STREQ(out, "Q(3)");
  // Slot numbers outside 0..19 address nothing.
  EXPECT_TRUE(w.setAurialProcess(AURIAL_MODEL_MAX, false));
  // A slot that does not exist reads as processed, so nobody waits for a message in it.
  EXPECT_TRUE(w.isAurialProcess(AURIAL_MODEL_MAX));
}

// Fills the model with values that differ from the starting state, so that each later check shows
// initialize really reset them. The formations must be loaded first, because initialize takes the
// teammates' home positions from them.
TEST_F(ObjectTable, InitializePutsTeammatesHomeAndMarksOpponentsUnseen) {
  WorldModel& w = worldModel;
  w.setOurGoalieNO(5);
  w.setTheirGoalieNO(12);
  w.incUnknownPlayersNum();
  w.setObjectsConfidence(TEAMMATE, 3, 77);
  w.setObjectsAbsVelocity(TEAMMATE, 3, 1.0f, 0.0f);
  w.setObjectsAbsPosition(OPPONENT, 3, 20.0f, 3.0f);
  w.setObjectsFlag(UNKNOWN, 4, 2);
  w.setObjectsFlag(BALL, 0, 3);
  w.setPlayerTackled(TEAMMATE, 3, true);
  w.setMyHeadDir(30.0f);
  w.setMyAbsPosition(-10.0, 5.0);
  formations = Formations();
  formations.initialize(sourcePath("formations.conf").c_str(), FT_INITIAL, 7);

  w.initialize();

  EXPECT_EQ(w.getOurGoalieNO(), 1);
  EXPECT_FALSE(w.isTheirGoalieKnown()) << "no see has named their goalkeeper";
  EXPECT_EQ(w.getTheirGoalieNO(), 1) << "opponent 1 stands for him";
  EXPECT_EQ(w.getUnknownPlayersNum(), -1);
  EXPECT_EQ(w.getTime(), 0);
  EXPECT_FLOAT_EQ(w.getMyHeadDir(), 0.0f);
  EXPECT_EQ(w.getObjectsFlag(BALL, 0), 0);
  EXPECT_EQ(w.getObjectsFlag(UNKNOWN, 4), 0);
  // The kick-off line-up of the shipped formations file, by uniform number.
  const AbsCoordinates homes[12] = {{0, 0},     {-50, 0},   {-34, 22}, {-38, 8},
                                    {-38, -8},  {-34, -22}, {-24, 10}, {-12, 24},
                                    {-12, -24}, {-24, -10}, {-15, 0},  {-10, 0}};
  for (char no = 1; no <= 11; no++) {
    SCOPED_TRACE(static_cast<int>(no));
    const PlayerModel& mate = w.teammatePlayersModel_[static_cast<int>(no)];
    const AbsPosition home = homes[static_cast<int>(no)];
    EXPECT_EQ(mate.absPosition_, home);
    // The relative position is expected from the own position with a neck angle of 0, not the 30
    // set above, because initialize also clears the head direction.
    RelCoordinates seen = home.absToRel(w.getMyAbsPosition(), 0.0f);
    EXPECT_FLOAT_EQ(mate.relPosition_.dist, seen.dist);
    EXPECT_FLOAT_EQ(mate.relPosition_.dir, seen.dir);
    // This is the raw stamp, not an age: teammates count as updated at cycle 0.
    EXPECT_EQ(mate.confidence_, 0);
    EXPECT_EQ(mate.flag_, 0);
    EXPECT_FALSE(mate.tackle_);
    EXPECT_EQ(mate.absVelocity_, AbsVelocity());
    // Flag 16 marks an opponent as not yet seen, and his position goes back to the default, so the
    // (20, 3) written to opponent 3 is gone.
    EXPECT_EQ(w.opponentPlayersModel_[static_cast<int>(no)].flag_, 16);
    EXPECT_EQ(w.opponentPlayersModel_[static_cast<int>(no)].absPosition_, AbsPosition());
  }
  // The next sense_body clears the opponents' mark.
  w.initializeDuringMatch();
  EXPECT_EQ(w.getObjectsFlag(OPPONENT, 5), 0);
}

// The two goalkeepers treat 0 differently: for our side it is a valid number and is returned as it
// is, while for the opponents it counts as unknown and becomes 1.
TEST_F(ObjectTable, GoalieNumbersWhenUnknownOrInvalid) {
  WorldModel& w = worldModel;
  // Our goalkeeper's number holds from 0 to 11; outside it he is number 1.
  const struct {
    short stored;
    bool valid;
    short number;
  } ours[] = {{12, false, 1}, {-1, false, 1}, {11, true, 11}, {0, true, 0}};
  for (const auto& c : ours) {
    w.setOurGoalieNO(c.stored);
    EXPECT_EQ(w.isOurGoalieValid(), c.valid) << c.stored;
    EXPECT_EQ(w.getOurGoalieNO(), c.number) << c.stored;
  }
  w.setTheirGoalieNO(-1);
  // Their goalkeeper is opponent 1 until a see names him, never the empty
  // slot 0.
  const short unknown[] = {-1, 0, 12};
  for (short no : unknown) {
    w.setTheirGoalieNO(no);
    EXPECT_FALSE(w.isTheirGoalieKnown()) << no;
    EXPECT_EQ(w.getTheirGoalieNO(), 1) << no;
    EXPECT_FALSE(w.isOpponentPlayerGoalie(0)) << no;
    EXPECT_TRUE(w.isOpponentPlayerGoalie(1)) << no;
  }
  w.setOurGoalieNO(7);
  w.setTheirGoalieNO(11);
  // The agent is goalkeeper when our goalkeeper's number equals the own uniform number, 7 in this
  // fixture.
  EXPECT_TRUE(w.amIGoalie());
  EXPECT_TRUE(w.isTheirGoalieKnown());
  EXPECT_EQ(w.getTheirGoalieNO(), 11);
  EXPECT_TRUE(w.isOpponentPlayerGoalie(11));
  EXPECT_FALSE(w.isOpponentPlayerGoalie(1));
}

// The width is derived from the configured visible angle: half of it for narrow, the angle itself
// for normal, twice for wide. With 90 that gives 45, 90 and 180; an illegal width gives 0.
TEST_F(ObjectTable, ViewWidthInDegrees) {
  configurationData.visibleAngle = 90;
  const struct {
    ViewWidth width;
    int degrees;
  } cases[] = {{VW_NARROW, 45}, {VW_NORMAL, 90}, {VW_WIDE, 180}, {VW_ILLEGAL, 0}};
  for (const auto& c : cases) {
    worldModel.setMyViewWidth(c.width);
    EXPECT_EQ(worldModel.getMyViewWidth(), c.degrees) << c.width;
  }
}

// Construction alone must give each record its kind. The ball's velocity stamp starts at -1, so at
// cycle 0 it already reads as one cycle old rather than current.
TEST_F(ObjectTable, ConstructionGivesKindsAndVelocityStamp) {
  const WorldModel fresh;
  EXPECT_EQ(fresh.teammatePlayersModel_[3].objectType_, TEAMMATE);
  EXPECT_EQ(fresh.opponentPlayersModel_[3].objectType_, OPPONENT);
  EXPECT_EQ(fresh.unknownPlayersModel_[21].objectType_, UNKNOWN);
  EXPECT_EQ(fresh.ballModel_.objectType_, BALL);
  EXPECT_EQ(fresh.selfModel_.objectType_, SELF);
  EXPECT_EQ(fresh.ballModel_.velConfidence_, -1);
  EXPECT_FLOAT_EQ(fresh.getMyRecovery(), 1.0f);
  EXPECT_FLOAT_EQ(fresh.getMyStamina2().recovery, 1.0f);
  for (short no = 0; no < AURIAL_MODEL_MAX; no++) EXPECT_TRUE(fresh.isAurialProcess(no));
  // A copied player record keeps its kind.
  PlayerModel copy = fresh.opponentPlayersModel_[2];
  EXPECT_EQ(copy.objectType_, OPPONENT);
}

}  // namespace

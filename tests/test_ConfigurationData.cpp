/*
 * Checks the built-in values of ConfigurationData, the figures it derives from them, its field
 * geometry, and the reading and use of the player configuration file. The tests build fresh
 * objects, so they rest on what the constructor sets and can run in any order. Tables of cases
 * carry most of the checks, and the streamed text after an expectation names the row that failed.
 * The geometry tests work from defaults to flag positions and then to field zones. The PlayerConf
 * tests write a small file, have it parsed and inspect the stored fields, or fill those fields
 * directly to test the decisions based on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "ConfigurationData.h"
#include "TempFile.h"
#include "TestSupport.h"

namespace {

// Holding both numbers as double lets members of different number types share one table. The name
// travels with them because the loop that compares the rows could not otherwise say which member
// was wrong.
struct NamedValue {
  const char* name;
  double actual;
  double expected;
};

NamedValue nv(const char* name, double actual, double expected) { return {name, actual, expected}; }

TEST(ConfigurationDataBuiltIns, ValuesOtherComponentsRelyOn) {
  ConfigurationData c;
  const NamedValue values[] = {
      nv("kickableArea", c.kickableArea, 1.085),
      nv("maxDashPowerMaxSpeed", c.maxDashPowerMaxSpeed, 120),
      nv("penaltyX", c.penaltyX, 36),
      nv("ourPenaltyArea.leftX", c.ourPenaltyArea.leftX, -52.5),
      nv("ourPenaltyArea.rightX", c.ourPenaltyArea.rightX, -36),
      nv("ourPenaltyArea.topY", c.ourPenaltyArea.topY, 20.16),
      nv("ourPenaltyArea.bottomY", c.ourPenaltyArea.bottomY, -20.16),
      nv("theirPenaltyArea.leftX", c.theirPenaltyArea.leftX, 36),
      nv("theirPenaltyArea.rightX", c.theirPenaltyArea.rightX, 52.5),
      nv("theirPenaltyArea.topY", c.theirPenaltyArea.topY, 20.16),
      nv("theirPenaltyArea.bottomY", c.theirPenaltyArea.bottomY, -20.16),
      nv("catchBanCycle", c.catchBanCycle, 5),
      nv("slowDownFactor", c.slowDownFactor, 1),
      nv("simulatorStep", c.simulatorStep, 100),
      nv("coachPort", c.coachPort, 6001),
      nv("dropBallTime", c.dropBallTime, 200),
      nv("visibleAngle", c.visibleAngle, 90),
      nv("ballAccelMax", c.ballAccelMax, 2.7),
      nv("ballDecay", c.ballDecay, 0.94),
      nv("kickPowerRate", c.kickPowerRate, 0.027),
      nv("dashPowerRate", c.dashPowerRate, 0.006),
      nv("inertiaMoment", c.inertiaMoment, 5),
      nv("minMoment", c.minMoment, -180),
      nv("minPower", c.minPower, -100),
      nv("staminaMax", c.staminaMax, 4000),
      nv("playerSpeedMax", c.playerSpeedMax, 1.2),
      nv("catchableArea_L", c.catchableArea_L, 2),
      nv("tackleDist", c.tackleDist, 2),
      nv("tackleExponent", c.tackleExponent, 6),
      nv("serverParamFlag", c.serverParamFlag, 1),
      nv("playerParamFlag", c.playerParamFlag, -1),
      nv("tolerance", c.tolerance, 7.5),
      nv("maxKickableArea", c.maxKickableArea, 1.0999),
      nv("controlRadius (not built in)", c.controlRadius, 0),
      nv("playerTypeNO", c.playerTypeNO, -1),
      nv("uniformNO", c.uniformNO, 0),
  };
  // The tolerance is absolute. It absorbs the rounding of a value such as 20.16 or 0.94 held as
  // float and widened to double, yet stays well below the smallest non-zero value in the table,
  // 0.006.
  for (const NamedValue& v : values) EXPECT_NEAR(v.actual, v.expected, 1e-4) << v.name;
  EXPECT_STREQ(c.myTeamName, "Kestadun");
}

TEST(ConfigurationDataBuiltIns, FieldLinesAndGoals) {
  ConfigurationData c;
  // topLine is y = -34 (the flags' "top"), bottomLine y = 34.
  auto through = [](const Line& l, double x, double y) {
    // A point lies on the line when a*x + b*y + c is zero, here within 1e-3. The second condition
    // matters because a line left with all coefficients at zero would satisfy the equation for
    // every point.
    return std::fabs(l.a * x + l.b * y + l.c) < 1e-3 && (l.a != 0 || l.b != 0);
  };
  // Two different points are needed to fix a line. With one point, a line through it at the wrong
  // angle would also pass.
  EXPECT_TRUE(through(c.topLine, 0, -34) && through(c.topLine, 40, -34));
  EXPECT_TRUE(through(c.bottomLine, 0, 34) && through(c.bottomLine, -40, 34));
  EXPECT_TRUE(through(c.rightLine, 52.5, 0) && through(c.rightLine, 52.5, 30));
  EXPECT_TRUE(through(c.leftLine, -52.5, 0) && through(c.leftLine, -52.5, -30));
  EXPECT_FLOAT_EQ(c.ourGoal.point1.x, -52.5f);
  EXPECT_FLOAT_EQ(c.ourGoal.point1.y, 7.01f);
  EXPECT_FLOAT_EQ(c.theirGoal.point2.y, -7.01f);
  EXPECT_EQ(c.ourGoalPoint, AbsCoordinates(-52.5f, 0));
  EXPECT_EQ(c.theirGoalPoint, AbsCoordinates(52.5f, 0));
}

// Until the server sends its types, every record is the default type.
TEST(ConfigurationDataPlayerTypes, HoldDefaultTypeUntilReceived) {
  ConfigurationData c;
  for (int i = 0; i < HETERO_PLAYER_TYPES_MAX; i++) {
    const PlayerType& t = c.player[i];
    EXPECT_EQ(t.id, i);
    EXPECT_EQ(t.playerFlag, -1) << i;
    EXPECT_FLOAT_EQ(t.playerSpeedMax, 1.2f) << i;
    EXPECT_FLOAT_EQ(t.kickableMargin, 0.7f) << i;
    EXPECT_FLOAT_EQ(t.playerSize, 0.3f) << i;
    EXPECT_FLOAT_EQ(t.effortMax, 1) << i;
    // The default type gives 0.7 margin + 0.085 + 0.3 player size = 1.085. The top-speed dash
    // power below is (1 - 0.4) * 1.2 / (1 * 0.006) = 120. Both agree with the values
    // ConfigurationData holds for itself.
    EXPECT_NEAR(t.kickableArea, 1.085, 1e-5) << i;
    EXPECT_NEAR(t.maxDashPowerMaxSpeed, 120, 1e-3) << i;
  }
}

TEST(ConfigurationDataPlayerTypes, DerivedValuesOfAType) {
  ConfigurationData c;
  // Taking the last record exercises the upper end of the valid index range. The reference points
  // into c, so results written by the recalculation below are visible through t.
  PlayerType& t = c.player[HETERO_PLAYER_TYPES_MAX - 1];
  t.playerDecay = 0.5f;
  t.playerSpeedMax = 1.0f;
  t.effortMax = 1;
  t.dashPowerRate = 0.005f;
  t.kickableMargin = 0.9f;
  t.playerSize = 0.35f;
  // Changing the inputs does not update the derived fields; this call does. With these inputs the
  // dash power is (1 - 0.5) * 1.0 / (1 * 0.005) = 100 and the kickable area is 1.335, both
  // different from the defaults, so stale values would fail.
  EXPECT_TRUE(c.setKickableAreaAndMaxPowerForDash(HETERO_PLAYER_TYPES_MAX - 1));
  EXPECT_NEAR(t.maxDashPowerMaxSpeed, 100, 1e-3);
  EXPECT_NEAR(t.kickableArea, 0.9 + 0.085 + 0.35, 1e-5);

  // Valid indexes run from 0 to HETERO_PLAYER_TYPES_MAX - 1. The nearest index on either side must
  // be refused with false.
  EXPECT_FALSE(c.setKickableAreaAndMaxPowerForDash(-1));
  EXPECT_FALSE(c.setKickableAreaAndMaxPowerForDash(HETERO_PLAYER_TYPES_MAX));
}

TEST(ConfigurationDataPlayerTypes, OwnTypeCopiedIntoServerParam) {
  ConfigurationData c;
  PlayerType& t = c.player[9];
  t.playerSpeedMax = 1.1f;
  t.kickableMargin = 0.8f;
  t.playerSize = 0.35f;
  t.inertiaMoment = 6;
  t.effortMax = 0.9f;
  // The type's derived fields were not recalculated after the assignments above, so the copy
  // itself has to produce figures matching the new inputs: 0.8 + 0.085 + 0.35 = 1.235 for the
  // kickable area.
  EXPECT_TRUE(c.copyPlayerTypeToServerParam(9));
  EXPECT_FLOAT_EQ(c.playerSpeedMax, 1.1f);
  EXPECT_FLOAT_EQ(c.inertiaMoment, 6);
  EXPECT_NEAR(c.kickableArea, 0.8 + 0.085 + 0.35, 1e-5);
  // effortMax is not one of the copied values.
  EXPECT_FLOAT_EQ(c.effortMax, 1);
  // The top-speed dash power follows the type: (1 - 0.4) * 1.1 / (0.9 * 0.006).
  EXPECT_NEAR(c.maxDashPowerMaxSpeed, 0.6 * 1.1 / (0.9 * 0.006), 1e-3);

  // A refused index must leave the earlier copy in place, which is why the speed is still 1.1
  // afterwards.
  EXPECT_FALSE(c.copyPlayerTypeToServerParam(HETERO_PLAYER_TYPES_MAX));
  EXPECT_FLOAT_EQ(c.playerSpeedMax, 1.1f);
}

TEST(ConfigurationDataPlayerParam, FixedValuesStandInForTheMessage) {
  ConfigurationData c;
  // After this call the parameters hold usable values without a server message, and
  // playerParamFlag moves from its initial -1 to 1.
  c.setPlayerParamFixedValues();
  EXPECT_EQ(c.playerTypes, 7);
  EXPECT_EQ(c.ptMax, 3);
  EXPECT_EQ(c.randomSeed, -1);
  EXPECT_EQ(c.newStaminaIncMaxDeltaFactor, -10000);
  EXPECT_EQ(c.extraStaminaDeltaMax, 100);
  EXPECT_EQ(c.inertiaMomentDeltaFactor, 25);
  EXPECT_FLOAT_EQ(c.effortMaxDeltaFactor, -0.002f);
  EXPECT_FLOAT_EQ(c.kickRandDeltaFactor, 0.5f);
  EXPECT_FLOAT_EQ(c.playerDecayDeltaMax, 0.2f);
  EXPECT_EQ(c.playerSizeDeltaFactor, -100);
  EXPECT_EQ(c.playerSpeedMaxDeltaMax, 0);
  EXPECT_EQ(c.playerParamFlag, 1);
}

// Coordinates are written for the left side, where the flags' top has negative y. The marker is
// used as an index into markerLocation.
struct FlagCase {
  Marker marker;
  float x;
  float y;
};

// Positions for the left side; the right side negates both coordinates.
const FlagCase FLAG_CASES[] = {
    {FLAG_T0, 0, -39},        {FLAG_TL10, -10, -39},   {FLAG_TL50, -50, -39},
    {FLAG_TR30, 30, -39},     {FLAG_B0, 0, 39},        {FLAG_BL20, -20, 39},
    {FLAG_BR50, 50, 39},      {FLAG_L0, -57.5f, 0},    {FLAG_LT10, -57.5f, -10},
    {FLAG_LT30, -57.5f, -30}, {FLAG_LB20, -57.5f, 20}, {FLAG_R0, 57.5f, 0},
    {FLAG_RT20, 57.5f, -20},  {FLAG_RB30, 57.5f, 30},  {FLAG_LT, -52.5f, -34},
    {FLAG_LB, -52.5f, 34},    {FLAG_RT, 52.5f, -34},   {FLAG_RB, 52.5f, 34},
    {FLAG_PLT, -36, -20.16f}, {FLAG_PLC, -36, 0},     {FLAG_PRB, 36, 20.16f},
    {FLAG_GLT, -52.5f, -7.01f}, {FLAG_GRB, 52.5f, 7.01f}, {FLAG_C, 0, 0},
    {FLAG_CT, 0, -34},        {FLAG_CB, 0, 34},        {GOAL_L, -52.5f, 0},
    {GOAL_R, 52.5f, 0},
};

TEST(ConfigurationDataFlags, TableOnBothSides) {
  ConfigurationData c;
  for (const FlagCase& f : FLAG_CASES) {
    EXPECT_FLOAT_EQ(c.markerLocation[f.marker].x, f.x) << f.marker;
    EXPECT_FLOAT_EQ(c.markerLocation[f.marker].y, f.y) << f.marker;
  }
  // The update has to replace the left layout rather than negate whatever is stored at the time.
  // For example, FLAG_TL10 goes from (-10, -39) to (10, 39). Flags at zero may become -0, which
  // the float comparison treats as equal to 0.
  c.updateMarkerLocation(SIDE_RIGHT);
  for (const FlagCase& f : FLAG_CASES) {
    EXPECT_FLOAT_EQ(c.markerLocation[f.marker].x, -f.x) << f.marker;
    EXPECT_FLOAT_EQ(c.markerLocation[f.marker].y, -f.y) << f.marker;
  }
  // Initializing again must undo the right-side layout, so the left goal returns to x = -52.5.
  c.initialize();
  EXPECT_FLOAT_EQ(c.markerLocation[GOAL_L].x, -52.5f);
}

// The server puts the penalty-area flags on the area's corners; a flag
// beside its true place leaves the localisation a region that misses the
// player. Our frame holds on either side.
TEST(ConfigurationDataFlags, PenaltyFlagsStandOnThePenaltyAreaCorners) {
  for (Side side : {SIDE_LEFT, SIDE_RIGHT}) {
    ConfigurationData c;
    c.updateMarkerLocation(side);
    // The penalty areas keep the same coordinates on both sides while the flags are mirrored, so
    // the sign is applied to the expected corner and not to the rectangles.
    const float s = side == SIDE_RIGHT ? -1.0f : 1.0f;
    const Rectangle& our = c.ourPenaltyArea;
    const Rectangle& their = c.theirPenaltyArea;
    // Top means opposite things here: a flag's top is negative y, while a rectangle's topY is its
    // larger y. FLAG_PLT therefore pairs with bottomY, giving (-36, -20.16) on the left side and
    // (36, 20.16) on the right.
    const struct {
      Marker marker;
      float x, y;  // the corner in the left side's frame
    } corners[] = {{FLAG_PLT, our.rightX, our.bottomY},
                   {FLAG_PLB, our.rightX, our.topY},
                   {FLAG_PRT, their.leftX, their.bottomY},
                   {FLAG_PRB, their.leftX, their.topY}};
    for (const auto& corner : corners) {
      EXPECT_FLOAT_EQ(c.markerLocation[corner.marker].x, s * corner.x) << corner.marker;
      EXPECT_FLOAT_EQ(c.markerLocation[corner.marker].y, s * corner.y) << corner.marker;
    }
    EXPECT_FLOAT_EQ(our.topY - our.bottomY, c.penaltyAreaWidth);
  }
}

// A flag left out of the layout would sit at the centre or on another flag.
TEST(ConfigurationDataFlags, EveryFlagHasItsOwnPlace) {
  ConfigurationData c;
  // Starting the inner loop at i + 1 compares each pair once and never compares a flag with
  // itself.
  for (int i = 0; i < FLAG_NUM; i++)
    for (int j = i + 1; j < FLAG_NUM; j++)
      EXPECT_NE(c.markerLocation[i], c.markerLocation[j]) << i << " and " << j;
}

struct ZoneCase {
  float x;
  float y;
  OldNew scheme;
  FieldLocation expected;
};

TEST(ConfigurationDataZones, FirstZoneInTestOrderWithEdgesIncluded) {
  ConfigurationData c;
  // Zones share their edges, so the order in which they are tested decides who owns an edge point.
  // FL_A1 is also the answer for a point in no zone, so a caller cannot tell the two apart from
  // the result.
  const ZoneCase cases[] = {
      {0, 0, NEW, FL_B2},        // on the B2/C2 edge: B2 is tested first
      {0, -15, NEW, FL_A2},      // on the A2/B2 edge
      {-17.5f, 0, NEW, FL_B1},   // corner of B1, C1, B2 and C2
      {17.5f, 15, NEW, FL_C2},   // corner of C2, D2, C3 and D3
      {-54.5f, -40, NEW, FL_A1}, // outer corners
      {54.5f, 40, NEW, FL_D3},
      {54.5f, -40, NEW, FL_A3},
      {-54.5f, 40, NEW, FL_D1},
      {30, 20, NEW, FL_D3},
      {18, -25, NEW, FL_A3},     // just inside the attacking row's left edge
      {18, -5, NEW, FL_B3},
      {18, 5, NEW, FL_C3},
      {18, 25, NEW, FL_D3},
      {40, 0, OLD, FL_6},
      {37, 0, OLD, FL_2},        // the FL_2/FL_6 edge
      {-52.5f, -35, OLD, FL_1},
      {20, -15, OLD, FL_2},
      {20, -20, OLD, FL_3_a},
      {20, 20, OLD, FL_3_b},
      {35, -20, OLD, FL_4_a},
      {35, 20, OLD, FL_4_b},
      {50, -30, OLD, FL_5_a},
      {50, 30, OLD, FL_5_b},
      // Outside every zone of the scheme.
      {60, 0, NEW, FL_A1},
      {0, -41, NEW, FL_A1},
      {0, 50, OLD, FL_A1},
      {-30, 40.5f, NEW, FL_A1},  // just beyond the top of the wing zones
      {30, 40.5f, NEW, FL_A1},
      {-53, 0, OLD, FL_A1},      // behind our goal line
      {-5.5f, 0, OLD, FL_1},     // just inside our half's zone, and beyond its sides
      {-30, 35.5f, OLD, FL_A1},
      {-30, -35.5f, OLD, FL_A1},
  };
  for (const ZoneCase& z : cases)
    EXPECT_EQ(c.getLocationEnum(AbsCoordinates(z.x, z.y), z.scheme), z.expected)
        << "(" << z.x << ", " << z.y << ") " << (z.scheme == NEW ? "NEW" : "OLD");
}

// The new scheme's twelve zones: three columns (x -54.5, -17.5, 17.5, 54.5)
// by four rows (y -40, -15, 0, 15, 40). A point 0.25 m inside any edge of a
// zone is in it; one 0.25 m beyond the scheme's outer edges is in none.
TEST(ConfigurationDataZones, EachNewZoneHoldsThePointsJustInsideItsEdges) {
  ConfigurationData c;
  const float xs[] = {-54.5f, -17.5f, 17.5f, 54.5f};
  const float ys[] = {-40, -15, 0, 15, 40};
  // A quarter is exact in binary, as are the edges, so the sums below carry no rounding and the
  // points fall clearly on one side of an edge.
  const float in = 0.25f;
  for (int col = 0; col < 3; col++) {
    for (int row = 0; row < 4; row++) {
      // This relies on the enum listing the zones column by column, A to D within each, starting
      // at FL_A1. Column 1, row 2 gives FL_A1 + 6, which is FL_C2; its probe points are (-17.25,
      // 7.5), (17.25, 7.5), (0, 0.25) and (0, 14.75). Reordering the enum would break the
      // arithmetic.
      const FieldLocation zone = static_cast<FieldLocation>(FL_A1 + 4 * col + row);
      const float midX = (xs[col] + xs[col + 1]) / 2, midY = (ys[row] + ys[row + 1]) / 2;
      const AbsCoordinates inside[] = {{xs[col] + in, midY}, {xs[col + 1] - in, midY},
                                       {midX, ys[row] + in}, {midX, ys[row + 1] - in}};
      for (AbsCoordinates p : inside)
        EXPECT_EQ(c.getLocationEnum(p, NEW), zone) << "(" << p.x << ", " << p.y << ")";
    }
  }
  for (int col = 0; col < 3; col++) {
    const float midX = (xs[col] + xs[col + 1]) / 2;
    for (float y : {-40 - in, 40 + in})
      EXPECT_EQ(c.getLocationEnum(AbsCoordinates(midX, y), NEW), FL_A1) << midX << ", " << y;
  }
  for (int row = 0; row < 4; row++) {
    const float midY = (ys[row] + ys[row + 1]) / 2;
    for (float x : {-54.5f - in, 54.5f + in})
      EXPECT_EQ(c.getLocationEnum(AbsCoordinates(x, midY), NEW), FL_A1) << x << ", " << midY;
  }
}

TEST(ConfigurationDataZones, RectangleOfTheZone) {
  ConfigurationData c;
  // The rectangle must belong to the zone getLocationEnum finds for the same point: (40, 0) is
  // FL_6 in the old scheme, and the origin is FL_B2 in the new one.
  Rectangle r = c.getLocationRectangle(AbsCoordinates(40, 0), OLD);
  EXPECT_FLOAT_EQ(r.leftX, 37);
  EXPECT_FLOAT_EQ(r.rightX, 52.5f);
  r = c.getLocationRectangle(AbsCoordinates(0, 0), NEW);
  EXPECT_FLOAT_EQ(r.topY, 0);
  EXPECT_FLOAT_EQ(r.bottomY, -15);
  // A point outside the scheme gets the rectangle of FL_A1, in line with the enum lookup. The
  // result therefore need not contain the point that was asked for.
  r = c.getLocationRectangle(AbsCoordinates(0, 99), NEW);
  EXPECT_FLOAT_EQ(r.leftX, -54.5f);
  EXPECT_FLOAT_EQ(r.topY, -15);
}

// --- Player configuration file ---------------------------------------------

int readPlayerConf(PlayerConf& conf, const std::string& path) {
  // The path goes into a fixed buffer, and snprintf cuts a longer one and terminates it. It must
  // be set before playerConfInitialize, which opens that path and returns 1 after reading or 0
  // when the file cannot be opened.
  std::snprintf(conf.playerConfPath, sizeof(conf.playerConfPath), "%s", path.c_str());
  return conf.playerConfInitialize();
}

TEST(PlayerConfFile, MissingFileGivesItsMessage) {
  PlayerConf conf;
  // Capturing has to start before the read, because the message is written during it. Fetching the
  // text also ends the capture.
  testing::internal::CaptureStderr();
  EXPECT_EQ(readPlayerConf(conf, "/nonexistent/player.conf"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(readValues::readValues) Could not open file '/nonexistent/player.conf'\n");
  EXPECT_EQ(conf.teamCount, 0);
}

TEST(PlayerConfFile, SectionsCommentsAndTheFiveNameLimit) {
  PlayerConf conf;
  // Names count between the Part 1 and Part 2 lines. The text ahead of Part 1, the comment and the
  // blank line take no slot, and Charlie loses its carriage return. Foxtrot would be a sixth name
  // and is dropped, while the read still reports success.
  std::string path = writeTempFile("player.conf",
                                   "before any section\n"
                                   "Part 1\n"
                                   "Alpha\n"
                                   "# Part 2 in a comment does not end the names\n"
                                   "Bravo\n"
                                   "\n"
                                   "Charlie\r\n"
                                   "Delta\n"
                                   "Echo\n"
                                   "Foxtrot\n"
                                   "Part 2\n"
                                   "Golf\n"
                                   "End\n"
                                   "Part 1\n"
                                   "Hotel\n");
  EXPECT_EQ(readPlayerConf(conf, path), 1);
  EXPECT_EQ(conf.teamCount, 5);
  const char* expected[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
  for (int i = 0; i < 5; i++) EXPECT_STREQ(conf.oppTeamName[i], expected[i]) << i;
}

TEST(PlayerConfFile, LongNamesAndLinesAreCutAndReadingGoesOn) {
  PlayerConf conf;
  // Both lines exceed the name buffer. Each must yield one cut name, and the remainder of the
  // 1000-character line must not come back as further names, so the count is 3 and After lands in
  // slot 2.
  std::string longName(60, 'n');
  std::string longLine(1000, 'x');
  std::string path =
      writeTempFile("player.conf", "Part 1\n" + longName + "\n" + longLine + "\nAfter\nEnd\n");
  readPlayerConf(conf, path);
  ASSERT_EQ(conf.teamCount, 3);
  EXPECT_EQ(std::string(conf.oppTeamName[0]), std::string(OPP_TEAM_NAME_SIZE - 1, 'n'));
  EXPECT_EQ(std::string(conf.oppTeamName[1]), std::string(OPP_TEAM_NAME_SIZE - 1, 'x'));
  EXPECT_STREQ(conf.oppTeamName[2], "After");
}

TEST(PlayerConfFile, ShippedFileIsValid) {
  PlayerConf conf;
  testing::internal::CaptureStderr();
  // sourcePath leads to the real configuration file, so an edit that leaves it without names, or
  // makes reading print a message, fails here.
  EXPECT_EQ(readPlayerConf(conf, sourcePath("player.conf")), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_GT(conf.teamCount, 0);
  for (int i = 0; i < conf.teamCount; i++) EXPECT_GT(std::strlen(conf.oppTeamName[i]), 0u);
}

TEST(PlayerConfTackle, ListedOpponentOrManyTackles) {
  struct Case {
    const char* opponent;
    int tackles;
    bool expected;
  };
  // Either condition is enough: a listed name found inside the opponent's name, or more than 25
  // tackles. The pair 25 and 26 pins that limit, so changing it means changing these rows.
  const Case cases[] = {
      {"TheTacklersFC", 0, true},  // a listed name is a part of the team name
      {"Others", 25, false},
      {"Others", 26, true},
      {"", 0, false},
  };
  for (const Case& k : cases) {
    // A new object per case keeps an oppCanTackle set by one row from reaching the next. The
    // decision is both returned and stored, and the two must agree.
    ConfigurationData c;
    std::snprintf(c.oppTeamName[0], OPP_TEAM_NAME_SIZE, "Tacklers");
    c.teamCount = 1;
    std::snprintf(c.myOpponentTeamName, TEAM_NAME_SIZE, "%s", k.opponent);
    c.oppTackleCount = k.tackles;
    EXPECT_EQ(c.updatePlayerConf(), k.expected) << k.opponent << " " << k.tackles;
    EXPECT_EQ(c.oppCanTackle, k.expected);
  }
}

TEST(PlayerConfStartDefence, ReadFromTheSettingsSection) {
  struct Case {
    const char* what;
    const char* text;
    const char* value;
  };
  // The setting counts only inside Part 2, before End, and under its exact name. Blanks around it
  // are skipped and the value stops at the next blank, so "Iron  more" yields Iron. In the
  // remaining rows the text stays empty.
  const Case cases[] = {
      {"the setting", "Part 1\nAlpha\nPart 2\nstartDefenceOpponentText Iron\nEnd\n", "Iron"},
      {"blanks round it", "Part 2\n  startDefenceOpponentText \t Iron  more\r\nEnd\n", "Iron"},
      {"absent", "Part 1\nAlpha\nPart 2\nEnd\n", ""},
      {"without a value", "Part 2\nstartDefenceOpponentText\nEnd\n", ""},
      {"not in the names", "Part 1\nstartDefenceOpponentText Iron\nEnd\n", ""},
      {"a longer name is another setting", "Part 2\nstartDefenceOpponentTexts Iron\nEnd\n", ""},
      {"a commented line", "Part 2\n# startDefenceOpponentText Iron\nEnd\n", ""},
      {"after the end", "Part 2\nEnd\nstartDefenceOpponentText Iron\n", ""},
  };
  for (const Case& c : cases) {
    PlayerConf conf;
    ASSERT_EQ(readPlayerConf(conf, writeTempFile("player.conf", c.text)), 1) << c.what;
    EXPECT_STREQ(conf.startDefenceOpponentText, c.value) << c.what;
  }
  PlayerConf conf;
  const std::string longValue(80, 'v');
  // With no End line, the end of the file finishes the section and the setting is still kept. The
  // 80-character value is cut to leave room for the terminator.
  readPlayerConf(conf, writeTempFile("long.conf", "Part 2\nstartDefenceOpponentText " + longValue + "\n"));
  EXPECT_EQ(std::string(conf.startDefenceOpponentText), std::string(OPP_TEAM_NAME_SIZE - 1, 'v'));
}

TEST(PlayerConfStartDefence, HoldsBackOnlyAgainstANameWithTheText) {
  struct Case {
    const char* text;
    const char* opponent;
    bool held;
  };
  // The search runs one way: the configured text must occur somewhere in the opponent's name. An
  // empty text needs separate handling, since a plain substring search finds it in every name and
  // would hold the defence back against everyone.
  const Case cases[] = {
      {"Iron", "IronWall", true}, {"Wall", "IronWall", true}, {"Iron", "Sliders", false},
      {"", "IronWall", false},  // an empty text switches the rule off
      {"Iron", "", false},
  };
  for (const Case& c : cases) {
    PlayerConf conf;
    std::snprintf(conf.startDefenceOpponentText, OPP_TEAM_NAME_SIZE, "%s", c.text);
    EXPECT_EQ(conf.holdsDefenceBack(c.opponent), c.held) << c.text << " in " << c.opponent;
  }
}

}  // namespace

// The dribble path planner: the desired direction, dribble points and their
// pull into the field, the free-path test, the bent path and the danger
// state carried between cycles.
#include <gtest/gtest.h>

#include <cmath>

#include "ConfigurationData.h"
#include "Simulator.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

const int ME = 7;

TEST(DesiredDribbleDir, ByZoneAndTouchLine) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    bool continuing;  // the last skill other than interception was a dribble
    bool change;
    float expected;
  };
  const float atGoal = (AbsCoordinates(52.5f, 0) - AbsCoordinates(45, 2)).angle();
  const Case cases[] = {
      {"near their goal: straight at it", {45, 2}, true, false, atGoal},
      {"open field, no dribble before", {30, -20}, false, false, 0},
      {"open field keeps a running dribble", {30, -20}, true, false, 30},
      {"a running dribble asked to change", {30, -20}, true, true, 0},
      {"beside the right touch line", {30, -33}, false, false, 5},
      {"beside the left touch line, even when continuing", {30, 33}, true, false, -5},
      {"touch line near our corner", {-48, -33}, false, false, 95},
      // Near our corner means from 45 m out on: exactly there on either wing.
      {"touch line exactly 45 m towards our goal, right", {-45, -33}, false, false, 95},
      {"touch line exactly 45 m towards our goal, left", {-45, 33}, false, false, -95},
      {"touch line just short of 45 m, right", {-44.9f, -33}, false, false, 5},
      {"their corner zone", {40, -20}, false, false, 90},
      {"their corner zone keeps a running dribble", {40, -20}, true, false, 30},
      {"deep in their corner zone", {51, -20}, true, false, 120},
      {"in front of their goal but wide of its centre", {40, 10}, false, false, -90},
  };
  for (const Case& c : cases) {
    WorldState().cycle(100).self(c.me).body(0);
    situation.lastSkillBeIntercept = c.continuing ? DRIBBLE : PASS;
    situation.dribbleAngle = 30;
    EXPECT_NEAR(getDesiredDribbleDir(ME, c.change), c.expected, 1e-3) << c.what;
  }
}

TEST(DesiredDribbleDir, OfATeammateUsesHisPositionForTheZone) {
  WorldState().cycle(100).self({0, 0}).body(0).teammate(9, {40, -20});
  situation.lastSkillBeIntercept = PASS;
  EXPECT_NEAR(getDesiredDribbleDir(9, false), 90, 1e-3);
}

TEST(DribblePoint, ThirteenMetresAheadAndPulledOntoTheBox) {
  struct Case {
    const char* what;
    AbsCoordinates owner;
    float dir;
    AbsCoordinates expected;
    bool inField;
  };
  const Case cases[] = {
      {"open field", {0, 0}, 0, {13, 0}, true},
      {"whole degrees: 30.7 is 30", {0, 0}, 30.7f, {11.2583f, 6.5f}, true},
      {"beyond the left touch line", {10, 25}, 90, {10, 33.9f}, false},
      {"beyond the right touch line along the owner's line", {0, -25}, -45, {8.9f, -33.9f}, false},
      {"beyond their goal line", {45, 0}, 0, {52.4f, 0}, false},
      {"beyond our goal line", {-45, 3}, 180, {-52.4f, 3}, false},
  };
  for (const Case& c : cases) {
    WorldState().cycle(100).self(c.owner).body(0);
    bool inField = !c.inField;
    const AbsPosition p = calculateDribblePoint(inField, c.dir, at(c.owner.x, c.owner.y));
    EXPECT_NEAR(p.x, c.expected.x, 2e-3) << c.what;
    EXPECT_NEAR(p.y, c.expected.y, 2e-3) << c.what;
    EXPECT_EQ(inField, c.inField) << c.what;
  }
}

TEST(DribblePoint, AlignmentWithMyBody) {
  WorldState().cycle(100).self({0, 0}).body(5);
  bool inField = false, aligned = false;
  calculateDribblePoint(inField, aligned, 0, at(0, 0));
  EXPECT_TRUE(aligned);
  calculateDribblePoint(inField, aligned, 16, at(0, 0));
  EXPECT_FALSE(aligned);
  // 10 degrees off either way is still aligned, 10.5 is not.
  for (float body : {10.0f, -10.0f, 10.5f, -10.5f}) {
    WorldState().cycle(100).self({0, 0}).body(body);
    calculateDribblePoint(inField, aligned, 0, at(0, 0));
    EXPECT_EQ(aligned, std::fabs(body) == 10) << body;
  }
}

TEST(DribblePoint, ContinuedDribbleLooksFiveMetresAlongItsLine) {
  WorldState().cycle(100).self({0, 0}).body(0);
  situation.lastSkillType = DRIBBLE;
  situation.lastSkillBeIntercept = PASS;
  situation.dribbleAngle = 90;
  bool inField = false;
  AbsPosition p = calculateDribblePoint(inField, at(0, 0), false);
  EXPECT_NEAR(p.x, 0, 1e-3);
  EXPECT_NEAR(p.y, 5, 1e-3);
  EXPECT_TRUE(inField);
  // Asked to change, or after another skill, the desired direction counts.
  p = calculateDribblePoint(inField, at(0, 0), true);
  EXPECT_NEAR(p.x, 13, 1e-3);
  situation.lastSkillType = PASS;
  p = calculateDribblePoint(inField, at(0, 0), false);
  EXPECT_NEAR(p.x, 13, 1e-3);
  EXPECT_NEAR(p.y, 0, 1e-3);
}

TEST(DribblePoint, ContinuedPointOutsideTheFieldFallsBackToTheDesiredOne) {
  WorldState().cycle(100).self({0, 32.5f}).body(0);
  situation.lastSkillType = DRIBBLE;
  situation.lastSkillBeIntercept = PASS;
  situation.dribbleAngle = 90;  // 5 m on is beyond the touch line
  bool inField = false;
  const AbsPosition p = calculateDribblePoint(inField, at(0, 32.5f), false);
  // Along the left touch line the desired direction is -5 degrees.
  EXPECT_NEAR(p.x, 13 * std::cos(5 * M_PI / 180), 1e-2);
  EXPECT_NEAR(p.y, 32.5f - 13 * std::sin(5 * M_PI / 180), 1e-2);
  EXPECT_TRUE(inField);
}

TEST(NormalizeDribblePos, PullsAlongTheOwnersLineAndAlwaysEnds) {
  struct Case {
    const char* what;
    AbsCoordinates point, owner, expected;
    bool inside;
  };
  const Case cases[] = {
      {"inside stays", {10, 10}, {0, 0}, {10, 10}, true},
      {"on the box edge stays", {52.4f, -33.9f}, {0, 0}, {52.4f, -33.9f}, true},
      {"on the opposite corner of the box stays", {-52.4f, 33.9f}, {0, 0}, {-52.4f, 33.9f}, true},
      {"13 m beyond the touch line", {5, 47}, {0, 30}, {1.1471f, 33.9f}, false},
      {"past the corner takes two pulls", {60, 40}, {40, 20}, {52.4f, 32.4f}, false},
      // Owner beyond the touch line, looking along it: the line never meets
      // the edge, so the point is clamped into the box.
      {"owner outside, parallel line", {10, 40}, {0, 40}, {10, 33.9f}, false},
      {"owner outside beyond the corner, parallel line", {70, 45}, {60, 45}, {52.4f, 33.9f}, false},
  };
  for (const Case& c : cases) {
    WorldState().cycle(100);
    AbsPosition p = at(c.point.x, c.point.y);
    EXPECT_EQ(normalizeDribblePos(p, at(c.owner.x, c.owner.y)), c.inside) << c.what;
    EXPECT_NEAR(p.x, c.expected.x, 2e-3) << c.what;
    EXPECT_NEAR(p.y, c.expected.y, 2e-3) << c.what;
    EXPECT_TRUE(configurationData.fieldRect.isWithin(p)) << c.what;
  }
}

TEST(FreePath, OpponentsFacingMeInTheBandAhead) {
  struct Case {
    const char* what;
    AbsCoordinates opp;
    float oppBody;
    int seenAgo;
    bool free;
  };
  const float atMe = (AbsCoordinates(0, 0) - AbsCoordinates(5, 1)).angle();
  const Case cases[] = {
      {"nobody near", {30, 0}, 180, 0, true},
      {"5 m ahead, 0.3 m off the line", {5, 0.3f}, 180, 0, false},
      {"11 m ahead does not count", {11, 0.3f}, 180, 0, true},
      {"2 m ahead does not count", {2, 0.3f}, 180, 0, true},
      // The band ahead: beyond 2.5 m and short of 10.5 m.
      {"exactly 2.5 m ahead does not count", {2.5f, 0}, 180, 0, true},
      {"2.6 m ahead counts", {2.6f, 0}, 180, 0, false},
      {"10.4 m ahead counts", {10.4f, 0}, 180, 0, false},
      {"exactly 10.5 m ahead does not count", {10.5f, 0}, 180, 0, true},
      {"5 m ahead, 0.3 m off the line on the -y side", {5, -0.3f}, 180, 0, false},
      {"behind me does not count", {-5, 0.3f}, 180, 0, true},
      {"facing my way does not count", {5, 0.3f}, 0, 0, true},
      // Within 45 degrees of facing me, on both sides.
      {"exactly 45 off facing me counts", {5, 0.3f}, 135, 0, false},
      {"exactly -45 off facing me counts", {5, 0.3f}, -135, 0, false},
      {"46 off facing me does not count", {5, 0.3f}, 134, 0, true},
      {"-46 off facing me does not count", {5, 0.3f}, -134, 0, true},
      {"seen 3 cycles ago does not count", {5, 0.3f}, 180, 3, true},
      {"seen 2 cycles ago counts", {5, 0.3f}, 180, 2, false},
      {"1 m off the line, his body line misses me", {5, 1}, 180, 0, true},
      {"1 m off the line, his body line through me", {5, 1}, atMe, 0, false},
      {"1.6 m off the line is never a block", {5, 1.6f}, atMe + 5, 0, true},
  };
  for (const Case& c : cases) {
    WorldState().cycle(100).self({0, 0}).body(0).opponent(4, c.opp).body(c.oppBody).seen(c.seenAgo);
    DribbleSimulator ds;
    EXPECT_EQ(ds.continuingPathIsSuccessful2(ME, 0), c.free) << c.what;
  }
}

// A block needs the line and his body line nearer than 0.35 m. Facing back
// (he faces +x, towards my body's way) his body line runs exactly along y.
TEST(FreePath, ExactlyAtTheBlockDistanceIsNoBlock) {
  struct Case {
    float y;
    bool free;
  };
  for (const Case& c : {Case{0.35f, true}, Case{-0.35f, true}, Case{0.349f, false},
                        Case{-0.349f, false}}) {
    WorldState().cycle(100).self({0, 0}).body(180).opponent(4, {5, c.y}).body(0);
    DribbleSimulator ds;
    EXPECT_EQ(ds.continuingPathIsSuccessful2(ME, 0), c.free) << c.y;
  }
}

// Running back towards the centre spot, facing an opponent there: only the
// numbers 1 to 11 are looked at, so with nobody seen the path is free even
// though a record past 11 would read as a player on the spot facing me.
// Facing is taken against my body: dribbling along it towards +y or -y, an
// opponent 5 m ahead, 0.3 m off the line, blocks within 45 degrees of
// facing me.
TEST(FreePath, FacingMeIsMeasuredFromMyBody) {
  struct Case {
    float myBody, oppBody;
    bool free;
  };
  const Case cases[] = {
      {90, -90, false}, {90, -45, false}, {90, -135, false}, {90, -44, true}, {90, -136, true},
      {-90, 90, false}, {-90, 45, false}, {-90, 135, false}, {-90, 44, true}, {-90, 136, true},
  };
  for (const Case& c : cases) {
    const float side = c.myBody > 0 ? 1.0f : -1.0f;
    WorldState().cycle(100).self({0, 0}).body(c.myBody).opponent(4, {0.3f * side, 5 * side})
        .body(c.oppBody);
    DribbleSimulator ds;
    EXPECT_EQ(ds.continuingPathIsSuccessful2(ME, c.myBody), c.free)
        << "me " << c.myBody << " him " << c.oppBody;
  }
}

TEST(FreePath, OnlyNumbersOneToElevenCanBlock) {
  struct Case {
    const char* what;
    bool eleventhOnTheSpot;
    bool free;
  };
  const Case cases[] = {
      {"number 11 on the spot blocks", true, false},
      {"nobody seen: free", false, true},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).self({5, 0}).body(180);
    if (c.eleventhOnTheSpot) w.opponent(11, {0, 0.1f}).body(0);
    DribbleSimulator ds;
    EXPECT_EQ(ds.continuingPathIsSuccessful2(ME, 180), c.free) << c.what;
  }
}

TEST(FreePath, ADribbleOpponentAtMyFeetLeavesThePathAsItIs) {
  // Opponent 4 blocks the line; the dribble opponent stands beside it. He
  // is taken where he coasts to next cycle, with no dash of his own: a
  // standing one 0.3 mm beyond 2.5 m stays beyond it, whichever way he faces.
  struct Case {
    float dist, body;
    bool free;
  };
  for (const Case& c : {Case{2.4f, 90, true}, Case{2.6f, 90, false}, Case{2.4997f, 0, true},
                        Case{2.5003f, 180, false}}) {
    WorldState().cycle(100).self({0, 0}).body(0).opponent(4, {5, 0.1f}).body(180)
        .opponent(6, {c.dist, 0}).body(c.body);
    DribbleSimulator ds;
    ds.opponentNO_ = 6;
    EXPECT_EQ(ds.continuingPathIsSuccessful2(ME, 0), c.free) << c.dist;
  }
}

TEST(BentPath, TurnsTenDegreesAwayFromTheNearestOpponent) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    float dir;
    int nearest, dribbleOpp;
    AbsCoordinates opp;
    float expectedDir;
  };
  const Case cases[] = {
      {"opponent on the left: to the right", {0, 0}, 0, 4, 0, {5, 2}, -10},
      {"opponent on the right: to the left", {0, 0}, 0, 4, 0, {5, -2}, 10},
      {"straight ahead counts as the left", {0, 0}, 0, 4, 0, {5, 0}, -10},
      {"off the field: the other side", {0, 31}, 10, 4, 0, {5, 30}, 0},
      {"no nearest opponent: the dribble opponent", {0, 0}, 0, 0, 4, {5, -2}, 10},
      {"nobody known: to the right", {0, 0}, 0, 0, 0, {5, -2}, -10},
  };
  for (const Case& c : cases) {
    WorldState().cycle(100).self(c.me).body(0).opponent(4, c.opp);
    situation.nearestOpponentToMe = c.nearest;
    DribbleSimulator ds;
    ds.opponentNO_ = c.dribbleOpp;
    ds.getPathInDangerState2(ME, MYSELF_SIM, c.dir);
    const AbsCoordinates expected = RelCoordinates(13, c.expectedDir).relToAbs(c.me, 0);
    EXPECT_NEAR(ds.dribbelAction.absPos.x, expected.x, 1e-3) << c.what;
    EXPECT_NEAR(ds.dribbelAction.absPos.y, expected.y, 1e-3) << c.what;
    EXPECT_EQ(ds.dribbelAction.skillType, DRIBBLE);
    EXPECT_FLOAT_EQ(ds.dribbelAction.value, 1);
    EXPECT_FLOAT_EQ(ds.dribbelAction.baseValue, 1);
  }
}

TEST(EndOfDanger, WhenTheDribbleOpponentHasFallenBehind) {
  struct Case {
    const char* what;
    int opp;
    AbsCoordinates pos;
    bool over;
  };
  const Case cases[] = {
      {"still ahead", 4, {4, 2}, false},
      {"level beside me", 4, {0, 3}, false},
      {"half a metre behind", 4, {-0.5f, 3}, false},
      {"exactly a metre behind", 4, {-1, 3}, true},
      {"exactly a metre behind on the other side", 4, {-1, -3}, true},
      {"0.99 m behind", 4, {-0.99f, -3}, false},
      {"three metres behind", 4, {-3, 1}, true},
      {"no dribble opponent", 0, {4, 0}, true},
  };
  for (const Case& c : cases) {
    WorldState().cycle(100).self({0, 0}).body(0).opponent(4, c.pos);
    situation.dribbleAngle = 0;
    DribbleSimulator ds;
    ds.opponentNO_ = c.opp;
    EXPECT_EQ(ds.endOfDanger2(ME), c.over) << c.what;
  }
}

TEST(DribbleSimulatorRun, DangerStateAcrossCycles) {
  WorldState w;
  w.cycle(100).ownCycle(40).self({0, 0}).body(0).ball({0.5f, 0});
  situation.lastSkillType = ETC_SKILLS;
  situation.lastSkillBeIntercept = ETC_SKILLS;
  situation.initilaizeBestActionsMemory(DRIBBLE);
  DribbleSimulator ds;
  const AbsPosition wanted = at(20, 0);

  // Free: straight to the wanted point.
  ds.runDribbelSimulator2(MYSELF_SIM, wanted, ME);
  EXPECT_FALSE(situation.inStateDanger);
  EXPECT_EQ(ds.dribbelAction.absPos, wanted);
  ASSERT_TRUE(situation.bestDribbleActionsMemory[0].valid);
  EXPECT_EQ(situation.bestDribbleActionsMemory[0].simBaseAction, &ds.dribbelAction);
  EXPECT_EQ(situation.bestDribbleActionsMemory[0].NO, ME);

  // Blocked: the danger begins and the path bends away from the opponent.
  w.opponent(4, {5, 0.2f}).body(180);
  situation.nearestOpponentToMe = 4;
  ds.opponentNO_ = 4;
  situation.initilaizeBestActionsMemory(DRIBBLE);
  ds.runDribbelSimulator2(MYSELF_SIM, wanted, ME);
  EXPECT_TRUE(situation.inStateDanger);
  EXPECT_EQ(ds.timeDanger, 40);
  EXPECT_NEAR(ds.dribbelAction.absPos.y, -13 * std::sin(10 * M_PI / 180), 1e-3);

  // Still ahead: the dribble keeps its line.
  situation.dribbleAngle = -10;
  situation.lastSkillType = DRIBBLE;
  w.opponent(4, {3, 1.5f}).body(180);
  ds.runDribbelSimulator2(MYSELF_SIM, wanted, ME);
  EXPECT_TRUE(situation.inStateDanger);
  EXPECT_NEAR(ds.dribbelAction.absPos.x, 5 * std::cos(10 * M_PI / 180), 1e-3);
  EXPECT_NEAR(ds.dribbelAction.absPos.y, -5 * std::sin(10 * M_PI / 180), 1e-3);

  // Fallen behind: a fresh line towards the wanted point.
  w.opponent(4, {-3, 1.5f}).body(180);
  ds.runDribbelSimulator2(MYSELF_SIM, wanted, ME);
  EXPECT_FALSE(situation.inStateDanger);
  EXPECT_NEAR(situation.dribbleAngle, 0, 1e-4);
  EXPECT_NEAR(ds.dribbelAction.absPos.x, 5, 1e-3);
}

// In danger, with the dribble opponent within 2.5 m, a body within 15
// degrees of the kept line, either side of it, becomes the line.
TEST(DribbleSimulatorRun, KeepingTheLineTakesOverABodyCloseToIt) {
  struct Case {
    float body;
    AbsCoordinates opp;
    float expectedAngle;
    float line = 0;  // the dribble angle kept so far
  };
  const Case cases[] = {{12, {1.5f, 1}, 12},  {20, {1.5f, 1}, 0},   {12, {3, 1}, 0},
                        {-12, {1.5f, 1}, -12}, {78, {1.5f, 1}, 78, 90}, {-100, {1.5f, 1}, -100, -90},
                        {-70, {1.5f, 1}, -90, -90}, {15, {1.5f, 1}, 15},
                        {-75, {1.5f, 1}, -75, -90}};
  for (const Case& c : cases) {
    WorldState().cycle(100).self({0, 0}).body(c.body).opponent(4, c.opp);
    situation.inStateDanger = true;
    situation.dribbleAngle = c.line;
    DribbleSimulator ds;
    ds.opponentNO_ = 4;
    ds.continuingPath(ME, MYSELF_SIM);
    EXPECT_FLOAT_EQ(situation.dribbleAngle, c.expectedAngle) << c.body;
  }
}

}  // namespace

// The central midfielder's, the attacker's and the wing attacker's strategic
// positions (blends of formations by the ball's x, the number rules, the
// floors, urgency and tolerance) and their play without the ball.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Decision.h"
#include "Formations.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

enum Post { CENTRE, ATTACKER, WING };

struct Answer {
  AbsPosition p;
  Speed speed;
  float noiseX, noiseY;
  bool stop;
};

Answer ask(Decision& d, Post post) {
  Answer a{};
  if (post == CENTRE)
    a.p = d.getStrategicPositionForMidFielderCenter(a.speed, a.noiseX, a.noiseY, a.stop);
  else if (post == ATTACKER)
    a.p = d.getStrategicPositionForAttacker(a.speed, a.noiseX, a.noiseY, a.stop);
  else
    a.p = d.getStrategicPositionForAttackerWing(a.speed, a.noiseX, a.noiseY, a.stop);
  return a;
}

// A world in play with the opponents' offside line far up, so the
// formation positions are not capped and nobody is offside.
WorldState world(int number, AbsCoordinates me, AbsCoordinates ball, PlayerTeam team) {
  WorldState w;
  w.cycle(100).playOn().offsideLine(48).number(number).self(me).ball(ball);
  situation.ballControllerTeam = team;
  return w;
}

// My formation position in a formation for the current ball: the
// calculator the positions are built from.
AbsPosition formationPoint(FormationType type) {
  formations.setFormation(type);
  return worldModel.getStrategicPosition(0);
}

// -------------------------------------------------------------------------
// Urgency, tolerance and rest

TEST(ForwardUrgency, TableByBallAndHolder) {
  struct Case {
    const char* what;
    Post post;
    int number;
    PlayerTeam team;
    float bx;
    short freeCycles;
    Speed speed;
    float nx, ny;
    bool stop;
  };
  const Case cases[] = {
      {"their ball, centre mid", CENTRE, 10, OPPONENT_TEAM, 10, 0, NORMAL, 1.5f, 1.5f, true},
      {"their ball, striker in the centre mid's function", CENTRE, 11, OPPONENT_TEAM, 10, 0, NORMAL,
       2.0f, 2.0f, true},
      {"their ball, wing attacker", WING, 11, OPPONENT_TEAM, -10, 0, NORMAL, 1.5f, 1.5f, true},
      {"ours near their goal", CENTRE, 10, TEAMMATE_TEAM, 30, 0, FAST, 0.4f, 0.5f, false},
      {"ours beyond 24 for the attacker", ATTACKER, 11, TEAMMATE_TEAM, 24.5f, 0, FAST, 0.4f, 0.5f,
       false},
      {"ours at 24, centre mid", CENTRE, 10, TEAMMATE_TEAM, 24, 0, FAST, 0.7f, 0.9f, false},
      {"ours at 24, attacker", ATTACKER, 11, TEAMMATE_TEAM, 24, 0, FAST, 0.5f, 0.7f, false},
      {"ours at 15, attacker", ATTACKER, 11, TEAMMATE_TEAM, 15, 0, FAST, 1.0f, 1.0f, false},
      {"ours at 2: loose again", CENTRE, 10, TEAMMATE_TEAM, 2, 0, NORMAL, 1.5f, 1.5f, true},
      {"ours at 2, striker", ATTACKER, 11, TEAMMATE_TEAM, 2, 0, NORMAL, 2.0f, 2.0f, true},
      {"ours but free for 11 cycles", ATTACKER, 11, TEAMMATE_TEAM, 10, 11, FAST, 1.0f, 1.0f, true},
      {"ours, free for 10 cycles", ATTACKER, 11, TEAMMATE_TEAM, 10, 10, FAST, 1.0f, 1.0f, false},
  };
  for (const Case& c : cases) {
    // Teammates are forgotten, so no teammate rule moves the tolerance.
    world(c.number, {-30, 30}, {c.bx, 0}, c.team);
    situation.ballFreeCycles = c.freeCycles;
    std::unique_ptr<Decision> d(new Decision);
    const Answer a = ask(*d, c.post);
    EXPECT_EQ(a.speed, c.speed) << c.what;
    EXPECT_FLOAT_EQ(a.noiseX, c.nx) << c.what;
    EXPECT_FLOAT_EQ(a.noiseY, c.ny) << c.what;
    EXPECT_EQ(a.stop, c.stop) << c.what;
  }
}

TEST(ForwardUrgency, WingAttackerRestsWithOurBallFarBehindHim) {
  // With our ball between x 2 and 15 he does not rest unless it is more than
  // 35 m away and more than 10 m behind him.
  struct Case {
    const char* what;
    int number;
    AbsCoordinates me, ball;
    bool stop;
  } cases[] = {
      {"36 m away, 36 m behind", 7, {40, 0}, {4, 0}, true},
      {"34 m away, 34 m behind", 7, {40, 0}, {6, 0}, false},
      {"exactly 35 m away, 35 m behind", 7, {40, 0}, {5, 0}, false},
      // Across the field: over 41 m away whichever of these.
      {"+y wing, 10.1 m behind", 7, {20, 30}, {9.9f, -10}, true},
      {"+y wing, 9.9 m behind", 7, {20, 30}, {10.1f, -10}, false},
      {"-y wing, 10.1 m behind", 8, {20, -30}, {9.9f, 10}, true},
      {"-y wing, 9.9 m behind", 8, {20, -30}, {10.1f, 10}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world(c.number, c.me, c.ball, TEAMMATE_TEAM);
    std::unique_ptr<Decision> d(new Decision);
    EXPECT_EQ(ask(*d, WING).stop, c.stop);
  }
}

// -------------------------------------------------------------------------
// Central midfielder

TEST(CentreMidPosition, BlendEdgesForNumberTen) {
  // Ball far out on the top side so the defensive point lies below y = -4.
  world(10, {-30, 30}, {-6, -30}, OPPONENT_TEAM);
  std::unique_ptr<Decision> d(new Decision);
  const AbsPosition D6 = formationPoint(FT_4222_DEFENSIVE);
  ASSERT_LT(D6.y, -4) << "premise: the raise matters";
  ASSERT_GT(D6.y, -18) << "premise: the narrowing does not";
  Answer a = ask(*d, CENTRE);
  EXPECT_NEAR(a.p.x, D6.x, 1e-4) << "ball at -6: the plain defensive point";
  EXPECT_NEAR(a.p.y, D6.y, 1e-4);
  EXPECT_EQ(formations.getFormation(), FT_4222_DEFENSIVE);

  struct Case {
    float bx;
    PlayerTeam team;
  };
  for (const Case& c : {Case{-5, OPPONENT_TEAM}, Case{-5, TEAMMATE_TEAM}, Case{20, OPPONENT_TEAM},
                        Case{20, TEAMMATE_TEAM}}) {
    world(10, {-30, 30}, {c.bx, -30}, c.team);
    std::unique_ptr<Decision> e(new Decision);
    AbsPosition D = formationPoint(FT_4222_DEFENSIVE);
    const AbsPosition O = formationPoint(FT_4222_OFFENSIVE);
    D.y = std::max(D.y, -4.0);
    const double w = (44 - c.bx) / 50;
    const double plainY = O.y + (D.y - O.y) * w;
    const double shift = c.team == TEAMMATE_TEAM ? 4.5 * (1 - w) : 0;
    a = ask(*e, CENTRE);
    EXPECT_NEAR(a.p.x, O.x - (O.x - D.x) * w, 1e-3) << c.bx;
    EXPECT_NEAR(a.p.y, plainY + shift, 1e-3) << c.bx << " team " << c.team;
    EXPECT_EQ(formations.getFormation(), FT_4222_OFFENSIVE) << "offensive asked last";
  }

  // At 44 the blend has ended: the plain offensive point, without the shift
  // towards our ball's side either.
  for (PlayerTeam team : {OPPONENT_TEAM, TEAMMATE_TEAM}) {
    world(10, {-30, 30}, {44, -5}, team);
    std::unique_ptr<Decision> f(new Decision);
    const AbsPosition O44 = formationPoint(FT_4222_OFFENSIVE);
    a = ask(*f, CENTRE);
    EXPECT_NEAR(a.p.x, O44.x, 1e-4) << "ball at 44: the offensive point, team " << team;
    EXPECT_NEAR(a.p.y, O44.y, 1e-4) << "team " << team;
  }
}

TEST(CentreMidPosition, OtherNumbersByBallX) {
  // Number 9 (any number but 10 and 11) takes the formations by the ball.
  struct Case {
    float bx, by;
    const char* what;
  };
  for (const Case& c : {Case{0.5f, 5, "defensive"}, Case{20, 5, "inner band"},
                        Case{30, -15, "outer band"}, Case{30, 18, "outside the band, bottom"},
                        Case{30, -18, "outside the band, top"}, Case{15, 5, "band not yet at 15"},
                        Case{36, -15, "offensive from 36, even wide"}, Case{40, 5, "offensive"},
                        Case{10, 20, "normal"}, Case{3, 20, "formation current at entry"}}) {
    world(9, {-30, 30}, {c.bx, c.by}, OPPONENT_TEAM);
    formations.setFormation(FT_4231_NORMAL);
    const AbsPosition entry = formationPoint(FT_4231_NORMAL);
    const AbsPosition D = formationPoint(FT_4222_DEFENSIVE);
    const AbsPosition N = formationPoint(FT_4222_NORMAL);
    const AbsPosition O = formationPoint(FT_4222_OFFENSIVE);
    formations.setFormation(FT_4231_NORMAL);
    std::unique_ptr<Decision> d(new Decision);
    const AbsPosition p = ask(*d, CENTRE).p;
    AbsPosition want = entry;
    if (c.bx < 1)
      want = D;
    else if (c.bx > 15 && c.bx < 36 && std::fabs(c.by) <= 13)
      want = AbsCoordinates(O.x, O.y + (N.y - O.y) * (36 - c.bx) / 21);
    else if (c.bx > 15 && c.bx < 36 && std::fabs(c.by) < 18)
      want = AbsCoordinates(O.x, O.y + (N.y - O.y) * (std::fabs(c.by) - 13) / 5);
    else if (c.bx >= 36)
      want = O;
    else if (c.bx >= 4)
      want = N;
    EXPECT_NEAR(p.x, want.x, 1e-3) << c.what;
    EXPECT_NEAR(p.y, want.y, 1e-3) << c.what;
  }
}

TEST(CentreMidPosition, SupportsTheStrikerOnTheBall) {
  // Striker on the ball at (10, 0), number 10 far from him.
  world(10, {0, 20}, {10, 0}, TEAMMATE_TEAM).teammate(11, {10, 0.3f});
  std::unique_ptr<Decision> d(new Decision);
  ASSERT_TRUE(worldModel.isBallKickable(TEAMMATE, 11));
  const Answer a = ask(*d, CENTRE);
  EXPECT_NEAR(a.p.x, 11.2, 1e-4);
  EXPECT_NEAR(a.p.y, 11.3, 1e-4);
}

TEST(CentreMidPosition, BesideAndNearTheStriker) {
  struct Case {
    const char* what;
    AbsCoordinates striker;
    bool controls;
    float wantY;  // NaN: the plain point's y + 4
  };
  // Number 10 at (5, 0); the ball far away so no support rule applies.
  const Case cases[] = {
      {"controller above me: 5 m below him", {8, 2}, true, -3},
      {"controller below me: 5 m above him", {8, -2}, true, 3},
      {"near but not on the ball", {7, 2}, false, NAN},
  };
  for (const Case& c : cases) {
    world(10, {5, 0}, {-20, 0}, TEAMMATE_TEAM).teammate(11, c.striker);
    if (c.controls) {
      situation.numMyBallController = 1;
      situation.myBallController[0] = 11;
    }
    std::unique_ptr<Decision> plain(new Decision);
    worldModel.setObjectsConfidence(TEAMMATE, 11, MIN_INFINITY);
    const AbsPosition far = ask(*plain, CENTRE).p;
    worldModel.setObjectsConfidence(TEAMMATE, 11, 100);
    std::unique_ptr<Decision> d(new Decision);
    const Answer a = ask(*d, CENTRE);
    if (c.controls) {
      EXPECT_NEAR(a.p.x, c.striker.x, 1e-4) << c.what;
      EXPECT_NEAR(a.p.y, c.wantY, 1e-4) << c.what;
    } else {
      EXPECT_NEAR(a.p.x, far.x, 1e-4) << c.what;
      EXPECT_NEAR(a.p.y, far.y + 4, 1e-4) << c.what;
    }
    EXPECT_FLOAT_EQ(a.noiseX, 0.5f) << c.what;
    EXPECT_FLOAT_EQ(a.noiseY, 0.5f) << c.what;
    EXPECT_FALSE(a.stop) << c.what << ": never rests beside him";
  }
  // An old sighting of him moves nothing.
  world(10, {5, 0}, {-20, 0}, TEAMMATE_TEAM).teammate(11, {7, 2}).seen(4);
  std::unique_ptr<Decision> d(new Decision);
  EXPECT_FLOAT_EQ(ask(*d, CENTRE).noiseX, 1.5f);
}

TEST(CentreMidPosition, StaysAheadOfWingMidSixCarryingTheBall) {
  struct Case {
    AbsCoordinates six;
    int seenAgo;
    short controllers;
    bool pushed;
  };
  for (const Case& c : {Case{{25, 10}, 0, 1, true}, Case{{25, 10}, 1, 1, false},
                        Case{{25, 10}, 0, 2, false}}) {
    world(10, {-30, 30}, {10, 0}, TEAMMATE_TEAM).teammate(6, c.six).seen(c.seenAgo);
    situation.numMyBallController = c.controllers;
    situation.myBallController[0] = 6;
    std::unique_ptr<Decision> d(new Decision);
    const AbsPosition p = ask(*d, CENTRE).p;
    if (c.pushed) {
      EXPECT_NEAR(p.x, c.six.x + 1, 1e-4);
    } else {
      EXPECT_LT(p.x, 25) << c.six.x << " seen " << c.seenAgo << " controllers " << c.controllers;
    }
  }
  // A point on x 30 (the offside line caps the offensive point there) is
  // left where it is.
  world(10, {-30, 30}, {46, 0}, TEAMMATE_TEAM).offsideLine(32).teammate(6, {35, 10});
  situation.numMyBallController = 1;
  situation.myBallController[0] = 6;
  {
    std::unique_ptr<Decision> d(new Decision);
    EXPECT_FLOAT_EQ(ask(*d, CENTRE).p.x, 30) << "on the bound";
  }
  // Number 6 asking for himself, the lone carrier at (-10.5, 0) with the
  // ball at (-10, 0): the deep formation's 0.55 * -10 - 25 = -30.5, pushed to
  // his own x + 1 = -9.5.
  for (short controllers : {1, 2}) {
    world(6, {-10.5f, 0}, {-10, 0}, TEAMMATE_TEAM);
    situation.numMyBallController = controllers;
    situation.myBallController[0] = 6;
    std::unique_ptr<Decision> d(new Decision);
    EXPECT_NEAR(ask(*d, CENTRE).p.x, controllers == 1 ? -9.5 : -30.5, 1e-4) << controllers;
  }
}

// -------------------------------------------------------------------------
// Attacker

TEST(AttackerPosition, NumberTenAndTheStriker) {
  struct Case {
    int number;
    float bx;
  };
  // The striker's formation is the normal one from ball x 4 on, whatever
  // was set before (here the offensive one).
  // Only number 10 blends, and only with the ball before x 44.
  for (const Case& c : {Case{10, 14}, Case{10, 15}, Case{10, 30}, Case{10, 46}, Case{11, 14},
                        Case{11, 4}, Case{11, 30}, Case{11, 46}}) {
    world(c.number, {-30, 30}, {c.bx, -20}, OPPONENT_TEAM);
    const AbsPosition D = formationPoint(FT_4222_DEFENSIVE);
    const AbsPosition N = formationPoint(FT_4222_NORMAL);
    const AbsPosition O = formationPoint(FT_4222_OFFENSIVE);
    std::unique_ptr<Decision> d(new Decision);
    const AbsPosition p = ask(*d, ATTACKER).p;
    AbsPosition want = c.bx >= 36 ? O : N;
    if (c.number == 10 && c.bx < 15)
      want = D;
    else if (c.number == 10 && c.bx < 44)
      want = AbsCoordinates(O.x - (O.x - D.x) * (44 - c.bx) / 30,
                            O.y + (D.y - O.y) * (44 - c.bx) / 29);
    if (c.number == 10 && c.bx < 15)  // the defensive formation keeps 10 within |y| 18
      want.y = std::copysign(std::min(std::fabs(want.y), 18.0), want.y);
    EXPECT_NEAR(p.x, want.x, 1e-3) << c.number << " at " << c.bx;
    EXPECT_NEAR(p.y, want.y, 1e-3) << c.number << " at " << c.bx;
  }
}

TEST(AttackerPosition, StrikerNarrowInTheDefensiveFormationAndNeverDeep) {
  for (Post post : {CENTRE, ATTACKER}) {
    world(11, {-30, 30}, {-40, -30}, OPPONENT_TEAM);
    const AbsPosition D = formationPoint(FT_4222_DEFENSIVE);
    ASSERT_LT(D.x, -2.5) << "premise";
    std::unique_ptr<Decision> d(new Decision);
    const AbsPosition p = ask(*d, post).p;
    EXPECT_FLOAT_EQ(p.x, -2.5f) << post;
    EXPECT_NEAR(p.y, std::copysign(std::min(std::fabs(D.y) * 0.25, 10.0), D.y), 1e-4) << post;
  }
}

TEST(AttackerPosition, MakesRoomBesideTheCentreMidOnTheBall) {
  for (bool kickable : {true, false}) {
    world(11, {20, 0}, {22.5f, 1}, TEAMMATE_TEAM)
        .teammate(10, kickable ? AbsCoordinates(22.5f, 1.5f) : AbsCoordinates(22, 3));
    std::unique_ptr<Decision> alone(new Decision);
    worldModel.setObjectsConfidence(TEAMMATE, 10, MIN_INFINITY);
    const Answer plain = ask(*alone, ATTACKER);
    worldModel.setObjectsConfidence(TEAMMATE, 10, 100);
    std::unique_ptr<Decision> d(new Decision);
    const Answer a = ask(*d, ATTACKER);
    EXPECT_NEAR(a.p.y, plain.p.y - (kickable ? 3 : 0), 1e-4) << kickable;
    EXPECT_FLOAT_EQ(a.noiseX, 0.5f) << "ball at 22.5: the attackers' 0.5 either way";
    EXPECT_FLOAT_EQ(a.noiseY, kickable ? 0.5f : 0.7f) << kickable;
    // Seen 3 cycles ago he is still trusted, 4 ago no longer.
    for (int ago : {3, 4}) {
      world(11, {20, 0}, {22.5f, 1}, TEAMMATE_TEAM)
          .teammate(10, kickable ? AbsCoordinates(22.5f, 1.5f) : AbsCoordinates(22, 3))
          .seen(ago);
      std::unique_ptr<Decision> e(new Decision);
      EXPECT_NEAR(ask(*e, ATTACKER).p.y, plain.p.y - (kickable && ago == 3 ? 3 : 0), 1e-4)
          << kickable << " seen " << ago << " ago";
    }
  }
}

// -------------------------------------------------------------------------
// Wing attacker

TEST(WingAttackerPosition, OurBallBlendsByTheSideOfTheBall) {
  // Number 7 stands on the top side (y < 0) in the formations.
  struct Case {
    float bx, by;
    bool farSide;
    PlayerTeam team = TEAMMATE_TEAM;
  };
  // Just past the halfway line our ball already reads the side of the ball;
  // from x 36 on theirs does too.
  for (const Case& c : {Case{1, 20, true}, Case{10, 20, true}, Case{25, 20, true},
                        Case{25, -20, false}, Case{40, -20, false}, Case{40, 20, true},
                        Case{36, 20, true, OPPONENT_TEAM}, Case{36, -20, false, OPPONENT_TEAM}}) {
    world(7, {0, -20}, {c.bx, c.by}, c.team);
    const AbsPosition N = formationPoint(FT_4222_NORMAL);
    const AbsPosition O = formationPoint(FT_4222_OFFENSIVE);
    std::unique_ptr<Decision> d(new Decision);
    const AbsPosition p = ask(*d, WING).p;
    AbsPosition want = O;
    if (c.bx <= 15) {
      want = N;
    } else if (c.bx < 36) {
      const double w = (36 - c.bx) / 21;
      want = AbsCoordinates(O.x - (O.x - N.x) * w, c.farSide ? O.y + (N.y - O.y) * w
                                                              : N.y - (N.y - O.y) * (1 - w) * 0.5);
    } else if (!c.farSide) {
      want = AbsCoordinates(O.x, N.y - (N.y - O.y) * (1 - (48 - c.bx) / 12) * 0.35 - (N.y - O.y) / 2);
    }
    EXPECT_NEAR(p.x, want.x, 1e-3) << c.bx << "," << c.by;
    EXPECT_NEAR(p.y, want.y, 1e-3) << c.bx << "," << c.by;
    EXPECT_EQ(d->wingAttackerBallAttrFlag, c.farSide) << c.bx << "," << c.by;
  }
}

TEST(WingAttackerPosition, SideOfTheBallIsKeptNearTheMiddle) {
  world(7, {0, -20}, {25, 20}, TEAMMATE_TEAM);
  std::unique_ptr<Decision> d(new Decision);
  ask(*d, WING);
  ASSERT_TRUE(d->wingAttackerBallAttrFlag);
  worldModel.ballModel_.absPosition_ = AbsCoordinates(25, -2);
  ask(*d, WING);
  EXPECT_TRUE(d->wingAttackerBallAttrFlag) << "within 3 m of the middle: kept";
  worldModel.ballModel_.absPosition_ = AbsCoordinates(25, -3);
  ask(*d, WING);
  EXPECT_TRUE(d->wingAttackerBallAttrFlag) << "exactly 3 m: kept";
  worldModel.ballModel_.absPosition_ = AbsCoordinates(25, -4);
  ask(*d, WING);
  EXPECT_FALSE(d->wingAttackerBallAttrFlag);
  // The other way round: my side's flag is kept at 3 m on the far side.
  worldModel.ballModel_.absPosition_ = AbsCoordinates(25, 3);
  ask(*d, WING);
  EXPECT_FALSE(d->wingAttackerBallAttrFlag) << "exactly 3 m on the far side: kept";
  worldModel.ballModel_.absPosition_ = AbsCoordinates(25, 4);
  ask(*d, WING);
  EXPECT_TRUE(d->wingAttackerBallAttrFlag);
}

TEST(WingAttackerPosition, DefensiveRunAgainstTheirBall) {
  // Their ball at (20, 0); the wing attacker's x gives the ball's lead d.
  world(7, {15, -20}, {20, 0}, OPPONENT_TEAM);
  std::unique_ptr<Decision> d(new Decision);
  Answer a = ask(*d, WING);
  const AbsPosition D = formationPoint(FT_4222_DEFENSIVE);
  EXPECT_TRUE(d->wingAttackerDefenseFlag);
  EXPECT_NEAR(a.p.x, D.x, 1e-4);
  EXPECT_EQ(a.speed, FAST);
  EXPECT_FALSE(a.stop);
  EXPECT_FLOAT_EQ(a.noiseX, 1.5f);

  // Ball 5 m behind him: the run goes on; 11 m behind: it ends.
  worldModel.selfModel_.absPosition_ = AbsCoordinates(25, -20);
  a = ask(*d, WING);
  EXPECT_TRUE(d->wingAttackerDefenseFlag);
  worldModel.selfModel_.absPosition_ = AbsCoordinates(31, -20);
  a = ask(*d, WING);
  EXPECT_FALSE(d->wingAttackerDefenseFlag);
  EXPECT_NEAR(a.p.x, formationPoint(FT_4222_NORMAL).x, 1e-4);
  EXPECT_TRUE(a.stop);

  // Tired: no run even level with the ball.
  worldModel.selfModel_.absPosition_ = AbsCoordinates(15, -20);
  worldModel.setMyStamina(2299);
  ask(*d, WING);
  EXPECT_FALSE(d->wingAttackerDefenseFlag);
}

// Their ball past x 10 and at most 1 m behind me starts the run; a run on
// goes until the ball is over 10 m behind me or I am below 2300 stamina.
TEST(WingAttackerPosition, TheDefensiveRunStartsForTheirBallPastTenNotBehindMe) {
  struct Case {
    const char* what;
    float bx, myX;
    bool wasRunning, running;
    float stamina = 4000;
  };
  const Case cases[] = {
      {"1 m behind me", 20, 21, false, false},
      {"0.9 m behind me", 20, 20.9f, false, true},
      {"5 m behind me, no run yet", 20, 25, false, false},
      {"5 m behind me, running", 20, 25, true, true},
      {"10 m behind me, running", 20, 30, true, true},
      {"10.1 m behind me, running", 20, 30.1f, true, false},
      {"at x 10", 10, 5, false, false},
      {"at x 10.1", 10.1f, 5, false, true},
      {"2300 stamina", 20, 15, false, true, 2300},
  };
  for (float myY : {-20.0f, 20.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << ", my y " << myY);
      world(7, {c.myX, myY}, {c.bx, 0}, OPPONENT_TEAM);
      worldModel.setMyStamina(c.stamina);
      std::unique_ptr<Decision> d(new Decision);
      d->wingAttackerDefenseFlag = c.wasRunning;
      const Answer a = ask(*d, WING);
      EXPECT_EQ(d->wingAttackerDefenseFlag, c.running);
      EXPECT_EQ(a.speed == FAST, c.running);
      const AbsPosition expected = formationPoint(c.running ? FT_4222_DEFENSIVE : FT_4222_NORMAL);
      EXPECT_NEAR(a.p.x, expected.x, 1e-4);
      EXPECT_NEAR(a.p.y, expected.y, 1e-4);
    }
  }
}

// The defensive run ends once their ball is behind the halfway line; a ball
// on it leaves the run on, and it carries on when the ball comes back to x 8
// (below the x 10 that starts a run, 7 m behind me). Both wings.
TEST(WingAttackerPosition, TheDefensiveRunEndsOnlyBehindTheHalfwayLine) {
  struct Case {
    float bx;
    bool running;
  };
  const Case cases[] = {{0, true}, {-0.5f, false}};
  for (float myY : {-20.0f, 20.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "ball x " << c.bx << ", my y " << myY);
      world(7, {15, myY}, {20, 0}, OPPONENT_TEAM);
      std::unique_ptr<Decision> d(new Decision);
      ask(*d, WING);
      ASSERT_TRUE(d->wingAttackerDefenseFlag);
      worldModel.ballModel_.absPosition_ = AbsCoordinates(c.bx, 0);
      ask(*d, WING);
      worldModel.ballModel_.absPosition_ = AbsCoordinates(8, 0);
      const Answer a = ask(*d, WING);
      EXPECT_EQ(d->wingAttackerDefenseFlag, c.running);
      const AbsPosition expected = formationPoint(c.running ? FT_4222_DEFENSIVE : FT_4222_NORMAL);
      EXPECT_NEAR(a.p.x, expected.x, 1e-4);
      EXPECT_NEAR(a.p.y, expected.y, 1e-4);
    }
  }
}

TEST(WingAttackerPosition, DeepBallKeepsTheOffensiveFormationAndTheFloor) {
  // Our ball on the halfway line, 6 m behind me: a deep ball remembered
  // keeps the offensive formation with the floor of x 0.
  for (float myY : {-20.0f, 20.0f}) {
    world(7, {6, myY}, {0, 0}, TEAMMATE_TEAM);
    std::unique_ptr<Decision> e(new Decision);
    e->wingAttackerBallInDefenseAreaFlag = true;
    const AbsPosition q = ask(*e, WING).p;
    EXPECT_TRUE(e->wingAttackerBallInDefenseAreaFlag) << myY;
    EXPECT_EQ(formations.getFormation(), FT_4222_OFFENSIVE) << myY;
    const AbsPosition O = formationPoint(FT_4222_OFFENSIVE);
    EXPECT_NEAR(q.x, std::min(O.x, 0.0), 1e-4) << myY;
    EXPECT_NEAR(q.y, O.y, 1e-4) << myY;
  }
  world(7, {0, -20}, {-25, 0}, OPPONENT_TEAM);
  std::unique_ptr<Decision> d(new Decision);
  AbsPosition p = ask(*d, WING).p;
  EXPECT_TRUE(d->wingAttackerBallInDefenseAreaFlag);
  EXPECT_EQ(formations.getFormation(), FT_4222_OFFENSIVE);
  EXPECT_LE(p.x, 0);
  // Back at -19, still flagged: the offensive formation holds.
  worldModel.ballModel_.absPosition_ = AbsCoordinates(-19, 0);
  formations.setFormation(FT_4231_DEFENSIVE);
  ask(*d, WING);
  EXPECT_EQ(formations.getFormation(), FT_4222_OFFENSIVE);
  // The ball on the far side beyond -23 clears the memory.
  worldModel.ballModel_.absPosition_ = AbsCoordinates(-19.5f, 10);
  formations.setFormation(FT_4222_DEFENSIVE);
  p = ask(*d, WING).p;
  EXPECT_FALSE(d->wingAttackerBallInDefenseAreaFlag);
  EXPECT_EQ(formations.getFormation(), FT_4222_DEFENSIVE) << "below -17 the current one stays";
  const AbsPosition deep = formationPoint(FT_4222_DEFENSIVE);
  ASSERT_LT(deep.x, -15.5) << "premise";
  EXPECT_FLOAT_EQ(p.x, -15.5f) << "never behind -15.5";
}

// Their ball up past -23 on the far side, more than 3 m from the middle,
// clears the deep-ball memory; exactly 3 m out or on my side it stays.
TEST(WingAttackerPosition, TheFarSideClearsTheDeepBallMemoryBeyondThreeMetres) {
  struct Case {
    const char* what;
    float ballY;  // for me on the +y side; mirrored for the -y side
    bool keeps;
  };
  const Case cases[] = {
      {"far side, 3.1 m out", -3.1f, false},
      {"far side, exactly 3 m out", -3, true},
      {"my side, 3.1 m out", 3.1f, true},
  };
  for (const float side : {-1.0f, 1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << ", side " << side);
      world(7, {0, 20 * side}, {-19.5f, c.ballY * side}, OPPONENT_TEAM);
      std::unique_ptr<Decision> d(new Decision);
      d->wingAttackerBallInDefenseAreaFlag = true;
      ask(*d, WING);
      EXPECT_EQ(d->wingAttackerBallInDefenseAreaFlag, c.keeps);
    }
  }
  // On the middle line myself, no side is the far one.
  for (const float side : {-1.0f, 1.0f}) {
    world(7, {0, 0}, {-19.5f, 3.1f * side}, OPPONENT_TEAM);
    std::unique_ptr<Decision> d(new Decision);
    d->wingAttackerBallInDefenseAreaFlag = true;
    ask(*d, WING);
    EXPECT_TRUE(d->wingAttackerBallInDefenseAreaFlag) << side;
  }
}

// Our ball up past -18 and less than 5 m behind me clears the deep-ball
// memory: from -17 up the normal formation follows. Their ball leaves it.
TEST(WingAttackerPosition, OurBallUpAndNearClearsTheDeepBallMemory) {
  struct Case {
    const char* what;
    float ballX, myX;
    PlayerTeam team;
    bool keeps;
  };
  const Case cases[] = {
      {"exactly 5 m behind me", -15, -10, TEAMMATE_TEAM, true},
      {"4.9 m behind me", -15, -10.1f, TEAMMATE_TEAM, false},
      {"at -18", -18, -30, TEAMMATE_TEAM, true},
      {"at -17.9", -17.9f, -30, TEAMMATE_TEAM, false},
      {"their ball 4.9 m behind me", -15, -10.1f, OPPONENT_TEAM, true},
  };
  for (const float side : {-1.0f, 1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << ", side " << side);
      world(7, {c.myX, 20 * side}, {c.ballX, 0}, c.team);
      formations.setFormation(FT_4231_DEFENSIVE);
      std::unique_ptr<Decision> d(new Decision);
      d->wingAttackerBallInDefenseAreaFlag = true;
      ask(*d, WING);
      EXPECT_EQ(d->wingAttackerBallInDefenseAreaFlag, c.keeps);
      const FormationType expected = c.keeps               ? FT_4222_OFFENSIVE
                                     : c.ballX >= -17 ? FT_4222_NORMAL
                                                      : FT_4231_DEFENSIVE;
      EXPECT_EQ(formations.getFormation(), expected);
    }
  }
}

// -------------------------------------------------------------------------
// Play without the ball

// What the go-to skill writes for that point in the same world.
Command gotoCommand(AbsPosition point, Speed speed) {
  std::unique_ptr<Decision> oracle(new Decision);
  Command c;
  oracle->gotoStrategicPosition(point, c, speed, true, false);
  return c;
}

void expectSame(const Command& a, const Command& b, const char* what) {
  EXPECT_EQ(a.action, b.action) << what;
  EXPECT_FLOAT_EQ(a.power, b.power) << what;
  if (a.action == DID_TURN) {
    EXPECT_FLOAT_EQ(a.dir, b.dir) << what;
  }
}

void playWithoutBall(Decision& d, Post post) {
  if (post == CENTRE)
    d.midFielderCenterPlayWithoutBall();
  else if (post == ATTACKER)
    d.attackerPlayWithoutBall();
  else
    d.attackerWingPlayWithoutBall_1();
}

TEST(ForwardWithoutBall, StepsBackFromOffside) {
  // Offside line 20 (we may stand at getOffSideX); our ball adds 2 m, theirs 1 m.
  struct Case {
    Post post;
    PlayerTeam team;
    float beyond;  // metres past line + noise
    bool back;
  };
  const Case cases[] = {{CENTRE, TEAMMATE_TEAM, 1, true},   {ATTACKER, OPPONENT_TEAM, 1, true},
                        {WING, TEAMMATE_TEAM, 1, true},     {ATTACKER, TEAMMATE_TEAM, -0.5f, false},
                        {CENTRE, OPPONENT_TEAM, -0.5f, false},
                        // Level with the line is onside.
                        {ATTACKER, TEAMMATE_TEAM, 0, false}, {WING, OPPONENT_TEAM, 0, false}};
  for (const Case& c : cases) {
    // The ball deep enough that everyone may rest, tired as they are.
    WorldState w = world(c.post == CENTRE ? 10 : c.post == ATTACKER ? 11 : 7, {0, 0}, {1, 5},
                         c.team);
    w.offsideLine(20);
    const float line = situation.getOffSideX() + (c.team == TEAMMATE_TEAM ? 2 : 1);
    const AbsCoordinates me(line + c.beyond, 3);
    w.self(me).body(180).stamina(2000);
    std::unique_ptr<Decision> d(new Decision);
    playWithoutBall(*d, c.post);
    const Command back = gotoCommand(AbsCoordinates(me.x - 6, me.y), FAST);
    if (c.back) {
      EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION) << c.post;
      expectSame(d->primaryCommand, back, "six metres straight back");
    } else {
      EXPECT_EQ(d->skillType, TURN_TO_BALL_POINT) << c.post << ": resting, low stamina";
    }
  }
  // With the line deep in our half the halfway line counts: a player just
  // ahead of it steps back, one just behind it does not.
  for (float x : {0.5f, 0.05f, 0.0f, -0.5f}) {
    WorldState w = world(11, {x, 0}, {-10, 0}, OPPONENT_TEAM);
    w.offsideLine(-10).stamina(2000);
    std::unique_ptr<Decision> d(new Decision);
    d->attackerPlayWithoutBall();
    EXPECT_EQ(d->skillType, x > 0 ? GOTO_STRATEGIC_POSITION : TURN_TO_BALL_POINT) << x;
  }
}

TEST(ForwardWithoutBall, RestsTurnedToTheBallEvenFarFromItsPoint) {
  struct Case {
    Post post;
    float stamina;
    bool rests;
  };
  // Their ball (stopFlag set); far from every point.
  const Case cases[] = {{CENTRE, 2499, true},    {CENTRE, 2500, false}, {ATTACKER, 3099, true},
                        {ATTACKER, 3100, false}, {WING, 2999, true},    {WING, 3000, false}};
  for (const Case& c : cases) {
    WorldState w = world(c.post == CENTRE ? 10 : c.post == ATTACKER ? 11 : 7, {-40, 30}, {5, 0},
                         OPPONENT_TEAM);
    w.body(0).stamina(c.stamina);
    std::unique_ptr<Decision> d(new Decision);
    playWithoutBall(*d, c.post);
    EXPECT_EQ(d->skillType, c.rests ? TURN_TO_BALL_POINT : GOTO_STRATEGIC_POSITION)
        << c.post << " at " << c.stamina;
    if (c.rests) {
      EXPECT_EQ(d->primaryCommand.action, DID_TURN);
    }
  }
}

TEST(ForwardWithoutBall, ReturnsToItsPointWithItsSpeed) {
  // Our ball at 20: FAST, centre mid tolerance 0.7 x 0.9.
  struct Case {
    AbsCoordinates offset;
    bool runs;
  };
  // Off the box and off the circle through its corners: both are needed.
  for (const Case& c : {Case{{1.2f, 0}, true}, Case{{0.6f, 1.0f}, true}, Case{{0.6f, 0.5f}, false},
                        Case{{0.8f, 0}, false}, Case{{0, 1.0f}, false}}) {
    WorldState w = world(10, {-30, 30}, {20, 0}, TEAMMATE_TEAM);
    std::unique_ptr<Decision> probe(new Decision);
    const Answer a = ask(*probe, CENTRE);
    const AbsCoordinates me(a.p.x + c.offset.x, a.p.y + c.offset.y);
    w.self(me).body(static_cast<float>((AbsCoordinates(20, 0) - me).angle()));
    std::unique_ptr<Decision> d(new Decision);
    d->midFielderCenterPlayWithoutBall();
    if (c.runs) {
      EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION) << c.offset.x << "," << c.offset.y;
      expectSame(d->primaryCommand, gotoCommand(a.p, FAST), "to its point");
    } else {
      EXPECT_EQ(d->primaryCommand.action, EMPTY) << "in place, facing the ball";
    }
  }
}

TEST(ForwardWithoutBall, TiredWithTheirBallTheToleranceWidens) {
  // Their ball: tolerance 1.5, widened to 1.8 x 2.25 below stamina 3100 when
  // the ball is behind x = 7; stamina 3050 is still too fresh to rest.
  struct Case {
    float bx;
    float stamina;
    bool runs;
  };
  for (const Case& c : {Case{5, 3050, false}, Case{7, 3050, true}, Case{8, 3050, true},
                        Case{5, 3200, true}}) {
    WorldState w = world(10, {-30, 30}, {c.bx, 0}, OPPONENT_TEAM);
    std::unique_ptr<Decision> probe(new Decision);
    const AbsPosition p = ask(*probe, CENTRE).p;
    const AbsCoordinates me(p.x + 1.7f, p.y + 1.4f);
    w.self(me).body(static_cast<float>((AbsCoordinates(c.bx, 0) - me).angle())).stamina(c.stamina);
    std::unique_ptr<Decision> d(new Decision);
    d->midFielderCenterPlayWithoutBall();
    EXPECT_EQ(d->skillType == GOTO_STRATEGIC_POSITION, c.runs) << c.bx << " " << c.stamina;
  }
}

TEST(ForwardWithoutBall, FinalTurnCentreMidOnlyWhenFarOff) {
  struct Case {
    Post post;
    float ballOff;  // degrees between body and ball
    Actions action;
    SkillsType skill;
  };
  const Case cases[] = {{CENTRE, 0, EMPTY, ETC_SKILLS},
                        {CENTRE, 100, EMPTY, ETC_SKILLS},
                        {CENTRE, 120, DID_TURN, TURN_TO_BALL_POINT},
                        {ATTACKER, 0, EMPTY, TURN_TO_BALL_POINT},
                        {ATTACKER, 30, DID_TURN, TURN_TO_BALL_POINT},
                        {WING, 30, DID_TURN, TURN_TO_BALL_POINT}};
  for (const Case& c : cases) {
    // Our ball at 20 up the field: no rest, and in place.
    const AbsCoordinates ball(20, 0);
    WorldState w = world(c.post == CENTRE ? 10 : c.post == ATTACKER ? 11 : 7, {-30, 30}, ball,
                         TEAMMATE_TEAM);
    std::unique_ptr<Decision> probe(new Decision);
    const AbsPosition p = ask(*probe, c.post).p;
    w.self(p).body(static_cast<float>((ball - p).angle()) + c.ballOff);
    std::unique_ptr<Decision> d(new Decision);
    playWithoutBall(*d, c.post);
    EXPECT_EQ(d->primaryCommand.action, c.action) << c.post << " off " << c.ballOff;
    EXPECT_EQ(d->skillType, c.skill) << c.post << " off " << c.ballOff;
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "PredictWorldModel.h"
#include "Situation.h"
#include "SmartSkills.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

float desiredDist() { return configurationData.kickableArea * 0.75f; }

// Runs a plan from the model's own state and ball.
struct Plan {
  Intercept skill;
  InterceptionInfo my;
  Command command;
  int forward(int horizon = 5) {
    return skill.onlyForwardIntercept(command, &my, horizon, desiredDist(), ballVel(),
                                      worldModel.getMyAbsPosition(), worldModel.getMyAbsVelocity(),
                                      worldModel.getMyStamina2(), worldModel.getMyBodyDir(),
                                      worldModel.getObjectsAbsPosition(BALL, 0));
  }
  int backward(int horizon = 5) {
    return skill.onlyBackwardIntercept(command, &my, horizon, desiredDist(), ballVel(),
                                       worldModel.getMyAbsPosition(), worldModel.getMyAbsVelocity(),
                                       worldModel.getMyStamina2(), worldModel.getMyBodyDir(),
                                       worldModel.getObjectsAbsPosition(BALL, 0));
  }
  static AbsVelocity ballVel() { return worldModel.getObjectsAbsVelocity(BALL, 0); }
};

// Where we are after the dash and then `coast` cycles without a command.
AbsPosition afterDash(float power, int coast) {
  AbsPosition p = worldModel.getMyAbsPosition();
  AbsVelocity v = worldModel.getMyAbsVelocity();
  Stamina s = worldModel.getMyStamina2();
  worldModel.predictPlayerStateAfterDash(SELF, 0, power, &p, &v, &s, worldModel.getMyBodyDir());
  for (int i = 0; i < coast; i++)
    worldModel.predictPlayerStateAfterDash(SELF, 0, 0, &p, &v, &s, worldModel.getMyBodyDir());
  return p;
}

// A turn-then-dash plan as kept: its first turn and its record (dist
// INFINIT: no near miss).
void expectTurnPlan(const Plan& plan, float turn, int cycles, float dist, float angle) {
  ASSERT_EQ(plan.command.getAction(), DID_TURN);
  EXPECT_NEAR(plan.command.dir, turn, 0.01);
  EXPECT_EQ(plan.my.cycles, cycles);
  EXPECT_NEAR(plan.my.angle, angle, 0.01);
  if (dist == INFINIT) {
    EXPECT_EQ(plan.my.dist, INFINIT);
  } else {
    EXPECT_NEAR(plan.my.dist, dist, 0.001);
  }
}

TEST(InterceptPlanner, BallAtTheFeetNeedsNoCommand) {
  // Nearer than 3/4 of the kickable area the ball is ours already: no
  // command. Just that far off it is not, and the forward plan meets it
  // where it lies with a dash of power 0.
  const float wanted = configurationData.kickableArea * 0.75f;
  struct Case {
    float ballX;
    Actions action;
  } cases[] = {{0.5f, EMPTY}, {wanted, DID_DASH}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ballX);
    WorldState().self({0, 0}).body(0).ball({c.ballX, 0}).playOn();
    Intercept skill;
    actionHandle.createCommand(DID_DASH, 80, skill.primaryCommand);  // last cycle's plan
    EXPECT_TRUE(skill.simpleIntercept());
    EXPECT_EQ(skill.primaryCommand.getAction(), c.action);
    if (c.action == DID_DASH) {
      EXPECT_EQ(skill.primaryCommand.power, 0);
    }
    EXPECT_EQ(situation.myInf.cycles, 0);
    EXPECT_TRUE(situation.myInf.isCloseBall);
    EXPECT_TRUE(situation.myInf.valid);
    EXPECT_EQ(situation.myInf.point, at(c.ballX, 0));
  }
}

// Our keeper in play has the ball within his catch less its margin, 1.85 m:
// 1.5 m off in our area it is his already. Outside play (our free kick) his
// foot distance, 0.81, counts: two dashes (0.6 m, then 0.84) bring him
// there. So they do a field player in play.
TEST(InterceptPlanner, TheKeepersCatchMakesTheBallHisOnlyInPlay) {
  const struct {
    bool keeper;
    PlayMode mode;
    bool his;
  } cases[] = {{true, PM_PLAY_ON, true}, {true, PM_MY_FREE_KICK, false}, {false, PM_PLAY_ON, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keeper << " mode " << c.mode);
    WorldState w;
    w.self({-45, 0}).body(0).ball({-43.5f, 0}).playMode(c.mode);
    if (c.keeper) w.goalie();
    Intercept skill;
    EXPECT_TRUE(skill.simpleIntercept());
    EXPECT_EQ(skill.primaryCommand.getAction(), c.his ? EMPTY : DID_DASH);
    EXPECT_EQ(situation.myInf.cycles, c.his ? 0 : 2);
  }
}

TEST(InterceptPlanner, BallRollingAtUsIsMetByAShrinkingForwardDash) {
  // The farther the ball still is when it comes, the harder we dash to it.
  float previous = 1000;
  for (float x : {4.0f, 3.0f, 2.0f}) {
    SCOPED_TRACE(x);
    WorldState().self({0, 0}).body(0).ball({x, 0}, {-1.2f, 0}).playOn();
    Intercept skill;
    ASSERT_TRUE(skill.simpleIntercept());
    const InterceptionInfo& my = situation.myInf;
    EXPECT_LE(my.cycles, 2);
    EXPECT_TRUE(my.isCloseBall);
    EXPECT_NEAR(my.angle, 0, 0.01);
    ASSERT_EQ(skill.primaryCommand.getAction(), DID_DASH);
    EXPECT_LE(skill.primaryCommand.power, previous);
    previous = skill.primaryCommand.power;
    // The plan's point is where the ball is then; a one-cycle plan's dash
    // takes us within the wanted distance of it.
    AbsVelocity v(-1.2, 0);
    EXPECT_EQ(my.point, coastBall(at(x, 0), &v, my.cycles));
    if (my.cycles == 1) {
      EXPECT_LT(afterDash(skill.primaryCommand.power, 0).dist(my.point), desiredDist());
    }
  }
  EXPECT_LT(previous, 100);
}

TEST(InterceptPlanner, TwoCycleRunWhoseSecondDashBrakesBecomesOneDash) {
  // Running at 0.8 towards a ball that passes 0.75 beside the run line: the
  // first dash at full power and the braking second are one softer dash
  // followed by a cycle of coasting.
  WorldState().self({0, 0}).vel({0.8f, 0}).body(0).ball({2.5f, 0.75f}, {-0.5f, 0}).playOn();
  Plan plan;
  ASSERT_EQ(plan.forward(), 2);
  ASSERT_EQ(plan.command.getAction(), DID_DASH);
  EXPECT_GT(plan.command.power, 0);
  EXPECT_LT(plan.command.power, 60);
  EXPECT_LT(afterDash(plan.command.power, 1).dist(plan.my.point), desiredDist() + 0.05f);

  // Through the planner the folded dash is the cycle's command.
  Intercept skill;
  ASSERT_TRUE(skill.simpleIntercept());
  EXPECT_EQ(situation.myInf.cycles, 2);
  EXPECT_FLOAT_EQ(skill.primaryCommand.power, plan.command.power);
}

TEST(InterceptPlanner, BallBehindIsFoundOnlyBackward) {
  WorldState().self({0, 0}).body(0).ball({-1.3f, 0}).playOn();
  Plan plan;
  EXPECT_EQ(plan.forward(), INFINIT);
  EXPECT_EQ(plan.my.dist, INFINIT);  // no near miss ahead either
  EXPECT_EQ(plan.backward(), 1);
  EXPECT_LT(plan.command.power, 0);
  EXPECT_NEAR(plan.my.angle, 0, 0.01);  // we keep facing away from the ball

  Intercept skill;
  ASSERT_TRUE(skill.simpleIntercept());
  EXPECT_EQ(situation.myInf.cycles, 1);
  ASSERT_EQ(skill.primaryCommand.getAction(), DID_DASH);
  EXPECT_LT(skill.primaryCommand.power, 0);
}

TEST(InterceptPlanner, ABackwardPlanOneCycleQuickerBeatsTheForwardOne) {
  // The ball comes from behind along the body line. From 5 m at 1.8: after 2
  // cycles it is at 5 - 1.8 - 1.8 * 0.94 = 1.508 m behind, met by backing
  // up; after 3 it is 0.08 m ahead, met by the forward plan. From 4.07 m at
  // 2.87 it is 1.2 m behind after one cycle and 1.50 m ahead after two: a
  // forward plan that short is taken at once only when the backward one is
  // not quicker. The quicker backward plan is taken although the forward one
  // follows a cycle later. Facing either way.
  const struct {
    float from, speed;
    int forward, backward;
    float point;
  } cases[] = {{5, 1.8f, 3, 2, 1.508f}, {4.07f, 2.87f, 2, 1, 1.2f}};
  for (const auto& c : cases) {
    for (const float body : {0.0f, 180.0f}) {
      SCOPED_TRACE(testing::Message() << c.from << " body " << body);
      const float back = body == 0 ? -1.0f : 1.0f;
      WorldState().self({0, 0}).body(body).ball({c.from * back, 0}, {-c.speed * back, 0}).playOn();
      Plan forward, backward;
      ASSERT_EQ(forward.forward(), c.forward) << "premise";
      ASSERT_EQ(backward.backward(), c.backward) << "premise";
      Intercept skill;
      ASSERT_TRUE(skill.simpleIntercept());
      EXPECT_EQ(situation.myInf.cycles, c.backward);
      EXPECT_NEAR(situation.myInf.point.x, c.point * back, 1e-3);
      ASSERT_EQ(skill.primaryCommand.getAction(), DID_DASH);
      EXPECT_LT(skill.primaryCommand.power, 0);
    }
  }
}

TEST(InterceptPlanner, AThreeCycleForwardPlanGivesWayToAQuickerTurn) {
  // The ball crosses our body line 0.5 m ahead, from 2 m to the side at 0.5:
  // 1.5, then 1.03 m off the line after two cycles, beyond the wanted 0.81,
  // so the forward plan meets it only in 3. Turning to where it is then,
  // atan(1.03 / 0.5) = 64.11 degrees, and one dash of 0.6 take 2: a forward
  // plan of 3 is not taken at once. Either wing.
  for (const float s : {1.0f, -1.0f}) {
    SCOPED_TRACE(s);
    WorldState().self({0, 0}).body(0).ball({0.5f, 2 * s}, {0, -0.5f * s}).playOn();
    Plan forward;
    ASSERT_EQ(forward.forward(), 3) << "premise";
    Intercept skill;
    ASSERT_TRUE(skill.simpleIntercept());
    EXPECT_EQ(situation.myInf.cycles, 2);
    ASSERT_EQ(skill.primaryCommand.getAction(), DID_TURN);
    EXPECT_NEAR(skill.primaryCommand.dir, 64.11f * s, 0.01);
  }
}

TEST(InterceptPlanner, BallPassingBesideTheRunLineGivesOnlyANearMiss) {
  // 0.9 off the line is beyond the wanted 0.81 but within the kickable area.
  WorldState().self({0, 0}).body(0).ball({3, 0.9f}, {-0.6f, 0}).playOn();
  Plan plan;
  EXPECT_EQ(plan.forward(), INFINIT);
  EXPECT_TRUE(plan.my.valid);
  EXPECT_TRUE(plan.my.isCloseBall);
  EXPECT_GT(plan.my.dist, desiredDist());
  EXPECT_LE(plan.my.dist, configurationData.kickableArea);
  EXPECT_EQ(plan.command.getAction(), DID_DASH);
  EXPECT_FALSE(std::isnan(plan.command.power));
}

TEST(InterceptPlanner, NearlyStraightTargetNeedsNoTurnFirst) {
  const float y = 5 * std::tan(2 * 3.14159265f / 180);
  WorldState().self({0, 0}).body(0).ball({5, y}).playOn();
  Plan plan;
  EXPECT_FALSE(plan.skill.turnDashIntercept(plan.command, &plan.my, 5, desiredDist(), INFINIT,
                                            AbsVelocity(), at(0, 0), AbsVelocity(),
                                            worldModel.getMyStamina2(), 0, at(5, y)));
  EXPECT_EQ(plan.command.getAction(), EMPTY);
  EXPECT_EQ(plan.my.dist, INFINIT);
}

TEST(InterceptPlanner, TurnThenDashForABallOffTheBodyLine) {
  // A ball standing 3 m to our left: no dash along the body meets it, one
  // turn and a short run do.
  WorldState().self({0, 0}).body(0).ball({0, 3}).playOn();
  Intercept skill;
  ASSERT_TRUE(skill.simpleIntercept());
  ASSERT_EQ(skill.primaryCommand.getAction(), DID_TURN);
  EXPECT_GT(skill.primaryCommand.dir, 0);
  EXPECT_LE(skill.primaryCommand.dir, configurationData.maxMoment);
  EXPECT_GE(situation.myInf.cycles, 2);
  EXPECT_LE(situation.myInf.cycles, 5);
  EXPECT_TRUE(situation.myInf.isCloseBall);

  // A ball at (3, 1) rolling on at 0.1, 10 degrees off the body: its line
  // passes only 0.46 from me, but its direction alone lets a turn be tried.
  // Dashing along the body only comes within 1.06 of it; turning to where it
  // is after 5 cycles, (3.437, 1.077) at 17.40 degrees, and 4 dashes reach it.
  const float rad = 10 * static_cast<float>(M_PI) / 180;
  WorldState()
      .self({0, 0})
      .body(0)
      .ball({3, 1}, {0.1f * std::cos(rad), 0.1f * std::sin(rad)})
      .playOn();
  Intercept rolling;
  ASSERT_TRUE(rolling.simpleIntercept());
  ASSERT_EQ(rolling.primaryCommand.getAction(), DID_TURN);
  EXPECT_NEAR(rolling.primaryCommand.dir, 17.40f, 0.01);
  EXPECT_EQ(situation.myInf.cycles, 5);
}

TEST(InterceptPlanner, BackwardTurnThenDashMustBeatThePlainBackwardPlan) {
  // Drifting forward at 0.3 with a standing ball behind to the left at
  // (-1.5, 1): facing it takes two turns (146 degrees at 2.5 times the
  // moment), turning the back to it one: -33.69 degrees, a moment of -84.23.
  // Then backward dashes from where the turn leaves us, (0.3, 0), meet it
  // in 3 cycles with the back to it. That plan counts only when the plain
  // backward plan needs more.
  const float back = static_cast<float>(std::atan2(1, -1.5) * 180 / M_PI) - 180;
  const float angle = static_cast<float>(std::atan2(1, -1.8) * 180 / M_PI) - 180;
  struct Case {
    int backwardCycles;
    bool accepted;
  };
  for (const Case& c : {Case{INFINIT, true}, Case{4, true}, Case{3, false}}) {
    SCOPED_TRACE(c.backwardCycles);
    WorldState().self({0, 0}).vel({0.3f, 0}).body(0).ball({-1.5f, 1}).playOn();
    Plan plan;
    EXPECT_EQ(plan.skill.turnDashIntercept(plan.command, &plan.my, 3, desiredDist(),
                                           c.backwardCycles, AbsVelocity(), at(0, 0),
                                           AbsVelocity(0.3f, 0), worldModel.getMyStamina2(), 0,
                                           at(-1.5f, 1)),
              c.accepted);
    if (!c.accepted) {
      // Nor does its arrival count as a near miss: the failed forward
      // plan, without a near miss or a command, stands.
      EXPECT_EQ(plan.command.getAction(), EMPTY);
      EXPECT_EQ(plan.my.dist, INFINIT);
      continue;
    }
    ASSERT_EQ(plan.command.getAction(), DID_TURN);
    EXPECT_NEAR(plan.command.dir, back * 2.5f, 0.01);
    EXPECT_EQ(plan.my.cycles, 3);
    EXPECT_NEAR(plan.my.angle, angle, 0.01);
  }

  // The planner commits it: neither dash-only plan arrives.
  WorldState().self({0, 0}).vel({0.3f, 0}).body(0).ball({-1.5f, 1}).playOn();
  Intercept skill;
  ASSERT_TRUE(skill.simpleIntercept());
  ASSERT_EQ(skill.primaryCommand.getAction(), DID_TURN);
  EXPECT_NEAR(skill.primaryCommand.dir, back * 2.5f, 0.01);
  EXPECT_EQ(situation.myInf.cycles, 3);
}

TEST(InterceptPlanner, BackwardTurnThenDashVariants) {
  // Drifting forward at v along the body (0 degrees) with a standing ball
  // off the side; a turn costs 1 + 5v times its angle. Facing the ball takes
  // two turns in every row, and no forward plan arrives; the turn, cycles,
  // distance and angle are the plan kept: the forward one's (a positive
  // angle) or the back variant's. Values from a separate simulation of the
  // turns and dashes with the server's parameters.
  struct Case {
    const char* what;
    int number;  // 2: a wing defender
    float v, ballDist, ballDir;
    int horizon, backwardCycles;
    bool accepted;
    float turn;
    int cycles;
    float dist, angle;  // dist INFINIT: no near miss
  };
  const Case cases[] = {
      {"75 degrees off: within 90 the back variant, which would arrive, is not tried", 7, 0.4f,
       1.5f, 75, 3, INFINIT, false, 54.838f, 4, 0.8797f, 96.761f},
      {"95 degrees off: the back variant is tried beyond 90 and arrives", 7, 0.2f, 3, 95, 4,
       INFINIT, true, (95 - 180) * 2.0f, 4, INFINIT, -81.222f},
      {"128 off, one dash after the turn", 7, 0.2f, 1.2f, 128, 3, INFINIT, true,
       (128 - 180) * 2.0f, 2, INFINIT, -45.207f},
      {"the same for a wing defender: horizon 3 - 2 is too short", 2, 0.2f, 1.2f, 128,
       3, INFINIT, false, 62.710f, 4, 0.8153f, 137.133f},
      {"120 off, 3 m: no arrival, but a near miss where the forward plan has none", 7, 0.2f, 3, 120, 3, INFINIT,
       false, (120 - 180) * 2.0f, 4, 0.8352f, -56.802f},
      {"160 off, 1 m: arrives in 3 like the plain plan, its near miss still counts", 7, 0.4f, 1,
       160, 3, 3, false, (160 - 180) * 3.0f, 3, 0.9458f, -14.322f},
      {"the same when the plain plan needs 4", 7, 0.4f, 1, 160, 3, 4, true, (160 - 180) * 3.0f, 3,
       0.9458f, -14.322f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float rad = c.ballDir * static_cast<float>(M_PI) / 180;
    const AbsCoordinates ball(c.ballDist * std::cos(rad), c.ballDist * std::sin(rad));
    WorldState().number(c.number).self({0, 0}).vel({c.v, 0}).body(0).ball(ball).playOn();
    Plan plan;
    EXPECT_EQ(plan.skill.turnDashIntercept(plan.command, &plan.my, c.horizon, desiredDist(),
                                           c.backwardCycles, AbsVelocity(), at(0, 0),
                                           AbsVelocity(c.v, 0), worldModel.getMyStamina2(), 0,
                                           at(ball.x, ball.y)),
              c.accepted);
    expectTurnPlan(plan, c.turn, c.cycles, c.dist, c.angle);
  }
}

TEST(InterceptPlanner, BackwardTurnThenDashPlanItself) {
  // Turning the back to a ball 3 m off at 92 (96) degrees while drifting at
  // 0.5 (0.4) needs more than the largest moment: the first turn is -180,
  // the dashes after it do not arrive, a second turn does and its plan
  // counts both turns. With 3 dashes after two turns, 5 cycles fit the
  // horizon 5 but not 4; the failed plan keeps its near miss and the second
  // turn. The plan after the second turn takes the ball one cycle on, as the
  // first does: a ball rolling along x at 0.5 is missed by 0.83 where it is
  // then. The target is where the ball is after the horizon. Values from a
  // separate simulation as above.
  struct Case {
    float v, ballDir;
    AbsCoordinates ballVel;
    int horizon;
    bool accepted;
    float turn;
    int cycles;
    float dist, angle;
  };
  const Case cases[] = {{0.5f, 92, {0, 0}, 5, true, -180, 5, INFINIT, -74.976f},
                        {0.4f, 96, {0, 0}, 4, false, -29.788f, 5, 0.9528f, -73.680f},
                        {0.4f, 92, {0.5f, 0}, 4, false, -96.841f, 6, 0.8307f, -117.380f},
                        // One turn and one dash end far short: no near
                        // miss, and no command either.
                        {0.4f, 150, {0, 0}, 2, false, 0, 0, INFINIT, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ballDir);
    const float rad = c.ballDir * static_cast<float>(M_PI) / 180;
    const AbsPosition ball = at(3 * std::cos(rad), 3 * std::sin(rad));
    const AbsVelocity ballVel(c.ballVel.x, c.ballVel.y);
    AbsPosition target = ball;
    AbsVelocity rolling = ballVel;
    for (int i = 0; i < c.horizon; i++) {
      target = target + rolling;
      rolling = rolling * 0.94f;
    }
    WorldState()
        .self({0, 0})
        .vel({c.v, 0})
        .body(0)
        .ball({static_cast<float>(ball.x), static_cast<float>(ball.y)}, c.ballVel)
        .playOn();
    Plan plan;
    EXPECT_EQ(plan.skill.turnDashBackwardIntercept(plan.command, &plan.my, c.horizon,
                                                   desiredDist(), target, at(0, 0),
                                                   AbsVelocity(c.v, 0), worldModel.getMyStamina2(),
                                                   0, ball, ballVel),
              c.accepted);
    if (!c.accepted && c.dist == INFINIT) {
      EXPECT_EQ(plan.command.getAction(), EMPTY);
      EXPECT_EQ(plan.my.dist, INFINIT);
      continue;
    }
    expectTurnPlan(plan, c.turn, c.cycles, c.dist, c.angle);
  }
}

TEST(InterceptPlanner, TurnThenDashNearMissIsKeptFromTheCycleItWasFound) {
  // Standing at the centre facing +x, a standing ball 4.272 away ahead to
  // the side at (1.5, +-4): no dash along the body line (y = 0) comes within
  // 1.085 of it, so neither dash-only plan has a near miss. One turn of
  // +-69.44 faces it; the dashes after it cover 0.6, 1.44, 2.376 and 3.3504:
  // with horizon 4 a near miss 0.9216 from it, in 4 + 1 cycles. With
  // horizon 5 the fifth dash would arrive, in 6 cycles, too late; that near
  // miss is no closer, so the one first found is what the planner keeps.
  for (float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    WorldState().self({0, 0}).body(0).ball({1.5f, 4 * side}).playOn();
    Intercept skill;
    EXPECT_FALSE(skill.simpleIntercept());
    ASSERT_EQ(skill.primaryCommand.getAction(), DID_TURN);
    EXPECT_NEAR(skill.primaryCommand.dir, 69.44f * side, 0.01);
    EXPECT_EQ(situation.myInf.cycles, 5);
    EXPECT_NEAR(situation.myInf.dist, 0.9216f, 0.001);
  }
}

TEST(InterceptPlanner, BackToTheTargetAlreadyNeedsNoTurnCycle) {
  // Standing, body 180, a standing ball 3 m straight behind at (3, 0): the
  // back faces it exactly, so the backward plan starts at once. Dashes of
  // -100 (the wanted acceleration is above 1 each time) take us to 0.6, 1.44
  // and 2.376, within 0.81 of the ball at the third: 3 cycles, the first
  // command a dash of -100, the body (the angle) still 180. Two cycles are
  // too few, with no near miss.
  struct Case {
    int horizon;
    bool arrives;
  };
  for (const Case& c : {Case{3, true}, Case{2, false}}) {
    SCOPED_TRACE(c.horizon);
    WorldState().self({0, 0}).body(180).ball({3, 0}).playOn();
    Plan plan;
    EXPECT_EQ(plan.skill.turnDashBackwardIntercept(plan.command, &plan.my, c.horizon,
                                                   desiredDist(), at(3, 0), at(0, 0),
                                                   AbsVelocity(), worldModel.getMyStamina2(), 180,
                                                   at(3, 0), AbsVelocity()),
              c.arrives);
    if (!c.arrives) {
      EXPECT_EQ(plan.command.getAction(), EMPTY);
      EXPECT_EQ(plan.my.dist, INFINIT);
      continue;
    }
    ASSERT_EQ(plan.command.getAction(), DID_DASH);
    EXPECT_NEAR(plan.command.power, -100, 0.01);
    EXPECT_EQ(plan.my.cycles, 3);
    EXPECT_NEAR(std::fabs(plan.my.angle), 180, 0.01);
  }
}

TEST(InterceptPlanner, ATurnOfExactlyTheLargestMomentIsOneTurn) {
  // Standing, facing the point (3, 0) straight ahead: turning the back to it
  // takes a moment of 180, the largest, so one turn does. Backward dashes of
  // -100 then reach 0.6, 1.44 and 2.376 on the x axis, 0.95 from the
  // standing ball at (2.376, 0.95): beyond the wanted 0.81, so no arrival
  // within 3 cycles, but a near miss in 3 + 1 whose command is that turn.
  WorldState().self({0, 0}).body(0).ball({2.376f, 0.95f}).playOn();
  Plan plan;
  EXPECT_FALSE(plan.skill.turnDashBackwardIntercept(plan.command, &plan.my, 3, desiredDist(), at(3, 0),
                                                    at(0, 0), AbsVelocity(), worldModel.getMyStamina2(),
                                                    0, at(2.376f, 0.95f), AbsVelocity()));
  ASSERT_EQ(plan.command.getAction(), DID_TURN);
  EXPECT_FLOAT_EQ(std::fabs(plan.command.dir), 180);
  EXPECT_EQ(plan.my.cycles, 4);
  EXPECT_NEAR(plan.my.dist, 0.95f, 0.001);
}

TEST(InterceptPlanner, HorizonsAfterADribble) {
  struct Case {
    int number;
    AbsCoordinates ball, vel;
    bool dribbled;
    bool committed;
    Actions action;
    int cycles;
  };
  // Forward: 11 cycles after a dribble, else 5. Backward: 5 after a
  // dribble, except for a wing defender (number 2) and the goalkeeper, who
  // keep 11. Our wing
  // attacker (7) has the ball straight behind: turning his back to it takes
  // no turn, so his turn-then-dash plan is the backward dash itself, which
  // meets the ball in 6 as the wing defender's does (not a "turn" of 0 and a
  // count without its cycle).
  const Case cases[] = {
      {7, {5, 0}, {0.2f, 0}, false, false, EMPTY, 0},
      {7, {5, 0}, {0.2f, 0}, true, true, DID_DASH, 6},
      {2, {-4, 0}, {-0.4f, 0}, true, true, DID_DASH, 6},
      {7, {-4, 0}, {-0.4f, 0}, true, true, DID_DASH, 6},
      // 0.3 m off the line behind, the 6-cycle backward run is there for the
      // wing defender and the goalkeeper (the ball free, so he reckons with
      // its run); our wing attacker, whose backward plans stop at 5, turns
      // first (his cycles not checked).
      {7, {-4, 0.3f}, {-0.4f, 0}, true, true, DID_TURN, 0},
      {2, {-4, 0.3f}, {-0.4f, 0}, true, true, DID_DASH, 6},
      {1, {-4, 0.3f}, {-0.4f, 0}, true, true, DID_DASH, 6},
      // Standing there, the backward run of 4 cycles (dashes to 0.6, 1.44,
      // 2.376 and 3.35, within 0.9 of its foot on the line) lies within his 5.
      {7, {-4, 0.3f}, {0, 0}, true, true, DID_DASH, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " ball x " << c.ball.x << " dribbled " << c.dribbled);
    WorldState w;
    w.number(c.number).self({0, 0}).body(0).ball(c.ball, c.vel).playOn();
    if (c.number == 1) w.goalie();
    situation.ballFree = true;
    if (c.dribbled) situation.lastSkillBeIntercept = DRIBBLE;
    Intercept skill;
    EXPECT_EQ(skill.simpleIntercept(), c.committed);
    if (!c.committed) {
      EXPECT_EQ(situation.myInf.dist, INFINIT);
      continue;
    }
    EXPECT_EQ(skill.primaryCommand.getAction(), c.action);
    if (c.cycles > 0) {
      EXPECT_EQ(situation.myInf.cycles, c.cycles);
    }
    if (c.action == DID_DASH) {
      EXPECT_EQ(skill.primaryCommand.power < 0, c.ball.x < 0);
    }
  }
}

TEST(InterceptPlanner, ABackwardRunArrivingOnlyAtTheHorizonStaysANearMiss) {
  // A ball 3 m behind, 0.4 to the side, rolling away at 0.3: backing up
  // meets it in 5 cycles, at (-4.33, +-0.4), only at the horizon, so it is
  // never later than the plan. Running there to within 0.885 takes 5 cycles
  // too (the body line passes 0.4 from it, so no turn: 3.46 m in dashes
  // reaching 0.6, 1.44, 2.376, 3.35 and 4.34), no fewer than the horizon: the
  // plan is not committed but kept as the near miss it also is.
  for (float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    WorldState().self({0, 0}).body(0).ball({-3, 0.4f * side}, {-0.3f, 0}).playOn();
    Intercept skill;
    EXPECT_FALSE(skill.simpleIntercept());
    ASSERT_EQ(skill.primaryCommand.getAction(), DID_DASH);
    EXPECT_LT(skill.primaryCommand.power, 0);
    EXPECT_EQ(situation.myInf.cycles, 5);
    EXPECT_LT(situation.myInf.dist, configurationData.kickableArea);
  }
}

TEST(InterceptPlanner, ABallRunningAgainstTheBodyLetsATurnBeTried) {
  // Facing +y while drifting back at 0.9, a ball 1.5 behind rolls on away
  // at 0.3, its line 0.55 beside me: near enough that only its direction,
  // 180 degrees off the body, lets a turn be tried. Backing up meets it in
  // 2, a plan committed only from cycle 3; turning first meets it in 2 as
  // well and is found at cycle 2, so the turn goes out.
  for (float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    WorldState().self({0, 0}).body(90).vel({0, -0.9f}).ball({0.55f * side, -1.5f}, {0, -0.3f}).playOn();
    Plan backward;
    ASSERT_EQ(backward.backward(), 2) << "premise";
    Intercept skill;
    ASSERT_TRUE(skill.simpleIntercept());
    EXPECT_EQ(skill.primaryCommand.getAction(), DID_TURN);
    EXPECT_EQ(situation.myInf.cycles, 2);
  }
}

TEST(InterceptPlanner, ADirectionMoreThanFiveDegreesOffTheBodyLetsATurnBeTried) {
  // Standing, a ball 2 ahead rolling along +x at 0.3 on a line 0.55 beside
  // me: near enough that only its direction can let a turn be tried. Exactly
  // 5 degrees off the body it does not: the forward near miss stays, no plan
  // arrives. 5.5 off, the turn is tried and its plan goes out.
  struct Case {
    float body;
    bool turn;
  };
  for (float side : {1.0f, -1.0f}) {
    for (const Case& c : {Case{5, false}, Case{5.5f, true}}) {
      SCOPED_TRACE(testing::Message() << side << " body " << c.body);
      WorldState().self({0, 0}).body(c.body * side).ball({2, -0.55f * side}, {0.3f, 0}).playOn();
      Intercept skill;
      EXPECT_EQ(skill.simpleIntercept(), c.turn);
      EXPECT_EQ(skill.primaryCommand.getAction(), c.turn ? DID_TURN : DID_DASH);
    }
  }
}

TEST(InterceptPlanner, CollisionCorrection) {
  // A full dash ends 0.4 from the standing ball: inside the collision
  // circle. It is cut to stop where the body line meets that circle.
  WorldState().self({0, 0}).body(0).ball({1.0f, 0}).playOn();
  Intercept skill;
  Command dash;
  actionHandle.createCommand(DID_DASH, 100, dash);
  EXPECT_TRUE(skill.solveCollision(dash));
  EXPECT_LT(dash.power, 100);
  EXPECT_NEAR(afterDash(dash.power, 0).x, 1.0f - 0.55f, 0.01);

  // A full dash that ends past a ball beside me, 0.58 from it: within the
  // reach, clear of the collision circle, though my body line crosses that
  // circle behind me and ahead. Nothing to correct: the dash stays.
  WorldState().self({0, 0}).body(0).ball({0.1f, 0.3f}).playOn();
  actionHandle.createCommand(DID_DASH, 100, dash);
  EXPECT_TRUE(skill.solveCollision(dash));
  EXPECT_EQ(dash.power, 100);

  // A dash that ends far from the ball cannot be corrected and stays.
  WorldState().self({0, 0}).body(0).ball({5, 0}).playOn();
  actionHandle.createCommand(DID_DASH, 100, dash);
  EXPECT_FALSE(skill.solveCollision(dash));
  EXPECT_EQ(dash.power, 100);

  // The full dash ends at M = (0.6, 0), 0.965 from a ball 120 degrees round
  // from there: beyond the 0.945 reach but within its 0.04 slack. The body
  // line meets the reach circle at x -0.324 and 0.559, so the dash is cut to
  // end at 0.559. At 1.0 from M the ball is out of reach: false.
  const struct {
    float dist, side;
    bool kept;
  } beside[] = {{0.965f, 1, true}, {0.965f, -1, true}, {1.0f, 1, false}, {1.0f, -1, false}};
  for (const auto& c : beside) {
    const float a = static_cast<float>(120 * M_PI / 180);
    WorldState()
        .self({0, 0})
        .body(0)
        .ball({0.6f + c.dist * std::cos(a), c.side * c.dist * std::sin(a)})
        .playOn();
    actionHandle.createCommand(DID_DASH, 100, dash);
    EXPECT_EQ(skill.solveCollision(dash), c.kept) << c.dist << " " << c.side;
    if (c.kept) {
      EXPECT_NEAR(afterDash(dash.power, 0).x, 0.5586f, 0.002) << c.side;
    }
  }

  // A ball square to the body still counts as in front, keeping 0.14 of the
  // reach (0.945 left); a hair behind square it keeps the side's 0.2 (0.885).
  // Facing -90 (or 90) with the ball 0.74 to the side, along the body at 0:
  // M is 0.953 off, the body line meets the reach 0.588 along, and M is
  // within the slack. 0.01 behind, M is 0.959 off, beyond 0.885 + 0.04; the
  // line meets the smaller reach 0.475 along.
  const struct {
    float along;
    bool kept;
    float end;
  } square[] = {{0, true, 0.5877f}, {-0.01f, false, 0.4754f}};
  for (const auto& c : square) {
    for (float side : {1.0f, -1.0f}) {
      WorldState().self({0, 0}).body(-90 * side).ball({0.74f, -c.along * side}).playOn();
      actionHandle.createCommand(DID_DASH, 100, dash);
      EXPECT_EQ(skill.solveCollision(dash), c.kept) << c.along << " " << side;
      EXPECT_NEAR(-side * afterDash(dash.power, 0).y, c.end, 0.002) << c.along << " " << side;
    }
  }
}

TEST(InterceptPlanner, AOneCycleBackwardPlanIsCorrectedForCollision) {
  // A full backward dash carries us 0.6 m: with the ball 1.1 m behind it would
  // end 0.5 from it, inside the 0.55 collision circle, so it stops 0.55 short;
  // from 1.2 m it ends 0.6 off and stays full. Facing either way.
  const struct {
    float body, ballX, endX;
  } cases[] = {{0, -1.1f, -0.55f}, {0, -1.2f, -0.6f}, {180, 1.1f, 0.55f}, {180, 1.2f, 0.6f}};
  for (const auto& c : cases) {
    WorldState().self({0, 0}).body(c.body).ball({c.ballX, 0}).playOn();
    Intercept skill;
    ASSERT_TRUE(skill.simpleIntercept());
    EXPECT_EQ(situation.myInf.cycles, 1) << c.ballX;
    ASSERT_EQ(skill.primaryCommand.getAction(), DID_DASH) << c.ballX;
    EXPECT_NEAR(afterDash(skill.primaryCommand.power, 0).x, c.endX, 0.01) << c.ballX;
  }
}

// A standing ball beside where one full dash ends, exactly the kickable
// distance off the run line, is a near miss still; a hair farther is none.
TEST(InterceptPlanner, ABallExactlyAtTheKickableDistanceAfterTheDashIsANearMiss) {
  WorldState().self({0, 0}).body(0).ball({5, 1}).playOn();
  const float x1 = afterDash(100, 0).x;
  const float k = configurationData.kickableArea;
  const float beyond = std::nextafter(k, 10.0f);
  struct Case {
    float y;
    bool nearMiss;
  };
  for (const Case& c : {Case{k, true}, Case{-k, true}, Case{beyond, false}, Case{-beyond, false}}) {
    WorldState().self({0, 0}).body(0).ball({x1, c.y}).playOn();
    Plan plan;
    EXPECT_EQ(plan.forward(1), INFINIT) << c.y;
    EXPECT_EQ(plan.my.valid, c.nearMiss) << c.y;
    if (c.nearMiss) {
      EXPECT_EQ(plan.my.dist, k) << c.y;
      EXPECT_EQ(plan.command.getAction(), DID_DASH) << c.y;
    }
  }
}

// Our keeper meeting the ball inside our area records a near miss within
// his catch, 2 m, though beyond his foot; a field player does not.
TEST(InterceptPlanner, AKeepersNearMissReachesAsFarAsHisCatch) {
  struct Case {
    const char* what;
    bool keeper;
    float ahead, side;  // of where one full dash ends
    bool nearMiss;
  };
  const Case cases[] = {
      {"keeper, 1.96 m", true, 1.9f, 0.5f, true},
      {"keeper, 1.96 m on the other side", true, 1.9f, -0.5f, true},
      {"keeper, 2.16 m", true, 2.1f, 0.5f, false},
      {"keeper, 2.16 m on the other side", true, 2.1f, -0.5f, false},
      {"field player, 1.96 m", false, 1.9f, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.self({-45, 0}).body(0).ball({-40, 1}).playOn();
    if (c.keeper) w.goalie();
    const float x1 = afterDash(100, 0).x;
    WorldState w2;
    w2.self({-45, 0}).body(0).ball({x1 + c.ahead, c.side}).playOn();
    if (c.keeper) w2.goalie();
    Plan plan;
    EXPECT_EQ(plan.forward(1), INFINIT);
    EXPECT_EQ(plan.my.valid, c.nearMiss);
    if (c.nearMiss) {
      EXPECT_NEAR(plan.my.dist, std::hypot(c.ahead, c.side), 0.01);
    }
  }
}

// Places the ball at x, `steps` float steps below y and as many above it,
// on both wings, and expects nearMiss(ball) exactly where the ball lies
// strictly within `reach` of `end`; among the placements some lie exactly
// at it, which are no near miss.
template <class NearMiss>
void expectNearMissOnlyStrictlyWithin(const AbsPosition& end, float reach, float x, float y0,
                                      int steps, NearMiss nearMiss) {
  for (float side : {1.0f, -1.0f}) {
    float y = y0;
    for (int i = 0; i < steps; i++) y = std::nextafter(y, 0.0f);
    int ties = 0;
    for (int i = 0; i < 2 * steps; i++, y = std::nextafter(y, 10.0f)) {
      const AbsPosition ball = at(x, side * y);
      const float dist = static_cast<float>(end.dist(ball));
      if (dist == reach) ties++;
      EXPECT_EQ(nearMiss(ball), dist < reach) << side * y << " ends " << dist << " away";
    }
    EXPECT_GT(ties, 0) << side;
  }
}

// Running backward the ball must end strictly within the kickable distance
// of where the full backward dash ends, off the run line.
TEST(InterceptPlanner, ABackwardNearMissNeedsTheBallStrictlyWithinTheKickableDistance) {
  WorldState().self({0, 0}).body(0).ball({-5, 1}).playOn();
  const AbsPosition end = afterDash(-100, 0);
  const float k = configurationData.kickableArea;
  expectNearMissOnlyStrictlyWithin(end, k, static_cast<float>(end.x), k, 8,
                                   [](const AbsPosition& ball) {
                                     WorldState().self({0, 0}).body(0).ball(ball).playOn();
                                     Plan plan;
                                     EXPECT_EQ(plan.backward(1), INFINIT);
                                     return plan.my.valid;
                                   });
}

// Our keeper's near miss reaches strictly within his 2 m catch of where his
// full dash ends (the ball 1.7 ahead of it, about 1.05 off the run line).
TEST(InterceptPlanner, AKeepersNearMissNeedsTheBallStrictlyWithinHisCatch) {
  WorldState().self({-45, 0}).body(0).goalie().ball({-40, 1}).playOn();
  const AbsPosition end = afterDash(100, 0);
  const float reach = configurationData.catchableArea_L;
  const float ahead = end.x + 1.7f;
  const float y = static_cast<float>(std::sqrt(reach * reach - (ahead - end.x) * (ahead - end.x)));
  expectNearMissOnlyStrictlyWithin(end, reach, ahead, y, 16, [](const AbsPosition& ball) {
    WorldState().self({-45, 0}).body(0).goalie().ball(ball).playOn();
    Plan plan;
    EXPECT_EQ(plan.forward(1), INFINIT);
    return plan.my.valid;
  });
}

// A standing ball 0.875 or 0.9 off the run line (+y), 0.3 ahead: a
// half-power dash ends beside it, and the longer plans meet it no nearer;
// the first, one-cycle near miss is kept.
TEST(InterceptPlanner, AnEquallyNearMissOfALongerPlanDoesNotReplaceTheFirst) {
  for (float side : {0.9f, 0.875f}) {
    WorldState().self({0, 0}).body(0).ball({0.3f, side}).playOn();
    Plan plan;
    EXPECT_EQ(plan.forward(3), INFINIT) << side;
    ASSERT_TRUE(plan.my.valid) << side;
    EXPECT_EQ(plan.my.cycles, 1) << side;
    EXPECT_NEAR(plan.my.dist, side, 0.001) << side;
  }
}

}  // namespace

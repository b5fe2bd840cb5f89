// The decision of a number without a post: dispatch, the playing chain's
// rule order, and the centre backs' marking allowance.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ConfigurationData.h"
#include "Decision.h"
#include "Formations.h"
#include "Includes.h"
#include "Situation.h"
#include "WorldModel.h"
#include "DecisionScene.h"
#include "TempFile.h"
#include "WorldState.h"

namespace {

// My strategic position in the current formation for the ball as it is.
AbsPosition strategicPosition() { return worldModel.getStrategicPosition(0); }

// -------------------------------------------------------------------------
// Dispatch

TEST(FallbackDispatch, NothingInOtherStatesLookAroundAtAStop) {
  playingWorld(4, {0, 0}, {0, 0}).playMode(PM_HALF_TIME);
  std::unique_ptr<Decision> d = freshDecision();
  d->decisionForAll();
  EXPECT_EQ(d->primaryCommand.action, EMPTY);
  EXPECT_EQ(d->skillType, ETC_SKILLS);

  WorldState w = playingWorld(4, {0, 0}, {0, 0});
  w.playMode(PM_MY_GOAL);
  w.self(strategicPosition());
  d = freshDecision();
  d->decisionForAll();
  EXPECT_EQ(d->primaryCommand.action, DID_TURN);
  EXPECT_EQ(d->skillType, LOOK_AROUND_FOR_STOP_MATCH);
}

TEST(FallbackDispatch, TheirPlaceKickNeitherInterceptsNorBlocks) {
  // Number 3 deep in our half: its strategic position lies in our third.
  playingWorld(3, {-40, -5}, {-30, -5}).playMode(PM_THEIR_KICK_IN).formation(FT_4231_DEFENSIVE);
  ASSERT_TRUE(configurationData.defendingThird.isWithin(strategicPosition()));
  situation.ballFree = true;
  std::unique_ptr<Decision> d = freshDecision();
  d->interceptFlag = d->blockFlag = true;
  d->decisionForAll();
  EXPECT_FALSE(d->interceptFlag);
  EXPECT_FALSE(d->blockFlag);
  EXPECT_NE(d->skillType, INTERCEPT);
  EXPECT_NE(d->skillType, BLOCK);
}

// -------------------------------------------------------------------------
// The playing chain

TEST(FallbackChain, KickOffFormationGivesWayToTheDeepOne) {
  for (FormationType f : {FT_INITIAL, FT_4222_NORMAL}) {
    playingWorld(3, {-40, -5}, {-30, -5}).formation(f);
    std::unique_ptr<Decision> d = freshDecision();
    d->decisionForPlaying();
    EXPECT_EQ(formations.getFormation(), f == FT_INITIAL ? FT_4231_DEFENSIVE : f) << f;
  }
}

// A lost ball is searched for first; with the ball in sight a low view
// keeps the head on it before anything else, a kickable ball too.
TEST(FallbackChain, LostBallThenLowViewComeFirst) {
  struct Case {
    bool lost, lowView;
    AbsCoordinates ball;  // I stand at (-40, -5) facing +x
    SkillsType skill;
  };
  const Case cases[] = {
      {true, false, {-30, -5}, SEARCH_BALL},
      {false, true, {-39.5f, -5}, KEEP_HEAD_ANGLE_TURN},
      {false, true, {-20, -4}, KEEP_HEAD_ANGLE_DASH},
  };
  for (const Case& c : cases) {
    playingWorld(3, {-40, -5}, c.ball).formation(FT_4231_DEFENSIVE);
    situation.ballLost = c.lost;
    if (c.lowView) worldModel.setMyViewQuality(VQ_LOW);
    std::unique_ptr<Decision> d = freshDecision();
    d->decisionForPlaying();
    EXPECT_EQ(d->skillType, c.skill) << c.lost << c.lowView << " " << c.ball.x;
  }
}

TEST(FallbackChain, KickableBallWinsOverAFarStrategicPosition) {
  // Number 10's strategic position lies beyond our third.
  playingWorld(10, {20, 0}, {20.5, 0}).formation(FT_4231_DEFENSIVE);
  ASSERT_FALSE(configurationData.defendingThird.isWithin(strategicPosition()));
  ASSERT_TRUE(worldModel.isBallKickable(SELF, 0));
  std::unique_ptr<Decision> oracle = freshDecision();
  oracle->throughPassPointRecognition(0.4f);
  oracle->playWithBallForAll();
  playingWorld(10, {20, 0}, {20.5, 0}).formation(FT_4231_DEFENSIVE);
  std::unique_ptr<Decision> d = freshDecision();
  d->decisionForPlaying();
  EXPECT_NE(d->skillType, GOTO_STRATEGIC_POSITION);
  EXPECT_EQ(d->skillType, oracle->skillType);
  expectSameCommand(d->primaryCommand, oracle->primaryCommand, "kickable");
}

TEST(FallbackChain, FarStrategicPositionComesBeforeTheVerdicts) {
  playingWorld(10, {-10, 0}, {-5, 3}).formation(FT_4231_DEFENSIVE);
  const AbsPosition SP = strategicPosition();
  ASSERT_FALSE(configurationData.defendingThird.isWithin(SP));
  situation.ballFree = true;
  situation.receiverPassFlag = true;
  std::unique_ptr<Decision> d = freshDecision();
  d->interceptFlag = d->stayForBallFlag = d->blockFlag = true;
  d->decisionForPlaying();
  EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION);
  EXPECT_TRUE(situation.receiverPassFlag);
  Command want;
  freshDecision()->gotoStrategicPosition(SP, want, FAST, true, false);
  expectSameCommand(d->primaryCommand, want, "far strategic position");
}

TEST(FallbackChain, InterceptOnlyAFreeBallAndABlockOnlyAKnownOpponent) {
  struct Case {
    bool ballFree, intercept, block;
    int oppNO;
    SkillsType skill;  // ETC_SKILLS: the chain falls through to the positioning
    const char* what;
  };
  const Case cases[] = {
      {true, true, false, 9, INTERCEPT, "free ball, intercept verdict"},
      {false, true, false, 9, ETC_SKILLS, "controlled ball, intercept verdict"},
      {true, false, true, 9, BLOCK, "block verdict against the ball's opponent"},
      {true, false, true, 0, ETC_SKILLS, "block verdict without a known opponent"},
  };
  for (const Case& c : cases) {
    playingWorld(3, {-40, -5}, {-30, -5}).formation(FT_4231_DEFENSIVE).opponent(9, {-29, -5});
    situation.mostProbOpponentToBall = c.oppNO;
    situation.ballFree = c.ballFree;
    std::unique_ptr<Decision> d = freshDecision();
    d->interceptFlag = c.intercept;
    d->blockFlag = c.block;
    d->decisionForPlaying();
    if (c.skill != ETC_SKILLS) {
      EXPECT_EQ(d->skillType, c.skill) << c.what;
    } else {
      EXPECT_TRUE(d->skillType == GOTO_STRATEGIC_POSITION || d->skillType == TURN_TO_BALL_POINT)
          << c.what << ": " << d->skillType;
    }
  }
}

TEST(FallbackChain, RepositionsBeyondTheBallDistanceSlackElseFacesTheBall) {
  struct Case {
    float ballDist, offset;
    bool moves;
    float seen = 0;  // the ball's stored relative distance, when a message moved it since
  };
  // The slack is the ball's distance / 45 + 1.5 m, the distance as last
  // seen: a heard ball 45 m off seen at 1.5 m, or 1.5 m off seen at 45 m,
  // gives the slack of the seen one.
  const Case cases[] = {{45, 2.4f, false}, {45, 2.5f, false}, {45, 2.6f, true}, {1.5f, 1.5f, false},
                        {1.5f, 1.6f, true}, {45, 2.4f, true, 1.5f},   {1.5f, 1.6f, false, 45}};
  for (const Case& c : cases) {
    playingWorld(3, {-30, 0}, {-30, c.ballDist});
    if (c.seen > 0) ballLastSeenAt(c.seen);
    const AbsPosition SP(AbsCoordinates(-30 - c.offset, 0));
    std::unique_ptr<Decision> d = freshDecision();
    d->goToPositionOrFaceBall(SP, 1.5f);
    const std::string what = std::to_string(c.ballDist) + " " + std::to_string(c.offset);
    Command want;
    std::unique_ptr<Decision> oracle = freshDecision();
    if (c.moves) {
      EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION) << what;
      oracle->gotoStrategicPosition(SP, want, FAST, false, false);
    } else {
      EXPECT_EQ(d->skillType, TURN_TO_BALL_POINT) << what;
      oracle->turnToPoint(AbsCoordinates(-30, c.ballDist), want, 1);
    }
    expectSameCommand(d->primaryCommand, want, what);
  }
}

// -------------------------------------------------------------------------
// Marking allowance

// Number 4 beside a wide ball on the -y side that wing defender 5 is the
// likeliest to reach, with teammate 3 at it (the rule names 3 here); opponent
// 8 stands near me, 9 has the ball. A teammate at x = 0 is out of the way.
struct MarkScene {
  int number = 4;
  AbsCoordinates ball{-45, -20};
  AbsCoordinates me{-44, -9};
  AbsCoordinates sp{-44, -8};
  AbsCoordinates opp8{-43, -11};
  int partner = 5;  // the most probable teammate to the ball
  AbsCoordinates mate2{0, 20}, mate3{-44, -20}, mate4{0, 0}, mate5{-46, -21};
  int holder = 9;
};

// Number 3's side mirrored: wing defender 2 at a wide ball on the +y side.
MarkScene numberThree() {
  MarkScene s;
  s.number = 3;
  s.ball = {-45, 20};
  s.me = {-44, 9};
  s.sp = {-44, 8};
  s.opp8 = {-43, 11};
  s.partner = 2;
  s.mate2 = {-44, 20};
  s.mate3 = {0, 0};
  s.mate4 = {0, -20};
  s.mate5 = {0, -30};
  return s;
}

WorldState markWorld(const MarkScene& s) {
  WorldState w = playingWorld(s.number, s.me, s.ball);
  w.formation(FT_4231_DEFENSIVE);
  const AbsCoordinates mates[] = {s.mate2, s.mate3, s.mate4, s.mate5};
  for (int no = 2; no <= 5; no++)
    if (no != s.number) w.teammate(no, mates[no - 2]);
  w.opponent(8, s.opp8).opponent(9, AbsCoordinates(s.ball.x - 1, s.ball.y - 1));
  situation.mostProbTeammateToBall = s.partner;
  situation.mostProbOpponentToBall = s.holder;
  return w;
}

bool markAllowed(const MarkScene& s, int& marked) {
  markWorld(s);
  return freshDecision()->haveMarkAllow(s.sp, marked);
}

TEST(MarkAllow, CentreBackBesideHisPartnersWideBall) {
  struct Case {
    const char* what;
    MarkScene s;
    bool allowed;
  };
  Case cases[] = {{"number 4: 5 likeliest, 3 at the ball", {}, true},
                  {"number 4: 5 at the ball, 3 away", {}, false},
                  {"number 4 with 2 likeliest", {}, false},
                  {"number 3: 2 likeliest and at the ball", numberThree(), true},
                  {"number 3: 2 likeliest, away from the ball", numberThree(), false},
                  {"number 3 with 5 likeliest", numberThree(), false},
                  {"number 4: ball just inside x -38", {}, true},
                  {"number 4: ball just wider than |y| 10", {}, true}};
  cases[1].s.mate3 = {-40, -14};
  cases[1].s.mate5 = {-44, -20};
  cases[2].s.partner = 2;
  cases[2].s.mate2 = {-44, -19};
  cases[4].s.mate2 = {-41, 19};
  cases[5].s.partner = 5;
  cases[5].s.mate5 = {-44, 19};
  cases[6].s.ball = {-38.1f, -20};
  cases[6].s.mate3 = {-38.1f, -21};
  cases[7].s.ball = {-45, -10.1f};
  cases[7].s.mate3 = {-48, -12.1f};
  for (const Case& c : cases) {
    int marked = 0;
    EXPECT_EQ(markAllowed(c.s, marked), c.allowed) << c.what;
    if (c.allowed) {
      EXPECT_EQ(marked, 8) << c.what;
    }
  }
}

TEST(MarkAllow, RefusedOutsideTheSituation) {
  struct Case {
    const char* what;
    MarkScene s;
  };
  Case cases[] = {{"ball at x -38", {}}, {"ball at |y| 10", {}}, {"number 5 beside 2", {}},
                  {"a midfielder", {}}, {"strategic position outside our penalty area", {}},
                  {"the candidate holds the ball", {}}, {"opponent beyond the mark area", {}},
                  {"me beyond the mark area", {}}, {"a teammate as near him as I am", {}}};
  // Teammate 3 stays at the ball and more than 4 m from opponent 8, so only
  // the ball's place refuses.
  cases[0].s.ball = {-38, -20};
  cases[0].s.mate3 = {-38, -21};
  cases[1].s.ball = {-45, -10};
  cases[1].s.mate3 = {-48, -12};
  cases[2].s.number = 5;
  cases[2].s.partner = 2;
  cases[2].s.mate2 = {-44, -20};
  cases[3].s.number = 6;
  cases[4].s.sp = {-35, -8};
  cases[4].s.me = {-35, -9};
  cases[4].s.opp8 = {-34, -11};
  cases[5].s.holder = 8;
  cases[6].s.opp8 = {-40, -12};
  // 5.5 m from the point, 2.7 m from opponent 8, who is 3.2 m from it.
  cases[7].s.me = {-44, -13.5f};
  // Teammate 2 mirrors me about opponent 8: both 1 and 2 off him in x and y.
  cases[8].s.mate2 = {-42, -13};
  for (Case& c : cases) {
    int marked = -7;
    EXPECT_FALSE(markAllowed(c.s, marked)) << c.what;
  }
}

TEST(MarkAllow, NoOpponentAroundAnswersFalse) {
  WorldState w = playingWorld(4, {-44, -9}, {-45, -20});
  w.formation(FT_4231_DEFENSIVE).teammate(5, {-44, -21}).teammate(3, {-44, -20});
  situation.mostProbTeammateToBall = 5;
  int marked = -7;
  std::unique_ptr<Decision> d = freshDecision();
  EXPECT_FALSE(d->haveMarkAllow(AbsCoordinates(-44, -8), marked));
  EXPECT_EQ(marked, -7);
}

TEST(MarkAllow, SecondNearestWhenATeammateIsNearerTheFirst) {
  MarkScene s;
  WorldState w = markWorld(s);
  w.opponent(6, {-44.5f, -7.5f}).teammate(2, {-44.5f, -6.8f});
  int marked = 0;
  std::unique_ptr<Decision> d = freshDecision();
  EXPECT_TRUE(d->haveMarkAllow(s.sp, marked));
  EXPECT_EQ(marked, 8);
}

// The first candidate is whoever is nearest, number 1 too when their
// goalkeeper wears another number.
TEST(MarkAllow, TheirFieldPlayerOneIsACandidate) {
  MarkScene s;
  WorldState w = markWorld(s);
  w.theirGoalie(10).opponent(8, s.opp8).forgotten().opponent(1, s.opp8);
  int marked = 0;
  EXPECT_TRUE(freshDecision()->haveMarkAllow(s.sp, marked));
  EXPECT_EQ(marked, 1);
}

// The positive central band of our third is number 4's whoever stands near
// the opponent; elsewhere a sweeper leaves him to the other sweeper within
// 4 m of him: teammate 3 for number 4, teammate 4 for number 3.
// A wing defender may take any opponent in our defending third (x up to
// -17.5), and no other.
TEST(MarkAllow, AWingDefenderTakesAnyOpponentInOurThirdOnly) {
  struct Case {
    int number;
    AbsCoordinates opp;
    bool allowed;
  } cases[] = {
      {2, {-17.5f, 20}, true}, {2, {-17.4f, 20}, false},
      {5, {-17.5f, -20}, true}, {5, {-17.4f, -20}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " against (" << c.opp.x << ", " << c.opp.y << ")");
    WorldState w = playingWorld(c.number, {-25, static_cast<float>(c.opp.y)}, {-10, 0});
    w.formation(FT_4231_DEFENSIVE).opponent(8, c.opp);
    EXPECT_EQ(freshDecision()->isMarkZoneAllowed(8), c.allowed);
  }
}

TEST(MarkAllow, TheBandIsFoursElseTheOtherCentreBackDecides) {
  struct Case {
    const char* what;
    int number;
    bool inBand;
    int nearOpponent;  // the teammate within 4 m of opponent 8, 0 for none
    bool allowed;
  };
  const Case cases[] = {
      {"4 in the band, 5 near", 4, true, 5, true},
      {"3 in the band, 4 near", 3, true, 4, false},
      {"3 in the band, nobody near", 3, true, 0, true},
      {"4 off the band, 3 near", 4, false, 3, false},
      {"4 off the band, nobody near", 4, false, 0, true},
      {"4 off the band, 5 near", 4, false, 5, true},
      {"4 off the band, 2 near", 4, false, 2, true},
      {"3 off the band, 4 near", 3, false, 4, false},
      {"3 off the band, 5 near", 3, false, 5, true},
  };
  for (const Case& c : cases) {
    MarkScene s = c.number == 4 ? MarkScene() : numberThree();
    // Opponent 8 at y = 6 lies in the band (0 to 15), at y = -6 below it.
    const float y = c.inBand ? 6.0f : -6.0f;
    s.me = {-44, y - 2};
    s.sp = {-44, y - 3};
    s.opp8 = {-43, y};
    // Number 4 asks teammate 3 to be at the ball: for 3 to stand near
    // opponent 8 too, the ball comes to (-45, -11.5) and 3 to (-43, -9.5),
    // 2.8 m from it and 3.5 m from the opponent.
    const bool threeForFour = c.number == 4 && c.nearOpponent == 3;
    if (threeForFour) s.ball = {-45, y - 5.5f};
    AbsCoordinates& partnerAt = s.partner == 2 ? s.mate2 : s.mate5;
    AbsCoordinates& atBall = c.number == 4 ? s.mate3 : s.mate2;
    partnerAt = AbsCoordinates(s.ball.x - 1, s.ball.y);
    atBall = s.ball;
    AbsCoordinates* mates[] = {nullptr, nullptr, &s.mate2, &s.mate3, &s.mate4, &s.mate5};
    if (c.nearOpponent != 0)
      *mates[c.nearOpponent] = threeForFour ? AbsCoordinates(-43, y - 3.5f) : AbsCoordinates(-40, y + 2);
    ASSERT_EQ(configurationData.locationC1.isWithin(AbsCoordinates(-43, y)), c.inBand) << c.what;
    int marked = 0;
    EXPECT_EQ(markAllowed(s, marked), c.allowed) << c.what;
  }
}

TEST(FallbackChain, MarksTheAllowedOpponentAndAsksToSeeAStaleOne) {
  for (int seenAgo : {0, 3}) {
    WorldState w = playingWorld(4, {-44, -9}, {-45, -20});
    w.formation(FT_4231_DEFENSIVE);
    const AbsPosition SP = strategicPosition();
    w.self(AbsCoordinates(SP.x, SP.y - 1)).teammate(5, {-44, -21}).teammate(3, {-44, -20});
    w.opponent(9, {-46, -21});
    w.opponent(8, AbsCoordinates(SP.x + 1, SP.y - 2)).seen(seenAgo);
    ASSERT_TRUE(configurationData.ourPenaltyArea.isWithin(SP)) << SP.x << "," << SP.y;
    situation.mostProbTeammateToBall = 5;
    situation.mostProbOpponentToBall = 9;
    std::unique_ptr<Decision> d = freshDecision();
    d->decisionForPlaying();
    EXPECT_EQ(d->skillType, MARK) << seenAgo;
    Command want;
    freshDecision()->mark(8, want);
    expectSameCommand(d->primaryCommand, want, "mark");
    bool asked = false;
    while (ContactRequirement* r = situation.getContactRequirement())
      asked = asked || (r->type == OBJECT_CRT && r->objectType == OPPONENT && r->NO == 8);
    EXPECT_EQ(asked, seenAgo >= 3) << seenAgo;
  }
}

// The defensive formation with every post 0 and number 4 at home (-44, 3),
// no pull to the ball: his strategic point is (-44, 3) in our penalty area.
std::string postlessFormation() {
  return "3\n"
         "-50 -20 -21 -44 -20 -10 -2 -2 -10 0 10 0\n"
         "0 19 7 3 -19 8 20 -20 -8 0 0 0\n"
         "0 0 0 0 0 0 0 0 0 0 0 0\n"
         "0 0 0 0 0 0 0 0\n"
         "0 0 0 0 0 0 0 0\n"
         "0 0 0 0 0 0 0 0\n"
         "-52.5 -52.5 -52.5 -52.5 -52.5 -52.5 -52.5 -52.5\n"
         "52.5 52.5 52.5 52.5 52.5 52.5 52.5 52.5\n";
}

// Without a post number 4 still marks in the positive central band, which is
// his by number; off the band the allowance needs the sweeper's post.
TEST(FallbackChain, PlayerWithoutAPostMarksByNumber) {
  struct Case {
    const char* what;
    AbsCoordinates me, opp8;
    bool marks;
  };
  const Case cases[] = {
      {"opponent in the band", {-44, 4}, {-43, 6}, true},
      {"opponent off the band", {-44, 1}, {-43, -0.5f}, false},
  };
  const std::string file = writeTempFile("formations.conf", postlessFormation());
  for (const Case& c : cases) {
    MarkScene s;
    s.me = c.me;
    s.opp8 = c.opp8;
    s.sp = {-44, 3};
    // With the shipped posts number 4 is a sweeper and may mark either.
    int marked = 0;
    ASSERT_TRUE(markAllowed(s, marked)) << c.what;
    ASSERT_TRUE(formations.readFormations(file.c_str()));
    ASSERT_EQ(formations.getPlayerType(3), PT_ILLEGAL);
    ASSERT_EQ(strategicPosition().x, -44);
    ASSERT_EQ(strategicPosition().y, 3);
    std::unique_ptr<Decision> d = freshDecision();
    EXPECT_EQ(d->runRoleDecision(), PT_ILLEGAL) << c.what;
    EXPECT_EQ(d->skillType == MARK, c.marks) << c.what;
    if (c.marks) {
      Command want;
      freshDecision()->mark(8, want);
      expectSameCommand(d->primaryCommand, want, c.what);
    }
  }
}

// The sweeper's chain has the mark rule too, on its own strategic point;
// a refused allowance leaves nobody marked, though it tried a candidate.
TEST(SweeperMark, MarksTheAllowedOpponentNearItsPoint) {
  struct Case {
    int number;
    int holder;  // the opponent likeliest to the ball
    bool marks;
  };
  const Case cases[] = {{3, 9, true}, {3, 8, false}, {4, 9, true}, {4, 8, false}};
  for (const Case& c : cases) {
    // Opponent 8 stands near me, between me and the wide ball.
    MarkScene s = c.number == 3 ? numberThree() : MarkScene();
    const float side = c.number == 3 ? 1.0f : -1.0f;
    s.me = {-46, 10 * side};
    s.opp8 = {-45, 12 * side};
    s.holder = c.holder;
    markWorld(s);
    std::unique_ptr<Decision> d = freshDecision();
    const AbsPosition at = d->getStrategicPositionForDefenderSweeper();
    ASSERT_LT(at.dist(s.me), MARK_AREA_RADIUS) << at.x << "," << at.y;
    ASSERT_LT(at.dist(s.opp8), MARK_AREA_RADIUS) << at.x << "," << at.y;
    ASSERT_TRUE(configurationData.ourPenaltyArea.isWithin(at)) << at.x << "," << at.y;
    d->defenderSweeperDecisionForPlaying();
    EXPECT_EQ(d->skillType == MARK, c.marks) << c.number << " " << c.holder;
    if (c.marks) {
      Command want;
      freshDecision()->mark(8, want);
      expectSameCommand(d->primaryCommand, want, "mark");
    }
  }
}

}  // namespace

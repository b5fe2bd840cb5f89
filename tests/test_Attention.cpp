// Which teammate the player listens to: the rules in their order and the
// searches behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "AuditorySystem.h"
#include "Datagram.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

std::string attentionCommand(int no) {
  return "(turn 0.0)(attentionto our " + std::to_string(no) + ")";
}

using Placed = std::vector<std::pair<int, AbsCoordinates>>;

// The advisor of `owner`, who stands at the origin, as player `me` finds
// him: the teammates in `mates` where given, every other one far away.
int advisorFor(int me, int owner, const Placed& mates) {
  WorldState w;
  w.cycle(10).number(me).teammate(owner, {0, 0});
  for (int no = 2; no < MAX_TEAM_AGENTS; no++)
    if (no != owner) w.teammate(no, {60, 60});  // far from everyone
  for (const auto& m : mates) w.teammate(m.first, m.second);
  return AuditoryProcess().findBestAttentionPlayerForAdvise(owner);
}

TEST(Attention, AdvisorOfABallOwner) {
  struct Case {
    const char* what;
    int me;
    int owner;
    // Where the candidates stand; the owner is at the origin.
    Placed mates;
    int advisor;
  };
  const Case cases[] = {
      {"owner 3 himself, 9 at 28 m", 3, 3, {{9, {28, 0}}}, 9},
      {"9 for owner 3, at 28 m", 9, 3, {{9, {28, 0}}, {6, {27, 0}}}, 6},
      {"9 for owner 3, at 25 m", 9, 3, {{9, {25, 0}}, {6, {1, 0}}}, 9},
      {"9 for owner 3, nobody near", 9, 3, {{9, {28, 0}}, {6, {40, 0}}, {10, {40, 0}}, {8, {40, 0}}},
       7},
      {"7 for owner 6: 26 m for all", 7, 6, {{9, {28, 0}}, {10, {25, 0}}}, 10},
      {"owner 6 himself", 6, 6, {{9, {28, 0}}, {10, {25, 0}}}, 9},
      {"5 for owner 2: 35 m", 5, 2, {{8, {32, 0}}}, 8},
      {"8 for owner 2: 31 m", 8, 2, {{8, {32, 0}}}, 7},
      {"4 for owner 11: 26 m", 4, 11, {{9, {29, 0}}}, 6},
      {"owner 8 himself, 6 at 29.5 m", 8, 8, {{6, {29.5f, 0}}}, 6},
      {"owner 8 himself, 6 at 30.5 m", 8, 8, {{6, {30.5f, 0}}}, 7},
      {"3 for owner 8: 26 m for every candidate", 3, 8, {{6, {26.5f, 0}}}, 7},
      {"4 for owner 11, 9 near", 4, 11, {{9, {25, 0}}}, 9},
      {"3 for owner 8: 9 at 25 m", 3, 8, {{6, {40, 0}}, {9, {25, 0}}}, 9},
      {"3 for owner 8: 10 at 25 m", 3, 8, {{6, {40, 0}}, {9, {40, 0}}, {10, {25, 0}}}, 10},
      {"3 for owner 9: 6 at 25 m", 3, 9, {{6, {25, 0}}, {10, {40, 0}}}, 6},
      {"3 for owner 9: 10 at 25 m", 3, 9, {{6, {40, 0}}, {10, {25, 0}}}, 10},
      {"3 for owner 9: 10 at 26.5 m, past 26", 3, 9, {{6, {40, 0}}, {10, {26.5f, 0}}}, 11},
  };
  for (const Case& c : cases)
    EXPECT_EQ(advisorFor(c.me, c.owner, c.mates), c.advisor) << c.what;
  WorldState().number(4);
  AuditoryProcess talk;
  EXPECT_EQ(talk.findBestAttentionPlayerForAdvise(1), 0);
  EXPECT_EQ(talk.findBestAttentionPlayerForAdvise(12), 0);
  EXPECT_EQ(talk.findBestAttentionPlayerForAdvise(0), 0);
}

// Every owner's list by its limits: each candidate, the others far away,
// a quarter metre inside the limit is chosen and exactly at it is not (the
// list's last entry then). The limit is 4 m shorter when the owner is not me,
// for every candidate or only for a candidate that is me.
TEST(Attention, EveryOwnersAdvisorListByItsLimits) {
  struct Row {
    int owner;
    std::vector<int> candidates;
    int last;
    float limit;
    bool shorterForEvery;
  };
  const Row rows[] = {
      {2, {8}, 7, 35, false},           {3, {9, 6, 10, 8}, 7, 30, false},
      {4, {6, 9, 10, 7}, 8, 30, false}, {5, {7}, 8, 35, false},
      {6, {9, 10}, 11, 30, true},       {7, {9, 6, 10}, 8, 30, false},
      {8, {6, 9, 10}, 7, 30, true},     {9, {6, 10}, 11, 30, true},
      {10, {6}, 9, 30, true},           {11, {9}, 6, 30, true},
  };
  // The candidate `c` at `dist` from the owner, everyone else far.
  auto advisor = [](int me, int owner, int c, float dist) {
    return advisorFor(me, owner, {{c, {dist, 0}}});
  };
  for (const Row& r : rows) {
    // A player who is neither the owner nor on his list.
    int other = 2;
    while (other == r.owner || std::find(r.candidates.begin(), r.candidates.end(), other) !=
                                   r.candidates.end())
      other++;
    for (int c : r.candidates) {
      SCOPED_TRACE("owner " + std::to_string(r.owner) + ", candidate " + std::to_string(c));
      EXPECT_EQ(advisor(r.owner, r.owner, c, r.limit - 0.25f), c) << "the owner himself";
      EXPECT_EQ(advisor(r.owner, r.owner, c, r.limit), r.last) << "the owner himself";
      const float forOther = r.shorterForEvery ? r.limit - 4 : r.limit;
      EXPECT_EQ(advisor(other, r.owner, c, forOther - 0.25f), c) << "another, " << other;
      EXPECT_EQ(advisor(other, r.owner, c, forOther), r.last) << "another, " << other;
      EXPECT_EQ(advisor(c, r.owner, c, r.limit - 4.25f), c) << "the candidate himself";
      EXPECT_EQ(advisor(c, r.owner, c, r.limit - 4), r.last) << "the candidate himself";
    }
  }
}

TEST(Attention, WithTheBallComingIListenToMyAdvisorWhateverAPassItemSaid) {
  // Player 3, the ball rolling onto his feet; teammate 9 within 30 m.
  WorldState().cycle(10).number(3).self({0, 0}).ball({1.5f, 0}, {-0.8f, 0}).teammate(9, {20, 0})
      .teammate(10, {5, 0}).playOn();
  AuditoryProcess talk;
  talk.attentionNumber = 10;
  ASSERT_FALSE(worldModel.isBallKickable(SELF, 0));
  ASSERT_TRUE(worldModel.willBeBallKickable(SELF, 0));
  talk.attentionSystem();
  EXPECT_EQ(talk.attentionNo, 9);
  EXPECT_EQ(sendDatagram(), attentionCommand(9));
}

TEST(Attention, AnAnnouncedPassIsAttendedOnce) {
  // Player 7 hears a pass to 9 ten metres away; everyone else long unseen.
  WorldState().cycle(10).ownCycle(10).number(7).self({0, 0}).ball({30, 0}).seen(5)
      .teammate(9, {10, 0}).playOn();
  AuditoryProcess talk;
  talk.attentionNumber = 9;
  talk.attentionSystem();
  EXPECT_EQ(talk.attentionNo, 9);
  EXPECT_EQ(sendDatagram(), attentionCommand(9));
  // The next cycle the same heard receiver is no news: the fallback speaks,
  // the first of 7's list without the ball.
  talk.attentionSystem();
  EXPECT_EQ(talk.attentionNo, 10);
  // A receiver 15 m away or more is not attended for the pass.
  WorldState().cycle(10).number(7).self({0, 0}).ball({30, 0}).seen(5).teammate(9, {15, 0});
  AuditoryProcess far;
  far.attentionNumber = 9;
  far.attentionSystem();
  EXPECT_EQ(far.attentionNo, 10);
}

TEST(Attention, RaceForTheBall) {
  WorldState().cycle(10).ownCycle(20).number(7).self({0, 0}).ball({10, 0}).playOn();
  situation.skillType = INTERCEPT;
  situation.mostProbTeammateToBall = 5;
  situation.teammateInf[5].valid = true;
  situation.teammateInf[5].cycles = 8;
  situation.teammateInf[6].valid = true;
  situation.teammateInf[6].cycles = 10;
  situation.teammateInf[7].valid = true;  // my own entry never counts
  situation.teammateInf[7].cycles = 1;
  AuditoryProcess talk;
  talk.attentionSystem();
  EXPECT_EQ(talk.attentionNo, 5);
  EXPECT_EQ(sendDatagram(), attentionCommand(5));
  // Next cycle, 5 still more than 5 cycles away: try the quickest other.
  situation.time_.time = 21;
  talk.attentionSystem();
  EXPECT_EQ(talk.attentionNo, 6);
  // Listening to 6 now: 6 is not 5, so 5 is the choice again.
  situation.time_.time = 22;
  talk.attentionSystem();
  EXPECT_EQ(talk.attentionNo, 5);
  // A gap in the calls forgets whom we listened to.
  situation.time_.time = 30;
  EXPECT_EQ(talk.attentionForIntercept(), 5);
  situation.time_.time = 31;
  situation.teammateInf[6].cycles = 24;  // more than 15 slower than 5
  EXPECT_EQ(talk.attentionForIntercept(), 5);
  // The goalkeeper is passed over for another racer.
  situation.mostProbTeammateToBall = 1;
  situation.teammateInf[1].valid = true;
  situation.teammateInf[1].cycles = 2;
  situation.teammateInf[5].valid = false;
  situation.teammateInf[6].cycles = 12;
  EXPECT_EQ(talk.attentionForIntercept(), 6);
  // Of two other racers equally quick the lower number; a quicker higher
  // number wins.
  situation.teammateInf[9].valid = true;
  situation.teammateInf[9].cycles = 12;
  EXPECT_EQ(talk.attentionForIntercept(), 6);
  situation.teammateInf[9].cycles = 11;
  EXPECT_EQ(talk.attentionForIntercept(), 9);
}

TEST(Attention, RaceByCyclesWithoutAnInterceptSkill) {
  struct Case {
    SkillsType skill;
    int mine, theirs, ballAge;
    bool race;
  };
  // An intercept or block skill is a race whatever the cycles say.
  const Case cases[] = {{GOTO_STRATEGIC_POSITION, 5, 8, 0, true},
                        {GOTO_STRATEGIC_POSITION, 5, 15, 0, false},
                        {GOTO_STRATEGIC_POSITION, 5, 0, 0, false},
                        {GOTO_STRATEGIC_POSITION, 5, 8, 1, true},
                        {GOTO_STRATEGIC_POSITION, 5, 8, 2, false},
                        {INTERCEPT, 5, 15, 0, true},
                        {BLOCK, 5, 0, 2, true}};
  for (const Case& c : cases) {
    WorldState().cycle(10).ownCycle(20).number(7).self({0, 0}).ball({10, 0}).seen(c.ballAge)
        .playOn();
    situation.skillType = c.skill;
    situation.mostProbTeammateToBall = 5;
    situation.myInf.cycles = c.mine;
    situation.teammateInf[5].valid = true;
    situation.teammateInf[5].cycles = c.theirs;
    AuditoryProcess talk;
    talk.attentionSystem();
    // Without the race the fallback ends on the most probable teammate too,
    // so the race shows in its memory of whom it attended for the race.
    EXPECT_EQ(talk.attentionNo, 5);
    situation.time_.time = 21;
    situation.teammateInf[5].cycles = 9;
    situation.teammateInf[6].valid = true;
    situation.teammateInf[6].cycles = 3;
    talk.attentionSystem();
    EXPECT_EQ(talk.attentionNo, c.race ? 6 : 5)
        << c.skill << " " << c.mine << " " << c.theirs << " " << c.ballAge;
  }
}

TEST(Attention, WhoTellsAboutTheBall) {
  struct Case {
    const char* what;
    AbsCoordinates ball, ballVel;
    std::vector<std::pair<int, AbsCoordinates>> mates;
    int mostProb;
    int mostProbCycles;  // 0: no valid entry
    int myControllers;
    int result;
  };
  const Case cases[] = {
      {"coming back: nearest clear of it", {0, 0}, {0, 0}, {{10, {3, 0}}, {9, {6, 0}}, {6, {-4, 0}}},
       0, 0, 0, 9},
      {"coming back: our goalkeeper tells too", {0, 0}, {0, 0}, {{1, {-1.5f, 0}}, {9, {6, 0}}}, 0,
       0, 0, 1},
      {"coming back: the racer may be close", {0, 0}, {0, 0}, {{10, {3, 0}}, {9, {6, 0}}}, 10, 5, 0,
       10},
      // Behind a ball coming back only the racer nearer than 3 m still tells:
      // 2.5 m counts, 3 m does not (both wings).
      {"coming back: the racer 2.5 m behind it", {10, 4}, {0, 0}, {{10, {7.5f, 4}}, {9, {16, 4}}},
       10, 5, 0, 10},
      {"coming back: the racer 3 m behind it", {10, 4}, {0, 0}, {{10, {7, 4}}, {9, {16, 4}}}, 10, 5,
       0, 9},
      {"coming back: the racer 3 m behind it, -y", {10, -4}, {0, 0}, {{10, {7, -4}}, {9, {16, -4}}},
       10, 5, 0, 9},
      {"going forward: those behind it", {0, 0}, {1, 0}, {{9, {6, 0}}, {6, {-8, 0}}}, 0, 0, 0, 6},
      // Up to 1 m ahead of a ball going forward still counts as behind it.
      {"going forward: 1 m ahead of it", {0, 0}, {1, 0}, {{9, {1, 6}}, {6, {-8, 0}}}, 0, 0, 0, 9},
      {"going forward: 1.1 m ahead of it, -y", {0, 0}, {1, 0}, {{9, {1.1f, -6}}, {6, {-8, 0}}}, 0,
       0, 0, 6},
      // From 2 m to 5 m off the ball he is busy with it and tells nothing.
      {"going forward: 1.9 m from it", {0, 0}, {1, 0}, {{9, {-1.9f, 0}}, {6, {-8, 0}}}, 0, 0, 0,
       9},
      {"going forward: 2 m from it, -y", {0, 0}, {1, 0}, {{9, {0, -2}}, {6, {-8, 0}}}, 0, 0, 0, 6},
      {"nobody fits: by the ball's zone", {-30, 5}, {0, 0}, {}, 0, 0, 0, 3},
      {"nobody fits, zone 1A on the other wing", {-30, -5}, {0, 0}, {}, 0, 0, 0, 4},
      {"nobody fits, forward, zone 2", {10, -5}, {1, 0}, {}, 0, 0, 0, 8},
      {"ours: the most probable", {0, 0}, {0, 0}, {{9, {6, 0}}}, 4, 3, 1, 4},
      {"the racer's advisor is skipped", {0, 0}, {0, 0}, {{11, {20, 0}}, {9, {6, 0}}, {6, {10, 0}}},
       11, 1, 0, 6},
      {"the racer too slow to be advised", {0, 0}, {0, 0},
       {{11, {20, 0}}, {9, {6, 0}}, {6, {10, 0}}}, 11, 5, 0, 9},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(10).number(7).self({-40, 30}).ball(c.ball, c.ballVel).playOn();
    for (const auto& m : c.mates) w.teammate(m.first, m.second);
    situation.mostProbTeammateToBall = c.mostProb;
    situation.myInf.cycles = 4;
    if (c.mostProb) {
      situation.teammateInf[c.mostProb].valid = c.mostProbCycles > 0;
      situation.teammateInf[c.mostProb].cycles = c.mostProbCycles;
    }
    situation.numMyBallController = static_cast<short>(c.myControllers);
    AuditoryProcess talk;
    EXPECT_EQ(talk.findBestAttentionPlayerForBall(), c.result) << c.what;
  }
}

TEST(Attention, TeammatesNotToBeHeardAboutTheBall) {
  // A stale, a recognised-by-guess and the one we hear already while the
  // ball is old: none of them, so the zone decides.
  WorldState().cycle(10).number(7).self({-40, 30}).ball({0, 0}).seen(2).teammate(9, {6, 0}).seen(6)
      .teammate(10, {7, 0}).updated(UNKNOWN_RECOGNITION).teammate(6, {8, 0}).playOn();
  AuditoryProcess talk;
  talk.attentionNo = 6;
  // Zone 2 with the ball coming back, y not above 0.
  EXPECT_EQ(talk.findBestAttentionPlayerForBall(), 11);
}

TEST(Attention, WhoTellsAboutTheOffsideLine) {
  struct Case {
    AbsCoordinates ball;
    int controller;
    int result;
  };
  const Case cases[] = {{{20, -5}, 0, 7}, {{20, 5}, 0, 8},  {{5, 3}, 0, 9},
                        {{5, -3}, 0, 6},  {{-10, 3}, 8, 8}, {{-25, 3}, 8, 9},
                        {{20, -5}, 9, 7},  {{-20, 3}, 8, 9}, {{-19.9f, -3}, 7, 7}};
  for (const Case& c : cases) {
    WorldState().cycle(10).number(10).ball(c.ball).playOn();
    situation.numMyBallController = c.controller ? 1 : 0;
    situation.myBallController[0] = static_cast<short>(c.controller);
    AuditoryProcess talk;
    EXPECT_EQ(talk.findBestAttentionPlayerForOffside(), c.result) << c.ball.x << "," << c.ball.y;
  }
  // A number left in the list from an earlier cycle, nobody counted now.
  WorldState().cycle(10).number(10).ball({20, -5}).playOn();
  situation.numMyBallController = 0;
  situation.myBallController[0] = 8;
  EXPECT_EQ(AuditoryProcess().findBestAttentionPlayerForOffside(), 7);
}

TEST(Attention, NeedsThatNameNobodyOrMePassOn) {
  // Player 8 needs the ball from a teammate: with nobody placed, the ball
  // in zone 1B on the negative path names 8 himself, so the offside need
  // decides.
  WorldState().cycle(10).number(8).self({-20, 0}).ball({-10, -5}).playOn();
  AuditoryProcess talk;
  talk.needBallInNextCycle = true;
  talk.needOffsideInNextCycle = true;
  talk.attentionSystem();
  EXPECT_EQ(talk.attentionNo, 6);  // ball behind x 8.5, y < 0
  EXPECT_EQ(sendDatagram(), attentionCommand(6));
  // A ball outside every zone names nobody; without the offside need the
  // fallback has the last word.
  WorldState().cycle(10).number(8).self({-20, 0}).ball({-53, 0}).playOn();
  AuditoryProcess other;
  other.needBallInNextCycle = true;
  other.attentionSystem();
  EXPECT_EQ(other.attentionNo, 11);  // first of 8's list without the ball
}

TEST(Attention, OurBallAndTheFallback) {
  WorldState().cycle(10).number(7).self({0, 0}).ball({20, 0}).playOn();
  situation.numMyBallController = 1;
  situation.mostProbTeammateToBall = 4;
  situation.teammateInf[4].cycles = 0;
  AuditoryProcess talk;
  talk.attentionSystem();
  EXPECT_EQ(talk.attentionNo, 4);
  // Our ball: its likeliest controller, unless that is me or nobody; then
  // the fallback, here 10 (first of my list, stale).
  struct OursCase {
    int controllers;
    int mostProb;
    int result;
  };
  const OursCase ours[] = {{1, 4, 4}, {2, 4, 4}, {1, 1, 1}, {1, 7, 10}, {1, 0, 10}, {0, 4, 10}};
  for (const OursCase& c : ours) {
    WorldState().cycle(100).number(7).self({0, 0}).ball({20, 0}).seen(3).teammate(10, {5, 5})
        .seen(10).playOn();
    situation.numMyBallController = static_cast<short>(c.controllers);
    situation.mostProbTeammateToBall = c.mostProb;
    situation.teammateInf[c.mostProb].cycles = 0;
    AuditoryProcess mine;
    mine.attentionSystem();
    EXPECT_EQ(mine.attentionNo, c.result) << c.controllers << " " << c.mostProb;
  }

  // Fallback: a teammate of the list not seen for a while comes first.
  struct Case {
    int sixAge, nineAge;
    int mostProb;
    int result;
  };
  const Case cases[] = {{10, 10, 4, 9}, {10, 60, 4, 6}, {1, 60, 4, 4}, {1, 60, 0, 10}};
  for (const Case& c : cases) {
    WorldState().cycle(100).number(7).self({0, 0}).ball({20, 0}).seen(3).teammate(6, {5, 5})
        .seen(c.sixAge).teammate(9, {5, 5}).seen(c.nineAge).teammate(10, {5, 5}).teammate(11, {5, 5})
        .teammate(2, {5, 5}).playOn();
    situation.mostProbTeammateToBall = c.mostProb;
    situation.teammateInf[4].cycles = 0;
    AuditoryProcess fallback;
    fallback.attentionSystem();
    EXPECT_EQ(fallback.attentionNo, c.result) << c.sixAge << " " << c.nineAge << " " << c.mostProb;
  }
}

// The fallback's list without the ball, by uniform number: with every
// teammate seen just now but one seen 10 cycles ago, that one is attended
// exactly when all before him in the list are fresh.
TEST(Attention, TheFallbackWalksTheListOfMyNumber) {
  const int lists[MAX_TEAM_AGENTS][5] = {
      {0},
      {3, 4, 5, 2, 6},  {3, 7, 6, 10, 9}, {4, 2, 6, 7, 8},  {3, 5, 6, 8, 7},
      {4, 6, 8, 11, 9}, {9, 10, 11, 7, 8}, {10, 9, 6, 11, 2}, {11, 9, 6, 10, 5},
      {10, 11, 7, 8, 6}, {9, 11, 7, 6, 8}, {9, 10, 8, 6, 7}};
  for (int number = 1; number < MAX_TEAM_AGENTS; number++) {
    for (int k = 0; k < 5; k++) {
      SCOPED_TRACE(testing::Message() << "number " << number << ", candidate " << k);
      WorldState w;
      w.cycle(100).number(number).self({0, 0}).ball({20, 0}).seen(3);
      for (int mate = 1; mate < MAX_TEAM_AGENTS; mate++)
        if (mate != number) w.teammate(mate, {5, 5}).seen(mate == lists[number][k] ? 10 : 0);
      w.playOn();
      situation.mostProbTeammateToBall = 0;
      AuditoryProcess talk;
      talk.attentionSystem();
      EXPECT_EQ(talk.attentionNo, lists[number][k]);
    }
  }
}

TEST(Attention, TheBallOwnerListFollowsTheZoneOfNumbersTenAndEleven) {
  struct Case {
    int number;
    AbsCoordinates me;
    int list[5];
  };
  // Numbers below 10 have one list wherever they stand.
  const Case cases[] = {{1, {-50, 0}, {3, 4, 5, 2, 7}},   {2, {-30, 20}, {7, 10, 3, 6, 8}},
                        {3, {-30, -20}, {10, 7, 8, 6, 4}}, {4, {0, 0}, {10, 7, 8, 9, 3}},
                        {5, {40, 0}, {8, 10, 4, 9, 7}},    {6, {0, 20}, {10, 11, 7, 8, 2}},
                        {7, {0, -20}, {10, 6, 11, 8, 2}},  {8, {-40, 0}, {11, 9, 10, 7, 5}},
                        {9, {20, 0}, {11, 10, 8, 7, 5}},   {10, {-30, 0}, {6, 9, 11, 7, 8}},
                        {10, {10, 0}, {11, 6, 9, 7, 8}},   {11, {-10, 0}, {6, 9, 10, 7, 8}},
                        {11, {40, 0}, {11, 9, 6, 8, 7}}};
  for (const Case& c : cases) {
    WorldState().number(c.number).self(c.me);
    AuditoryProcess talk;
    talk.initializeAttention();
    for (int k = 0; k < 5; k++)
      EXPECT_EQ(talk.bO_AttentionPlayerNO[k], c.list[k])
          << c.number << " at " << c.me.x << ", candidate " << k;
  }
  // Filled during the first eleven choices only.
  WorldState().number(10).self({-30, 0});
  AuditoryProcess talk;
  for (int i = 0; i < 11; i++) talk.initializeAttention();
  WorldState().number(10).self({10, 0});
  talk.initializeAttention();
  EXPECT_EQ(talk.bO_AttentionPlayerNO[0], 6);
}

}  // namespace

/*
 * Chooses what the player tells his teammates and which teammate he listens to. A say plan runs
 * from startSay through the items it adds to finishSay, which packs them into sayBuffer and queues
 * them with actionHandle.say. attentionSystem goes through its cases from most to least urgent and
 * hands the chosen number to attend. Both halves only read worldModel and situation, so these must
 * be up to date first. attentionNo links the cycles: it holds the last choice, which
 * processHearMsg passes on and later choices compare with.
 */
#include "AuditorySystem.h"

#include <cmath>
#include <cstdlib>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Formations.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

// 0 stands for nobody throughout the lists. The tables are indexed by uniform number, so their row
// 0 is a filler.
const int NO_LIST[ATTENTION_CANDIDATES] = {0, 0, 0, 0, 0};

// Whom each number listens to, best first: while it has the ball, and while
// it has not. Numbers 10 and 11 have two ball-owner lists, by their zone.
const int WITH_BALL[MAX_TEAM_AGENTS][ATTENTION_CANDIDATES] = {
    {0, 0, 0, 0, 0},   {3, 4, 5, 2, 7},  {7, 10, 3, 6, 8}, {10, 7, 8, 6, 4},
    {10, 7, 8, 9, 3},  {8, 10, 4, 9, 7}, {10, 11, 7, 8, 2}, {10, 6, 11, 8, 2},
    {11, 9, 10, 7, 5}, {11, 10, 8, 7, 5}, {0, 0, 0, 0, 0},  {0, 0, 0, 0, 0}};
// The rows below 10 are empty because those numbers take their list from WITH_BALL.
const int WITH_BALL_BACK[MAX_TEAM_AGENTS][ATTENTION_CANDIDATES] = {
    {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {6, 9, 11, 7, 8}, {6, 9, 10, 7, 8}};
const int WITH_BALL_FORWARD[MAX_TEAM_AGENTS][ATTENTION_CANDIDATES] = {
    {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {11, 6, 9, 7, 8}, {11, 9, 6, 8, 7}};
const int WITHOUT_BALL[MAX_TEAM_AGENTS][ATTENTION_CANDIDATES] = {
    {0, 0, 0, 0, 0},  {3, 4, 5, 2, 6},   {3, 7, 6, 10, 9}, {4, 2, 6, 7, 8},
    {3, 5, 6, 8, 7},  {4, 6, 8, 11, 9},  {9, 10, 11, 7, 8}, {10, 9, 6, 11, 2},
    {11, 9, 6, 10, 5}, {10, 11, 7, 8, 6}, {9, 11, 7, 6, 8},  {9, 10, 8, 6, 7}};
// Has to match the tables above: WITH_BALL has empty rows from this number on, and the two zone
// tables have empty rows below it.
const int FIRST_ZONE_LISTED_NO = 10;  // from here the ball-owner list depends on the zone

// The advisor of a ball owner: the first candidate nearer the owner than
// the limit, else the last entry. Computed by anyone but the owner the limit
// is shorter, for every candidate or only for the computing player himself.
struct AdvisorRow {
  int candidates[4];
  // How many of the four candidates are filled in; 0 means this owner has no advisor.
  int count;
  int last;
  float limit;
  bool shorterForEvery;
};
// The row is the ball owner's number. Owner 5, for example, gets 7 if he is nearer than 35 and
// otherwise 8, however far 8 is.
const AdvisorRow ADVISORS[MAX_TEAM_AGENTS] = {
    {{0}, 0, 0, 0, false},         {{0}, 0, 0, 0, false},
    {{8}, 1, 7, 35, false},        {{9, 6, 10, 8}, 4, 7, 30, false},
    {{6, 9, 10, 7}, 4, 8, 30, false}, {{7}, 1, 8, 35, false},
    {{9, 10}, 2, 11, 30, true},    {{9, 6, 10}, 3, 8, 30, false},
    {{6, 9, 10}, 3, 7, 30, true},  {{6, 10}, 2, 11, 30, true},
    {{6}, 1, 9, 30, true},         {{9}, 1, 6, 30, true}};
const float ADVISOR_LIMIT_CUT = 4;

// Say plans.
const int OFFSIDE_SPEAKER_A = 7;  // these two say the line when they have the ball ahead
const int OFFSIDE_SPEAKER_B = 8;
const float OFFSIDE_SPEAKER_BALL_X = -22;
const float WING_MID_OFFSIDE_BALL_X = 7;
const float WING_ATTACK_OFFSIDE_BALL_X = 10;
const float BALL_SIGN_MIN_Y = 3;

// Attention.
const float PASS_ANNOUNCED_NEAR_DIST = 15;
const int RACE_MAX_CYCLE_DIFF = 10;
const int INTERCEPT_STICK_MAX_CYCLES = 5;  // a teammate we listen to this long is kept
const int INTERCEPT_OTHER_MAX_EXTRA = 15;  // another racer this much slower is not worth it
const int ADVISOR_SKIP_MAX_CYCLES = 2;
const float BALL_TO_US_MIN_SPEED = 0.2f;
const float BALL_BEHIND_MARGIN = 2;
const float BALL_AHEAD_MARGIN = 1;
const float BALL_NEAR_DIST = 3;
const float TELLER_TOO_CLOSE = 2;   // nearer than this he has the ball under his eyes...
const float TELLER_NEAR_MAX = 5;    // ...and farther than this he is not busy with it
const float OFFSIDE_TELLER_BALL_X = -20;
const float OFFSIDE_FORWARD_BALL_X = 8.5f;
// Confidence is 0 for something seen in this cycle and falls below zero with age, so the newest
// bound is the larger number.
const int FALLBACK_CONF_NEWEST = -3;
const int FALLBACK_CONF_OLDEST = -49;

// The number on the ball's side of the field: `positive` for y > 0.
int bySide(float y, int positive, int negative) { return y > 0 ? positive : negative; }

AbsPosition teammatePosition(int no) {
  return worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(no));
}

// Counts a ball that only comes into reach in the next cycle as already his.
bool ballAtMyFeetNowOrNext() {
  return worldModel.isBallKickable(SELF, 0) || worldModel.willBeBallKickable(SELF, 0);
}

void copyList(int* to, const int* from) {
  for (int i = 0; i < ATTENTION_CANDIDATES; i++) to[i] = from[i];
}

}  // namespace

// The start value of lastInterceptAttentionTime_ lies far before any cycle, so the first race
// begins with no remembered teammate.
AuditoryProcess::AuditoryProcess()
    : selfAnnounced(false), sayBuffer(), pAuditoryBuffer(0), lastSpeakingTime(-20),
      attentionNo(0), bO_AttentionPlayerNO(), nBO_AttentionPlayerNO(),
      needBallInNextCycle(false), needOffsideInNextCycle(false), attentionInitCount_(0),
      lastInterceptAttentionTime_(MIN_INFINITY), lastAttnNOForIntercept_(0) {}

// ---------------------------------------------------------------------------
// Say plans

bool AuditoryProcess::amBallController(const Command& command) const {
  // Both positions are predicted one cycle on with the command applied, so a kick that sends the
  // ball out of reach already makes this false.
  AbsPosition ball = worldModel.predictObjectsPosAfterCommand(BALL, 0, command, 1);
  AbsPosition me = worldModel.predictObjectsPosAfterCommand(SELF, 0, command, 1);
  return ball.dist(me) <= configurationData.kickableArea;
}

bool AuditoryProcess::isBallSeenNow() const {
  // All three tests are needed: a ball that was only heard or predicted is not passed on as if it
  // had been seen, nor is one seen in low quality.
  return worldModel.getObjectsConfidence(BALL, 0) == 0 &&
         worldModel.getObjectsUpdateType(BALL, 0) == SEE &&
         worldModel.getMyViewQuality() == VQ_HIGH;
}

bool AuditoryProcess::ballSign() const {
  const float ballY = static_cast<float>(worldModel.ballPosition().y);
  // A product of zero or less means the ball is on the other side of the field's long axis, or one
  // of the two is on it. With the player at y = 10, a ball at -5 passes, while one at -2 is too
  // near the middle.
  return worldModel.getMyAbsPosition().y * ballY <= 0 && std::fabs(ballY) >= BALL_SIGN_MIN_Y;
}

void AuditoryProcess::sayBallItems(const Command& command) {
  // Control is announced first. The bare position goes in only when sayBallFull reports that it
  // added nothing.
  sayBallControl(amBallController(command));
  if (!sayBallFull(command)) sayBallPos(command);
}

int AuditoryProcess::startSay() {
  // Has to come before any item is added, or the items would join those of the previous message.
  InitSay();
  selfAnnounced = false;
  return 1;
}

int AuditoryProcess::finishSay() {
  // 0 covers both an empty message and a say that was refused.
  if (!sumMsg()) return 0;
  return sendMsg();
}

int AuditoryProcess::auditoryForIntercept(short myCycle, bool race, const Command& command) {
  startSay();
  // Unlike sayBallItems, there is no fall-back to the bare ball position here.
  if (isBallSeenNow()) {
    sayBallControl(amBallController(command));
    sayBallFull(command);
  }
  sayIntercept(myCycle, race);
  sayPlayerPos(SELF, 0, command, false);
  return finishSay();
}

int AuditoryProcess::commonAuditorySystem(short, bool, const Command& command) {
  startSay();
  const int me = worldModel.getMyUniformNO();
  // Formations count players from 0 and uniforms from 1.
  const PlayerPost post = formations.getPlayerType(me - 1);
  const float ballX = static_cast<float>(worldModel.ballPosition().x);
  // The two wing posts overlap: with the ball between x = 7 and x = 10 both may tell the line,
  // below that only the attacker and above it only the midfielder. ballSign then narrows it to
  // players across the field from the ball.
  const bool wingOffside = (post == PT_MIDFIELDER_WING && ballX > WING_MID_OFFSIDE_BALL_X) ||
                           (post == PT_ATTACKER_WING && ballX < WING_ATTACK_OFFSIDE_BALL_X);
  // An advisor puts his own position first and adds either the offside line or the ball, never
  // both.
  if (situation.amIAdvisor) {
    sayPlayerPos(SELF, 0, command, false);
    if (wingOffside && ballSign())
      sayOffside();
    else if (isBallSeenNow())
      sayBallItems(command);
    return finishSay();
  }
  const bool placeKick =
      situation.gameState == GS_MY_PLACEKICK || situation.gameState == GS_THEIR_PLACEKICK;
  // Three separate reasons to tell the line: number 7 or 8 has the ball at his feet beyond x =
  // -22, a place kick is taken ahead of the player, or he is the wing player chosen above.
  if (((me == OFFSIDE_SPEAKER_A || me == OFFSIDE_SPEAKER_B) && worldModel.isBallKickable(SELF, 0) &&
       ballX > OFFSIDE_SPEAKER_BALL_X) ||
      (placeKick && ballX > worldModel.getMyAbsPosition().x) || (wingOffside && ballSign()))
    sayOffside();
  if (isBallSeenNow()) sayBallItems(command);
  sayPlayerPos(SELF, 0, command, false);
  return finishSay();
}

int AuditoryProcess::sumMsg() {
  // An empty message stops here, so no say is queued for it.
  if (msg.getTotalBits() == 0) return 0;
  msg.transferToChar(sayBuffer);
  return 1;
}

int AuditoryProcess::sendMsg() {
  if (!actionHandle.say(sayBuffer)) return 0;
  // Moves only when the say was accepted into the queue, so a refused one does not count as
  // speaking.
  lastSpeakingTime = situation.getTime();
  return 1;
}

// Hands on the number of the last choice, so a new choice made before this call changes whose
// messages are looked for.
int AuditoryProcess::processHearMsg() { return processMsg(attentionNo); }

int AuditoryProcess::resetBuffer() {
  pAuditoryBuffer = 0;
  return 1;
}

// ---------------------------------------------------------------------------
// Attention

int AuditoryProcess::attend(int NO) {
  // Kept even when no request goes out, since the hearing side and the next choice both read it.
  attentionNo = static_cast<short>(NO);
  // Listening to oneself, or to a number nobody wears, asks nothing of the
  // server.
  if (!isUniformNumber(NO) || NO == worldModel.getMyUniformNO()) return 0;
  return actionHandle.attentionTo(TEAMMATE_TEAM, static_cast<short>(NO));
}

int AuditoryProcess::attentionSystem() {
  initializeAttention();
  const int me = worldModel.getMyUniformNO();
  // With the ball at his feet he needs advice more than news of the ball, so this comes before
  // every other case.
  if (ballAtMyFeetNowOrNext()) return attend(findBestAttentionPlayerForAdvise(me));

  // The announced number counts only while it differs from the one already listened to and that
  // teammate is nearer than 15.
  if (isUniformNumber(attentionNumber) && attentionNumber != attentionNo &&
      worldModel.getMyAbsPosition().dist(teammatePosition(attentionNumber)) <
          PASS_ANNOUNCED_NEAR_DIST)
    return attend(attentionNumber);

  const int m = situation.mostProbTeammateToBall;
  bool race = situation.skillType == INTERCEPT || situation.skillType == BLOCK;
  if (!race && isUniformNumber(m)) {
    const int cycles = situation.teammateInf[m].cycles;
    // Without a racing skill, a race needs similar arrival times and a well known ball. With 8
    // cycles for the player and 15 for the teammate the difference of 7 is a race; 18 would make
    // it 10 and is not. A teammate at 0 cycles is no racer.
    race = std::abs(situation.myInf.cycles - cycles) < RACE_MAX_CYCLE_DIFF && cycles != 0 &&
           worldModel.getObjectsConfidence(BALL, 0) >= BEST_CONF;
  }
  if (race) {
    const int a = attentionForIntercept();
    // The server keeps the attention set until it is changed, so an unchanged choice needs no new
    // command.
    return a != attentionNo ? attend(a) : 0;
  }

  if (needBallInNextCycle) {
    const int a = findBestAttentionPlayerForBall();
    // Written after the search because the search itself reads the previous attentionNo. If it
    // finds nobody or the player himself, the cases below get their turn.
    attentionNo = static_cast<short>(a);
    if (a != 0 && a != me) return attend(a);
  }
  if (needOffsideInNextCycle) {
    const int a = findBestAttentionPlayerForOffside();
    attentionNo = static_cast<short>(a);
    if (a != 0 && a != me) return attend(a);
  }
  if (situation.numMyBallController > 0 && m != 0 && m != me) return attend(m);
  return attend(findBestAttentionPlayer());
}

int AuditoryProcess::initializeAttention() {
  // The lists are rebuilt in the first MAX_TEAM_AGENTS - 1 calls and then stay. Players 10 and 11
  // thus keep the list of the zone they were in during those calls.
  if (attentionInitCount_ >= MAX_TEAM_AGENTS - 1) return 0;
  ballOwnerAttentionPlayers();
  notBallOwnerAttentionPlayers();
  attentionInitCount_++;
  return 1;
}

int AuditoryProcess::ballOwnerAttentionPlayers() {
  return locationBasedAttentionSystemWithBall(worldModel.getMyUniformNO());
}

int AuditoryProcess::notBallOwnerAttentionPlayers() {
  return locationBasedAttentionSystemWithoutBall(worldModel.getMyUniformNO());
}

int AuditoryProcess::locationBasedAttentionSystemWithBall(int NO) {
  if (!isUniformNumber(NO)) {
    copyList(bO_AttentionPlayerNO, NO_LIST);
    return 0;
  }
  if (NO < FIRST_ZONE_LISTED_NO) {
    copyList(bO_AttentionPlayerNO, WITH_BALL[NO]);
    return 1;
  }
  const LocationType zone = situation.getLocation(worldModel.getMyAbsPosition());
  // A zone in neither range leaves the list as it was.
  if (zone == LOC_1A || zone == LOC_1B)
    copyList(bO_AttentionPlayerNO, WITH_BALL_BACK[NO]);
  else if (zone >= LOC_2A && zone <= LOC_6)
    copyList(bO_AttentionPlayerNO, WITH_BALL_FORWARD[NO]);
  return 1;
}

int AuditoryProcess::locationBasedAttentionSystemWithoutBall(int NO) {
  // An invalid number gets the empty list, so an older one cannot linger.
  copyList(nBO_AttentionPlayerNO, isUniformNumber(NO) ? WITHOUT_BALL[NO] : NO_LIST);
  return isUniformNumber(NO) ? 1 : 0;
}

int AuditoryProcess::findBestAttentionPlayerForAdvise(int NO) const {
  if (!isUniformNumber(NO) || ADVISORS[NO].count == 0) return 0;
  const AdvisorRow& row = ADVISORS[NO];
  const int me = worldModel.getMyUniformNO();
  const AbsPosition owner = teammatePosition(NO);
  for (int i = 0; i < row.count; i++) {
    const int c = row.candidates[i];
    float limit = row.limit;
    // The owner uses the full limit. For owner 5, player 7 judging himself uses 31 where the owner
    // uses 35; for owner 6, everyone else uses 26 where he uses 30.
    if (NO != me && (row.shorterForEvery || c == me)) limit -= ADVISOR_LIMIT_CUT;
    if (owner.dist(teammatePosition(c)) < limit) return c;
  }
  return row.last;
}

int AuditoryProcess::attentionForIntercept() {
  const Time t = situation.getTime();
  // The memory holds only from one cycle to the very next. After any gap, or on a second call in
  // the same cycle, it starts empty.
  if (lastInterceptAttentionTime_ != t - 1) lastAttnNOForIntercept_ = 0;
  const int m = situation.mostProbTeammateToBall;
  int result;
  if (!isUniformNumber(m)) {
    result = findBestAttentionPlayer();
  } else if (m == worldModel.getOurGoalieNO() ||
             (m == lastAttnNOForIntercept_ &&
              situation.teammateInf[m].cycles > INTERCEPT_STICK_MAX_CYCLES)) {
    // The goalkeeper tells little, and one we already hear long enough: try
    // the quickest other racer.
    const int me = worldModel.getMyUniformNO();
    int best = 0;
    for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
      if (no == me || no == m || !situation.teammateInf[no].valid) continue;
      // The strict comparison leaves a tie with the lower number.
      if (best == 0 || situation.teammateInf[no].cycles < situation.teammateInf[best].cycles)
        best = no;
    }
    // With m at 6 cycles, another racer is taken up to 21 cycles; at 22 he is too slow and m
    // stays.
    result = best == 0 || situation.teammateInf[best].cycles >
                              situation.teammateInf[m].cycles + INTERCEPT_OTHER_MAX_EXTRA
                 ? m
                 : best;
  } else {
    result = m;
  }
  // Remembering the other racer frees m for the next cycle, so in a long race the attention
  // alternates between the two. A goalkeeper as m is passed over each time while a good enough
  // racer exists.
  lastAttnNOForIntercept_ = result;
  lastInterceptAttentionTime_ = t;
  return result;
}

int AuditoryProcess::nearestTeammateToBall(bool negativePath, int skipA, int skipB) const {
  const AbsPosition ball = worldModel.ballPosition();
  const int me = worldModel.getMyUniformNO();
  const int m = situation.mostProbTeammateToBall;
  int best = 0;
  float bestDist = INFINIT;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    const char n = static_cast<char>(no);
    if (no == me || no == skipA || no == skipB) continue;
    // A teammate whose own place is poorly known cannot be judged by his distance to the ball.
    if (worldModel.getObjectsConfidence(TEAMMATE, n) < GOOD_CONF ||
        worldModel.getObjectsUpdateType(TEAMMATE, n) == UNKNOWN_RECOGNITION)
      continue;
    const AbsPosition p = teammatePosition(no);
    const float d = p.dist(ball);
    // Between 2 and 5 from the ball he is taken to be busy with it.
    const bool notBusy = d > TELLER_NEAR_MAX || d < TELLER_TOO_CLOSE;
    bool stands, tells;
    // On the negative path the teller stands level with the ball or beyond it, with 2 to spare, or
    // within 3 of it, and the likeliest teammate to reach the ball qualifies even when busy.
    // Otherwise he must be no more than 1 ahead of the ball, and a busy one is out. At distance 4,
    // only that likeliest teammate passes, and only on the negative path.
    if (negativePath) {
      stands = p.x >= ball.x - BALL_BEHIND_MARGIN || d < BALL_NEAR_DIST;
      tells = notBusy || no == m;
    } else {
      stands = p.x <= ball.x + BALL_AHEAD_MARGIN;
      tells = notBusy;
    }
    if (stands && tells && d < bestDist) {
      bestDist = d;
      best = no;
    }
  }
  return best;
}

int AuditoryProcess::findBestAttentionPlayerForBall() const {
  const AbsVelocity v = worldModel.getObjectsAbsVelocity(BALL, 0);
  // True for a ball that is nearly still, one rolling towards negative x, and one moving exactly
  // sideways while opponents control it.
  const bool negativePath = v.getMagnitude() < BALL_TO_US_MIN_SPEED || v.x < 0 ||
                            (v.x == 0 && situation.numTheirBallController > 0);
  const int m = situation.mostProbTeammateToBall;
  int skipAdviser = 0;
  if (isUniformNumber(m) && !ballAtMyFeetNowOrNext()) {
    const InterceptionInfo& inf = situation.teammateInf[m];
    // With no controller on either side, a teammate who arrives within 2 cycles and before this
    // player is treated as the coming owner, and his advisor is left out of the search.
    const bool nobodyControls =
        situation.numMyBallController == 0 && situation.numTheirBallController == 0;
    if (situation.numMyBallController > 0 ||
        (nobodyControls && inf.valid && inf.cycles <= ADVISOR_SKIP_MAX_CYCLES &&
         inf.cycles < situation.myInf.cycles))
      skipAdviser = findBestAttentionPlayerForAdvise(m);
  }
  // If the ball's data is two cycles old or more, the teammate listened to so far has not kept it
  // fresh, so he is left out and another gets a try.
  const int skipHeard = worldModel.getObjectsConfidence(BALL, 0) <= -2 ? attentionNo : 0;

  // This may be 0 or the player himself; attentionSystem tests for both.
  if (situation.numMyBallController > 0) return m;
  const int a = nearestTeammateToBall(negativePath, skipAdviser, skipHeard);
  return a != 0 ? a : findLocationBasedAttentionPlayerForBall(negativePath);
}

int AuditoryProcess::findLocationBasedAttentionPlayerForBall(bool negativePathFlag) const {
  const AbsPosition ball = worldModel.ballPosition();
  const float y = static_cast<float>(ball.y);
  // Fixed numbers for when no known teammate fits. In zone LOC_1B with the ball at y = 10, the
  // negative path gives 7 and the other 3. The answer can be the player's own number, which the
  // caller passes over.
  switch (situation.getLocation(ball)) {
    case LOC_1A: return bySide(y, 3, 4);
    case LOC_1B: return negativePathFlag ? bySide(y, 7, 8) : bySide(y, 3, 4);
    case LOC_2A:
    case LOC_2B:
    case LOC_2: return negativePathFlag ? bySide(y, 10, 11) : bySide(y, 7, 8);
    case LOC_3A:
    case LOC_4A:
    case LOC_5A: return 9;
    case LOC_3B:
    case LOC_4B:
    case LOC_5B: return 6;
    case LOC_6: return bySide(y, 10, 11);
    default: return 0;
  }
}

int AuditoryProcess::findBestAttentionPlayerForOffside() const {
  const AbsPosition ball = worldModel.ballPosition();
  // Means something only when numMyBallController is above 0, which is tested before it is used.
  const int controller = situation.myBallController[0];
  if (situation.numMyBallController > 0 && ball.x > OFFSIDE_TELLER_BALL_X &&
      (controller == OFFSIDE_SPEAKER_A || controller == OFFSIDE_SPEAKER_B))
    return controller;
  const float y = static_cast<float>(ball.y);
  // The sides are swapped against the ball search: for y > 0 this asks 8 where that one asks 7, in
  // line with ballSign, which lets the wing player across from the ball tell the line.
  return ball.x > OFFSIDE_FORWARD_BALL_X ? bySide(y, 8, 7) : bySide(y, 9, 6);
}

int AuditoryProcess::findBestAttentionPlayer() const {
  for (int c : nBO_AttentionPlayerNO) {
    if (!isUniformNumber(c)) continue;
    const int conf = worldModel.getObjectsConfidence(TEAMMATE, static_cast<char>(c));
    // Takes the first listed teammate whose data is between 3 and 49 cycles old by its confidence:
    // a fresher one has little new to tell, and an older one is passed over.
    if (conf >= FALLBACK_CONF_OLDEST && conf <= FALLBACK_CONF_NEWEST) return c;
  }
  if (situation.mostProbTeammateToBall != 0) return situation.mostProbTeammateToBall;
  // The last resort ignores confidence, and is 0 when the player has no list.
  return nBO_AttentionPlayerNO[0];
}

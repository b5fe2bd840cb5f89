// The verdicts of the cycle set-up: whether I go for the ball, wait where it
// comes or block the opponent who is about to get it. T is the teammate and O
// the opponent first to the ball; c() their interception cycles.
#include <cmath>

#include "ConfigurationData.h"
#include "Decision.h"
#include "Formations.h"
#include "Perception.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {
// Uniform numbers start at 1 while the formation's table is indexed from 0, so number 1 looks up
// entry 0.
PlayerPost myPost() { return formations.getPlayerType(worldModel.getMyUniformNO() - 1); }

AbsPosition opponentPosition(int no) {
  return worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(no));
}

// A player's distance as last seen.
float seenDistance(ObjectTypes type, int no) {
  return worldModel.getObjectsRelPosition(type, static_cast<char>(no)).dist;
}

bool isForwardPost(PlayerPost post) {
  return post == PT_MIDFIELDER_CENTER || post == PT_MIDFIELDER_WING || post == PT_ATTACKER_WING ||
         post == PT_ATTACKER;
}

// The wing posts by the numbers the formations give them.
bool isWingMidfielderNO(int no) { return no == PLUS_Y_WING_MID_NO || no == MINUS_Y_WING_MID_NO; }

// Goes by uniform number, not by post, so it can disagree with myPost() if the formation hands out
// posts differently.
bool isFrontThreeNO(int no) {
  return no == PLUS_Y_WING_ATTACKER_NO || no == MINUS_Y_WING_ATTACKER_NO || no == STRIKER_NO;
}
}  // namespace

// The order matters: the general race against the teammate comes first, the role's own rules then
// correct it, and the block verdict comes last because it reads interceptFlag and clears it when a
// block wins. blockFlag is not reset at the top, since the goalkeeper's block analysis still reads
// it as the verdict of the cycle before.
int Decision::analyseInterceptAndBlockMode() {
  interceptFlag = false;
  positioning = false;
  const bool ours = situation.numMyBallController > 0 || worldModel.isBallKickable(SELF, 0);
  // While our side alone controls the ball, a block left over from an earlier cycle must not live
  // on.
  if (!situation.ballFree && situation.numTheirBallController == 0 && ours) {
    interceptFlag = false;
    blockFlag = false;
  }
  if (situation.judgeGameState() == GS_MY_PLACEKICK) {
    analyseInterceptAndPosModeForMyPlaceKick();
    return 1;
  }
  const PlayerPost post = myPost();
  // These posts leave with interceptFlag false and blockFlag as it stood, unless it was cleared
  // above.
  if (isForwardPost(post)) return 1;  // their playing decisions judge for themselves
  analyseInterceptModeForAll();
  if (post == PT_GOALKEEPER) {
    analyseInterceptModeForGoalie();
    analyseBlockModeForGoalie();
    return 1;
  }
  analyseInterceptModeForDeffender();
  if (post == PT_DEFENDER_SWEEPER || post == PT_DEFENDER_WING)
    analyseBlockModeForDeffender();
  else
    analyseBlockModeForGoalie();  // a player without a post
  return 1;
}

int Decision::analyseInterceptModeForAll() {
  interceptFlag = false;
  const int mate = situation.mostProbTeammateToBall;
  const int opp = situation.mostProbOpponentToBall;
  const int cMe = situation.myInf.cycles;
  // The teammate's values mean something only if mateGiven holds; each use below is guarded by it
  // or comes after the exit for no teammate.
  const int cMate = situation.mateInf(mate).cycles;
  const bool mateGiven = isUniformNumber(mate);
  const bool mateHeard = situation.mateInf(mate).updateType == HEAR;
  const float mateDist = mateGiven ? seenDistance(TEAMMATE, mate) : 0;
  const float mateMargin = mateDist / VERDICT_DIST_PER_CYCLE + 1;

  if (mateGiven && cMe - cMate > mateMargin) return 1;
  if (mateGiven && ((mateHeard && cMate - cMe >= 0) || (!mateHeard && cMate - cMe >= mateMargin) ||
                    cMate == cMe)) {
    interceptFlag = true;
    return 1;
  }
  // In such a race perception picks the one teammate who goes. The goalkeeper must pass a further
  // test: his meeting point lies in the central part of the penalty area, or he is there no later
  // than the opponent.
  if (situation.raceIntercept) {
    if (!perception.amIMostProbTeamateToBall()) return 1;
    if (!worldModel.amIGoalie()) {
      interceptFlag = true;
      return 1;
    }
    const AbsPosition p = situation.myInf.point;
    const bool centralInBox = configurationData.ourPenaltyArea.isWithin(p) &&
                              std::fabs(p.y) < GOALIE_PENALTY_HALF_Y;
    interceptFlag = centralInBox || cMe <= situation.oppInf(opp).cycles;
    return 1;
  }
  if (!mateGiven) {
    interceptFlag = true;
    return 1;
  }
  const int wholeMargin = static_cast<int>(mateDist) / static_cast<int>(VERDICT_DIST_PER_CYCLE);
  interceptFlag = (!mateHeard && cMate - cMe >= wholeMargin) || situation.lastSkillType == DRIBBLE;
  return 1;
}

// Corrects the general verdict, mostly by withdrawing it. The one case that adds an interception
// is a wing defender nearest to the ball while the opponents control it. Each early return leaves
// the verdict reached so far.
int Decision::analyseInterceptModeForDeffender() {
  const PlayerPost post = myPost();
  const AbsPosition me = worldModel.getMyAbsPosition();
  if (!interceptFlag && situation.ballControllerTeam == OPPONENT_TEAM && post == PT_DEFENDER_WING)
    interceptFlag = amINearestToBall();
  // A slow ball known only from a teammate's word is not worth the run.
  if (worldModel.getObjectsAbsVelocity(BALL, 0).getMagnitude() < HEARD_BALL_SLOW_SPEED &&
      worldModel.getObjectsUpdateType(BALL, 0) == HEAR && situation.numTheirBallController == 0) {
    interceptFlag = false;
    return 1;
  }
  if (post == PT_DEFENDER_SWEEPER && situation.myInf.point.x > SWEEPER_INTERCEPT_MAX_X) {
    interceptFlag = false;
    return 1;
  }
  const int opp = situation.mostProbOpponentToBall;
  if (!isUniformNumber(opp)) return 1;
  const int cMe = situation.myInf.cycles;
  // The margin is one cycle plus one per VERDICT_DIST_PER_CYCLE between us. Leaving here also
  // skips the two withdrawals below, so a clear lead keeps the run even for a ball far ahead.
  if (situation.oppInf(opp).cycles - cMe >
      opponentPosition(opp).dist(me) / VERDICT_DIST_PER_CYCLE + 1)
    return 1;  // he is clearly slower
  if (worldModel.ballPosition().x - me.x > DEFENDER_BALL_AHEAD_X) {
    interceptFlag = false;
    return 1;
  }
  const int mate = situation.mostProbTeammateToBall;
  if (isUniformNumber(mate) && situation.mateInf(mate).cycles == cMe &&
      situation.lastSkillType == MARK)
    interceptFlag = false;
  return 1;
}

int Decision::analyseBlockModeForDeffender() {
  blockFlag = false;
  const int opp = situation.mostProbOpponentToBall;
  if (!isUniformNumber(opp)) return 1;
  const PlayerPost post = myPost();
  const bool sweeper = post == PT_DEFENDER_SWEEPER;
  const int mate = situation.mostProbTeammateToBall;
  const bool mateGiven = isUniformNumber(mate);
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsPosition ball = worldModel.ballPosition();
  const AbsPosition oppPos = opponentPosition(opp);
  const float dBall = me.dist(ball);
  const float dOpp = me.dist(oppPos);
  float mateToOpp = INFINIT;
  worldModel.getNearestObjectInSetToPoint(TEAMMATE_TEAM, oppPos, mateToOpp, true, VERY_GOOD_CONF,
                                          0);
  const int cMe = situation.myInf.cycles;
  const int cOpp = situation.oppInf(opp).cycles;
  const int cMate = situation.mateInf(mate).cycles;
  const bool free = situation.ballFree;

  if ((mateGiven && cMate == 0 && situation.mateInf(mate).valid) ||
      worldModel.isBallKickable(SELF, 0))
    return 1;  // our side has the ball
  // A teammate who beats the opponent to a free ball makes a block needless; equal cycles do not
  // count as beating him.
  if (mateGiven && free && cOpp - cMate > 0) return 1;

  if (cMe - cOpp <= DEFENDER_RACE_CYCLES && free) {
    if (interceptFlag) {
      // The lead over the opponent that keeps an interception from becoming a block. With a wait
      // of 2 and me at 5 cycles, an opponent at 7 lets me run on, while one at 6 makes me block.
      const int wait =
          situation.haveIBeenBallController && situation.numTheirBallController == 0
              ? CONTROLLER_BLOCK_WAIT
              : FREE_BALL_BLOCK_WAIT;
      if (situation.lastSkillType == DRIBBLE || cOpp - cMe >= wait) return 1;
      // Outside his area the sweeper neither intercepts nor blocks.
      if (sweeper && !isPointInMyEffectiveArea(oppPos)) {
        interceptFlag = false;
        return 1;
      }
    } else {
      // Without an interception verdict a block needs both ball and opponent near me. A teammate
      // clearly closer to him normally takes over, but not when the danger is in front of our goal
      // and the opponent is right beside me.
      const bool closeInBox = dOpp < DEFENDER_BLOCK_OPP_CLOSE && worldModel.isBallInOurPenaltyArea() &&
                              ball.x < DEFENDER_BLOCK_GOAL_X;
      if (!(dBall < DEFENDER_BLOCK_NEAR && dOpp < DEFENDER_BLOCK_NEAR &&
            (mateToOpp + TEAMMATE_CLOSER_SLACK > dOpp || closeInBox)))
        return 1;
    }
    interceptFlag = false;
    // In the deep, wide corner the sweeper ends with both flags false, so he holds his position.
    blockFlag = !(sweeper && oppPos.x < SWEEPER_CORNER_X && std::fabs(oppPos.y) > SWEEPER_CORNER_Y);
    return 1;
  }

  // The place to defend: where the opponent will meet a free ball, or the ball itself once it is
  // held.
  const AbsPosition q = free ? situation.oppInf(opp).point : ball;
  // Wide near our goal line the sweeper does not block. He loses the interception as well only
  // from SWEEPER_CORNER_KEEP_Y outwards.
  if (q.x < SWEEPER_GOAL_LINE_X && std::fabs(q.y) > SWEEPER_GOAL_LINE_Y && sweeper) {
    if (std::fabs(q.y) >= SWEEPER_CORNER_KEEP_Y) interceptFlag = false;
    return 1;
  }
  // The teammate nearest to that point; near our line only the back four count.
  const int lastNO = ball.x <= worldModel.getStrategicPosition(0).x + BACK_LINE_BALL_AHEAD_X
                         ? BACK_LINE_LAST_NO
                         : MAX_TEAM_AGENTS - 1;
  const int myNO = worldModel.getMyUniformNO();
  // 0 stands for no teammate, as uniform numbers start at 1. The strict comparison below lets the
  // lower number win equal distances.
  int nearest = 0;
  float nearestDist = INFINIT;
  for (int no = 1; no <= lastNO; no++) {
    if (no == myNO || !situation.mateInf(no).valid) continue;
    const float d = worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(no)).dist(q);
    if (d < nearestDist) {
      nearest = no;
      nearestDist = d;
    }
  }
  if ((nearest != 0 && me.dist(q) > nearestDist + TEAMMATE_CLOSER_SLACK) ||
      (sweeper && !isPointInMyEffectiveArea(q))) {
    interceptFlag = false;
    return 1;
  }
  interceptFlag = false;
  blockFlag = dBall < DEFENDER_BLOCK_BALL_NEAR && dOpp < DEFENDER_BLOCK_NEAR &&
              (mateToOpp + TEAMMATE_CLOSER_SLACK > dOpp ||
               (dOpp < DEFENDER_BLOCK_OPP_CLOSE && ball.x < DEFENDER_BLOCK_OWN_HALF_X));
  return 1;
}

namespace {
// Whether I had better wait on the ball's path than run to it.
bool shouldStayForBall(int opp, int cMe, int cOpp) {
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsPosition ball = worldModel.ballPosition();
  const AbsVelocity vel = worldModel.getObjectsAbsVelocity(BALL, 0);
  // A ball rolling back towards our side is worth waiting for only when it is already far enough
  // forward.
  const bool movesUsefully = vel.getMagnitude() > STAY_MIN_BALL_SPEED &&
                             (vel.x > 0 || ball.x > STAY_ATTACK_BALL_X);
  // A ball at rest has no line to wait on.
  if (!movesUsefully) return false;
  const bool oppLate = !isUniformNumber(opp) || cOpp - cMe > STAY_OPP_LATE_CYCLES;
  // The ball comes my way if its direction is within 90 degrees of the line from it to me. The
  // difference has to be normalized: 170 and -170 are 20 degrees apart but subtract to 340.
  const bool comesMyWay =
      std::fabs(dirNormalize(vel.angle() - (me - ball).angle())) <= 90;
  if (!oppLate || !comesMyWay || worldModel.storedBallDistance() <= STAY_MIN_BALL_DIST ||
      situation.ballControllerTeam != TEAMMATE_TEAM || situation.raceIntercept ||
      me.x >= STAY_MAX_X)
    return false;
  const Line path(Ray(ball, vel));
  const float lineDist = path.dist(me);
  const AbsPosition point = situation.myInf.point;
  const bool exception = lineDist < STAY_MAX_LINE_DIST && std::fabs(point.y) > std::fabs(me.y) &&
                         sign(point.y) == sign(me.y);
  if (exception) return false;
  const bool nearCentre = cMe > STAY_CENTRE_MIN_CYCLES && lineDist <= STAY_CENTRE_LINE_DIST &&
                          ball.dist(AbsCoordinates(0, 0)) <= STAY_CENTRE_DIST;
  const bool nearLine = cMe > STAY_MIN_CYCLES && lineDist < STAY_MAX_LINE_DIST;
  if (!nearCentre && !nearLine) return false;
  const AbsPosition wait(path.projectPoint(me));
  // Waiting must save time. The smaller reach asks me to get properly within kicking distance of
  // the path; with 2 spare cycles and 10 for the interception, 7 to the waiting point is enough
  // and 8 is not.
  const int n = worldModel.predictNrCyclesToPoint(
      SELF, 0, wait, configurationData.kickableArea - STAY_REACH_SLACK, true);
  return n < cMe - STAY_SPARE_CYCLES;
}

// The blocking reach of my post.
float blockReach(PlayerPost post, bool tired) {
  const AbsPosition me = worldModel.getMyAbsPosition();
  const float stamina = worldModel.getMyStamina();
  // The order of the tests counts: a wing midfielder in the far zone without the stamina for it
  // goes on to the middle zone's test, and only then does low stamina shorten the reach.
  if (post == PT_MIDFIELDER_WING) {
    if (me.x > WING_BLOCK_FAR_MIN_X && me.x < WING_BLOCK_FAR_MAX_X && stamina > WING_BLOCK_FAR_STAMINA)
      return WING_BLOCK_FAR;
    if (me.x > WING_BLOCK_MID_MIN_X && me.x < WING_BLOCK_MID_MAX_X) return WING_BLOCK_MID;
    return stamina < WING_BLOCK_LOW_STAMINA ? WING_BLOCK_NEAR : WING_BLOCK_DEFAULT;
  }
  // Tiredness shortens the reach of these posts alone; any other post keeps the full distance.
  const bool tiring = post == PT_MIDFIELDER_CENTER || post == PT_ATTACKER || post == PT_ATTACKER_WING;
  return tiring && tired ? MID_BLOCK_TIRED_DIST : MID_BLOCK_DIST;
}
}  // namespace

// Refines the interceptFlag it finds, step by step: waiting on the path, keeping the run, giving
// it up, then blocking. blockFlag is written only in the last branches, so the earlier exits leave
// it as it stood.
int Decision::analyseInterceptModeForMidFielder() {
  stayForBallFlag = false;
  const PlayerPost post = myPost();
  const int myNO = worldModel.getMyUniformNO();
  const int mate = situation.mostProbTeammateToBall;
  const int opp = situation.mostProbOpponentToBall;
  const int cMe = situation.myInf.cycles;
  const int cMate = situation.mateInf(mate).cycles;
  const int cOpp = situation.oppInf(opp).cycles;
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsPosition ball = worldModel.ballPosition();
  const AbsPosition myPoint = situation.myInf.point;

  if (!interceptFlag && situation.ballControllerTeam == OPPONENT_TEAM)
    interceptFlag = amINearestToBall();
  const Rectangle& nearGoal = configurationData.location6;
  // Near that zone the attacker goes too, even if a seen teammate is a few cycles quicker, but not
  // if the teammate is already at the ball.
  if (situation.ballFree && situation.mateInf(mate).updateType == SEE &&
      situation.lastBallControllerTeam == TEAMMATE_TEAM && post == PT_ATTACKER &&
      (nearGoal.isWithin(me) || nearGoal.isWithin(ball)) && cMe - cMate <= ATTACKER_NEAR_GOAL_CYCLES &&
      cMate > 0)
    interceptFlag = true;
  // Waiting does not end the analysis: the block branches below can still set blockFlag beside
  // stayForBallFlag.
  if (shouldStayForBall(opp, cMe, cOpp)) {
    interceptFlag = false;
    stayForBallFlag = true;
  }

  // A point off the pitch is not run to.
  const bool offPitch = std::fabs(myPoint.x) > OFF_PITCH_X || std::fabs(myPoint.y) > OFF_PITCH_Y;
  // With no opponent to fear, or none quicker than my interception, the verdict is final except
  // for a meeting point off the pitch.
  if (!isUniformNumber(opp) || (interceptFlag && cOpp >= cMe)) {
    if (offPitch) interceptFlag = false;
    return 1;
  }
  const AbsPosition oppPos = opponentPosition(opp);
  const float dOpp = me.dist(oppPos);
  // Turns false in a close, short race where my way to the ball is clearly longer than the
  // opponent's, which then counts against going on with the interception.
  bool first = true;
  // Beyond it only a free ball tells the front three to go on.
  if (ball.x > MID_FREE_BALL_X && myNO > BACK_LINE_LAST_NO && !isWingMidfielderNO(myNO))
    first = situation.ballFree;
  else if (cOpp - cMe <= MID_RACE_CYCLES &&
           me.dist(myPoint) - MID_RACE_POINT_SLACK > oppPos.dist(situation.oppInf(opp).point) &&
           min(cMe, cOpp) <= MID_RACE_MAX_CYCLES)
    first = false;
  // An interception that gets this far is one the opponent reaches sooner, so it goes on only for
  // a free ball and while the test above still favours me.
  if (interceptFlag && cOpp - cMe <= dOpp / VERDICT_DIST_PER_CYCLE + MID_KEEP_INTERCEPT_SLACK &&
      situation.ballFree && first) {
    if (offPitch) interceptFlag = false;
    return 1;
  }

  const bool tired = worldModel.getMyStamina() < TIRED_STAMINA && ball.x < TIRED_BALL_X;
  float giveUp = post == PT_MIDFIELDER_CENTER || post == PT_MIDFIELDER_WING ? MID_GIVE_UP_MIDFIELD
                                                                             : MID_GIVE_UP_OTHERS;
  if (tired && (post == PT_MIDFIELDER_CENTER || post == PT_ATTACKER || post == PT_ATTACKER_WING))
    giveUp = 0;
  if (cMe - cOpp > dOpp / VERDICT_DIST_PER_CYCLE + giveUp && situation.ballFreeCycles > MID_GIVE_UP_FREE_CYCLES) {
    interceptFlag = false;
    return 1;
  }
  // Their number 1 is not a target for the block rules below; the verdict so far stands.
  if (opp == 1) return 1;

  const float reach = blockReach(post, tired);
  // The front three leave a block deep in our half to the players behind.
  const bool zonePermit = !(isFrontThreeNO(myNO) && me.x < ZONE_PERMIT_MIN_X);
  if (situation.ballFree && zonePermit && cMate > cMe) {
    const float e = worldModel.isPlayerTackled(OPPONENT, static_cast<char>(opp), TACKLE_SEEN_CYCLES)
                        ? INFINIT
                        : me.dist(situation.oppInf(opp).point);
    interceptFlag = false;
    blockFlag = e < reach || dOpp <= MID_BLOCK_CLOSE_DIST;
    return 1;
  }
  if (situation.numMyBallController == 0 && (cMate > cMe || !situation.ballFree)) {
    float h = INFINIT;
    const int j = worldModel.getNearestObjectInSetToPoint(TEAMMATE_TEAM, oppPos, h, false,
                                                          VERY_GOOD_CONF, 0);
    // A teammate nearer to the opponent by more than the slack takes the block, unless he has been
    // tackled.
    const bool mateNotCloser =
        isUniformNumber(j) &&
        (h >= dOpp - TEAMMATE_CLOSER_SLACK ||
         worldModel.isPlayerTackled(TEAMMATE, static_cast<char>(j), TACKLE_SEEN_CYCLES));
    interceptFlag = false;
    blockFlag = mateNotCloser && dOpp < reach && zonePermit;
    return 1;
  }
  if (cMe - cOpp > dOpp / VERDICT_DIST_PER_CYCLE && situation.lastSkillType == BLOCK) {
    interceptFlag = false;
    blockFlag = true;
  }
  return 1;
}

// The goalkeeper and the sweeper are told by role, the others by uniform number. A number without
// a case has no area, so the answer is false.
bool Decision::isPointInMyEffectiveArea(AbsPosition point) {
  if (worldModel.amIGoalie()) return isPointInEffectiveAreaGoalKeeper(point);
  if (myPost() == PT_DEFENDER_SWEEPER) return isPointInEffectiveAreaSweeper(point);
  switch (worldModel.getMyUniformNO()) {
    // The digits in the names do not match here: number 3 uses Wing2's areas and number 2 uses
    // Wing3's.
    case 3: return isPointInEffectiveAreaWing2(point);
    case 2: return isPointInEffectiveAreaWing3(point);
    case 6: return isPointInEffectiveAreaWing6(point);
    case 7: return isPointInEffectiveAreaWing7(point);
    case 8: return isPointInEffectiveAreaWing8(point);
    case 9: return isPointInEffectiveAreaWing9(point);
    case 10: return isPointInEffectiveAreaCenter(point);
    default: return false;
  }
}

namespace {
bool inEither(const Rectangle& a, const Rectangle& b, AbsPosition p) {
  return a.isWithin(p) || b.isWithin(p);
}
}  // namespace

bool Decision::isPointInEffectiveAreaSweeper(AbsPosition point) {
  const ConfigurationData& c = configurationData;
  if (inEither(c.locationB1, c.locationC1, point)) return true;
  // The point is moved towards the middle before the second test. With a shift of 2, y = 15 is
  // tested as 13 and y = -15 as -13, which widens the area on both sides.
  if (situation.lastSkillType != BLOCK) return false;
  // While blocking the sweeper follows a little wider.
  const AbsPosition shifted(AbsCoordinates(static_cast<float>(point.x),
                                           static_cast<float>(point.y - sign(point.y) * SWEEPER_AREA_BLOCK_SHIFT)));
  return inEither(c.locationB1, c.locationC1, shifted);
}

// locationB1 belongs to the sweeper's area too, as does locationC1 in Wing3's, so a point there
// can be claimed by two players.
bool Decision::isPointInEffectiveAreaWing2(AbsPosition point) {
  return inEither(configurationData.locationA1, configurationData.locationB1, point);
}

bool Decision::isPointInEffectiveAreaWing3(AbsPosition point) {
  return inEither(configurationData.locationC1, configurationData.locationD1, point);
}

bool Decision::isPointInEffectiveAreaWing6(AbsPosition point) {
  return inEither(configurationData.locationC2, configurationData.locationD2, point);
}

bool Decision::isPointInEffectiveAreaWing7(AbsPosition point) {
  return inEither(configurationData.locationA2, configurationData.locationB2, point);
}

bool Decision::isPointInEffectiveAreaWing8(AbsPosition point) {
  return inEither(configurationData.locationC3, configurationData.locationD3, point);
}

bool Decision::isPointInEffectiveAreaWing9(AbsPosition point) {
  return inEither(configurationData.locationA3, configurationData.locationB3, point);
}

// Shares locationB3 with Wing9 and locationC3 with Wing8, so these areas overlap as well.
bool Decision::isPointInEffectiveAreaCenter(AbsPosition point) {
  return inEither(configurationData.locationB3, configurationData.locationC3, point);
}

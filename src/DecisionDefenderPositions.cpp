/*
 * Computes the point a defender should hold in the current cycle. The wing and sweeper routines
 * share one course: update the line's x limit, estimate a reference ball, read the formation post
 * for it, then, while the adjustment window is open, shift that post by how far partners are off
 * theirs and turn it into a step up or a retreat. Each role keeps its own line state between
 * calls, so the limit and the start of the window carry over. Partner shifts are computed in y
 * times the side sign, which lets one formula serve both sides.
 */
#include <cmath>

#include "Decision.h"
#include "Formations.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

// The line limit for the ball's x; previous where x falls between bands.
float lineLimit(float ballX, float previous) {
  // Both ends are exclusive, so a ball exactly on a band's edge does not match that band. The
  // first match wins, even over the offside rule below.
  for (int i = 0; i < DEFENDER_LINE_BANDS; i++)
    if (ballX > DEFENDER_LINE_BAND_LOW[i] && ballX < DEFENDER_LINE_BAND_HIGH[i])
      return DEFENDER_LINE_BAND_MAX_X[i];
  if (ballX > DEFENDER_LINE_OFFSIDE_BALL_X) return worldModel.calculateMaxAllowableXPos();
  return previous;
}

// A partner seen too long ago, or only guessed, is taken at his formation post.
bool isPartnerUnsure(short no, int minConf) {
  const char c = static_cast<char>(no);
  return worldModel.getObjectsConfidence(TEAMMATE, c) < minConf ||
         worldModel.getObjectsUpdateType(TEAMMATE, c) == UNKNOWN_RECOGNITION;
}

// The gap of a partner to his post, in the side's own y: none unless it is
// large enough on my side of the ball.
float partnerGapY(float gapY, float sideBallY, bool ignoreOwnSide) {
  if (sideBallY < DEFENDER_SIDE_BALL_Y) return gapY < DEFENDER_GAP_Y ? 0 : gapY + DEFENDER_GAP_Y;
  // With the ball out on my side there is no threshold: a positive gap counts in full and a
  // negative one as none.
  return gapY < 0 || ignoreOwnSide ? 0 : gapY;
}

// How far a sweeper drops back after a partner behind his post.
float pullBack(float gapX) {
  return min((std::fabs(gapX) - SWEEPER_PULL_OFFSET) * SWEEPER_PULL_SHARE, SWEEPER_PULL_MAX);
}

}  // namespace

// The back four by number: 2 and 3 hold the +y side, 4 and 5 the -y side
// (the formations file lays them out so).
float Decision::defenderSideOf(short no) {
  return no == 2 || no == 3 ? 1.0f : -1.0f;
}

void Decision::startDefenderLine(DefenderLineState& line) {
  // The first call starts the clock, so the adjustment window is measured from then and not from
  // an unset time.
  if (!line.started) {
    line.started = true;
    line.time = situation.getTime();
  }
  // Has to precede the post lookups made later in the same call, which read from this shared
  // object.
  formations.setFormation(FT_4231_DEFENSIVE);
  // The old limit goes in as the fallback, so between bands the line stays where it was instead of
  // jumping.
  line.maxX = lineLimit(static_cast<float>(worldModel.ballPosition().x), line.maxX);
}

AbsPosition Decision::defenderReferenceBall() const {
  const AbsPosition ball = worldModel.ballPosition();
  const AbsVelocity vel = worldModel.getObjectsAbsVelocity(BALL, 0);
  const int freeCycles = situation.ballFreeCycles;
  const double ahead = ball.x - worldModel.getMyAbsPosition().x;
  const bool soonWon = freeCycles >= DEFENDER_EXPECT_FREE_MIN && freeCycles <= DEFENDER_EXPECT_FREE_MAX &&
                       ahead > DEFENDER_EXPECT_AHEAD_MIN && ahead < DEFENDER_EXPECT_AHEAD_MAX;
  const bool fastBall = freeCycles >= DEFENDER_EXPECT_FAST_FREE_MIN &&
                        freeCycles <= DEFENDER_EXPECT_FAST_FREE_MAX &&
                        std::fabs(vel.x) > DEFENDER_EXPECT_FAST_VEL_X &&
                        vel.getMagnitude() > DEFENDER_EXPECT_FAST_SPEED;
  AbsPosition ballPos = ball;
  if (soonWon || fastBall) {
    const int opp = *mostProbOpponentToBall;
    const int mate = *mostProbTeammateToBall;
    // Whoever gets there first; an opponent only when clearly faster.
    if (amIMostProbTeamateToBall() && opp != 0) {
      // The difference is negative when the opponent arrives first: 4 cycles for him against 7 for
      // me gives -3.
      ballPos = opponentInf[opp].cycles - myInf->cycles < DEFENDER_OPP_FIRST_MARGIN
                    ? opponentInf[opp].point
                    : myInf->point;
    } else if (!amIMostProbTeamateToBall() && opp != 0 && mate != 0) {
      ballPos = opponentInf[opp].cycles - teammateInf[mate].cycles < DEFENDER_OPP_FIRST_MARGIN
                    ? opponentInf[opp].point
                    : teammateInf[mate].point;
    }
  }
  // Applies to the seen and the expected ball alike, so the whole line is laid out for a ball
  // slightly nearer our goal.
  ballPos.x -= DEFENDER_BALL_BACK_X;
  return ballPos;
}

bool Decision::defenderAdjusts(DefenderLineState& line, const AbsPosition& ballPos,
                               const AbsPosition& position, short firstNO, short secondNO) {
  // Restarts the window while the ball is near the post in x or any distance behind it. It runs
  // before the number check, so the clock is kept whoever calls. Once the ball is further ahead,
  // adjusting lasts DEFENDER_ADJUST_CYCLES more, the last one included.
  if (ballPos.x - position.x < DEFENDER_NEAR_LINE_X) line.time = situation.getTime();
  const short me = worldModel.getMyUniformNO();
  if (me != firstNO && me != secondNO) return false;
  return situation.getTime() - line.time <= DEFENDER_ADJUST_CYCLES;
}

void Decision::adjustWingDefender(AbsPosition& position, const AbsPosition& ballPos,
                                  const AbsPosition& ballPos1, float maxX) {
  const short me = worldModel.getMyUniformNO();
  const float s = defenderSideOf(me);
  const short partner = me == 2 ? 3 : 4;
  const char p = static_cast<char>(partner);
  // Uses the ball before the wing's forward push, because the sweeper's own routine does not push
  // it; otherwise the partner would seem out of place when he is not.
  const AbsPosition partnerPost = formations.getStrategicPosition(partner, ballPos1, maxX);
  const AbsPosition partnerPos = worldModel.getObjectsAbsPosition(TEAMMATE, p);
  const bool unsure = isPartnerUnsure(partner, DEFENDER_PARTNER_MIN_CONF);
  // An unsure partner leaves both gaps at zero, yet the base shifts below still apply.
  float distY = 0;
  float distX = 0;
  if (!unsure) {
    distY = static_cast<float>(partnerPost.y - partnerPos.y);
    distX = static_cast<float>(partnerPost.x - partnerPos.x) +
            DEFENDER_PARTNER_CONF_X * worldModel.getObjectsConfidence(TEAMMATE, p);
  }
  const int mate = *mostProbTeammateToBall;
  const int opp = *mostProbOpponentToBall;
  const bool infFlag =
      (mate != 0 && myInf->cycles - teammateInf[mate].cycles <= WING_INTERCEPT_MARGIN) ||
      (mate == 0 && myInf->cycles <= WING_INTERCEPT_ALONE_CYCLES);
  const float sideBallY = s * static_cast<float>(ballPos.y);
  distY = s * partnerGapY(s * distY, sideBallY, infFlag);
  const float baseY = sideBallY >= -WING_SHIFT_Y_WIDE_Y && sideBallY < DEFENDER_SIDE_BALL_Y
                          ? WING_SHIFT_Y_NEAR_BASE
                          : WING_SHIFT_Y_BASE;
  // The cap covers only the partner's share, with the base added on top. For x below, the cap
  // covers the base as well.
  const float shiftY = min(std::fabs(distY) * WING_SHIFT_Y_SHARE, WING_SHIFT_Y_MAX) + baseY;
  const float shiftX =
      min(max(distX - WING_SHIFT_X_GAP, 0.0f) + WING_SHIFT_X_BASE, WING_SHIFT_X_MAX);
  // Multiplying by the side sign makes a positive shift point inwards for both: y falls for number
  // 2 and rises for number 5.
  position.y -= s * shiftY;
  position.x -= shiftX;

  // Keep within reach of the partner.
  const bool centre = (ballPos.y > -WING_CENTRE_BALL_Y && ballPos.y < WING_CENTRE_BALL_Y) ||
                      ballPos.x < WING_DEEP_BALL_X;
  const AbsPosition partnerAt = unsure ? partnerPost : partnerPos;
  // Zero means no limit. The chase case is tested first, so it takes precedence over the centre
  // case.
  float limit = 0;
  if (partner == mate && opp != 0 && teammateInf[partner].cycles > opponentInf[opp].cycles &&
      myInf->cycles - teammateInf[partner].cycles >= DEFENDER_OPP_FIRST_MARGIN)
    limit = WING_PARTNER_CHASE_GAP_Y;
  else if (centre)
    limit = WING_PARTNER_GAP_Y;
  // Only pulls inwards, never out. Were the limit 7, number 5 at y -20 with his partner at -8
  // would be 12 away and be set to -15.
  if (limit > 0 && s * (position.y - partnerAt.y) > limit) position.y = partnerAt.y + s * limit;
}

void Decision::adjustSweeper(AbsPosition& position, const AbsPosition& ballPos, float maxX) {
  const short me = worldModel.getMyUniformNO();
  const float s = defenderSideOf(me);
  // Number 3 watches 2 outside and 4 inside; number 4 watches 5 and 3. The caller lets no other
  // number through.
  const short wing = me == 3 ? 2 : 5;
  const short other = me == 3 ? 4 : 3;
  const AbsPosition wingPost = formations.getStrategicPosition(wing, ballPos, maxX);
  const AbsPosition otherPost = formations.getStrategicPosition(other, ballPos, maxX);
  const AbsPosition wingPos = worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(wing));
  const AbsPosition otherPos = worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(other));
  const AbsPosition my = worldModel.getMyAbsPosition();
  float distX = static_cast<float>(wingPost.x - wingPos.x);
  float distY = static_cast<float>(otherPost.y - otherPos.y);
  float distX1 = static_cast<float>(otherPost.x - otherPos.x);
  // Clears the y gap only; the x gap to the same partner has its own confidence test further down.
  if (isPartnerUnsure(other, SWEEPER_PARTNER_MIN_CONF)) distY = 0;
  const float sideBallY = s * static_cast<float>(ballPos.y);
  distY = s * partnerGapY(s * distY, sideBallY, false);

  const bool wingSeen =
      worldModel.getObjectsConfidence(TEAMMATE, static_cast<char>(wing)) >= DEFENDER_PARTNER_MIN_CONF;
  // A positive gap means the wing defender is behind his post. He is followed back only with the
  // ball on our side and me well ahead of him; the other sweeper is followed wherever the ball is.
  distX = sideBallY > SWEEPER_SIDE_BALL_Y && my.x > wingPos.x + SWEEPER_PULL_GAP_X && wingSeen &&
                  distX > 0
              ? pullBack(distX)
              : 0;
  const bool otherSeen =
      worldModel.getObjectsConfidence(TEAMMATE, static_cast<char>(other)) >= DEFENDER_PARTNER_MIN_CONF;
  distX1 = my.x > otherPos.x + SWEEPER_PULL_GAP_X && otherSeen && distX1 > 0 ? pullBack(distX1) : 0;

  float baseY = SWEEPER_SHIFT_Y_CENTRE_BASE;
  if (sideBallY <= -DEFENDER_SIDE_BALL_Y) baseY = SWEEPER_SHIFT_Y_FAR_BASE;
  if (sideBallY >= DEFENDER_SIDE_BALL_Y) baseY = SWEEPER_SHIFT_Y_NEAR_BASE;
  const float shiftY = min(std::fabs(distY) * SWEEPER_SHIFT_Y_SHARE, SWEEPER_SHIFT_Y_MAX) + baseY;
  position.y -= s * shiftY;
  // The larger pull counts, not the sum, so two partners lying deep do not drop the sweeper twice.
  position.x -= max(distX, distX1);
}

AbsPosition Decision::defenderStepUpOrFallBack(const AbsPosition& position,
                                               const AbsPosition& ballPos, bool wing) const {
  const AbsPosition my = worldModel.getMyAbsPosition();
  const float s = defenderSideOf(worldModel.getMyUniformNO());
  const double dx = position.x - my.x;
  const int freeCycles = situation.ballFreeCycles;
  // The way still to go must be long enough against ballFreeCycles. A sweeper must also be nearly
  // level with his post in y, since the step below ignores the post's y.
  const bool stepUp = dx > DEFENDER_STEP_UP_DX && dx + DEFENDER_STEP_FREE_SLACK >= freeCycles &&
                      (wing || std::fabs(position.y - my.y) < SWEEPER_STEP_UP_MAX_DY);
  if (stepUp) {
    const float body = worldModel.getMyBodyDir();
    // With the body roughly up field the step follows it, so no turn is needed first; otherwise it
    // points straight along x.
    if (body > -DEFENDER_STEP_BODY_DIFF && body < DEFENDER_STEP_BODY_DIFF)
      return my + AbsCoordinates(DEFENDER_STEP_DIST, 0).rotate(body);
    return my + AbsCoordinates(DEFENDER_STEP_DIST, 0);
  }
  const bool fallBack = dx < DEFENDER_FALL_BACK_DX && -dx + DEFENDER_STEP_FREE_SLACK >= freeCycles;
  if (!fallBack) return position;
  const float k = wing ? WING_FALL_BACK_BALL_Y : SWEEPER_FALL_BACK_BALL_Y;
  // The same test on both sides: a ball well to the +y side.
  if (ballPos.y > my.y + k) return my - AbsCoordinates(DEFENDER_STEP_DIST, 0);
  const float wideY = wing ? WING_FALL_BACK_WIDE_Y : SWEEPER_FALL_BACK_WIDE_Y;
  const float ballWideY = wing ? WING_FALL_BACK_BALL_WIDE_Y : SWEEPER_FALL_BACK_BALL_WIDE_Y;
  const float sideMyY = s * static_cast<float>(my.y);
  // Out wide with the ball wide too, and not much wider than the post, he keeps his y and drops
  // straight back.
  if (sideMyY >= wideY && s * ballPos.y > ballWideY &&
      sideMyY <= s * position.y + DEFENDER_FALL_BACK_KEEP_Y)
    return AbsCoordinates(DEFENDER_FALL_BACK_X, static_cast<float>(my.y));
  // Otherwise the retreat is held to wideY in side terms: if that were 15, number 5 at y -20 would
  // get min(20, 15) and so -15.
  return AbsCoordinates(DEFENDER_FALL_BACK_X, s * min(sideMyY, wideY));
}

AbsPosition Decision::getStrategicPositionForDefenderWing() {
  DefenderLineState& line = defenderWingLine;
  startDefenderLine(line);
  AbsPosition ballPos = defenderReferenceBall();
  // Copied before the push below, as the partner's post needs the unpushed ball.
  const AbsPosition ballPos1 = ballPos;
  const AbsPosition my = worldModel.getMyAbsPosition();
  // A ball that is distant but not far ahead is moved up field, which changes the post and also
  // the window and step tests that follow.
  if (ballPos.x - my.x < WING_FAR_BALL_AHEAD_X && my.dist(ballPos) > WING_FAR_BALL_DIST)
    ballPos.x += WING_FAR_BALL_PUSH_X;
  AbsPosition position = formations.getStrategicPosition(worldModel.getMyUniformNO(), ballPos, line.maxX);
  if (!defenderAdjusts(line, ballPos, position, 2, 5)) return position;
  adjustWingDefender(position, ballPos, ballPos1, line.maxX);
  return defenderStepUpOrFallBack(position, ballPos, true);
}

// Takes the same course as the wing routine but without the push, so one reference ball serves for
// his own post and those of both partners.
AbsPosition Decision::getStrategicPositionForDefenderSweeper() {
  DefenderLineState& line = defenderSweeperLine;
  startDefenderLine(line);
  const AbsPosition ballPos = defenderReferenceBall();
  AbsPosition position = formations.getStrategicPosition(worldModel.getMyUniformNO(), ballPos, line.maxX);
  if (!defenderAdjusts(line, ballPos, position, 3, 4)) return position;
  adjustSweeper(position, ballPos, line.maxX);
  return defenderStepUpOrFallBack(position, ballPos, false);
}

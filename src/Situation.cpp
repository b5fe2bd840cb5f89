/*
 * Keeps the agent's clocks and decides from them when to wait for a see and when to send. A new
 * server cycle resets the per-cycle flags, timer steps then move the milliseconds on and trigger
 * the deadline send, and each see stamps its arrival time. From the last see and the view
 * frequency comes the expected time of the next, which the blocking test reads. Offside margins
 * and the zone lookup are separate helpers.
 */
#include "Situation.h"

#include "ActionHandle.h"
#include "ConfigurationData.h"

namespace {
const float OFFSIDE_MARGIN = 2;
const float MY_OFFSIDE_MARGIN = 1;

double widthFactor(ViewWidth width) {
  switch (width) {
    case VW_NARROW:
      return 0.5;
    case VW_NORMAL:
      return 1;
    case VW_WIDE:
      return 2;
    default:
      // An unknown width makes the whole view frequency 0.
      return 0;
  }
}

double qualityFactor(ViewQuality quality) { return quality == VQ_HIGH ? 1 : 0.5; }

TimeData later(TimeData t, int milliSeconds) {
  t.milliSecond += milliSeconds;
  t.normalize();
  return t;
}
}  // namespace

// A line at x 30 gives 28 here and 29 in getMyOffSideX.
float OffsideSituation::getOffSideX() const {
  return static_cast<float>(offsideSegment_.point1.x - OFFSIDE_MARGIN);
}

float OffsideSituation::getMyOffSideX() const {
  return static_cast<float>(myOffsideSegment_.point1.x - MY_OFFSIDE_MARGIN);
}

void OffsideSituation::setHearOffsideX(float x) {
  hearOffsideX = x;
  flagHearOffsideX = true;
}

Situation::Situation()
    : heardReceiverProbConf(), sendFlag_(false), serverTime_(0), milliSecond_(0),
      viewFrequency_(0), remaineSeeFromPreviousCycle_(false), decisionFlag_(false),
      senseRecieved_(false), seeRecieved_(false), side_(static_cast<Side>(0)), hasHole(false) {}

void Situation::initializeDuringMatch(GameState gs, bool drop) {
  if (gs != GS_PLAYING || drop) {
    dribbleAngle = 0;
    inStateDanger = false;
    lastSkillBeIntercept = ETC_SKILLS;
  }
  // Danger is kept only while we keep dribbling out of it.
  if (inStateDanger && lastSkillBeIntercept != DRIBBLE) inStateDanger = false;
}

int Situation::setServerTime(int serverTime) {
  serverTime_ = serverTime;
  actionHandle.setServerTime(serverTime);
  ContactManager::start();
  milliSecond_ = 0;
  // Counts sense_body messages rather than copying the server's number, so the two clocks can
  // drift apart. The pass flag's age below is measured on this one, after the step.
  time_.time++;
  time_.milliSecond = 0;
  decisionFlag_ = false;
  sendFlag_ = false;
  senseRecieved_ = true;
  seeRecieved_ = false;
  if (receiverPassFlag && time_.time - receiverPassFlagTime > PASS_RECEIVER_FLAG_CYCLES)
    receiverPassFlag = false;
  updateSkillsMemory();
  flagHearOffsideX = false;
  isCollision = false;
  return 1;
}

// Once a sense_body has come, 100 shows as 0 while 101 stays 101.
short Situation::shownMilliSecond(short ms) const {
  // A late sense_body lets the count run on past 100; only 100 itself wraps.
  return ms == 100 && senseRecieved_ ? 0 : ms;
}

bool Situation::isDeadlineStep(short ms) const {
  return shownMilliSecond(ms) > SEND_DEADLINE_MS && !sendFlag_;
}

// The clock is stored before the send. If nothing primary goes out, sendFlag_ stays false and the
// next step past the deadline tries again.
int Situation::setMilliSecond(short ms) {
  milliSecond_ = shownMilliSecond(ms);
  time_.milliSecond = milliSecond_;
  if (isDeadlineStep(ms)) sendData();
  return 1;
}

int Situation::calculateViewFrequency(ViewWidth width, ViewQuality quality) const {
  // The cast cuts off fractions: a sendStep of 150 would give 300 for wide and high quality, but
  // 37 for narrow and low.
  return static_cast<int>(configurationData.sendStep * widthFactor(width) *
                          qualityFactor(quality));
}

int Situation::setViewFrequency(int viewFrequency) {
  viewFrequency_ = viewFrequency;
  previousSeeTimeData_ = seeTimeData_;
  tempSeeTimeData_ = later(seeTimeData_, viewFrequency_);
  return 1;
}

int Situation::setSeeTime() {
  seeRecieved_ = true;
  seeTimeData_ = time_;
  // An early see drives this cycle's decision.
  if (!decisionFlag_ && time_.milliSecond <= SEE_DRIVEN_LAST_MS) tempSeeTimeData_ = time_;
  // A see that arrives after the decision is marked as left over; setHaveDecision clears the mark,
  // while a new cycle does not.
  remaineSeeFromPreviousCycle_ = decisionFlag_;
  return 1;
}

bool Situation::getNextSeeCondition(int viewFrequency, bool efficiency) const {
  TimeData next = later(seeTimeData_, viewFrequency == 0 ? viewFrequency_ : viewFrequency);
  int nextCycle = time_.time + 1;
  if (!efficiency) return next.time <= nextCycle;
  return next.time < nextCycle || (next.time == nextCycle && next.milliSecond <= SEE_DRIVEN_LAST_MS);
}

bool Situation::isBlockedSenseProcess() const {
  // Sees arriving this often block at once, whatever time the next one is expected.
  if (viewFrequency_ < MIN_UNBLOCKED_VIEW_FREQUENCY) return true;
  return tempSeeTimeData_.time <= time_.time && tempSeeTimeData_.milliSecond <= SEE_DRIVEN_LAST_MS;
}

int Situation::setHaveDecision() {
  decisionFlag_ = true;
  remaineSeeFromPreviousCycle_ = false;
  return 1;
}

// The return value is 0 either way; success shows only in sendFlag_.
int Situation::sendData() {
  if (actionHandle.sendServerData()) sendFlag_ = true;
  return 0;
}

LocationType Situation::getLocation(AbsPosition position) const {
  // The zone number indexes this array directly, so its order must match LocationType. Where
  // rectangles overlap, the earlier one wins.
  const Rectangle* zones[] = {
      &configurationData.location1_a, &configurationData.location1_b,
      &configurationData.location2_a, &configurationData.location2_b,
      &configurationData.location3_a, &configurationData.location3_b,
      &configurationData.location4_a, &configurationData.location4_b,
      &configurationData.location5_a, &configurationData.location5_b,
      &configurationData.location6};
  for (int zone = LOC_1A; zone <= LOC_6; zone++)
    if (zones[zone]->isWithin(position)) return static_cast<LocationType>(zone);
  return LOC_ILLEGAL;
}

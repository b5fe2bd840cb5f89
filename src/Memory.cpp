/*
 * Rolls the skill and dribble records over to a new cycle and clears what was heard, reading each
 * old value before overwriting it.
 */
#include "Memory.h"

int Memory::updateSkillsMemory() {
  if (skillType != INTERCEPT) lastSkillBeIntercept = skillType;
  // Dribbling with the neck aligned is still dribbling.
  SkillsType skill = skillType == DRIBBLE_ALIGN_NECK_WITH_BODY ? DRIBBLE : skillType;
  if (skill == DRIBBLE) {
    // lastSkillType is still the previous cycle's here, so three dribbles in a row give -1, -2,
    // -3.
    dribbleDuration = lastSkillType == DRIBBLE ? dribbleDuration - 1 : -1;
    if (dribbleType != DT_HOLD_BALL) holdBallDuration = MIN_INFINITY;
    dribbleType = DT_EMPTY;
  } else {
    lastDribbleType = dribbleType;
    dribbleType = DT_EMPTY;
    dribbleDuration = MIN_INFINITY;
    holdBallDuration = MIN_INFINITY;
  }
  lastSkillType = skill;
  skillType = ETC_SKILLS;

  hearInf.valid = false;
  hearInfNO = 0;
  hearInfDisableNO = 0;
  hearBallController = 0;
  sayNO = 0;
  hearRace = false;
  return 1;
}

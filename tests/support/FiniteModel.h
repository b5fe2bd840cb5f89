// What a datagram, however corrupt, must never leave behind: a number that
// is not finite in the world model or in a command the player sends. Used by
// the hostile-input tests and the fuzz target alike, so header-only.
#ifndef KESTADUN_FINITE_MODEL_H
#define KESTADUN_FINITE_MODEL_H

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "WorldModel.h"

namespace finite_model {

inline bool finite(const AbsCoordinates& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

inline bool finite(const RelCoordinates& p) {
  return std::isfinite(p.dist) && std::isfinite(p.dir);
}

// The first record of worldModel holding a number that is not finite, as
// "what NO"; empty when every one is finite.
inline std::string firstNonFinite() {
  const WorldModel& w = worldModel;
  if (!finite(w.getMyAbsPosition()) || !finite(w.getMyRelPosition())) return "self position";
  if (!finite(w.getMyAbsVelocity()) || !finite(w.getMyRelVelocity())) return "self velocity";
  if (!std::isfinite(w.getMyHeadDir()) || !std::isfinite(w.getMyBodyDir()))
    return "self directions";
  if (!finite(w.getMyPredictedPos())) return "self prediction";
  if (!std::isfinite(w.getMyStamina())) return "self stamina";
  if (!finite(w.getObjectsAbsPosition(BALL, 0)) || !finite(w.getObjectsRelPosition(BALL, 0)))
    return "ball position";
  if (!finite(w.getObjectsAbsVelocity(BALL, 0))) return "ball velocity";
  const ObjectTypes teams[2] = {TEAMMATE, OPPONENT};
  for (ObjectTypes type : teams)
    for (char no = 1; no < MAX_TEAM_AGENTS; no++) {
      bool ok = finite(w.getObjectsAbsPosition(type, no)) &&
                finite(w.getObjectsAbsVelocity(type, no)) &&
                std::isfinite(w.getPlayerBodyDir(type, no)) &&
                std::isfinite(w.getPlayerHeadDir(type, no));
      if (!ok) return std::string(type == TEAMMATE ? "teammate " : "opponent ") +
                      std::to_string(no);
    }
  return "";
}

// Whether a command text holds a number printed from nan or inf. The say,
// last in a datagram, is team-message letters and may spell anything.
inline bool hasNonFiniteNumber(const char* text) {
  const char* say = std::strstr(text, "(say ");
  const char* end = say ? say : text + std::strlen(text);
  for (const char* p = text; p < end; p++) {
    char a = static_cast<char>(std::tolower(static_cast<unsigned char>(p[0])));
    if (a != 'n' && a != 'i') continue;
    char word[4] = {a, 0, 0, 0};
    for (int k = 1; k < 3 && p + k < end; k++)
      word[k] = static_cast<char>(std::tolower(static_cast<unsigned char>(p[k])));
    // A number stands after a blank or a sign.
    bool afterNumberStart = p > text && (p[-1] == ' ' || p[-1] == '-' || p[-1] == '+');
    if (afterNumberStart && (std::strcmp(word, "nan") == 0 || std::strcmp(word, "inf") == 0))
      return true;
  }
  return false;
}

}  // namespace finite_model

#endif

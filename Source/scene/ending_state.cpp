/*
 * Keeps one EndingState per game object in a static map keyed by the object's address; EndingOf
 * creates a default record on first lookup, and ForgetEnding erases it.
 */
#include "scene/ending_state.h"

#include <map>

namespace scene {
namespace {

std::map<const CScreenStage*, EndingState>& Records() {
  static std::map<const CScreenStage*, EndingState> records;
  return records;
}

}  // namespace

EndingState& EndingOf(const CScreenStage& s) { return Records()[&s]; }

void ForgetEnding(const CScreenStage& s) { Records().erase(&s); }

}  // namespace scene

// The pushes of one scene frame, merged from the players' records: the steps read their button rules
// from it.
#pragma once
#include <cstdint>

struct SceneControls {
  int32_t moveX = 0;  // -1, 0 or +1
  int32_t moveY = 0;
  int32_t punch = 0;  // 0 or 1
  int32_t kick = 0;
  int32_t select = 0;
  int32_t start = 0;
};

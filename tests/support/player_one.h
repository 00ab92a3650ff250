// Player 1's fighter among the game's characters.
#pragma once
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"

namespace testing_support {

// Player 1's fighter, or null.
inline Chara* PlayerOne(const CScreenStage& s) {
  for (Chara* c : s.charas)
    if (c && c->status && c->status->playerNo == 1) return c;
  return nullptr;
}

}  // namespace testing_support

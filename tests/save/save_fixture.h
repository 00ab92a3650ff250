// A small story game for the save-file tests: party members, outsiders with their planners, four party
// records, families, settings and progress, all owned by the game object once added.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/screen_stage.h"

struct Status;

namespace savetest {

// Appends a party member (or an outsider) with a planner whose four orders are given.
Status& AddMember(CScreenStage& g, const std::string& name, std::array<uint8_t, 4> orders = {},
                  bool outsider = false);
void AddFamily(CScreenStage& g, int32_t processIndex);

// The golden game: two members (one holding a person, one with no moves and an empty name), one
// outsider with a two-byte name, four parties with full and empty lists, and every setting set.
void MakeGoldenGame(CScreenStage& g);

// A readable copy of a file's bytes with CR and LF made visible, for failure messages.
std::string Visible(const std::string& bytes);

}  // namespace savetest

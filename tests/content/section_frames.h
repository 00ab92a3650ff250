// Frames of stage play on the sections the build made: a new story is started the way a player starts
// it, then each section is put in place of the first one (its stage file, its pictures and its
// background; the party stays, everything else goes), and frames are stepped and drawn by the game's
// own stage-play frame.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/screen_stage.h"

namespace sectionframes {

struct Section {
  std::string file;  // "Stage2-1", "Stage1-1s", "DuelStage0"
  int stage = 0, area = 0;
  bool duel = false, variant = false;
};
// Every section file of the built data folder, in name order.
std::vector<Section> BuiltSections();

// Runs a new story to its first frame of stage play in a copy of the built data and hands the game
// object to `body`.
void WithStoryStarted(const std::function<void(CScreenStage&)>& body);
// Puts `section` in place of the section being played and the party at its first stand points, with
// every member but player 1's fighter out of play.
void ShowSection(CScreenStage& s, const Section& section);
// Draws the frame as stage play does.
void DrawFrame(CScreenStage& s);
// A pixel of the frame drawn last, as 0xRRGGBB.
uint32_t FramePixel(const CScreenStage& s, int x, int y);

}  // namespace sectionframes

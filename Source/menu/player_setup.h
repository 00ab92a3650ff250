// The player set-up (mode -2, CScreenStage::PlayerSetupMenu, also entered after a load) and the
// rules that other screens and the tests share.
#pragma once
#include <cstdint>
#include <vector>

class CScreenStage;

namespace setup {

// The most computer partners the set-up allows beside `players` players, by the two partner items of
// the special equipment (value 2 is on): one by default, two with the first item, three with both,
// never more than four fighters, none beside four players.
int32_t PartnerLimit(int32_t players, const std::vector<uint8_t>& specialItems);

// Punch on "确定": the chosen fighters start play on the current stage. A new story (initNextFrame
// set) gets the families of its starting rows; every family is placed anew on the map; a game that was
// not loaded takes the new-game settings on stage 0, area 0. Stage play runs from the next frame.
void StartGame(CScreenStage& s);
// Releases the voices that the opening scene loaded (the introduction's from slot 2, the computer
// phrases' from slot 36, every event voice), leaving their slots empty.
void ReleaseSceneVoices();

}  // namespace setup

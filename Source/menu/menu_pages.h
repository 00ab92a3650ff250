// The member pages of the full-screen menus: which person is on which page, and whose page is in use.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

class CScreenStage;
class Chara;

namespace ingame {

// The persons of the stage that have pages, with their pages, in list order: a person of side k >= 1 on
// page k - 1, every other one on the next page from 4. `partySideOnly` lists only sides 0 and up.
std::vector<std::pair<Chara*, int32_t>> PersonPages(const CScreenStage& s, bool partySideOnly);
// currentChara := the last chara whose side is menuPage + 1; unchanged when none is.
void BindCurrentChara(CScreenStage& s);

}  // namespace ingame

// A new enemy fighter entering the current section during play: a minor enemy of a family or a
// story character, built from the data tables, given the first free enemy side, placed on the stage
// and handed a planner that starts to think in the next frame.
#pragma once
#include <cstdint>
#include <functional>

class CScreenStage;
class Chara;
class Human;

namespace play {

struct FighterSource {
  bool minorEnemy = false;
  int32_t person = 0;     // story character as the data names it (before the edit-mode choice)
  int32_t familyRow = 0;  // minor enemy: the family's data row
  int32_t slot = 0;       // minor enemy: its slot 0..19 (name, picture, growth row)
  bool survivor = false;  // a survival member: side -1 and no gauge place
  int16_t facing = 1;
};

enum class Placement { FollowerArea, BossPoint };

// A number below `count` from the game's generator, kept in randomPick.
int32_t DrawPick(CScreenStage& s, size_t count);
// A real number below `n` from the game's generator (the draw × n / 32768, not truncated); its whole
// part is kept in randomPick.
double DrawRealPick(CScreenStage& s, int32_t n);
// The story character that plays person o: each of the four preset slots in turn exchanges the
// character chosen for it in edit mode for the slot's default (0, 2, 4, 5), seeing the value an earlier
// slot gave. Every screen that brings a story character in asks this one routine.
int32_t ReplacePresetCharacter(const CScreenStage& s, int32_t o);
// The highest enemy side (-1, -2, ...) that no chara on the stage holds.
int16_t FirstFreeEnemySide(const CScreenStage& s);
// The follower-area row for a fighter coming from off screen; every draw is kept in randomPick.
int32_t OffScreenFollowerArea(CScreenStage& s);
// The boss-point row farthest from the middle of the view.
int32_t FarthestBossPoint(const CScreenStage& s);

// Builds, lists, places and plans an enemy fighter; returns it (it is the last of `charas`).
// `prepare` runs on the new fighter once it is listed, before its gauges, reset, place and planner.
Human* SpawnFighter(CScreenStage& s, const FighterSource& source, Placement placement,
                    const std::function<void(Human&)>& prepare = {});

// Gives the fighter the gauge pictures of the current stage's scheme.
void SetGaugePictures(CScreenStage& s, Chara& fighter);

// A person joining the party: story character `person` (before the edit-mode choice) built with
// `side` and `hudSlot`, appended to the party without the moves numbered 144 and up, and its planner
// (inactive, no weapon choice) appended to the party's planners. It is neither on the stage nor placed:
// it stands at (x, y) on the ground.
Human* SpawnPartyFighter(CScreenStage& s, int32_t person, int16_t side, int16_t hudSlot, double x = 0, double y = 0);

}  // namespace play

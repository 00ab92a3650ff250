/*
 * Builds a show's fight. SetUpMatch picks the stage from the arena stage index, makes one computer
 * fighter per entrant and builds the versus stage. It then sets the stage and global fields that
 * run a hosted versus fight, with a clock that depends on difficulty. A story entrant takes its
 * build from the rows of the character that plays it. A family entrant's number, less
 * familyEntrantBase, splits into a family row and a member, 20 to a row. Every fighter gets its
 * own side and one planner, so charas and comActions grow together, and the music is opened last.
 */
#include "arena/arena_match.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/item_effect_codes.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "duel/duel_fighters.h"
#include "duel/duel_start.h"
#include "duel/versus_stage.h"
#include "game/game_globals.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "play/new_fighter.h"
#include "play/spawn_fighter.h"
#include "shell/game_random.h"
#include "shell/sound.h"
#include "stage/stage.h"
#include "story/stage_start.h"

namespace arena {

namespace {

template <class Rows>
int64_t Cell(const Rows& rows, int64_t row, int64_t column) {
  // Reads one table cell through the lookup helpers and widens it to int64_t, so callers narrow it
  // to their own field width.
  return int64_t(tables::ValueAt(tables::RowAt(rows, row), column));
}

// A story character: its rows from the character that plays it, its base from its own row.
play::FighterBuild StoryEntrant(const CScreenStage& s, int32_t n) {
  play::FighterBuild b;
  const int32_t k = play::ReplacePresetCharacter(s, n);
  b.name = tables::NameAt(s.charaNames, k);
  b.style = int16_t(Cell(s.charaRows, k, 4));
  b.picture = int32_t(Cell(s.charaRows, k, 0));
  b.mainFace = 1;
  b.person = k;
  b.reward = int32_t(Cell(s.charaRows, k, 6));
  // Only the first growth argument reads n's row. The other two come from k, so a replaced
  // character keeps the base of the character it stands in for.
  play::GrowFighterBuild(s, b, int32_t(Cell(s.charaRows, n, 1)), int32_t(Cell(s.charaRows, k, 2)),
                         int32_t(Cell(s.charaRows, k, 3)));
  // The learned moves are copied only when k has a row in the first byte table.
  if (const auto* moves = tables::RowAt(s.charaBytes[0], k)) b.learned = *moves;
  for (size_t c = 0; c < 4; ++c) b.colourRows[c] = Cell(s.charaRows, k, int64_t(7 + c));
  return b;
}

// Member m of family row f.
play::FighterBuild FamilyEntrant(const CScreenStage& s, int64_t f, int64_t m) {
  play::FighterBuild b;
  b.name = tables::NameAt(tables::RowAt(s.familyTexts, f), m);
  b.style = int16_t(Cell(s.familyBytes, f, 2));
  b.picture = int32_t(m);
  b.mainFace = 0;
  b.person = int32_t(f);
  b.reward = int32_t(Cell(s.familyBytes, f, 3));
  play::GrowFighterBuild(s, b, int32_t(Cell(s.familyBytes, f, 0)), int32_t(m), int32_t(Cell(s.familyBytes, f, 1)));
  // The family colour rows are columns 4..7; a story character's are columns 7..10.
  for (size_t c = 0; c < 4; ++c) b.colourRows[c] = Cell(s.familyBytes, f, int64_t(4 + c));
  return b;
}

// Entrant `slot` on the first object position, on its own side.
Human* MakeEntrant(CScreenStage& s, play::FighterBuild b, int16_t slot) {
  // Side slot+1 matches what ParticipantFighter searches for. Facing alternates: slot 0 gets 1 and
  // slot 1 gets 0.
  b.side = int16_t(slot + 1);
  b.x = s.objectPositionsX[0];
  b.y = s.objectPositionsY[0];
  b.facing = int16_t((slot + 1) % 2);
  b.hudSlot = slot;
  return play::NewFighter(s, std::move(b));
}

// The codes of a story character's item-effect lists switch their bytes on; codes without a byte do
// nothing.
void SwitchItemEffects(const CScreenStage& s, int32_t k, Status& st) {
  const auto& codes = catalogue::kItemEffectCodes;
  auto apply = [&](const std::vector<std::vector<uint8_t>>& lists) {
    if (const auto* list = tables::RowAt(lists, k))
      for (uint8_t code : *list)
        if (code < codes.size()) st.itemEffects[codes[code]] = 1;
  };
  apply(s.charaBytes[1]);
  if (g_difficulty >= 4) apply(s.charaBytes[2]);
}

void CreateFighters(CScreenStage& s) {
  const ArenaState& a = s.arenaState;
  for (size_t i = 0; i < a.arenaEntrants.size(); ++i) {
    const int32_t n = a.arenaEntrants[i];
    const bool story = i < a.entrantIsChara.size() && a.entrantIsChara[i];
    const int64_t v = int64_t(n) - a.familyEntrantBase;
    Human* fighter = MakeEntrant(s, story ? StoryEntrant(s, n) : FamilyEntrant(s, v / 20, v % 20), int16_t(i));
    s.charas.push_back(fighter);
    Status& st = *fighter->status;
    if (story) SwitchItemEffects(s, play::ReplacePresetCharacter(s, n), st);
    const int32_t move = i < a.entrantSpecialMoves.size() ? a.entrantSpecialMoves[i] : 0;
    // Moves 1..6 become special moves 12..17. A move of 0 or out of range leaves the status as
    // built.
    if (move >= 1 && move <= 6) st.specialMove = int16_t(11 + move);
    duel::ApplyDifficulty(st, DifficultyOffset(g_difficulty));
    s.comActions.push_back(duel::MakePlanner(s, fighter));
    // Spirit and stamina are filled after the difficulty is applied, so fighters start full at the
    // maximums that stand by then.
    st.spirit = st.spiritMax;
    st.stamina = st.staminaMax;
  }
}

void OpenMusic(CScreenStage& s, const char* kind, int64_t number) {
  // Kind "Stage" with number 3 opens "Bgms/Stage3.wav" with "Bgms/Stage3.txt"; snprintf truncates
  // paths that do not fit.
  std::snprintf(s.pathBuffer, sizeof s.pathBuffer, "Bgms/%s%lld.wav", kind, static_cast<long long>(number));
  std::snprintf(s.pathBuffer2, sizeof s.pathBuffer2, "Bgms/%s%lld.txt", kind, static_cast<long long>(number));
  s.bgm = new Sound(s.pathBuffer, s.pathBuffer2);
}

// The stage's own music; without it the boss music of a story entrant drawn at random, or silence
// when every entrant is a family member.
void ChooseMusic(CScreenStage& s, int32_t stageNo) {
  if (s.bgm) {
    s.bgm->Pause();
    delete s.bgm;
  }
  s.bgm = nullptr;
  OpenMusic(s, s.duelStageFlag ? "Duel" : "Stage", stageNo);
  const ArenaState& a = s.arenaState;
  // An entrant counts only when it has both an entrant entry and a story flag.
  const size_t count = std::min(a.arenaEntrants.size(), a.entrantIsChara.size());
  bool anyStory = false;
  for (size_t i = 0; i < count; ++i) anyStory = anyStory || a.entrantIsChara[i];
  // The stage music is kept when it loaded or when no entrant is a story character. Otherwise it
  // is replaced by boss music.
  if (s.bgm->buffer || !anyStory) return;
  // Random() is scaled by count/32768, so 20000 with four entrants gives 2. The pick repeats until
  // it lands on a story entrant, and one exists because anyStory held.
  do s.randomPick = int32_t(int64_t(Random()) * int64_t(count) / 32768);
  while (!a.entrantIsChara[size_t(s.randomPick)]);
  const int32_t k = play::ReplacePresetCharacter(s, a.arenaEntrants[size_t(s.randomPick)]);
  delete s.bgm;
  // The boss music number is column 11 of the playing character's row.
  OpenMusic(s, "Boss", Cell(s.charaRows, k, 11));
}

}  // namespace

int16_t MatchMinutes(int32_t difficulty) {
  // Difficulty 0 or 1 gives 2 minutes, 2 or 3 gives 3, and 4..6 gives its own value. Anything
  // above 6 is capped at 6.
  if (difficulty <= 1) return 2;
  if (difficulty <= 3) return 3;
  return int16_t(std::min(difficulty, 6));
}

void SetUpMatch(CScreenStage& s) {
  const duel::StageChoice where = duel::StageAtIndex(s.areaStageCounts, s.arenaStageIndex);
  s.duelStageFlag = where.duel;
  // A stage left from an earlier match is deleted before the new one replaces it.
  delete s.stage;
  s.stage = new Stage(where.stage, where.area, where.duel != 0, false);

  // The fighters exist before the versus stage is built from the same stage and area.
  CreateFighters(s);
  duel::BuildVersusStage(s, where.stage, where.area, g_weaponMaxNum);

  // Mode 0 hands the frame to stage play, with the host and versus globals set.
  s.mode = 0;
  g_host = 1;
  s.fightDraw = 0;
  g_versus = 1;
  s.duelMode = 0;
  // The clock starts at the chosen minutes, 0 seconds and frame 1.
  s.fightClockFrames = 1;
  s.fightClockSeconds = 0;
  s.fightClockMinutes = MatchMinutes(g_difficulty);
  s.modeFrame = 0;
  s.stageStarting = 1;
  s.nextRank = uint8_t(s.arenaState.arenaEntrants.size());
  s.fightEndCount = 64;
  // The arena balloons are dropped so none stays up over the fight.
  menukit::DeleteBalloonList(s.balloons);
  ChooseMusic(s, where.stage);
  story::PlaceListener(s.stage->mapRows);
}

}  // namespace arena

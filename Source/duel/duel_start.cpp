// The start of a free battle, in the frame its map is confirmed: the fighters, the stage side of the
// fight, the survival round, the counters stage play starts from, the music and the listener.
#include "duel/duel_start.h"

#include <algorithm>
#include <cstdio>

#include "duel/duel_fighters.h"
#include "duel/hint_balloons.h"
#include "duel/roster.h"
#include "duel/setup_texts.h"
#include "duel/versus_stage.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"
#include "shell/sound.h"
#include "stage/stage.h"
#include "story/stage_start.h"
#include "text/speak_chara.h"

namespace duel {

namespace {

int32_t Draw(size_t count) { return int32_t(int64_t(Random()) * int64_t(count) / 32768); }

template <typename Rows>
int32_t Cell(const Rows& rows, int64_t row, size_t column) {
  if (row < 0 || size_t(row) >= rows.size() || column >= rows[size_t(row)].size()) return 0;
  return int32_t(rows[size_t(row)][column]);
}

// This round's team from its slice of the team pool, the spawn lists and the fight clock cleared, and
// the team's announcement. A pool without teams starts no round.
void StartSurvivalRound(CScreenStage& s) {
  if (s.teamPool.empty()) return;
  const SurvivalSlice slice = SliceOfRound(s.teamPool.size(), s.survivalRoundsPlayed, s.survivalRounds);
  s.randomPick = Draw(slice.end - slice.first);
  s.survivalFamily = int16_t(s.teamPool[slice.first + uint32_t(s.randomPick)]);
  s.minorEnemySlotsUsed.clear();
  s.minorEnemyCandidates.clear();
  s.fightClockFrames = 0;
  s.fightClockSeconds = 0;
  s.fightClockMinutes = 0;
  const size_t team = size_t(s.survivalFamily);
  const std::string name = team < s.familyNames.size() ? s.familyNames[team] : std::string();
  menukit::EnsureSpeakerSlots(s);
  delete s.speakers[0];
  s.speakers[0] = new SpeakChara(s.StageFont(), name + texts::Stored("的不良！", 20));
  s.speakWait[0] = 500 / (std::max(s.speakSpeed, 0) + 1);
}

// The boss music of a fighter drawn among the places, when the stage's own music did not open: save
// characters and duel characters have one, team members leave the fight silent.
void FallBackToBossMusic(CScreenStage& s) {
  const size_t places = size_t(std::max(s.duelFighterCount, 0));
  s.randomPick = Draw(places);
  if (size_t(s.randomPick) >= s.placeFighters.size()) return;
  const Fighter f = ResolveFighter(s, s.placeFighters[size_t(s.randomPick)]);
  int32_t boss = 0;
  switch (f.kind) {
    case FighterKind::Save: {
      const std::vector<int32_t>* record = SaveRecord(s, f);
      boss = Cell(s.charaRows, record && !record->empty() ? (*record)[0] : -1, 11);
      break;
    }
    case FighterKind::FirstTable: boss = Cell(s.duelCharaRows, f.row, 11); break;
    case FighterKind::SecondTable: boss = Cell(s.duelChara2Rows, f.row, 16); break;
    default: return;
  }
  delete s.bgm;
  std::snprintf(s.pathBuffer, sizeof s.pathBuffer, "Bgms/Boss%d.wav", boss);
  std::snprintf(s.pathBuffer2, sizeof s.pathBuffer2, "Bgms/Boss%d.txt", boss);
  s.bgm = new Sound(s.pathBuffer, s.pathBuffer2);
}

}  // namespace

void ChooseFightMusic(CScreenStage& s) {
  if (s.bgm) {
    s.bgm->Pause();
    delete s.bgm;
  }
  s.bgm = nullptr;
  const char* kind = s.duelStageFlag ? "Duel" : "Stage";
  std::snprintf(s.pathBuffer, sizeof s.pathBuffer, "Bgms/%s%d.wav", kind, s.stageNumber);
  std::snprintf(s.pathBuffer2, sizeof s.pathBuffer2, "Bgms/%s%d.txt", kind, s.stageNumber);
  s.bgm = new Sound(s.pathBuffer, s.pathBuffer2);
  if (!s.bgm->buffer) FallBackToBossMusic(s);
}


SurvivalSlice SliceOfRound(size_t teams, int32_t round, int32_t rounds) {
  // A round count below 1 or a round outside them (only damaged values) is taken as the nearest.
  const uint32_t total = uint32_t(std::max(rounds, 1));
  const uint32_t r = uint32_t(std::clamp<int32_t>(round, 1, int32_t(total)));
  const uint32_t n = uint32_t(teams);
  return {n * (r - 1) / total, n * r / total};
}

void StartFreeBattle(CScreenStage& s) {
  CreateDuelFighters(s);
  BuildVersusStage(s);
  if (s.duelMode == 1) StartSurvivalRound(s);
  ClearHints(s);
  HandFightToStagePlay(s);
  story::PlaceListener(s.stage ? s.stage->mapRows : 0);
}

void HandFightToStagePlay(CScreenStage& s) {
  s.mode = 0;
  s.setupCandidates.clear();
  s.modeFrame = 0;
  s.stageStarting = 1;
  s.nextRank = uint8_t(s.duelFighterCount);
  s.fightEndCount = 64;
  ChooseFightMusic(s);
}

}  // namespace duel

// The ending's frame and its first frame: the records of the ending reached, the picture the scene is
// drawn on, the reset of the story, the voices, the cast of fighters and the townspeople.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "chara/background/neutral_human.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "menu/new_party.h"
#include "platform/raster.h"
#include "scene/ending.h"
#include "scene/ending_state.h"
#include "scene/scene_controls.h"
#include "scene/scene_lines.h"
#include "scene/scene_people.h"
#include "shell/game_random.h"
#include "shell/picture_info.h"
#include "shell/sound.h"
#include "shell/startup_objects.h"
#include "shell/winmain.h"

namespace scene {
namespace {

// Person numbers of the four leader slots, used when presetChoices has fewer than four entries.
// Preset reads entry j from here, so j must stay below 4.
constexpr std::array<int32_t, 4> kSlotDefaults = {0, 2, 4, 5};
// Persons added after the four leaders in EndingCastPersons. One that matches a leader's preset is
// swapped for a slot default.
constexpr std::array<int32_t, 3> kSpecialPersons = {3, 1, 44};
// Persons never drawn as companions, in addition to the four leaders.
constexpr int32_t kNeverCompanion[] = {1, 3, 44, 59};
constexpr size_t kMostCompanions = 3;
constexpr int32_t kEndingTownspeople = 3;
constexpr int32_t kPictureWidth = 640, kPictureHeight = 480;

// For example, presets {7} gives 7 for j = 0 and 4 (the default) for j = 2.
int32_t Preset(const std::vector<int32_t>& presets, size_t j) {
  return j < presets.size() ? presets[j] : kSlotDefaults[j];
}

// Takes the pointer by reference and sets it to null, so stopping the same music a second time
// does nothing.
void StopMusic(Sound*& music) {
  if (!music) return;
  music->Pause();
  delete music;
  music = nullptr;
}

// The picture the ending draws its scene on; one made by an earlier ending goes first.
void MakeEndingPicture(CScreenStage& s) {
  if (s.creditsDC) gdi::DeleteDC(s.creditsDC);
  if (s.creditsBitmap) gdi::DeleteObject(s.creditsBitmap);
  s.creditsDC = nullptr;
  s.creditsBitmap = nullptr;
  // Cleared because it pointed into the pixels of the section just deleted; CreateDIBSection below
  // writes the new section's pointer into it.
  EndingOf(s).creditsBits = nullptr;
  // g_dibHeader is shared, and it keeps the 640×480 size after this call.
  g_dibHeader.biWidth = kPictureWidth;
  g_dibHeader.biHeight = kPictureHeight;
  gdi::BITMAPINFO info{};
  info.bmiHeader = g_dibHeader;
  s.creditsBitmap = gdi::CreateDIBSection(g_windowDC, &info, gdi::DIB_RGB_COLORS, &EndingOf(s).creditsBits, nullptr, 0);
  s.creditsInfo = gdi::BITMAP{};
  // Only when the section was created; otherwise creditsInfo stays zeroed, although the DC below
  // is still made.
  if (s.creditsBitmap) gdi::GetObject(s.creditsBitmap, sizeof s.creditsInfo, &s.creditsInfo);
  s.creditsDC = gdi::CreateCompatibleDC(nullptr);
  if (s.creditsBitmap) gdi::SelectObject(s.creditsDC, s.creditsBitmap);
}

// Saves the old overall and solo records before raising them, so later code can compare them with
// the new ones. A lower difficulty never lowers a record: with a record of 3 and a lowest
// difficulty of 5, previousEndingRecord becomes 3 and the record becomes 5.
void RecordEnding(CScreenStage& s) {
  g_endingSeen[0] = 1;
  s.previousEndingRecord = g_endingSeen[1];
  EndingOf(s).previousSoloEndingRecord = g_endingSeen[2];
  if (g_lowestDifficulty > g_endingSeen[1]) g_endingSeen[1] = g_lowestDifficulty;
  if (g_lowestDifficulty > g_endingSeen[2] && g_soloPlay) g_endingSeen[2] = g_lowestDifficulty;
}

// Must run before ClearStoryState deletes the party. A person held by two fighters is listed
// twice, which doubles that person's weight in PickCompanions' draw.
std::vector<int32_t> CompanionsOf(const CScreenStage& s) {
  std::vector<int32_t> companions;
  for (const Chara* fighter : s.party) {
    if (!fighter) continue;
    const int32_t p = fighter->status->personNo;
    bool initial = false;
    for (size_t j = 0; j < kSlotDefaults.size(); ++j) initial = initial || p == Preset(s.presetChoices, j);
    if (initial || std::find(std::begin(kNeverCompanion), std::end(kNeverCompanion), p) != std::end(kNeverCompanion))
      continue;
    companions.push_back(p);
  }
  return companions;
}

}  // namespace

// The cast is always the four leaders, then three special persons, then the picks. With presets
// {3,2,4,5}, the candidate 3 matches slot 0 and becomes 0, giving {3,2,4,5,0,1,44,...}. A replaced
// candidate is also checked against the later slots, so replacements can chain.
std::vector<int32_t> EndingCastPersons(const std::vector<int32_t>& presetChoices, const std::vector<int32_t>& picked) {
  std::vector<int32_t> cast;
  for (size_t j = 0; j < kSlotDefaults.size(); ++j) cast.push_back(Preset(presetChoices, j));
  for (int32_t candidate : kSpecialPersons) {
    for (size_t j = 0; j < kSlotDefaults.size(); ++j)
      if (Preset(presetChoices, j) == candidate) candidate = kSlotDefaults[j];
    cast.push_back(candidate);
  }
  cast.insert(cast.end(), picked.begin(), picked.end());
  return cast;
}

// Each draw takes the index Random() * n / 32768. The loop ends once `wanted` distinct persons
// have been picked. Empty input gives wanted = 0 and makes no draw; s.randomPick keeps the last
// index drawn.
std::vector<int32_t> PickCompanions(CScreenStage& s, const std::vector<int32_t>& companions) {
  std::vector<int32_t> distinct;
  for (int32_t p : companions)
    if (std::find(distinct.begin(), distinct.end(), p) == distinct.end()) distinct.push_back(p);
  // Two fighters may share a person: the draw ends at three persons or at every person there is.
  const size_t wanted = std::min(distinct.size(), kMostCompanions);
  const int64_t n = int64_t(companions.size());
  std::vector<int32_t> picked;
  while (picked.size() < wanted) {
    s.randomPick = int32_t(int64_t(Random()) * n / 32768);
    const int32_t p = companions[size_t(s.randomPick)];
    if (std::find(picked.begin(), picked.end(), p) == picked.end()) picked.push_back(p);
  }
  return picked;
}

void EnterEnding(CScreenStage& s) {
  RecordEnding(s);
  // The party size is folded into 0..13 to match the 14 challenges; for example, 17 fighters give
  // 3.
  s.challengeIndex = uint8_t(s.party.size());
  while (s.challengeIndex >= 14) s.challengeIndex = uint8_t(s.challengeIndex - 14);
  MakeEndingPicture(s);
  // Must be taken here, because ClearStoryState below deletes the fighters it reads.
  const std::vector<int32_t> companions = CompanionsOf(s);
  s.modeFrame = s.cursorX = s.cursorY = 0;
  StopMusic(s.bgm);
  StopMusic(s.bgm2);

  ClearStoryState(s);

  for (int32_t n = 10; n <= 13; ++n) StoreVoice(g_voiceLists[2], n, "Sounds/quentei%d.wav");
  for (int32_t n = 17; n <= 34; ++n) StoreVoice(g_voiceLists[1], n, "Sounds/event%d.wav");
  s.ProbeSaveSlots();
  s.figureSlots = {0, 1, 2, 3};

  // Each cast index i is also a figure index: the four leaders are 0 to 3 and are not mirrored.
  const std::vector<int32_t> cast = EndingCastPersons(s.presetChoices, PickCompanions(s, companions));
  for (size_t i = 0; i < cast.size(); ++i) {
    s.figureStates.push_back(0);
    s.sceneTimers.push_back(0);
    s.figureOffsets.push_back(0);
    EndingOf(s).figureMirrored.push_back(i > 3 ? 1 : 0);
  }
  // The drawing reads the timers of the cast's own indices.
  if (s.sceneTimers.size() < cast.size()) s.sceneTimers.resize(cast.size(), 0);
  for (int32_t p : cast) {
    // The fighter and its planner are appended in step, so party[i] and partyComActions[i] both
    // belong to cast[i].
    Human* fighter = setup::NewStoryFighter(s, p, p, 1);
    s.party.push_back(fighter);
    s.partyComActions.push_back(setup::NewStoryPlanner(s, fighter, p));
  }
  s.specialItems.assign(18, 0);
  for (int32_t l = 0; l < kEndingTownspeople; ++l) s.charas2.push_back(NewSceneTownsperson(s, l));

  s.eventIndex = 0;
  s.initNextFrame = 0;
  s.talkStep = 0;
  EndingOf(s).fadeCount = 0;
  s.speechShown = 0;
  // normalClear later decides whether the walk ends in the townsperson's farewell or goes straight
  // to the fade.
  if (g_lowestDifficulty >= 3) s.normalClear = 1;
  // Saved after RecordEnding has raised the records.
  s.SaveTotalSave();
}

}  // namespace scene

// Runs every frame. modeStep 0 is the intro, 1 to 6 the talk, and 7 or more the last scene. The
// rolls start only in roll steps and once fadeCount is down to 1 or less.
void CScreenStage::EndingScene() {
  // Clamping to 0 means a negative player count merges no controls at all.
  const SceneControls in = MergeSceneControls(inputs, size_t(std::max(playerCount, 0)));
  // EnterEnding sets initNextFrame back to 0, so the setup runs once.
  if (initNextFrame) scene::EnterEnding(*this);
  BeginSceneFrame();
  if (modeStep == 0)
    PlaySceneIntro(10, 3, false);
  else if (modeStep <= 6)
    scene::RunEndingTalk(*this, in);
  else
    scene::RunEndingLastScene(*this, in);
  scene::DrawEndingScene(*this);
  scene::ComposeEndingFrame(*this);
  if (scene::IsRollStep(modeStep) && scene::EndingOf(*this).fadeCount <= 1) scene::RunEndingRolls(*this);
  UpdateSceneBalloons();
  // Leaves the ending from the intro once introExitCount passes 22.
  if (modeStep == 0 && introExitCount > 22) StartSceneStage(0, 0);
  EndSceneFrame();
}

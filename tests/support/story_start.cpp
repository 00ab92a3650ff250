/*
 * Helpers for tests that start a story from key scripts: reading the kept script files, shifting
 * every frame number in a script by a set count, and putting the game directly into states a
 * script would take long to reach. These are the first family brought onto the section being
 * played and the party sent to another section. The two state helpers write straight into the
 * running CScreenStage.
 */
#include "support/story_start.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "shell/sound.h"
#include "support/build_paths.h"

namespace testing_support {

std::filesystem::path NewStoryKeysFile() { return SourceDir() / "tests/fixtures/new_story.keys"; }

namespace {

// Reads the file whole in binary mode, so its bytes reach the script unchanged.
std::string StoryKeyFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string NewStoryKeys() { return StoryKeyFileText(NewStoryKeysFile()); }

std::string PauseAndSaveKeys() {
  // Return is Punch, Space the pause, Down and Left the arrows.
  return AfterOpening("100 press Space\n150 press Down\n155 press Return\n160 press Return\n165 press Left\n"
                      "170 press Return\n");
}

std::filesystem::path FourPlayerKeysFile() { return SourceDir() / "tests/fixtures/four_players.keys"; }
std::string FourPlayerKeys() { return StoryKeyFileText(FourPlayerKeysFile()); }

// Only a run of digits at the very start of a line is shifted: with frames 55, "100 press Space"
// becomes "155 press Space", and a line without leading digits stays as it is. Every line comes
// out ending in "\n", the last one too.
std::string Later(const std::string& script, uint64_t frames) {
  std::istringstream in(script);
  std::string out, line;
  while (std::getline(in, line)) {
    size_t digits = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    if (digits > 0) line = std::to_string(std::stoull(line.substr(0, digits)) + frames) + line.substr(digits);
    out += line + "\n";
  }
  return out;
}

std::string AfterOpening(const std::string& script) { return Later(script, kOpeningFrames); }

void BringFirstFamilyToSection(CScreenStage& s) {
  // With no family the section and its music are left as they are.
  if (s.families.empty()) return;
  Family& family = *s.families[0];
  family.stageNo = s.stageNumber;
  family.areaNo = s.areaNumber;
  // The old second track is deleted before the new one is made; boss music 3 loads
  // "Bgms/Boss3.wav" with "Bgms/Boss3.txt".
  delete s.bgm2;
  char wave[64], loop[64];
  std::snprintf(wave, sizeof wave, "Bgms/Boss%d.wav", family.bossBgm);
  std::snprintf(loop, sizeof loop, "Bgms/Boss%d.txt", family.bossBgm);
  s.bgm2 = new Sound(wave, loop);
}

// Each chara of player 1 gets the destination, with its shop values cleared to -1. Mode 1 (the
// mode the autopilot treats as the loading screen) with stageEntryStep 0 starts the entry over
// from its first step.
void SendPartyToSection(CScreenStage& s, int32_t stage, int32_t area, int32_t standRow) {
  for (Chara* c : s.charas)
    if (c->status->playerNo == 1) {
      c->status->destination = {stage, area, standRow};
      c->status->shopValues = {-1, -1};
    }
  s.areaChangePlayers = {1};
  s.stageEntryStep = 0;
  s.mode = 1;
}

}  // namespace testing_support

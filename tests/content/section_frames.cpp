/*
 * Lists the built stage files as sections and starts a story run in a scratch copy of the built
 * data. Inside that run it can swap the running stage for any listed section and draw a frame of
 * it. FramePixel then reads the back buffer's pixels as 0xRRGGBB values.
 */
#include "content/section_frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "chara/chara.h"
#include "chara/status.h"
#include "content/data_folder.h"
#include "platform/raster.h"
#include "stage/stage.h"
#include "story/stage_start.h"
#include "support/game_run.h"
#include "support/story_start.h"

namespace sectionframes {

std::vector<Section> BuiltSections() {
  std::vector<Section> sections;
  for (const auto& entry : std::filesystem::directory_iterator(lint::DataPath("Stages"))) {
    if (entry.path().extension() != ".txt") continue;
    const std::string file = entry.path().stem().string();
    Section s;
    s.file = file;
    char look = 0;
    if (std::sscanf(file.c_str(), "DuelStage%d", &s.stage) == 1) {
      s.duel = true;
    } else if (std::sscanf(file.c_str(), "Stage%d-%d%c", &s.stage, &s.area, &look) >= 2) {
      s.variant = look == 's';
    } else {
      continue;
    }
    sections.push_back(s);
  }
  // Directory order is unspecified, so sorting by name gives the same list on every run.
  std::sort(sections.begin(), sections.end(), [](const Section& a, const Section& b) { return a.file < b.file; });
  return sections;
}

void WithStoryStarted(const std::function<void(CScreenStage&)>& body) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  RunFrames(dir, int(testing_support::kStoryStartFrame + 1), body, testing_support::NewStoryKeys());
}

void ShowSection(CScreenStage& s, const Section& section) {
  story::RemoveOldSection(s);
  s.DeleteStages();
  s.stage = new Stage(section.stage, section.area, section.duel, section.variant);
  story::LoadStagePictures(s, section.stage, section.area, section.variant, section.duel);
  story::CreateBackground(s);
  story::ResetPlanners(s);
  for (Chara* c : s.charas) {
    c->ResetForStage(s.stage->mapColumns, s.stage->mapRows);
    if (c->status->side >= 1) s.stage->PlaceAtStandPoint(*c->status, 0);
    // Only player 1 stays in play; every other character is marked out of play.
    c->status->outOfPlay = c->status->playerNo == 1 ? 0 : 1;
  }
  s.mode = 0;
}

void DrawFrame(CScreenStage& s) { s.DrawStageFrame(); }

uint32_t FramePixel(const CScreenStage& s, int x, int y) {
  const gdi::COLORREF c = s.backDC->bitmap->PixelColor(x, y);
  return uint32_t(gdi::GetRValue(c)) << 16 | uint32_t(gdi::GetGValue(c)) << 8 | gdi::GetBValue(c);
}

}  // namespace sectionframes

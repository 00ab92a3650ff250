// The game's own stages (the recipes of data/stages): they validate, load without a finding, carry
// every kind of terrain the stage code acts on, and survive corruption. Also the validator itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "platform/image_files.h"
#include "shell/game_random.h"
#include "stage_fixture.h"
#include "support/build_paths.h"

namespace fs = std::filesystem;

namespace content_stages_test {

using namespace stagetest;

// Collects every .stage recipe under data/stages in the source tree. A recipe that fails to parse
// records a test failure naming the file and the parser's error. The remaining files are still
// read, and only the recipes that parsed are returned.
std::vector<stagegen::Recipe> ContentRecipes() {
  std::vector<stagegen::Recipe> recipes;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(testing_support::SourceDir() / "data/stages")) {
    if (entry.path().extension() == ".stage") files.push_back(entry.path());
  }
  // directory_iterator gives entries in no set order, so the paths are sorted to keep the recipe
  // order, and every test that loops over it, the same on each run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto recipe = stagegen::ParseRecipe(text.str(), error);
    EXPECT_TRUE(recipe.has_value()) << file << ": " << error;
    if (recipe) recipes.push_back(*recipe);
  }
  return recipes;
}

// Writes the bytes to Stages/<name>.txt in a temporary folder and builds the Stage while that
// folder is current, so the constructor reads these bytes. The stage, area and variant arguments
// come from the name itself: "DuelStage3" gives (3, 0, true, false) and "Stage1-2s" gives (1, 2,
// false, true).
std::unique_ptr<Stage> LoadNamed(const stagegen::StageDesc& desc, const std::string& bytes) {
  testing_support::TempDir dir;
  dir.Write("Stages/" + desc.name + ".txt", bytes);
  InFolder in(dir.path());
  int stage = 0, area = 0;
  // sscanf returns how many fields it converted, so 1 means the name is "DuelStage" followed by a
  // number.
  if (std::sscanf(desc.name.c_str(), "DuelStage%d", &stage) == 1) return std::make_unique<Stage>(stage, 0, true, false);
  char variant = 0;  // "Stage1-1s": the other look of a section
  // For a name like "Stage1-2" there is no letter for %c, so variant stays 0 and the last argument
  // is false. A name matching neither pattern loads as stage 0, area 0.
  std::sscanf(desc.name.c_str(), "Stage%d-%d%c", &stage, &area, &variant);
  return std::make_unique<Stage>(stage, area, false, variant == 's');
}

// A few frames of everything the stage does to characters, on a handful of bodies spread over it.
void Exercise(Stage& stage) {
  // The same scenery Status is added twice every frame, so the stage also sees a repeated entry
  // before UpdateMoves runs.
  Status scenery;
  scenery.backType = 0;
  for (int frame = 0; frame < 6; ++frame) {
    stage.AddObject(&scenery);
    stage.AddObject(&scenery);
    stage.UpdateMoves();
    for (int k = 0; k < 6; ++k) {
      // With k from 0 to 5, the bodies spread from x -40 (left of x 0) to 610, from y 300 to 415
      // and from z 0 to 35. moveX runs from 9 down to -11, so some bodies head right and others
      // left.
      Status s = Person(-40 + 130.0 * k, 300 + 23.0 * k, 7.0 * k);
      s.side = int16_t(k % 5 - 2);
      s.hudSlot = int16_t(k);
      s.moveX = 9 - 4.0 * k;
      s.moveY = 3 - 1.5 * k;
      s.moveZ = -6;
      s.wallTouch = 1;
      s.facing = int16_t(k % 2);
      s.kind = int16_t(k == 5 ? 17 : 1);
      // Every placement runs on the same body, each from the position the last one left. Indices
      // like k % 2, k % 3 and k ask for several entries of each point list.
      stage.PlaceAtStandPoint(s, k % 2);
      stage.PlaceInFollowerArea(s, k % 3);
      stage.PlaceAtBossPoint(s, k % 2);
      stage.PlaceAtDuelStandPoint(s);
      stage.PlaceAtWeaponPoint(s, k);
      stage.PlaceAtShopPoint(s, k % 2);
      // Shifting x by 5 * k moves most bodies off their placed point before the checks run.
      s.x += 5.0 * k;
      stage.CheckDamageWall(s);
      stage.CheckWarp(s, Held(k % 3 - 1, k % 2));
      stage.MoveChara(s, 2);
      stage.StopAtMapEdge(s, Held(1 - k % 3));
      stage.CheckAreaChange(s, Held(k % 3 - 1, 1));
      stage.CheckDeleteArea(s);
    }
  }
}

// Besides a clean validation and load, the whole pack must contain at least one slope, water
// floor, air column, delete column and moving part somewhere across all its stages.
TEST(ContentStages, EveryStageValidatesAndLoadsClean) {
  auto recipes = ContentRecipes();
  std::vector<stagegen::StageDesc> stages;
  for (const auto& r : recipes) stages.push_back(r.stage);
  EXPECT_EQ(stagegen::ValidatePack(stages), std::vector<std::string>{});
  std::set<std::string> names;
  bool slopes = false, platform = false, water = false, pit = false, moving = false;
  for (const auto& r : recipes) {
    names.insert(r.stage.name);
    auto stage = LoadNamed(r.stage, stagegen::WriteStageFile(r.stage));
    EXPECT_EQ(stage->loadFailed, 0) << r.stage.name;
    EXPECT_EQ(stage->loadWarnings, std::vector<std::string>{}) << r.stage.name;
    EXPECT_EQ(stage->mapRows, int(r.stage.heights.size()));
    EXPECT_EQ(stage->countryName, r.stage.countryName);
    EXPECT_EQ(stage->moveKind.size(), r.stage.moves.size());
    for (const auto& row : stage->slopeGrid)
      for (int16_t code : row) slopes = slopes || code != 0;
    for (const auto& row : stage->floorGrid)
      for (int16_t code : row) water = water || (code >= 1 && code <= 20);
    platform = platform || !stage->airColumns.empty();
    pit = pit || !stage->deleteCol1.empty();
    for (uint8_t kind : stage->moveKind) moving = moving || kind == 0 || kind == 5;
    Exercise(*stage);
  }
  // names is a set, so each count is 0 or 1, and every one of these four names must be present.
  for (const char* name : {"Stage0-0", "Stage0-1", "Stage0-2", "DuelStage0"}) EXPECT_EQ(names.count(name), 1u) << name;
  // This is one conjunction, so a failure does not say which kind of terrain is missing.
  EXPECT_TRUE(slopes && platform && water && pit && moving);
}

// The builder's .txt must match WriteStageFile exactly. The section picture is 8 pixels per
// playable column and 200 pixels high: 44 columns with outsideLeft 2 give (44 - 4) * 8 = 320
// pixels.
TEST(ContentStages, TheBuilderWritesFilesPicturesAndSounds) {
  testing_support::TempDir out;
  std::ostringstream log;
  ASSERT_TRUE(stagegen::BuildStages(testing_support::SourceDir() / "data/stages", out.path(), log)) << log.str();
  for (const auto& r : ContentRecipes()) {
    const std::string base = "Stages/" + r.stage.name;
    EXPECT_EQ(out.Read(base + ".txt"), stagegen::WriteStageFile(r.stage));
    // The first height row gives the column count. The validator rejects a recipe with no HEIGHT
    // rows (see "no HEIGHT" below).
    const int columns = int(r.stage.heights[0].size());
    gdi::HBITMAP section = gdi::LoadImage(nullptr, (out / (base + ".bmp")).string().c_str(), gdi::IMAGE_BITMAP, 0, 0,
                                          gdi::LR_LOADFROMFILE);
    ASSERT_NE(section, nullptr) << base;
    gdi::BITMAP info;
    gdi::GetObject(section, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, (columns - 2 * r.stage.outsideLeft) * 8);
    EXPECT_EQ(info.bmHeight, 200);
    gdi::DeleteObject(section);
    gdi::HBITMAP objects = gdi::LoadImage(nullptr, (out / (base + "_Object.bmp")).string().c_str(), gdi::IMAGE_BITMAP,
                                          0, 0, gdi::LR_LOADFROMFILE);
    EXPECT_NE(objects, nullptr) << base;
    gdi::DeleteObject(objects);
  }
  EXPECT_TRUE(fs::exists(out / "Sounds/stage_creak.wav"));
}

// Each recipe yields truncated copies, copies with swapped section markers, and one copy full of
// out-of-range values. Every copy must load with fieldType2 below kFieldType2Count and then
// survive Exercise.
TEST(ContentStages, CorruptedCopiesLoadWithoutHarm) {
  for (const auto& r : ContentRecipes()) {
    const std::string bytes = stagegen::WriteStageFile(r.stage);
    std::vector<std::string> copies;
    // Truncated at many places, also inside a line.
    for (size_t cut = 0; cut < bytes.size(); cut += bytes.size() / 23 + 1) copies.push_back(bytes.substr(0, cut));
    // Sections swapped or reversed: end markers moved before their start markers.
    {
      std::string swapped = bytes;
      for (const char* name : {"HEIGHT", "SLOPE", "AIROBJECTHEIGHT", "MOVE", "SHOP", "TIME", "STANDPOINT"}) {
        std::string start = std::string("#") + name + "START#", end = std::string("#") + name + "END#";
        // Only the first occurrence of each marker is used. A section missing either marker is
        // left alone.
        size_t a = swapped.find(start), b = swapped.find(end);
        if (a == std::string::npos || b == std::string::npos) continue;
        // The end marker, normally the later one, is replaced first. The two markers differ in
        // length, so doing it in this order keeps offset a of the earlier start marker valid.
        swapped.replace(b, end.size(), start);
        swapped.replace(a, start.size(), end);
      }
      copies.push_back(swapped);
    }
    // Indices out of range everywhere the file gives one.
    {
      stagegen::StageDesc bad = r.stage;
      // These three changes make the grids ragged: the last height row drops to 3 cells, only 2
      // slope rows remain, and one floor row is dropped.
      bad.heights.back().resize(3);
      bad.slopes.resize(2);
      bad.floors.pop_back();
      for (auto& a : bad.air) a.column = 30000, a.heights.push_back({1, 2, 3, 4, 5, 6, 7, 8, 9});
      bad.air.push_back({-5, -5, -100, {{1}}, {}, {{36, 35}}});
      bad.objects.push_back({0, 0, 1, 1, 0, 32767, -32768, 0, 1, 1, 1});
      bad.warps.push_back({{0, 0, -512, 43, 19, 512}, 0, {-999, 999, 30000}});
      bad.standPoints.push_back({{{-30000, 30000, 30000}, {}, {}, {}}});
      bad.timers.push_back({0, 5, 1});
      // Every copy is checked against kFieldType2Count, and this one gives a value far above it.
      bad.fieldType2 = 200;
      bad.sounds.push_back("../../etc/passwd");
      for (int kind = 0; kind <= 7; ++kind) {
        bad.moves.push_back({0, 0, 99, kind, {-3, -3, 9999, 9999, 5, 300, 300}});
        bad.moves.push_back({9999, 0, -1, kind, {0, 0, 0, 0, 0, 0, 0}});
        bad.moves.push_back(
            {int(bad.timers.size()) - 1, 5, int(bad.air.size()) - 1, kind, {0, 0, 40000, 40000, 1, 1, 1}});
      }
      bad.moveObjects.push_back({300, 9999, 65535, -65535, 0, 99999, 9, 9, {}});
      copies.push_back(stagegen::WriteStageFile(bad));
    }
    for (const std::string& copy : copies) {
      auto stage = LoadNamed(r.stage, copy);
      // This holds for the truncated and swapped copies too, not only the one that sets fieldType2
      // to 200.
      EXPECT_LT(stage->fieldType2, Stage::kFieldType2Count);
      Exercise(*stage);
    }
  }
}

// A 44 by 20 section with outsideLeft 2, no connections and eight distinct duel points must
// validate with no messages. Each case then changes one thing and must draw at least one message.
TEST(StageValidator, NamesWhatTheReaderTakesOnTrust) {
  auto good = FlatStage(44, 20, 2);
  good.name = "Stage0-0";
  good.connect = std::array<int, 4>{-1, -1, -1, -1};
  // k from 0 to 7 places the duel points at x 4, 8, ..., 32 on row 10, all different. The "two
  // places on one duel stand point" case copies point 2 onto point 7.
  for (int k = 0; k < 8; ++k) good.duelPoints[size_t(k)] = {4 + 4 * k, 10, 0};
  ASSERT_EQ(stagegen::ValidatePack({good}), std::vector<std::string>{});
  struct Case {
    const char* what;
    std::function<void(stagegen::StageDesc&)> change;
  } cases[] = {
      {"ragged grid", [](auto& s) { s.slopes[3].pop_back(); }},
      {"no HEIGHT", [](auto& s) { s.heights.clear(); }},
      {"narrow map", [](auto& s) { s.outsideLeft = 4; }},
      {"colour scheme", [](auto& s) { s.fieldType2 = 10; }},
      {"MOVE target",
       [](auto& s) {
         s.timers = {{10, 0, 1}};
         s.moves = {{0, 0, 3, 0, {}}};
       }},
      {"MOVE rectangle",
       [](auto& s) {
         s.timers = {{10, 0, 1}};
         s.moves = {{0, 0, -1, 4, {40, 0, 44, 0, 1, -1, -1}}};
       }},
      {"sound path", [](auto& s) { s.sounds = {"Sounds/" + std::string(89, 'a') + ".wav"}; }},
      {"sound outside", [](auto& s) { s.sounds = {"../x.wav"}; }},
      {"follower box",
       [](auto& s) {
         s.followerAreas = {{3, 0, 0, 4, 2}};
       }},
      {"stand point in a pit",
       [](auto& s) {
         s.deleteAreas = {{0, 0, -5, 5, 5, 5}};
       }},
      {"exit to a missing stand row",
       [](auto& s) {
         // The same exit rectangle as the next case. Only the destination fields differ: here a
         // stand row that is missing, below a section with no file in the pack.
         s.areaChanges = {{{40, 0, 0, 43, 19, 64}, 0, 0, 3, 1}};
       }},
      {"exit to a missing file",
       [](auto& s) {
         s.areaChanges = {{{40, 0, 0, 43, 19, 64}, 4, 0, 0, 1}};
       }},
      {"warp destination",
       [](auto& s) {
         s.warps = {{{1, 1, 0, 3, 3, 9}, 0, {60, 1, 0}}};
       }},
      {"air object outside",
       [](auto& s) {
         // Column 43, row 19 is the last cell of the 44 by 20 map, and each row of the object is
         // two cells wide, so it reaches past the right edge.
         s.air = {{43, 19, 40, {{1, 1}}, {{0, 0}}, {{0, 0}}}};
       }},
      {"text with a comma", [](auto& s) { s.countryName = "a,b"; }},
      {"no CONNECT in area 0", [](auto& s) { s.connect.reset(); }},
      {"over-long line", [](auto& s) { s.introduction = std::string(600, 'x'); }},
      {"section without boss points", [](auto& s) { s.bossPoints.clear(); }},
      {"section without follower areas", [](auto& s) { s.followerAreas.clear(); }},
      {"two places on one duel stand point", [](auto& s) { s.duelPoints[7] = s.duelPoints[2]; }},
      {"WEAPONTYPE without its WEAPONPOINT",
       [](auto& s) {
         s.weaponTypes = {0, 1};
         s.weaponPoints = {{10, 5, 0}};
       }},
  };
  // Each case starts from a fresh copy of good, so only that one change can cause the messages.
  // Only a non-empty result is checked, not what the messages say.
  for (const Case& c : cases) {
    stagegen::StageDesc s = good;
    c.change(s);
    EXPECT_FALSE(stagegen::ValidatePack({s}).empty()) << c.what;
  }
}

}  // namespace content_stages_test

// Stage files: a structured description of one stage file, the writer that turns it into the exact
// bytes the game reads, the validator of what the game's reader takes on trust, and the builder that
// turns the stage recipes of data/stages/ into stage files, their pictures and their sounds.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "font_raster.h"

namespace stagegen {

using Grid = std::vector<std::vector<int>>;

struct Point {
  int column = 0, row = 0, height = 0;
};
// A region: columns col1..col2, rows row1..row2, heights z1..z2 (height units), every bound included.
struct Box {
  int col1 = 0, row1 = 0, z1 = 0, col2 = 0, row2 = 0, z2 = 0;
};
struct AirObject {
  int column = 0, row = 0, base = 0;
  Grid heights, slopes, floors;
};
struct ObjectData {
  int cellX = 0, cellY = 0, cellWidth = 0, cellHeight = 0, layerKind = 0;
  int column = 0, row = 0, z = 0, width = 0, depth = 0, height = 0;
};
struct AreaChange {
  Box box;
  int stage = 0, area = 0, standRow = 0, kind = 0;
};
struct Shop {
  Box box;
  int facility = 0, goods = 0, kind = 0;
  std::array<Point, 4> points{};
};
struct Warp {
  Box box;
  int kind = 0;
  Point destination;
};
struct FollowerArea {
  int col1 = 0, row1 = 0, height = 0, col2 = 0, row2 = 0;
};
struct Timer {
  int limit = 0, start = 0, repeat = 0;
};
struct MoveGraphic {
  int left = 0, top = 0, width = 0, height = 0, offsetX = 0, offsetY = 0, offsetZ = 0;
};
struct MoveObject {
  int kind = 0, picture = -1, column = 0, row = 0, z = 0, width = 0, depth = 0, height = 0;
  std::array<int, 8> destinations{};
};
struct MoveCommand {
  int timer = 0, frame = 0, target = 0, kind = 0;
  std::array<int, 7> params{};
};

struct StageDesc {
  std::string name;  // file name without ".txt", e.g. "Stage0-0" or "DuelStage0"
  Grid heights, slopes, floors;
  int outsideLeft = 0;
  std::optional<int> aniType;
  std::vector<AirObject> air;
  std::vector<ObjectData> objects;
  std::vector<AreaChange> areaChanges;
  std::vector<std::array<Point, 4>> standPoints;
  std::string countryName;  // bytes as the game stores them (GBK)
  int fieldType = 0, fieldType2 = 0, bossMusic = 0, townspeople = 0;
  std::vector<int> weaponTypes;
  std::vector<Point> weaponPoints;
  std::vector<FollowerArea> followerAreas;
  std::vector<Box> deleteAreas;
  std::vector<std::array<Point, 4>> bossPoints;
  std::vector<Shop> shops;
  std::vector<Warp> warps;
  std::array<Point, 8> duelPoints{};
  std::vector<Timer> timers;
  std::vector<MoveGraphic> graphics;
  std::vector<std::string> sounds;
  std::vector<MoveObject> moveObjects;
  std::vector<MoveCommand> moves;
  std::optional<std::array<int, 4>> connect;  // up, down, left, right; area-0 files
  std::string introduction;                   // bytes (GBK)
};

// The stage file's bytes: every section once, every data line a comma and each value followed by a
// comma, hexadecimal where the game reads hexadecimal, every line ended by CR LF.
std::string WriteStageFile(const StageDesc& stage);

// What the game's reader takes on trust, checked for one file; one finding a line.
std::vector<std::string> ValidateStage(const StageDesc& stage);
// The same for a set of files, with the checks across files (exits lead to existing files and stand
// rows, travel-map links name existing stages).
std::vector<std::string> ValidatePack(const std::vector<StageDesc>& stages);

// A stage recipe (data/stages/*.stage) parsed: the stage file and what its pictures and sound show.
struct Sprite {
  std::string kind;  // lamp, crate, sign, tree, rock, plank, fence, flag, flag-left, bridge
  int x = 0, y = 0, width = 0, height = 0;
};
struct SoundRecipe {
  std::string path;  // relative to the data folder
  std::string kind;  // creak, splash, chime
};
struct Recipe {
  StageDesc stage;
  std::string backdrop = "day";  // day, dusk, night
  std::vector<Sprite> sprites;
  std::vector<SoundRecipe> synthSounds;
};
// Parses a recipe; on failure `error` names the line.
std::optional<Recipe> ParseRecipe(const std::string& text, std::string& error);

// The ink of one character in a size x size cell, for the name boards of the town's buildings. The data
// generator renders the CJK font; without a lettering the boards stay blank.
using Lettering = std::function<datagen::Mask(const std::string& character, int size)>;

// The section picture (24-bit BMP, (columns - 2 x outsideLeft) x 8 by 200 pixels) and the object
// picture (the sprites on the transparent key colour). Water is painted at its surface, the ground
// height plus the floor's depth; every SHOP box gets a building front (building_art.h).
std::string DrawSectionPicture(const Recipe& recipe, const Lettering& lettering = {});
std::string DrawObjectPicture(const Recipe& recipe);
// The colours of water in a section picture (its surface and its front); nothing else there uses them.
bool IsWaterPaint(uint8_t r, uint8_t g, uint8_t b);
// A short mono 16-bit WAV of the given kind.
std::string SynthesiseSound(const std::string& kind);

// Builds every recipe of `recipes` (the .stage files of data/stages/) into `output`: Stages/<name>.txt,
// .bmp and _Object.bmp, and the sounds the recipes synthesise. Findings go to `log`; false when a
// recipe does not parse, the stages fail validation or a file cannot be written.
bool BuildStages(const std::filesystem::path& recipes, const std::filesystem::path& output, std::ostream& log,
                 const Lettering& lettering = {});

}  // namespace stagegen

// Reading the region, placement, name and gimmick sections of a stage file (sections 11 to 27), each
// with a fixed number of values from every data line.
#include <algorithm>

#include "platform/problem_log.h"
#include "shell/effect_sound.h"
#include "shell/game_random.h"
#include "shell/startup_objects.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"
#include "stage/stage_file_text.h"

using stagefile::Dec16;
using stagefile::Hex16;
using stagefile::Hex32;
using stagefile::Hex8;
using stagefile::ParseInt32;
using stagefile::ValueReader;

namespace {

using CornerTable = std::vector<int16_t>;

// Appends a box's two corners, each read as column, row and height, to the six tables.
void ReadCorners(ValueReader& reader, CornerTable& col1, CornerTable& row1, CornerTable& z1, CornerTable& col2,
                 CornerTable& row2, CornerTable& z2) {
  col1.push_back(Hex16(reader));
  row1.push_back(Hex16(reader));
  z1.push_back(Hex16(reader));
  col2.push_back(Hex16(reader));
  row2.push_back(Hex16(reader));
  z2.push_back(Hex16(reader));
}

// Appends four points (column, row, height) read in that order to one row of each table.
void ReadFourPoints(ValueReader& reader, Stage::Grid& columns, Stage::Grid& rows, Stage::Grid& heights) {
  columns.emplace_back();
  rows.emplace_back();
  heights.emplace_back();
  for (int e = 0; e < 4; ++e) {
    columns.back().push_back(Hex16(reader));
    rows.back().push_back(Hex16(reader));
    heights.back().push_back(Hex16(reader));
  }
}

// A sound path from the file is kept when it names a file inside the data folder.
bool InsideDataFolder(const std::string& path) {
  if (!path.empty() && path.front() == '/') return false;
  size_t start = 0;
  for (;;) {
    size_t end = path.find('/', start);
    size_t length = (end == std::string::npos ? path.size() : end) - start;
    if (length == 2 && path.compare(start, 2, "..") == 0) return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

}  // namespace

void Stage::ReadTables() {
  // 11 AREACHANGE: exit boxes.
  Search("AREACHANGE", true);
  for (int32_t k = 0, count = DataLineCount(); k < count; ++k) {
    ValueReader reader(DataLine(k));
    ReadCorners(reader, changeCol1, changeRow1, changeZ1, changeCol2, changeRow2, changeZ2);
    changeStage.push_back(Hex16(reader));
    changeArea.push_back(Hex16(reader));
    changeStandRow.push_back(Hex16(reader));
    changeKind.push_back(Hex8(reader));
    changeOnOwnLine.push_back(
        markerIndex.OwnLine(stagefile::SectionNumber("AREACHANGE"), int64_t(sectionStart) + 1 + k) ? 1 : 0);
  }

  // 12 STANDPOINT: four party points per row.
  Search("STANDPOINT", true);
  for (int32_t k = 0, count = DataLineCount(); k < count; ++k) {
    ValueReader reader(DataLine(k));
    ReadFourPoints(reader, standPointCol, standPointRow, standPointZ);
  }

  // 13 COUNTRYNAME: the text pieces of every data line, joined.
  Search("COUNTRYNAME", true);
  for (int32_t k = 0, count = DataLineCount(); k < count; ++k) countryName += stagefile::TextPiece(DataLine(k));

  // 14 FIELDTYPE: the one line after the start marker, searched without a reset.
  Search("FIELDTYPE", false);
  if (int64_t(sectionStart) + 1 >= int64_t(fileLines.size())) Warn("FIELDTYPE: no line to read");
  std::string schemeText;  // as the file gives it, for a report
  {
    ValueReader reader(stagefile::LineAt(fileLines, int64_t(sectionStart) + 1));
    fieldType = Hex8(reader);
    schemeText = ValueReader(reader).Next();
    fieldType2 = Hex8(reader);
    bossMusicOn = Hex32(reader) != 0 ? 1 : 0;
    townspeopleOn = Hex32(reader) != 0 ? 1 : 0;
  }
  if (fieldType2 >= kFieldType2Count) {
    Warn("FIELDTYPE: colour scheme " + plat::Quoted(schemeText) + " does not exist; 0 is used");
    fieldType2 = 0;
  }

  // 15 WEAPONTYPE, 16 WEAPONPOINT, 17 FOLLOWERAREA.
  Search("WEAPONTYPE", true);
  for (int32_t k = 0, count = DataLineCount(); k < count; ++k) {
    ValueReader reader(DataLine(k));
    weaponTypes.push_back(Hex16(reader));
  }
  Search("WEAPONPOINT", true);
  for (int32_t k = 0, count = DataLineCount(); k < count; ++k) {
    ValueReader reader(DataLine(k));
    weaponPointCol.push_back(Hex16(reader));
    weaponPointRow.push_back(Hex16(reader));
    weaponPointZ.push_back(Hex16(reader));
  }
  Search("FOLLOWERAREA", true);
  for (int32_t k = 0, count = DataLineCount(); k < count; ++k) {
    ValueReader reader(DataLine(k));
    followerCol1.push_back(Hex16(reader));
    followerRow1.push_back(Hex16(reader));
    followerZ.push_back(Hex16(reader));
    followerCol2.push_back(Hex16(reader));
    followerRow2.push_back(Hex16(reader));
  }

  // 18 DELETEAREA: fall-out boxes.
  Search("DELETEAREA", true);
  for (int32_t k = 0, count = DataLineCount(); k < count; ++k) {
    ValueReader reader(DataLine(k));
    ReadCorners(reader, deleteCol1, deleteRow1, deleteZ1, deleteCol2, deleteRow2, deleteZ2);
  }

  // 19 BOSSPOINT: four enemy-team points per row.
  Search("BOSSPOINT", true);
  for (int32_t k = 0, count = DataLineCount(); k < count; ++k) {
    ValueReader reader(DataLine(k));
    ReadFourPoints(reader, bossPointCol, bossPointRow, bossPointZ);
  }

  // 20 SHOP: the door box, the facility and the four party points of each line.
  Search("SHOP", true);
  {
    int32_t count = DataLineCount();
    shopPointCol.assign(size_t(count), {});
    shopPointRow.assign(size_t(count), {});
    shopPointZ.assign(size_t(count), {});
    for (int32_t k = 0; k < count; ++k) {
      ValueReader reader(DataLine(k));
      ReadCorners(reader, shopCol1, shopRow1, shopZ1, shopCol2, shopRow2, shopZ2);
      shopFacility.push_back(Hex16(reader));
      shopGoods.push_back(Hex16(reader));
      shopKind.push_back(Hex8(reader));
      for (int e = 0; e < 4; ++e) {
        shopPointCol[size_t(k)].push_back(Hex16(reader));
        shopPointRow[size_t(k)].push_back(Hex16(reader));
        shopPointZ[size_t(k)].push_back(Hex16(reader));
      }
    }
  }

  // 21 WARP: boxes and their destinations.
  Search("WARP", true);
  for (int32_t k = 0, count = DataLineCount(); k < count; ++k) {
    ValueReader reader(DataLine(k));
    ReadCorners(reader, warpCol1, warpRow1, warpZ1, warpCol2, warpRow2, warpZ2);
    warpKind.push_back(Hex8(reader));
    warpDestCol.push_back(Hex16(reader));
    warpDestRow.push_back(Hex16(reader));
    warpDestZ.push_back(Hex16(reader));
  }

  // 22 DUELSTANDPOINT: the eight points of the one line after the start marker.
  Search("DUELSTANDPOINT", true);
  if (int64_t(sectionStart) + 1 >= int64_t(fileLines.size())) Warn("DUELSTANDPOINT: no line to read");
  {
    ValueReader reader(stagefile::LineAt(fileLines, int64_t(sectionStart) + 1));
    for (int k = 0; k < 8; ++k) {
      duelPointCol.push_back(Hex16(reader));
      duelPointRow.push_back(Hex16(reader));
      duelPointZ.push_back(Hex16(reader));
    }
  }
}

void Stage::ReadGimmicks() {
  // 23 TIME: limit and start count in decimal; a start of -1 draws a start below the limit.
  Search("TIME", true);
  for (int32_t k = 0, count = DataLineCount(); k < count; ++k) {
    ValueReader reader(DataLine(k));
    int16_t limit = Dec16(reader);
    int32_t start = ParseInt32(reader.Next(), 10);
    if (start == -1) start = stagecell::Scale(Random(), limit);
    timeLimits.push_back(limit);
    timeStarts.push_back(int16_t(start));
    timeRepeats.push_back(Hex32(reader) != 0 ? 1 : 0);
    timeCounts.push_back(timeStarts.back());
  }

  // 24 MOVEGRAPHIC: a picture rectangle and its drawing offsets.
  Search("MOVEGRAPHIC", true);
  std::string beyond;
  int32_t beyondLine = -1;
  for (int32_t k = 0, count = DataLineCount(); k < count; ++k) {
    ValueReader reader(DataLine(k));
    moveGraphicLeft.push_back(Hex16(reader));
    moveGraphicTop.push_back(Hex16(reader));
    moveGraphicWidth.push_back(Hex16(reader));
    moveGraphicHeight.push_back(Hex16(reader));
    moveGraphicX.push_back(double(stagefile::HexPixelCells(reader, 16, beyond)) * 16);
    moveGraphicY.push_back(double(stagefile::HexPixelCells(reader, 4, beyond)) * 4);
    moveGraphicZ.push_back(double(stagefile::HexPixelCells(reader, 2, beyond)) * 2);
    if (!beyond.empty() && beyondLine < 0) beyondLine = k;
  }
  WarnBeyond("MOVEGRAPHIC", beyondLine, beyond);

  // 25 MOVESOUND: one sound per line.
  Search("MOVESOUND", true);
  for (int32_t k = 0, count = DataLineCount(); k < count; ++k)
    ReadMoveSound(DataLine(k), markerIndex.OwnLine(stagefile::SectionNumber("MOVESOUND"), int64_t(sectionStart) + 1 + k));

  // 26 MOVEOBJECT: the moving scenery objects with their start and box.
  Search("MOVEOBJECT", true);
  {
    int32_t count = DataLineCount();
    moveObjectDestinations.assign(size_t(count), {});
    beyond.clear();
    beyondLine = -1;
    for (int32_t k = 0; k < count; ++k) {
      ValueReader reader(DataLine(k));
      moveObjectKind.push_back(Hex8(reader));
      moveObjectPicture.push_back(Hex16(reader));
      const stagefile::PlacedBox box = stagefile::ReadPlacedBox(reader, outsideLeft, mapRows, beyond);
      if (!beyond.empty() && beyondLine < 0) beyondLine = k;
      moveObjectX.push_back(box.x);
      moveObjectY.push_back(box.y);
      moveObjectZ.push_back(box.z);
      moveObjectWidth.push_back(box.width);
      moveObjectDepth.push_back(box.depth);
      moveObjectHeight.push_back(box.height);
      for (int v = 0; v < 8; ++v) moveObjectDestinations[size_t(k)].push_back(Hex16(reader));
    }
    WarnBeyond("MOVEOBJECT", beyondLine, beyond);
  }

  // 27 MOVE: the timed commands; the count and the parameters are decimal.
  Search("MOVE", true);
  for (int32_t k = 0, count = DataLineCount(); k < count; ++k) {
    ValueReader reader(DataLine(k));
    moveTimer.push_back(Hex16(reader));
    moveFrame.push_back(Dec16(reader));
    moveTarget.push_back(Hex16(reader));
    moveKind.push_back(Hex8(reader));
    moveParam1.push_back(Dec16(reader));
    moveParam2.push_back(Dec16(reader));
    moveParam3.push_back(Dec16(reader));
    moveParam4.push_back(Dec16(reader));
    moveParam5.push_back(Dec16(reader));
    moveParam6.push_back(Dec16(reader));
    moveParam7.push_back(Dec16(reader));
  }
  // Commands that could only act outside what the stage holds never run; say which.
  for (size_t i = 0; i < moveTimer.size(); ++i) {
    int target = moveTarget[i];
    bool bad = moveTimer[i] < 0 || size_t(moveTimer[i]) >= timeCounts.size();
    switch (moveKind[i]) {
      case 0:
      case 1:
      case 2:
      case 3:
        bad = bad || target < 0 || size_t(target) >= moveObjectKind.size();
        if (moveKind[i] == 2) bad = bad || moveParam1[i] < 0 || size_t(moveParam1[i]) >= sounds.size();
        break;
      case 4:
        bad = bad || (target >= 0 && size_t(target) >= airColumns.size());
        break;
      case 5:
        bad = bad || target < 0 || size_t(target) >= airColumns.size();
        break;
      default:
        break;
    }
    if (bad) Warn("MOVE line " + std::to_string(i) + ": names a timer, object, sound or platform the stage lacks");
  }
}

void Stage::ReadMoveSound(const std::string& line, bool ownLine) {
  ValueReader reader(line);
  const std::string_view written = reader.Next();
  std::string path(written);
  std::replace(path.begin(), path.end(), '\\', '/');
  if (path.size() > EffectSound::kMaxPath || !InsideDataFolder(path)) {
    Warn("MOVESOUND: path " + plat::Quoted(written) +
         " refused (longer than 99 characters or outside the data folder)");
    path.clear();  // keeps the line's place with a sound that never plays
  }
  // The stage is built at start and again each time it is played: a sound file that is missing, say,
  // is named once a run.
  EffectSound* sound = nullptr;
  const plat::ReportKeeper kept =
      ownLine ? nullptr : plat::KeepThisThreadsReports([](std::string_view, size_t, std::string_view) {});
  plat::ReportOnceARun([&] { sound = new EffectSound(path.c_str()); });
  if (!ownLine) plat::KeepThisThreadsReports(kept);
  sounds.push_back(sound);
  g_voiceLists[3].push_back(sound);
}

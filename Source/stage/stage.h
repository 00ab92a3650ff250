// One loaded stage file: the terrain grids, the raised platforms, the region and placement tables and
// the timed gimmicks of one area of a story stage, or of one duel stage. The constructor reads the
// file; the other operations answer questions about the ground or change a character's state record
// against it during play. Members are public and read directly by the screens around stage play.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "stage/stage_file_record.h"
#include "stage/stage_file_text.h"

struct Status;
class EffectSound;
class Inputconvert;

// What the ground probe finds under a body box at a trial offset.
struct ProbeResult {
  int highest = 0;        // column of the highest border surface under the body
  int ground = 0;         // the column whose ground the body stands on
  int slope = 0;          // slope code of the ground column
  double cellHeight = 0;  // 2 x the ground height of the ground column, pixels
  double surface = 0;     // altitude of the ground surface under the body, slope included
  double floorDepth = 0;  // water depth of the ground column
  bool level = false;     // no step across the body's width (kept when the position is off the map)
  int row = 0;            // the row the probe looked at
};

class Stage {
 public:
  using Grid = std::vector<std::vector<int16_t>>;

  // Reads "Stages/DuelStage%d.txt" (duel), "Stages/Stage%d-%ds.txt" (variant) or
  // "Stages/Stage%d-%d.txt". A file that does not open, cannot be read or has no terrain leaves an
  // empty stage (no map cells, every table empty) with loadFailed set.
  Stage(int32_t stageNumber, int32_t areaNumber, bool duel, bool variant);
  // Reads the bytes of a stage file as the constructor above reads the file; `name` names the file in
  // reports of what the reader had to correct, and a report that it gives no stage ends with
  // `emptyEnding`, what the game does without it.
  Stage(const std::string& name, std::string_view bytes, std::string_view emptyEnding = kStaysEmpty);
  // Deletes the stage's own sounds and takes them out of the stage-sound list.
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // The ground of one cell for a body at some altitude: its height (units of 2 pixels), slope code and
  // floor code, each taken from the map or from the highest air object below the body's top.
  struct Ground {
    int height = 0, slope = 0, floor = 0;
  };
  Ground GroundAt(int column, int row, double altitude, int bodyHeight) const;

  // Terrain queries (heights and ceilings in height units of 2 pixels).
  int GetHeight(int column, int row, const Status& chara) const;
  int GetHeightAt(int column, int row, double altitude, int bodyHeight) const;
  int GetSlope(int column, int row, const Status& chara) const;
  int GetSlopeAt(int column, int row, double altitude, int bodyHeight) const;
  int GetFloor(int column, int row, const Status& chara) const;
  int GetFloorAt(int column, int row, double altitude, int bodyHeight) const;
  int GetCeilingAt(int column, int row, double altitude, int bodyHeight) const;

  // Surfaces where two cells of a row meet, with their water depths (left before right).
  void SampleSurfaceRight(int column, int row, double y, double altitude, double bodyHeight, double otherAltitude,
                          double& left, double& right, double& leftDepth, double& rightDepth) const;
  void SampleSurfaceLeft(int column, int row, double y, double altitude, double bodyHeight, double otherAltitude,
                         double& left, double& right, double& leftDepth, double& rightDepth) const;
  void SampleSurfaceRightBy(int column, int row, double y, double altitude, double bodyHeight, double otherAltitude,
                            double& left, double& right, double& leftDepth, double& rightDepth, int n) const;
  void SampleSurfaceLeftBy(int column, int row, double y, double altitude, double bodyHeight, double otherAltitude,
                           double& left, double& right, double& leftDepth, double& rightDepth, int n) const;
  // Surfaces where two rows meet (back before front).
  void SampleSurfaceNextRow(int column, int row, double x, double altitude, double xOffset, double bodyHeight,
                            double otherAltitude, double& back, double& front) const;
  void SampleSurfacePrevRow(int column, int row, double x, double altitude, double xOffset, double bodyHeight,
                            double otherAltitude, double& back, double& front) const;
  void SampleSurfaceNextRowBy(int column, int row, double x, double altitude, double xOffset, double bodyHeight,
                              double otherAltitude, double& back, double& front, int n) const;
  void SampleSurfacePrevRowBy(int column, int row, double x, double altitude, double xOffset, double bodyHeight,
                              double otherAltitude, double& back, double& front, int n) const;

  // The ground under the body box moved by (dx, dy).
  void ProbeMove(double dx, double dy, ProbeResult& result, const Status& chara);
  // Cuts the character's speeds to the terrain and records the ground under it.
  void MoveChara(Status& chara, uint16_t flowSpeed);

  // Damage walls, hazard floors and platform undersides; the hold within the map's playable columns.
  void CheckDamageWall(Status& chara);
  void StopAtMapEdge(Status& chara, const Inputconvert& input);

  // Placements. An index, row or slot that the tables do not have leaves the character unchanged.
  void PlaceAtStandPoint(Status& chara, int row);
  void PlaceAtWeaponPoint(Status& object, int index);
  void PlaceInFollowerArea(Status& chara, int index);
  void PlaceAtDuelStandPoint(Status& chara);
  void PlaceAtBossPoint(Status& chara, int row);

  // Exits and shop doors; the party's places at a shop.
  void CheckAreaChange(Status& chara, const Inputconvert& input);
  void PlaceAtShopPoint(Status& chara, int line);

  // Warp boxes and fall-out holes.
  void CheckWarp(Status& chara, const Inputconvert& input);
  void CheckDeleteArea(Status& chara);

  // Timed gimmicks: the frame's scenery objects, then one frame of commands and timers.
  void AddObject(Status* object);
  void UpdateMoves();

  // Stage record.
  int32_t stageNumber = 0;
  uint8_t variant = 0;
  std::vector<std::string> fileLines;  // the file's lines while it is read
  int32_t sectionStart = 0;
  int32_t sectionEnd = 1;
  // Set when the file did not open, could not be read, or held no terrain; the stage is then empty.
  uint8_t loadFailed = 0;
  // What the reader had to correct or refuse in the file, one line each.
  std::vector<std::string> loadWarnings;
  // How a report of a file that leaves the stage empty ends.
  static constexpr const char* kStaysEmpty = "; the stage stays empty";

  // Terrain grids.
  Grid heightGrid, slopeGrid, floorGrid;
  int32_t mapColumns = 0;
  int32_t mapRows = 0;
  int16_t outsideLeft = 0;
  int16_t aniType = -1;

  // Air objects (raised platforms).
  std::vector<int16_t> airColumns, airRows, airBases;
  std::vector<Grid> airHeightGrids, airSlopeGrids, airFloorGrids;
  int32_t blockSearchLine = 0;

  // Added to a body's top in every air-object test.
  double topMargin = 0;

  // OBJECTDATA.
  std::vector<int16_t> objectData1, objectData2, objectData3, objectData4, objectData5;
  std::vector<double> objectX, objectY, objectZ, objectWidth, objectDepth, objectHeight;
  // FIELDTYPE.
  uint8_t fieldType = 0;
  uint8_t fieldType2 = 0;
  uint8_t bossMusicOn = 0;
  uint8_t townspeopleOn = 0;
  // The number of colour schemes the game draws stages with (text painters of the second list).
  static constexpr int kFieldType2Count = 10;

  // Placement points.
  Grid standPointCol, standPointRow, standPointZ;
  std::vector<int16_t> weaponTypes;
  std::vector<int16_t> weaponPointCol, weaponPointRow, weaponPointZ;
  std::vector<int16_t> followerCol1, followerRow1, followerZ, followerCol2, followerRow2;
  Grid bossPointCol, bossPointRow, bossPointZ;
  std::vector<int16_t> duelPointCol, duelPointRow, duelPointZ;

  // AREACHANGE.
  std::vector<int16_t> changeCol1, changeRow1, changeZ1, changeCol2, changeRow2, changeZ2;
  std::vector<int16_t> changeStage, changeArea, changeStandRow;
  std::vector<uint8_t> changeKind;
  // Per exit, whether its line is one the file lays out for AREACHANGE (not a line of another section
  // that a damaged file's exits were read from).
  std::vector<uint8_t> changeOnOwnLine;
  // SHOP.
  std::vector<int16_t> shopCol1, shopRow1, shopZ1, shopCol2, shopRow2, shopZ2;
  std::vector<int16_t> shopFacility, shopGoods;
  std::vector<uint8_t> shopKind;
  Grid shopPointCol, shopPointRow, shopPointZ;

  // DELETEAREA.
  std::vector<int16_t> deleteCol1, deleteRow1, deleteZ1, deleteCol2, deleteRow2, deleteZ2;
  // WARP.
  std::vector<int16_t> warpCol1, warpRow1, warpZ1, warpCol2, warpRow2, warpZ2;
  std::vector<uint8_t> warpKind;
  std::vector<int16_t> warpDestCol, warpDestRow, warpDestZ;
  uint8_t warped = 0;

  // COUNTRYNAME: the place name, bytes as stored.
  std::string countryName;

  // TIME.
  std::vector<int16_t> timeLimits, timeStarts;
  std::vector<uint8_t> timeRepeats;
  std::vector<int16_t> timeCounts;
  // MOVEGRAPHIC.
  std::vector<int16_t> moveGraphicLeft, moveGraphicTop, moveGraphicWidth, moveGraphicHeight;
  std::vector<double> moveGraphicX, moveGraphicY, moveGraphicZ;
  // MOVEOBJECT.
  std::vector<uint8_t> moveObjectKind;
  std::vector<int16_t> moveObjectPicture;
  std::vector<double> moveObjectX, moveObjectY, moveObjectZ;
  std::vector<double> moveObjectWidth, moveObjectDepth, moveObjectHeight;
  Grid moveObjectDestinations;
  // MOVE.
  std::vector<int16_t> moveTimer, moveFrame, moveTarget;
  std::vector<uint8_t> moveKind;
  std::vector<int16_t> moveParam1, moveParam2, moveParam3, moveParam4, moveParam5, moveParam6, moveParam7;
  // The scenery objects of this frame, entry j for MOVEOBJECT line j (not owned).
  std::vector<Status*> objects;
  // This stage's sounds, sound n for MOVESOUND line n (owned; also listed in the stage-sound list).
  std::vector<EffectSound*> sounds;

  // Ground probe scratch lists; empty between calls.
  std::vector<int16_t> stepColumns;
  std::vector<Ground> probeGrounds;

 private:
  // While the file is read: where its marker lines stand, and what each section's searches landed on,
  // for the report of a damaged file.
  stagefile::MarkerIndex markerIndex;
  stagefile::ReadRecord readRecord;

  void ReadFile(const std::string& path);
  void ReadContent(const std::string& path, std::string_view bytes, std::string_view emptyEnding);
  void ReadSections();
  void Search(const char* name, bool reset);
  int32_t DataLineCount() const;
  const std::string& DataLine(int32_t k) const;
  void ReadGrid(Grid& grid);
  void ReadAirObjects();
  void ReadAirBlocks(const char* name, std::vector<Grid>& grids);
  void ReadObjectData();
  void ReadTables();
  void ReadGimmicks();
  // `ownLine`: the line is one the file lays out for MOVESOUND; a sound named by another line (of a
  // damaged file, which its own report names) that cannot be loaded is not named as a missing sound.
  void ReadMoveSound(const std::string& line, bool ownLine = true);
  void Warn(std::string text);
  // Names the first data line (from 0) of a section with a place or size brought within what the game
  // can hold, and that value as the file writes it; nothing for line -1.
  void WarnBeyond(const char* section, int32_t line, const std::string& value);

  // Cell values with every index checked; a cell a grid does not hold reads as 0.
  static int CellOf(const Grid& grid, int row, int column);
  bool InsideMap(int column, int row) const;
  // Air object i covers the cell within the extent of `grid` (one of its three grids).
  bool AirCovers(const Grid& grid, size_t i, int column, int row) const;
  void SampleRowBorder(int leftColumn, int rightColumn, int row, double y, double leftAltitude, double rightAltitude,
                       double bodyHeight, double& left, double& right, double& leftDepth, double& rightDepth) const;
  void SampleDepthBorder(int column, int backRow, int frontRow, double x, double backAltitude, double frontAltitude,
                         double xOffset, double bodyHeight, double& back, double& front) const;
};

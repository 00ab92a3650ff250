// The one game object: every screen's state, the back buffer, the pictures, the tables read at start,
// and the method of each mode. Its fields are declared in ten blocks in a fixed order; every field
// starts at zero (null, false, empty) before the constructor fills it.
#pragma once
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/arena_state.h"
#include "game/picture_record.h"
#include "game/save_staging.h"
#include "platform/fonts.h"
#include "platform/raster.h"
#include "platform/text_file.h"
#include "shell/ostevran.h"
#include "shell/screen.h"

class BodyGraphic;
class FaceGraphic;
class ConsumptionGraphic;
class DamageGraphic;
class WeaponGraphic;
class StringChara;
class Speech;
class SpeakChara;
class Chara;
class COMAction;
class Back;
class Family;
class Party;
class ItemList;
class ShopList;
class TextTable;
class CalculateStatus;
class Stage;
class Inputconvert;
class Sound;
struct Status;
struct SceneControls;
namespace datafile {
struct PlayerFile;
enum class PlayerFileRead;
class FileRecord;
}  // namespace datafile

class CScreenStage : public CScreen {
 public:
  CScreenStage();
  ~CScreenStage() override;
  CScreenStage(const CScreenStage&) = delete;
  CScreenStage& operator=(const CScreenStage&) = delete;

  // The screen operations in their slot order.
  void RestoreDeviceObjects() override {}
  void ReleaseDeviceObjects() override {}
  void Update() override;
  void UpdateStage() override;
  void EndFrame() override;
  bool PostClose() override;

  // A blank frame: the back buffer filled with RGB(5,5,5).
  int32_t ClearFrame();

  // Keyboard and joystick state of the current frame. Kind 0 held, 1 pushed, 2 released; any other
  // kind answers the kind itself.
  int32_t GetKeyState(int code, int kind);
  int32_t GetJoystickState(int control, int kind, int joystick);

  // --- Construction steps (run by the constructor, in this order) ---
  void CreateDrawingSurfaces();
  void FillDibHeader();
  // Answers the missing files that end a stage list and that the data folder does not show to belong
  // to the game, each with the line that would name it.
  std::map<std::string, std::string> LoadStageDirectory();
  // Reads every stage file of the directory, and the other looks of its areas, as play reads them, so
  // that what their reader has to correct is named at start (the constructor's last step); keeps those
  // that give no stage in emptyStageFiles, and names the missing ones that an exit or a map change
  // points at, among them those of `unnamedListEnds`.
  void CheckStageFiles(const std::map<std::string, std::string>& unnamedListEnds);
  void LoadStoryCharacters();
  void LoadFamilies();
  void LoadComStyles();
  void LoadEventData();
  void LoadScenario();
  void LoadTotalSave();
  void LoadDuelCharacters();
  void LoadDuelSettings();
  // Store the twelve free-battle settings and the 64 item flags for the next run; false when the
  // file could not be written (the old one then stays as it was).
  bool WriteDuelSettings();
  bool WriteDuelItemFlags();
  void LoadColorTables();
  void LoadPalette();
  void LoadKeyConfig();
  void SetNewGameDefaults();
  void CreateTextTable();
  void CreateBackBufferAndFont();
  void BuildColorTable();
  void LoadPictureSheets();
  void CreateStartupObjects();
  void FinishDrawingSurfaces();
  // The voice clips the game object keeps, made on the effects' thread before it is built, when that thread
  // runs (sound_loading.h): it keeps those its dialogue stores have slots for, and what their making had to
  // say; the others go unsaid. Forgetting them drops any not taken.
  static void MakeKeptVoicesAhead();
  static void ForgetVoicesMadeAhead();
  // The parts of the start-up objects that belong to other subsystems' classes.
  void CreateCalculateStatus();
  void CreatePainters();
  void CreateSpeeches();
  void CreateCatalogues();

  // --- Reading of data files (one file at a time through the fields of block 6) ---
  // Reads a text-mode file into fileLines; false when it cannot be read (fileLines stays empty). The
  // failure is reported, or, when `failure` is given, handed to the caller to report.
  bool ReadTextLines(const char* path, plat::ReadResult* failure = nullptr);
  // Reads a binary-mode file of at most `limit` bytes into the given list (fileLines or fileLines2).
  bool ReadBinaryLines(const char* path, std::vector<std::string>& into, size_t limit = plat::kTableFileLimit,
                       plat::ReadResult* failure = nullptr);
  // Reads a file the game writes for the player into fileLines, and has `parse` take from them what the
  // loader needs, recording what it did (and its verdict, when it cannot use the file) in the file's
  // record; the lines are freed afterwards. A file whose record shows damage is named in one line worded
  // from the record. One that is there but cannot be used as it stands (unreadable, or refused by the
  // loader) is the player's: named in that one line, and kept (kKept), the write named moves it aside
  // before writing, and the loader uses nothing of what `parse` took. A file read and used is no longer
  // kept. A missing file is reported only when the file says so.
  datafile::PlayerFileRead ReadPlayerFile(const datafile::PlayerFile& file,
                                          const std::function<void(datafile::FileRecord&)>& parse);
  // Sets sectionStart and sectionEnd from the two marker lines.
  void FindSection(std::string_view startMarker, std::string_view endMarker);
  // The number of data lines of the section found last.
  int32_t SectionLineCount() const;
  void FreeLines();
  // Merges the set switches into totalSwitchList and rewrites the progress file "Datas/TotalSave.txt".
  void SaveTotalSave();

  // --- Save files ---
  // Ends a running money boost, writes the slot file of saveSlot whole or not at all, then rewrites the
  // progress file, also when the slot file could not be written. False when it could not (the earlier
  // slot file is left as it was).
  bool WriteSaveFile();
  // Line 1 of the slot file for the game as it is now, with its CR LF ("" when it cannot be saved).
  std::string MakeSaveCheckLine() const;
  // Reads the slot file of saveSlot (its path left in pathBuffer) into the staging members and fileText
  // (emptied when the file is missing or has no complete line), and what its reading did into `record`
  // when given. False, reported, when it cannot be read.
  bool ReadSaveFile(datafile::FileRecord* record = nullptr);
  // Recomputes checkText from the staging members; on a mismatch refuses the file (RefuseLoadedSave).
  bool CheckLoadedSave();
  // Back to the slot list with the refusal balloon; the staging members are emptied.
  void RefuseLoadedSave();
  void EmptySaveStaging();
  // Turns the staged file (read, checked and found to fit the game) into a story game waiting in the
  // player set-up; the staging is emptied.
  void ApplyLoadedGame();

  // --- The frame dispatcher's parts ---
  void ConvertPlayerInputs();
  void HandleDeveloperKeys();
  void HandlePauseToggle();
  void RunMode();
  void KeepMusicLooping();
  void SlideViewOut();
  void SlideViewIn();
  // The return to the title (F1) and its steps.
  void ReturnToTitle();
  void ResetModeAndCursors();
  void ResetMusic();
  void DeleteStageObjects();
  void ResetSettings();
  void ResetStageAndView();
  void ResetMenusAndNameEntry();
  void ResetStoryProgress();
  void ResetDuelAndArena();
  void ResetSaveStaging();
  void ProbeSaveSlots();
  // Deletes the current stage and the one put aside, and clears both.
  void DeleteStages();
  void ResetVoices();
  void DeleteBalloons();
  void DeleteBodyGraphics();
  void RecreateFont();
  void DeleteStagePictures();
  void ResetSoundPosition();
  // Working data of other subsystems that the return to the title clears, each kept by its subsystem.
  void ResetStageWork();
  void ResetMenuWork();
  void ResetStoryWork();
  void ResetNameEntryWork();
  void ResetDuelWork();
  void ResetArenaWork();

  // --- Mode methods, one frame each ---
  void TitleMenu();                   // -1
  void PlayerSetupMenu();             // -2
  void KeyConfigMenu();               // -3
  void LoadGameMenu();                // -4
  void OpeningScene();                // -5
  void EndingScene();                 // -6
  void DuelSetupMenu();               // -7
  void DuelResultMenu();              // -8
  void EditMode();                    // -9
  void EnterDestination(int player);  // 1, step 0
  void StageLoadingScreen();          // 1, step 1
  void LoadStageSection();            // 1, step 2
  void UpdatePauseMenu();             // 2
  void ItemMenu();                    // 3
  void StatusMenu();                  // 4
  void GrowthMenu();                  // 5
  void SkillMenu();                   // 6
  void SpecialEquipMenu();            // 7
  void SaveMenu();                    // 8
  void TacticsMenu();                 // 9
  void EstablishMenu();               // 10
  void GameSettingMenu();             // 11
  void ReviveTeams();                 // 12
  void TravelMap();                   // 20
  void NameEntry();                   // 21
  void PlayEventTalk();               // 30
  void PlayEventFollowUp();           // 31
  void PlayEventVisitor();            // 32
  void Town();                        // 50
  void SelectCompanions();            // 51
  void SelectWeapons();               // 52
  void BettingArena();                // 53
  void DrawStageFrame();

  // --- Stage play: the parts of one stage-play frame ---
  void RemoveCharas();           // flagged charas go, with their planners and every link to them
  void CleanUpOutOfPlay();       // out-of-play charas let go of everything and are let go of
  void ThrowBackAtVersusEdge();  // versus: loose objects leaving the map come back
  // Moves the view after the players: the scroll, every chara's screen x, the background and the
  // listener's speed. Halves round toward larger values.
  void UpdateCamera();
  // Brings the chara's screen x to a whole pixel against the scroll `scroll`.
  void SnapToPixel(Chara& chara, double scroll);
  // The scroll that shows the stage's right edge: 640 less the stage picture's width (a picture
  // narrower than the view counts as wide as the view).
  double LowestScroll() const;
  // Answers the aim, seek, pull, hurl, draw and fling requests that moves raised this frame, and hands
  // transformation switches to ApplyTransformation.
  void ResolveMoveEffects();
  // Gives the chara at `index` of `charas` the look, moves and stats of another person while it is
  // transformed, else its own again; its items and boosts go on top either way.
  void ApplyTransformation(int32_t index);
  void CheckAreaLeave();  // the players leave the section once every one of them stands in an exit
  void EndStageFrame();   // the money item's timer, the start mark and the frame counters
  // Gives every party the money put aside while the money item runs, and ends the item.
  void HandBackRaisedMoney();
  // Deletes charas[index] at once with every link to it (holds, carries, attackers, riders, planners'
  // targets); the chara indices that records keep follow the list.
  void DestroyChara(size_t index);
  // Draws a stage, then an area of it, for the family: a place that no other family holds and that is
  // not the section being played. After a bounded number of draws the first such place in map order is
  // taken. When the map has none the family stands nowhere (-1, -1), nothing is drawn and the result
  // is false.
  bool PlaceFamily(Family& family);

  // --- In-game screen: the picture of a stage-play frame ---
  // Back-to-front order of the charas into drawOrder: depth blocks, plain charas by depth, held
  // charas beside their holders.
  void BuildDrawOrder();
  // The top strip: page switch and slide, gauges or versus places, names, money or points, side bars.
  void DrawHud();
  // The message area: computer lines, fall and potion messages, balloons, the pause-panel labels.
  void DrawMessages();
  // The font of the current stage's texts (none without fonts).
  StringChara* StageFont() const;
  // Puts the speaker's name and the second name into a dialogue text and cuts it at its first "-"
  // into the two lines of a balloon, the second indented under the first line's text.
  // The event screens put the second name only in place of the first mark, and a question drops the
  // text behind the break and shows the answer labels as its second line.
  enum class SecondNames { Every, FirstOnly };
  enum class BreakRule { SecondLine, QuestionLabels };
  static void ExpandSpeechLine(std::string& line, std::string& secondLine, const std::string& speakerName,
                               const std::string& secondName, SecondNames names = SecondNames::Every,
                               BreakRule breakRule = BreakRule::SecondLine);
  // One line of a family member during stage play: a two-line balloon in the stage font, its voice, and
  // the wait before the next line.
  void SpeakEventLine(const std::string& speaker, int32_t line, const Speech* store);

  // --- Opening and ending scenes: the shared frame, the scene lines and the scene stages ---
  // The pushes of this frame from the first of the first `count` records that has any push.
  static SceneControls MergeSceneControls(const std::vector<Inputconvert*>& records, size_t count);
  void BeginSceneFrame();
  // The voiced pages before the scene: lines firstLine .. firstLine + lastPage of the first store.
  void PlaySceneIntro(int32_t firstLine, int32_t lastPage, bool skippable);
  void UpdateSceneBalloons();
  void StartSceneStage(int32_t stageNo, int32_t areaNo);
  void EndSceneFrame();
  // Replaces the scene's stage, pictures, background and scenery; a reload deletes charas first.
  void LoadSceneStage(int32_t stageNo, int32_t areaNo, bool reload);
  // The two balloon lines of scene line lineNo said by the speaker; extraRow below 0 leaves the
  // extra character's mark as written.
  void ComposeSceneLine(const Chara& speaker, int32_t lineNo, int32_t extraRow, std::string& line1,
                        std::string& line2) const;
  void SpeakSceneLine(const Chara& speaker, int32_t lineNo, int32_t voiceNo, int32_t extraRow);

  // ===== Block 1: drawing (backDC .. renderTarget are the screen base's) =====
  OstevranDll::CText2D* text2D = nullptr;
  gdi::HFONT font = nullptr;
  gdi::LOGFONT logFont{};

  // ===== Block 2: pictures =====
  gdi::HDC loadDC = nullptr;
  gdi::HBITMAP loadBitmap = nullptr;
  gdi::BITMAP loadInfo{};
  gdi::HDC charaActionDC = nullptr;
  gdi::HDC faceDC = nullptr;
  gdi::HDC followerFaceDC = nullptr;
  gdi::HDC stageDC = nullptr;
  gdi::HDC stageObjectDC = nullptr;
  gdi::HDC systemDC = nullptr;
  gdi::HDC weaponDC = nullptr;
  gdi::HDC stringDC = nullptr;
  gdi::HBITMAP charaActionBitmap = nullptr;
  gdi::HBITMAP stageBitmap = nullptr;
  gdi::HBITMAP stageObjectBitmap = nullptr;
  gdi::HBITMAP faceBitmap = nullptr;
  gdi::HBITMAP followerFaceBitmap = nullptr;
  gdi::HBITMAP systemBitmap = nullptr;
  gdi::HBITMAP weaponBitmap = nullptr;
  gdi::HBITMAP stringBitmap = nullptr;
  // [0] character actions, [1] stage picture, [2] stage object layer, [3] faces, [4] follower faces,
  // [5] system sheet, [6] weapons, [7] the glyph sheet.
  std::array<gdi::BITMAP, 8> pictureInfo{};
  gdi::HDC stageMaskDC = nullptr;
  gdi::HDC stageObjectMaskDC = nullptr;
  gdi::HDC faceMaskDC = nullptr;
  gdi::HDC followerFaceMaskDC = nullptr;
  gdi::HDC weaponMaskDC = nullptr;
  gdi::HBITMAP stageMaskBitmap = nullptr;
  gdi::HBITMAP stageObjectMaskBitmap = nullptr;
  gdi::HBITMAP faceMaskBitmap = nullptr;
  gdi::HBITMAP followerFaceMaskBitmap = nullptr;
  gdi::HBITMAP weaponMaskBitmap = nullptr;
  gdi::HDC maskDC = nullptr;
  gdi::HBITMAP maskBitmap = nullptr;
  gdi::HDC charaActionMaskDC = nullptr;
  gdi::HBITMAP charaActionMaskBitmap = nullptr;
  gdi::HDC stringMaskDC = nullptr;
  gdi::HBITMAP stringMaskBitmap = nullptr;
  gdi::HDC quendalteiDC = nullptr;
  gdi::HBITMAP quendalteiBitmap = nullptr;
  gdi::BITMAP quendalteiInfo{};
  gdi::HDC quendalteiMaskDC = nullptr;
  gdi::HBITMAP quendalteiMaskBitmap = nullptr;
  gdi::HDC mapDC = nullptr;
  gdi::HBITMAP mapBitmap = nullptr;
  gdi::BITMAP mapInfo{};
  gdi::HDC indoorDC = nullptr;
  gdi::HBITMAP indoorBitmap = nullptr;
  gdi::BITMAP indoorInfo{};
  gdi::HDC subCharacterDC = nullptr;
  gdi::HBITMAP subCharacterBitmap = nullptr;
  gdi::BITMAP subCharacterInfo{};
  gdi::HDC subCharacterMaskDC = nullptr;
  gdi::HBITMAP subCharacterMaskBitmap = nullptr;
  gdi::HDC namingDC = nullptr;
  gdi::HBITMAP namingBitmap = nullptr;
  gdi::BITMAP namingInfo{};
  gdi::HDC girlFaceDC = nullptr;
  gdi::HBITMAP girlFaceBitmap = nullptr;
  gdi::BITMAP girlFaceInfo{};
  gdi::HDC girlFaceMaskDC = nullptr;
  gdi::HBITMAP girlFaceMaskBitmap = nullptr;
  gdi::HDC generalGirlFaceDC = nullptr;
  gdi::HBITMAP generalGirlFaceBitmap = nullptr;
  gdi::BITMAP generalGirlFaceInfo{};
  gdi::HDC generalGirlFaceMaskDC = nullptr;
  gdi::HBITMAP generalGirlFaceMaskBitmap = nullptr;
  gdi::HDC titleDC = nullptr;
  gdi::HBITMAP titleBitmap = nullptr;
  gdi::BITMAP titleInfo{};
  gdi::HDC specialDC = nullptr;
  gdi::HBITMAP specialBitmap = nullptr;
  gdi::BITMAP specialInfo{};
  gdi::HDC specialMaskDC = nullptr;
  gdi::HBITMAP specialMaskBitmap = nullptr;
  gdi::HDC blendDC = nullptr;
  gdi::HBITMAP blendBitmap = nullptr;
  // Turned copies of the face sheets: [0] a quarter turn anticlockwise, [1] a half turn, [2] a
  // quarter turn clockwise; each with the mask of the face holder made from it.
  std::array<PictureRecord, 3> faceTurned{};
  std::array<PictureRecord, 3> followerFaceTurned{};
  gdi::HDC creditsDC = nullptr;
  gdi::HBITMAP creditsBitmap = nullptr;
  gdi::BITMAP creditsInfo{};
  // The story's stage picture, object layer and its mask while the arena shows its own stage.
  std::array<StowedPicture, 3> stowedStagePictures{};
  gdi::HBRUSH brush = nullptr;
  void* dibBits = nullptr;
  gdi::COLORREF oldBkColor = 0;

  // ===== Block 3: object lists =====
  std::array<std::vector<BodyGraphic*>, 4> bodyGraphics{};
  std::array<FaceGraphic*, 10> faceGraphics{};
  std::vector<ConsumptionGraphic*> consumptionGraphics;
  DamageGraphic* damageGraphic = nullptr;
  WeaponGraphic* weaponGraphic = nullptr;
  std::vector<StringChara*> stringCharas;
  std::vector<StringChara*> stringCharas2;
  std::vector<Speech*> speeches;
  std::vector<SpeakChara*> balloons;
  std::vector<SpeakChara*> speakers;
  std::vector<SpeakChara*> balloons2;
  std::vector<Chara*> charas;
  std::vector<Chara*> party;
  std::vector<Chara*> charas2;
  std::vector<Chara*> outsiders;
  std::vector<COMAction*> comActions;
  std::vector<COMAction*> partyComActions;
  std::vector<COMAction*> outsiderComActions;
  Back* background = nullptr;
  std::vector<Family*> families;
  ItemList* itemList = nullptr;
  ShopList* shopList = nullptr;
  TextTable* textTable = nullptr;
  std::array<gdi::RGBQUAD, 256> workColorTable{};

  // ===== Block 4: frame, scroll and players =====
  int32_t lastResult = 0;
  int32_t getDCResult = 0;
  int32_t playerCount = 0;
  int32_t comCount = 0;
  std::vector<double> cameraSpeeds;
  std::vector<int32_t> cameraSubjects;
  double scrollX = 0;
  std::array<double, 255> objectPositionsX{};
  std::array<double, 255> objectPositionsY{};
  double cameraShift = 0;
  uint32_t fpsTimer = 0;
  int32_t fpsFrames = 0;
  int32_t fps = 0;
  CalculateStatus* calculateStatus = nullptr;
  Stage* stage = nullptr;
  Stage* stowedStage = nullptr;
  std::vector<Inputconvert*> inputs;
  std::vector<Party*> parties;
  std::array<uint8_t, 12> debugFlags{};

  // ===== Block 5: story settings and position =====
  int32_t accelType = 0;
  int32_t flowPhase = 0;
  int32_t influence = 0;
  std::vector<int32_t> areaStageCounts;
  std::array<std::vector<int32_t>, 4> areaLinks{};  // up, down, left, right
  // The story's stage files, of its areas and of their other looks, that give no stage (missing,
  // unreadable or without terrain): no new story, save or other look is played on them.
  std::set<std::string> emptyStageFiles;
  int32_t stageNumber = 0;
  int32_t areaNumber = 0;
  char pathBuffer[100] = {};
  char pathBuffer2[300] = {};
  int32_t speakSpeed = 0;
  std::vector<int32_t> speakWait;
  uint8_t minorEnemiesAtOnce = 0;
  int32_t minorEnemiesTotal = 0;
  std::vector<int32_t> presetChoices;
  int32_t enteringIndex = 0;
  int32_t nextStage = 0;
  int32_t nextArea = 0;
  int32_t nextEntrance = 0;
  int32_t facility = 0;
  int32_t shopNumber = 0;
  // The scenario row a home talk or visitor scene plays, and its row of the talk table.
  int32_t processRow = 0;
  int32_t eventTalkRow = 0;

  // ===== Block 6: stage-play working values, music and reading buffers =====
  double meanScreenX = 0;
  double meanX = 0;
  int32_t cameraState = 0;
  double defaultTopographyZ = 0;
  std::array<int32_t, 2> flashCount{};
  std::vector<int32_t> depthSorted;
  std::vector<int32_t> heldCharas;
  std::vector<int32_t> drawOrder;
  std::vector<int32_t> pendingCharas;
  std::vector<int32_t> unplacedHeld;
  int32_t placeState = 0;
  uint8_t pendingPlaced = 0;
  uint8_t hasBlocks = 0;
  Sound* bgm = nullptr;
  Sound* bgm2 = nullptr;
  std::string lineText;
  std::vector<std::string> fileLines;
  std::vector<std::string> fileLines2;
  char lineBuffer[512] = {};
  std::ifstream inFile;
  std::ofstream outFile;
  std::string workText;
  int32_t sectionStart = 0;
  int32_t sectionEnd = 0;
  int32_t randomPick = 0;
  std::vector<int32_t> candidateAreas;  // follower-area rows a spawn may draw from
  // Travel-map nodes a travelling family may head for: beyond its row, beyond its column, both.
  std::vector<int32_t> travelListX;
  std::vector<int32_t> travelListY;
  std::vector<int32_t> travelListXY;

  // ===== Block 7: the tables read at start =====
  std::vector<std::vector<int16_t>> comStyleRows;
  std::vector<std::string> comStyleNames;
  std::vector<std::vector<int16_t>> charaRows;
  std::vector<std::string> charaNames;
  std::array<std::vector<std::vector<uint8_t>>, 3> charaBytes{};
  std::vector<std::vector<uint8_t>> familyBytes;
  std::vector<std::string> familyNames;
  std::vector<std::vector<int16_t>> familyRows;
  std::vector<std::vector<std::string>> familyTexts;
  std::vector<std::vector<int32_t>> familyTypeInts;
  std::vector<std::vector<std::string>> familyTypeTexts;
  std::vector<std::vector<int16_t>> familyTypeRows;
  std::vector<std::vector<uint8_t>> familyTypeBytes;
  std::vector<std::vector<int32_t>> familyTypeLines5;
  std::vector<std::vector<int32_t>> familyTypeLines6;
  std::vector<std::vector<int32_t>> familyTypeLines7;
  std::vector<std::vector<int32_t>> familyTypeLines8;
  std::vector<std::vector<int32_t>> familyTypeLines9;
  std::vector<std::vector<int32_t>> familyTypeLines10;
  std::vector<int32_t> familyTypeList;
  std::vector<std::vector<int32_t>> familyTypeLines12;
  std::vector<std::vector<int32_t>> familyTypeLines13;
  std::vector<std::vector<int32_t>> familyTypeLines14;
  std::vector<std::string> partyJoinTexts;
  std::vector<std::vector<int16_t>> partyJoinRows;
  std::vector<int16_t> partyDirectJoinRows;
  std::vector<int32_t> partyDirectJoinLines;
  std::vector<std::string> eventTalkTexts;
  std::vector<std::vector<int16_t>> eventTalkRows;
  std::vector<std::vector<int32_t>> eventTalkLines;
  std::vector<std::string> homeTalkTexts;
  std::vector<int16_t> homeTalkCharas;
  std::vector<std::vector<int32_t>> homeTalkLines;
  std::vector<int16_t> partyLeaveRows;
  std::vector<int16_t> partyComebackRows;
  std::vector<int16_t> shopChangeRows;
  std::vector<int16_t> mapChangeRows;
  std::vector<int16_t> mapChangeAreas;
  std::vector<uint8_t> mapChangeModes;
  std::vector<uint8_t> shopEventBytes;
  std::vector<uint8_t> shopEventShops;
  std::vector<int16_t> shopEventChanges;
  std::vector<int16_t> itemEventRows;
  std::vector<uint8_t> specialEventBytes;
  std::vector<std::vector<std::string>> processTexts;
  std::vector<std::vector<int16_t>> processRows;
  std::vector<int16_t> processList;
  std::vector<int16_t> processParams;
  std::vector<std::vector<int16_t>> processSetRows;
  std::vector<std::vector<int16_t>> processAltRows;
  std::vector<uint8_t> extraProcessBytes;
  std::vector<std::vector<uint8_t>> clothesColors;
  std::vector<std::vector<uint8_t>> skinColors;
  std::vector<std::vector<uint8_t>> lineColors;
  std::vector<std::vector<uint8_t>> eyeColors;
  std::vector<std::vector<int16_t>> neutralCharaRows;
  std::vector<std::string> neutralCharaNames;
  std::vector<std::vector<int16_t>> duelCharaRows;
  std::vector<std::string> duelCharaNames;
  std::vector<std::vector<uint8_t>> duelCharaMoves;
  std::vector<std::vector<int16_t>> duelCharaUnlocks;
  std::vector<std::vector<int16_t>> duelChara2Rows;
  std::vector<std::string> duelChara2Names;
  std::vector<std::vector<uint8_t>> duelChara2Moves;
  std::vector<std::vector<uint8_t>> duelChara2Effects;

  // ===== Block 8: arena, key configuration and event runs =====
  ArenaState arenaState;
  std::vector<bool> hallEntrants;  // one flag per member or participant still taking part (hall, arena)
  uint8_t expandEventFlag = 0;
  std::vector<uint8_t> expertComments;
  std::vector<std::vector<uint8_t>> ticketCodes;
  int32_t arenaStageIndex = 0;
  std::vector<Chara*> stowedCharas;
  std::vector<COMAction*> stowedComActions;
  Back* background2 = nullptr;
  uint8_t fightDraw = 0;
  std::vector<bool> ticketWins;
  // Per player slot: the joystick it plays with (below 0: the keyboard), and its nine control codes
  // Up, Down, Left, Right, Select, Start, Kick, Punch, A+B.
  std::vector<int16_t> joystickPlayers;
  std::vector<std::vector<int16_t>> keyRows;
  std::vector<int16_t> joystickPlayersEdit;
  std::vector<std::vector<int16_t>> keyRowsEdit;
  std::vector<int16_t> minorEnemySlotsUsed;
  std::vector<int16_t> minorEnemyCandidates;
  uint8_t bgm2Active = 0;
  int32_t eventIndex = 0;
  uint8_t eventTalkPending = 0;
  std::vector<int32_t> followUpAnswers;
  std::vector<int32_t> talkCursors;
  std::vector<int32_t> questionCursors;
  std::vector<int32_t> answerCursors1;
  std::vector<int32_t> answerCursors2;
  std::vector<int32_t> answerCursors3;
  std::vector<int32_t> defeatCursors;
  std::vector<int32_t> lineCandidates;
  uint8_t eventOutcome = 0;
  uint8_t guardiansRevived = 0;  // the guardians of the running event stand again
  std::vector<bool> pendingMembers;  // one entry per member the boss wave sent, true while it is out
  int32_t followUpIndex = 0;
  // The event screens: the last follow-up answer (1 yes), and the townsperson of a visitor scene while
  // it stands on the stage (it is in `charas`, which owns it).
  uint8_t followUpYes = 0;
  Chara* visitor = nullptr;
  std::array<int32_t, 2> stageEntryValues{};
  int32_t playCountdown = 0;
  std::vector<int32_t> eventInts3;
  std::vector<bool> mapFlags;
  uint8_t stageEntryFlag = 0;
  int32_t stageEntryValue = 0;
  uint8_t stageEntryFlag2 = 0;
  uint8_t showEnemyGauges = 0;
  std::vector<uint8_t> specialItems;

  // ===== Block 9: mode and menu state =====
  int32_t loadingCount = 0;
  uint8_t loadingSkip = 0;          // the loading screen's figure is leaving
  uint8_t loadingBalloonShown = 0;  // the loading screen's balloon was made
  int32_t loadingLeave = 0;         // frames the figure has been leaving
  uint8_t stageEntryStep = 0;
  uint8_t introLeave = 0;
  uint8_t introSpoken = 0;
  int32_t introExitCount = 0;
  int32_t mode = 0;
  int32_t viewSlide = 0;
  int32_t pauseRow = 0;
  uint8_t pauseColumn = 0;
  int32_t modeFrame = 0;
  uint8_t stagePlayFlag = 0;
  int32_t menuSlide = 0;
  int32_t menuPage = 0;
  int32_t listPage = 0;
  int32_t cursorX = 0;
  int32_t cursorY = 0;
  int32_t mapAnimCount = 0;
  std::array<uint8_t, 4> playerFlags{};
  uint8_t keyCapturing = 0;
  std::vector<int32_t> setupCandidates;
  std::vector<int32_t> takenMembers;  // positions in setupCandidates taken so far in the player set-up
  // Player numbers whose fighters reached an area exit this frame.
  std::vector<int32_t> areaChangePlayers;
  int32_t hudSlide = 0;
  uint8_t hudPage = 0;
  int32_t talkStep = 0;
  int32_t talkCount = 0;
  std::vector<int32_t> companionChoiceList;
  std::vector<int32_t> weaponChoiceList;
  std::vector<uint8_t> townChoiceBytes;
  // Per member of the party in the town and the arena: the gesture its figure shows and its frames left.
  std::vector<int32_t> gestureKinds;
  std::vector<int32_t> gestureFrames;
  int32_t modeStep = 0;
  uint8_t firstFrame = 0;
  int32_t currentPlayer = 0;
  uint8_t speechShown = 0;
  Chara* currentChara = nullptr;
  uint8_t initNextFrame = 0;
  // The tactics screen's working choices, one entry per page, while the screen is open.
  std::vector<uint8_t> tacticTargets, tacticStyles, tacticSpeeds, tacticWeapons;
  std::vector<int32_t> sceneTimers;
  std::vector<int32_t> figureSlots;
  std::vector<int32_t> figureStates;
  std::vector<int32_t> figureOffsets;
  int32_t extraRow = 0;  // the opening's extra character (a character row), worked out every frame
  std::vector<int32_t> companionChoiceList2;
  std::vector<int32_t> weaponChoiceList2;
  int32_t workPlayerCount = 0;
  int32_t workComCount = 0;
  uint8_t workPartyHit = 0;
  std::vector<int32_t> slotMembers;
  std::vector<int32_t> panelX;
  // Preparation screens and game settings: each slot's panel state, each player's held kind when the
  // weapon choice opened and its choice; the candidates and the assignment of the game settings.
  std::vector<int32_t> slotStates;
  std::vector<int32_t> heldKinds;
  std::vector<int32_t> weaponChoices;
  std::vector<int32_t> slotCandidates;
  std::vector<int32_t> slotOrder;
  int16_t saveSlot = 0;

  // ===== Block 10: save files, travel map, progress and free battle =====
  SaveSlotSummary saveSlotSummary;
  uint8_t stageStarting = 0;
  // Stage play: the parties' own money is put aside while the money item runs (not saved); the
  // section is left this frame; the defeat state that stage entry clears.
  uint8_t moneyPutAside = 0;
  uint8_t leaveStage = 0;
  uint8_t partyDefeated = 0;
  int32_t defeatDelay = 0;
  uint8_t defeatSpeechDone = 0;
  uint8_t itemUseResult = 0;
  LoadedCharaSection loadedCharaData;
  LoadedCharaSection loadedOutData;
  LoadedPlayerSection loadedPlayerData;
  LoadedEfficacySection loadedEfficacyData;
  std::vector<int32_t> loadedEstablishData;
  std::vector<int32_t> loadedAreaData;
  LoadedEventSection loadedEventData;
  std::vector<int32_t> loadedChangeData;
  std::vector<int16_t> loadedExpandEventData;
  uint8_t gameLoaded = 0;
  std::string fileText;
  std::string checkText;  // the check recomputed from the staged save file
  std::vector<int32_t> mapNodeX;
  std::vector<int32_t> mapNodeX2;
  std::vector<int32_t> mapNodeY;
  std::array<double, 4> mapWorkValues{};
  std::array<std::vector<double>, 5> mapNodes{};
  int32_t mapCursor = 0;
  std::vector<int32_t> occupiedNodes;  // travel map: the nodes taken so far while markers are spread
  int32_t namePosition = 0;
  int32_t nameMember = 0;  // index in party of the member shown on the name entry
  int32_t nameTarget = 0;  // index in party of the member to name next (differs while the figure walks out)
  int32_t nameSlideX = 0;
  uint8_t nameEntryStep = 0;
  int32_t nameBlinkCount = 0;
  std::vector<bool> totalSwitches;
  std::vector<bool> defeatedFamilies;
  std::vector<bool> storyFlags;
  uint8_t stageFlag = 0;
  std::vector<int32_t> totalSwitchList;
  int32_t townspeopleLook = 0;
  std::array<std::vector<uint8_t>, 4> previewColors{};
  uint8_t storySwitch = 0;
  // The town's working data: the digits of an amount being entered (least significant first) and the
  // digit being changed, the hall's wait before some steps take input, the two dice, and per member
  // (index k for member k): taking part in the hall's games or the arena, the stake, odd called, stake
  // placed.
  std::vector<uint8_t> amountDigits;
  uint8_t amountDigitCursor = 0;
  int32_t hallWait = 0;
  std::array<uint8_t, 2> diceValues{};
  std::vector<int32_t> betAmounts;
  std::vector<bool> oddBets;
  std::vector<bool> betPlaced;
  std::vector<int32_t> cardDeck;
  // The hall's card game: the shuffled pile, the dealer's cards, each bettor's hands, the member who
  // leads, and per member the hand it plays (11: none).
  std::vector<uint8_t> cardPile;
  std::vector<uint8_t> dealerCards;
  std::vector<std::vector<uint8_t>> cardHands;
  uint8_t leadMember = 0;
  std::vector<uint8_t> handOfMember;
  std::vector<int32_t> eventInts1;
  std::vector<int32_t> eventInts2;
  std::vector<uint8_t> eventBytes;
  uint8_t stageEntryByte = 0;
  uint8_t endingTrigger1 = 0;
  uint8_t endingTrigger2 = 0;
  uint8_t endingDelay = 0;
  int32_t endingCounter = 0;
  uint8_t normalClear = 0;
  uint8_t challengeIndex = 0;
  uint8_t previousEndingRecord = 0;
  std::vector<std::vector<int32_t>> statusCounters;
  int32_t repeatDelayX = 0;
  int32_t repeatDelayY = 0;
  std::vector<int32_t> revivalList;
  uint8_t revivalByte = 0;
  // Free battle: the rosters, the chosen save characters with their parties, and the battle's size.
  std::vector<int32_t> charaPool;
  std::vector<bool> charaPoolOn;
  std::vector<int32_t> teamPool;
  std::vector<bool> teamPoolOn;
  std::vector<std::vector<bool>> saveCharaOn;
  std::vector<std::vector<std::vector<int32_t>>> saveCharaValues;
  std::vector<std::vector<std::string>> saveCharaNames;
  std::vector<std::vector<std::vector<uint8_t>>> saveCharaMoves;
  std::vector<std::vector<std::vector<int32_t>>> savePlayerValues;
  std::vector<std::vector<std::vector<int32_t>>> savePlayerBags;
  std::vector<std::vector<std::vector<int32_t>>> savePlayerOwned;
  int32_t duelFighterCount = 0;
  std::vector<int32_t> teamSizes;
  int32_t duelSpeakSpeed = 0;
  int32_t duelAccelType = 0;
  int32_t duelInfluence = 0;
  uint8_t duelSameChara = 0;
  uint8_t randomRoulette = 0;
  uint8_t duelCharaTotal = 0;
  std::vector<int32_t> placeFighters;
  int32_t stageChoiceCursor = 0;
  int32_t duelStageCount = 0;
  int32_t duelScreenValue2 = 0;
  std::vector<std::string> countryNames;
  std::vector<std::string> introductions;
  uint8_t nextRank = 0;  // fighters of the current versus fight
  std::vector<int32_t> weaponBag;
  int32_t fightEndCount = 0;
  uint8_t duelStageFlag = 0;
  std::vector<bool> duelHandiFlags;
  Status* previewStatus = nullptr;  // the free-battle set-up's own status record
  uint8_t duelMode = 0;             // 0 multiplayer battle, 1 survival
  int16_t survivalRounds = 0;
  int16_t survivalFamily = 0;
  std::vector<int16_t> duelScores;
  int16_t survivalRoundsPlayed = 0;
  uint8_t fightClockFrames = 0;
  uint8_t fightClockSeconds = 0;
  int16_t fightClockMinutes = 0;
  uint8_t totalTimeFrames = 0;
  uint8_t totalTimeSeconds = 0;
  int16_t totalTimeMinutes = 0;
  std::vector<int16_t> placePlayers;
  std::vector<uint8_t> duelSpecialItems;
  std::vector<int32_t> travelList;
  std::vector<uint8_t> travelBytes;
  std::set<int16_t> duelShortSet;
  std::array<std::vector<uint8_t>, 4> saveTacticsLists{};
};

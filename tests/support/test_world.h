// A small headless world for the tests of the characters and their boxes, standing in for stage play
// until it exists: a stage loaded from a stage description, a chara list in a fixed order, the
// random generator on a fixed seed, and one frame stepped as the characters' own frame order has it,
// each step a pass over the whole list before the next begins:
//
//   the players' controls are filled from their pads (FeedControls);
//   0. charas marked `removed` last frame are deleted and every link to them is cut;
//  0b. the planner pass (RunPlanners): g_routePlanned cleared, every chara's screenX = x + scrollX,
//      then for each active planner whose fighter is not out of play its charas and scroll refilled,
//      COMAction::Think for those whose fighter is not collectable either, then every planner active;
//   1. Chara::Tick of every chara;
//   2. a chara out of play, fallen out of the stage or collectable loses its guard and attack boxes;
//   3. every attack box of every chara is tested against every chara (its owner included);
//   4. Chara::CheckContact of each collectable chara with every other person in play;
//   5. every guard box, then every finishing-blow box, against every chara;
//   6. the grab tests: every grab box against every chara (HoldSphere::TestGrab);
//   7. Chara::Act of every chara in play, then the test's own `actions`;
//   8. the hold processing of every grab box (HoldSphere::ProcessHold);
//   9. Chara::UpdateBodySize, then the warps (Stage::CheckWarp, Chara::ResetForArea after a warp);
//  10. Chara::ApplyPhysics of every chara in play, the planners' edge checks, the standing-box tests,
//      Stage::MoveChara and, for the players outside versus play, Stage::StopAtMapEdge;
//  11. Chara::SetWaterFlow of the background object, then of every chara;
//  12. Chara::Move of every chara, then Chara::SelectPose of every chara;
//  13. Sphere::Update of every attack box, guard box and damage number, then of every finishing-blow,
//      grab and standing box.
//  14. Stage::CheckDeleteArea of every chara (it raises the shadow flag, and lowers it over a hole).
//
// "In play" means neither fallen nor out of play. In step 10 the edge check (COMAction::CheckEdge) of
// every active planner of `planners` whose fighter is not out of play runs right after the physics.
// A test sets what the action step does not yet do (attackType, movestate, count) itself, either before
// Step or in `actions` (after Tick has cleared the one-frame flags).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../tools/datagen/stage_writer.h"
#include "catalogue/party.h"
#include "chara/human.h"
#include "platform/raster.h"

class Stage;
class Back;
class COMAction;
class Weapon;
class EffectSound;
class Inputconvert;

namespace testworld {

// A flat stage of `columns` x `rows` cells whose ground lies at `height` (height units of 2 pixels),
// on floor `floor` everywhere, with the stand, follower and boss entries a loadable stage carries.
stagegen::StageDesc FlatStage(int columns = 40, int rows = 10, int height = 0, int floor = 0);

// Depth y of the front edge of a stage row (inside the row), for a stage of `rows` rows.
inline double RowY(int row, int rows) { return 410 - 4.0 * (rows - row); }

// The picture arguments of a fighter; a fighter without pictures draws nothing.
struct FighterPictures {
  gdi::HDC face = nullptr, faceMask = nullptr, follower = nullptr, followerMask = nullptr;
  gdi::HDC body = nullptr, bodyMask = nullptr;
  gdi::BITMAP faceInfo, followerInfo, bodyInfo;
  std::array<TurnedPicture, 3> faceTurned{}, followerTurned{};
};

// What a creator hands to Human::Human, with the values of a plain player-side fighter.
struct FighterArgs {
  gdi::HDC target = nullptr;
  FighterPictures pictures{};
  std::string name = "Fighter";
  Inputconvert* controls = nullptr;  // null: the fighter keeps its own
  int16_t playerNo = 0;
  int16_t side = 1;
  int16_t styleNo = 0;
  int32_t graphicIndex = 0;
  uint8_t mainFace = 1;
  int32_t personNo = 0;
  uint8_t personFlag = 0;
  int32_t rewardMoney = 0;
  double x = 100, y = 390, z = 0, topographyZ = 0;
  int16_t facing = 1;
  std::array<int16_t, 8> stats{};  // punch, kick, weapon, throw, agility, jump, guard, defence
  int16_t spirit = 40, spiritMax = 40, stamina = 40, staminaMax = 40;
  std::vector<uint8_t> learned{};
  std::array<std::vector<uint8_t>, 4> colours{
      {{200, 200, 200}, {250, 120, 100}, {4, 4, 4}, {250, 250, 250}}};  // clothes, skin, line, eyes
  int16_t hudSlot = 0;
};

// Constructs a fighter of class H (Human, or a test's class derived from it) from its arguments; `lead` is
// passed before the constructor's own arguments.
template <class H = Human, class... Lead>
H* NewFighter(const FighterArgs& f, Lead&&... lead) {
  const FighterPictures& p = f.pictures;
  const auto& ft = p.faceTurned;
  const auto& lt = p.followerTurned;
  const std::array<int16_t, 8>& st = f.stats;
  return new H(std::forward<Lead>(lead)..., f.target, p.face, p.faceMask, p.follower, p.followerMask, p.body,
               p.bodyMask, p.faceInfo, p.followerInfo, p.bodyInfo, ft[0].dc, ft[0].maskDC, ft[0].info, ft[1].dc,
               ft[1].maskDC, ft[1].info, ft[2].dc, ft[2].maskDC, ft[2].info, lt[0].dc, lt[0].maskDC, lt[0].info,
               lt[1].dc, lt[1].maskDC, lt[1].info, lt[2].dc, lt[2].maskDC, lt[2].info, f.name, f.controls, f.playerNo,
               f.side, f.styleNo, f.graphicIndex, f.mainFace, f.personNo, f.personFlag, f.rewardMoney, f.x, f.y, f.z,
               f.topographyZ, f.facing, st[0], st[1], st[2], st[3], st[4], st[5], st[6], st[7], f.spirit, f.spiritMax,
               f.stamina, f.staminaMax, f.learned, f.colours[0], f.colours[1], f.colours[2], f.colours[3], f.hudSlot);
}

// The two gauge pictures every fighter of the world gets: 16 x 40 pixels each, the four block cells
// filled with one colour each (the first picture and the second differ).
struct GaugeColours {
  gdi::COLORREF staminaRow, spiritRow, staminaTwoRows, spiritTwoRows;
};
constexpr GaugeColours kGauge1{gdi::RGB(200, 30, 30), gdi::RGB(30, 30, 200), gdi::RGB(230, 90, 90),
                               gdi::RGB(90, 90, 230)};
constexpr GaugeColours kGauge2{gdi::RGB(255, 231, 163), gdi::RGB(255, 155, 59), gdi::RGB(250, 220, 130),
                               gdi::RGB(240, 140, 40)};
// What the frame shows where nothing was drawn (the background object's fill colour).
constexpr gdi::COLORREF kFrameFill = gdi::RGB(5, 5, 5);

// The pictures a movable object is made with: the weapon picture holder's sheet, its mask, the third
// picture handle and the sheet's size record. All null for an object that a test does not draw.
struct ObjectPictures {
  gdi::HDC sheet = nullptr, mask = nullptr;
  gdi::HBITMAP bitmap = nullptr;
  gdi::BITMAP info;
};
// ===== Player controls and the sound log =====
// What a test holds on one player's controls in the coming frames: each axis -1, 0 or +1, each button 0
// or 1. The world turns the change from the frame before into the pushed and released phases.
struct Pad {
  int16_t x = 0, y = 0, auxX = 0, auxY = 0, punch = 0, kick = 0;
};
// One effect sound played while the world lives: its slot (-1 for a sound in no slot), the position it
// was played at, and the frame (the number of frames stepped before it).
struct PlayedSound {
  int slot = -1;
  double x = 0, y = 0, z = 0;
  uint64_t frame = 0;
};
// ===== End of player controls and the sound log =====

class TestWorld {
 public:
  static constexpr uint32_t kSeed = 20240613;

  explicit TestWorld(const stagegen::StageDesc& stage = FlatStage());
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  Stage& stage() { return *stage_; }

  // Appends a fighter as the stage's creators do: it gets the world's gauge pictures, is put on the
  // stage with ResetForStage and, on sides 1 to 4, points to that side's party record.
  Human* AddFighter(FighterArgs args);
  // Appends a lying movable object of `kind` at (x, y, z) as the stage's creators do: object number 5,
  // the ground under it taken as 0 until the first terrain step, put on the stage with ResetForStage.
  // Deleted once `removed` is set, as every chara is.
  Weapon* AddObject(int kind, double x, double y, double z, int facing, const ObjectPictures& pictures = {});
  // Appends a chara of any class (set up by the test); the world owns it from now on.
  template <class C>
  C* Add(C* chara) {
    charas.push_back(chara);
    return chara;
  }

  // Runs whole frames.
  void Step(int frames = 1);
  // The steps of one frame, for tests that look between them (numbers as above).
  void RemoveMarked();        // 0
  void RunPlanners();         // 0b
  void TickAll();             // 1
  void DropIdleBoxes();       // 2
  void TestAttackBoxes();     // 3
  void TestContacts();        // 4
  void TestGuardAndFinish();  // 5
  void TestGrabs();           // 6
  void ActAll();              // 7
  void ProcessHolds();        // 8
  void BodySizesAndWarps();   // 9
  void PhysicsAndTerrain();   // 10
  void WaterFlow();           // 11
  void MoveAndPose();         // 12
  void UpdateBoxes();         // 13
  void CheckDeleteAreas();    // 14

  // Draws the frame as the in-game renderer does: the background (or its fill colour), the charas in
  // play back to front by y (ties in list order) with their body boxes while `showBodyBoxes` is on, the
  // boxes and damage numbers, then the gauges of the charas with side 0 or above.
  void DrawFrame(int stripOffset = 0);

  std::vector<Chara*> charas;      // the chara list (owned), in creation order
  Back* background = nullptr;      // owned; none until background objects exist
  std::array<Party, 4> parties{};  // the players' purses, side 1 to 4
  int32_t accelType = 2;           // water-flow speed setting 0..4
  int32_t waterPhase = 0;          // the water cycle counter
  int32_t influence = 1;           // water-flow influence setting 0..2
  uint8_t stageStarting = 0;       // no warps while set
  bool showBodyBoxes = false;
  bool showBoxes = false;  // attack, guard, finishing-blow and grab box outlines
  uint64_t frames = 0;     // frames stepped
  // The test's actions: run for every chara in play right after its Chara::Act.
  std::function<void(Chara&)> actions;
  // Computer planners (owned, deleted before the charas; a planner goes with its removed fighter).
  std::vector<COMAction*> planners;
  double scrollX = 0;  // the camera's scroll: screenX = x + scrollX

  // ===== Player controls =====
  // Appends a fighter as AddFighter does, driven by a player (playerNo 1 unless the arguments give one)
  // whose controls the world owns and fills from the fighter's pad at the start of every frame.
  Human* AddPlayer(FighterArgs args);
  // The pad of a fighter added by AddPlayer; a test sets it before the frames it should act in.
  Pad& pad(const Chara& player);
  // Fills every player's controls from its pad: held as set, pushed and released against the frame
  // before (the first step of Step).
  void FeedControls();

  // ===== Sound log =====
  // Every effect sound played since the world was made, in order. The world puts a silent sound into
  // each empty slot of the effect-sound table while it lives, so that every slot can be played.
  std::vector<PlayedSound> sounds;
  // The slots of the sounds played in frame `frame`, in order.
  std::vector<int> SlotsInFrame(uint64_t frame) const;
  // ===== End of player controls and sound log =====

  // The 640 x 480 frame every chara draws into (32 bits a pixel), and the gauge pictures.
  gdi::HDC frame = nullptr;
  gdi::HDC gauge = nullptr;
  gdi::HDC gauge2 = nullptr;
  gdi::BITMAP gaugeInfo;

 private:
  std::unique_ptr<Stage> stage_;
  // A memory context with its own bitmap, made and deleted by the world.
  struct Surface {
    gdi::HDC dc = nullptr;
    gdi::HBITMAP bitmap = nullptr;
    gdi::HGDIOBJ stock = nullptr;
  };
  std::vector<Surface> surfaces_;
  struct PlayerPad {
    const Chara* fighter = nullptr;
    std::unique_ptr<Inputconvert> controls;
    Pad now, before;
  };
  std::vector<PlayerPad> pads_;
  std::vector<std::pair<int, std::unique_ptr<EffectSound>>> silentSounds_;
  std::function<void(const EffectSound&, double, double, double)> previousWatcher_;
  gdi::HDC MakeSurface(int32_t width, int32_t height);
  bool InPlay(const Chara& chara) const;
};

}  // namespace testworld

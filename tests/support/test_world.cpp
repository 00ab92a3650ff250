/*
 * Builds a headless game world for tests and runs it frame by frame. The constructor loads a stage
 * from a description, makes the drawing surfaces and paints the gauge pictures, and takes over the
 * global effect-sound table and play watcher so that every played sound is logged. Step calls the
 * frame's passes in a fixed order, and each pass walks the whole `charas` list before the next
 * pass starts. The world owns every chara, planner, surface and player control. The destructor
 * deletes the planners before the charas and hands the globals back.
 */
#include "support/test_world.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <stdexcept>

#include "chara/back.h"
#include "chara/base_sphere.h"
#include "chara/damage_chara.h"
#include "chara/finish_sphere.h"
#include "chara/guard_sphere.h"
#include "chara/hit_sphere.h"
#include "chara/hold_sphere.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "shell/effect_sound.h"
#include "shell/effect_sound_table.h"
#include "shell/game_random.h"
#include "shell/inputconvert.h"
#include "stage/stage.h"
#include "support/temp_dir.h"

namespace testworld {

namespace {

using testing_support::InFolder;

// Right and bottom are exclusive, so an empty or inverted rectangle writes nothing. Each COLORREF
// is repacked as 0x00RRGGBB, so RGB(5, 5, 5) becomes 0x050505.
void Fill(gdi::HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, gdi::COLORREF colour) {
  for (int32_t y = top; y < bottom; ++y)
    for (int32_t x = left; x < right; ++x)
      dc->bitmap->SetPixelValue(
          x, y,
          uint32_t(gdi::GetRValue(colour)) << 16 | uint32_t(gdi::GetGValue(colour)) << 8 | gdi::GetBValue(colour));
}

// The four block cells of a gauge picture (x 0, width 6).
void PaintGauge(gdi::HDC dc, const GaugeColours& colours) {
  // Only columns 0 to 5 are painted, in bands of rows 0-11, 12-17, 18-27 and 28-31. Rows 32 to 39
  // and columns 6 to 15 of the 16 x 40 picture stay as created.
  Fill(dc, 0, 0, 6, 12, colours.staminaRow);
  Fill(dc, 0, 12, 6, 18, colours.spiritRow);
  Fill(dc, 0, 18, 6, 28, colours.staminaTwoRows);
  Fill(dc, 0, 28, 6, 32, colours.spiritTwoRows);
}

// Every chara whose record `gone` is linked from another record or box forgets it.
void CutLinks(Chara& chara, const Status* gone) {
  // Only pointers are compared, so this must run while `gone` is still allocated and before its
  // chara is deleted. std::erase drops every copy of the pointer from a list, not just the first.
  Status& s = *chara.status;
  if (s.takeStatus == gone) s.takeStatus = nullptr;
  if (s.holdStatus == gone) s.holdStatus = nullptr;
  if (s.lastAttacker == gone) s.lastAttacker = nullptr;
  if (s.pairedStatus == gone) s.pairedStatus = nullptr;
  for (HitSphere* box : chara.hitSpheres) std::erase(box->hitList, gone);
  if (chara.holdSphere && chara.holdSphere->holder == gone) chara.holdSphere->holder = nullptr;
  if (chara.baseSphere) std::erase(chara.baseSphere->riders, gone);
}

// Each box is deleted and then popped before the next one, so the vector never holds more than one
// freed pointer, and only until that box is popped. An empty vector is left as it is.
template <class Box>
void DeleteFromTheBack(std::vector<Box*>& boxes) {
  while (!boxes.empty()) {
    delete boxes.back();
    boxes.pop_back();
  }
}

}  // namespace

// The grids are rows of columns, so FlatStage(40, 10) gives 10 inner vectors of 40 cells each. The
// name matches the file that the TestWorld constructor writes and Stage(0, 0, ...) is built from.
stagegen::StageDesc FlatStage(int columns, int rows, int height, int floor) {
  stagegen::StageDesc s;
  s.name = "Stage0-0";
  s.heights = stagegen::Grid(size_t(rows), std::vector<int>(size_t(columns), height));
  s.slopes = stagegen::Grid(size_t(rows), std::vector<int>(size_t(columns), 0));
  s.floors = stagegen::Grid(size_t(rows), std::vector<int>(size_t(columns), floor));
  s.standPoints.push_back({});
  s.bossPoints.push_back({});
  s.followerAreas.push_back({0, 0, 0, 2, 0});
  return s;
}

TestWorld::TestWorld(const stagegen::StageDesc& desc) {
  // Seeding comes first, so every world starts from the same random sequence before anything below
  // is constructed.
  SeedRandom(kSeed);
  {
    // The temporary folder and the working-folder switch last only for this block. The stage file
    // is written under Stages/ inside that folder, and the Stage is built while the folder is
    // current.
    testing_support::TempDir dir;
    dir.Write("Stages/Stage0-0.txt", stagegen::WriteStageFile(desc));
    InFolder in(dir.path());
    stage_ = std::make_unique<Stage>(0, 0, false, false);
  }
  frame = MakeSurface(640, 480);
  gauge = MakeSurface(16, 40);
  gauge2 = MakeSurface(16, 40);
  PaintGauge(gauge, kGauge1);
  PaintGauge(gauge2, kGauge2);
  // One size record serves both gauge pictures because gauge and gauge2 are made with the same 16
  // x 40 size.
  gdi::GetObject(gauge->bitmap, sizeof gaugeInfo, &gaugeInfo);
  Fill(frame, 0, 0, 640, 480, kFrameFill);
  // The sound log.
  for (int slot = 0; slot < kEffectSoundSlots; ++slot) {
    // Slots that already hold a sound are kept. Each silent sound is stored with its slot number,
    // so the destructor clears only the slots this world filled.
    if (g_effectSounds[slot]) continue;
    silentSounds_.emplace_back(slot, std::make_unique<EffectSound>(""));
    g_effectSounds[slot] = silentSounds_.back().second.get();
  }
  // A world made while another lives takes the log over and hands it back when it goes.
  previousWatcher_ = std::move(g_playWatcher);
  g_playWatcher = [this](const EffectSound& sound, double x, double y, double z) {
    // The slot is found by comparing addresses. A sound that sits in no slot is logged as -1. The
    // frame logged is `frames` at play time, so a sound played during the first Step gets frame 0.
    int slot = -1;
    for (int k = 0; k < kEffectSoundSlots && slot < 0; ++k)
      if (g_effectSounds[k] == &sound) slot = k;
    sounds.push_back({slot, x, y, z, frames});
  };
}

TestWorld::~TestWorld() {
  // Planners go first because they point at their fighters. The charas and the background follow.
  for (COMAction* planner : planners) delete planner;
  for (Chara* chara : charas) delete chara;
  delete background;
  g_playWatcher = std::move(previousWatcher_);
  // A slot is cleared only if it still points at this world's silent sound, so a slot that was
  // replaced in the meantime is left alone. The sounds themselves are freed afterwards, together
  // with the member.
  for (auto& [slot, sound] : silentSounds_)
    if (g_effectSounds[slot] == sound.get()) g_effectSounds[slot] = nullptr;
  for (const Surface& surface : surfaces_) {
    // Putting the original object back into the context first means the bitmap is no longer
    // selected when the context and the bitmap are deleted.
    gdi::SelectObject(surface.dc, surface.stock);
    gdi::DeleteDC(surface.dc);
    gdi::DeleteObject(surface.bitmap);
  }
}

// The surface is a 32-bit, single-plane bitmap selected into a memory context compatible with the
// screen. The original object is recorded so that the destructor can restore it.
gdi::HDC TestWorld::MakeSurface(int32_t width, int32_t height) {
  Surface surface;
  surface.dc = gdi::CreateCompatibleDC(nullptr);
  surface.bitmap = gdi::CreateBitmap(width, height, 1, 32, nullptr);
  surface.stock = gdi::SelectObject(surface.dc, surface.bitmap);
  surfaces_.push_back(surface);
  return surface.dc;
}

Human* TestWorld::AddFighter(FighterArgs args) {
  // A fighter with no target draws into the world's frame. Side 2, for example, points at
  // parties[1]. Sides outside 1 to 4 get no party pointer.
  if (!args.target) args.target = frame;
  Human* fighter = NewFighter(args);
  if (args.side >= 1 && args.side <= 4) fighter->status->party = &parties[size_t(args.side - 1)];
  fighter->SetGaugeGraphics(gauge, gauge2, gaugeInfo, nullptr, nullptr, gdi::BITMAP{});
  fighter->ResetForStage(stage_->mapColumns, stage_->mapRows);
  return Add(fighter);
}

Weapon* TestWorld::AddObject(int kind, double x, double y, double z, int facing, const ObjectPictures& pictures) {
  ObjectPictures p = pictures;
  Weapon* object = new Weapon(&p.sheet, &p.mask, &p.bitmap, &p.info, 5, kind, x, y, z, 0, facing);
  object->ResetForStage(stage_->mapColumns, stage_->mapRows);
  return Add(object);
}

// ===== Player controls and sound log =====
Human* TestWorld::AddPlayer(FighterArgs args) {
  // A playerNo of 0 or below becomes 1. The controls are created before AddFighter so that the
  // fighter is built with them. The fighter gets a raw pointer, while pads_ keeps ownership.
  if (args.playerNo < 1) args.playerNo = 1;
  auto controls = std::make_unique<Inputconvert>();
  args.controls = controls.get();
  Human* fighter = AddFighter(args);
  PlayerPad p;
  p.fighter = fighter;
  p.controls = std::move(controls);
  pads_.push_back(std::move(p));
  return fighter;
}

// The fighter is found by address in a linear search. Any chara not added through AddPlayer throws
// a std::logic_error.
Pad& TestWorld::pad(const Chara& player) {
  for (PlayerPad& p : pads_)
    if (p.fighter == &player) return p.now;
  throw std::logic_error("the chara was not added by AddPlayer");
}

namespace {

// The three phases of an axis as the keys give them: one key for each direction.
void AxisPhases(int16_t now, int16_t before, int16_t& held, int16_t& pushed, int16_t& released) {
  // Pushed is +1 or -1 only on the frame the axis reaches that value. For example, before 1 and
  // now -1 gives pushed = 0 - 1 = -1 and released = 1 - 0 = 1. A button going from 0 to 1 gives
  // pushed 1 and released 0.
  held = now;
  pushed = int16_t((now == 1 && before != 1) - (now == -1 && before != -1));
  released = int16_t((before == 1 && now != 1) - (before == -1 && now != -1));
}

}  // namespace

void TestWorld::FeedControls() {
  for (PlayerPad& p : pads_) {
    Inputconvert& in = *p.controls;
    const Pad& n = p.now;
    const Pad& b = p.before;
    AxisPhases(n.x, b.x, in.moveXHeld, in.moveXPushed, in.moveXReleased);
    AxisPhases(n.y, b.y, in.moveYHeld, in.moveYPushed, in.moveYReleased);
    AxisPhases(n.auxX, b.auxX, in.auxXHeld, in.auxXPushed, in.auxXReleased);
    AxisPhases(n.auxY, b.auxY, in.auxYHeld, in.auxYPushed, in.auxYReleased);
    AxisPhases(n.punch, b.punch, in.punchHeld, in.punchPushed, in.punchReleased);
    AxisPhases(n.kick, b.kick, in.kickHeld, in.kickPushed, in.kickReleased);
    // The pad is copied into `before` only after every phase has been filled. A pad left unchanged
    // for the next frame therefore gives pushed and released values of 0.
    p.before = p.now;
  }
}

// This compares against the frame number stored when the sound was played, so the k-th Step frame,
// counting from 0, finds the sounds played during it.
std::vector<int> TestWorld::SlotsInFrame(uint64_t frame) const {
  std::vector<int> slots;
  for (const PlayedSound& sound : sounds)
    if (sound.frame == frame) slots.push_back(sound.slot);
  return slots;
}
// ===== End of player controls and sound log =====

bool TestWorld::InPlay(const Chara& chara) const { return !chara.status->fallen && !chara.status->outOfPlay; }

void TestWorld::Step(int count) {
  for (int i = 0; i < count; ++i) {
    FeedControls();
    RemoveMarked();
    RunPlanners();
    TickAll();
    DropIdleBoxes();
    TestAttackBoxes();
    TestContacts();
    TestGuardAndFinish();
    TestGrabs();
    ActAll();
    ProcessHolds();
    BodySizesAndWarps();
    PhysicsAndTerrain();
    WaterFlow();
    MoveAndPose();
    UpdateBoxes();
    CheckDeleteAreas();
    // The counter rises only after every pass has run, so everything logged during a frame carries
    // that frame's number from before the increment.
    ++frames;
  }
}

void TestWorld::RemoveMarked() {
  // The index moves on only past a chara that is kept, because erasing shifts the next chara into
  // position i.
  for (size_t i = 0; i < charas.size();) {
    if (!charas[i]->status->removed) {
      ++i;
      continue;
    }
    Chara* gone = charas[i];
    charas.erase(charas.begin() + std::ptrdiff_t(i));
    // Each planner whose fighter is the removed chara is deleted and erased in the same pass.
    std::erase_if(planners, [gone](COMAction* planner) {
      if (planner->fighter != gone) return false;
      delete planner;
      return true;
    });
    // Links are cut only in the charas that remain, and the removed chara is deleted last, so no
    // list or box keeps its record.
    for (Chara* other : charas) CutLinks(*other, gone->status);
    for (COMAction* planner : planners) {
      if (planner->target == gone) planner->target = nullptr;
      if (planner->fetchTarget == gone) planner->fetchTarget = nullptr;
    }
    delete gone;
  }
}

void TestWorld::RunPlanners() {
  g_routePlanned = 0;
  for (Chara* chara : charas) chara->status->screenX = chara->status->x + scrollX;
  // A planner runs only if it is active and has a fighter that is not out of play. Every running
  // planner's list is cleared before any list is refilled.
  auto runs = [](const COMAction* p) { return p->active && p->fighter && !p->fighter->status->outOfPlay; };
  for (COMAction* planner : planners)
    if (runs(planner)) planner->charas.clear();
  for (COMAction* planner : planners) {
    if (!runs(planner)) continue;
    for (Chara* chara : charas) planner->AddChara(chara);
    planner->SetScrollX(scrollX);
  }
  for (COMAction* planner : planners)
    if (runs(planner) && !planner->fighter->status->collectable) planner->Think();
  // Every planner is made active again here, including those skipped above, so a planner switched
  // off during a frame runs again in the next one.
  for (COMAction* planner : planners) planner->active = 1;
}

void TestWorld::TickAll() {
  for (size_t i = 0; i < charas.size(); ++i) charas[i]->Tick();
  // The water cycle's period by the flow-speed setting.
  static constexpr int32_t kPeriods[] = {66, 30, 24, 18, 12};
  // With accelType 2 the period is 24: the phase counts 1, 2, ... 23 and then resets to 0 on the
  // step that reaches 24. An accelType outside 0 to 4 never resets the phase.
  waterPhase += 1;
  if (accelType >= 0 && accelType <= 4 && waterPhase >= kPeriods[accelType]) waterPhase = 0;
  for (Chara* chara : charas) chara->status->outsideLeft = stage_->outsideLeft;
}

void TestWorld::DropIdleBoxes() {
  for (Chara* chara : charas) {
    const Status& s = *chara->status;
    // Only charas that are in play and not collectable keep their guard and attack boxes.
    if (!s.outOfPlay && !s.fallen && !s.collectable) continue;
    DeleteFromTheBack(chara->guardSpheres);
    DeleteFromTheBack(chara->hitSpheres);
  }
}

void TestWorld::TestAttackBoxes() {
  for (size_t a = 0; a < charas.size(); ++a)
    for (size_t h = 0; h < charas[a]->hitSpheres.size(); ++h)
      for (size_t b = 0; b < charas.size(); ++b) charas[a]->hitSpheres[h]->Test(charas[b]->status);
}

void TestWorld::TestContacts() {
  for (size_t a = 0; a < charas.size(); ++a) {
    // Only collectable charas check for contact, and only against other charas of kind 1 that are
    // not out of play.
    if (!charas[a]->status->collectable) continue;
    for (size_t b = 0; b < charas.size(); ++b) {
      const Status& other = *charas[b]->status;
      if (b != a && other.kind == 1 && !other.outOfPlay) charas[a]->CheckContact(charas[b]->status);
    }
  }
}

void TestWorld::TestGuardAndFinish() {
  for (size_t a = 0; a < charas.size(); ++a)
    for (size_t g = 0; g < charas[a]->guardSpheres.size(); ++g)
      for (size_t b = 0; b < charas.size(); ++b) charas[a]->guardSpheres[g]->Test(charas[b]->status);
  for (size_t a = 0; a < charas.size(); ++a)
    for (size_t b = 0; b < charas.size() && charas[a]->finishSphere; ++b)
      charas[a]->finishSphere->Test(charas[b]->status);
}

void TestWorld::TestGrabs() {
  for (size_t a = 0; a < charas.size(); ++a) {
    HoldSphere* box = charas[a]->holdSphere;
    if (!box) continue;
    for (size_t b = 0; b < charas.size(); ++b) {
      const Status* carried = charas[b]->status->takeStatus;
      HoldSphere* carriedBox = nullptr;
      if (carried) {
        // The grab box of the chara it carries; a record of no chara of the list is not tested.
        auto it = std::find_if(charas.begin(), charas.end(), [&](Chara* c) { return c->status == carried; });
        // A chara b that carries a record not owned by any listed chara skips the grab test
        // entirely. A chara that carries nothing is tested with a null carried box.
        if (it == charas.end()) continue;
        carriedBox = (*it)->holdSphere;
      }
      // The third argument tells whether the grabbing chara currently has any attack box.
      box->TestGrab(charas[b]->status, carriedBox, !charas[a]->hitSpheres.empty(), charas[a]->baseSphere);
    }
  }
}

void TestWorld::ActAll() {
  for (size_t i = 0; i < charas.size(); ++i) {
    // Charas that have fallen or are out of play neither act nor run the test's actions.
    if (!InPlay(*charas[i])) continue;
    charas[i]->Act();
    if (actions) actions(*charas[i]);
  }
}

void TestWorld::ProcessHolds() {
  for (Chara* chara : charas)
    if (chara->holdSphere) chara->holdSphere->ProcessHold();
}

void TestWorld::BodySizesAndWarps() {
  for (Chara* chara : charas)
    if (InPlay(*chara)) chara->UpdateBodySize();
  // While the stage is starting, body sizes are still updated but warps are skipped.
  if (stageStarting) return;
  for (Chara* chara : charas) {
    const Status& s = *chara->status;
    // Only charas that are in play, not collectable and have controls are checked for warps.
    // `warped` is read right after each chara's own check.
    if (s.outOfPlay || s.fallen || s.collectable || !chara->input) continue;
    stage_->CheckWarp(*chara->status, *chara->input);
    if (stage_->warped) chara->ResetForArea(stage_->mapColumns, stage_->mapRows);
  }
}

void TestWorld::PhysicsAndTerrain() {
  for (Chara* chara : charas)
    if (InPlay(*chara)) chara->ApplyPhysics();
  for (COMAction* planner : planners)
    if (planner->active && planner->fighter && !planner->fighter->status->outOfPlay) planner->CheckEdge();
  for (Chara* owner : charas)
    for (size_t b = 0; b < charas.size() && owner->baseSphere; ++b) owner->baseSphere->Test(charas[b]->status);
  for (Chara* chara : charas)
    if (chara->status->shadowOff == 0) stage_->MoveChara(*chara->status, uint16_t(accelType));
  // In versus play the map-edge stop is skipped entirely.
  if (g_versus) return;
  for (Chara* chara : charas) {
    const Status& s = *chara->status;
    if (s.playerNo >= 1 && s.shadowOff == 0 && chara->input) stage_->StopAtMapEdge(*chara->status, *chara->input);
  }
}

void TestWorld::WaterFlow() {
  if (background) background->SetWaterFlow(accelType, waterPhase, influence);
  for (Chara* chara : charas) chara->SetWaterFlow(accelType, waterPhase, influence);
}

void TestWorld::MoveAndPose() {
  // Every chara moves before any chara selects its pose.
  for (Chara* chara : charas) chara->Move();
  for (Chara* chara : charas) chara->SelectPose();
}

void TestWorld::UpdateBoxes() {
  for (Chara* chara : charas)
    for (HitSphere* box : chara->hitSpheres) box->Update();
  for (Chara* chara : charas)
    for (GuardSphere* box : chara->guardSpheres) box->Update();
  for (Chara* chara : charas)
    for (DamageChara* number : chara->damageCharas) number->Update();
  for (Chara* chara : charas)
    if (chara->finishSphere) chara->finishSphere->Update();
  for (Chara* chara : charas)
    if (chara->holdSphere) chara->holdSphere->Update();
  for (Chara* chara : charas)
    if (chara->baseSphere) chara->baseSphere->Update();
}

void TestWorld::CheckDeleteAreas() {
  for (Chara* chara : charas) stage_->CheckDeleteArea(*chara->status);
}

void TestWorld::DrawFrame(int stripOffset) {
  if (background)
    background->Draw(frame);
  else
    Fill(frame, 0, 0, 640, 480, kFrameFill);

  std::vector<size_t> order(charas.size());
  std::iota(order.begin(), order.end(), size_t(0));
  // The sort runs over indices in ascending y, so the smaller y is drawn first. With y 390 and
  // 380, the chara at 380 is drawn first. A stable sort keeps list order for equal y.
  std::stable_sort(order.begin(), order.end(),
                   [this](size_t a, size_t b) { return charas[a]->status->y < charas[b]->status->y; });
  for (size_t i : order) {
    // Only charas that are out of play are skipped here, so fallen charas are still drawn.
    if (charas[i]->status->outOfPlay) continue;
    charas[i]->Draw(frame);
    if (showBodyBoxes) charas[i]->DrawBox(frame);
  }
  // Boxes are drawn after all bodies. Damage numbers are drawn whether or not `showBoxes` is on.
  for (Chara* chara : charas) {
    if (showBoxes) {
      for (HitSphere* box : chara->hitSpheres) box->Draw(frame);
      for (GuardSphere* box : chara->guardSpheres) box->Draw(frame);
    }
    for (DamageChara* number : chara->damageCharas) number->Draw(frame);
    if (showBoxes && chara->finishSphere) chara->finishSphere->Draw(frame);
    if (showBoxes && chara->holdSphere) chara->holdSphere->Draw(frame);
  }
  for (Chara* chara : charas)
    if (chara->status->side >= 0 && !(g_versus && chara->status->outOfPlay)) chara->DrawGauges(frame, stripOffset);
}

}  // namespace testworld

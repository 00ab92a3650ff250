// A game object playing a stage, for the tests of stage play: a headless game started in an empty
// folder, its current stage loaded from a stage description, the random generator on a fixed seed, a
// background object, and charas that record which of their operations the frame calls.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "../../tools/datagen/stage_writer.h"
#include "chara/human.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "support/idle_chara.h"

namespace playtest {

constexpr uint32_t kSeed = 20240613;

// A chara whose operations do nothing but write "<name>.<operation>" to a shared log; `onAct` runs
// inside its Act.
class Recorder : public testing_support::IdleChara<Chara> {
 public:
  Recorder(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
  void Tick() override { Note("Tick"); }
  void CheckContact(Status*) override { Note("Contact"); }
  void Act() override {
    Note("Act");
    if (onAct) onAct();
  }
  void UpdateBodySize() override { Note("Body"); }
  void ResetForArea(int, int) override { Note("Warp"); }
  void ApplyPhysics() override { Note("Physics"); }
  void SetWaterFlow(int, int, int) override { Note("Water"); }
  void Move() override { Note("Move"); }
  void SelectPose() override { Note("Pose"); }

  std::function<void()> onAct;

 private:
  void Note(const char* what) { log_->push_back(name_ + "." + what); }
  std::string name_;
  std::vector<std::string>* log_;
};

struct StagePlay {
  CScreenStage& s;
  std::vector<std::string> log;

  // Appends a recording chara standing at (x, 390) as a person (kind 1) or an object.
  Recorder* Add(const std::string& name, int16_t kind = 1, double x = 300, int16_t playerNo = 0, int16_t side = 0);
  // The same, not in the chara list yet.
  Recorder* Make(const std::string& name, int16_t kind = 1, double x = 300, int16_t playerNo = 0, int16_t side = 0);
  // Runs whole stage-play frames.
  void Frames(int count = 1);
};

using IdleFighter = testing_support::IdleChara<Human>;
// A fighter that does nothing of itself, at x on `side`, appended to the stage's charas.
IdleFighter* AddIdleFighter(StagePlay& w, double x, int16_t side);

// One scenario row of `kind` with `value`, result switch 4, no required switches.
void OneRow(CScreenStage& s, int16_t kind, int16_t value);

// A flat stage of 40 x 10 cells with one row of stand, boss and follower places.
stagegen::StageDesc Flat();

// Runs `body` on a game object in mode 0 on the stage `desc`, whose picture is `pictureWidth` wide as
// drawn; the stage's charas, planners and parties go when the body ends.
void Play(const stagegen::StageDesc& desc, const std::function<void(StagePlay&)>& body, int pictureWidth = 1280,
          bool builtData = false);
inline void Play(const std::function<void(StagePlay&)>& body) { Play(Flat(), body); }
// The same in a folder holding the built data (the fonts and pictures), on the flat stage.
void PlayWithData(const std::function<void(StagePlay&)>& body);

}  // namespace playtest

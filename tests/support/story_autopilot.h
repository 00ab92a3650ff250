// Test-only: a player who plays the shipped story by itself in a headless run. After every frame it
// chooses where the story goes on (the home while a talk waits there or once the story is over, else
// the nearest family, else a section where a visitor may come), walks player 1 there along the
// sections' exits with the arrow keys, skips the loading screens, answers questions with yes, goes
// through the talks at home and leaves any other facility at once; on a section with enemies the fight
// is handed to the game's own computer planners. When the family's fighters have all run off the stage,
// it walks out and back in to meet them again. Pressed against a block on its way (its walk across no
// longer gets it on), it goes round as a player would: it changes to the nearest row clear of the block,
// or jumps where no row is. It reads the stage files of the running game's data folder when it is made.
#pragma once
#include <cstdint>
#include <set>

#include "support/story_sections.h"

class CScreenStage;
class Stage;
struct Status;

namespace testing_support {

// The scenario row that brings the story's last family: the family row whose switches the row that ends
// the story (kind 20) waits for; -1 when there is none.
int32_t LastFamilyRow(const CScreenStage& s);
// Whether that row has brought its family out and the family is still there.
bool LastFamilyOut(const CScreenStage& s, int32_t row);
// Whether a family the scenario row `row` brought is still on the map. Told by the row, not by the
// family's address: a family made later may take the address of one beaten.
bool FamilyOfRowOut(const CScreenStage& s, int32_t row);

class StoryAutopilot {
 public:
  // Reads the sections of the game's stages (the working folder is the game's data folder).
  explicit StoryAutopilot(const CScreenStage& s);
  ~StoryAutopilot();

  // Decides the keys held in the next frame; call after every frame.
  void AfterFrame(CScreenStage& s);
  // From the next stage-play frame on, the game is saved to slot 0 from the pause menu once; Saved()
  // turns true as the key that confirms the save is put down, so the file is written only in the frame
  // after: wait for stage play again before reading it.
  void SaveSoon() { saveWanted_ = true; }
  bool Saved() const { return saved_; }

 private:
  using Section = StorySections::Section;

  void StagePlay(CScreenStage& s);
  void PauseMenu(CScreenStage& s);
  void SaveScreen(CScreenStage& s);
  void Town(CScreenStage& s);
  // The section the story goes on at; `home` tells that it is the home's door.
  Section Goal(CScreenStage& s, bool& home) const;
  // The section the first exit on the shortest way from `from` to `to` leads to (from itself when there
  // is no way).
  Section NextStep(Section from, Section to) const;
  void Walk(int dx, int dy);
  // Walks across toward `dx` (-1 or 1) as Walk does, going round a block that stops the walk.
  void WalkRound(const Stage& stage, const Status& me, int dx, int dy);
  void Hold(std::set<int> keys);
  void Press(int key);
  void Fight(CScreenStage& s, bool on);

  StorySections map_;
  std::set<int> held_;
  uint64_t frame_ = 0;
  bool saveWanted_ = false, saved_ = false;
  int retreat_ = 0;  // frames the fighter is still walked back from an exit
  int emptyFight_ = 0;  // frames on a family's section with none of its fighters on the stage
  Section emptyFightOn_{-1, -1};
  // Going round a block: the frame of the last walk across and its direction, where the fighter last got
  // on and the frames since, where it was first stopped by the block it meets, the tries made to go round
  // it, and the row a change of row heads for (-1: none).
  uint64_t walkedAt_ = 0;
  int lastDx_ = 0;
  double onX_ = 0, onY_ = 0, stoppedX_ = 0;
  int still_ = 0, tries_ = 0;
  int32_t detourRow_ = -1;
};

}  // namespace testing_support

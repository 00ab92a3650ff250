#include "support/story_autopilot.h"

#include <algorithm>
#include <cstdlib>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/screen_stage.h"
#include "platform/events.h"
#include "stage/stage.h"
#include "story/stage_entry.h"
#include "support/planner_players.h"
#include "support/player_one.h"
#include "town/home.h"
#include "town/town.h"

namespace testing_support {
namespace {

// Player 1's keys (DirectInput numbers).
constexpr int kLeft = 203, kRight = 205, kUp = 200, kDown = 208, kPunch = 28, kKick = 54, kStart = 57;
constexpr int32_t kNoWay = 1 << 20;
// Columns from an exit within which a fight is walked back toward the middle of the section.
constexpr int32_t kExitMargin = 4;
// Rows in front of the doors that a walk along a street keeps clear of.
constexpr int32_t kDoorMargin = 2;
// Frames on a family's section with none of its fighters on the stage (they ran off it) after which the
// party walks out, to meet the family again when the section is loaded again.
constexpr int kEmptyFightFrames = 600;

// Going round a block: the fighter gets on when it has moved a quarter column across (or a row in depth
// while changing row) since it last did; after half a second without, it is taken to be stopped, and two
// columns across from where it was first stopped it is past the block.
constexpr double kOnPixels = 4;
constexpr int kStuckFrames = 30;
constexpr double kPastPixels = 32;
// The most columns of a block looked at ahead of the fighter.
constexpr int32_t kLookAhead = 16;
// The depth of a row, pixels.
constexpr int32_t kRowPixels = 4;

// Whether the body of `me`, standing on `row` in `column`, meets ground higher than `here` on one of the
// map's rows its depth covers.
bool Blocked(const Stage& stage, const Status& me, int32_t column, int32_t row, int here) {
  const int32_t depthRows = (me.boxDepth + kRowPixels - 1) / kRowPixels;
  for (int32_t r = std::max(0, row - depthRows); r <= std::min(stage.mapRows - 1, row + depthRows); ++r)
    if (stage.GetHeight(column, r, me) > here) return true;
  return false;
}

// The nearest row along which the walk across toward `dx` passes the block ahead of `me`, reached by
// walking in depth along its own columns; -1 when no row does, or when no ground blocks the way ahead.
int32_t ClearRow(const Stage& stage, const Status& me, int dx) {
  const int here = stage.GetHeight(me.areaXMA, me.areaYA, me);
  const int32_t ahead = dx > 0 ? me.areaXRA + 1 : me.areaXLA - 1;
  int32_t span = 0;
  while (span < kLookAhead && Blocked(stage, me, ahead + dx * span, me.areaYA, here)) ++span;
  if (span == 0) return -1;
  for (int32_t k = 1; k < stage.mapRows; ++k)
    for (int32_t row : {me.areaYA + k, me.areaYA - k}) {
      bool clear = row >= 0 && row < stage.mapRows;
      const int32_t step = row > me.areaYA ? 1 : -1;
      for (int32_t r = me.areaYA + step; clear && r != row + step; r += step)
        for (int32_t c = me.areaXLA; clear && c <= me.areaXRA; ++c) clear = !Blocked(stage, me, c, r, here);
      for (int32_t c = 0; clear && c < span; ++c) clear = !Blocked(stage, me, ahead + dx * c, row, here);
      if (clear) return row;
    }
  return -1;
}

// The last row of the section's door boxes (-1 without doors).
int32_t FrontOfDoors(const StorySections::Info& info) {
  int32_t row = -1;
  for (const StorySections::Door& door : info.doors) row = std::max(row, door.frontRow);
  return row;
}

const StorySections::Door* HomeDoor(const StorySections::Info& info) {
  for (const StorySections::Door& door : info.doors)
    if (door.facility == town::kHome) return &door;
  return nullptr;
}

}  // namespace

int32_t LastFamilyRow(const CScreenStage& s) {
  for (size_t end = 0; end < s.processList.size() && end < s.processRows.size(); ++end) {
    if (s.processList[end] != 20) continue;
    for (int16_t needed : s.processRows[end])
      for (size_t r = 0; r < s.processList.size() && r < s.processSetRows.size(); ++r)
        if (s.processList[r] == 0 && std::count(s.processSetRows[r].begin(), s.processSetRows[r].end(), needed))
          return int32_t(r);
  }
  return -1;
}

bool LastFamilyOut(const CScreenStage& s, int32_t row) {
  if (row < 0 || size_t(row) >= s.defeatedFamilies.size() || !s.defeatedFamilies[size_t(row)]) return false;
  return FamilyOfRowOut(s, row);
}

bool FamilyOfRowOut(const CScreenStage& s, int32_t row) {
  for (const Family* f : s.families)
    if (f->processIndex == row) return true;
  return false;
}

StoryAutopilot::StoryAutopilot(const CScreenStage& s) : map_(StorySections::Read(s)) {}

StoryAutopilot::~StoryAutopilot() { Hold({}); }

void StoryAutopilot::Hold(std::set<int> keys) {
  for (int k : held_)
    if (!keys.count(k)) plat::events::Key(k, false);
  for (int k : keys)
    if (!held_.count(k)) plat::events::Key(k, true);
  held_ = std::move(keys);
}

// A push: the key goes down in one frame and up in the next.
void StoryAutopilot::Press(int key) { Hold(frame_ % 2 == 0 ? std::set<int>{key} : std::set<int>{}); }

void StoryAutopilot::Walk(int dx, int dy) {
  std::set<int> keys;
  if (dx != 0) keys.insert(dx < 0 ? kLeft : kRight);
  if (dy != 0) keys.insert(dy < 0 ? kUp : kDown);
  Hold(keys);
}

// Pressed against a block, a player changes row and walks on along the nearest row clear of it; where no
// row is clear, or the new row did not get the fighter past, it jumps (Punch and Kick together) while
// still walking across. Once it is past, the next block is met afresh.
void StoryAutopilot::WalkRound(const Stage& stage, const Status& me, int dx, int dy) {
  const bool afresh = dx != lastDx_ || walkedAt_ + 1 != frame_;
  lastDx_ = dx;
  walkedAt_ = frame_;
  const bool on = std::abs(me.x - onX_) >= kOnPixels || (detourRow_ >= 0 && std::abs(me.y - onY_) >= kRowPixels);
  if (afresh || on) {
    onX_ = me.x;
    onY_ = me.y;
    still_ = 0;
  } else {
    ++still_;
  }
  if (afresh || std::abs(me.x - stoppedX_) >= kPastPixels) {
    tries_ = 0;
    detourRow_ = -1;
  }
  if (detourRow_ == me.areaYA) detourRow_ = -1;
  bool jump = false;
  if (still_ >= kStuckFrames) {
    still_ = 0;
    if (tries_++ == 0) stoppedX_ = me.x;
    detourRow_ = tries_ % 2 == 1 ? ClearRow(stage, me, dx) : -1;
    jump = detourRow_ < 0;
  }
  if (detourRow_ >= 0) dy = detourRow_ > me.areaYA ? 1 : -1;
  std::set<int> keys{dx < 0 ? kLeft : kRight};
  if (dy != 0) keys.insert(dy < 0 ? kUp : kDown);
  if (jump) keys.insert({kPunch, kKick});
  Hold(keys);
}

// The player fighters are driven by the planners their party keeps for them, or by the keys again.
void StoryAutopilot::Fight(CScreenStage& s, bool on) {
  if (on) return HandPlayersToPlanners(s);
  s.comActions.erase(std::remove_if(s.comActions.begin(), s.comActions.end(),
                                    [](const COMAction* p) { return p && p->fighter && p->fighter->status->playerNo >= 1; }),
                     s.comActions.end());
}

StoryAutopilot::Section StoryAutopilot::NextStep(Section from, Section to) const {
  auto it = map_.sections.find(from);
  if (it == map_.sections.end() || from == to) return from;
  Section best = from;
  int32_t bestSteps = kNoWay;
  for (const StorySections::Exit& exit : it->second.exits) {
    const auto steps = map_.StepsFrom(exit.to);
    auto found = steps.find(to);
    if (found != steps.end() && found->second < bestSteps) {
      bestSteps = found->second;
      best = exit.to;
    }
  }
  return best;
}

StoryAutopilot::Section StoryAutopilot::Goal(CScreenStage& s, bool& home) const {
  const Section here{s.stageNumber, s.areaNumber};
  const auto steps = map_.StepsFrom(here);
  auto distance = [&](Section to) {
    auto found = steps.find(to);
    return found == steps.end() ? kNoWay : found->second;
  };
  home = s.endingTrigger2 || story::FirstLiveScenarioRow(s, 4) >= 0;
  if (home)
    for (const auto& [section, info] : map_.sections)
      if (HomeDoor(info)) return section;
  home = false;
  Section goal = here;
  int32_t nearest = kNoWay;
  for (const Family* f : s.families) {
    if (f->stageNo < 0 || distance({f->stageNo, f->areaNo}) >= nearest) continue;
    nearest = distance({f->stageNo, f->areaNo});
    goal = {f->stageNo, f->areaNo};
  }
  if (nearest < kNoWay) return goal;
  // A visitor comes when a section that lets one come is loaded: the nearest other such section.
  if (story::FirstLiveScenarioRow(s, 2) >= 0)
    for (const auto& [section, info] : map_.sections)
      if (info.visitors && section != here && distance(section) < nearest) {
        nearest = distance(section);
        goal = section;
      }
  return goal;
}

void StoryAutopilot::StagePlay(CScreenStage& s) {
  Chara* leader = PlayerOne(s);
  if (!leader || !s.stage) return Hold({});
  const Status& me = *leader->status;
  const Section here{s.stageNumber, s.areaNumber};
  const StorySections::Info& info = map_.sections[here];
  // The enemies still fighting: one beaten (no stamina nor spirit left) lies there until it goes, and a
  // player walks on past it.
  double enemyX = 0;
  int enemies = 0;
  for (const Chara* c : s.charas)
    if (c->status->kind == 1 && c->status->side < 0 && !c->status->outOfPlay &&
        (c->status->stamina > 0 || c->status->spirit > 0)) {
      enemyX += c->status->x;
      ++enemies;
    }
  bool familyHere = false;
  for (const Family* f : s.families) familyHere = familyHere || (f->stageNo == here.first && f->areaNo == here.second);

  emptyFight_ = familyHere && enemies == 0 && !s.eventTalkPending && here == emptyFightOn_ ? emptyFight_ + 1 : 0;
  emptyFightOn_ = here;
  if (emptyFight_ > kEmptyFightFrames && !info.exits.empty()) {
    Fight(s, false);
    const StorySections::Exit* nearest = &info.exits.front();
    for (const StorySections::Exit& exit : info.exits)
      if (std::abs(exit.column - me.areaXMA) < std::abs(nearest->column - me.areaXMA)) nearest = &exit;
    return WalkRound(*s.stage, me, nearest->column > me.areaXMA ? 1 : -1, 0);
  }
  if (saveWanted_ && !saved_ && enemies == 0 && !familyHere) {
    Fight(s, false);
    return Press(kStart);
  }
  // The members stand still until they have all been seen: walk up to them.
  if (s.eventTalkPending && enemies > 0) {
    Fight(s, false);
    return WalkRound(*s.stage, me, enemyX / enemies > me.x ? 1 : -1, 0);
  }
  // Walking along a street keeps to the front, clear of the doors.
  const int dy = me.areaYA <= FrontOfDoors(info) + kDoorMargin ? 1 : 0;
  if (enemies > 0 || familyHere) {
    // A fight carried toward an exit or a door would leave the section: the fighter is walked back to
    // the middle and the front.
    for (const StorySections::Exit& exit : info.exits)
      if (std::abs(exit.column - me.areaXMA) <= kExitMargin) retreat_ = 40;
    if (dy > 0) retreat_ = std::max(retreat_, 20);
    if (retreat_ > 0) {
      --retreat_;
      Fight(s, false);
      return WalkRound(*s.stage, me, me.areaXMA < s.stage->mapColumns / 2 ? 1 : -1, dy);
    }
    Hold({});
    return Fight(s, true);
  }
  Fight(s, false);

  bool home = false;
  const Section goal = Goal(s, home);
  if (goal == here && home) {
    // In front of the door, then up into it.
    const StorySections::Door* door = HomeDoor(info);
    if (me.areaXLA < door->firstColumn) return WalkRound(*s.stage, me, 1, dy);
    if (me.areaXRA > door->lastColumn) return WalkRound(*s.stage, me, -1, dy);
    return Walk(0, -1);
  }
  const Section next = NextStep(here, goal);
  for (const StorySections::Exit& exit : info.exits)
    if (exit.to == next && next != here) return WalkRound(*s.stage, me, exit.column > me.areaXMA ? 1 : -1, dy);
  Hold({});
}

void StoryAutopilot::PauseMenu(CScreenStage& s) {
  if (!saveWanted_ || saved_) return Press(kStart);
  if (s.pauseColumn != 1) return Press(kDown);
  if (s.pauseRow != 0) return Press(kLeft);
  Press(kPunch);
}

void StoryAutopilot::SaveScreen(CScreenStage& s) {
  if (saved_) return Press(kKick);
  if (s.modeStep == 0) return Press(s.saveSlot > 0 ? kUp : kPunch);
  if (s.cursorX != 0) return Press(kLeft);
  Press(kPunch);
  if (!held_.empty()) saved_ = true;
}

// The home: its talk line by line, then from the menu to the leaving row and out. Any other facility
// (walked into when a fight carried the fighter to its door) is left at once, buying nothing.
void StoryAutopilot::Town(CScreenStage& s) {
  Press(s.facility != town::kHome || s.modeStep == town::kHomeMenu ? kKick : kPunch);
}

void StoryAutopilot::AfterFrame(CScreenStage& s) {
  ++frame_;
  switch (s.mode) {
    case 0: return StagePlay(s);
    case 1: return Hold({kPunch});  // a held control skips the loading screen
    case 2: return PauseMenu(s);
    case 8: return SaveScreen(s);
    case 31:  // a question: yes
    case 32: return Press(kPunch);  // a visitor's lines
    case story::kTownMode: return Town(s);
    default: return Hold({});
  }
}

}  // namespace testing_support

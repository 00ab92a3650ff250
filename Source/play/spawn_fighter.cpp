// Enemy fighters made during stage play: minor enemies of a family and the family's members.
#include "play/spawn_fighter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "chara/back.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "play/new_fighter.h"
#include "shell/consumption_graphic.h"
#include "shell/damage_graphic.h"
#include "shell/face_graphic.h"
#include "shell/game_random.h"
#include "stage/stage.h"

namespace play {
namespace {

// A cell of a data table; a missing row or column reads 0.
template <class Row>
int64_t Cell(const std::vector<Row>& rows, int64_t row, size_t column) {
  return tables::ValueAt(tables::RowAt(rows, row), int64_t(column));
}

// Every draw goes through DrawPick, so it also overwrites s.randomPick.
int32_t Draw(CScreenStage& s, size_t count) { return DrawPick(s, count); }

// A person who joins the party starts without the moves numbered from here on.
constexpr size_t kFirstLockedMove = 144;

// What the fighter's constructor takes from a family's minor-enemy row or a story character's rows;
// its side, place and strip slot are set by the caller.
FighterBuild ReadData(const CScreenStage& s, const FighterSource& src) {
  FighterBuild d;
  d.facing = src.facing;
  // For a minor enemy, the family row supplies growth columns 0 and 1 around the slot, the slot-th
  // name of the family's text row, and colour rows from columns 4 to 7. The picture is the slot
  // number itself.
  if (src.minorEnemy) {
    const int64_t g = src.familyRow;
    const size_t n = size_t(src.slot);
    GrowFighterBuild(s, d, int32_t(Cell(s.familyBytes, g, 0)), src.slot, int32_t(Cell(s.familyBytes, g, 1)));
    d.name = tables::NameAt(tables::RowAt(s.familyTexts, g), int64_t(n));
    d.style = int16_t(Cell(s.familyBytes, g, 2));
    d.picture = src.slot;
    d.mainFace = 0;
    d.person = -1;
    d.speaks = 0;
    d.reward = int32_t(Cell(s.familyBytes, g, 3));
    for (size_t k = 0; k < 4; ++k) d.colourRows[k] = Cell(s.familyBytes, g, 4 + k);
    return d;
  }
  const int32_t o = src.person;
  // Only growth column 1 is read from the row of o. Every other column, the name and the person
  // come from the replaced row p.
  const int32_t p = ReplacePresetCharacter(s, o);
  GrowFighterBuild(s, d, int32_t(Cell(s.charaRows, o, 1)), int32_t(Cell(s.charaRows, p, 2)),
                   int32_t(Cell(s.charaRows, p, 3)));
  d.name = tables::NameAt(s.charaNames, p);
  d.style = int16_t(Cell(s.charaRows, p, 4));
  d.picture = int32_t(Cell(s.charaRows, p, 0));
  d.mainFace = 1;
  d.person = p;
  d.speaks = 1;
  d.reward = int32_t(Cell(s.charaRows, p, 6));
  // Learned moves are copied only when charaBytes[0] has a row p.
  if (const auto* moves = tables::RowAt(s.charaBytes[0], p)) d.learned = *moves;
  for (size_t k = 0; k < 4; ++k) d.colourRows[k] = Cell(s.charaRows, p, 7 + k);
  return d;
}

// The build is taken by value, so the caller's copy is not changed by the side, place and HUD slot
// set here.
Human* Build(CScreenStage& s, FighterBuild b, int16_t side, int16_t hudSlot, double x = 0, double y = 0) {
  b.side = side;
  b.x = x;
  b.y = y;
  b.hudSlot = hudSlot;
  return NewFighter(s, std::move(b));
}

// The stage-start rule: a first row drawn among all, then one drawn among the rows inside the map.
void PlaceAtStageStart(CScreenStage& s, Status& st) {
  Stage& stage = *s.stage;
  const size_t rows = stage.followerCol1.size();
  // This first placement is kept only when no row qualifies below. Both draws always use up random
  // numbers.
  stage.PlaceInFollowerArea(st, Draw(s, rows));
  s.candidateAreas.clear();
  for (size_t k = 0; k < rows && k < stage.followerCol2.size(); ++k)
    if (stage.followerCol1[k] < stage.mapColumns - stage.outsideLeft && stage.outsideLeft < stage.followerCol2[k])
      s.candidateAreas.push_back(int32_t(k));
  const int32_t r = Draw(s, s.candidateAreas.size());
  if (!s.candidateAreas.empty()) stage.PlaceInFollowerArea(st, s.candidateAreas[size_t(r)]);
}

}  // namespace

int32_t DrawPick(CScreenStage& s, size_t count) {
  // When Random() is below 32768, the pick lies in [0, count). For example, 16384 with count 6
  // gives 3, and count 0 always gives 0.
  s.randomPick = int32_t(int64_t(Random()) * int64_t(count) / 32768);
  return s.randomPick;
}

double DrawRealPick(CScreenStage& s, int32_t n) {
  // For example, 16384 with n 5 returns 2.5 and stores 2.
  const double value = int64_t(Random()) * n / 32768.0;
  s.randomPick = int32_t(value);
  return value;
}

int32_t ReplacePresetCharacter(const CScreenStage& s, int32_t o) {
  static constexpr std::array<int32_t, 4> kInitial = {0, 2, 4, 5};
  int32_t p = o;
  // Replacements run in order, so a replaced value can match a later choice. With choices {2, 0},
  // o = 2 becomes 0 at k 0 and then 2 again at k 1.
  for (size_t k = 0; k < 4 && k < s.presetChoices.size(); ++k)
    if (s.presetChoices[k] == p) p = kInitial[k];
  return p;
}

int16_t FirstFreeEnemySide(const CScreenStage& s) {
  int16_t side = -1;
  // The charas are rescanned for each candidate side. If sides -1 and -2 are taken, the result is
  // -3.
  for (bool taken = true; taken;) {
    taken = false;
    for (const Chara* c : s.charas)
      if (c->status->side == side) taken = true;
    if (taken) --side;
  }
  return side;
}

int32_t OffScreenFollowerArea(CScreenStage& s) {
  const Stage& stage = *s.stage;
  const size_t rows = std::min(stage.followerCol1.size(), stage.followerCol2.size());
  // The 640-pixel view is divided by 16 into area columns. A scrollX of -320 gives left 20 and
  // right 60. An area counts as in view when its span, shifted by outsideLeft, overlaps that
  // range.
  const int32_t left = int32_t(std::trunc(-s.scrollX * 0.0625));
  const int32_t right = int32_t(std::trunc((640 - s.scrollX) * 0.0625));
  s.candidateAreas.clear();
  for (size_t k = 0; k < rows; ++k) {
    const bool inView = stage.followerCol1[k] - stage.outsideLeft < right && left < stage.followerCol2[k] - stage.outsideLeft;
    if (!inView) s.candidateAreas.push_back(int32_t(k));
  }
  if (s.playerCount != 1) {
    // With other than one player, the draw picks among the off-screen areas, or among every row
    // when none is off screen.
    const int32_t r = Draw(s, s.candidateAreas.empty() ? rows : s.candidateAreas.size());
    return s.candidateAreas.empty() ? r : s.candidateAreas[size_t(r)];
  }
  if (!s.candidateAreas.empty()) return s.candidateAreas[size_t(Draw(s, s.candidateAreas.size()))];
  // Every area in view: the one whose centre lies farthest from player 1, the lowest row on a tie.
  int32_t reference = 0;
  for (const Chara* c : s.charas)
    if (c->status->playerNo == 1) reference = c->status->areaXOA;
  int32_t best = 0, bestDistance = 0;
  for (size_t k = 0; k < rows; ++k) {
    const int32_t d = std::abs((stage.followerCol1[k] + stage.followerCol2[k]) / 2 - reference);
    if (d > bestDistance) {
      best = int32_t(k);
      bestDistance = d;
    }
  }
  return best;
}

int32_t FarthestBossPoint(const CScreenStage& s) {
  const double scroll = s.background ? s.background->status->screenX : 0;
  const int32_t centre = int32_t(std::trunc((304 - scroll) * 0.0625));
  // Starting the best distance at -1 lets the first non-empty row win even at distance 0. Empty
  // rows are skipped, and row 0 is returned when every row is empty.
  int32_t best = 0, bestDistance = -1;
  for (size_t r = 0; r < s.stage->bossPointCol.size(); ++r) {
    if (s.stage->bossPointCol[r].empty()) continue;
    const int32_t d = std::abs(s.stage->bossPointCol[r][0] - s.stage->outsideLeft - centre);
    if (d > bestDistance) {
      best = int32_t(r);
      bestDistance = d;
    }
  }
  return best;
}

void SetGaugePictures(CScreenStage& s, Chara& fighter) {
  if (s.consumptionGraphics.empty() || !s.damageGraphic || !s.stage) return;
  // A fieldType2 outside the graphics list falls back to scheme 0. The last consumption graphic is
  // always passed as the second picture.
  const size_t scheme = s.stage->fieldType2 < s.consumptionGraphics.size() ? s.stage->fieldType2 : 0;
  fighter.SetGaugeGraphics(s.consumptionGraphics[scheme]->holderDC, s.consumptionGraphics.back()->holderDC,
                           s.pictureInfo[5], s.damageGraphic->holderDC, s.damageGraphic->digitMaskDC,
                           s.damageGraphic->holderInfo);
}

Human* SpawnPartyFighter(CScreenStage& s, int32_t person, int16_t side, int16_t hudSlot, double x, double y) {
  // The new fighter goes only to party and partyComActions, not to charas. Moves from
  // kFirstLockedMove on are cleared in both lists after construction.
  Human* fighter = Build(s, ReadData(s, {false, person, 0, 0}), side, hudSlot, x, y);
  s.party.push_back(fighter);
  Status& st = *fighter->status;
  for (size_t m = kFirstLockedMove; m < st.learnedMoves.size(); ++m) st.learnedMoves[m] = 0;
  for (size_t m = kFirstLockedMove; m < st.masteredMoves.size(); ++m) st.masteredMoves[m] = 0;
  std::vector<int16_t> style;
  if (const auto* row = tables::RowAt(s.comStyleRows, st.styleNo)) style = *row;
  Speech* lines = s.speeches.size() > 1 ? s.speeches[1] : nullptr;
  s.partyComActions.push_back(new COMAction(fighter, s.stage, s.StageFont(), lines, std::move(style)));
  return fighter;
}

Human* SpawnFighter(CScreenStage& s, const FighterSource& source, Placement placement,
                    const std::function<void(Human&)>& prepare) {
  // A survivor gets side -1 and HUD slot -1. Any other fighter gets the first free negative side,
  // and its HUD slot is 3 - side, so side -1 gives slot 4 and side -2 gives slot 5. The side is
  // chosen before the push, so no existing chara shares it.
  const int16_t side = source.survivor ? int16_t(-1) : FirstFreeEnemySide(s);
  Human* fighter = Build(s, ReadData(s, source), side, source.survivor ? int16_t(-1) : int16_t(3 - side));
  s.charas.push_back(fighter);
  // Prepare sees the fighter already in charas, before its gauge pictures are set and before
  // ResetForStage runs.
  if (prepare) prepare(*fighter);
  SetGaugePictures(s, *fighter);
  fighter->ResetForStage(s.stage->mapColumns, s.stage->mapRows);
  Status& st = *fighter->status;
  // A boss-point placement takes precedence. Otherwise the stage-start rule applies while the
  // stage is starting, and after that an off-screen follower area is used.
  if (placement == Placement::BossPoint)
    s.stage->PlaceAtBossPoint(st, FarthestBossPoint(s));
  else if (s.stageStarting)
    PlaceAtStageStart(s, st);
  else
    s.stage->PlaceInFollowerArea(st, OffScreenFollowerArea(s));
  std::vector<int16_t> style;
  if (const auto* row = tables::RowAt(s.comStyleRows, st.styleNo)) style = *row;
  Speech* lines = s.speeches.size() > 1 ? s.speeches[1] : nullptr;
  auto* planner = new COMAction(fighter, s.stage, s.StageFont(), lines, std::move(style));
  // The planner goes into comActions only, so DestroyChara deletes it with its fighter. The weapon
  // is chosen after the planner is registered.
  s.comActions.push_back(planner);
  planner->ChooseWeapon();
  return fighter;
}

}  // namespace play

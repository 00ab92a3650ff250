// The team revival screen: the teams the party has defeated, in scenario order, eighteen to a page in
// two columns; Punch asks whether to bring the chosen team back, and yes makes it a new family at a
// free place of the map, as long as the map has room for one more.
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/family.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "game/story_switches.h"
#include "game/tables/table_lookup.h"
#include "menu/ingame_texts.h"
#include "menu/menu_pages.h"
#include "menu/screen_texts.h"
#include "play/scenario_processes.h"
#include "play/spawn_fighter.h"
#include "text/speak_chara.h"

namespace {

constexpr int32_t kPlaces = 18;
constexpr int32_t kColumn = 9;
constexpr int kRevivalSound = 38;

// The lead of family type t as the teams show it: its first member after the preset exchange, or -1
// for a type without members.
int32_t Leader(const CScreenStage& s, int32_t t) {
  const std::vector<int16_t>* members = tables::RowAt(s.familyTypeRows, t);
  if (!members || members->empty()) return -1;
  return play::ReplacePresetCharacter(s, (*members)[0]);
}

// A type the screen lists and revives: marked for revival, with members, and a lead whose row holds
// its appearance level and boss music.
bool Revivable(const CScreenStage& s, int32_t t) {
  if (tables::ValueAt(tables::RowAt(s.familyTypeInts, t), 2) != 1) return false;
  const std::vector<int16_t>* lead = tables::RowAt(s.charaRows, Leader(s, t));
  return lead && lead->size() > 11;
}

// Every switch of the list is set; all are read (reading lengthens the switches). A negative number
// is never set.
bool AllSet(CScreenStage& s, const std::vector<int16_t>* switches) {
  bool all = true;
  if (!switches) return all;
  for (int16_t n : *switches) {
    if (n < 0) all = false;
    else if (!TestSwitch(s, n)) all = false;
  }
  return all;
}

void BuildList(CScreenStage& s) {
  for (size_t p = 0; p < s.processRows.size(); ++p) {
    if (p >= s.defeatedFamilies.size() || !s.defeatedFamilies[p]) continue;
    bool holds = AllSet(s, tables::RowAt(s.processSetRows, int64_t(p)));
    const std::vector<int16_t>* alternative = tables::RowAt(s.processAltRows, int64_t(p));
    if (!holds && alternative && !alternative->empty()) holds = AllSet(s, alternative);
    if (!holds) continue;
    if (tables::ValueAt(s.processList, int64_t(p), int16_t(-1)) != 0) continue;
    const int32_t t = tables::ValueAt(s.processParams, int64_t(p), int16_t(-1));
    if (Revivable(s, t)) s.revivalList.push_back(t);
  }
  s.menuPage = 0;
  s.cursorY = 0;
  s.modeStep = 0;
  s.initNextFrame = 0;
}

int32_t EntryIndex(const CScreenStage& s) { return s.cursorY + kPlaces * s.menuPage; }

template <class Table>
typename Table::value_type RowOrEmpty(const Table& table, int64_t index) {
  const auto* row = tables::RowAt(table, index);
  return row ? *row : typename Table::value_type{};
}

// A new family of type t at a free place of the map; null (and nothing made) when the map has no room
// for one more or no free place.
Family* NewRevivedFamily(CScreenStage& s, int32_t t) {
  int64_t places = 0;
  for (int32_t count : s.areaStageCounts) places += count;
  if (places < 2 || int64_t(s.families.size()) > places - 2 || !Revivable(s, t)) return nullptr;
  const std::vector<int16_t>& lead = *tables::RowAt(s.charaRows, Leader(s, t));
  const int32_t f = tables::ValueAt(tables::RowAt(s.familyTypeInts, t), 0);
  const bool named = f >= 0;
  Speech* speech = s.speeches.size() > 1 ? s.speeches[1] : nullptr;
  auto* family = new Family(t, RowOrEmpty(s.familyTypeRows, t), RowOrEmpty(s.familyTypeBytes, t), lead[5], f,
                            named ? RowOrEmpty(s.familyBytes, f) : std::vector<uint8_t>{},
                            named ? tables::NameAt(s.familyNames, f) : std::string(),
                            named ? RowOrEmpty(s.familyTexts, f) : std::vector<std::string>{}, 2, {380, 10}, {10},
                            {390}, {70, 71, 72, 73}, {}, {}, 0, {}, {}, {}, s.StageFont(), speech, lead[11], -1);
  if (!s.PlaceFamily(*family)) {
    delete family;
    return nullptr;
  }
  s.families.push_back(family);
  return family;
}

void Revive(CScreenStage& s) {
  const ingame::ScreenTexts& t = ingame::ScreenWords();
  const int32_t i = EntryIndex(s);
  const bool made = i >= 0 && size_t(i) < s.revivalList.size() && NewRevivedFamily(s, s.revivalList[size_t(i)]);
  menukit::RetireMessage(s);
  s.speakers[0] = new SpeakChara(menukit::Painter(s.stringCharas, 0), made ? t.revived : t.refused);
  menukit::StartBalloonWait(s);
  menukit::PlayEffect(kRevivalSound);
  s.modeStep = 0;
  menukit::DeleteBalloonList(s.balloons2);
}

void ListStep(CScreenStage& s, const menukit::MenuControls& in) {
  using namespace menukit;
  // A held direction that runs past either end comes back in at the other end of the same column.
  if (in.moveYPushed != 0) s.cursorY += in.moveYPushed > 0 ? 1 : -1;
  BoundCursor(s.cursorY, in.moveYPushed, kPlaces);
  if (in.moveXPushed != 0) s.cursorY += in.moveXPushed > 0 ? kColumn : -kColumn;
  RepeatHeld(s.cursorY, in.moveYHeld, s.repeatDelayY);
  BoundCursor(s.cursorY, in.moveXPushed, kPlaces, kColumn);

  if (in.kickPushed) {
    s.mode = 2;
    s.modeStep = 0;
    DeleteBalloonList(s.balloons2);
    RetireMessage(s);
    PrepareStageMusic(s);
    s.revivalList.clear();
  } else if (in.punchPushed) {
    if (EntryIndex(s) >= 0 && size_t(EntryIndex(s)) < s.revivalList.size()) {
      const ingame::ScreenTexts& t = ingame::ScreenWords();
      s.modeStep = 1;
      s.cursorX = 0;
      RetireMessage(s);
      s.balloons2.push_back(new SpeakChara(Painter(s.stringCharas, 0), t.reviveQuestion1, t.reviveQuestion2));
      PlayEffect(kSelectSound);
    }
  } else if (in.selectPushed) {
    ++s.menuPage;
    PlayEffect(kStartSound);
    if (int64_t(s.revivalList.size()) < int64_t(kPlaces) * s.menuPage) s.menuPage = 0;
  }
}

void QuestionStep(CScreenStage& s, const menukit::MenuControls& in) {
  if (in.moveXPushed != 0) s.cursorX += in.moveXPushed > 0 ? 1 : -1;
  menukit::BoundCursor(s.cursorX, in.moveXPushed, 2);
  if (in.kickPushed || (in.punchPushed && s.cursorX == 1)) {
    s.modeStep = 0;
    menukit::DeleteBalloonList(s.balloons2);
  } else if (in.punchPushed && s.cursorX == 0) {
    Revive(s);
  }
}

void DrawList(CScreenStage& s) {
  const ingame::ScreenTexts& t = ingame::ScreenWords();
  StringChara* white = menukit::Painter(s.stringCharas, 0);
  menukit::DrawText(s, white, t.reviveTitle, 160, 96);
  const int64_t first = int64_t(kPlaces) * s.menuPage;
  for (int64_t i = first; i >= 0 && i < first + kPlaces && i < int64_t(s.revivalList.size()); ++i) {
    const int32_t k = int32_t(i - first), col = k / kColumn, y = 128 + 32 * (k - kColumn * col);
    const int32_t type = s.revivalList[size_t(i)];
    menukit::DrawText(s, white, tables::NameAt(s.charaNames, Leader(s, type)), 48 + 320 * col, y);
    const int32_t f = tables::ValueAt(tables::RowAt(s.familyTypeInts, type), 0);
    const std::string team = f >= 0 ? tables::NameAt(s.familyNames, f) + t.teamSuffix : ingame::kNoTeamName;
    menukit::DrawText(s, white, team, 160 + 320 * col, y);
  }
  if (menukit::BlinkShown(s.modeFrame, false) && s.cursorY >= 0 && s.cursorY < kPlaces) {
    const int32_t col = s.cursorY / kColumn;
    menukit::DrawText(s, white, ingame::kPointer, 32 + 320 * col, 128 + 32 * (s.cursorY - kColumn * col));
  }
  // The yes/no mark waits until the question has been shown whole (seen in the frame before); it stands
  // before the answer under the cursor, as on every other question.
  if (s.modeStep == 1 && s.speechShown) menukit::DrawText(s, white, ingame::kPointer, 192 + 192 * s.cursorX, 448);
  menukit::SpeakQuestions(s);
}

}  // namespace

void CScreenStage::ReviveTeams() {
  using namespace menukit;
  const MenuControls in = FirstActiveControls(inputs, PlayerRecords(*this));
  ingame::BindCurrentChara(*this);
  EnsureSpeakerSlots(*this);
  if (initNextFrame) BuildList(*this);
  if (modeStep == 0) ListStep(*this, in);
  else if (modeStep == 1) QuestionStep(*this, in);
  SlidePages(menuSlide, menuPage, 64);

  BeginMenuFrame(*this);
  DrawList(*this);
  ShowPendingBalloon(*this);
  AdvanceBlink(modeFrame);
  EndMenuFrame(*this);
}

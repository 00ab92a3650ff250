// The status screen: every person's attributes, spirit and stamina, overall value and computer style,
// one page each. With the attribute-limit book switched on the players lower a party member's
// attributes; the amounts stay pending, drawn in the second colour, until a yes/no balloon confirms them.
#include <algorithm>
#include <array>
#include <cstdint>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "menu/ingame_texts.h"
#include "menu/menu_pages.h"
#include "text/speak_chara.h"

namespace {

// Each pending row has one amount per cursor row. Amounts 0..7 are the eight attributes of
// kEffective, 8 is spirit and 9 is stamina.
constexpr int32_t kAttributes = 10;
constexpr size_t kLimitBook = 8;     // the special equipment that allows lowering
constexpr size_t kPendingColour = 5;  // painter of stringCharas2 for pending values

using BaseField = int16_t Status::*;
// Index k here matches amount k of a pending row, so Apply adds amount k to the k-th base field.
constexpr std::array<BaseField, 10> kBase = {&Status::basePunch,   &Status::baseKick,    &Status::baseWeapon,
                                             &Status::baseThrow,   &Status::baseAgility, &Status::baseJump,
                                             &Status::baseGuard,   &Status::baseDefence, &Status::baseSpirit,
                                             &Status::baseStamina};
// These share indices 0..7 with kBase, so the same amount moves an attribute's base and effective
// value together.
constexpr std::array<BaseField, 8> kEffective = {&Status::punch,   &Status::kick, &Status::weaponSkill,
                                                 &Status::throwing, &Status::agility, &Status::jump,
                                                 &Status::guard,   &Status::defence};

// Lowering needs the limit book switched on (state 2) and a page that belongs to a party member.
// Enemy pages past playerCount + comCount are excluded.
bool LoweringOn(const CScreenStage& s) {
  return s.specialItems.size() > kLimitBook && s.specialItems[kLimitBook] == 2 && s.menuPage >= 0 &&
         s.menuPage < s.playerCount + s.comCount;
}

// The pending amounts of a party member's row; null for a person without a row (a side below 1, or one
// the pause menu made no row for).
std::vector<int32_t>* RowOf(CScreenStage& s, int32_t side) {
  // Side 1 uses row 0, side 2 uses row 1, and so on.
  if (side < 1 || size_t(side - 1) >= s.statusCounters.size()) return nullptr;
  std::vector<int32_t>& row = s.statusCounters[size_t(side - 1)];
  // A row shorter than ten is refused, so callers may index 0..9 without checks.
  return row.size() >= size_t(kAttributes) ? &row : nullptr;
}

// Punch opens the confirmation only if some row holds a nonzero amount.
bool AnyPending(const CScreenStage& s) {
  for (const auto& row : s.statusCounters)
    for (int32_t amount : row)
      if (amount != 0) return true;
  return false;
}

void Close(CScreenStage& s) {
  s.mode = 2;
  s.modeStep = 0;
  menukit::DeleteBalloonList(s.balloons2);
  menukit::PrepareStageMusic(s);
  // The pending amounts are dropped on every close. After Apply they are already written into the
  // statuses.
  s.statusCounters.clear();
}

void Apply(CScreenStage& s) {
  for (Chara* chara : s.charas) {
    if (!chara || !chara->status) continue;
    Status& st = *chara->status;
    if (st.kind != 1) continue;
    const std::vector<int32_t>* row = RowOf(s, st.side);
    if (!row) continue;
    const std::vector<int32_t>& r = *row;
    for (size_t k = 0; k < kBase.size(); ++k) st.*kBase[k] = int16_t(st.*kBase[k] + r[k]);
    for (size_t k = 0; k < kEffective.size(); ++k) st.*kEffective[k] = int16_t(st.*kEffective[k] + r[k]);
    // Spirit and stamina maxima move two per step of their amount, which matches the 2 * a[8] and
    // 2 * a[9] the page shows.
    st.spiritMax = int16_t(st.spiritMax + 2 * r[8]);
    st.staminaMax = int16_t(st.staminaMax + 2 * r[9]);
  }
}

void Lower(CScreenStage& s, const menukit::MenuControls& in) {
  // A cursor left outside the ten rows from another screen restarts on the first row.
  if (s.cursorY < 0 || s.cursorY >= kAttributes) s.cursorY = 0;
  // A repeatDelayX of 8 or -8 counts as a step just like a push. It is the value CountHeldX left
  // on the previous frame, since it is only updated at the end of this method.
  const bool right = in.moveXPushed > 0 || s.repeatDelayX == 8;
  const bool left = in.moveXPushed < 0 || s.repeatDelayX == -8;
  if (std::vector<int32_t>* row = RowOf(s, s.menuPage + 1)) {
    int32_t& amount = (*row)[size_t(s.cursorY)];
    if (right)
      ++amount;
    else if (left)
      --amount;
    // A positive amount is taken straight back, so amounts never rise above 0. From 0, a push
    // right goes to 1 and then back to 0 silently, while from -2 it stays at -1 with the select
    // sound.
    if (amount > 0) {
      --amount;
    } else if (in.moveXPushed != 0 || menukit::HeldXDue(s.repeatDelayX)) {
      menukit::PlayEffect(menukit::kSelectSound);
    }
  }
  // The vertical push is added as it is and then kept inside the ten rows.
  s.cursorY += in.moveYPushed;
  menukit::BoundCursor(s.cursorY, in.moveYPushed, kAttributes);
  menukit::CountHeldX(s.repeatDelayX, in.moveXHeld);
}

void Browse(CScreenStage& s, const menukit::MenuControls& in) {
  // Only one action runs per frame, in this order: Kick closes, Select turns the page, Punch asks
  // for confirmation, and otherwise lowering runs.
  if (in.kickPushed > 0) {
    Close(s);
  } else if (in.selectPushed > 0) {
    const int32_t pages = s.showEnemyGauges ? 8 : 4;
    // Pages wrap to 0 after the last one: 8 pages with enemy gauges shown, else 4.
    s.menuPage = s.menuPage + 1 >= pages ? 0 : s.menuPage + 1;
    menukit::PlayEffect(menukit::kStartSound);
  } else if (in.punchPushed > 0) {
    if (!AnyPending(s)) return;
    // modeStep 1 sends the following frames to Confirm, with the cursor starting on the first
    // answer (0).
    s.modeStep = 1;
    s.cursorX = 0;
    const ingame::MenuTexts& t = ingame::Texts();
    s.balloons2.push_back(new SpeakChara(menukit::Painter(s.stringCharas, 0), t.confirmLine1, t.confirmLine2));
    menukit::PlayEffect(menukit::kSelectSound);
  } else if (LoweringOn(s)) {
    Lower(s, in);
  }
}

void Confirm(CScreenStage& s, const menukit::MenuControls& in) {
  s.cursorX += in.moveXPushed;
  // cursorX stays within the two answers, 0 and 1.
  menukit::BoundCursor(s.cursorX, in.moveXPushed, 2);
  // Kick or the second answer closes the balloon and returns to browsing with the pending amounts
  // kept. Only the first answer applies them.
  if (in.kickPushed > 0 || (in.punchPushed > 0 && s.cursorX == 1)) {
    s.modeStep = 0;
    menukit::DeleteBalloonList(s.balloons2);
  } else if (in.punchPushed > 0 && s.cursorX == 0) {
    Apply(s);
    Close(s);
  }
}

// The digits of a value from the ones cell at `onesX` leftwards, at most `most` of them. A negative
// value shows its magnitude with the long-bar cell before it: the font has no cell for a digit below 0.
void DrawValue(CScreenStage& s, int32_t value, int32_t onesX, int32_t y, int most, StringChara* colour) {
  // Digits past the fourth are drawn with painter 0 instead of the given colour.
  StringChara* white = menukit::Painter(s.stringCharas2, 0);
  // The value is widened before negating so that the magnitude of the lowest int32_t fits.
  int64_t v = value < 0 ? -int64_t(value) : value;
  int digit = 0;
  while (digit < most) {
    menukit::DrawDigit(s, digit < 4 ? colour : white, int(v % 10), onesX - 16 * digit, y);
    ++digit;
    v /= 10;
    // At least one digit is always drawn, so 0 shows as "0". For -123 with onesX 300, the digits
    // 3, 2 and 1 land at 300, 284 and 268, and the bar at 252.
    if (v <= 0) break;
  }
  if (value < 0) menukit::DrawText(s, colour, ingame::kMinus, onesX - 16 * digit, y);
}

void DrawPage(CScreenStage& s, Status& st, int32_t page) {
  const ingame::MenuTexts& t = ingame::Texts();
  StringChara* font = menukit::Painter(s.stringCharas, 0);
  const int32_t P = s.menuSlide + page * menukit::kPageWidth;

  std::vector<int32_t>* row = RowOf(s, st.side);
  if (row) {
    for (size_t k = 0; k < kBase.size(); ++k) {
      // This runs on every drawn frame. It raises by one the first amount that would take a base
      // below 0, one attribute per frame. For example, base 2 with amount -3 becomes -2 this frame
      // and is then kept.
      if (st.*kBase[k] + (*row)[k] < 0) {
        ++(*row)[k];
        break;
      }
    }
  }
  // A person without a row draws with all amounts at 0, so its values show unchanged.
  std::array<int32_t, 10> a{};
  if (row) std::copy_n(row->begin(), a.size(), a.begin());

  menukit::DrawText(s, font, t.statusTitle, P + 192, 96);
  static constexpr std::array<int32_t, 10> kLabelX = {112, 112, 112, 112, 352, 352, 352, 352, 96, 96};
  static constexpr std::array<int32_t, 10> kLabelY = {160, 192, 224, 256, 160, 192, 224, 256, 304, 336};
  for (size_t k = 0; k < t.statusLabels.size(); ++k)
    menukit::DrawText(s, font, t.statusLabels[k], P + kLabelX[k], kLabelY[k]);
  menukit::DrawText(s, font, ingame::kSolidus, P + 240, 304);
  menukit::DrawText(s, font, ingame::kSolidus, P + 240, 336);
  menukit::DrawText(s, font, t.overallLabel, P + 352, 304);
  menukit::DrawText(s, font, t.styleLabel, P + 352, 336);
  menukit::DrawText(s, font, t.fullStop, P + 496, 368);
  if (st.styleNo >= 0 && size_t(st.styleNo) < s.comStyleNames.size())
    menukit::DrawText(s, font, s.comStyleNames[size_t(st.styleNo)], P + 400, 368);
  menukit::DrawText(s, font, st.name, P + 224, 96);

  // Half of each maximum is used, so one step of amount 8 or 9 (two points of maximum) adds one to
  // the overall value, the same as the amount added below. For example, maxima 100 and 80 start
  // the sum at 90.
  int32_t overall = st.spiritMax / 2 + st.staminaMax / 2;
  for (size_t k = 0; k < kEffective.size(); ++k) overall += st.*kEffective[k];
  for (int32_t amount : a) overall += amount;
  struct Value {
    int32_t value;
    int32_t onesX, y;
    int amount;  // the entry behind the value, -1 for none
  };
  const std::array<Value, 13> values = {{
      {st.punch + a[0], 272, 160, 0},
      {st.kick + a[1], 272, 192, 1},
      {st.weaponSkill + a[2], 272, 224, 2},
      {st.throwing + a[3], 272, 256, 3},
      {st.agility + a[4], 512, 160, 4},
      {st.jump + a[5], 512, 192, 5},
      {st.guard + a[6], 512, 224, 6},
      {st.defence + a[7], 512, 256, 7},
      {st.spirit, 224, 304, -1},
      {st.spiritMax + 2 * a[8], 304, 304, 8},
      {st.stamina, 224, 336, -1},
      {st.staminaMax + 2 * a[9], 304, 336, 9},
      {overall, 528, 304, -1},
  }};
  for (size_t k = 0; k < values.size(); ++k) {
    const Value& v = values[k];
    // Only values with a nonzero amount behind them switch to the pending colour. Current spirit,
    // current stamina and the overall value never do.
    const bool pending = row && v.amount >= 0 && a[size_t(v.amount)] != 0;
    StringChara* colour = menukit::Painter(s.stringCharas2, pending ? kPendingColour : 0);
    // The overall value (entry 12) gets five digits; the others get four.
    DrawValue(s, v.value, P + v.onesX, v.y, k == 12 ? 5 : 4, colour);
  }

  if (!LoweringOn(s) || !menukit::BlinkShown(s.modeFrame, false)) return;
  const int32_t r = s.cursorY;
  // Rows 0..3 point into the left column, 4..7 into the right column, and 8 and 9 at the spirit
  // and stamina lines.
  if (r >= 0 && r <= 3) {
    menukit::DrawText(s, font, ingame::kPointer, P + 96, 160 + 32 * r);
  } else if (r >= 4 && r <= 7) {
    menukit::DrawText(s, font, ingame::kPointer, P + 336, 160 + 32 * (r - 4));
  } else if (r == 8 || r == 9) {
    menukit::DrawText(s, font, ingame::kPointer, P + 80, r == 8 ? 304 : 336);
  }
}

}  // namespace

void CScreenStage::StatusMenu() {
  // A page left over from another screen, or out of range for the current gauge setting, restarts
  // at 0.
  if (menuPage < 0 || menuPage >= (showEnemyGauges ? 8 : 4)) menuPage = 0;
  const unsigned fields = menukit::kMoveXPushed | menukit::kMoveXHeld | menukit::kMoveYPushed | menukit::kPunch |
                          menukit::kKick | menukit::kSelect | menukit::kStart;
  const menukit::MenuControls in =
      menukit::FirstActiveControls(inputs, menukit::PlayerRecords(*this), fields, fields);
  if (modeStep == 1)
    Confirm(*this, in);
  else
    Browse(*this, in);

  menukit::SlidePages(menuSlide, menuPage, 64);
  menukit::BeginMenuFrame(*this);
  // Pages are drawn only while mode is still 4. A frame in which Close set mode 2 draws none.
  if (mode == 4)
    for (const auto& [chara, page] : ingame::PersonPages(*this, false)) DrawPage(*this, *chara->status, page);
  // The answer pointer sits under the balloon at x 192 for the first answer and 384 for the
  // second.
  if (modeStep == 1 && speechShown)
    menukit::DrawText(*this, menukit::Painter(stringCharas, 0), ingame::kPointer, 192 + 192 * cursorX, 448);
  menukit::SpeakQuestions(*this);
  menukit::AdvanceBlink(modeFrame);
  menukit::EndMenuFrame(*this);
}

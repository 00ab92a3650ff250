// The home's greeting and main menu: the companions, the weapons, the storehouse, and the way out to
// stage play with the party standing at the home's door.
#include <algorithm>
#include <cstdint>
#include <string>

#include "chara/chara.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/status.h"
#include "catalogue/party.h"
#include "game/game_globals.h"
#include "game/menus/menu_kit.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "stage/stage.h"
#include "text/string_chara.h"
#include "town/home.h"
#include "town/town_draw_log.h"
#include "town/town_texts.h"

namespace town {

namespace homemenu_local {

constexpr int32_t kMenuRows = 4;
constexpr int32_t kLeaveRowIndex = 3;
constexpr int32_t kPlayCountdown = 36000;

// The home talk is held once its entry's outcome has run; a visit whose talk is still open has an outcome.
bool OutcomeDue(const CScreenStage& s) { return !HomeTalkHeld(s); }

void GreetingStep(CScreenStage& s, const Controls& in) {
  if (!AdvanceLine(s, in)) return;
  if (HomeTalkHeld(s)) {
    EnterHomeStep(s, kHomeGreetingLast);
    return;
  }
  ++s.eventIndex;
  // Another line of the talk follows in step 0 again; after the last one the menu.
  EnterHomeStep(s, size_t(std::max(s.eventIndex, 0)) >= HomeTalkLineNumbers(s).size() ? kHomeMenu : kHomeGreeting);
}

void MenuStep(CScreenStage& s, const Controls& in) {
  MoveMenuRow(s.cursorY, in.moveYPushed, kMenuRows);
  if (in.kickPushed) {
    if (s.cursorY != kLeaveRowIndex)
      s.cursorY = kLeaveRowIndex;
    else
      EnterHomeStep(s, kHomeLeaving);
    menukit::PlayEffect(menukit::kSelectSound);
  }
  if (in.punchPushed) {
    switch (s.cursorY) {
      case 0: EnterHomeStep(s, kHomeCompanions); break;
      case 1:
        if (WeaponCheckPasses(s)) EnterHomeStep(s, kHomeWeapons);
        break;
      case 2:
        s.cursorY = 0;
        s.currentPlayer = 0;
        EnterHomeStep(s, kMemberMenu);
        break;
      default: EnterHomeStep(s, kHomeLeaving); break;
    }
    menukit::PlayEffect(menukit::kSelectSound);
  }
}

// Back to stage play: the countdown restarts and the party stands at the home's door.
bool LeaveHome(CScreenStage& s) {
  const bool outcome = OutcomeDue(s);
  s.cursorY = 0;
  s.firstFrame = 1;
  s.playCountdown = kPlayCountdown;
  if (s.stage)
    for (Chara* chara : s.charas) {
      if (!chara || !chara->status || chara->status->side < 1) continue;
      chara->ResetForArea(s.stage->mapColumns, s.stage->mapRows);
      s.stage->PlaceAtShopPoint(*chara->status, s.nextEntrance);
    }
  for (Chara* chara : s.charas) {
    if (!chara || !chara->status) continue;
    chara->status->areaChanged = 0;
    if (chara->status->playerNo >= 1) chara->status->screenX = 304.0;
  }
  LeaveFacility(s);
  return outcome;
}

// To the companion choice (mode 51) or the weapon choice (mode 52), which come back to step 1.
bool OpenChoice(CScreenStage& s, int32_t mode) {
  const bool outcome = OutcomeDue(s);
  s.mode = mode;
  s.firstFrame = 1;
  ChangeScreenMusic(s, "Menu");
  return outcome;
}

}  // namespace homemenu_local

void EnterHomeStep(CScreenStage& s, int32_t step) {
  s.modeStep = step;
  s.firstFrame = 1;
}

void MoveMenuRow(int32_t& row, int pushed, int32_t count) {
  if (pushed == 0) return;
  row += pushed;
  menukit::BoundCursor(row, pushed, count);
}

Party* MemberParty(const CScreenStage& s) {
  return s.currentChara && s.currentChara->status ? s.currentChara->status->party : nullptr;
}

std::string MemberMark(const CScreenStage& s) { return menukit::OwnerLabel(s.currentPlayer, s.playerCount); }

void DrawTownTextIn(CScreenStage& s, size_t painter, const std::string& text, int32_t x, int32_t y) {
  if (g_townDrawLog) g_townDrawLog->texts.push_back({text, x, y, false, int32_t(painter)});
  menukit::DrawText(s, menukit::Painter(s.stringCharas, painter), text, x, y);
}

void DrawTownNumber(CScreenStage& s, size_t painter, int64_t value, int32_t right, int32_t y) {
  const int32_t shown = int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
  if (g_townDrawLog) g_townDrawLog->texts.push_back({std::to_string(shown), right, y, true, int32_t(painter)});
  if (StringChara* font = menukit::Painter(s.stringCharas, painter)) font->DrawNumber(s.backDC, shown, right, y);
}

bool WeaponCheckPasses(const CScreenStage& s) {
  int64_t objects = 0;
  for (const Chara* chara : s.charas) {
    if (!chara || !chara->status || chara->status->kind < 2) continue;
    // An object without a grab box is held by nobody.
    const Status* holder = chara->holdSphere ? chara->holdSphere->holder : nullptr;
    if (!holder || holder->playerNo == 0) ++objects;
  }
  return int64_t(s.playerCount) + objects <= int64_t(g_weaponMaxNum);
}

bool HomeStep(CScreenStage& s, const Controls& in) {
  switch (s.modeStep) {
    case kHomeGreeting: homemenu_local::GreetingStep(s, in); break;
    case kHomeGreetingLast:
      if (AdvanceLine(s, in)) EnterHomeStep(s, kHomeMenu);
      break;
    case kHomeMenu: homemenu_local::MenuStep(s, in); break;
    case kHomeLeaving:
      if (AdvanceLine(s, in)) EnterHomeStep(s, kHomeLeavingLast);
      break;
    case kHomeLeavingLast:
      if (AdvanceLine(s, in)) return homemenu_local::LeaveHome(s);
      break;
    case kHomeCompanions:
      if (AdvanceLine(s, in)) return homemenu_local::OpenChoice(s, 51);
      break;
    case kHomeWeapons:
      if (AdvanceLine(s, in)) return homemenu_local::OpenChoice(s, 52);
      break;
    case kMemberMenu: MemberMenuStep(s, in); break;
    case kBankMenu: BankMenuStep(s, in); break;
    case kDeposit:
    case kWithdraw: AmountStep(s, in); break;
    case kBagMenu: BagMenuStep(s, in); break;
    case kStoreItem: StoreItemStep(s, in); break;
    case kTakeItem: TakeItemStep(s, in); break;
    default:
      // A step the home does not have (never set by the home itself) goes back to the main menu.
      EnterHomeStep(s, kHomeMenu);
      break;
  }
  return false;
}

void DrawHomeScreen(CScreenStage& s) {
  const HomeTexts& t = HomeWords();
  if (s.modeStep >= kHomeMenu && s.modeStep <= kHomeWeapons) {
    DrawTownText(s, t.companionsRow, 288, 144);
    DrawTownText(s, t.weaponsRow, 288, 176);
    DrawTownText(s, t.storehouseRow, 288, 208);
    DrawTownText(s, t.leaveRow, 288, 240);
    DrawTownText(s, kPointer, 272, 144 + 32 * s.cursorY);
  } else if (s.modeStep == kMemberMenu) {
    DrawMemberMenu(s);
  } else if (s.modeStep >= kBankMenu && s.modeStep <= kWithdraw) {
    DrawBankScreen(s);
  } else if (s.modeStep >= kBagMenu && s.modeStep <= kTakeItem) {
    DrawStorageScreen(s);
  }
}

}  // namespace town

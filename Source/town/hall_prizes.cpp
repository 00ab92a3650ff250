// The prize exchange: the hall's goods list with a description of the prize under the cursor, the
// confirmation that takes the tokens, the hand-over and the receipt that puts the prize in the bag, and
// the refusals for too few tokens and a full bag.
#include <algorithm>

#include "catalogue/item_list.h"
#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "town/hall.h"

namespace town {

namespace {

Party* Purse(const CScreenStage& s) {
  const Status* st = s.currentChara ? s.currentChara->status : nullptr;
  return st ? st->party : nullptr;
}

void Enter(CScreenStage& s, int32_t step) {
  s.modeStep = step;
  s.firstFrame = 1;
}

// The prize under the cursor, or -1 on the last row.
int32_t PrizeAtCursor(const CScreenStage& s) {
  const std::vector<int32_t> prizes = OfferedGoods(s);
  return s.cursorY >= 0 && size_t(s.cursorY) < prizes.size() ? prizes[size_t(s.cursorY)] : -1;
}

void PrizeMenu(CScreenStage& s, const Controls& in) {
  const int32_t n = int32_t(OfferedGoods(s).size());
  menukit::StepCursor(s.cursorY, in.moveYPushed, in.moveYHeld, s.repeatDelayY, n + 1);
  if (in.moveYPushed != 0 || s.repeatDelayY == 28 || s.repeatDelayY == -28) ShowGoodsDescription(s, n);
  if (in.kickPushed) {
    menukit::DeleteBalloonList(s.balloons);
    if (s.cursorY == n) {
      Enter(s, kHallMenuAgain);
      s.cursorY = 0;
    } else {
      s.cursorY = n;
    }
    menukit::PlayEffect(menukit::kSelectSound);
  }
  if (!in.punchPushed) return;
  menukit::DeleteBalloonList(s.balloons);
  menukit::PlayEffect(menukit::kSelectSound);
  const int32_t prize = PrizeAtCursor(s);
  const Party* purse = Purse(s);
  if (prize < 0) {
    Enter(s, kHallMenuAgain);
    s.cursorY = 0;
  } else if (!purse || int64_t(purse->tokens) - PrizeCost(s, prize) < 0) {
    // Nobody to pay (no member chara) is refused like too few tokens.
    Enter(s, kPrizeNoTokens);
  } else if (BagRefuses(s, *purse, prize)) {
    Enter(s, kPrizeBagFull);
  } else {
    Enter(s, kPrizeConfirm);
    s.cursorX = 0;
    SetGesture(s, 1, 40);
  }
}

void PrizeConfirm(CScreenStage& s, const Controls& in) {
  if (in.moveXPushed > 0) ++s.cursorX;
  if (in.moveXPushed < 0) --s.cursorX;
  s.cursorX = std::clamp(s.cursorX, 0, 1);
  if (in.kickPushed) {
    Enter(s, kPrizeMenu);
    SetGesture(s, 2, 35);
  }
  if (!in.punchPushed) return;
  Party* purse = Purse(s);
  const int32_t prize = PrizeAtCursor(s);
  if (s.cursorX == 0 && purse && prize >= 0) {
    purse->tokens -= PrizeCost(s, prize);
    Enter(s, kPrizeHandOver);
    SetGesture(s, 3, 20);
  } else {
    Enter(s, kPrizeMenu);
    SetGesture(s, 2, 36);
  }
}

}  // namespace

int32_t PrizeCost(const CScreenStage& s, int32_t item) {
  if (!s.itemList || !ItemList::IsItemNumber(item)) return 0;
  return std::max(s.itemList->prices[size_t(item)], 0) / 10;
}

void PrizeExchangeStep(CScreenStage& s, const Controls& in) {
  const bool advance = AdvanceLine(s, in);
  switch (s.modeStep) {
    case kPrizeMenu: PrizeMenu(s, in); break;
    case kPrizeConfirm: PrizeConfirm(s, in); break;
    case kPrizeHandOver:
      if (advance) {
        Enter(s, kPrizeReceived);
        SetGesture(s, 5, 85);
      }
      break;
    case kPrizeReceived:
      if (advance) {
        // The prize enters the bag only now, when the receipt has been seen.
        const int32_t prize = PrizeAtCursor(s);
        if (Party* purse = Purse(s); purse && prize >= 0) purse->AddItem(int16_t(prize));
        Enter(s, kPrizeMenu);
      }
      break;
    case kPrizeNoTokens:
    case kPrizeBagFull:
      if (advance) Enter(s, kPrizeMenu);
      break;
    default: break;
  }
}

}  // namespace town

// The shop counters (facilities 1 to 8 and 10): each member in turn is greeted, chooses goods from the
// list or declines, answers yes or no, pays from its purse, and uses the goods at the counter or puts
// them in its bag; the inn sells a night's lodging priced by the member's stats; the mysterious person's
// farewell marks the visit in the story progress.
#include <algorithm>
#include <cstdint>

#include "catalogue/item_list.h"
#include "catalogue/party.h"
#include "catalogue/shop_list.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "menu/ingame_texts.h"
#include "text/speak_chara.h"
#include "text/text_table.h"
#include "town/town.h"
#include "town/town_texts.h"

namespace town {

namespace {

// The steps of one member's turn at the counter.
enum Step : int32_t {
  // Each member's turn at the counter moves through these steps: ShopCounterStep changes them on
  // input, and ShopCounterLines speaks the line of the step it has entered.
  kGreeting = 0,
  kGoodsChoice = 1,
  kFarewell = 2,
  kConfirm = 3,
  kGoodsChoiceAgain = 4,
  kPaid = 5,
  kNoMoney = 6,
  kUsed = 7,
  kResults = 8,
  kObtained = 9,
  kBagFull = 10,
};
// Index into the buyer's item effects; a nonzero value there raises every price by
// ApplyPriceSurcharge.
constexpr int32_t kSurchargeEffect = 54;
// An item kind compared against the item list's kinds; a bought item of this kind that is used at
// the counter also sets the member's gesture kind.
constexpr int32_t kStaminaFood = 11;

const std::string& Label(const CScreenStage& s) {
  return s.facility == kMysteriousPerson ? Texts().mysteriousLabel : Texts().clerkLabel;
}
const std::string& SpeakerName(const CScreenStage& s) {
  return s.facility == kMysteriousPerson ? Texts().mysteriousName : Texts().clerkName;
}

Status* Buyer(const CScreenStage& s) { return s.currentChara ? s.currentChara->status : nullptr; }
Party* Purse(const CScreenStage& s) {
  Status* st = Buyer(s);
  return st ? st->party : nullptr;
}

// The item of the row under the cursor, or -1 on the leave row.
int32_t ItemAtCursor(const CScreenStage& s) {
  // The goods list is rebuilt on each call, so the result depends on cursorY alone. The row just
  // past the goods is the leave row, and that row gives -1.
  const std::vector<int32_t> goods = OfferedGoods(s);
  return s.cursorY >= 0 && size_t(s.cursorY) < goods.size() ? goods[size_t(s.cursorY)] : -1;
}

void Enter(CScreenStage& s, int32_t step) {
  s.modeStep = step;
  // Every step change sets firstFrame together with the new step; the results step re-enters
  // itself this way for each of its lines.
  s.firstFrame = 1;
}

void Line(CScreenStage& s, int32_t text, int32_t talkStep, int32_t talkCount) {
  AppendPlainLine(s, text, Label(s), SpeakerName(s));
  StartTalk(s, talkStep, talkCount);
}

void PlainBalloon(CScreenStage& s, const std::string& line1) {
  s.balloons.push_back(new SpeakChara(menukit::Painter(s.stringCharas, 0), line1, ""));
}

// The farewell of the mysterious person: the current stage and area's progress entries still at 0 go to 1.
void MarkVisit(CScreenStage& s) {
  // The three progress arrays are read side by side only up to the shortest one. Entries already
  // above 0 keep their value.
  const size_t n = std::min({s.eventInts1.size(), s.eventInts2.size(), s.eventBytes.size()});
  for (size_t i = 0; i < n; ++i)
    if (s.eventInts1[i] == s.stageNumber && s.eventInts2[i] == s.areaNumber && s.eventBytes[i] == 0) s.eventBytes[i] = 1;
}

void DeleteSpoken(CScreenStage& s) { menukit::DeleteBalloonList(s.balloons); }

}  // namespace

void ShowGoodsDescription(CScreenStage& s, int32_t n) {
  DeleteSpoken(s);
  const int32_t item = ItemAtCursor(s);
  // Old balloons are removed before this check, so moving onto the leave row just clears the
  // description.
  if (s.cursorY >= n || item < 0 || !s.itemList) return;
  s.workText = s.itemList->GetDescription(item);
  if (s.workText.find(ingame::Texts().bookTitle) != std::string::npos) {
    s.workText += ingame::kWideBlanks;
    if (s.textTable) s.workText += s.textTable->SpecialMoveCommand(item - ItemList::kFirstBook);
  }
  PlainBalloon(s, s.workText);
  menukit::StartBalloonWait(s);
}

namespace {

void GoodsList(CScreenStage& s, const Controls& in) {
  const int32_t n = int32_t(OfferedGoods(s).size());
  // The cursor runs over the goods plus one more row, the leave or decline row at index n.
  menukit::StepCursor(s.cursorY, in.moveYPushed, in.moveYHeld, s.repeatDelayY, n + 1);
  if (in.moveYPushed != 0 || s.repeatDelayY == 28 || s.repeatDelayY == -28) ShowGoodsDescription(s, n);
  if (in.kickPushed) {
    DeleteSpoken(s);
    // The first cancel jumps the cursor to the leave row, and a second cancel on that row says
    // farewell.
    if (s.cursorY == n)
      Enter(s, kFarewell);
    else
      s.cursorY = n;
    menukit::PlayEffect(menukit::kSelectSound);
  }
  if (in.punchPushed) {
    DeleteSpoken(s);
    const int32_t item = ItemAtCursor(s);
    const Party* purse = Purse(s);
    if (s.cursorY >= n || item < 0) {
      Enter(s, kFarewell);
    } else if (!purse || int64_t(purse->money) - GoodsPrice(s, item) < 0) {
      // Nobody to pay (no member chara) is refused like too little money.
      Enter(s, kNoMoney);
    } else if (s.facility != kInn && BagRefuses(s, *purse, item)) {
      Enter(s, kBagFull);
    } else {
      Enter(s, kConfirm);
      // The yes or no cursor starts on yes, which is column 0.
      s.cursorX = 0;
      SetGesture(s, 1, 40);
    }
    menukit::PlayEffect(menukit::kSelectSound);
  }
}

// After the last result line: the inn's lodging ends the member's turn, a shop shows its list again.
void AfterResults(CScreenStage& s) { Enter(s, s.facility == kInn ? kFarewell : kGoodsChoiceAgain); }

}  // namespace

std::vector<int32_t> OfferedGoods(const CScreenStage& s) {
  std::vector<int32_t> goods;
  if (!s.shopList) return goods;
  // Goods that are not item numbers are dropped, so the rows, prices and cursor all index the same
  // filtered list.
  for (int32_t item : s.shopList->Goods(s.facility, s.shopNumber))
    if (ItemList::IsItemNumber(item)) goods.push_back(item);
  return goods;
}

bool BagRefuses(const CScreenStage& s, const Party& purse, int32_t item) {
  // Only goods taken away (takeAway 1) are refused for a full bag; goods used at the counter sell
  // even when the bag is full.
  return purse.items.size() >= Party::kBagPlaces && s.itemList && ItemList::IsItemNumber(item) &&
         s.itemList->takeAway[size_t(item)] == 1;
}

int32_t ApplyPriceSurcharge(int32_t price, const Status* buyer) {
  if (!buyer || buyer->itemEffects[kSurchargeEffect] == 0) return price;
  // A price below 10 gets plus 1, because a tenth of it would round away. For example 5 becomes 6,
  // while 15 becomes 16 because 16.5 is truncated.
  if (price / 10 < 1) return price + 1;
  return int32_t(double(price) * 1.1);
}

int32_t GoodsPrice(const CScreenStage& s, int32_t item) {
  const Status* st = Buyer(s);
  int32_t p = 0;
  if (s.facility == kInn) {
    if (!st) return 0;
    // For example, eight stats of 30 each (240), with spiritMax 100 adding 50 and staminaMax 200
    // adding 100, give 390/3 = 130. Each half is truncated before the sum.
    p = (st->punch + st->kick + st->weaponSkill + st->throwing + st->agility + st->jump + st->guard + st->defence +
         st->spiritMax / 2 + st->staminaMax / 2) /
        3;
  } else if (s.itemList && ItemList::IsItemNumber(item)) {
    p = s.itemList->prices[size_t(item)];
  }
  // The surcharge also applies to the inn's price.
  return ApplyPriceSurcharge(p, st);
}

void ShopCounterLines(CScreenStage& s) {
  const bool inn = s.facility == kInn;
  switch (s.modeStep) {
    case kGreeting: Line(s, 5, 1, 64); break;
    case kGoodsChoice: Line(s, inn ? 13 : 6, 2, 88); break;
    case kFarewell:
      Line(s, 7, 1, 64);
      // The visit is marked each time the farewell step is entered at the mysterious person.
      if (s.facility == kMysteriousPerson) MarkVisit(s);
      break;
    case kConfirm:
      AppendQuestionLine(s, 8, Label(s), SpeakerName(s));
      StartTalk(s, 2, 88);
      break;
    case kGoodsChoiceAgain: Line(s, inn ? 14 : 9, 2, 88); break;
    case kPaid: Line(s, inn ? 15 : 10, 2, 88); break;
    case kNoMoney: Line(s, 11, 2, 88); break;
    case kBagFull: Line(s, 12, 2, 88); break;
    case kUsed:
    case kObtained: {
      const int32_t item = ItemAtCursor(s);
      const Status* st = Buyer(s);
      if (item < 0 || !s.itemList || !st) break;
      // Goods used at the counter show their use message, and goods bought to keep show their name
      // followed by the obtained text.
      const std::string& what =
          s.modeStep == kUsed ? s.itemList->useMessages[size_t(item)] : s.itemList->names[size_t(item)];
      PlainBalloon(s, st->name + Texts().possessive + what + (s.modeStep == kObtained ? Texts().obtained : ""));
      break;
    }
    case kResults:
      // Only the front result line is shown; ShopCounterStep removes it on advance and re-enters
      // this step for the next line.
      if (s.itemList && !s.itemList->resultLines.empty()) PlainBalloon(s, s.itemList->resultLines.front());
      break;
    default: break;
  }
}

void ShopCounterStep(CScreenStage& s, const Controls& in) {
  // Read once per frame before the switch, so each step sees the same advance value.
  const bool advance = AdvanceLine(s, in);
  switch (s.modeStep) {
    case kGreeting:
      if (advance) Enter(s, kGoodsChoice);
      break;
    case kGoodsChoice:
    case kGoodsChoiceAgain: GoodsList(s, in); break;
    case kFarewell:
      if (advance) {
        ++s.currentPlayer;
        s.cursorY = 0;
        Enter(s, kGreeting);
      }
      // This is checked on every farewell frame, so after the last member's farewell advances, the
      // facility is left in that same frame.
      if (s.currentPlayer >= MemberCount(s)) LeaveFacility(s);
      break;
    case kConfirm:
      if (in.moveXPushed > 0) ++s.cursorX;
      if (in.moveXPushed < 0) --s.cursorX;
      s.cursorX = std::clamp(s.cursorX, 0, 1);
      if (in.kickPushed) {
        Enter(s, kGoodsChoiceAgain);
        SetGesture(s, 2, 36);
      }
      if (in.punchPushed) {
        Party* purse = Purse(s);
        const int32_t item = ItemAtCursor(s);
        // Payment happens only on yes with a buyer and an item. The cursor row is left as it was,
        // so the later steps still find the bought item through ItemAtCursor.
        if (s.cursorX == 0 && purse && item >= 0) {
          purse->money -= GoodsPrice(s, item);
          Enter(s, kPaid);
          SetGesture(s, 3, 20);
        } else {
          Enter(s, kGoodsChoiceAgain);
          SetGesture(s, 2, 36);
        }
      }
      break;
    case kPaid:
      if (advance) {
        const int32_t item = ItemAtCursor(s);
        // Goods with takeAway 0 are used at the counter; all others go to the bag.
        if (item >= 0 && s.itemList && s.itemList->takeAway[size_t(item)] == 0) {
          Enter(s, kUsed);
          if (s.itemList->kinds[size_t(item)] == kStaminaFood && size_t(s.currentPlayer) < s.gestureKinds.size())
            s.gestureKinds[size_t(s.currentPlayer)] = 4;
          if (size_t(s.currentPlayer) < s.gestureFrames.size()) s.gestureFrames[size_t(s.currentPlayer)] = 50;
        } else {
          Enter(s, kObtained);
          SetGesture(s, 5, 85);
        }
      }
      break;
    case kNoMoney:
    case kBagFull:
      if (advance) Enter(s, kGoodsChoiceAgain);
      break;
    case kUsed:
      if (advance) {
        const int32_t item = ItemAtCursor(s);
        if (s.itemList) {
          // The result lines are cleared first, so only the lines from this use are shown.
          s.itemList->resultLines.clear();
          if (item >= 0 && Buyer(s)) s.itemList->UseItem(&s.showEnemyGauges, item, Buyer(s), &s.specialItems);
        }
        // A use that leaves no line to show goes on as after its last line.
        if (s.itemList && !s.itemList->resultLines.empty())
          Enter(s, kResults);
        else
          AfterResults(s);
      }
      break;
    case kResults:
      if (advance) {
        std::vector<std::string>* lines = s.itemList ? &s.itemList->resultLines : nullptr;
        // The shown front line is dropped, and then either the next one is shown or the member
        // goes on as after the last line.
        if (lines && !lines->empty()) lines->erase(lines->begin());
        if (!lines || lines->empty())
          AfterResults(s);
        else
          Enter(s, kResults);
      }
      break;
    case kObtained:
      if (advance) {
        const int32_t item = ItemAtCursor(s);
        // The item number is narrowed to 16 bits for the bag.
        if (Party* purse = Purse(s); purse && item >= 0) purse->AddItem(int16_t(item));
        Enter(s, kGoodsChoiceAgain);
      }
      break;
    default: break;
  }
}

void DrawShopGoods(CScreenStage& s) {
  // The list is hidden only during the greeting.
  if (s.modeStep == kGreeting) return;
  const std::vector<int32_t> goods = OfferedGoods(s);
  for (size_t i = 0; i < goods.size(); ++i) {
    const int32_t y = 144 + 32 * int32_t(i);
    if (s.itemList) DrawTownText(s, s.itemList->names[size_t(goods[i])], 288, y);
    // The price is right-aligned in 8 digit cells with no zero fill, followed by the money unit.
    DrawTownText(s, FormatDigitCells(GoodsPrice(s, goods[i]), 8, false) + kMoneyUnit, 416, y);
  }
  const int32_t n = int32_t(goods.size());
  // The last row, at index n, is the decline row at the inn and the cancel row elsewhere.
  DrawTownText(s, s.facility == kInn ? Texts().declineRow : Texts().cancelRow, 288, 144 + 32 * n);
  DrawTownText(s, menukit::OwnerLabel(s.currentPlayer, s.playerCount), 272, 144 + 32 * s.cursorY);
  // The yes or no pointer sits at x 192 for yes and x 384 for no, and only once the question is
  // shown.
  if (s.modeStep == kConfirm && s.speechShown) DrawTownText(s, kPointer, 192 + 192 * s.cursorX, 448);
}

}  // namespace town

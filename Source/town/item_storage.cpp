// The storehouse's item storage: the member's bag and its storage, items moved one at a time between
// them, with a balloon that describes the item under the cursor.
#include <algorithm>
#include <cstdint>
#include <string>

#include "catalogue/item_list.h"
#include "catalogue/party.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "menu/ingame_texts.h"
#include "text/speak_chara.h"
#include "text/text_table.h"
#include "town/home.h"
#include "town/town_texts.h"

namespace town {

namespace storage_local {

constexpr int kTransferSound = 39;
constexpr int32_t kPageRows = 16;
constexpr int32_t kColumnRows = 8;

int32_t PageCount(size_t stored) { return int32_t((stored + kPageRows - 1) / kPageRows); }

// Entries on the storage page `page`, at most a page's rows.
int32_t RowsOnPage(size_t stored, int32_t page) {
  // Entries left after the earlier pages, kept between 0 and a full page: with 20 stored, page 0
  // holds 16 rows, page 1 holds 4, and page 2 holds 0.
  return std::clamp(int32_t(stored) - kPageRows * page, 0, kPageRows);
}

// Used with the repeat counters, so that the description follows the cursor when that counter
// reads 28 or -28 as well as on a fresh push.
bool Repeating(int32_t counter) { return counter == 28 || counter == -28; }

std::string ItemName(const CScreenStage& s, int32_t item) {
  // An entry that is not an item number, or a missing item list, draws as an empty name rather
  // than indexing the names.
  return s.itemList && ItemList::IsItemNumber(item) ? s.itemList->names[size_t(item)] : std::string();
}

void DeleteAllBalloons(CScreenStage& s) {
  menukit::DeleteBalloonList(s.balloons);
  menukit::DeleteBalloonList(s.balloons2);
}

// The description balloon of item `item`, with a skill book's input command behind it.
void ShowDescription(CScreenStage& s, int32_t item) {
  // Any message is retired and every balloon removed first, so only one description balloon stands
  // at a time.
  menukit::RetireMessage(s);
  DeleteAllBalloons(s);
  s.workText = s.itemList ? s.itemList->GetDescription(item) : std::string();
  // A description holding the book title gets the skill's input command appended, looked up by the
  // item's offset from the first book.
  if (s.workText.find(ingame::Texts().bookTitle) != std::string::npos) {
    s.workText += ingame::kWideBlanks;
    if (s.textTable) s.workText += s.textTable->SpecialMoveCommand(item - ItemList::kFirstBook);
  }
  s.balloons.push_back(new SpeakChara(menukit::Painter(s.stringCharas, 0), s.workText, ""));
  menukit::StartBalloonWait(s);
}

// The row cursor in a list of `rows` entries; nothing while the list is empty.
void MoveInList(CScreenStage& s, const Controls& in, int32_t rows) {
  // An empty list leaves the cursor alone, so the cursor is never stepped over zero rows.
  if (rows <= 0) return;
  menukit::StepCursor(s.cursorY, in.moveYPushed, in.moveYHeld, s.repeatDelayY, rows);
}

void BackToBagMenu(CScreenStage& s) {
  // The bag menu always reopens on its first row, the storing row.
  DeleteAllBalloons(s);
  s.cursorY = 0;
  EnterHomeStep(s, kBagMenu);
}

// A name of a list of two columns of eight: rows 0..7 on the left, 8..15 on the right.
void DrawListRow(CScreenStage& s, const std::string& text, int32_t row, int32_t x) {
  // Row 8 lands at y 32*8-112 = 144, the height of row 0, and row 15 at 368 like row 7, so the
  // right column lines up with the left one.
  if (row < kColumnRows)
    DrawTownText(s, text, x, 144 + 32 * row);
  else
    DrawTownText(s, text, x + 192, 32 * row - 112);
}

void DrawListCursor(CScreenStage& s) {
  if (!menukit::BlinkShown(s.modeFrame, true)) return;
  DrawListRow(s, MemberMark(s), s.cursorY, 272);
}

}  // namespace storage_local

void BagMenuStep(CScreenStage& s, const Controls& in) {
  // Two rows: 0 stores into the storage and 1 takes from it.
  MoveMenuRow(s.cursorY, in.moveYPushed, 2);
  if (in.kickPushed) {
    // Cancelling goes back to the member menu with its cursor on row 1.
    s.cursorY = 1;
    EnterHomeStep(s, kMemberMenu);
    menukit::PlayEffect(menukit::kSelectSound);
    return;
  }
  if (in.punchPushed) {
    if (s.cursorY == 0) {
      EnterHomeStep(s, kStoreItem);
    } else {
      EnterHomeStep(s, kTakeItem);
      // Taking always starts on the first storage page.
      s.cursorX = 0;
    }
    s.cursorY = 0;
    menukit::PlayEffect(menukit::kSelectSound);
  }
}

void StoreItemStep(CScreenStage& s, const Controls& in) {
  Party* party = MemberParty(s);
  if (!party) {
    if (in.kickPushed) storage_local::BackToBagMenu(s);
    return;
  }
  // The cursor moves before the buttons are read, so a push and a move in one frame act on the new
  // row.
  storage_local::MoveInList(s, in, int32_t(party->items.size()));
  if (in.kickPushed) {
    storage_local::BackToBagMenu(s);
    return;
  }
  const size_t at = size_t(std::max(s.cursorY, 0));
  if (in.punchPushed && at < party->items.size()) {
    // An entry in use stays in the bag; a missing in-use bit reads clear.
    const bool inUse = at < party->inUse.size() && party->inUse[at];
    if (!inUse) {
      storage_local::DeleteAllBalloons(s);
      // The stored item goes to the end of the storage, and the bag closes up behind the erased
      // entry.
      party->items2.push_back(party->items[at]);
      party->EraseItem(at);
      // Storing the last bag entry moves the cursor up one row; emptying the bag leaves it at 0
      // instead of -1.
      if (size_t(s.cursorY) >= party->items.size()) --s.cursorY;
      if (s.cursorY < 0) s.cursorY = 0;
      menukit::PlayEffect(storage_local::kTransferSound);
    }
  }
  const bool asked = in.punchPushed || in.moveYPushed || storage_local::Repeating(s.repeatDelayY);
  // After a store, the description shows the entry that now sits under the cursor; an empty bag
  // shows none.
  if (asked && !party->items.empty() && size_t(s.cursorY) < party->items.size())
    storage_local::ShowDescription(s, party->items[size_t(s.cursorY)]);
}

void TakeItemStep(CScreenStage& s, const Controls& in) {
  Party* party = MemberParty(s);
  if (!party) {
    if (in.kickPushed) {
      s.cursorX = 0;
      storage_local::BackToBagMenu(s);
    }
    return;
  }
  const size_t stored = party->items2.size();
  storage_local::MoveInList(s, in, storage_local::RowsOnPage(stored, s.cursorX));
  // Pages are stepped only when the storage holds 17 or more entries, that is, more than one page,
  // and the row is pulled back onto the shorter last page.
  if (stored >= 17) {
    menukit::StepCursor(s.cursorX, in.moveXPushed, in.moveXHeld, s.repeatDelayX, storage_local::PageCount(stored));
    const int32_t rows = storage_local::RowsOnPage(stored, s.cursorX);
    if (s.cursorY >= rows) s.cursorY = rows - 1;
  }
  if (in.kickPushed) {
    s.cursorX = 0;
    storage_local::BackToBagMenu(s);
    return;
  }
  // The storage index of the cursor, reckoned in 64 bits: page 1, row 3 gives 16*1+3 = 19.
  auto entry = [&] { return int64_t(storage_local::kPageRows) * s.cursorX + s.cursorY; };
  // Taking needs a free bag place, as well as an entry under the cursor.
  if (in.punchPushed && !party->items2.empty() && party->items.size() < Party::kBagPlaces && entry() >= 0 &&
      size_t(entry()) < party->items2.size()) {
    storage_local::DeleteAllBalloons(s);
    const size_t at = size_t(entry());
    party->AddItem(party->items2[at]);
    party->items2.erase(party->items2.begin() + std::ptrdiff_t(at));
    // After removing the last entry, the cursor steps back one; from row 0 of a later page it goes
    // to row 15 of the page before. For example, with 17 stored, page 1 row 0 (entry 16) becomes
    // page 0 row 15, which is entry 15, the new last entry.
    if (size_t(entry()) >= party->items2.size()) --s.cursorY;
    if (s.cursorY < 0) {
      if (s.cursorX > 0) {
        s.cursorY = storage_local::kPageRows - 1;
        --s.cursorX;
      } else {
        s.cursorY = 0;
      }
    }
    menukit::PlayEffect(storage_local::kTransferSound);
  }
  // Page moves and their repeats also refresh the description here.
  const bool asked = in.punchPushed || in.moveYPushed || storage_local::Repeating(s.repeatDelayY) || in.moveXPushed ||
                     storage_local::Repeating(s.repeatDelayX);
  if (asked && entry() >= 0 && size_t(entry()) < party->items2.size())
    storage_local::ShowDescription(s, party->items2[size_t(entry())]);
}

void DrawStorageScreen(CScreenStage& s) {
  const HomeTexts& t = HomeWords();
  if (s.modeStep == kBagMenu) {
    // The two bag-menu rows sit 32 pixels apart, and the mark follows the cursor row at x 272.
    DrawTownText(s, t.storeRow, 288, 144);
    DrawTownText(s, t.takeRow, 288, 176);
    DrawTownText(s, MemberMark(s), 272, 144 + 32 * s.cursorY);
    return;
  }
  const Party* party = MemberParty(s);
  if (s.modeStep == kStoreItem) {
    const int32_t slide = s.menuSlide;
    // Without a party the list is drawn as empty.
    const size_t n = party ? party->items.size() : 0;
    if (n == 0) DrawTownText(s, t.empty, 304 + slide, 144);
    for (size_t k = 0; k < n; ++k) {
      storage_local::DrawListRow(s, storage_local::ItemName(s, party->items[k]), int32_t(k), 304 + slide);
      // Entries in use get the in-use mark in front of their name, and storing skips them.
      if (k < party->inUse.size() && party->inUse[k]) storage_local::DrawListRow(s, kInUseMark, int32_t(k), 288 + slide);
    }
    if (n > 0) storage_local::DrawListCursor(s);
    return;
  }
  const size_t stored = party ? party->items2.size() : 0;
  if (stored == 0) DrawTownText(s, t.empty, 304, 144);
  const int32_t rows = storage_local::RowsOnPage(stored, s.cursorX);
  // Only the current page's rows are drawn, read from the entry 16*page+row.
  for (int32_t r = 0; r < rows; ++r)
    storage_local::DrawListRow(s, storage_local::ItemName(s, party->items2[size_t(storage_local::kPageRows * s.cursorX + r)]),
                               r, 304);
  if (stored == 0) return;
  storage_local::DrawListCursor(s);
  if (!menukit::BlinkShown(s.modeFrame, true)) return;
  // The page marks blink with the cursor and show only when a later or an earlier page exists.
  if (s.cursorX + 1 < storage_local::PageCount(stored)) DrawTownText(s, kNextPageMark, 576, 384);
  if (s.cursorX >= 1) DrawTownText(s, kPrevPageMark, 256, 384);
}

}  // namespace town

// The bag screen: one page per party member with its items in two columns of eight, a marker before
// each item in effect, the option row and a description of the item under the cursor. Select pages to
// the next member; Kick returns to the pause menu.
#include <algorithm>

#include "catalogue/item_list.h"
#include "catalogue/items_in_effect.h"
#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "menu/bag_steps.h"
#include "menu/ingame_texts.h"
#include "menu/menu_pages.h"
#include "text/speak_chara.h"
#include "text/text_table.h"

namespace bag {

// Every lookup below starts from currentChara; a null chara or status gives null.
Status* Member(const CScreenStage& s) { return s.currentChara ? s.currentChara->status : nullptr; }

Party* BagOf(const CScreenStage& s) {
  Status* member = Member(s);
  return member ? member->party : nullptr;
}

int32_t BagSize(const CScreenStage& s) {
  const Party* p = BagOf(s);
  return p ? int32_t(p->items.size()) : 0;
}

// Negative and past-the-end cursors both give -1, which callers treat as no item.
int32_t ItemAtCursor(const CScreenStage& s) {
  const Party* p = BagOf(s);
  if (!p || s.cursorY < 0 || size_t(s.cursorY) >= p->items.size()) return -1;
  return p->items[size_t(s.cursorY)];
}

bool CursorInEffect(const CScreenStage& s) {
  const Party* p = BagOf(s);
  return p && s.cursorY >= 0 && catalogue::SlotInEffect(*p, size_t(s.cursorY));
}

// The old message is retired before slot 0 takes the new speaker, then the balloon wait restarts.
void ShowMessage(CScreenStage& s, const std::string& text) {
  menukit::RetireMessage(s);
  s.speakers[0] = new SpeakChara(menukit::Painter(s.stringCharas, 0), text);
  menukit::StartBalloonWait(s);
}

// A description containing the book title also gets blanks and the command of the special move,
// indexed from kFirstBook.
void BuildDescription(CScreenStage& s) {
  const int32_t item = ItemAtCursor(s);
  if (item < 0 || !s.itemList) return;
  s.workText = s.itemList->GetDescription(item);
  if (s.workText.find(ingame::Texts().bookTitle) != std::string::npos) {
    s.workText += ingame::kWideBlanks;
    if (s.textTable) s.workText += s.textTable->SpecialMoveCommand(item - ItemList::kFirstBook);
  }
  s.balloons.push_back(new SpeakChara(menukit::Painter(s.stringCharas, 0), s.workText, ""));
  menukit::StartBalloonWait(s);
}

}  // namespace bag

namespace {

// Back to mode 2; spirit and stamina of every character with a side of 1 or more are cut down to
// their maxima, the message is retired and the wait zeroed.
void Leave(CScreenStage& s) {
  s.mode = 2;
  menukit::DeleteBalloonList(s.balloons);
  for (Chara* chara : s.charas) {
    if (!chara || !chara->status || chara->status->side < 1) continue;
    Status& st = *chara->status;
    if (st.spirit > st.spiritMax) st.spirit = st.spiritMax;
    if (st.stamina > st.staminaMax) st.stamina = st.staminaMax;
  }
  menukit::PrepareStageMusic(s);
  menukit::RetireMessage(s);
  s.speakWait[0] = 0;
}

// The option cursor stops at 0 and 3 and sounds only when it really moved: pushing right on 3
// gives 4, set back to 3 in silence.
void List(CScreenStage& s, const menukit::MenuControls& in) {
  s.cursorX += in.moveXPushed;
  if (s.cursorX > 3)
    s.cursorX = 3;
  else if (s.cursorX < 0)
    s.cursorX = 0;
  else if (in.moveXPushed != 0)
    menukit::PlayEffect(menukit::kSelectSound);

  const int32_t size = bag::BagSize(s);
  if (size > 0) {
    if (s.firstFrame) {
      menukit::DeleteBalloonList(s.balloons);
      // The unsigned compare also catches a negative cursor: -1 becomes size - 1.
      if (uint32_t(s.cursorY) >= uint32_t(size)) s.cursorY = size - 1;
      bag::BuildDescription(s);
    }
    s.cursorY += in.moveYPushed;
    menukit::RepeatHeld(s.cursorY, in.moveYHeld, s.repeatDelayY);
    menukit::BoundCursor(s.cursorY, in.moveYPushed, size);
    // A cursor left far outside this bag by another page comes all the way back before it reads it.
    s.cursorY = std::clamp(s.cursorY, 0, size - 1);
    // The description is rebuilt on a push and on held-repeat frames where repeatDelayY reads 28
    // or -28.
    if (in.moveYPushed != 0 || s.repeatDelayY == 28 || s.repeatDelayY == -28) {
      menukit::RetireMessage(s);
      menukit::DeleteBalloonList(s.balloons);
      bag::BuildDescription(s);
    }
  }
  // firstFrame lasts one frame, so the description is built once per page arrival.
  s.firstFrame = 0;

  if (in.kickPushed > 0) {
    Leave(s);
  } else if (in.punchPushed > 0) {
    menukit::DeleteBalloonList(s.balloons);
    // With an empty bag Punch only clears the balloons.
    if (size > 0) bag::TryOption(s);
  } else if (in.selectPushed > 0) {
    menukit::RetireMessage(s);
    const int32_t pages = s.playerCount + s.comCount;
    // Pages wrap: with 3 pages, page 2 goes to 0; firstFrame then rebuilds the description for the
    // new bag.
    s.menuPage = s.menuPage + 1 >= pages ? 0 : s.menuPage + 1;
    s.firstFrame = 1;
    menukit::PlayEffect(menukit::kStartSound);
  }
}

// The label of a recipient on page p; empty where no label is defined.
std::string RecipientLabel(int32_t p, int32_t playerCount) {
  // Pages below playerCount take player labels, later pages partner labels counted from 0: with 2
  // players, page 3 is partner label 1; past four of either, the label is empty.
  const ingame::MenuTexts& t = ingame::Texts();
  if (p >= 0 && p < playerCount && p < 4) return t.playerLabels[size_t(p)];
  const int32_t partner = p - playerCount;
  if (p >= playerCount && partner >= 0 && partner < 4) return t.partnerLabels[size_t(partner)];
  return "";
}

// Slots 0 to 7 form the left column at y = 144 + 32 * slot, slots 8 to 15 the right one at y = 32
// * slot - 112, so slot 8 sits level with slot 0; items beyond 16 are not drawn.
void DrawPage(CScreenStage& s, const Status& st, int32_t page) {
  const ingame::MenuTexts& t = ingame::Texts();
  StringChara* font = menukit::Painter(s.stringCharas, 0);
  const int32_t X = s.menuSlide + page * menukit::kPageWidth;
  menukit::DrawText(s, font, t.bagTitle, X + 160, 96);
  menukit::DrawText(s, font, st.name, X + 192, 96);
  const Party* p = st.party;
  const size_t size = p ? p->items.size() : 0;
  if (size == 0) menukit::DrawText(s, font, t.emptyBag, X + 160, 144);
  for (size_t i = 0; i < size && i < 16; ++i) {
    const int32_t slot = int32_t(i);
    const int32_t x = slot < 8 ? X + 160 : X + 352;
    const int32_t y = slot < 8 ? 144 + 32 * slot : 32 * slot - 112;
    const int16_t item = p->items[i];
    if (s.itemList && ItemList::IsItemNumber(item)) menukit::DrawText(s, font, s.itemList->names[size_t(item)], x, y);
    if (catalogue::SlotInEffect(*p, i)) menukit::DrawText(s, font, ingame::kMarker, x - 16, y);
  }
  const int32_t c = s.cursorY;
  // The cursor label shows only in the list and recipient-choice steps, on the current page.
  if ((s.modeStep == 0 || s.modeStep == 3) && size > 0 && page == s.menuPage && page < 4 &&
      menukit::BlinkShown(s.modeFrame, true) && c >= 0 && c < 16) {
    const int32_t x = c <= 7 ? X + 128 : X + 320;
    const int32_t y = c <= 7 ? 144 + 32 * c : 32 * c - 112;
    menukit::DrawText(s, font, menukit::OwnerLabel(page, s.playerCount), x, y);
  }
}

// While a gift is chosen or announced the row lists recipients instead of the options; k counts
// only drawn labels, so the giver's page and unlabelled pages leave no gap.
void DrawRow(CScreenStage& s, const std::vector<std::pair<Chara*, int32_t>>& pages) {
  StringChara* font = menukit::Painter(s.stringCharas, 0);
  if (s.modeStep == 3 || s.modeStep == 4) {
    const Status* member = bag::Member(s);
    const int32_t memberPage = member ? member->side - 1 : -1;
    int32_t k = 0;
    for (const auto& [chara, page] : pages) {
      if (page == memberPage) continue;
      const std::string label = RecipientLabel(page, s.playerCount);
      if (label.empty()) continue;  // no label is defined this far past the players
      const Party* p = chara->status->party;
      // A recipient with a full bag is drawn with the second painter.
      StringChara* painter = p && p->items.size() >= Party::kBagPlaces ? menukit::Painter(s.stringCharas, 1) : font;
      menukit::DrawText(s, painter, label, 112 + 128 * k, 448);
      ++k;
    }
  } else {
    menukit::DrawText(s, font, ingame::Texts().optionRow, 112, 448);
  }
  // The pointer stands 16 pixels left of each 128-pixel option or recipient cell.
  if ((s.modeStep == 0 || s.modeStep == 3) && menukit::BlinkShown(s.modeFrame, true))
    menukit::DrawText(s, font, ingame::kPointer, 96 + 128 * s.cursorX, 448);
}

void DrawBalloons(CScreenStage& s) {
  menukit::ShowPendingBalloon(s);
  menukit::SpeakBalloons(s, s.balloons, s.speakWait[0] == 0);
}

}  // namespace

// menuPage and modeStep are pulled back into range first, so a shrunken party or a stray step
// starts over on page 0 or the list; std::max keeps page 0 valid with no pages.
void CScreenStage::ItemMenu() {
  menukit::EnsureSpeakerSlots(*this);
  const int32_t pages = playerCount + comCount;
  if (menuPage < 0 || menuPage >= std::max(pages, 1)) menuPage = 0;
  const menukit::MenuControls in = menukit::PageOwnerControls(*this);
  ingame::BindCurrentChara(*this);

  if (modeStep < 0 || modeStep > 6) modeStep = 0;
  if (modeStep == 0)
    List(*this, in);
  else
    bag::RunSequence(*this, in);

  menukit::SlidePages(menuSlide, menuPage, 64);

  // Logic runs before drawing, so each frame draws the state it has just produced.
  menukit::BeginMenuFrame(*this);
  const auto persons = ingame::PersonPages(*this, true);
  for (const auto& [chara, page] : persons) DrawPage(*this, *chara->status, page);
  DrawRow(*this, persons);
  DrawBalloons(*this);
  menukit::AdvanceBlink(modeFrame);
  menukit::EndMenuFrame(*this);
}

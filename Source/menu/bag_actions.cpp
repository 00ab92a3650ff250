// The four options of the bag: use (a team item on every member), take off, give and discard, each a
// short sequence of messages that waits for a push between its steps; and the weapon that the sheath
// or the ammo bag puts into the user's hands.
#include "catalogue/item_list.h"
#include "catalogue/items_in_effect.h"
#include "catalogue/party.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "game/game_globals.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "menu/bag_steps.h"
#include "menu/ingame_texts.h"
#include "shell/weapon_graphic.h"
#include "story/weapon_in_hand.h"

namespace bag {

namespace {

// Effect numbers: kUpSound announces a use, kRemoveSound a take off or discard, kTransferSound a
// gift.
constexpr int kUpSound = 38;
constexpr int kRemoveSound = 33;
constexpr int kTransferSound = 39;
// Kind of item whose use UseProper applies to every person of every active side.
constexpr int32_t kTeamItem = 15;
// Kinds that UseResults keeps in the bag after a use that returned false.
constexpr int32_t kSheath = 201, kAmmoBag = 202;

// Values of s.modeStep; DrawRow shows recipient labels instead of the options on kChooseRecipient
// and kGiftAnnounced (3 and 4).
enum Step {
  kList = 0,
  kUseAnnounced,
  kUseResults,
  kChooseRecipient,
  kGiftAnnounced,
  kDiscardAnnounced,
  kTakeOffAnnounced
};

// Gives -1 or an empty name when there is no catalogue or no such item number, so the kind tests
// below simply fail.
int32_t KindOf(const CScreenStage& s, int32_t item) {
  return s.itemList && ItemList::IsItemNumber(item) ? s.itemList->kinds[size_t(item)] : -1;
}

std::string NameOf(const CScreenStage& s, int32_t item) {
  return s.itemList && ItemList::IsItemNumber(item) ? s.itemList->names[size_t(item)] : std::string();
}

// A message step ends on any push, or by itself once the balloon wait in speakWait[0] reaches
// zero.
bool Advance(const CScreenStage& s, const menukit::MenuControls& in) {
  return in.moveXPushed != 0 || in.moveYPushed != 0 || in.punchPushed > 0 || in.kickPushed > 0 ||
         in.selectPushed > 0 || in.startPushed > 0 || s.speakWait[0] == 0;
}

// Whether the double-effect book at the cursor changes state with no other book in effect.
bool LoneBook(const CScreenStage& s, const Party& p) {
  return ItemAtCursor(s) == catalogue::kDoubleEffectBook && !catalogue::OtherBookInEffect(p, size_t(s.cursorY));
}

// The persons of a side, in list order.
std::vector<Status*> PersonsOfSide(const CScreenStage& s, int32_t side) {
  std::vector<Status*> persons;
  for (Chara* chara : s.charas)
    if (chara && chara->status && chara->status->kind == 1 && chara->status->side == side)
      persons.push_back(chara->status);
  return persons;
}

// A lone double-effect book takes every item in effect back first and applies them all again last,
// so the whole bag is recomputed around the change.
void TakeOff(CScreenStage& s, Status& member, Party& p) {
  const size_t slot = size_t(s.cursorY);
  const int32_t item = p.items[slot];
  const bool book = LoneBook(s, p);
  if (book) catalogue::TakeBackItemsInEffect(*s.itemList, p, member, &s.specialItems, int64_t(slot));
  int64_t twin = -1;
  // Twin: the last other slot in effect with the same item; items {5, 7, 5}, slots 0 and 2 in
  // effect and the cursor on 0 give twin 2.
  for (size_t i = 0; i < p.items.size(); ++i)
    if (i != slot && catalogue::SlotInEffect(p, i) && p.items[i] == item) twin = int64_t(i);
  s.itemList->UndoItem(item, &member, &s.specialItems);
  // The twin is undone and used again, so the copy that stays in effect is applied afresh after
  // the cursor's copy is undone.
  if (twin >= 0) {
    const int32_t twinItem = p.items[size_t(twin)];
    s.itemList->UndoItem(twinItem, &member, &s.specialItems);
    s.itemList->UseItem(&s.showEnemyGauges, twinItem, &member, &s.specialItems);
  }
  if (slot < p.inUse.size()) p.inUse[slot] = false;
  if (book) catalogue::ApplyItemsInEffect(*s.itemList, p, member, &s.showEnemyGauges, &s.specialItems);
}

// Only this use's lines are kept: the first is shown now and UseResults shows the rest.
void UseProper(CScreenStage& s, Status& member, Party& p) {
  const int32_t item = ItemAtCursor(s);
  s.modeStep = kUseResults;
  const bool book = LoneBook(s, p);
  if (book) catalogue::TakeBackItemsInEffect(*s.itemList, p, member, &s.specialItems);
  s.itemList->resultLines.clear();
  if (KindOf(s, item) == kTeamItem) {
    // Two players and one partner give sides 1 to 3; itemUseResult keeps only the last person's
    // result.
    for (int32_t k = 0; k < s.playerCount + s.comCount; ++k)
      for (Chara* chara : s.charas)
        if (chara && chara->status && chara->status->side == k + 1)
          s.itemUseResult = s.itemList->UseItem(&s.showEnemyGauges, item, chara->status, &s.specialItems);
  } else {
    s.itemUseResult = s.itemList->UseItem(&s.showEnemyGauges, item, &member, &s.specialItems);
  }
  s.workText = s.itemList->resultLines.empty() ? std::string() : s.itemList->resultLines.front();
  ShowMessage(s, s.workText);
  if (book) catalogue::ApplyItemsInEffect(*s.itemList, p, member, &s.showEnemyGauges, &s.specialItems);
}

// The weapon of the member's readied kind, put into its hands while the stage has room for it.
void DrawWeapon(CScreenStage& s, Chara& memberChara) {
  // Unless takeStatus is set, specialMove is cleared even when the stage is full, so later
  // UseResults frames give nothing more; things are counted as characters whose status kind is 2
  // or more.
  Status& member = *memberChara.status;
  if (member.specialMove == 0 || member.takeStatus) return;
  int32_t things = 0;
  for (Chara* chara : s.charas)
    if (chara && chara->status && chara->status->kind >= 2) ++things;
  if (things < g_weaponMaxNum) story::GiveNewWeapon(s, member, member.specialMove);
  member.specialMove = 0;
}

// With no line left, a false result erases the slot unless the kind is sheath or ammo bag, and a
// true one marks the slot in effect.
void UseResults(CScreenStage& s, Party& p) {
  std::vector<std::string>& lines = s.itemList->resultLines;
  if (!lines.empty()) lines.erase(lines.begin());
  if (lines.empty()) {
    s.modeStep = kList;
    const int32_t kind = KindOf(s, ItemAtCursor(s));
    if (!s.itemUseResult && kind != kSheath && kind != kAmmoBag)
      p.EraseItem(size_t(s.cursorY));
    else if (s.itemUseResult && size_t(s.cursorY) < p.inUse.size())
      p.inUse[size_t(s.cursorY)] = true;
  } else {
    ShowMessage(s, lines.front());
  }
  DrawWeapon(s, *s.currentChara);
}

void ChooseRecipient(CScreenStage& s, const menukit::MenuControls& in, const Status& member) {
  s.cursorX += in.moveXPushed;
  menukit::BoundCursor(s.cursorX, in.moveXPushed, s.playerCount + s.comCount - 1);
  if (s.cursorX < 0) s.cursorX = 0;
  // Kick returns to the list with the option cursor back on give (2).
  if (in.kickPushed > 0) {
    s.modeStep = kList;
    s.cursorX = 2;
    return;
  }
  if (in.punchPushed <= 0) return;
  // An empty side yields no room, so only the bag-full message shows and the choice stays open.
  const std::vector<Status*> recipients = PersonsOfSide(s, RecipientSide(s.cursorX, member.side));
  std::string names;
  bool room = false;
  for (const Status* r : recipients) {
    names += r->name;
    if (r->party && r->party->items.size() < Party::kBagPlaces) room = true;
  }
  const ingame::MenuTexts& t = ingame::Texts();
  if (room) {
    s.modeStep = kGiftAnnounced;
    ShowMessage(s, member.name + t.possessive + names + t.gaveTo + NameOf(s, ItemAtCursor(s)) + t.given);
    menukit::PlayEffect(kTransferSound);
  } else {
    ShowMessage(s, names + t.bagFull);
  }
}

// Every recipient with a bag receives the item before the giver's slot is erased.
void Give(CScreenStage& s, const Status& member, Party& p) {
  const int16_t item = p.items[size_t(s.cursorY)];
  for (Status* r : PersonsOfSide(s, RecipientSide(s.cursorX, member.side)))
    if (r->party) r->party->AddItem(item);
  p.EraseItem(size_t(s.cursorY));
  s.modeStep = kList;
  s.cursorX = 0;
}

}  // namespace

// Positions skip the giver's side: giver side 2 maps positions 0 and 1 to sides 1 and 3; giver
// side 1 maps position 0 to side 2.
int32_t RecipientSide(int32_t position, int32_t giverSide) {
  return position + 1 < giverSide ? position + 1 : position + 2;
}

// Use needs a slot not in effect, take off one in effect, give one not in effect and two sides or
// more; discard is always accepted.
void TryOption(CScreenStage& s) {
  Status* member = Member(s);
  const int32_t item = ItemAtCursor(s);
  if (!member || item < 0 || !s.itemList) return;
  const ingame::MenuTexts& t = ingame::Texts();
  const bool inEffect = CursorInEffect(s);
  switch (s.cursorX) {
    case 0:
      if (inEffect) return;
      s.modeStep = kUseAnnounced;
      ShowMessage(s, member->name + t.possessive +
                         (ItemList::IsItemNumber(item) ? s.itemList->useMessages[size_t(item)] : std::string()));
      menukit::PlayEffect(kUpSound);
      break;
    case 1:
      if (!inEffect) return;
      s.modeStep = kTakeOffAnnounced;
      ShowMessage(s, member->name + t.possessive + NameOf(s, item) + t.takenOff);
      menukit::PlayEffect(kRemoveSound);
      break;
    case 2:
      if (inEffect || s.playerCount + s.comCount < 2) return;
      s.modeStep = kChooseRecipient;
      s.cursorX = 0;
      menukit::PlayEffect(menukit::kSelectSound);
      break;
    case 3:
      s.modeStep = kDiscardAnnounced;
      s.cursorX = 0;
      ShowMessage(s, member->name + t.possessive + NameOf(s, item) + t.discarded);
      menukit::PlayEffect(kRemoveSound);
      break;
  }
}

// Choosing a recipient reads input every frame; the other steps act only on a frame where Advance
// holds.
void RunSequence(CScreenStage& s, const menukit::MenuControls& in) {
  Status* member = Member(s);
  Party* p = BagOf(s);
  // The item of a sequence must still be there: a bag changed under the screen ends it.
  if (!member || !p || !s.itemList || ItemAtCursor(s) < 0) {
    s.modeStep = kList;
    return;
  }
  if (s.modeStep == kChooseRecipient) {
    ChooseRecipient(s, in, *member);
    return;
  }
  if (!Advance(s, in)) return;
  switch (s.modeStep) {
    case kUseAnnounced: UseProper(s, *member, *p); break;
    case kUseResults: UseResults(s, *p); break;
    case kGiftAnnounced: Give(s, *member, *p); break;
    // An item in effect is taken off first, so its effect is undone before the slot goes.
    case kDiscardAnnounced:
      s.modeStep = kList;
      if (CursorInEffect(s)) TakeOff(s, *member, *p);
      p->EraseItem(size_t(s.cursorY));
      break;
    case kTakeOffAnnounced:
      s.modeStep = kList;
      TakeOff(s, *member, *p);
      break;
  }
}

}  // namespace bag

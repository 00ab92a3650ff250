// The companion choice of the town: the fighting slots (players first, then computer partners) choose
// one after the other from the list of every party member, and on departure the chosen members take
// the slots with their controls, planners, item effects, carried objects and out-of-play marks.
#include <algorithm>
#include <string>
#include <vector>

#include "chara/boxes/hold_sphere.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "shell/inputconvert.h"
#include "stage/stage.h"
#include "story/party_slots.h"
#include "story/preparation_frame.h"

namespace {

constexpr int32_t kResting = 256, kOutside = -40, kFaceY = 320, kBodyY = 336;
constexpr int32_t kPerPage = 12;

int32_t Slots(const CScreenStage& s) { return std::max(s.playerCount + s.comCount, 0); }
int32_t Members(const CScreenStage& s) { return int32_t(s.party.size()); }

// Whether an earlier slot than t holds entry c.
bool Taken(const CScreenStage& s, int32_t t, int32_t c) {
  for (int32_t u = 0; u < t && size_t(u) < s.slotMembers.size(); ++u)
    if (s.slotMembers[size_t(u)] == c) return true;
  return false;
}

bool HeldByOther(const CScreenStage& s, int32_t t, int32_t c) {
  for (size_t u = 0; u < s.slotMembers.size(); ++u)
    if (int32_t(u) != t && s.slotMembers[u] == c) return true;
  return false;
}

// Slot t's entry moves to the nearest index below that no other slot holds, or else the nearest above;
// never to an index past the list.
void MakeFree(CScreenStage& s, int32_t t) {
  if (t < 0 || size_t(t) >= s.slotMembers.size()) return;
  int32_t& c = s.slotMembers[size_t(t)];
  if (!HeldByOther(s, t, c)) return;
  for (int32_t d = c - 1; d >= 0; --d)
    if (!HeldByOther(s, t, d)) {
      c = d;
      return;
    }
  for (int32_t u = 0; u < Members(s); ++u)
    if (!HeldByOther(s, t, u)) {
      c = u;
      return;
    }
}

void Down(CScreenStage& s, int32_t t, int32_t& c) {
  const int32_t was = c, n = Members(s);
  do c += 2;
  while (Taken(s, t, c));
  if (c < n) {
    menukit::PlayEffect(menukit::kSelectSound);
  } else if (c == n && !Taken(s, t, c - 1)) {
    c = c - 1;
    menukit::PlayEffect(menukit::kSelectSound);
  } else {
    c = was;
  }
}

void Up(CScreenStage& s, int32_t t, int32_t& c) {
  const int32_t was = c;
  do c -= 2;
  while (c >= 0 && Taken(s, t, c));
  if (c < 0) c = was;
  else menukit::PlayEffect(menukit::kSelectSound);
}

void Across(CScreenStage& s, int32_t t, int32_t& c, int direction) {
  const int32_t was = c, n = Members(s);
  if (direction > 0 && c % 2 == 0) {
    if (c + 1 < n && !Taken(s, t, c + 1)) {
      c = c + 1;
    } else {
      for (int32_t odd = 1; odd < n; odd += 2)
        if (!Taken(s, t, odd)) {
          c = odd;
          break;
        }
    }
  } else if (direction < 0 && c % 2 == 1) {
    if (!Taken(s, t, c - 1)) {
      c = c - 1;
    } else {
      for (int32_t even = 0; even < n; even += 2)
        if (!Taken(s, t, even)) {
          c = even;
          break;
        }
    }
  }
  if (c != was) menukit::PlayEffect(menukit::kSelectSound);
}

// The controls of the slot that chooses: a player's slot listens to its player only, a partner's slot
// to the first player who acts; any player's Kick takes a confirmation back.
menukit::MenuControls Controls(const CScreenStage& s, int32_t t) {
  menukit::MenuControls in;
  if (t < s.playerCount) {
    if (size_t(t) < s.inputs.size() && s.inputs[size_t(t)]) {
      const Inputconvert& r = *s.inputs[size_t(t)];
      in.moveXPushed = r.moveXPushed;
      in.moveYPushed = r.moveYPushed;
      in.moveYHeld = r.moveYHeld;
      in.punchPushed = r.punchPushed;
      in.startPushed = r.startPushed;
    }
  } else {
    in = menukit::FirstActiveControls(s.inputs, menukit::PlayerRecords(s));
  }
  in.kickPushed = 0;
  for (size_t i = 0; i < menukit::PlayerRecords(s); ++i)
    if (s.inputs[i] && s.inputs[i]->kickPushed > 0) in.kickPushed = 1;
  return in;
}

// Returns false when the screen went back to the town.
bool Choose(CScreenStage& s) {
  const int32_t n = Slots(s);
  int32_t& t = s.currentPlayer;
  if (t < 0 || t >= n || size_t(n) > s.slotMembers.size()) return true;
  const menukit::MenuControls in = Controls(s, t);
  int32_t& c = s.slotMembers[size_t(t)];
  if (in.moveYPushed > 0) Down(s, t, c);
  else if (in.moveYPushed < 0) Up(s, t, c);
  int32_t& count = s.repeatDelayY;
  if (in.moveYHeld > 0 && count < 32) ++count;
  else if (in.moveYHeld < 0 && count > -32) --count;
  else if (in.moveYHeld == 0) count = 0;
  if (count == 32) {
    Down(s, t, c);
    count = 28;
  } else if (count == -32) {
    Up(s, t, c);
    count = -28;
  }
  if (in.moveXPushed) Across(s, t, c, in.moveXPushed);

  if (in.punchPushed > 0) {
    s.slotStates[size_t(t)] = prep::kConfirmed;
    ++t;
    if (t < n) {
      MakeFree(s, t);
    } else {
      t = 0;
      s.modeStep = 1;
    }
  } else if (in.kickPushed > 0) {
    s.slotStates[size_t(t)] = prep::kTakenBack;
    --t;
    if (t < 0) {
      prep::BackToTown(s, false);
      return false;
    }
    s.slotStates[size_t(t)] = prep::kTakenBack;
  } else if (in.startPushed > 0) {
    s.modeStep = 1;
    MakeFree(s, t);
    std::fill(s.slotStates.begin(), s.slotStates.end(), prep::kConfirmed);
  }
  return true;
}

void Depart(CScreenStage& s) {
  const int32_t n = Slots(s);
  std::vector<Status*> carried(size_t(n), nullptr);
  std::vector<uint8_t> outOfPlay(size_t(n), 0);
  for (COMAction* planner : s.comActions) planner->Reset(s.stage);
  std::erase_if(s.comActions, [](COMAction* p) { return p->fighter && p->fighter->status->side >= 1; });
  story::TakeBackSlotItems(s);
  // Every link to a member in play is cut before any of them leaves, so that a later chara's link to an
  // earlier member is cut as well.
  auto inPlay = [](const Status* st) { return st && st->side >= 1; };
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    if (inPlay(st.takeStatus)) st.takeStatus = nullptr;
    if (inPlay(st.lastAttacker)) st.lastAttacker = nullptr;
    if (inPlay(st.pairedStatus)) st.pairedStatus = nullptr;
  }
  const int32_t columns = s.stage ? s.stage->mapColumns : 0, rows = s.stage ? s.stage->mapRows : 0;
  for (Chara* c : std::vector<Chara*>(s.charas)) {
    Status& st = *c->status;
    if (st.side < 1) continue;
    const int32_t slot = st.side - 1;
    if (slot < n) {
      carried[size_t(slot)] = st.takeStatus;
      outOfPlay[size_t(slot)] = st.outOfPlay;
    }
    // What it carried passes to the slot's new member: the one who leaves keeps no hold of it.
    if (st.takeStatus) {
      st.takeStatus = nullptr;
      st.takeType = 0;
      st.heldKind = 0;
    }
    c->ResetForArea(columns, rows);
    story::TakeOutOfSlot(s, *c);
  }
  for (int32_t slot = 0; slot < n; ++slot) {
    const int32_t index = s.slotMembers[size_t(slot)];
    if (index < 0 || index >= Members(s)) continue;
    Chara& m = *s.party[size_t(index)];
    story::PutIntoSlot(s, m, slot, s.playerCount);
    m.ResetForArea(columns, rows);
    Status& st = *m.status;
    st.takeStatus = carried[size_t(slot)];
    if (st.takeStatus) {
      st.heldKind = st.takeStatus->kind;
      st.takeType = 2;
      for (Chara* c : s.charas) {
        if (c->status != st.takeStatus) continue;
        c->status->holdStatus = &st;
        c->status->hitType = 12;
        if (c->holdSphere) c->holdSphere->holder = &st;
      }
    }
    st.outOfPlay = outOfPlay[size_t(slot)];
  }
  story::GiveStageGauges(s);
  story::ApplySlotItems(s, true);
  story::ClampGauges(s, false);
  prep::BackToTown(s, true);
}

void DrawList(CScreenStage& s) {
  StringChara* white = menukit::Painter(s.stringCharas, 0);
  const int32_t t = s.currentPlayer, n = Members(s);
  if (t < 0 || size_t(t) >= s.slotMembers.size()) return;
  const int32_t page = s.slotMembers[size_t(t)] / kPerPage;
  const int32_t first = page * kPerPage, end = std::min(first + kPerPage, n);
  auto place = [&](int32_t k, int32_t& x, int32_t& y) {
    x = k % 2 == 0 ? 176 : 384;
    y = (k % 2 == 0 ? 144 : 128) + 16 * (k - first);
  };
  for (int32_t k = first; k < end; ++k) {
    int32_t x, y;
    place(k, x, y);
    menukit::DrawText(s, white, s.party[size_t(k)]->status->name, x, y);
  }
  if (s.modeStep != 0) return;
  for (int32_t l = 0; l <= t; ++l) {
    const int32_t c = s.slotMembers[size_t(l)];
    if (c < first || c >= end) continue;
    if (l == t && s.modeFrame < 16) continue;
    int32_t x, y;
    place(c, x, y);
    menukit::DrawText(s, white, menukit::OwnerLabel(l, s.playerCount), x - 16, y);
  }
}

}  // namespace

void CScreenStage::SelectCompanions() {
  const int32_t n = Slots(*this);
  if (firstFrame) {
    prep::Enter(*this, enc::Gbk("请选择一起同去的伙伴", 24));
    slotMembers.assign(size_t(n), 0);
    for (size_t i = 0; i < party.size(); ++i) {
      const int32_t side = party[i]->status->side;
      if (side >= 1 && side <= n) slotMembers[size_t(side - 1)] = int32_t(i);
    }
    // An entry past the list (a party smaller than its slots) is brought back inside it.
    for (int32_t& c : slotMembers) c = std::clamp(c, 0, std::max(Members(*this) - 1, 0));
    panelX.assign(size_t(n), prep::kOffRight);
    slotStates.assign(size_t(n), prep::kChoosing);
    menuPage = 0;
  }
  prep::UpdateCurrentChara(*this);
  bool open = true;
  if (modeStep == 0) open = Choose(*this);
  menukit::SlidePages(menuSlide, menuPage, 64);
  if (open && modeStep == 1 && std::all_of(panelX.begin(), panelX.end(), [](int32_t x) { return x <= kOutside; })) {
    Depart(*this);
    open = false;
  }
  prep::BeginPicture(*this, enc::Gbk("　　同伴名单　　", 6));
  if (open) DrawList(*this);
  prep::DrawBalloons(*this);
  if (open) {
    prep::MovePanels(
        *this, kOutside, [](size_t) { return kResting; },
        [this](size_t i) { return int32_t(i) == currentPlayer; });
    for (size_t i = 0; i < slotMembers.size() && i < panelX.size(); ++i) {
      const int32_t index = slotMembers[i];
      if (index >= 0 && index < Members(*this))
        prep::DrawFigure(*this, *party[size_t(index)], panelX[i], slotStates[i], kFaceY, kBodyY);
    }
  }
  prep::EndPicture(*this);
}

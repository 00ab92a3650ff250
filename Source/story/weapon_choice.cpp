// The weapon choice of the town: every player at once picks what its fighter carries, what it holds now
// or one of the six hand weapons; on departure a changed choice puts a new weapon in the fighter's
// hands, destroying an object it carried or letting a carried person go.
#include <algorithm>
#include <string>

#include "chara/boxes/hold_sphere.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "platform/raster.h"
#include "shell/inputconvert.h"
#include "shell/weapon_graphic.h"
#include "story/preparation_frame.h"
#include "story/weapon_in_hand.h"

namespace {

// Departure starts once every panel's x has slid to -40 or below. kChoices counts choice 0 (keep)
// plus six weapons.
constexpr int32_t kOutside = -44, kDepartAt = -40, kFaceY = 256, kBodyY = 272, kChoices = 7;

// Panels rest at 176, 256, 336 and 416 for players 0 to 3.
int32_t RestingX(size_t p) { return 176 + 80 * int32_t(p); }

// The name and the icon of a kind: the icon lies `fromRight` pixels left of the weapon sheet's right
// edge (in its mirrored half), drawn at (X + dx, y) less the figure's lift.
struct Icon {
  int16_t kind;
  const char* name;
  // blanks is passed along with the name to enc::Gbk.
  int blanks;
  int fromRight, sourceY, width, height, dx, y;
};
// Only kinds 0, 2–6 and 11–17 are listed; for any other kind, nothing is drawn for the icon or the
// name. Kind 0 has width 0, so only its name shows.
const Icon kIcons[] = {
    {0, "无", 8, 0, 0, 0, 0, 0, 0},          {2, "滑板", 2, 48, 0, 48, 16, -8, 248},
    {3, "垃圾", 0, 80, 0, 32, 32, 0, 224},     {4, "轮胎", 4, 112, 0, 32, 32, 0, 224},
    {5, "木箱", 0, 144, 0, 32, 32, 0, 224},    {6, "推车", 10, 192, 0, 48, 28, 0, 234},
    {11, "石头", 4, 48, 16, 16, 16, 8, 278},   {12, "木刀", 4, 18, 32, 18, 32, 18, 256},
    {13, "铁管", 4, 74, 32, 24, 44, 18, 242},  {14, "拳套", 4, 16, 110, 16, 16, 8, 278},
    {15, "链条", 10, 186, 76, 16, 32, 18, 282}, {16, "铅球", 8, 32, 110, 16, 16, 8, 278},
    {17, "炸弹", 2, 164, 60, 16, 16, 8, 278},
};
// A second piece drawn over the icon of kind 17.
const Icon kFuse = {17, "", 0, 172, 40, 8, 12, 12, 266};

const Icon* IconOf(int32_t kind) {
  for (const Icon& icon : kIcons)
    if (icon.kind == kind) return &icon;
  return nullptr;
}

// What player p's choice stands for: its held kind (a carried person counts as nothing) or a weapon.
int32_t KindOf(const CScreenStage& s, size_t p) {
  // Choices 1..6 become kinds 12..17; example: choice 3 gives kind 14. Choice 0 shows the held
  // kind, and kind 1 counts as 0.
  const int32_t choice = p < s.weaponChoices.size() ? s.weaponChoices[p] : 0;
  if (choice != 0) return 11 + choice;
  const int32_t held = p < s.heldKinds.size() ? s.heldKinds[p] : 0;
  return held == 1 ? 0 : held;
}

// A player number in 1..playerCount fills its slot, and a later chara with the same number
// overwrites an earlier one. A slot with no chara keeps index 0 and held kind 0.
void FindFighters(CScreenStage& s) {
  const size_t n = size_t(std::max(s.playerCount, 0));
  s.slotMembers.assign(n, 0);
  s.heldKinds.assign(n, 0);
  for (size_t i = 0; i < s.charas.size(); ++i) {
    const Status& st = *s.charas[i]->status;
    if (st.playerNo >= 1 && size_t(st.playerNo) <= n) {
      s.slotMembers[size_t(st.playerNo - 1)] = int32_t(i);
      s.heldKinds[size_t(st.playerNo - 1)] = st.heldKind;
    }
  }
}

Chara* FighterOf(const CScreenStage& s, size_t p) {
  if (p >= s.slotMembers.size()) return nullptr;
  const int32_t i = s.slotMembers[p];
  if (i < 0 || size_t(i) >= s.charas.size()) return nullptr;
  Chara* c = s.charas[size_t(i)];
  // The player number is checked again, because an empty slot points at chara 0 and indices shift
  // after DestroyChara.
  return c->status->playerNo == int32_t(p) + 1 ? c : nullptr;
}

// Start counts only for the first player who acts in the frame.
bool StartCounts(const CScreenStage& s) {
  // Players are scanned in order, and the first one with any push decides, even when start came
  // together with other buttons.
  for (size_t p = 0; p < menukit::PlayerRecords(s); ++p) {
    const Inputconvert* r = s.inputs[p];
    if (!r) continue;
    if (r->moveXPushed || r->moveYPushed || r->punchPushed > 0 || r->kickPushed > 0 || r->selectPushed > 0 ||
        r->startPushed > 0)
      return r->startPushed > 0;
  }
  return false;
}

void Depart(CScreenStage& s) {
  const size_t n = s.slotMembers.size();
  // A copy is taken because FindFighters rewrites s.heldKinds inside the loop. A kind of 0, or one
  // equal to what was held at the start, changes nothing.
  const std::vector<int32_t> heldKinds = s.heldKinds;
  for (size_t p = 0; p < n; ++p) {
    const int32_t kind = KindOf(s, p);
    if (kind == 0 || kind == heldKinds[p]) continue;
    Chara* m = FighterOf(s, p);
    if (!m) continue;
    Status& ms = *m->status;
    // With a person held (kind 1), every chara this fighter holds is let go: its hold status is
    // cleared, its hit type becomes 10 and the holder link is removed.
    if (ms.heldKind == 1) {
      for (Chara* c : s.charas)
        if (c->holdSphere && c->holdSphere->holder == &ms) {
          c->status->holdStatus = nullptr;
          c->status->hitType = 10;
          c->holdSphere->holder = nullptr;
        }
    } else if (ms.heldKind >= 2) {
      // The carried object goes with every link to it.
      for (size_t i = 0; i < s.charas.size();) {
        Chara* c = s.charas[i];
        if (c != m && c->holdSphere && c->holdSphere->holder == &ms) s.DestroyChara(i);
        else ++i;
      }
    }
    // The fighters are found again because destruction moves indices, then the new weapon is
    // appended.
    FindFighters(s);
    story::GiveNewWeapon(s, ms, kind);
  }
}

void DrawIcon(CScreenStage& s, const Icon& icon, int32_t x, int32_t lift) {
  if (!s.weaponGraphic || !s.weaponMaskDC || icon.width == 0) return;
  // Icons are cut from the mirrored half, counted from twice the holder picture's width. Example:
  // with width 256, the kind 2 icon starts at x 512-48 = 464.
  const int32_t right = 2 * s.weaponGraphic->holderInfo.bmWidth;
  gdi::BitBltMaskPair(s.backDC, x + icon.dx, icon.y - lift, icon.width, icon.height, s.weaponMaskDC,
                      s.weaponGraphic->holderDC, right - icon.fromRight, icon.sourceY);
}

void DrawPlayer(CScreenStage& s, size_t p) {
  StringChara* white = menukit::Painter(s.stringCharas, 0);
  static const char* kLabels[4] = {"１Ｐ", "２Ｐ", "３Ｐ", "４Ｐ"};
  // The columns are 112, 224, 336 and 448; only the first four players get a label.
  const int32_t column = 112 + 112 * int32_t(p);
  if (p < 4) menukit::DrawText(s, white, enc::Cp932(kLabels[p]), column, 144);
  Chara* m = FighterOf(s, p);
  if (!m || p >= s.panelX.size() || p >= s.slotStates.size()) return;
  m->ApplyPalette();
  const int32_t x = s.panelX[p], state = s.slotStates[p], kind = KindOf(s, p);
  const int32_t phase = prep::Phase(s.modeFrame);
  // u lifts the icon 2 pixels in every nonzero phase; v shifts it right 2 pixels for the wide
  // carrying cut.
  int32_t v = 0, u = phase == 0 ? 0 : 2;
  // Kinds 2..10 are drawn as a body holding the object up; every other kind uses the normal
  // figure.
  if (kind < 2 || kind > 10) {
    prep::DrawFigure(s, *m, x, state, kFaceY, kBodyY);
  } else {
    // A large object held up: the body alone, from the carrying rows of the body picture.
    int32_t sx = 0, width = 34, bx = x, by = 256;
    // In nonzero phases the body rises to y 254. A slot that is not choosing uses the 44-wide cut
    // at 98, shifted left 5; a choosing slot alternates between the cuts at 34 and 66 by phase.
    if (phase != 0) {
      by = 254;
      if (state != prep::kChoosing) {
        sx = 98, width = 44, bx = x - 5, v = 2;
      } else {
        sx = phase == 1 ? 34 : 66, width = 32;
      }
    }
    if (m->bodyDC && m->bodyMaskDC) gdi::BitBltMaskPair(s.backDC, bx, by, width, 64, m->bodyMaskDC, m->bodyDC, sx, 244);
  }
  if (const Icon* icon = IconOf(kind)) {
    DrawIcon(s, *icon, x + v, u);
    if (kind == 17) DrawIcon(s, kFuse, x + v, u);
    menukit::DrawText(s, white, enc::Gbk(icon->name, size_t(icon->blanks)), column, 176);
  }
}

}  // namespace

void CScreenStage::SelectWeapons() {
  // The first frame finds the fighters, puts every panel at its resting x and every slot in
  // choosing with choice 0 (keep).
  if (firstFrame) {
    prep::Enter(*this, enc::Gbk("请选择携带的武器", 22));
    FindFighters(*this);
    panelX.clear();
    for (size_t p = 0; p < slotMembers.size(); ++p) panelX.push_back(RestingX(p));
    slotStates.assign(slotMembers.size(), prep::kChoosing);
    weaponChoices.assign(slotMembers.size(), 0);
  }
  prep::UpdateCurrentChara(*this);
  const bool start = StartCounts(*this);
  // n is the shortest list, so indexing each player is in range even if the lists differ in
  // length.
  const size_t n = std::min({slotMembers.size(), panelX.size(), slotStates.size(), weaponChoices.size()});
  // With no panels at all, all_of is true, so the departure starts at once.
  modeStep = std::all_of(panelX.begin(), panelX.end(), [](int32_t x) { return x <= kDepartAt; }) ? 1 : 0;
  for (size_t p = 0; p < n; ++p) {
    const Inputconvert* r = p < inputs.size() ? inputs[p] : nullptr;
    if (r) {
      int32_t& choice = weaponChoices[p];
      if (slotStates[p] == prep::kChoosing) {
        if (r->moveXPushed) {
          // Left adds 6, which is -1 modulo 7: from 0, left gives 6, and from 6, right gives 0.
          choice = (choice + (r->moveXPushed > 0 ? 1 : kChoices - 1)) % kChoices;
          menukit::PlayEffect(menukit::kSelectSound);
        }
        if (r->punchPushed > 0) {
          slotStates[p] = prep::kConfirmed;
          menukit::PlayEffect(menukit::kStartSound);
        }
      } else if (slotStates[p] == prep::kConfirmed && r->kickPushed > 0) {
        slotStates[p] = prep::kTakenBack;
        modeStep = 0;
        menukit::PlayEffect(menukit::kSelectSound);
      }
    }
    // Start sets the step on every pass, but the loop below clears it again while any slot is
    // taken back.
    if (start) modeStep = 1;
  }
  for (size_t p = 0; p < n; ++p)
    if (slotStates[p] == prep::kTakenBack) modeStep = 0;
  prep::MovePanels(*this, kOutside, RestingX, [](size_t) { return true; });
  menukit::SlidePages(menuSlide, menuPage, 64);
  // The departure runs before the picture is drawn for this frame.
  if (modeStep == 1) {
    Depart(*this);
    prep::BackToTown(*this, true);
  }
  prep::BeginPicture(*this, enc::Gbk("　　选择武器　　", 6));
  prep::DrawBalloons(*this);
  for (size_t p = 0; p < slotMembers.size(); ++p) DrawPlayer(*this, p);
  prep::EndPicture(*this);
}

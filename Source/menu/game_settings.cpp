// The game settings of a running story game: the number of players, the number of computer partners,
// which members take the slots and whether friendly fire is on, chosen row by row on working copies.
// Confirming rebuilds the fighting party; leaving from the first row changes nothing.
#include <algorithm>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/menus/menu_kit.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "menu/party_rebuild.h"
#include "platform/encoding.h"
#include "platform/raster.h"
#include "shell/face_graphic.h"

namespace {

using enc::Gbk;

// J converts UTF-8 text to Cp932 for the labels.
std::string J(const char* utf8) { return enc::Cp932(utf8); }
// Byte strings: the row mark, and a gap joined between two Gbk texts.
const std::string kMark = "\x81\x84";
const std::string kSjisBlank = "\x81\x40";

StringChara* White(const CScreenStage& s) { return menukit::Painter(s.stringCharas, 0); }
StringChara* Grey(const CScreenStage& s) { return menukit::Painter(s.stringCharas, 1); }
void Text(CScreenStage& s, StringChara* painter, const std::string& text, int32_t x, int32_t y) {
  menukit::DrawText(s, painter, text, x, y);
}
void Mark(CScreenStage& s, int32_t x, int32_t y) { Text(s, White(s), kMark, x, y); }
bool Blinks(const CScreenStage& s) { return s.modeFrame < 16; }

// Only an entry equal to 2 counts as on; entries past the list are off.
bool SpecialOn(const CScreenStage& s, size_t entry) {
  return entry < s.specialItems.size() && s.specialItems[entry] == 2;
}
// The most partners the special equipment allows: one, two with the first item, three with both.
int32_t PartnerCap(const CScreenStage& s) {
  // Entry 3 alone adds nothing: without entry 2 the cap stays at one.
  if (!SpecialOn(s, 2)) return 1;
  return SpecialOn(s, 3) ? 3 : 2;
}
// Every slot needs a member of its own: the party's size bounds the counts.
int32_t Members(const CScreenStage& s) { return int32_t(s.party.size()); }

// The candidates: the fighters of the slots in force in slot order, cut to the new total, then as many
// benched members in party order as the new total adds.
void BuildCandidates(CScreenStage& s) {
  const int32_t total = std::min(s.workPlayerCount + s.workComCount, 4);
  // Candidates start at index 0, and any slot left without a benched member keeps it.
  s.slotCandidates.assign(size_t(std::max(total, 0)), 0);
  const int32_t inForce = s.playerCount + s.comCount;
  // Slot k takes the last party member on side k: with 1 player and 1 partner in force and a new
  // total of 3, candidates are the side-1 member, the side-2 member and the first member on side
  // 0.
  for (int32_t slot = 1; slot <= std::min(inForce, total); ++slot)
    for (size_t i = 0; i < s.party.size(); ++i)
      if (s.party[i]->status->side == slot) s.slotCandidates[size_t(slot - 1)] = int32_t(i);
  size_t next = 0;
  for (int32_t j = std::max(inForce, 0); j < total; ++j) {
    while (next < s.party.size() && s.party[next]->status->side != 0) ++next;
    if (next >= s.party.size()) break;
    s.slotCandidates[size_t(j)] = int32_t(next++);
  }
}

// Slots below the player count, up to four, read 1P to 4P and the rest Co: with 2 players, slot 2
// is Co.
std::string SlotLabel(int32_t k, int32_t players) {
  return k < 4 && k < players ? std::string(1, char('1' + k)) + "P" : "Co";
}

// slotOrder[k] is the candidate column taken by slot k; its label is drawn above that column.
void DrawAssignments(CScreenStage& s) {
  for (size_t k = 0; k < s.slotOrder.size(); ++k)
    Text(s, White(s), SlotLabel(int32_t(k), s.workPlayerCount), 160 + 80 * s.slotOrder[k], 280);
}

// Only mode and music change; playerCount, comCount and the party stay as they were.
void LeaveUnchanged(CScreenStage& s) {
  s.mode = 2;
  menukit::PrepareStageMusic(s);
}

// The row being chosen moves and confirms the count; once passed it is only drawn, with the chosen
// count white and the others grey.
void PlayersRow(CScreenStage& s, const menukit::MenuControls& in, bool choosing) {
  int32_t& players = s.workPlayerCount;
  if (choosing) {
    if (Blinks(s)) Mark(s, 112 + 64 * players, 160);
    players += in.moveXPushed;
    // The count stays between 1 and the number of members, at most 4.
    players = std::clamp(players, 1, std::clamp(Members(s), 1, 4));
    Text(s, White(s), J("１Ｐ　　２Ｐ　　３Ｐ　　４Ｐ"), 192, 160);
    if (in.punchPushed) {
      menukit::PlayEffect(menukit::kSelectSound);
      s.playerFlags[0] = 1;
      // Four players skip the partners row with no partners; three keep at most one partner and
      // two at most two.
      if (players == 4) {
        s.playerFlags[1] = 1;
        s.workComCount = 0;
      } else if (players == 3 && s.workComCount >= 2) {
        s.workComCount = 1;
      } else if (players == 2 && s.workComCount >= 3) {
        s.workComCount = 2;
      }
    } else if (in.kickPushed) {
      LeaveUnchanged(s);
    }
    return;
  }
  static const char* kWhite[4] = {"１Ｐ", "２Ｐ", "３Ｐ", "４Ｐ"};
  static const int32_t kWhiteX[4] = {192, 256, 320, 384};
  static const char* kGrey[4] = {"２Ｐ　　３Ｐ　　４Ｐ", "１Ｐ　　　　　　３Ｐ　　４Ｐ", "１Ｐ　　２Ｐ　　　　　　４Ｐ",
                                 "１Ｐ　　２Ｐ　　３Ｐ"};
  const int32_t p = std::clamp(players, 1, 4) - 1;
  Text(s, White(s), J(kWhite[p]), kWhiteX[p], 160);
  // The grey run lists the other three labels and starts at 256 only when 1P is the white one.
  Text(s, Grey(s), J(kGrey[p]), p == 0 ? 256 : 192, 160);
}

// The first step of the partner count that applies, capped by the members left beside the players.
void KeepPartnersInBounds(CScreenStage& s) {
  int32_t& c = s.workComCount;
  const bool two = SpecialOn(s, 2), three = SpecialOn(s, 3);
  // The first branch that applies wins: with entry 2 on, entry 3 off and one player, 3 becomes 2;
  // the last clamp then keeps room for the players, e.g. 3 members and 1 player allow 2.
  if (c < 0) c = 0;
  else if (c > 1 && (!two || s.workPlayerCount == 3)) c = 1;
  else if (c > 2 && two && !three) c = 2;
  else if (c > 2 && two && three && s.workPlayerCount == 2) c = 2;
  else if (c > 3 && two && three) c = 3;
  c = std::clamp(c, 0, std::max(Members(s) - s.workPlayerCount, 0));
}

// Punch hands the cursor to slot assignment; Kick reopens the players row.
void PartnersRow(CScreenStage& s, const menukit::MenuControls& in, bool choosing) {
  const int32_t cap = PartnerCap(s);
  if (choosing) {
    if (Blinks(s)) Mark(s, 176 + 64 * s.workComCount, 224);
    s.workComCount += in.moveXPushed;
    KeepPartnersInBounds(s);
    if (in.punchPushed) {
      menukit::PlayEffect(menukit::kSelectSound);
      s.playerFlags[1] = 1;
      s.cursorX = 0;
    } else if (in.kickPushed) {
      s.playerFlags[0] = 0;
    }
    static const char* kOptions[3] = {"０Ｃ　　１Ｃ", "０Ｃ　　１Ｃ　　２Ｃ", "０Ｃ　　１Ｃ　　２Ｃ　　３Ｃ"};
    Text(s, White(s), J(kOptions[cap - 1]), 192, 224);
    return;
  }
  // A count above the cap leaves the row undrawn.
  if (s.workComCount > cap) return;
  static const char* kLabels[4] = {"０Ｃ", "１Ｃ", "２Ｃ", "３Ｃ"};
  for (int32_t c = 0; c <= cap; ++c)
    Text(s, c == s.workComCount ? White(s) : Grey(s), J(kLabels[c]), 192 + 64 * c, 224);
}

bool Assigned(const CScreenStage& s, int32_t j) {
  return std::find(s.slotOrder.begin(), s.slotOrder.end(), j) != s.slotOrder.end();
}
// Skipping can run past either end; AssignSlots brings the cursor back afterwards.
void SkipForward(const CScreenStage& s, int32_t& x) {
  while (Assigned(s, x)) ++x;
}
void SkipBackward(const CScreenStage& s, int32_t& x) {
  while (Assigned(s, x)) --x;
}

void AssignSlots(CScreenStage& s, const menukit::MenuControls& in) {
  const int32_t count = int32_t(s.slotCandidates.size());
  int32_t& x = s.cursorX;
  bool done = false;
  // Only a free candidate is taken, and a Kick of the same frame does not undo the take, so the
  // assignment handed on is always whole.
  if (in.punchPushed && x >= 0 && x < count && !Assigned(s, x)) {
    menukit::PlayEffect(menukit::kSelectSound);
    s.slotOrder.push_back(x);
    x = 0;
    // When every candidate column has a slot, the step moves on to friendly fire and the cursor
    // stops.
    if (s.slotOrder.size() >= s.slotCandidates.size()) {
      s.playerFlags[2] = 1;
      done = true;
    }
  }
  if (!done) {
    if (Blinks(s)) Text(s, White(s), SlotLabel(int32_t(s.slotOrder.size()), s.workPlayerCount), 160 + 80 * x, 280);
    if (in.moveXPushed > 0) {
      ++x;
      SkipForward(s, x);
    } else if (in.moveXPushed < 0) {
      --x;
      SkipBackward(s, x);
    } else {
      SkipForward(s, x);
    }
    // A cursor pushed out of range returns from that end past taken columns: 3 candidates, column
    // 2 taken, right from 1 gives 2, then 3, back to 2, then back to 1.
    if (x < 0) {
      ++x;
      SkipForward(s, x);
    } else if (x >= count) {
      --x;
      SkipBackward(s, x);
    }
  }
  // Kick undoes the last assignment with the cursor on its column; with none, it reopens the
  // partners row, or the players row for four players, whose partners row was skipped.
  if (!in.punchPushed && in.kickPushed) {
    if (!s.slotOrder.empty()) {
      x = s.slotOrder.back();
      s.slotOrder.pop_back();
    } else {
      s.playerFlags[1] = 0;
      x = 0;
      if (s.workPlayerCount == 4) s.playerFlags[0] = 0;
    }
  }
  DrawAssignments(s);
}

// Right turns friendly fire on (1), left off (0); Kick clears every assignment and returns to slot
// assignment.
void FriendlyFire(CScreenStage& s, const menukit::MenuControls& in) {
  if (Blinks(s)) Mark(s, 160 + 224 * s.workPartyHit, 336);
  if (in.moveXPushed > 0) s.workPartyHit = 1;
  else if (in.moveXPushed < 0) s.workPartyHit = 0;
  if (in.punchPushed) {
    menukit::PlayEffect(menukit::kSelectSound);
    s.playerFlags[3] = 1;
    s.cursorX = 0;
  } else if (in.kickPushed) {
    s.playerFlags[2] = 0;
    s.cursorX = 0;
    s.slotOrder.clear();
  }
  DrawAssignments(s);
}

void Confirm(CScreenStage& s, const menukit::MenuControls& in) {
  if (Blinks(s)) Mark(s, 240 + 64 * s.cursorX, 368);
  // Column 0 confirms, column 1 goes back; Punch on column 1 or Kick reopens the friendly fire
  // row.
  s.cursorX = std::clamp(s.cursorX + in.moveXPushed, 0, 1);
  if (in.punchPushed && s.cursorX == 0) {
    if (!ingame::RebuildParty(s)) {
      // A choice that is not one member per slot is assigned again.
      s.playerFlags[2] = s.playerFlags[3] = 0;
      s.slotOrder.clear();
    }
  } else if (in.kickPushed || in.punchPushed) {
    s.playerFlags[3] = 0;
  }
  DrawAssignments(s);
  Mark(s, 160 + 224 * s.workPartyHit, 336);
  Text(s, White(s), Gbk("确定") + kSjisBlank + Gbk("返回", 8), 256, 368);
}

void DrawCandidates(CScreenStage& s) {
  // The face picture is shared, so each candidate's palette is applied right before its blits.
  gdi::HDC faceDC = s.faceGraphics[0] ? s.faceGraphics[0]->holderDC : nullptr;
  const int32_t f = s.modeFrame;
  // Frames 8 to 15 lift the sprites 2 pixels with cell 34, frames from 24 lift them with cell 68,
  // others use cell 0: frame 10 draws at y 254 and 270.
  const bool lifted = (f >= 8 && f < 16) || f >= 24;
  const int32_t sx = f >= 8 && f < 16 ? 34 : f >= 24 ? 68 : 0;
  for (size_t j = 0; j < s.slotCandidates.size(); ++j) {
    const int32_t index = s.slotCandidates[j];
    if (index < 0 || size_t(index) >= s.party.size()) continue;
    Chara& c = *s.party[size_t(index)];
    const int32_t x = 176 + 80 * int32_t(j);
    c.ApplyPalette();
    if (faceDC && s.faceMaskDC)
      gdi::BitBltMaskPair(s.backDC, x, lifted ? 254 : 256, 32, 16, s.faceMaskDC, faceDC, 0, 16 * c.status->graphicIndex);
    if (c.bodyDC && c.bodyMaskDC)
      gdi::BitBltMaskPair(s.backDC, x, lifted ? 270 : 272, 34, 48, c.bodyMaskDC, c.bodyDC, sx, 0);
  }
}

}  // namespace

void CScreenStage::GameSettingMenu() {
  // Only these controls are read, from the first active input.
  const unsigned fields = menukit::kMoveXPushed | menukit::kPunch | menukit::kKick | menukit::kSelect | menukit::kStart;
  const menukit::MenuControls in = menukit::FirstActiveControls(inputs, inputs.size(), fields, fields);
  menukit::AdvanceBlink(modeFrame);
  if (in.moveXPushed) menukit::PlayEffect(menukit::kSelectSound);
  // The working copies start from the counts and setting in force, with no candidates or
  // assignments.
  if (initNextFrame) {
    workPlayerCount = playerCount;
    workComCount = comCount;
    workPartyHit = g_partyHit;
    slotCandidates.clear();
    slotOrder.clear();
    initNextFrame = 0;
  }
  // Candidates are rebuilt every frame, so they follow the working counts.
  BuildCandidates(*this);
  // Select switches to mode 21 with the menu music.
  if (in.selectPushed) {
    mode = 21;
    ChangeScreenMusic(*this, "Menu");
    firstFrame = 1;
  }
  menukit::BeginMenuFrame(*this);
  StringChara* white = White(*this);
  Text(*this, white, Gbk("　游戏设定　　", 6), 224, 96);
  Text(*this, white, Gbk("玩家人数", 2), 256, 128);
  Text(*this, white, J("ＣＯＭ"), 272, 192);
  Text(*this, white, Gbk("队友伤害关闭　　　") + kSjisBlank + Gbk("队友伤害开启", 4), 176, 336);
  // The step of the frame is the first row not chosen yet; the rows after it are left out.
  const int step = !playerFlags[0] ? 1 : !playerFlags[1] ? 2 : !playerFlags[2] ? 3 : !playerFlags[3] ? 4 : 5;
  // The players row is drawn every frame and the partners row from step 2 on; each takes input
  // only on its own step.
  PlayersRow(*this, in, step == 1);
  if (step >= 2) PartnersRow(*this, in, step == 2);
  if (step == 3) AssignSlots(*this, in);
  else if (step == 4) FriendlyFire(*this, in);
  else if (step == 5) Confirm(*this, in);
  DrawCandidates(*this);
  menukit::EndMenuFrame(*this);
}

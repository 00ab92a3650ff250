// The player set-up: five rows worked one after the other (players, computer partners, the party member
// of each slot, friendly fire, OK or back). Punch confirms a row, Kick steps back one; Select opens the
// name entry; Kick on the first row leaves for the load screen after a load, else for the title.
#include "menu/player_setup.h"

#include <algorithm>
#include <string>

#include "catalogue/family.h"
#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/menus/menu_kit.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "shell/body_graphic.h"
#include "shell/effect_sound.h"
#include "shell/face_graphic.h"
#include "shell/inputconvert.h"
#include "shell/sound.h"
#include "shell/startup_objects.h"
#include "stage/stage.h"

namespace setup {

int32_t PartnerLimit(int32_t players, const std::vector<uint8_t>& specialItems) {
  auto on = [&](size_t i) { return i < specialItems.size() && specialItems[i] == 2; };
  int32_t limit = on(2) ? (on(3) ? 3 : 2) : 1;
  // The 4 - players cap keeps the fighters at four: with both items on, two players get min(3, 2)
  // = 2 partners and four players get 0.
  return std::clamp(std::min(limit, 4 - players), 0, 3);
}

}  // namespace setup

namespace {

using enc::Gbk;

std::string J(const char* utf8) { return enc::Cp932(utf8); }
// The mark drawn beside the cursor of the row in work; it is drawn as it stands, with no
// conversion.
const std::string kPointer = "\x81\x84";

struct Controls {
  int x = 0, punch = 0, kick = 0, select = 0, start = 0;
};

// Records are tried in the order of s.inputs, and the first one with any push wins, so two
// players' pushes never mix in one frame. Null records are skipped, and a frame without pushes
// gives all zeros.
Controls Scan(const CScreenStage& s) {
  Controls c;
  for (const Inputconvert* r : s.inputs) {
    if (!r) continue;
    c.x = r->moveXPushed > 0 ? 1 : r->moveXPushed < 0 ? -1 : 0;
    c.punch = r->punchPushed > 0;
    c.kick = r->kickPushed > 0;
    c.select = r->selectPushed > 0;
    c.start = r->startPushed > 0;
    if (c.x || c.punch || c.kick || c.select || c.start) return c;
  }
  return {};
}

// A record in s.inputs belongs to the screen and is only lent to a fighter in a player slot, so it
// must never be deleted through that fighter.
bool IsSharedInput(const CScreenStage& s, const Inputconvert* input) {
  return std::find(s.inputs.begin(), s.inputs.end(), input) != s.inputs.end();
}

// A fighter handed back: its own input record again (an own record it held is freed; a player's
// record stays with the players), no party, no slot.
void Release(CScreenStage& s, Chara* c) {
  if (!c) return;
  if (c->input && !IsSharedInput(s, c->input)) delete c->input;
  c->input = new Inputconvert();
  if (c->status) {
    c->status->party = nullptr;
    c->status->playerNo = c->status->side = c->status->hudSlot = 0;
  }
}

// comActions only holds entries of partyComActions that Take lent, so it is cleared, not deleted;
// the fighters stay in s.party and are only handed back.
void ReleaseAll(CScreenStage& s) {
  s.takenMembers.clear();
  s.comActions.clear();
  for (Chara* c : s.charas) Release(s, c);
  s.charas.clear();
}

int32_t Offered(const CScreenStage& s) { return int32_t(std::min<size_t>(s.setupCandidates.size(), 4)); }

// The position maps through setupCandidates to an index in s.party; the result is null past the
// offered list or for an index outside the party.
Chara* Candidate(const CScreenStage& s, int32_t position) {
  if (position < 0 || position >= Offered(s)) return nullptr;
  const int32_t index = s.setupCandidates[size_t(position)];
  if (index < 0 || size_t(index) >= s.party.size()) return nullptr;
  return s.party[size_t(index)];
}

bool Taken(const CScreenStage& s, int32_t position) {
  return std::find(s.takenMembers.begin(), s.takenMembers.end(), position) != s.takenMembers.end();
}

// A position that can be taken: offered, with a fighter behind it, not taken yet.
bool Free(const CScreenStage& s, int32_t position) { return Candidate(s, position) && !Taken(s, position); }

void LoadScreenExit(CScreenStage& s) {
  s.mode = -4;
  s.modeFrame = 0;
  s.playerFlags = {};
  s.cursorX = 0;
  s.initNextFrame = 1;
  s.modeStep = 0;
  s.cursorY = 1;
  s.firstFrame = 1;
  if (s.presetChoices.size() < 4) s.presetChoices.resize(4);
  s.presetChoices[0] = 0, s.presetChoices[1] = 2, s.presetChoices[2] = 4, s.presetChoices[3] = 5;
  // This must run before s.party is deleted, because s.charas points at party members and Release
  // writes into their input and status.
  ReleaseAll(s);
  s.setupCandidates.clear();
  for (Party* p : s.parties) delete p;
  s.parties.clear();
  for (COMAction* a : s.partyComActions) delete a;
  s.partyComActions.clear();
  for (COMAction* a : s.outsiderComActions) delete a;
  s.outsiderComActions.clear();
  for (Chara* c : s.party) delete c;
  s.party.clear();
  for (Chara* c : s.outsiders) delete c;
  s.outsiders.clear();
  s.totalSwitches.clear();
  s.defeatedFamilies.clear();
  for (Family* f : s.families) delete f;
  s.families.clear();
  s.saveSlotSummary = {};
  s.loadedCharaData = {};
  s.loadedOutData = {};
  s.loadedPlayerData = {};
  s.loadedEfficacyData = {};
  s.loadedEstablishData.clear();
  s.loadedAreaData.clear();
  s.loadedEventData = {};
  s.specialItems.clear();
  s.loadedChangeData.clear();
  s.loadedExpandEventData.clear();
  delete s.stage;
  s.stage = nullptr;
}

void TitleExit(CScreenStage& s) {
  s.mode = -1;
  s.modeFrame = 0;
  if (s.bgm) {
    s.bgm->Pause();
    delete s.bgm;
    s.bgm = nullptr;
  }
  setup::ReleaseSceneVoices();
  for (BodyGraphic* b : s.bodyGraphics[3]) delete b;
  s.bodyGraphics[3].clear();
  for (Chara* c : s.charas2) delete c;
  s.charas2.clear();
}

void Draw(CScreenStage& s, StringChara* font, const std::string& text, int32_t x, int32_t y) {
  menukit::DrawText(s, font, text, x, y);
}

// With two players, slots 0 and 1 show 1P and 2P, and slot 2 shows Co.
const char* SlotLabel(int32_t slot, int32_t players) {
  static const char* kPlayers[4] = {"1P", "2P", "3P", "4P"};
  return slot < players && slot < 4 ? kPlayers[slot] : "Co";
}

void DrawTakenLabels(CScreenStage& s) {
  StringChara* white = menukit::Painter(s.stringCharas, 0);
  for (size_t k = 0; k < s.takenMembers.size(); ++k)
    Draw(s, white, SlotLabel(int32_t(k), s.playerCount), 160 + 80 * s.takenMembers[k], 280);
}

// Unlike PartnerLimit, this ignores the player count, so the row can list more counts than the
// cursor may reach.
int32_t PartnerOptions(const CScreenStage& s) {
  auto on = [&](size_t i) { return i < s.specialItems.size() && s.specialItems[i] == 2; };
  return on(2) ? (on(3) ? 4 : 3) : 2;
}

void DrawPlayersDone(CScreenStage& s) {
  StringChara* white = menukit::Painter(s.stringCharas, 0);
  StringChara* grey = menukit::Painter(s.stringCharas, 1);
  static const char* kChosen[4] = {"１Ｐ", "２Ｐ", "３Ｐ", "４Ｐ"};
  static const char* kOthers[4] = {"２Ｐ　　３Ｐ　　４Ｐ", "１Ｐ　　　　　　３Ｐ　　４Ｐ", "１Ｐ　　２Ｐ　　　　　　４Ｐ",
                                   "１Ｐ　　２Ｐ　　３Ｐ"};
  // With two players k = 1, so 2P is drawn at 256 and the grey line starts at 192, with blanks
  // where 2P stands; only one player moves the grey line to 256.
  const int32_t k = std::clamp(s.playerCount, 1, 4) - 1;
  Draw(s, white, J(kChosen[k]), 192 + 64 * k, 160);
  Draw(s, grey, J(kOthers[k]), k == 0 ? 256 : 192, 160);
}

void DrawPartnersDone(CScreenStage& s) {
  static const char* kOptions[4] = {"０Ｃ", "１Ｃ", "２Ｃ", "３Ｃ"};
  for (int32_t k = 0; k < PartnerOptions(s); ++k)
    Draw(s, menukit::Painter(s.stringCharas, k == s.comCount ? 0 : 1), J(kOptions[k]), 192 + 64 * k, 224);
}

void PlayersRow(CScreenStage& s, const Controls& in, StringChara* white) {
  // Every row's mark is drawn only while modeFrame is below 16.
  if (s.modeFrame < 16) Draw(s, white, kPointer, 176 + 64 * s.cursorX, 160);
  s.cursorX = std::clamp(s.cursorX + in.x, 0, 3);
  Draw(s, white, J("１Ｐ　　２Ｐ　　３Ｐ　　４Ｐ"), 192, 160);
  if (in.punch) {
    menukit::PlayEffect(menukit::kSelectSound);
    s.playerFlags[0] = 1;
    s.playerCount = s.cursorX + 1;
    s.cursorX = setup::PartnerLimit(s.playerCount, s.specialItems);
    // Four players leave no room for partners, so the partner row is marked done with none, and
    // the members row starts at position 0.
    if (s.playerCount == 4) {
      s.playerFlags[1] = 1;
      s.comCount = 0;
      s.cursorX = 0;
    }
  } else if (in.kick) {
    if (s.gameLoaded)
      LoadScreenExit(s);
    else
      TitleExit(s);
  }
}

void PartnersRow(CScreenStage& s, const Controls& in, StringChara* white) {
  DrawPlayersDone(s);
  if (s.modeFrame < 16) Draw(s, white, kPointer, 176 + 64 * s.cursorX, 224);
  // The cursor stops at PartnerLimit even where PartnerOptions lists more counts.
  s.cursorX = std::clamp(s.cursorX + in.x, 0, setup::PartnerLimit(s.playerCount, s.specialItems));
  if (in.punch) {
    menukit::PlayEffect(menukit::kSelectSound);
    s.playerFlags[1] = 1;
    s.comCount = s.cursorX;
    s.cursorX = 0;
  } else if (in.kick) {
    s.playerFlags[0] = 0;
    s.cursorX = s.playerCount - 1;
  }
  static const char* kOptions[3] = {"０Ｃ　　１Ｃ", "０Ｃ　　１Ｃ　　２Ｃ", "０Ｃ　　１Ｃ　　２Ｃ　　３Ｃ"};
  Draw(s, white, J(kOptions[PartnerOptions(s) - 2]), 192, 224);
}

// Slot n is the number already taken. Slots below the player count take the n-th shared record and
// player number n + 1. Later slots are computer partners and lend the COMAction found by the
// member's party index. The caller checks that p is free, so m is not null.
void Take(CScreenStage& s, int32_t p) {
  Chara* m = Candidate(s, p);
  const int32_t n = int32_t(s.takenMembers.size());
  menukit::PlayEffect(menukit::kSelectSound);
  s.charas.push_back(m);
  Party* party = size_t(n) < s.parties.size() ? s.parties[size_t(n)] : nullptr;
  if (n < s.playerCount) {
    // The member's own record is freed before the shared one replaces it; a record that is already
    // shared is only dropped.
    if (m->input && !IsSharedInput(s, m->input)) delete m->input;
    m->input = size_t(n) < s.inputs.size() ? s.inputs[size_t(n)] : nullptr;
    m->status->playerNo = int16_t(n + 1);
  } else {
    const int32_t index = s.setupCandidates[size_t(p)];
    if (size_t(index) < s.partyComActions.size()) s.comActions.push_back(s.partyComActions[size_t(index)]);
  }
  m->status->party = party;
  m->status->side = int16_t(n + 1);
  m->status->hudSlot = int16_t(n);
  s.takenMembers.push_back(p);
  s.cursorX = 0;
}

void SkipForward(const CScreenStage& s, int32_t& x) {
  while (Taken(s, x)) ++x;
}
void SkipBackward(const CScreenStage& s, int32_t& x) {
  while (Taken(s, x)) --x;
}

void MembersRow(CScreenStage& s, const Controls& in, StringChara* white) {
  DrawPlayersDone(s);
  DrawPartnersDone(s);
  // If fewer members are offered than fighters chosen, the row ends early: two players, one
  // partner and two offered members give two slots.
  const int32_t slots = std::min(s.playerCount + s.comCount, Offered(s));
  bool done = false;
  // Only a free position is taken: the cursor may stand on a taken one in the first frame back from
  // the name entry, and past the offered list when fewer than four are offered.
  if (in.punch && Free(s, s.cursorX)) {
    Take(s, s.cursorX);
    if (int32_t(s.takenMembers.size()) >= slots) {
      // The friendly fire row opens on the current setting.
      s.cursorX = g_partyHit;
      s.playerFlags[2] = 1;
      done = true;
    }
  }
  if (!done) {
    const int32_t n = int32_t(s.takenMembers.size());
    // The label at the cursor is that of the slot the next take fills.
    if (s.modeFrame < 16) Draw(s, white, SlotLabel(n, s.playerCount), 160 + 80 * s.cursorX, 280);
    int32_t& x = s.cursorX;
    if (in.x > 0) {
      ++x;
      SkipForward(s, x);
    } else if (in.x < 0) {
      --x;
      SkipBackward(s, x);
    } else {
      SkipForward(s, x);
    }
    const int32_t end = std::max(Offered(s), 1);
    if (x < 0) {
      ++x;
      SkipForward(s, x);
    } else if (x >= end) {
      --x;
      SkipBackward(s, x);
    }
    // A cursor left outside the offered list (by another screen) goes to the first free position.
    if (!Free(s, x)) {
      int32_t first = 0;
      while (first < end && !Free(s, first)) ++first;
      x = first < end ? first : 0;
    }
  }
  if (in.kick) {
    if (!s.takenMembers.empty()) {
      s.cursorX = s.takenMembers.back();
      s.takenMembers.pop_back();
      // After the pop, a count at or above the player count means the undone slot was a computer
      // slot, whose COMAction is the last one in comActions.
      if (!s.comActions.empty() && int32_t(s.takenMembers.size()) >= s.playerCount) s.comActions.pop_back();
      if (!s.charas.empty()) {
        Release(s, s.charas.back());
        s.charas.pop_back();
      }
      // A take undone in its own frame leaves the members row in work.
      s.playerFlags[2] = 0;
    } else {
      s.playerFlags[1] = 0;
      s.cursorX = s.comCount;
      ReleaseAll(s);
      // With four players the partner row was skipped, so Kick goes on to the players row with the
      // cursor on 4P.
      if (s.playerCount == 4) {
        s.playerFlags[0] = 0;
        s.cursorX = 3;
      }
    }
  }
  DrawTakenLabels(s);
}

void FriendlyFireRow(CScreenStage& s, const Controls& in, StringChara* white) {
  DrawPlayersDone(s);
  DrawPartnersDone(s);
  if (s.modeFrame < 16) Draw(s, white, kPointer, 160 + 224 * s.cursorX, 336);
  s.cursorX = std::clamp(s.cursorX + in.x, 0, 1);
  // The setting follows the cursor at once (0 off, 1 on) and is kept even if the row is left by
  // Kick.
  g_partyHit = s.cursorX == 0 ? 0 : 1;
  if (in.punch) {
    menukit::PlayEffect(menukit::kSelectSound);
    s.playerFlags[3] = 1;
    s.cursorX = 0;
  } else if (in.kick) {
    s.playerFlags[2] = 0;
    s.cursorX = 0;
    ReleaseAll(s);
  }
  DrawTakenLabels(s);
}

void OkRow(CScreenStage& s, const Controls& in, StringChara* white) {
  DrawPlayersDone(s);
  DrawPartnersDone(s);
  if (s.modeFrame < 16) Draw(s, white, kPointer, 240 + 64 * s.cursorX, 368);
  s.cursorX = std::clamp(s.cursorX + in.x, 0, 1);
  // Cursor 0 starts the game; Kick, or Punch on cursor 1, goes back to the friendly fire row with
  // the cursor on its setting.
  if (in.punch && s.cursorX == 0) {
    setup::StartGame(s);
  } else if (in.kick || in.punch) {
    s.playerFlags[3] = 0;
    s.cursorX = g_partyHit;
  }
  DrawTakenLabels(s);
  Draw(s, white, kPointer, 160 + 224 * g_partyHit, 336);
  Draw(s, white, Gbk("确定") + "\x81\x40" + Gbk("返回", 8), 256, 368);
}

void DrawFigures(CScreenStage& s) {
  gdi::HDC faceDC = s.faceGraphics[0] ? s.faceGraphics[0]->holderDC : nullptr;
  // The pose changes every 8 frames. Odd phases lift the figures by 2 pixels, phase 1 uses body
  // cell 34 and phase 3 uses cell 68, and any other phase uses cell 0; for example, modeFrame 12
  // gives phase 1, lift 2 and cell 34.
  const int32_t phase = s.modeFrame / 8;
  const int32_t lift = phase % 2 == 1 ? 2 : 0;
  const int32_t cell = phase == 1 ? 34 : phase == 3 ? 68 : 0;
  for (int32_t i = 0; i < Offered(s); ++i) {
    Chara* m = Candidate(s, i);
    if (!m) continue;
    const int32_t x = 176 + 80 * i;
    m->ApplyPalette();
    if (faceDC && s.faceMaskDC && m->status)
      gdi::BitBltMaskPair(s.backDC, x, 256 - lift, 32, 16, s.faceMaskDC, faceDC, 0, 16 * m->status->graphicIndex);
    if (m->bodyDC && m->bodyMaskDC) gdi::BitBltMaskPair(s.backDC, x, 272 - lift, 34, 48, m->bodyMaskDC, m->bodyDC, cell, 0);
  }
}

}  // namespace

void CScreenStage::PlayerSetupMenu() {
  const Controls in = Scan(*this);
  menukit::AdvanceBlink(modeFrame);
  if (in.x) menukit::PlayEffect(menukit::kSelectSound);
  // After Select, the rest of this frame still runs, and the same input still reaches the row in
  // work.
  if (in.select) {
    mode = 21;
    ChangeScreenMusic(*this, "Menu");
    firstFrame = 1;
  }
  menukit::BeginMenuFrame(*this);
  StringChara* white = menukit::Painter(stringCharas, 0);
  Draw(*this, white, Gbk("　　游戏设置", 8), 224, 96);
  Draw(*this, white, Gbk("玩家人数", 2), 256, 128);
  Draw(*this, white, J("ＣＯＭ"), 272, 192);
  Draw(*this, white, Gbk("队友伤害关闭　　　") + "\x81\x40" + Gbk("队友伤害开启", 4), 176, 336);
  // The first unset flag picks the row, so confirming sets flags 0 to 3 in order and Kick clears
  // them in reverse.
  if (!playerFlags[0])
    PlayersRow(*this, in, white);
  else if (!playerFlags[1])
    PartnersRow(*this, in, white);
  else if (!playerFlags[2])
    MembersRow(*this, in, white);
  else if (!playerFlags[3])
    FriendlyFireRow(*this, in, white);
  else
    OkRow(*this, in, white);
  DrawFigures(*this);
  menukit::EndMenuFrame(*this);
}

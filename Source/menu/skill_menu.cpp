// The skill screen: one page per person with the special moves it has learned, 4 columns of 9 on five
// list pages, white while switched on and grey while off. Punch switches the move under the cursor; on
// a player's own page, moving onto a learned move shows its input command in a balloon.
#include <cstdint>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "menu/screen_texts.h"
#include "shell/inputconvert.h"
#include "text/speak_chara.h"
#include "text/text_table.h"

namespace {

constexpr int32_t kColumns = 4;
constexpr int32_t kSkillRows = 9;
constexpr int32_t kPerList = kColumns * kSkillRows;
constexpr int32_t kLastList = 4;
constexpr int32_t kMoves = 180;

int32_t MoveUnderCursor(const CScreenStage& s) { return s.listPage * kPerList + s.cursorX * kSkillRows + s.cursorY; }

// Only move numbers within the person's lists (and the 180 of the grid) are ever read or written.
bool InLists(const Status& st, int32_t m) {
  return m >= 0 && m < kMoves && size_t(m) < st.learnedMoves.size();
}
uint8_t Learned(const Status& st, int32_t m) { return InLists(st, m) ? st.learnedMoves[size_t(m)] : 0; }

// A learned move goes from on to off or from off to on, its mastered byte along with it.
bool Toggle(Status& st, int32_t m) {
  const uint8_t learned = Learned(st, m);
  if (learned != 1 && learned != 2) return false;
  const uint8_t to = learned == 2 ? 1 : 2;
  st.learnedMoves[size_t(m)] = to;
  if (size_t(m) < st.masteredMoves.size() && st.masteredMoves[size_t(m)] == learned) st.masteredMoves[size_t(m)] = to;
  menukit::PlayEffect(menukit::kSelectSound);
  return true;
}

int Sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

const Inputconvert* Record(const CScreenStage& s, int32_t index) {
  return index >= 0 && size_t(index) < s.inputs.size() ? s.inputs[size_t(index)] : nullptr;
}

bool OnPage(const Chara* c, int32_t page) {
  return c && c->status && c->status->kind == 1 && c->status->hudSlot == page;
}

// The page's own player moves the cursor and switches moves.
void PlayerInput(CScreenStage& s, Status& st) {
  const Inputconvert* r = Record(s, s.menuPage);
  if (!r) return;
  if (r->punchPushed > 0) Toggle(st, MoveUnderCursor(s));
  s.cursorX += Sign(r->moveXPushed);
  s.cursorY += Sign(r->moveYPushed);
  if (r->moveXPushed != 0 || r->moveYPushed != 0) menukit::PlayEffect(menukit::kSelectSound);
  menukit::RepeatHeld(s.cursorX, Sign(r->moveXHeld), s.repeatDelayX);
  menukit::RepeatHeld(s.cursorY, Sign(r->moveYHeld), s.repeatDelayY);
}

// On a partner's page the first player who does something decides the frame.
void PartnerInput(CScreenStage& s, Status& st, const menukit::MenuControls& merged) {
  const size_t players = menukit::PlayerRecords(s);
  for (size_t i = 0; i < players; ++i) {
    const Inputconvert* r = s.inputs[i];
    if (!r) continue;
    if (r->punchPushed > 0 && Toggle(st, MoveUnderCursor(s))) break;
    if (r->moveXPushed != 0 || r->moveYPushed != 0) {
      menukit::PlayEffect(menukit::kSelectSound);
      if (r->moveXPushed != 0) s.cursorX += Sign(r->moveXPushed);
      else s.cursorY += Sign(r->moveYPushed);
      break;
    }
  }
  menukit::RepeatHeld(s.cursorX, merged.moveXHeld, s.repeatDelayX);
  menukit::RepeatHeld(s.cursorY, merged.moveYHeld, s.repeatDelayY);
}

void BoundListPage(CScreenStage& s) {
  if (s.listPage < 0) {
    s.listPage = 0;
    s.cursorY = 0;
  } else if (s.listPage > kLastList) {
    s.listPage = kLastList;
    s.cursorY = kSkillRows - 1;
  }
}

// Row 8 continues on the next list page's row 0 and row 0 on the previous page's row 8.
void BoundGrid(CScreenStage& s) {
  if (s.cursorX < 0) s.cursorX = 0;
  else if (s.cursorX > kColumns - 1) s.cursorX = kColumns - 1;
  if (s.cursorY < 0) {
    s.cursorY = kSkillRows - 1;
    --s.listPage;
  } else if (s.cursorY > kSkillRows - 1) {
    s.cursorY = 0;
    ++s.listPage;
  }
  BoundListPage(s);
}

// The command of the move the player's cursor came to, also on the steps of a held direction.
void ShowCommand(CScreenStage& s, const Status& st) {
  const Inputconvert* r = Record(s, s.menuPage);
  if (!r) return;
  const bool repeatX = r->moveXHeld != 0 && (s.repeatDelayX == 28 || s.repeatDelayX == -28);
  const bool repeatY = r->moveYHeld != 0 && (s.repeatDelayY == 28 || s.repeatDelayY == -28);
  if (r->moveXPushed == 0 && r->moveYPushed == 0 && !repeatX && !repeatY) return;
  const int32_t m = MoveUnderCursor(s);
  if (Learned(st, m) == 0) return;
  s.workText = s.textTable ? s.textTable->SpecialMoveCommand(m) : std::string();
  menukit::DeleteBalloonList(s.balloons);
  s.balloons.push_back(new SpeakChara(menukit::Painter(s.stringCharas, 0), s.workText, std::string()));
  menukit::StartBalloonWait(s);
}

void DrawPerson(CScreenStage& s, const Status& st) {
  StringChara* white = menukit::Painter(s.stringCharas, 0);
  StringChara* grey = menukit::Painter(s.stringCharas, 1);
  const int32_t X = s.menuSlide + menukit::kPageWidth * st.hudSlot;
  menukit::DrawText(s, white, st.name, X + 192, 96);
  menukit::DrawText(s, white, ingame::ScreenWords().skillTitle, X + 160, 96);
  for (int32_t m = s.listPage * kPerList; m < (s.listPage + 1) * kPerList; ++m) {
    const uint8_t learned = Learned(st, m);
    if (learned == 0 || !s.textTable) continue;
    const int32_t c = (m % kPerList) / kSkillRows, r = (m % kPerList) % kSkillRows;
    menukit::DrawText(s, learned == 2 ? white : grey, s.textTable->SpecialMoveName(m), X + 24 + 160 * c, 128 + 32 * r);
  }
  if (s.menuPage == st.hudSlot && menukit::BlinkShown(s.modeFrame, true) && st.hudSlot < 4 && st.hudSlot >= 0)
    menukit::DrawText(s, white, menukit::OwnerLabel(st.hudSlot, s.playerCount), X + 8 + 160 * s.cursorX,
                      128 + 32 * s.cursorY);
}

}  // namespace

void CScreenStage::SkillMenu() {
  using namespace menukit;
  const MenuControls in = FirstActiveControls(inputs, PlayerRecords(*this));
  if (in.kickPushed || in.startPushed) {
    mode = 2;
    DeleteBalloonList(balloons);
    PrepareStageMusic(*this);
  }
  if (in.selectPushed) {
    ++menuPage;
    cursorX = cursorY = listPage = 0;
    PlayEffect(kStartSound);
    if (menuPage >= (showEnemyGauges ? 8 : 4)) menuPage = 0;
  }
  if (menuPage < playerCount + comCount) {
    for (Chara* c : charas) {
      if (!OnPage(c, menuPage)) continue;
      if (c->status->playerNo > 0) PlayerInput(*this, *c->status);
      else if (c->status->playerNo == 0) PartnerInput(*this, *c->status, in);
    }
    BoundGrid(*this);
    for (Chara* c : charas)
      if (OnPage(c, menuPage) && c->status->playerNo > 0) ShowCommand(*this, *c->status);
  } else {
    const size_t players = PlayerRecords(*this);
    for (size_t i = 0; i < players; ++i) {
      const Inputconvert* r = inputs[i];
      if (!r || r->moveYPushed == 0) continue;
      listPage += Sign(r->moveYPushed);
      PlayEffect(kSelectSound);
      break;
    }
    BoundListPage(*this);
  }
  AdvanceBlink(modeFrame);
  SlidePages(menuSlide, menuPage, 64);

  BeginMenuFrame(*this);
  for (Chara* c : charas)
    if (c && c->status && c->status->kind == 1) DrawPerson(*this, *c->status);
  if (!charas.empty()) {
    StringChara* white = Painter(stringCharas, 0);
    if (listPage < kLastList) DrawText(*this, white, ingame::kDownArrow, 616, 400);
    if (listPage >= 1) DrawText(*this, white, ingame::kUpArrow, 616, 112);
  }
  EnsureSpeakerSlots(*this);
  SpeakBalloons(*this, balloons, speakWait[0] == 0);
  EndMenuFrame(*this);
}

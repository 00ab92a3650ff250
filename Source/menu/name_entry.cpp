// The name entry: the members of the party are named one after the other on a grid of characters.
// The member walks in from the right, the players write up to five characters with the cursor, Select
// passes to the next member, Start or the end cell leaves; two hidden words are refused until the
// progress allows them, and then grant their bonuses.
#include <string>

#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/menus/menu_kit.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "menu/name_grid.h"
#include "platform/encoding.h"
#include "text/speak_chara.h"

namespace {

constexpr int kWriteSound = 4;
constexpr int kRefuseSound = 3;
constexpr int kBonusSound = 38;
// The member slides 16 per frame between these two points, so 640 to 384 takes 16 frames.
constexpr int32_t kOffScreenX = 640;
constexpr int32_t kStandX = 384;
// Only the first 144 entries of each move list are raised; a shorter list is raised whole.
constexpr int kMoveCount = 144;

// DrawFigure picks the pose by step; kReacting and kRefusing fall back to kStanding in
// DrawNameEntry once nameBlinkCount reaches 0.
enum EntryStep : uint8_t { kWalkIn = 0, kStanding = 1, kWalkOut = 2, kReacting = 3, kRefusing = 4 };

Chara* Member(CScreenStage& s, int32_t index) {
  if (index < 0 || size_t(index) >= s.party.size()) return nullptr;
  return s.party[size_t(index)];
}
Status* MemberStatus(CScreenStage& s, int32_t index) {
  Chara* chara = Member(s, index);
  return chara ? chara->status : nullptr;
}

// The first member is set off-screen with modeStep 0, so Walk brings it in before anything can be
// written.
void ResetEntry(CScreenStage& s) {
  s.namePosition = s.nameMember = s.nameTarget = 0;
  s.nameSlideX = kOffScreenX;
  s.nameEntryStep = kWalkIn;
  s.nameBlinkCount = 0;
  s.cursorX = s.cursorY = 0;
  s.modeStep = 0;
}

// The grid is 17 columns by 7 rows and wraps both ways, with a column overflow carrying into the
// next or previous row. Column 16 has no cell from row 4 down. Right from (15,4) reaches 17 and
// wraps to (0,5). Left from (0,5) wraps to (16,4) and is put back to (15,4). Down from (16,3)
// lands on (15,4).
void MoveNameCursor(CScreenStage& s, const menukit::MenuControls& in) {
  s.cursorX += in.moveXPushed;
  s.cursorY += in.moveYPushed;
  if (in.moveXPushed) menukit::PlayEffect(menukit::kSelectSound);
  if (in.moveYPushed) menukit::PlayEffect(menukit::kSelectSound);
  menukit::RepeatHeld(s.cursorX, in.moveXHeld, s.repeatDelayX);
  menukit::RepeatHeld(s.cursorY, in.moveYHeld, s.repeatDelayY);
  int32_t& x = s.cursorX;
  int32_t& y = s.cursorY;
  if (x == 16 && y >= 4) x += in.moveXPushed > 0 ? 1 : -1;
  if (x < 0) {
    x = 16;
    --y;
  } else if (x > 16) {
    x = 0;
    ++y;
  }
  if (y < 0) y = 6;
  if (y > 6) y = 0;
  if (x < 0) x = 16;
  if (x > 16) x = 0;
  if (x == 16 && y >= 4) x = 15;
}

// A new target first walks the shown member out to 640, and the member changes on the following
// frame. The new member then walks in to 384, and one more frame sets modeStep 1 so the grid can
// write. From 384 this takes 16 frames out, 1 to switch, 16 in and 1 to stand.
void Walk(CScreenStage& s) {
  if (s.nameTarget != s.nameMember) {
    s.nameEntryStep = kWalkOut;
    if (s.nameSlideX < kOffScreenX)
      s.nameSlideX += 16;
    else
      s.nameMember = s.nameTarget;
    return;
  }
  s.nameEntryStep = kWalkIn;
  if (s.nameSlideX > kStandX) {
    s.nameSlideX -= 16;
  } else {
    s.modeStep = 1;
    s.nameEntryStep = kStanding;
  }
}

void EntryStepDone(CScreenStage& s) {
  s.nameEntryStep = kReacting;
  s.nameBlinkCount = 20;
  menukit::PlayEffect(kWriteSound);
  ++s.namePosition;
}

// Punch on the cell under the cursor; true when it was the end cell.
bool CellAction(CScreenStage& s, std::string& name) {
  const names::Cell cell = names::CellAt(s.cursorX, s.cursorY);
  switch (cell.kind) {
    case names::CellKind::Write:
      names::WriteAt(name, s.namePosition, cell.text);
      EntryStepDone(s);
      return false;
    case names::CellKind::Voicing: {
      if (names::UnitAt(name, s.namePosition) == names::WideBlank() && s.namePosition > 0) --s.namePosition;
      if (auto voiced = names::Voiced(names::UnitAt(name, s.namePosition))) {
        names::WriteAt(name, s.namePosition, *voiced);
        EntryStepDone(s);
      }
      return false;
    }
    case names::CellKind::SemiVoicing:
      if (auto voiced = names::SemiVoiced(names::UnitAt(name, s.namePosition))) {
        names::WriteAt(name, s.namePosition, *voiced);
        EntryStepDone(s);
      }
      return false;
    case names::CellKind::Forward:
      EntryStepDone(s);
      return false;
    case names::CellKind::Back:
      s.namePosition -= 2;
      EntryStepDone(s);
      return false;
    case names::CellKind::End:
      return true;
  }
  return false;
}

// The message is padded with spaces to 26 bytes. Count 12 drives the refusal pose, and the name is
// left as written.
void Refuse(CScreenStage& s) {
  s.nameEntryStep = kRefusing;
  s.nameBlinkCount = 12;
  menukit::PlayEffect(kRefuseSound);
  s.workText = enc::Gbk("名字无法使用");
  s.workText.resize(26, ' ');
  menukit::EnsureSpeakerSlots(s);
  menukit::RetireMessage(s);
  s.speakers[0] = new SpeakChara(menukit::Painter(s.stringCharas, 0), s.workText);
  menukit::StartBalloonWait(s);
}

void RaiseMoves(std::vector<uint8_t>& moves) {
  for (size_t i = 0; i < moves.size() && i < size_t(kMoveCount); ++i)
    if (moves[i] == 0) moves[i] = 1;
}

// The second word is tested first, so a name holding both gets only that word's bonus. The values
// are set, not added, so finishing the same name again changes nothing more.
void GrantBonuses(CScreenStage& s, Status& st) {
  if (names::Holds(st.name, names::SecondHiddenWord())) {
    RaiseMoves(st.learnedMoves);
    RaiseMoves(st.masteredMoves);
    if (st.party) st.party->money = 9999999;
    menukit::PlayEffect(kBonusSound);
  } else if (names::Holds(st.name, names::FirstHiddenWord())) {
    RaiseMoves(st.learnedMoves);
    RaiseMoves(st.masteredMoves);
    if (st.party) {
      st.party->money = 9999999;
      st.party->tokens = 999999;
    }
    for (uint8_t& owned : s.specialItems)
      if (owned == 0) owned = 1;
    menukit::PlayEffect(kBonusSound);
  }
}

// Finishing a name; false when it was refused.
bool Finish(CScreenStage& s, Status* st, bool leave, bool next) {
  s.namePosition = 0;
  if (st) {
    const bool firstRefused = names::Holds(st->name, names::FirstHiddenWord()) && g_endingSeen[1] < 3;
    const bool secondRefused = names::Holds(st->name, names::SecondHiddenWord()) && g_endingSeen[0] == 0;
    if (firstRefused || secondRefused) {
      Refuse(s);
      return false;
    }
    GrantBonuses(s, *st);
  }
  if (leave) {
    ResetEntry(s);
    s.mode = s.setupCandidates.empty() ? 11 : -2;
    ChangeScreenMusic(s, "Menu");
  } else if (next) {
    ++s.nameTarget;
    menukit::PlayEffect(menukit::kStartSound);
    if (s.nameTarget >= int32_t(s.party.size())) s.nameTarget = 0;
    s.modeStep = 0;
  }
  if (st) names::TrimBlanks(st->name);
  return true;
}

// The member's figure: head and body, each as mask and picture, by the entry step and the count.
void DrawFigure(CScreenStage& s, Chara& chara) {
  const int32_t x = s.nameSlideX;
  const int32_t n = s.nameBlinkCount;
  const int32_t row = 16 * (chara.status ? chara.status->graphicIndex : 0);
  const int32_t headWidth = chara.facePicInfo.bmWidth;
  const int32_t bodyWidth = chara.bodyInfo.bmWidth;
  auto head = [&](int32_t hx, int32_t hy, int32_t sx) {
    if (chara.facePicDC && chara.facePicMaskDC)
      gdi::BitBltMaskPair(s.backDC, hx, hy, 32, 16, chara.facePicMaskDC, chara.facePicDC, sx, row);
  };
  auto body = [&](int32_t bx, int32_t by, int32_t w, int32_t h, int32_t sx, int32_t sy) {
    if (chara.bodyDC && chara.bodyMaskDC) gdi::BitBltMaskPair(s.backDC, bx, by, w, h, chara.bodyMaskDC, chara.bodyDC, sx, sy);
  };
  const bool low = (n / 8) % 2 == 0;  // counts 0..7 and 16..23
  switch (s.nameEntryStep) {
    case kWalkIn:
      if (low) {
        head(x, 98, 0);
        body(x, 114, 34, 48, 0, 0);
      } else {
        head(x, 96, 0);
        body(x - 6, 112, 44, 48, 102, 0);
      }
      break;
    case kStanding:
      if (low) {
        head(x, 98, 0);
        body(x, 114, 34, 48, 0, 0);
      } else {
        head(x, 96, 0);
        body(x, 112, 34, 48, n < 16 ? 34 : 68, 0);
      }
      break;
    case kWalkOut:
      if (low) {
        head(x + 2, 98, headWidth - 32);
        body(x, 114, 34, 48, bodyWidth - 34, 0);
      } else {
        head(x + 2, 96, headWidth - 32);
        body(x - 4, 112, 44, 48, bodyWidth - 146, 0);
      }
      break;
    case kReacting:
      if (n >= 21 && n <= 24) {
        head(x - 10, 98, 32);
        body(x - 22, 114, 48, 48, 0, 48);
      } else if (n >= 29) {
        head(x, 96, 0);
        body(x - 6, 112, 44, 48, 102, 0);
      } else {
        head(x - 2, 98, 0);
        body(x, 114, 34, 48, 188, 0);
      }
      break;
    case kRefusing:
      body(n < 17 ? x - 5 - n / 2 : x - 10, 98, 40, 64, 86, 352);
      break;
    default:
      break;
  }
}

// namePosition is held to 0..kPlaces - 1 here, after the frame's input, so Back or Kick at either
// end settles on that end.
void DrawNameEntry(CScreenStage& s) {
  if (s.namePosition < 0) s.namePosition = 0;
  if (s.namePosition >= names::kPlaces) s.namePosition = names::kPlaces - 1;
  menukit::BeginMenuFrame(s);
  // The picture at its own held size: a taller or wider one is cut at the screen's edge, a smaller one
  // leaves the menu background around it.
  if (s.namingDC)
    gdi::BitBlt(s.backDC, 0, 80, s.namingInfo.bmWidth, s.namingInfo.bmHeight, s.namingDC, 0, 0, gdi::SRCCOPY);
  StringChara* font = menukit::Painter(s.stringCharas, 0);
  const bool blinkShown = menukit::BlinkShown(s.modeFrame, false);
  static const std::string kMark = enc::Cp932("￣");
  for (int32_t j = 0; j < names::kPlaces; ++j)
    if (j != s.namePosition || blinkShown) menukit::DrawText(s, font, kMark, 272 + 16 * j, 160);
  if (Status* st = MemberStatus(s, s.nameMember)) menukit::DrawText(s, font, st->name, 272, 144);
  menukit::ShowPendingBalloon(s);
  if (blinkShown) {
    // Columns come in groups of five with 16 extra pixels per group, and 15 and 16 share group 3:
    // column 7 draws at 256, 14 at 496 and 15 at 544.
    const int32_t group = s.cursorX < 15 ? s.cursorX / 5 : 3;
    menukit::DrawText(s, font, "\x81\x84", 32 * s.cursorX + 16 + 16 * group, 32 * s.cursorY + 176);
  }
  // This runs before the figure is drawn, so the frame that reaches count 0 already shows the
  // standing pose.
  if ((s.nameEntryStep == kReacting || s.nameEntryStep == kRefusing) && s.nameBlinkCount == 0)
    s.nameEntryStep = kStanding;
  if (Chara* chara = Member(s, s.nameMember)) {
    chara->ApplyPalette();
    DrawFigure(s, *chara);
  }
  menukit::AdvanceBlink(s.modeFrame);
  menukit::AdvanceBlink(s.nameBlinkCount);
  menukit::EndMenuFrame(s);
}

}  // namespace

// A new game's name entry: the return to the title and the ending's reset start it over.
void CScreenStage::ResetNameEntryWork() {
  // Unlike ResetEntry, this puts the slide at 0 and leaves the cursor and modeStep alone;
  // NameEntry runs ResetEntry when firstFrame is set.
  namePosition = nameMember = nameTarget = 0;
  nameSlideX = nameBlinkCount = 0;
  nameEntryStep = 0;
}

void CScreenStage::NameEntry() {
  const menukit::MenuControls in = menukit::FirstActiveControls(inputs, menukit::PlayerRecords(*this));
  if (firstFrame) {
    ResetEntry(*this);
    firstFrame = 0;
  }
  MoveNameCursor(*this, in);
  if (modeStep == 0) {
    Walk(*this);
  } else {
    // Without a status, edits go to a scratch name that is dropped at the end of the frame.
    Status* st = MemberStatus(*this, nameMember);
    std::string scratch;
    std::string& name = st ? st->name : scratch;
    bool end = false;
    if (in.punchPushed) {
      end = CellAction(*this, name);
    } else if (in.kickPushed) {
      // Kick blanks the current place and steps back one; Punch wins when both are pushed.
      names::WriteAt(name, namePosition, names::WideBlank());
      nameEntryStep = kReacting;
      nameBlinkCount = 20;
      menukit::PlayEffect(kWriteSound);
      --namePosition;
    }
    // Start and the end cell leave, and Select moves on; a refusal has already set its own step.
    if (in.startPushed || in.selectPushed || end) Finish(*this, st, in.startPushed || end, in.selectPushed != 0);
  }
  DrawNameEntry(*this);
}

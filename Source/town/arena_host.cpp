// The betting arena's host (facility 11): while the arena is closed two lines and the party goes; while
// it is open each member in turn is invited and answers, and the members who enter go on to the arena.
#include <string>

#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "town/arena_host.h"
#include "town/home.h"
#include "town/town_texts.h"

namespace town {

namespace host_local {

enum HostStep : int32_t {
  kInvitation = 0,
  kJoinMenu = 1,
  kDecline = 2,
  kJoinConfirm = 3,
  kJoinMenuAgain = 4,
  kJoined = 5,
  kArenaCall = 6,
};
// The screen mode the arena starts in.
constexpr int32_t kArenaMode = 53;

struct HostTexts {
  std::string label, name, masterName, joinRow, declineRow;
};

// Built on first use, so each text is converted to GBK only once.
const HostTexts& Words() {
  static const HostTexts texts = [] {
    HostTexts t;
    t.label = enc::Gbk("主持人「");
    t.name = enc::Gbk("主持人");
    t.masterName = enc::Gbk("馆长") + "  ";
    t.joinRow = enc::Gbk("参加", 6);
    t.declineRow = enc::Gbk("不参加") + "  ";
    return t;
  }();
  return texts;
}

// Every step change goes through here, so the next frame is treated as the step's first.
void Enter(CScreenStage& s, int32_t step) {
  s.modeStep = step;
  s.firstFrame = 1;
}

bool AnyEntrant(const CScreenStage& s) {
  for (bool entered : s.hallEntrants)
    if (entered) return true;
  return false;
}

// The member has answered: the next member's invitation, or the end of the round.
void Answered(CScreenStage& s, bool entered) {
  // The answering member's yes or no is appended to hallEntrants, one entry per answer.
  ++s.currentPlayer;
  s.cursorY = 0;
  Enter(s, kInvitation);
  s.hallEntrants.push_back(entered);
  // With three members the round ends after the third answer: the arena call when any member said
  // yes, otherwise the party leaves.
  if (s.currentPlayer < MemberCount(s)) return;
  if (AnyEntrant(s))
    Enter(s, kArenaCall);
  else
    LeaveFacility(s);
}

void StartArena(CScreenStage& s) {
  s.mode = kArenaMode;
  s.currentPlayer = 0;
  while (size_t(s.currentPlayer) < s.hallEntrants.size() && !s.hallEntrants[size_t(s.currentPlayer)]) ++s.currentPlayer;
  s.cursorY = 0;
  s.firstFrame = 1;
  s.initNextFrame = 1;
  s.modeStep = 0;
}

// Row 0 joins and row 1 declines. Kick first moves to the decline row and declines only from
// there. When Kick and Punch come together on row 0, Kick moves the cursor first, so Punch
// declines.
void JoinMenu(CScreenStage& s, const Controls& in) {
  MoveMenuRow(s.cursorY, in.moveYPushed, 2);
  if (in.kickPushed) {
    if (s.cursorY != 1)
      s.cursorY = 1;
    else
      Enter(s, kDecline);
    menukit::PlayEffect(menukit::kSelectSound);
  }
  if (in.punchPushed) {
    if (s.cursorY == 0) {
      Enter(s, kJoinConfirm);
      s.cursorX = 0;
    } else {
      Enter(s, kDecline);
    }
    menukit::PlayEffect(menukit::kSelectSound);
  }
}

// cursorX 0 is yes and 1 is no; a move past either end is undone. No sound plays in this step.
void JoinConfirm(CScreenStage& s, const Controls& in) {
  if (in.moveXPushed != 0) {
    s.cursorX += in.moveXPushed;
    if (s.cursorX < 0 || s.cursorX > 1) s.cursorX -= in.moveXPushed;
  }
  if (in.kickPushed || (in.punchPushed && s.cursorX == 1)) {
    Enter(s, kJoinMenuAgain);
    s.cursorX = 0;
  } else if (in.punchPushed) {
    s.cursorY = 0;
    Enter(s, kJoined);
  }
}

}  // namespace host_local

void HostLines(CScreenStage& s) {
  using namespace host_local;
  const HostTexts& t = Words();
  if (!s.storySwitch) {
    if (s.modeStep == kInvitation) StartTalk(s, 1, 56);
    AppendPlainLine(s, s.modeStep == kInvitation ? 41 : 17, t.label, t.name);
    return;
  }
  switch (s.modeStep) {
    case kInvitation:
      StartTalk(s, 1, 56);
      AppendPlainLine(s, 5, t.label, t.name);
      break;
    case kJoinMenu: AppendPlainLine(s, 18, t.label, t.name); break;
    case kDecline: AppendPlainLine(s, 7, t.label, t.name); break;
    case kJoinConfirm: AppendQuestionLine(s, 19, t.label, t.masterName); break;
    case kJoinMenuAgain: AppendPlainLine(s, 14, t.label, t.masterName); break;
    case kJoined: AppendPlainLine(s, 22, t.label, t.name); break;
    case kArenaCall: AppendPlainLine(s, 42, t.label, t.name); break;
    default: break;
  }
}

void HostStep(CScreenStage& s, const Controls& in) {
  using namespace host_local;
  if (!s.storySwitch) {
    if (!AdvanceLine(s, in)) return;
    if (s.modeStep == kInvitation) {
      Enter(s, kJoinMenu);
      // Set to the last member, so the next finished line moves currentPlayer past the count and
      // the party leaves. With no members it goes from -1 to 0 and the party leaves too.
      s.currentPlayer = MemberCount(s) - 1;
    } else {
      ++s.currentPlayer;
      s.cursorY = 0;
      Enter(s, kInvitation);
      if (s.currentPlayer >= MemberCount(s)) LeaveFacility(s);
    }
    return;
  }
  switch (s.modeStep) {
    case kInvitation:
      if (AdvanceLine(s, in)) Enter(s, kJoinMenu);
      break;
    case kJoinMenu:
    case kJoinMenuAgain: JoinMenu(s, in); break;
    case kDecline:
      if (AdvanceLine(s, in)) Answered(s, false);
      break;
    case kJoinConfirm: JoinConfirm(s, in); break;
    case kJoined:
      if (AdvanceLine(s, in)) Answered(s, true);
      break;
    case kArenaCall:
      if (AdvanceLine(s, in)) StartArena(s);
      break;
    default:
      // A step the host does not have: the round starts again with this member.
      Enter(s, kInvitation);
      break;
  }
}

void DrawHostScreen(CScreenStage& s) {
  if (!s.storySwitch) return;
  const host_local::HostTexts& t = host_local::Words();
  DrawTownText(s, t.joinRow, 288, 144);
  DrawTownText(s, t.declineRow, 288, 176);
  DrawTownText(s, menukit::OwnerLabel(s.currentPlayer, s.playerCount), 272, 144 + 32 * s.cursorY);
  // The choice mark stands at 192 for yes and at 384 for no on the second line, and only once the
  // question is shown.
  if (s.modeStep == host_local::kJoinConfirm && s.speechShown) DrawTownText(s, kPointer, 192 + 192 * s.cursorX, 448);
}

}  // namespace town

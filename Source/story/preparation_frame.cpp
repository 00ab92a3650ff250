/*
 * Holds the steps the preparation screens share. Enter resets the cursor, the step and the five
 * per-slot lists, and shows a prompt balloon. Each frame is then drawn between BeginPicture and
 * EndPicture: MovePanels slides the slot panels, and DrawFigure animates members by the 32-frame
 * cycle that EndPicture counts. BackToTown clears the lists again and returns to the town screen.
 */
#include "story/preparation_frame.h"

#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "platform/raster.h"
#include "story/stage_entry.h"
#include "text/speak_chara.h"
#include "text/string_chara.h"

namespace prep {

namespace {

void EmptyLists(CScreenStage& s) {
  s.slotMembers.clear();
  s.panelX.clear();
  s.slotStates.clear();
  s.heldKinds.clear();
  s.weaponChoices.clear();
}

}  // namespace

void Enter(CScreenStage& s, const std::string& prompt) {
  menukit::DeleteBalloonList(s.balloons);
  menukit::DeleteBalloonList(s.balloons2);
  s.balloons.push_back(new SpeakChara(menukit::Painter(s.stringCharas, 0), prompt, ""));
  menukit::StartBalloonWait(s);
  s.firstFrame = 0;
  s.cursorX = s.cursorY = 0;
  EmptyLists(s);
  s.modeStep = 0;
  s.currentPlayer = 0;
}

void UpdateCurrentChara(CScreenStage& s) {
  // Searches from the back, so the last chara on side menuPage + 1 wins; when there is none,
  // currentChara keeps its old value.
  for (auto it = s.charas.rbegin(); it != s.charas.rend(); ++it)
    if ((*it)->status->side == s.menuPage + 1) {
      s.currentChara = *it;
      return;
    }
}

void BeginPicture(CScreenStage& s, const std::string& title) {
  menukit::BeginMenuFrame(s);
  menukit::DrawText(s, menukit::Painter(s.stringCharas, 0), title, 224, 96);
}

void DrawBalloons(CScreenStage& s) {
  menukit::ShowPendingBalloon(s);
  menukit::SpeakBalloons(s, s.balloons, s.speakWait[0] == 0);
}

void MovePanels(CScreenStage& s, int32_t outsideLimit, const std::function<int32_t(size_t)>& restingX,
                const std::function<bool(size_t)>& mayComeIn) {
  const size_t n = std::min(s.panelX.size(), s.slotStates.size());
  for (size_t i = 0; i < n; ++i) {
    int32_t& x = s.panelX[i];
    int32_t& state = s.slotStates[i];
    // A choosing panel slides in 2 pixels per frame towards its resting x while mayComeIn allows,
    // so going from 300 to 290 takes 5 frames. Other panels slide out 4 pixels per frame until
    // they pass outsideLimit, and a taken-back panel then waits off to the right as choosing
    // again.
    if (state == kChoosing) {
      if (mayComeIn(i) && x > restingX(i)) x -= 2;
      else if (x <= outsideLimit) x = kOffRight;
    } else if (x > outsideLimit) {
      x -= 4;
    } else if (state == kTakenBack) {
      state = kChoosing;
      x = kOffRight;
    }
  }
}

int32_t Phase(int32_t modeFrame) {
  // modeFrame runs from 0 to 31: frames 8 to 15 give phase 1, frames 24 to 31 give phase 2, and
  // the rest give phase 0.
  if (modeFrame >= 8 && modeFrame < 16) return 1;
  if (modeFrame >= 24) return 2;
  return 0;
}

void DrawFigure(CScreenStage& s, Chara& member, int32_t x, int32_t panelState, int32_t faceY, int32_t bodyY) {
  member.ApplyPalette();
  const int32_t phase = Phase(s.modeFrame);
  const int32_t lift = phase == 0 ? 0 : 2;
  int32_t sx = phase == 1 ? 34 : phase == 2 ? 68 : 0, width = 34, bodyX = x;
  // A panel that is not choosing shows the wider 44-pixel cell at x 102 in phases 1 and 2, drawn 6
  // pixels further left.
  if (panelState != kChoosing && phase != 0) {
    sx = 102;
    width = 44;
    bodyX = x - 6;
  }
  if (member.facePicDC && member.facePicMaskDC)
    gdi::BitBltMaskPair(s.backDC, x, faceY - lift, 32, 16, member.facePicMaskDC, member.facePicDC, 0,
                        16 * member.status->graphicIndex);
  if (member.bodyDC && member.bodyMaskDC)
    gdi::BitBltMaskPair(s.backDC, bodyX, bodyY - lift, width, 48, member.bodyMaskDC, member.bodyDC, sx, 0);
}

void EndPicture(CScreenStage& s) {
  if (++s.modeFrame > 31) s.modeFrame = 0;
  menukit::EndMenuFrame(s);
}

void BackToTown(CScreenStage& s, bool departure) {
  s.mode = story::kTownMode;
  EmptyLists(s);
  s.modeStep = 1;
  s.firstFrame = 1;
  ChangeScreenMusic(s, "Map");
  // Only a departure also resets the talk state, the cursor, the current player and the current
  // chara.
  if (!departure) return;
  s.viewSlide = s.talkStep = s.talkCount = 0;
  s.cursorX = s.cursorY = s.currentPlayer = 0;
  s.speechShown = 0;
  s.currentChara = nullptr;
}

}  // namespace prep

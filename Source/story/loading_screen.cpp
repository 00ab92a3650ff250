// The screen shown while the party travels to another stage: a figure rises into the lower right
// corner, a balloon names the place and a voice is heard; it leaves after a while, or at once when a
// player holds a control, and the section is loaded.
#include <string>

#include "game/game_globals.h"
#include "game/graphics/engine_frame.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "platform/d3d9.h"
#include "shell/effect_sound.h"
#include "shell/inputconvert.h"
#include "shell/ostevran.h"
#include "shell/system_settings.h"
#include "shell/winmain.h"
#include "shell/startup_objects.h"
#include "stage/stage.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace {

constexpr int32_t kCellWidth = 78, kCellHeight = 74;
constexpr int32_t kFigureX = 472, kRestY = 392;
constexpr int32_t kSlideFrames = 22;
constexpr int32_t kStayFrames = 420;
// Where the place's name goes in the store's first line: six full-width triangles.
constexpr char kPlaceMark[] = "\x81\xa2\x81\xa2\x81\xa2\x81\xa2\x81\xa2\x81\xa2";

int32_t IdleCell(int32_t c) {
  if (c <= 32) return 2;
  if (c <= 42) return 0;
  if (c <= 52) return 2;
  if (c <= 62) return 0;
  if (c <= 70) return 1;
  return (c - 70) % 12 < 6 ? 0 : 1;
}

}  // namespace

void CScreenStage::StageLoadingScreen() {
  const int32_t c = loadingCount, k = loadingLeave;
  menukit::BeginPaintedFrame(*this);

  for (int32_t p = 0; p < playerCount && size_t(p) < inputs.size(); ++p) {
    const Inputconvert* in = inputs[size_t(p)];
    if (!in) continue;
    if (c <= kSlideFrames) loadingSkip = 0;
    else if (in->moveXHeld || in->moveYHeld || in->punchHeld || in->kickHeld) loadingSkip = 1;
  }

  int32_t cell = 0, y = kRestY;
  if (c <= kSlideFrames) {
    loadingLeave = 0;
    loadingBalloonShown = 0;
    cell = 1;
    y = 480 - 4 * c;
  } else if (c > kStayFrames || loadingSkip) {
    loadingSkip = 1;
    y = kRestY + 4 * k;
    loadingLeave = k + 1;
  } else {
    cell = IdleCell(c);
  }
  gdi::BitBlt(backDC, kFigureX, y, kCellWidth, kCellHeight, quendalteiMaskDC, cell * kCellWidth, 0, gdi::SRCPAINT);
  gdi::BitBlt(backDC, kFigureX, y, kCellWidth, kCellHeight, quendalteiDC, cell * kCellWidth, 0, gdi::SRCAND);

  const Speech* store = speeches.empty() ? nullptr : speeches[0];
  std::string place = store ? store->Text(0) : std::string();
  // A first line without the mark is shown as it stands.
  if (const size_t at = place.find(kPlaceMark); at != std::string::npos)
    place.replace(at, sizeof kPlaceMark - 1, stage ? stage->countryName : std::string());

  if (c > kSlideFrames && !loadingSkip && !loadingBalloonShown) {
    balloons.push_back(new SpeakChara(stringCharas.empty() ? nullptr : stringCharas[0], place,
                                      store ? store->Text(1) : std::string()));
    if (!g_voiceLists[2].empty() && g_voiceLists[2][0]) g_voiceLists[2][0]->Play(false);
    loadingBalloonShown = 1;
  }
  menukit::SpeakBalloons(*this, balloons, loadingSkip != 0, viewSlide);

  EndEngineFrame(*this);

  loadingCount = c + 1;
  if (loadingLeave > kSlideFrames) {
    stageEntryStep = 2;
    loadingCount = 0;
  }
}

// The picture of one in-game frame: the flashes or the background, the top strip, the charas back
// to front, the fight clock, the message area, the developer box overlays and the damage numbers. In
// the engine drawing mode the frame is drawn on the offscreen surface and copied to the device.
#include "chara/chara.h"
#include "chara/boxes/damage_chara.h"
#include "chara/boxes/finish_sphere.h"
#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/status.h"
#include "chara/background/back.h"
#include "game/game_globals.h"
#include "game/graphics/engine_frame.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "platform/d3d9.h"
#include "shell/ostevran.h"
#include "shell/system_settings.h"
#include "shell/winmain.h"
#include "stage/stage.h"
#include "text/string_chara.h"

namespace {

constexpr int kLongFlash = 19;
constexpr int kShortFlash = 10;
const gdi::COLORREF kDark = gdi::RGB(5, 5, 5);
const gdi::COLORREF kWhite = gdi::RGB(255, 255, 255);

bool Hidden(const Status& s) { return s.fallen || s.outOfPlay || s.areaEntryFlag; }

}  // namespace

StringChara* CScreenStage::StageFont() const {
  if (stringCharas2.empty()) return nullptr;
  // A field type outside the font list (read from the stage file) takes the first font.
  const size_t type = stage ? stage->fieldType2 : 0;
  return stringCharas2[type < stringCharas2.size() ? type : 0];
}

void CScreenStage::DrawStageFrame() {
  depthSorted.clear();
  heldCharas.clear();
  drawOrder.clear();
  pendingCharas.clear();
  hasBlocks = 0;

  BeginEngineFrame(*this);

  for (Chara* chara : charas) {
    Status& st = *chara->status;
    if (st.shoutFlag) {
      flashCount[0] = kLongFlash;
    } else if (st.hitMark) {
      flashCount[1] = kShortFlash;
      st.hitMark = 0;
    }
  }

  const bool flashing = flashCount[0] > 0 || flashCount[1] > 0;
  if (flashCount[0] > 0) {
    menukit::FillPanel(*this, kDark, 0, 0, 641, 481);
    menukit::FillPanel(*this, kWhite, 0, 80, 641, 401);
  } else if (flashCount[1] > 0) {
    // Counted from 10: three dark frames, two white, three dark, two white.
    const int32_t n = flashCount[1];
    const bool dark = (n >= 8 && n <= 10) || (n >= 3 && n <= 5);
    menukit::FillPanel(*this, kDark, 0, 0, 641, 481);
    menukit::FillPanel(*this, dark ? kDark : kWhite, 0, 80, 641, 401);
  } else if (background) {
    background->Draw(backDC);
  }

  DrawHud();
  BuildDrawOrder();

  for (int32_t index : drawOrder) {
    Chara* chara = charas[size_t(index)];
    const Status& st = *chara->status;
    if (!(st.shadowOff != 0 && flashing) && !Hidden(st)) chara->Draw(backDC);
    if (debugFlags[1]) chara->DrawBox(backDC);
  }

  if (duelMode == 1 || g_host) {
    if (StringChara* font = StageFont()) {
      font->DrawString(backDC, "\x81\x46", 304, 80);
      font->DrawNumber(backDC, fightClockMinutes, 304, 80);
      if (fightClockSeconds < 10) font->DrawNumber(backDC, 0, 336, 80);
      font->DrawNumber(backDC, fightClockSeconds, 352, 80);
    }
  }

  DrawMessages();

  if (debugFlags[2])
    for (Chara* chara : charas)
      for (HitSphere* box : chara->hitSpheres) box->Draw(backDC);
  if (debugFlags[3])
    for (Chara* chara : charas)
      for (GuardSphere* box : chara->guardSpheres) box->Draw(backDC);
  for (Chara* chara : charas)
    for (DamageChara* number : chara->damageCharas) number->Draw(backDC);
  if (debugFlags[4])
    for (Chara* chara : charas)
      if (chara->finishSphere) chara->finishSphere->Draw(backDC);
  if (debugFlags[5])
    for (Chara* chara : charas)
      if (chara->holdSphere) chara->holdSphere->Draw(backDC);

  EndEngineFrame(*this);
}

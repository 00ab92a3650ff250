// The keyboard and joystick queries of the game object, and the conversion of every player slot's
// assigned keys or joystick controls into that slot's virtual controls.
#include "shell/inputconvert.h"

#include "game/screen_stage.h"
#include "shell/keyinput.h"

int32_t CScreenStage::GetKeyState(int code, int kind) {
  const int phase = kind & 0xFF;
  if (phase > 2) return kind;
  // A code outside the 256 keys names no key: it is never held, pushed or released.
  if (!g_pKeyinput || code < 0 || code > 255) return 0;
  switch (phase) {
    case 0:
      return g_pKeyinput->keyHeld[size_t(code)];
    case 1:
      return g_pKeyinput->keyPushed.test(size_t(code)) ? 1 : 0;
    default:
      return g_pKeyinput->keyReleased.test(size_t(code)) ? 1 : 0;
  }
}

int32_t CScreenStage::GetJoystickState(int control, int kind, int joystick) {
  const int group = Keyinput::GroupOfControl(control);
  if (group < 0 || kind < 0 || kind > 2) return kind;
  // A joystick that is not attached has no control held, pushed or released.
  if (!g_pKeyinput || joystick < 0 || joystick >= g_pKeyinput->joystickCount) return 0;
  const Keyinput::ControlGroup& g = g_pKeyinput->joystickControls[group];
  const size_t j = size_t(joystick);
  switch (kind) {
    case 0:
      return g.held[j];
    case 1:
      return g.pushed[j];
    default:
      return g.released[j];
  }
}

void CScreenStage::ConvertPlayerInputs() {
  for (size_t s = 0; s < inputs.size(); ++s) {
    // Every slot has its device and nine codes once the key configuration is read; a slot without
    // them keeps its record as it is.
    if (s >= joystickPlayers.size() || s >= keyRows.size() || keyRows[s].size() < 9) continue;
    const int device = joystickPlayers[s];
    const std::vector<int16_t>& c = keyRows[s];
    auto q = [&](int code, int kind) {
      return device < 0 ? GetKeyState(code, kind) : GetJoystickState(code, kind, device);
    };
    Inputconvert& in = *inputs[s];
    int16_t* const moveX[3] = {&in.moveXHeld, &in.moveXPushed, &in.moveXReleased};
    int16_t* const moveY[3] = {&in.moveYHeld, &in.moveYPushed, &in.moveYReleased};
    int16_t* const select[3] = {&in.selectHeld, &in.selectPushed, &in.selectReleased};
    int16_t* const start[3] = {&in.startHeld, &in.startPushed, &in.startReleased};
    int16_t* const kick[3] = {&in.kickHeld, &in.kickPushed, &in.kickReleased};
    int16_t* const punch[3] = {&in.punchHeld, &in.punchPushed, &in.punchReleased};
    for (int k = 0; k < 3; ++k) {
      *moveX[k] = int16_t(q(c[3], k) - q(c[2], k));
      *moveY[k] = int16_t(q(c[1], k) - q(c[0], k));
      *select[k] = int16_t(q(c[4], k));
      *start[k] = int16_t(q(c[5], k));
      *kick[k] = int16_t(q(c[6], k) + q(c[8], k));
      *punch[k] = int16_t(q(c[7], k) + q(c[8], k));
    }
  }
}

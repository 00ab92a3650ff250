/*
 * Turns backend input into the two forms the game reads: events pushed onto the keyboard and
 * joystick devices from the registry, and messages posted to the main window. Key and button calls
 * first check a shared mirror of held state, so only real changes go on, while axis and hat values
 * pass without one. A missing device or window only skips that half, and the mirror still records
 * the change.
 */
#include "platform/events.h"

#include <array>
#include <bitset>
#include <map>

#include "platform/dinput.h"
#include "platform/dinput_registry.h"
#include "platform/window.h"

namespace plat::events {
namespace {

// One bit per key code 0..255 and, per joystick number, one bit per button 0..127; a joystick's
// entry is made the first time one of its buttons is reported.
struct Mirrors {
  std::bitset<256> keys;
  std::map<int, std::bitset<128>> buttons;
};

Mirrors& M() {
  static Mirrors mirrors;
  return mirrors;
}

// Virtual-key codes for the window's key messages; the window procedures look at ESC and TAB.
uint32_t VirtualKeyOf(int dik) {
  static const std::map<int, uint32_t> kKeys = {
      {1, 27},    {15, 9},    {28, 13},   {57, 32},   {14, 8},    {200, 0x26}, {208, 0x28},
      {203, 0x25}, {205, 0x27}, {59, 0x70}, {60, 0x71}, {61, 0x72}, {62, 0x73},  {63, 0x74},
      {64, 0x75}, {65, 0x76}, {66, 0x77}, {67, 0x78}, {68, 0x79}, {87, 0x7A},  {88, 0x7B}};
  auto found = kKeys.find(dik);
  return found == kKeys.end() ? 0 : found->second;
}

void PostKeyMessage(int dik, bool down) {
  uint32_t vk = VirtualKeyOf(dik);
  if (!vk || !win::MainWindow()) return;
  // The low seven bits of the code fill the scan-code field at bit 16, a code of 128 or more sets
  // the extended bit 24, and the repeat count is 1: code 200 gives (72 << 16) | (1 << 24) | 1.
  win::LPARAM lParam = win::LPARAM((dik & 0x7F) << 16) | (dik & 0x80 ? win::LPARAM(1) << 24 : 0);
  win::PostMessage(win::MainWindow(), down ? win::WM_KEYDOWN : win::WM_KEYUP, vk, lParam | 1);
}

}  // namespace

void Key(int dik, bool down) {
  if (dik < 0 || dik > 255) return;
  Mirrors& m = M();
  if (m.keys.test(size_t(dik)) == down) return;  // a repeat, or a release of a key not held
  m.keys.set(size_t(dik), down);
  if (dinput::Device* keyboard = dinput::registry::Keyboard()) keyboard->Push(uint32_t(dik), down ? 0x80 : 0);
  PostKeyMessage(dik, down);
}

void JoystickAxis(int joystick, int axis, int32_t value) {
  // Axis n is pushed at byte offset n * 4 (axis 2 at 8), its signed value carried as the raw bits
  // of a uint32_t.
  if (axis < 0 || axis > 7) return;
  if (dinput::Device* device = dinput::registry::Joystick(joystick))
    device->Push(uint32_t(axis) * 4, uint32_t(value));
}

void JoystickButton(int joystick, int button, bool down) {
  if (button < 0 || button >= 128) return;
  std::bitset<128>& mirror = M().buttons[joystick];
  if (mirror.test(size_t(button)) == down) return;
  mirror.set(size_t(button), down);
  if (dinput::Device* device = dinput::registry::Joystick(joystick))
    device->Push(dinput::DIJOFS_BUTTON(unsigned(button)), down ? 0x80 : 0);
}

void JoystickHat(int joystick, int hat, int value) {
  if (hat < 0 || hat > 3) return;
  if (dinput::Device* device = dinput::registry::Joystick(joystick))
    device->Push(dinput::DIJOFS_POV0 + uint32_t(hat) * 4, uint32_t(value));
}

void Focus(bool gained) {
  if (!gained) {
    // Keys let go while another window has the focus are never reported: release them now.
    for (int dik = 0; dik < 256; ++dik)
      if (M().keys.test(size_t(dik))) Key(dik, false);
  }
  // WM_ACTIVATEAPP is posted before WM_ACTIVATE, and on a loss the key-up messages above are
  // queued ahead of both.
  if (win::HWND window = win::MainWindow()) {
    win::WPARAM state = gained ? win::WA_ACTIVE : win::WA_INACTIVE;
    win::PostMessage(window, win::WM_ACTIVATEAPP, gained ? 1 : 0, 0);
    win::PostMessage(window, win::WM_ACTIVATE, state, 0);
  }
}

void CloseRequested() {
  if (win::HWND window = win::MainWindow()) win::PostMessage(window, win::WM_CLOSE, 0, 0);
}

void Exposed() {
  if (win::HWND window = win::MainWindow()) win::InvalidateRect(window, nullptr, false);
}

void Command(uint32_t id) {
  if (win::HWND window = win::MainWindow()) win::PostMessage(window, win::WM_COMMAND, id, 0);
}

void Quit() { win::PostQuitMessage(0); }

void Reset() { M() = Mirrors{}; }

}  // namespace plat::events

#include "shell/input_devices.h"

#include "shell/keyinput.h"
#include "shell/winmain.h"

dinput::DirectInput* g_pKeyboardInput = nullptr;
dinput::Device* g_pKeyboard = nullptr;
dinput::DirectInput* g_pJoystickInput = nullptr;
dinput::Device* g_joystickDevices[16] = {};
int32_t g_joystickLimit = 0;
int32_t g_joystickCount = 0;
std::vector<int32_t> g_joystickXState;
std::vector<int32_t> g_joystickYState;

namespace {

using namespace dinput;

// A device that keeps reporting lost input is given up for the frame after this many attempts.
constexpr int kMaxReacquire = 4;

bool EnumJoysticksCallback(const DIDEVICEINSTANCE* instance, void*) {
  Device* device = nullptr;
  if (FAILED(g_pJoystickInput->CreateJoystick(*instance, &device))) return DIENUM_STOP;
  g_joystickDevices[g_joystickCount] = device;
  ++g_joystickCount;
  // The table has 16 slots: never go past the sixteenth device.
  if (g_joystickCount == g_joystickLimit || g_joystickCount == 16) return DIENUM_STOP;
  return DIENUM_CONTINUE;
}

bool EnumJoystickAxesCallback(const DIDEVICEOBJECTINSTANCE* object, void* context) {
  auto* device = static_cast<Device*>(context);
  if (FAILED(device->SetAxisRange(object->dwType, -1000, 1000))) return DIENUM_STOP;
  return DIENUM_CONTINUE;
}

// One event at a time; lost input means acquire again and read again.
template <typename Handle>
void Drain(Device* device, Handle handle) {
  int reacquired = 0;
  for (;;) {
    DIDEVICEOBJECTDATA data;
    uint32_t count = 1;
    HRESULT hr = device->GetDeviceData(sizeof data, &data, &count, 0);
    if (hr == DIERR_INPUTLOST) {
      if (++reacquired > kMaxReacquire) return;
      device->Acquire();
      continue;
    }
    if (FAILED(hr) || count == 0) return;
    handle(data);
  }
}

// The side table of one stick axis: a call only when the side changes; crossing straight from one
// side to the other releases the old direction and presses the new one.
void AxisEvent(int32_t value, int32_t& state, const char* positive, const char* negative, int joystick) {
  if (value >= 500) {
    if (state == 0) g_pKeyinput->ToggleJoy(positive, joystick);
    if (state == -1) {
      g_pKeyinput->ToggleJoy(positive, joystick);
      g_pKeyinput->ToggleJoy(negative, joystick);
    }
    state = 1;
  } else if (value <= -500) {
    if (state == 0) g_pKeyinput->ToggleJoy(negative, joystick);
    if (state == 1) {
      g_pKeyinput->ToggleJoy(positive, joystick);
      g_pKeyinput->ToggleJoy(negative, joystick);
    }
    state = -1;
  } else {
    if (state == 1) g_pKeyinput->ToggleJoy(positive, joystick);
    if (state == -1) g_pKeyinput->ToggleJoy(negative, joystick);
    state = 0;
  }
}

}  // namespace

bool InitJoysticks() {
  uint32_t positions = joyGetNumDevs();
  g_joystickLimit = positions >= 16 ? 16 : int32_t(positions);
  g_joystickCount = 0;
  if (FAILED(g_pJoystickInput->EnumJoysticks(EnumJoysticksCallback, nullptr))) {
    for (Device*& device : g_joystickDevices) {
      if (device) device->Release();
      device = nullptr;
    }
    return false;
  }
  for (int j = 0; j < g_joystickCount; ++j) {
    Device* device = g_joystickDevices[j];
    if (!device) continue;
    bool usable = SUCCEEDED(device->SetDataFormat(DeviceKind::Joystick)) &&
                  SUCCEEDED(device->SetCooperativeLevel(g_hWnd, DISCL_EXCLUSIVE | DISCL_BACKGROUND));
    if (usable) {
      device->SetAbsoluteAxisMode();
      device->SetBufferSize(kBufferSize);
      usable = SUCCEEDED(device->EnumObjects(EnumJoystickAxesCallback, device));
    }
    if (!usable) {
      // The slot stays empty; the joysticks after it keep their numbers.
      device->Release();
      g_joystickDevices[j] = nullptr;
      continue;
    }
    device->Acquire();
  }
  return true;
}

void OpenInputDevices(void* instance) {
  // Without a keyboard device the game still runs; the frame's reading skips what is missing.
  if (SUCCEEDED(DirectInput8Create(instance, 0x0800, &g_pKeyboardInput)) &&
      SUCCEEDED(g_pKeyboardInput->CreateKeyboard(&g_pKeyboard))) {
    g_pKeyboard->SetDataFormat(DeviceKind::Keyboard);
    g_pKeyboard->SetCooperativeLevel(g_hWnd, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND);
    g_pKeyboard->SetBufferSize(kBufferSize);
    g_pKeyboard->Acquire();
  } else {
    g_pKeyboard = nullptr;
  }
  if (SUCCEEDED(DirectInput8Create(instance, 0x0800, &g_pJoystickInput))) InitJoysticks();
  g_joystickXState.assign(size_t(g_joystickCount), 0);
  g_joystickYState.assign(size_t(g_joystickCount), 0);
}

void ReadInputEvents() {
  if (!g_pKeyinput) return;
  if (g_pKeyboard)
    Drain(g_pKeyboard, [](const DIDEVICEOBJECTDATA& d) { g_pKeyinput->ToggleKey(int(d.dwOfs & 0xFF)); });
  for (int j = 0; j < g_joystickCount; ++j) {
    Device* device = g_joystickDevices[j];
    if (!device) continue;
    Drain(device, [j](const DIDEVICEOBJECTDATA& d) {
      int32_t value = int32_t(d.dwData);
      if (d.dwOfs == DIJOFS_X) {
        AxisEvent(value, g_joystickXState[size_t(j)], "J_RIGHT", "J_LEFT", j);
      } else if (d.dwOfs == DIJOFS_Y) {
        AxisEvent(value, g_joystickYState[size_t(j)], "J_DOWN", "J_UP", j);
      } else if (d.dwOfs >= DIJOFS_BUTTON(0) && d.dwOfs < DIJOFS_BUTTON(16)) {
        static const char* const kButtons[16] = {"J_B0", "J_B1", "J_B2",  "J_B3",  "J_B4",  "J_B5",
                                                 "J_B6", "J_B7", "J_B8",  "J_B9",  "J_B10", "J_B11",
                                                 "J_B12", "J_B13", "J_B14", "J_B15"};
        g_pKeyinput->ToggleJoy(kButtons[d.dwOfs - DIJOFS_BUTTON(0)], j);
      }
    });
  }
}

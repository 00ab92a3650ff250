// Buffered keyboard and joystick devices in the manner of DirectInput 8. The backend fills one event
// buffer per device (at most 1000 events) as it pumps its input; the game drains them one event at a
// time at the start of a frame. Keyboard events carry the DirectInput key number (0-255: the PC
// scan-code numbering, extended keys + 0x80) and 0x80 for a press, 0 for a release; key repeats never
// arrive. Joystick events carry the offset of the control in the extended joystick state (X axis 0,
// Y axis 4, button n at 48 + n) and the axis value (-1000..1000) or 0x80/0 for a button.
#pragma once
#include <cstdint>
#include <deque>
#include <string>

namespace dinput {

using HRESULT = int32_t;
constexpr HRESULT DI_OK = 0;
constexpr HRESULT DIERR_INPUTLOST = int32_t(0x8007001E);
constexpr HRESULT DIERR_NOTACQUIRED = int32_t(0x8007000C);
constexpr HRESULT DIERR_INVALIDPARAM = int32_t(0x80070057);
constexpr HRESULT E_FAIL = int32_t(0x80004005);
inline bool FAILED(HRESULT hr) { return hr < 0; }
inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }

constexpr uint32_t DIJOFS_X = 0;
constexpr uint32_t DIJOFS_Y = 4;
constexpr uint32_t DIJOFS_Z = 8;
constexpr uint32_t DIJOFS_RX = 12;
constexpr uint32_t DIJOFS_RY = 16;
constexpr uint32_t DIJOFS_RZ = 20;
constexpr uint32_t DIJOFS_SLIDER0 = 24;
constexpr uint32_t DIJOFS_POV0 = 32;
constexpr uint32_t DIJOFS_BUTTON0 = 48;
constexpr uint32_t DIJOFS_BUTTON(unsigned n) { return DIJOFS_BUTTON0 + n; }

struct DIDEVICEOBJECTDATA {
  uint32_t dwOfs = 0;
  uint32_t dwData = 0;
  uint32_t dwTimeStamp = 0;
  uint32_t dwSequence = 0;
};

constexpr unsigned kBufferSize = 1000;

enum class DeviceKind { Keyboard, Joystick };

// A device identity as the enumeration reports it.
struct DIDEVICEINSTANCE {
  int joystickIndex = -1;  // the backend's joystick number
  std::string name;
};
struct DIDEVICEOBJECTINSTANCE {
  uint32_t dwType = 0;  // the axis' offset stands in for its type identity
  uint32_t dwOfs = 0;
};

constexpr bool DIENUM_STOP = false;
constexpr bool DIENUM_CONTINUE = true;

class Device {
 public:
  Device(DeviceKind kind, int joystickIndex) : kind_(kind), joystickIndex_(joystickIndex) {}
  DeviceKind kind() const { return kind_; }
  int joystickIndex() const { return joystickIndex_; }

  HRESULT SetDataFormat(DeviceKind format);
  HRESULT SetCooperativeLevel(void* window, uint32_t flags);
  HRESULT SetBufferSize(uint32_t events);
  HRESULT SetAbsoluteAxisMode();
  HRESULT SetAxisRange(uint32_t axisType, int32_t minimum, int32_t maximum);
  HRESULT EnumObjects(bool (*callback)(const DIDEVICEOBJECTINSTANCE*, void*), void* context);
  HRESULT Acquire();
  HRESULT Unacquire();
  // Takes up to *count events from the buffer (one at a time in the game); *count gets how many.
  HRESULT GetDeviceData(uint32_t objectSize, DIDEVICEOBJECTDATA* data, uint32_t* count, uint32_t flags);
  void Release();

  // The backend's side.
  bool acquired() const { return acquired_; }
  void Push(uint32_t offset, uint32_t data);
  void MarkInputLost() { inputLost_ = true; }
  size_t pending() const { return buffer_.size(); }

 private:
  DeviceKind kind_;
  int joystickIndex_;
  bool formatSet_ = false;
  bool acquired_ = false;
  bool inputLost_ = false;
  uint32_t capacity_ = 0;
  uint32_t sequence_ = 0;
  std::deque<DIDEVICEOBJECTDATA> buffer_;
};

constexpr uint32_t DISCL_EXCLUSIVE = 0x1;
constexpr uint32_t DISCL_NONEXCLUSIVE = 0x2;
constexpr uint32_t DISCL_BACKGROUND = 0x8;

class DirectInput {
 public:
  // The system keyboard.
  HRESULT CreateKeyboard(Device** device);
  HRESULT CreateJoystick(const DIDEVICEINSTANCE& instance, Device** device);
  // Attached game controllers, in the backend's order.
  HRESULT EnumJoysticks(bool (*callback)(const DIDEVICEINSTANCE*, void*), void* context);
  void Release();
};

HRESULT DirectInput8Create(void* instance, uint32_t version, DirectInput** out);
// The number of joystick positions the system reports.
uint32_t joyGetNumDevs();

}  // namespace dinput

/*
 * Emulates DirectInput 8 keyboard and joystick devices over the active backend. A process-wide
 * registry owns one keyboard and one Device per joystick index; DirectInput creates them, the
 * backend reaches them through the registry to Push events, and Release removes them. A Device
 * needs its format set before Acquire. Only an acquired device keeps pushed events, up to its
 * buffer size, and GetDeviceData drains them in order.
 */
#include "platform/dinput.h"

#include <map>
#include <memory>

#include "platform/backend.h"
#include "platform/dinput_registry.h"

namespace dinput {
namespace {

struct Devices {
  std::unique_ptr<Device> keyboard;
  std::map<int, std::unique_ptr<Device>> joysticks;
};

Devices& D() {
  static Devices devices;
  return devices;
}

// Every DirectInput8Create call hands out this one object; the class has no state, so its Release
// does nothing.
DirectInput g_directInput;

}  // namespace

namespace registry {
Device* Keyboard() { return D().keyboard.get(); }
Device* Joystick(int index) {
  auto found = D().joysticks.find(index);
  return found == D().joysticks.end() ? nullptr : found->second.get();
}
// Destroys the device if it is registered; a device that is not registered is ignored.
void Forget(Device* device) {
  if (D().keyboard.get() == device) {
    D().keyboard.reset();
    return;
  }
  for (auto it = D().joysticks.begin(); it != D().joysticks.end(); ++it)
    if (it->second.get() == device) {
      D().joysticks.erase(it);
      return;
    }
}
}  // namespace registry

HRESULT Device::SetDataFormat(DeviceKind format) {
  if (format != kind_) return DIERR_INVALIDPARAM;
  formatSet_ = true;
  return DI_OK;
}

HRESULT Device::SetCooperativeLevel(void*, uint32_t) { return DI_OK; }

// The capacity starts at 0, so every pushed event is dropped until this is called.
HRESULT Device::SetBufferSize(uint32_t events) {
  capacity_ = events;
  return DI_OK;
}

HRESULT Device::SetAbsoluteAxisMode() { return kind_ == DeviceKind::Joystick ? DI_OK : DIERR_INVALIDPARAM; }

// Axes arrive already scaled to -1000..1000, the only range the game asks for.
HRESULT Device::SetAxisRange(uint32_t, int32_t minimum, int32_t maximum) {
  return minimum == -1000 && maximum == 1000 ? DI_OK : DIERR_INVALIDPARAM;
}

HRESULT Device::EnumObjects(bool (*callback)(const DIDEVICEOBJECTINSTANCE*, void*), void* context) {
  if (kind_ != DeviceKind::Joystick) return DI_OK;
  // Only the X and Y axes are reported; a callback that returns DIENUM_STOP for X skips Y.
  for (uint32_t offset : {DIJOFS_X, DIJOFS_Y}) {
    DIDEVICEOBJECTINSTANCE object{offset, offset};
    if (callback(&object, context) == DIENUM_STOP) break;
  }
  return DI_OK;
}

HRESULT Device::Acquire() {
  if (!formatSet_) return DIERR_INVALIDPARAM;
  acquired_ = true;
  inputLost_ = false;
  return DI_OK;
}

HRESULT Device::Unacquire() {
  acquired_ = false;
  return DI_OK;
}

HRESULT Device::GetDeviceData(uint32_t objectSize, DIDEVICEOBJECTDATA* data, uint32_t* count, uint32_t) {
  if (!count || objectSize != sizeof(DIDEVICEOBJECTDATA)) return DIERR_INVALIDPARAM;
  // A loss is reported once and unacquires the device, so the caller must Acquire again. Events
  // already in the buffer stay there for after that.
  if (inputLost_) {
    acquired_ = false;
    inputLost_ = false;
    *count = 0;
    return DIERR_INPUTLOST;
  }
  if (!acquired_) {
    *count = 0;
    return DIERR_NOTACQUIRED;
  }
  uint32_t wanted = *count;
  uint32_t taken = 0;
  // Events are removed even when the data array is null: with 5 buffered and *count 3, three are
  // dropped and *count stays 3.
  while (taken < wanted && !buffer_.empty()) {
    if (data) data[taken] = buffer_.front();
    buffer_.pop_front();
    ++taken;
  }
  *count = taken;
  return DI_OK;
}

// The registry destroys the device, so the caller's pointer is invalid afterwards.
void Device::Release() { registry::Forget(this); }

void Device::Push(uint32_t offset, uint32_t value) {
  // An unacquired device or a full buffer loses the event, as a real device buffer would.
  if (!acquired_ || buffer_.size() >= capacity_) return;
  // Each kept event is stamped with the backend clock, and its sequence number starts at 1 and
  // rises by one.
  buffer_.push_back(DIDEVICEOBJECTDATA{offset, value, plat::Current().Now(), ++sequence_});
}

HRESULT DirectInput::CreateKeyboard(Device** device) {
  if (!device) return DIERR_INVALIDPARAM;
  // A second call replaces, and so destroys, the earlier keyboard.
  D().keyboard = std::make_unique<Device>(DeviceKind::Keyboard, -1);
  *device = D().keyboard.get();
  return DI_OK;
}

HRESULT DirectInput::CreateJoystick(const DIDEVICEINSTANCE& instance, Device** device) {
  if (!device) return DIERR_INVALIDPARAM;
  // The backend must open the joystick first; if it cannot, no device is made.
  if (!plat::Current().OpenJoystick(instance.joystickIndex)) return E_FAIL;
  auto& slot = D().joysticks[instance.joystickIndex];
  slot = std::make_unique<Device>(DeviceKind::Joystick, instance.joystickIndex);
  *device = slot.get();
  return DI_OK;
}

HRESULT DirectInput::EnumJoysticks(bool (*callback)(const DIDEVICEINSTANCE*, void*), void* context) {
  int count = plat::Current().JoystickCount();
  for (int i = 0; i < count; ++i) {
    DIDEVICEINSTANCE instance{i, "joystick " + std::to_string(i)};
    if (callback(&instance, context) == DIENUM_STOP) break;
  }
  return DI_OK;
}

void DirectInput::Release() {}

HRESULT DirectInput8Create(void*, uint32_t, DirectInput** out) {
  if (!out) return DIERR_INVALIDPARAM;
  *out = &g_directInput;
  return DI_OK;
}

uint32_t joyGetNumDevs() {
  int count = plat::Current().JoystickCount();
  // A negative count from the backend is reported as no devices.
  return count < 0 ? 0u : uint32_t(count);
}

}  // namespace dinput

// The machine underneath the platform layer: a real window, keyboard, joysticks and audio device
// (SDL), or a headless run on a virtual clock with scripted input and no devices. Exactly one backend
// is active per process; it is chosen before the game starts.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/raster.h"

namespace plat {

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool headless() const = 0;

  // Clock: a 32-bit millisecond counter that wraps.
  virtual uint32_t Now() = 0;
  virtual void Sleep(uint32_t milliseconds) = 0;

  // Turns pending native events into window messages and device events (see events.h).
  virtual void Pump() = 0;
  // Blocks until a native event can be pumped. False when nothing can ever arrive again.
  virtual bool Wait() = 0;

  // The one window, its size in pixels, full screen or not.
  virtual bool OpenWindow(const std::string& caption, int width, int height, bool fullScreen,
                          bool bordered) = 0;
  virtual void CloseWindow() = 0;
  virtual bool SetFullScreen(bool on, int width, int height) = 0;
  virtual void SetBordered(bool bordered) = 0;
  virtual void PlaceWindow(int x, int y, int width, int height) = 0;
  virtual void ShowCursor(bool show) = 0;
  // Shows the window's client surface, scaled to the window with nearest-neighbour sampling.
  virtual void Present(const gdi::Bitmap& surface) = 0;
  virtual void DesktopSize(int& width, int& height) = 0;
  // Texts in UTF-8.
  virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;

  // Joysticks: how many are attached, and opening one so that its events flow.
  virtual int JoystickCount() = 0;
  virtual bool OpenJoystick(int index) = 0;

  // The frame the game runs next; a scripted run delivers the events meant to arrive before it.
  virtual void SetFrameNumber(uint64_t frame) {}

  // Audio: whether an output device is open (the mixer plays into it), its sample rate.
  virtual bool OpenAudio() = 0;
  virtual int AudioRate() const = 0;
};

// The active backend; a headless one when none was chosen.
Backend& Current();
void UseBackend(std::unique_ptr<Backend> backend);

}  // namespace plat

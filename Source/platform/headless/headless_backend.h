// A run without display, input devices or sound card: a virtual millisecond clock that moves only when
// the game sleeps, input from a script, and a window that is a memory surface. Message boxes become
// one line on standard error (and are remembered, for tests).
#pragma once
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/input_script.h"

namespace plat {

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend() = default;
  explicit HeadlessBackend(std::vector<ScriptEvent> script);

  bool headless() const override { return true; }
  uint32_t Now() override { return clock_; }
  void Sleep(uint32_t milliseconds) override { clock_ += milliseconds + oversleep_; }
  void Pump() override;
  bool Wait() override;
  bool OpenWindow(const std::string&, int, int, bool, bool) override { return true; }
  void CloseWindow() override {}
  bool SetFullScreen(bool on, int, int) override;
  void SetBordered(bool) override {}
  void PlaceWindow(int, int, int, int) override {}
  void ShowCursor(bool show) override { cursorShown_ = show; }
  void Present(const gdi::Bitmap&) override { ++presents_; }
  void DesktopSize(int& width, int& height) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  int JoystickCount() override { return joystickCount_; }
  bool OpenJoystick(int index) override { return index >= 0 && index < joystickCount_; }
  void SetFrameNumber(uint64_t frame) override { frame_ = frame; }
  bool OpenAudio() override { return false; }
  int AudioRate() const override { return 44100; }

  // For tests.
  void SetClock(uint32_t now) { clock_ = now; }
  // Every sleep then lasts this much longer than asked, as a busy machine's sleeps do.
  void SetOversleep(uint32_t milliseconds) { oversleep_ = milliseconds; }
  void SetJoystickCount(int count) { joystickCount_ = count; }
  void SetDesktopSize(int width, int height) { desktopWidth_ = width, desktopHeight_ = height; }
  bool fullScreen() const { return fullScreen_; }
  bool cursorShown() const { return cursorShown_; }
  int presents() const { return presents_; }
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  void Deliver(const ScriptEvent& event);

  uint32_t clock_ = 60000;  // a minute after the machine started
  uint32_t oversleep_ = 0;
  uint64_t frame_ = 0;
  std::vector<ScriptEvent> script_;
  size_t next_ = 0;
  int joystickCount_ = 0;
  int desktopWidth_ = 1280, desktopHeight_ = 1024;
  bool fullScreen_ = false;
  bool cursorShown_ = true;
  int presents_ = 0;
  std::vector<std::string> messages_;
};

}  // namespace plat

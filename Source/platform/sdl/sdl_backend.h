// The real machine through SDL2: one window with a scaled presenter, the keyboard, raw joysticks and
// the audio device.
#pragma once
#include <SDL2/SDL.h>

#include <map>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace plat {

class SdlBackend : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;
  // False when SDL cannot start video (no display).
  bool Start(std::string& error);
  // Settles the environment the window's libraries read, before any other thread starts: the game reads
  // keys and never composed text, so the X input method is given an empty compose table instead of reading
  // the locale's (a quarter of a window's start-up). A table the user names is kept.
  static void PrepareEnvironment();

  bool headless() const override { return false; }
  uint32_t Now() override { return SDL_GetTicks(); }
  void Sleep(uint32_t milliseconds) override { SDL_Delay(milliseconds); }
  void Pump() override;
  bool Wait() override;
  bool OpenWindow(const std::string& caption, int width, int height, bool fullScreen, bool bordered) override;
  void CloseWindow() override;
  bool SetFullScreen(bool on, int width, int height) override;
  void SetBordered(bool bordered) override;
  void PlaceWindow(int x, int y, int width, int height) override;
  void ShowCursor(bool show) override;
  void Present(const gdi::Bitmap& surface) override;
  void DesktopSize(int& width, int& height) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  int JoystickCount() override;
  bool OpenJoystick(int index) override;
  bool OpenAudio() override;
  int AudioRate() const override { return audioRate_; }

 private:
  void Translate(const SDL_Event& event);
  int JoystickIndexOf(SDL_JoystickID id) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  // The frame on the window now: an unchanged frame is not presented again unless the window was exposed,
  // resized or placed since.
  std::vector<uint32_t> shown_;
  // The bitmap last compared with what the window shows, and its pixel generation then: the same bitmap
  // unchanged since needs no comparing.
  const gdi::Bitmap* comparedBitmap_ = nullptr;
  uint64_t comparedGeneration_ = 0;
  bool mustPresent_ = true;
  bool fullScreen_ = false;
  std::map<int, SDL_Joystick*> joysticks_;  // our index → device
  SDL_AudioDeviceID audio_ = 0;
  int audioRate_ = 44100;
};

}  // namespace plat

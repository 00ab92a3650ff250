// The real machine through SDL2: one window with a scaled presenter, the keyboard, raw joysticks and
// the audio device.
#pragma once
#include <SDL2/SDL.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/frame_map.h"

namespace plat {

// Where SDL's software renderer, fitting a picture of width x height to an output of outWidth x outHeight
// (as a logical size: scaled with nearest-neighbour sampling, letterboxed), puts each pixel of the picture:
// asked of the renderer itself. False when it cannot be told.
bool SoftwareRendererPlacement(int width, int height, int outWidth, int outHeight, FrameMap& placement);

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
  SDL_Window* sdlWindow() const { return window_; }

 private:
  void Translate(const SDL_Event& event);
  int JoystickIndexOf(SDL_JoystickID id) const;
  // True when the window shows this surface's picture already.
  bool Shows(const gdi::Bitmap& surface);
  // Draws the picture straight into the window's own pixels; false when the window cannot take it so.
  bool PresentDirectly(const gdi::Bitmap& image, const gdi::Bitmap& surface);
  // Fills a texture of the surface's size and has the renderer fit it to the window; false when no texture
  // could be filled.
  bool PresentThroughRenderer(const gdi::Bitmap& image, const gdi::Bitmap& surface);

  SDL_Window* window_ = nullptr;
  // Null while frames go straight into the window's own pixels (no graphics device: SDL's software
  // renderer would only add copies); else a renderer scaling a texture of the surface's size (SDL's
  // software renderer, made when the window's pixels could not be drawn directly).
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  // The surface last presented and its pixel generation then: the same surface unchanged since is on the
  // window already. A bitmap that is not a window surface (the engine mode's back buffer, drawn anew every
  // frame) is also compared with a copy of what it showed.
  const gdi::Bitmap* shownBitmap_ = nullptr;
  uint64_t shownGeneration_ = 0;
  int shownWidth_ = 0, shownHeight_ = 0;
  std::vector<uint32_t> shown_;
  // Where each window pixel comes from in the frame, for the sizes it was made for: the frame, the surface
  // (the picture's logical size) and the window's pixels.
  std::array<int, 6> mapSizes_{};
  FrameMap windowMap_;
  SDL_Surface* drawnOn_ = nullptr;  // the window pixels the bars were drawn on
  bool mustPresent_ = true;
  bool fullScreen_ = false;
  std::map<int, SDL_Joystick*> joysticks_;  // our index → device
  SDL_AudioDeviceID audio_ = 0;
  int audioRate_ = 44100;
};

}  // namespace plat

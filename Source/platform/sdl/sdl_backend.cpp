#include "platform/sdl/sdl_backend.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/audio_output.h"
#include "platform/events.h"
#include "platform/keymap.h"
#include "platform/sdl/alsa_errors.h"
#include "platform/terminate_signals.h"

namespace plat {
namespace {

// Raw axis values (-32768..32767) to the -1000..1000 range the game asks its joysticks for.
int32_t ScaleAxis(int32_t raw) {
  int32_t v = raw * 1000 / 32767;
  return v < -1000 ? -1000 : v > 1000 ? 1000 : v;
}

}  // namespace

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
  if (audio_) SDL_CloseAudioDevice(audio_);
  for (auto& [index, joystick] : joysticks_) SDL_JoystickClose(joystick);
  CloseWindow();
  SDL_Quit();
}

void SdlBackend::PrepareEnvironment() { setenv("XCOMPOSEFILE", "/dev/null", 0); }

bool SdlBackend::Start(std::string& error) {
  // Joysticks keep reporting while another window has the focus, as the game's devices expect.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

void SdlBackend::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Translate(event);
}

bool SdlBackend::Wait() {
  SDL_Event event;
  if (!SDL_WaitEvent(&event)) return true;
  Translate(event);
  return true;
}

int SdlBackend::JoystickIndexOf(SDL_JoystickID id) const {
  for (const auto& [index, joystick] : joysticks_)
    if (SDL_JoystickInstanceID(joystick) == id) return index;
  return -1;
}

void SdlBackend::Translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      events::CloseRequested();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: events::Focus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: events::Focus(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          mustPresent_ = true;
          events::Exposed();
          break;
        case SDL_WINDOWEVENT_CLOSE: events::CloseRequested(); break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) break;
      events::Key(DikFromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
      break;
    case SDL_JOYAXISMOTION:
      events::JoystickAxis(JoystickIndexOf(e.jaxis.which), e.jaxis.axis, ScaleAxis(e.jaxis.value));
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      events::JoystickButton(JoystickIndexOf(e.jbutton.which), e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
      break;
    case SDL_JOYHATMOTION:
      events::JoystickHat(JoystickIndexOf(e.jhat.which), e.jhat.hat, e.jhat.value);
      break;
    default:
      break;
  }
}

namespace {

// True when the machine shows no graphics device of its own (no DRI node), so that any OpenGL on it is drawn
// by the processor. Such a machine never loads OpenGL at all: SDL's software renderer draws into the
// window's own surface.
bool NoGraphicsDevice() {
  for (const char* node : {"/dev/dri/renderD128", "/dev/dri/card0", "/dev/dri/card1", "/dev/nvidia0"})
    if (::access(node, F_OK) == 0) return false;
  return true;
}

// True when the renderer draws through OpenGL and the OpenGL in use is a software rasteriser.
bool OnlySoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto* name = reinterpret_cast<const char*>(getString(kGlRenderer));
  if (!name) return false;
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (std::strstr(name, software)) return true;
  return false;
}

}  // namespace

bool SdlBackend::OpenWindow(const std::string& caption, int width, int height, bool fullScreen, bool bordered) {
  CloseWindow();
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
  if (!bordered) flags |= SDL_WINDOW_BORDERLESS;
  if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) return false;
  // A driver the user names (SDL_RENDER_DRIVER) is tried as SDL tries it; else no graphics device means
  // no renderer at all, and so does SDL's software renderer named.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool softwareOnly = driver ? SDL_strcasecmp(driver, "software") == 0 : NoGraphicsDevice();
  // The window's pixels in memory of its own, not in a texture (asked before anything makes them).
  if (softwareOnly) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  renderer_ = softwareOnly ? nullptr : SDL_CreateRenderer(window_, -1, 0);
  SDL_RendererInfo info;
  const bool softwareRenderer = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
                                std::strcmp(info.name, "software") == 0;
  if (renderer_ && (softwareRenderer || OnlySoftwareOpenGl(renderer_))) {
    // OpenGL drawn by the processor, or SDL's software renderer, costs far more than drawing the scaled
    // frame straight into the window's own pixels.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (!renderer_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  mustPresent_ = true;
  fullScreen_ = fullScreen;
  return true;
}

void SdlBackend::CloseWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  shownBitmap_ = nullptr;
  shown_.clear();
  mapSizes_ = {};
  drawnOn_ = nullptr;
  mustPresent_ = true;
}

bool SdlBackend::SetFullScreen(bool on, int, int) {
  if (!window_) return false;
  if (on == fullScreen_) return true;
  // The desktop's own mode, scaled: changing the real display mode is unreliable on today's desktops.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
  fullScreen_ = on;
  mustPresent_ = true;
  return true;
}

void SdlBackend::SetBordered(bool bordered) {
  if (window_) SDL_SetWindowBordered(window_, bordered ? SDL_TRUE : SDL_FALSE);
}

void SdlBackend::PlaceWindow(int x, int y, int width, int height) {
  if (!window_ || fullScreen_ || width < 1 || height < 1) return;
  SDL_SetWindowSize(window_, width, height);
  SDL_SetWindowPosition(window_, x, y);
  mustPresent_ = true;
}

void SdlBackend::ShowCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

bool SdlBackend::Shows(const gdi::Bitmap& surface) {
  const bool sameBitmap = &surface == shownBitmap_ && surface.generation() == shownGeneration_;
  const bool sameSize = surface.width() == shownWidth_ && surface.height() == shownHeight_;
  shownBitmap_ = &surface;
  shownGeneration_ = surface.generation();
  shownWidth_ = surface.width();
  shownHeight_ = surface.height();
  if (surface.isWindowSurface()) {
    // A window surface's count of changes moves only when its picture may have changed.
    shown_.clear();
    return !mustPresent_ && sameBitmap && sameSize;
  }
  const size_t count = surface.pixels32.size();
  const bool unchanged = !mustPresent_ && sameSize && shown_.size() == count &&
                         (sameBitmap || std::memcmp(shown_.data(), surface.pixels32.data(), count * 4) == 0);
  if (!unchanged) shown_.assign(surface.pixels32.begin(), surface.pixels32.end());
  return unchanged;
}

void SdlBackend::Present(const gdi::Bitmap& surface) {
  if (!window_ || surface.bitsPerPixel() != 32) return;
  if (Shows(surface)) return;
  const gdi::Bitmap* frame =
      surface.isWindowSurface() ? static_cast<const gdi::WindowSurface&>(surface).frame() : nullptr;
  const gdi::Bitmap& image = frame ? *frame : surface;
  bool presented = !renderer_ && PresentDirectly(image, surface);
  if (!presented && !renderer_) {
    // The window's pixels cannot be drawn directly: SDL's software renderer does it.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!presented && renderer_) presented = PresentThroughRenderer(image, surface);
  // A frame that did not reach the window is presented again, changed or not.
  mustPresent_ = !presented;
}

bool SdlBackend::PresentDirectly(const gdi::Bitmap& image, const gdi::Bitmap& surface) {
  SDL_Surface* out = SDL_GetWindowSurface(window_);
  if (!out || out->format->format != SDL_PIXELFORMAT_RGB888 || out->pitch % 4 != 0) return false;
  // The picture is the frame stretched over the surface, then fitted to the window as SDL's software
  // renderer fits a logical size: the same pixels as the two scalings one after the other.
  const std::array<int, 6> sizes{image.width(), image.height(), surface.width(), surface.height(), out->w, out->h};
  bool bars = mustPresent_ || out != drawnOn_;
  if (sizes != mapSizes_) {
    FrameMap map = StretchMap(image.width(), image.height(), surface.width(), surface.height());
    if (out->w != surface.width() || out->h != surface.height()) {
      FrameMap placement;
      if (!SoftwareRendererPlacement(surface.width(), surface.height(), out->w, out->h, placement)) return false;
      map = Compose(placement, map);
    }
    windowMap_ = std::move(map);
    mapSizes_ = sizes;
    bars = true;
  }
  if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) return false;
  DrawFrame(image.pixels32.data(), windowMap_, static_cast<uint32_t*>(out->pixels), size_t(out->pitch / 4), bars);
  if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
  drawnOn_ = out;
  SDL_UpdateWindowSurface(window_);
  return true;
}

bool SdlBackend::PresentThroughRenderer(const gdi::Bitmap& image, const gdi::Bitmap& surface) {
  if (!texture_ || textureWidth_ != surface.width() || textureHeight_ != surface.height()) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, surface.width(),
                                 surface.height());
    textureWidth_ = surface.width();
    textureHeight_ = surface.height();
    SDL_RenderSetLogicalSize(renderer_, textureWidth_, textureHeight_);
    mapSizes_ = {};
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (!texture_ || SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
  if (pitch % 4 != 0) {
    SDL_UnlockTexture(texture_);
    return false;
  }
  // The texture holds the surface's picture; the renderer fits it to the window.
  const std::array<int, 6> sizes{image.width(), image.height(), surface.width(), surface.height(), 0, 0};
  if (sizes != mapSizes_) {
    windowMap_ = StretchMap(image.width(), image.height(), surface.width(), surface.height());
    mapSizes_ = sizes;
  }
  DrawFrame(image.pixels32.data(), windowMap_, static_cast<uint32_t*>(pixels), size_t(pitch / 4), true);
  SDL_UnlockTexture(texture_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  return true;
}

bool SoftwareRendererPlacement(int width, int height, int outWidth, int outHeight, FrameMap& placement) {
  // Each picture pixel carries its own column and row (12 bits each, counted from 1; black is no pixel).
  constexpr int kLimit = 4095;
  if (width < 1 || height < 1 || outWidth < 1 || outHeight < 1 || width >= kLimit || height >= kLimit) return false;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, outWidth, outHeight, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height)
               : nullptr;
  bool told = false;
  void* pixels = nullptr;
  int pitch = 0;
  if (texture && SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest) == 0 &&
      SDL_RenderSetLogicalSize(renderer, width, height) == 0 &&
      SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + size_t(y) * size_t(pitch));
      for (int x = 0; x < width; ++x) row[x] = uint32_t(x + 1) << 12 | uint32_t(y + 1);
    }
    SDL_UnlockTexture(texture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    told = SDL_RenderClear(renderer) == 0 && SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0 &&
           SDL_RenderFlush(renderer) == 0;
  }
  if (told) {
    auto at = [&](int x, int y) {
      return static_cast<const uint32_t*>(target->pixels)[size_t(y) * size_t(target->pitch / 4) + size_t(x)] &
             0x00FFFFFFu;
    };
    // The map is read along a row and a column that cross the picture, then checked at every pixel.
    int crossX = -1, crossY = -1;
    for (int y = 0; y < outHeight && crossY < 0; ++y)
      for (int x = 0; x < outWidth; ++x)
        if (at(x, y) != 0) {
          crossX = x;
          crossY = y;
          break;
        }
    told = crossY >= 0;
    placement = FrameMap{width, height, std::vector<int32_t>(size_t(outWidth)),
                         std::vector<int32_t>(size_t(outHeight))};
    for (int x = 0; told && x < outWidth; ++x) placement.columns[size_t(x)] = int32_t(at(x, crossY) >> 12) - 1;
    for (int y = 0; told && y < outHeight; ++y) placement.rows[size_t(y)] = int32_t(at(crossX, y) & 0xFFF) - 1;
    for (int y = 0; told && y < outHeight; ++y) {
      const int32_t r = placement.rows[size_t(y)];
      for (int x = 0; told && x < outWidth; ++x) {
        const int32_t c = placement.columns[size_t(x)];
        const uint32_t expected = c < 0 || r < 0 ? 0 : uint32_t(c + 1) << 12 | uint32_t(r + 1);
        told = at(x, y) == expected && c < width && r < height;
      }
    }
  }
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (target) SDL_FreeSurface(target);
  return told;
}

void SdlBackend::DesktopSize(int& width, int& height) {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    width = mode.w;
    height = mode.h;
  } else {
    width = 640;
    height = 480;
  }
}

void SdlBackend::ShowMessage(const std::string& text, const std::string& caption) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  // The box waits for its button in a loop of its own: a terminate signal meanwhile ends the game.
  const TerminateSignalsEnd signalsEnd;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), window_);
}

int SdlBackend::JoystickCount() {
  int count = SDL_NumJoysticks();
  return count < 0 ? 0 : count;
}

bool SdlBackend::OpenJoystick(int index) {
  if (joysticks_.count(index)) return true;
  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  if (!joystick) return false;
  joysticks_[index] = joystick;
  return true;
}

bool SdlBackend::OpenAudio() {
  if (audio_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{}, got{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = [](void* self, Uint8* stream, int length) {
    MixInto(reinterpret_cast<int16_t*>(stream), length / 4, static_cast<SdlBackend*>(self)->audioRate_);
  };
  wanted.userdata = this;
  AlsaErrorHold alsaLines(LoadedAlsaLibrary());
  audio_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  // Without a card ALSA's lines only say that there is none; the game says it goes on without sound.
  alsaLines.End(audio_ != 0 || alsaLines.CardPresent());
  if (!audio_) return false;
  audioRate_ = got.freq;
  SDL_PauseAudioDevice(audio_, 0);
  return true;
}

}  // namespace plat

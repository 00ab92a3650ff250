#include "platform/sdl/sdl_backend.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/audio_output.h"
#include "platform/events.h"
#include "platform/keymap.h"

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
  // straight to the software renderer.
  const bool softwareOnly = !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && NoGraphicsDevice();
  if (softwareOnly) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // the window surface, not a texture
  renderer_ = softwareOnly ? nullptr : SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ && OnlySoftwareOpenGl(renderer_)) {
    // OpenGL drawn by the processor costs far more than SDL's own software renderer for one scaled copy.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  mustPresent_ = true;
  if (!renderer_) {
    CloseWindow();
    return false;
  }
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
  shown_.clear();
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

void SdlBackend::Present(const gdi::Bitmap& surface) {
  if (!renderer_ || surface.bitsPerPixel() != 32) return;
  if (!texture_ || textureWidth_ != surface.width() || textureHeight_ != surface.height()) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, surface.width(),
                                 surface.height());
    textureWidth_ = surface.width();
    textureHeight_ = surface.height();
    SDL_RenderSetLogicalSize(renderer_, textureWidth_, textureHeight_);
    mustPresent_ = true;
  }
  if (!texture_) return;
  const size_t count = surface.pixels32.size();
  if (!mustPresent_ && shown_.size() == count &&
      std::memcmp(shown_.data(), surface.pixels32.data(), count * sizeof(uint32_t)) == 0)
    return;  // the window shows this frame already
  shown_.assign(surface.pixels32.begin(), surface.pixels32.end());
  mustPresent_ = false;
  SDL_UpdateTexture(texture_, nullptr, surface.pixels32.data(), surface.width() * 4);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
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
  audio_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!audio_) return false;
  audioRate_ = got.freq;
  SDL_PauseAudioDevice(audio_, 0);
  return true;
}

}  // namespace plat

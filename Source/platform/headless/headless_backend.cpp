/*
 * Implements the headless backend. The constructor counts joysticks from the script, Pump hands
 * out the script's events due by the frame set through SetFrameNumber, and Wait delivers the next
 * group whatever its frame. Pump and Wait share one cursor, next_, into the script, so each event
 * is delivered once and in script order, which relies on the script being ordered by frame.
 */
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <cstdio>

#include "platform/events.h"

namespace plat {

HeadlessBackend::HeadlessBackend(std::vector<ScriptEvent> script) : script_(std::move(script)) {
  // The script decides how many joysticks are attached: as many as it names.
  for (const ScriptEvent& e : script_)
    if (e.kind == ScriptEvent::Kind::JoyAxis || e.kind == ScriptEvent::Kind::JoyButtonDown ||
        e.kind == ScriptEvent::Kind::JoyButtonUp)
      joystickCount_ = std::max(joystickCount_, e.joystick + 1);
}

void HeadlessBackend::Deliver(const ScriptEvent& e) {
  using Kind = ScriptEvent::Kind;
  switch (e.kind) {
    case Kind::KeyDown: events::Key(e.key, true); break;
    case Kind::KeyUp: events::Key(e.key, false); break;
    case Kind::JoyAxis: events::JoystickAxis(e.joystick, e.control, e.value); break;
    case Kind::JoyButtonDown: events::JoystickButton(e.joystick, e.control, true); break;
    case Kind::JoyButtonUp: events::JoystickButton(e.joystick, e.control, false); break;
    case Kind::FocusOn: events::Focus(true); break;
    case Kind::FocusOff: events::Focus(false); break;
    case Kind::Command: events::Command(uint32_t(e.value)); break;
    case Kind::Close: events::CloseRequested(); break;
    case Kind::Quit: events::Quit(); break;
  }
}

// Events whose frame is at or below frame_ arrive; with a frame-ordered script the loop stops at
// the first later event.
void HeadlessBackend::Pump() {
  while (next_ < script_.size() && script_[next_].frame <= frame_) Deliver(script_[next_++]);
}

bool HeadlessBackend::Wait() {
  // Nothing runs while the game waits, so the next scripted events arrive now, whatever their frame.
  if (next_ >= script_.size()) return false;
  // Only the events sharing the first pending frame go out, leaving later frames for later calls;
  // false means nothing is left to wait for.
  uint64_t frame = script_[next_].frame;
  while (next_ < script_.size() && script_[next_].frame == frame) Deliver(script_[next_++]);
  return true;
}

bool HeadlessBackend::SetFullScreen(bool on, int, int) {
  fullScreen_ = on;
  return true;
}

void HeadlessBackend::DesktopSize(int& width, int& height) {
  width = desktopWidth_;
  height = desktopHeight_;
}

void HeadlessBackend::ShowMessage(const std::string& text, const std::string& caption) {
  std::string line = caption + ": " + text;
  // Newlines become spaces so each message is one line, both on stderr and in messages_.
  for (char& c : line)
    if (c == '\n') c = ' ';
  std::fprintf(stderr, "%s\n", line.c_str());
  messages_.push_back(line);
}

}  // namespace plat

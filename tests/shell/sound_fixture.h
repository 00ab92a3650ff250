// What the sound tests share: the sound device of start-up, made once per test program.
#pragma once
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "shell/sound_device.h"
#include "shell/sound_startup.h"

inline win::HWND FakeWindow() {
  static int window;
  return reinterpret_cast<win::HWND>(&window);
}

inline void EnsureSoundDevice() {
  if (!g_pDirectSound) {
    ASSERT_TRUE(InitDirectSound(FakeWindow()));
  }
}

// The number of times `needle` occurs in `text`.
inline int Occurrences(const std::string& text, const std::string& needle) {
  int count = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
  return count;
}

// Whether captured standard error holds a message text, shown as UTF-8 or as its Shift-JIS bytes.
inline bool ShowsMessage(const std::string& captured, const std::string& utf8Text) {
  return Occurrences(captured, utf8Text) + Occurrences(captured, enc::Cp932(utf8Text)) == 1;
}

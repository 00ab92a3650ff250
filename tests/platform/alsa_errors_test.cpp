// ALSA's error lines while the audio device opens are held, then printed as ALSA prints them or dropped;
// after the hold ALSA prints its own lines again.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/alsa_errors.h"

namespace alsa_errors_test {

using OpenPcm = int (*)(void** pcm, const char* name, int stream, int mode);

// Asks ALSA for a device that no configuration names: ALSA reports it through its error handler.
void OpenMissingDevice(void* library) {
  auto open = reinterpret_cast<OpenPcm>(dlsym(library, "snd_pcm_open"));
  ASSERT_NE(open, nullptr);
  void* pcm = nullptr;
  EXPECT_LT(open(&pcm, "morvantis_no_such_device", 0, 0), 0);
}

TEST(AlsaErrorHold, HoldsAlsasLinesAndPrintsThemOnlyWhenAsked) {
  void* library = dlopen("libasound.so.2", RTLD_LAZY);
  if (!library) GTEST_SKIP() << "no ALSA library on this machine";
  const std::string expected = "(snd_pcm_open_noupdate) Unknown PCM morvantis_no_such_device";

  for (bool show : {false, true}) {
    testing::internal::CaptureStderr();
    std::vector<std::string> held;
    {
      plat::AlsaErrorHold hold(library);
      OpenMissingDevice(library);
      held = hold.Lines();
      hold.End(show);
    }
    const std::string printed = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(held.empty()) << show;
    EXPECT_EQ(held.back().rfind("ALSA lib pcm.c:", 0), 0u) << held.back();
    EXPECT_NE(held.back().find(expected), std::string::npos) << held.back();
    std::string lines;
    for (const std::string& line : held) lines += line + "\n";
    EXPECT_EQ(printed, show ? lines : "") << show;
  }

  // The hold is over: ALSA prints through its own handler again, in the same form.
  testing::internal::CaptureStderr();
  OpenMissingDevice(library);
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed.rfind("ALSA lib pcm.c:", 0), 0u) << printed;
  EXPECT_NE(printed.find(expected), std::string::npos) << printed;
  dlclose(library);
}

TEST(AlsaErrorHold, WithoutALibraryHoldsNothing) {
  plat::AlsaErrorHold hold(nullptr);
  EXPECT_TRUE(hold.Lines().empty());
  EXPECT_TRUE(hold.CardPresent()) << "unknown counts as a card, so no line is dropped";
  hold.End(false);
}

}  // namespace alsa_errors_test

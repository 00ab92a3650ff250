// The ALSA library's own error lines while the audio device opens. On a machine without a sound card
// SDL's ALSA driver cannot open the default device, and ALSA prints some eight lines about the card it
// cannot find before the game says, in one line, that it goes on without sound. The lines are held
// while the device opens; the caller then has them printed as ALSA prints them, or dropped when they
// can only repeat that there is no card.
#pragma once
#include <string>
#include <vector>

namespace plat {

class AlsaErrorHold {
 public:
  // Holds ALSA's error lines when `library` is a handle of the loaded ALSA library; with null, or with a
  // library that cannot take an error handler, holds nothing and ALSA prints as usual.
  explicit AlsaErrorHold(void* library);
  ~AlsaErrorHold();
  AlsaErrorHold(const AlsaErrorHold&) = delete;
  AlsaErrorHold& operator=(const AlsaErrorHold&) = delete;

  // The lines held so far, each as ALSA prints it, without the line end.
  std::vector<std::string> Lines() const;
  // Whether ALSA knows a sound card (true when it cannot be asked).
  bool CardPresent() const;
  // Ends the hold, printing the held lines on standard error when `show`; ALSA prints its own lines again.
  void End(bool show);

 private:
  using Handler = void (*)(const char* file, int line, const char* function, int err, const char* format, ...);
  using SetHandler = int (*)(Handler);
  SetHandler setHandler_ = nullptr;
  void* library_ = nullptr;
};

// The ALSA library when SDL's audio driver is ALSA and has loaded it (kept loaded from then on); else null.
void* LoadedAlsaLibrary();

}  // namespace plat

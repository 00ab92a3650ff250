// A playable sound put into one slot of the effect-sound table for a test's length, to see how often
// the stage plays that slot.
#pragma once
#include <memory>

#include "shell/effect_sound.h"
#include "shell/effect_sound_table.h"
#include "shell/sound_fixture.h"
#include "support/temp_dir.h"
#include "support/wave_bytes.h"

namespace stagetest {

class SlotSound {
 public:
  explicit SlotSound(int slot) : slot_(slot), saved_(g_effectSounds[slot]) {
    EnsureSoundDevice();
    // Two seconds: nothing ends while a test runs.
    dir_.Write("beep.wav", testing_support::PcmWave(1, 16, 1000, std::string(4000, '\x07')));
    sound_ = std::make_unique<EffectSound>((dir_ / "beep.wav").string().c_str());
    g_effectSounds[slot] = sound_.get();
  }
  ~SlotSound() { g_effectSounds[slot_] = saved_; }
  SlotSound(const SlotSound&) = delete;
  SlotSound& operator=(const SlotSound&) = delete;
  // How many of its voices sound.
  int Playing() const {
    int n = 0;
    for (int v = 0; v < EffectSound::kVoiceCount; ++v) n += sound_->IsVoicePlaying(v) ? 1 : 0;
    return n;
  }

 private:
  int slot_;
  EffectSound* saved_;
  testing_support::TempDir dir_;
  std::unique_ptr<EffectSound> sound_;
};

}  // namespace stagetest

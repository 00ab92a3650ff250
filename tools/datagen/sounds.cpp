// The 77 effect sounds of the effect table, synthesised: hits thud, weapons swish or clang, menus
// blip, specials shimmer. 22050 Hz, 16-bit mono (3-D sound accepts mono only), 50–900 ms each.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "generators.h"
#include "output.h"
#include "synth.h"

namespace datagen {

namespace {

// A blow on a body: a low falling tone under a short dull noise burst.
void Impact(Sound& s, double pitch, double length, double bright, uint32_t seed) {
  // The tone glides from pitch down to 35% of it (160 Hz to 56 Hz for "punch"). The noise burst,
  // only 60% as long, falls from bright to a fifth of that, so the thud outlasts the slap.
  s.Tone(0, length, pitch, pitch * 0.35, Wave::Sine, 0.9, 0.001);
  s.Burst(0, length * 0.6, bright, bright * 0.2, 0.8, seed);
}

// A swing through the air: noise whose colour rises and falls.
void Swish(Sound& s, double length, double low, double high, uint32_t seed) {
  // The two noise bursts overlap between 40% and 50% of the length. The first sweeps its colour
  // from low to high, and the second sweeps from high back to low with seed + 1, so its noise
  // differs from the first's.
  s.Burst(0, length * 0.5, low, high, 0.5, seed, length * 0.35);
  s.Burst(length * 0.4, length * 0.6, high, low, 0.4, seed + 1, 0.01);
}

// Metal struck: a few inharmonic partials with a click.
void Clang(Sound& s, double base, double length, uint32_t seed) {
  // The partial ratios are not whole multiples, which gives the metallic ring. For "gong" (base
  // 140) the partials sit near 140, 386, 756 and 1250 Hz.
  const double partials[4] = {1.0, 2.76, 5.40, 8.93};
  // Higher partials are shorter and quieter: partial k lasts length / (1 + 0.5k) at level 0.5 / (k
  // + 1), and each one drifts down 1% over its life.
  for (int k = 0; k < 4; ++k) s.Tone(0, length / (1 + k * 0.5), base * partials[k], base * partials[k] * 0.99, Wave::Sine, 0.5 / (k + 1));
  // A 20 ms bright noise burst supplies the click of the strike.
  s.Burst(0, 0.02, 8000, 3000, 0.6, seed);
}

// A magical effect: a sweep with a shimmer of fast notes on top.
void Shimmer(Sound& s, int k) {
  // k walks up a chromatic octave from 220 Hz and wraps every 12; for example, k = 7 gives 220 ·
  // 2^(7/12) ≈ 329.6 Hz.
  const double base = 220.0 * std::pow(2.0, (k % 12) / 12.0);
  // One special in three (k = 1, 4, 7, ...) falls instead of rising; either way the sweep spans
  // two octaves.
  const bool rising = k % 3 != 1;
  const double length = 0.35 + 0.05 * (k % 5);
  // k % 4 picks both the waveform and, below, the chord of the arpeggio, so each waveform always
  // comes with the same chord.
  const Wave wave = k % 4 == 0 ? Wave::Square : k % 4 == 1 ? Wave::Triangle : k % 4 == 2 ? Wave::Saw : Wave::Sine;
  s.Tone(0, length, rising ? base : base * 4, rising ? base * 4 : base, wave, 0.5, 0.01);
  const int steps[4][4] = {{0, 4, 7, 12}, {0, 3, 7, 10}, {0, 5, 7, 12}, {0, 2, 7, 9}};
  // Four 120 ms notes, one octave above base, start 60 ms apart from 40 ms in. Each holds a steady
  // pitch because its start and end frequencies are equal.
  for (int n = 0; n < 4; ++n)
    s.Tone(0.04 + n * 0.06, 0.12, base * 2 * std::pow(2.0, steps[k % 4][n] / 12.0),
           base * 2 * std::pow(2.0, steps[k % 4][n] / 12.0), Wave::Sine, 0.3);
  // Odd k adds a falling noise shimmer over the whole sweep, with a seed that varies with k.
  if (k % 2) s.Burst(0, length, 6000, 1500, 0.25, uint32_t(100 + k), 0.05);
}

using Recipe = std::function<void(Sound&)>;

struct Effect {
  std::string name;
  Recipe make;
};

// The list holds 24 named effects, then 9 hits, 16 weapons and 28 specials, 77 in all. Each is
// written as a .wav file under its name.
std::vector<Effect> Effects() {
  std::vector<Effect> list = {
      {"punch", [](Sound& s) { Impact(s, 160, 0.12, 2500, 1); }},
      {"kick", [](Sound& s) { Impact(s, 110, 0.18, 1800, 2); }},
      {"guard", [](Sound& s) { s.Tone(0, 0.08, 900, 700, Wave::Square, 0.4); s.Burst(0, 0.05, 5000, 2000, 0.5, 3); }},
      {"catch0", [](Sound& s) { Impact(s, 90, 0.10, 900, 4); s.Tone(0.02, 0.04, 1500, 1500, Wave::Square, 0.2); }},
      {"down0", [](Sound& s) { Impact(s, 70, 0.30, 700, 5); s.Burst(0.08, 0.2, 400, 100, 0.5, 6); }},
      {"jump", [](Sound& s) { s.Tone(0, 0.14, 220, 660, Wave::Square, 0.4, 0.005); }},
      {"water", [](Sound& s) {
         s.Burst(0, 0.35, 3000, 600, 0.7, 7, 0.01);
         for (int k = 0; k < 5; ++k) s.Tone(0.05 + 0.05 * k, 0.06, 500 + 130 * k, 900 + 150 * k, Wave::Sine, 0.25);
       }},
      {"start", [](Sound& s) { s.Tone(0, 0.12, 523, 523, Wave::Square, 0.4); s.Tone(0.1, 0.2, 784, 784, Wave::Square, 0.4); }},
      {"select", [](Sound& s) { s.Tone(0, 0.05, 1320, 1320, Wave::Square, 0.35, 0.001); }},
      {"remove", [](Sound& s) { s.Tone(0, 0.15, 880, 330, Wave::Square, 0.35); }},
      {"out", [](Sound& s) { s.Tone(0, 0.5, 900, 180, Wave::Triangle, 0.6, 0.01); }},
      {"coin0", [](Sound& s) { s.Tone(0, 0.06, 988, 988, Wave::Square, 0.3); s.Tone(0.05, 0.25, 1319, 1319, Wave::Square, 0.3); }},
      {"coin1", [](Sound& s) { s.Tone(0, 0.05, 1319, 1319, Wave::Square, 0.3); s.Tone(0.045, 0.2, 1760, 1760, Wave::Square, 0.3); }},
      {"up", [](Sound& s) {
         const double notes[5] = {523, 659, 784, 1047, 1319};
         for (int k = 0; k < 5; ++k) s.Tone(0.07 * k, 0.18, notes[k], notes[k], Wave::Square, 0.3);
       }},
      {"transfer", [](Sound& s) { s.Vibrato(0, 0.4, 600, 0.25, 18, Wave::Triangle, 0.5); }},
      {"explosion", [](Sound& s) { s.Burst(0, 0.8, 2500, 80, 1.0, 8, 0.005); s.Tone(0, 0.6, 80, 35, Wave::Sine, 0.8); }},
      {"bet", [](Sound& s) { s.Tone(0, 0.04, 2400, 2300, Wave::Square, 0.25); s.Tone(0.06, 0.05, 2600, 2500, Wave::Square, 0.25); }},
      {"gong", [](Sound& s) { Clang(s, 140, 0.9, 9); }},
      {"catch1", [](Sound& s) { Impact(s, 120, 0.09, 1200, 10); s.Tone(0, 0.03, 2000, 2000, Wave::Square, 0.2); }},
      {"launcher", [](Sound& s) { Impact(s, 60, 0.15, 600, 11); Swish(s, 0.35, 500, 4000, 12); }},
      {"trap0", [](Sound& s) { s.Vibrato(0, 0.35, 300, 0.3, 22, Wave::Sine, 0.7); s.Burst(0, 0.03, 6000, 3000, 0.5, 13); }},
      {"count", [](Sound& s) { s.Tone(0, 0.08, 880, 880, Wave::Square, 0.35); }},
      {"timeout", [](Sound& s) { s.Tone(0, 0.45, 220, 210, Wave::Square, 0.4, 0.005); s.Tone(0, 0.45, 233, 222, Wave::Square, 0.3); }},
      {"down1", [](Sound& s) { Impact(s, 55, 0.4, 500, 14); s.Burst(0.15, 0.25, 300, 80, 0.5, 15); }},
  };
  // Blows of different weight.
  for (int k = 1; k <= 9; ++k) {
    // Heavier blows are lower, longer and duller. k = 1 gives 223 Hz, 0.105 s and brightness 3700;
    // k = 9 gives 87 Hz, 0.305 s and brightness 1300.
    const std::string name = "hit" + std::to_string(k);
    list.push_back({name, [k](Sound& s) {
                      Impact(s, 240.0 - 17 * k, 0.08 + 0.025 * k, 4000.0 - 300 * k, uint32_t(20 + k));
                      // Every third hit (3, 6, 9) gets an extra sharp crack on top.
                      if (k % 3 == 0) s.Burst(0, 0.03, 9000, 4000, 0.4, uint32_t(40 + k));
                    }});
  }
  // Weapons: swings through the air and blows of wood and metal in turn.
  for (int k = 1; k <= 16; ++k) {
    char name[16];
    // Names are zero-padded to two digits, "weapon01" to "weapon16", which fits the 16-byte buffer
    // with room to spare.
    std::snprintf(name, sizeof name, "weapon%02d", k);
    list.push_back({name, [k](Sound& s) {
                      // The three kinds rotate with k. Weapons 3, 6, 9, 12 and 15 clang, and 1, 4,
                      // 7, 10, 13 and 16 swish. The rest are wooden blows with a short square-wave
                      // knock.
                      switch (k % 3) {
                        case 0: Clang(s, 300 + 45 * k, 0.35 + 0.02 * k, uint32_t(50 + k)); break;
                        case 1: Swish(s, 0.18 + 0.015 * k, 400 + 30 * k, 3000 + 250 * k, uint32_t(50 + k)); break;
                        default: Impact(s, 200 + 15 * k, 0.12, 1500 + 200 * k, uint32_t(50 + k));
                                 s.Tone(0, 0.05, 700 + 40 * k, 500 + 30 * k, Wave::Square, 0.25);
                      }
                    }});
  }
  // Specials are numbered from 00 to 27, so unlike hits and weapons their numbering starts at
  // zero.
  for (int k = 0; k <= 27; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "special%02d", k);
    list.push_back({name, [k](Sound& s) { Shimmer(s, k); }});
  }
  return list;
}

}  // namespace

void WriteEffectSounds(Output& out) {
  for (const Effect& effect : Effects()) {
    Sound s;
    // Each effect is built into its own fresh Sound, so no recipe's layers carry over into the
    // next file.
    effect.make(s);
    // Normalise runs on the finished mix, before encoding, so a single call covers every layer the
    // recipe added.
    s.Normalise(0.8f);
    out.Write("Sounds/" + effect.name + ".wav", s.EncodeWav());
  }
}

}  // namespace datagen

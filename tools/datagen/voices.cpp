// Voice clips of the dialogue lines: a babble of vowel-like syllables made from a pulse train shaped
// by two resonances (a crude formant voice), one clip per line of the dialogue stores that speak. The length follows the length of the line; the pitch and the timbre follow the line
// number, so every clip differs.
#include <cmath>
#include <string>

#include "generators.h"
#include "output.h"
#include "synth.h"
#include "texts.h"

namespace datagen {

namespace {

constexpr double kTau = 6.283185307179586;

// Two-pole resonator.
struct Resonator {
  double a1 = 0, a2 = 0, gain = 0, y1 = 0, y2 = 0;
  void Tune(double freq, double width, int rate) {
    const double r = std::exp(-kTau * width / rate);
    a1 = 2 * r * std::cos(kTau * freq / rate);
    a2 = -r * r;
    gain = 1 - r;
  }
  double Step(double x) {
    const double y = gain * x + a1 * y1 + a2 * y2;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// Formants (F1, F2) of five vowels.
constexpr double kVowels[5][2] = {{750, 1200}, {300, 2300}, {350, 800}, {500, 1900}, {480, 900}};

Sound Voice(int line, int syllables) {
  Sound s;
  Noise noise(uint32_t(1000 + line));
  const double pitch = 120.0 + (line * 37) % 140;
  const double syllable = 0.11;
  const size_t total = size_t(syllables * syllable * s.rate()) + size_t(0.05 * s.rate());
  s.samples().assign(total, 0.0f);
  Resonator f1, f2;
  double phase = 0;
  for (int k = 0; k < syllables; ++k) {
    const int vowel = int((uint32_t(line) * 7u + uint32_t(k) * 3u + uint32_t(k * k)) % 5u);
    f1.Tune(kVowels[vowel][0], 90, s.rate());
    f2.Tune(kVowels[vowel][1], 120, s.rate());
    const size_t first = size_t(k * syllable * s.rate()), count = size_t(syllable * s.rate());
    // Sentence intonation: the pitch falls over the line, with a small rise on every third syllable.
    const double f0 = pitch * (1.15 - 0.3 * k / std::max(1, syllables)) * (k % 3 == 2 ? 1.08 : 1.0);
    for (size_t i = 0; i < count; ++i) {
      const double t = double(i) / double(count);
      phase += f0 / s.rate();
      const double pulse = phase - std::floor(phase) < 0.08 ? 1.0 : 0.0;
      // A consonant: noise at the start of the syllable.
      const double consonant = t < 0.18 && (k + line) % 2 == 0 ? noise.Next() * 0.6 : 0.0;
      const double envelope = std::sin(3.14159265 * std::min(1.0, t * 1.1));
      const double x = pulse * envelope + consonant * (1 - t / 0.18);
      s.samples()[first + i] += float(f1.Step(x) * 6 + f2.Step(x) * 4);
    }
  }
  s.Normalise(0.7f);
  return s;
}

// The number of characters of a line's text (the field between the first two commas).
int TextLength(const std::string& line) {
  const size_t a = line.find(','), b = a == std::string::npos ? a : line.find(',', a + 1);
  if (b == std::string::npos) return 0;
  int n = 0;
  for (size_t i = a + 1; i < b; ++i)
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++n;
  return n;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

void WriteVoices(Output& out) {
  // One voice per line of the stores that speak: the battle and story lines ("Sounds/serifu%d.wav"),
  // the loading screen and scene pages ("Sounds/quentei%d.wav") and the scenes' talk
  // ("Sounds/event%d.wav"). Each store has its own range of voices.
  struct Store {
    const char* source;
    const char* voice;
    int firstVoice;
  };
  for (const Store& store : {Store{"Speech/serifu.txt", "serifu", 0}, Store{"Speech/quendaltei.txt", "quentei", 500},
                             Store{"Speech/eventserifu.txt", "event", 700}}) {
    const auto lines = Lines(out.ReadSource(store.source));
    for (size_t k = 0; k < lines.size(); ++k) {
      const int syllables = std::max(2, std::min(12, TextLength(lines[k]) / 2 + 1));
      out.Write(std::string("Sounds/") + store.voice + std::to_string(k) + ".wav",
                Voice(store.firstVoice + int(k), syllables).EncodeWav());
    }
  }
}

}  // namespace datagen

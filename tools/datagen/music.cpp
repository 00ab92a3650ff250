// The music: short original tunes rendered by a small sequencer (a square-wave melody, a triangle bass
// and noise drums), 11025 Hz 16-bit mono to keep the files small. Each track with a loop point gets its
// loop file: the first line holds n, and the game restarts at byte trunc(n × 2.205), which is the first
// sample of the loop.
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "generators.h"
#include "output.h"
#include "synth.h"
#include "texts.h"

namespace datagen {

namespace {

// Samples are 16-bit mono, so one second of sound is 22050 bytes. A loop number n therefore marks
// byte n × 2.205, which is n/10000 seconds.
constexpr int kRate = 11025;

// All three parts of the intro must have as many tokens as each other, and so must the three parts
// of the loop. An empty intro puts the loop at the very start of the file.
struct Song {
  const char* name;
  // An eighth note lasts 30/bpm seconds; at 120 bpm that is 0.25 s.
  double bpm;               // quarter notes a minute; a token is an eighth note
  std::string intro[3];     // melody, bass, drums before the loop
  std::string loop[3];      // melody, bass, drums of the loop
  // This is false only for the short one-shot tunes, which get a .wav without a .txt.
  bool hasLoopFile;
};

// The token must already have passed IsNote. For example, "A4" gives semitone 9, octave 4 and midi
// 12×5+9 = 69, which is 440 Hz. "Bb1" gives 11−1 = 10 and midi 34.
double NoteFrequency(const std::string& token) {
  static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int semitone = kSemitone[token[0] - 'A'];
  size_t i = 1;
  if (token[i] == '#') ++semitone, ++i;
  if (token[i] == 'b') --semitone, ++i;
  const int octave = token[i] - '0';
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// The tokens of a part; "|" only marks bar lines for the reader.
std::vector<std::string> Tokens(std::string text) {
  // Bar lines become spaces, so "A4 . |B4" splits the same way as "A4 . B4".
  for (char& c : text)
    if (c == '|') c = ' ';
  std::istringstream in(text);
  std::vector<std::string> tokens;
  // The text is split on whitespace, so an empty part gives no tokens and no eighths.
  for (std::string t; in >> t;) tokens.push_back(t);
  return tokens;
}

// A note name: a letter A–G, an optional sharp or flat, an octave digit.
bool IsNote(const std::string& t) {
  // Only two- or three-character tokens qualify. A three-character token needs '#' or 'b' in the
  // middle, so "C#4" and "Bb1" pass while "H4" and "C##4" fail.
  if (t.size() < 2 || t.size() > 3 || t[0] < 'A' || t[0] > 'G') return false;
  if (t.size() == 3 && t[1] != '#' && t[1] != 'b') return false;
  return t.back() >= '0' && t.back() <= '9';
}

// The first token a part cannot play, or an empty text.
std::string BadToken(const std::string& part, bool drums) {
  for (const std::string& t : Tokens(part)) {
    // Drum parts may hold only k, h, s and "-". Pitched parts may hold only ".", "-" and note
    // names, so a drum letter in the bass is reported.
    const bool ok = drums ? (t == "k" || t == "h" || t == "s" || t == "-") : (t == "." || t == "-" || IsNote(t));
    if (!ok) return t;
  }
  return {};
}

// Renders one part starting at `start` seconds: notes held over "." tokens, "-" rests; drums use
// k (kick), h (hat), s (snare).
void RenderPart(Sound& s, const std::string& part, double start, double eighth, Wave wave, double volume, bool drums) {
  const auto tokens = Tokens(part);
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    // Each token takes one eighth by its index, so rests and hold marks move later notes on
    // exactly as notes do.
    const double at = start + double(i) * eighth;
    // Drum tokens ignore the wave and volume passed in; each drum has its own fixed tone or noise
    // settings.
    if (drums) {
      if (t == "k") s.Tone(at, 0.10, 110, 50, Wave::Sine, 0.3);
      // The noise seed comes from the token index, so hits in different places differ while the
      // output stays the same from run to run.
      if (t == "h") s.Burst(at, 0.04, 9000, 5000, 0.08, uint32_t(i + 1));
      if (t == "s") s.Burst(at, 0.10, 4000, 1500, 0.18, uint32_t(i + 7));
      continue;
    }
    // A "." after a note has already been added to that note's length; a leading "." and every "-"
    // stay silent.
    if (t == "." || t == "-") continue;
    size_t held = 1;
    while (i + held < tokens.size() && tokens[i + held] == ".") ++held;
    const double f = NoteFrequency(t);
    // The note sounds for 95% of its held length, leaving a short gap before the next one. For
    // example, "G4 . . ." at 96 bpm is held for 4 × 0.3125 × 0.95 = 1.1875 s.
    s.Tone(at, held * eighth * 0.95, f, f, wave, volume, 0.01);
  }
}

// This is the length of a part in eighths, counting notes, holds and rests alike.
size_t Eighths(const std::string& part) { return Tokens(part).size(); }

// The smallest n ≥ the ideal one whose byte offset trunc(n × 2.205) is exactly 2 × sample, with the
// product well away from a whole number (so the truncation cannot depend on rounding); the sample is
// moved forward until such an n exists.
std::pair<long, size_t> LoopNumber(size_t sample) {
  // Only m from n−1 to n+1 is tried, since m × 2.205 moves more than 2 bytes per step. For
  // example, the Menu intro ends at sample 27563 (byte 55126), which no m hits, and the search
  // moves on to sample 27569 with n 25006 (55138.23). With an empty intro, sample 0 fails because
  // 0 × 2.205 has no fraction, so the loop begins at sample 1 with n 1.
  for (;; ++sample) {
    const double bytes = 2.0 * double(sample);
    const long n = long(std::ceil(bytes / 2.205));
    for (long m = n - 1; m <= n + 1; ++m) {
      const double product = double(m) * 2.205;
      const double whole = std::floor(product);
      if (whole == bytes && product - whole > 0.05 && product - whole < 0.95) return {m, sample};
    }
  }
}

void WriteSong(Output& out, const Song& song) {
  for (int part = 0; part < 3; ++part)
    for (const std::string* text : {&song.intro[part], &song.loop[part]}) {
      const std::string bad = BadToken(*text, part == 2);
      if (!bad.empty()) {
        out.Fail(std::string("Bgms/") + song.name + ": cannot play '" + bad + "'");
        return;
      }
      // The melody is compared with itself, so it always passes. The bass and drums are compared
      // with the melody of their own section, intro or loop.
      if (Eighths(*text) != Eighths(part == 0 ? *text : (text == &song.intro[part] ? song.intro[0] : song.loop[0]))) {
        out.Fail(std::string("Bgms/") + song.name + ": the parts differ in length");
        return;
      }
    }
  const double eighth = 30.0 / song.bpm;
  const size_t introEighths = Eighths(song.intro[0]), loopEighths = Eighths(song.loop[0]);
  // This is the intro's length in samples, rounded half away from zero. It may be pushed a few
  // samples later so that the loop file can point at it exactly.
  const auto [n, loopSample] = LoopNumber(size_t(std::lround(introEighths * eighth * kRate)));
  // The loop is rendered from this possibly later start, so its first sample sits where the loop
  // number points.
  const double loopStart = double(loopSample) / kRate;
  Sound s(kRate);
  const Wave waves[3] = {Wave::Square, Wave::Triangle, Wave::Noise};
  const double volumes[3] = {0.3, 0.35, 1.0};
  for (int part = 0; part < 3; ++part) {
    // Intro and loop render into the same Sound; an intro note held past the loop start overlaps
    // the loop's first notes.
    RenderPart(s, song.intro[part], 0, eighth, waves[part], volumes[part], part == 2);
    RenderPart(s, song.loop[part], loopStart, eighth, waves[part], volumes[part], part == 2);
  }
  // The length is set to the loop start plus the loop's eighths. This pads the file with silence
  // or cuts off whatever rings past that point, so the file ends where the loop's last eighth
  // ends.
  s.samples().resize(loopSample + size_t(std::lround(loopEighths * eighth * kRate)), 0.0f);
  s.Normalise(0.75f);
  out.Write(std::string("Bgms/") + song.name + ".wav", s.EncodeWav());
  // The loop file holds only the number and one line end, converted to CR LF.
  if (song.hasLoopFile) out.Write(std::string("Bgms/") + song.name + ".txt", WithCrLf(std::to_string(n) + "\n"));
}

// Each entry becomes Bgms/<name>.wav. The three entries with empty intros have no loop file.
const Song kSongs[] = {
    {"Menu", 96,
     {"G4 . D5 . B4 . D5 .", "G2 . . . D3 . . .", "- - h - - - h -"},
     {"G5 . E5 D5 E5 . . - | D5 . B4 A4 B4 . D5 . | E5 . G5 . A5 G5 E5 . | D5 . . . - . . - |"
      "B4 . D5 E5 G5 . E5 D5 | E5 . D5 B4 A4 . G4 . | A4 . B4 D5 E5 . D5 B4 | G4 . . . - . . -",
      "G2 . . . D3 . . . | E2 . . . B2 . . . | C3 . . . G2 . . . | D3 . . . A2 . . . |"
      "G2 . . . D3 . . . | C3 . . . G2 . . . | D3 . . . A2 . . . | G2 . . . D3 . . .",
      "k - h - k - h - | k - h - k - h - | k - h - k - h - | k - h - k - h s |"
      "k - h - k - h - | k - h - k - h - | k - h - k - h - | k - h - k h s s"},
     true},
    {"Opening", 120,
     {"E4 . G4 . A4 . B4 . | D5 . E5 . G5 . A5 .", "E2 . E2 . E2 . E2 . | D2 . D2 . D2 . D2 .", "k - - - k - - - | k - k - k s k s"},
     {"B5 . A5 G5 E5 . G5 . | A5 . . G5 E5 . D5 . | E5 . D5 B4 A4 . B4 . | E5 . . . - . . - |"
      "G5 . A5 B5 D6 . B5 . | A5 . G5 E5 G5 . A5 . | B5 . A5 G5 E5 . D5 E5 | E5 . . . - . . -",
      "E2 . B2 . E2 . B2 . | C3 . G2 . C3 . G2 . | D3 . A2 . D3 . A2 . | E2 . B2 . E2 . B2 . |"
      "G2 . D3 . G2 . D3 . | A2 . E3 . A2 . E3 . | B2 . F#3 . B2 . F#3 . | E2 . B2 . E2 . E2 .",
      "k - h - s - h - | k - h - s - h - | k - h - s - h - | k - h - s - h h |"
      "k - h - s - h - | k - h - s - h - | k - h - s - h - | k k h - s s s s"},
     true},
    {"Map", 108,
     {"C5 . G4 . E4 . G4 .", "C3 . . . G2 . . .", "k - h - k - h -"},
     {"E5 . G5 . A5 . G5 E5 | D5 . C5 . D5 . . . | E5 . G5 . C6 . A5 G5 | A5 . . . - . . - |"
      "G5 . E5 . D5 . C5 . | D5 . E5 . G5 . E5 . | D5 . C5 . A4 . G4 . | C5 . . . - . . -",
      "C3 . G2 . C3 . G2 . | F2 . C3 . F2 . C3 . | C3 . G2 . A2 . E2 . | F2 . C3 . G2 . D3 . |"
      "C3 . G2 . C3 . G2 . | F2 . C3 . G2 . D3 . | F2 . C3 . G2 . D3 . | C3 . G2 . C3 . C3 .",
      "k - h - k - h - | k - h - k - h - | k - h - k - h - | k - h - k - h h |"
      "k - h - k - h - | k - h - k - h - | k - h - k - h - | k - h - k h h h"},
     true},
    {"Stage0", 132,
     {"D5 . . . A4 . . .", "D2 . D2 . D2 . D2 .", "k - s - k - s s"},
     {"D5 . F5 G5 A5 . G5 F5 | G5 . . A5 F5 . D5 . | C5 . D5 . F5 . G5 . | A5 . . . G5 . . . |"
      "A5 . C6 . A5 G5 F5 . | G5 . F5 . D5 . C5 . | D5 . F5 . G5 . A5 . | D5 . . . - . . -",
      "D2 . D3 . D2 . D3 . | G2 . G3 . G2 . G3 . | C2 . C3 . C2 . C3 . | A2 . A3 . A2 . A3 . |"
      "D2 . D3 . D2 . D3 . | G2 . G3 . G2 . G3 . | C2 . C3 . A2 . A3 . | D2 . D3 . D2 . D2 .",
      "k h s h k h s h | k h s h k h s h | k h s h k h s h | k h s h k k s s |"
      "k h s h k h s h | k h s h k h s h | k h s h k h s h | k k s s k s s s"},
     true},
    {"Stage1", 126,
     {"E5 . . . B4 . . .", "E2 . E2 . E2 . E2 .", "k - s - k - s s"},
     {"E5 . G5 A5 B5 . A5 G5 | A5 . . B5 G5 . E5 . | D5 . E5 . G5 . A5 . | B5 . . . A5 . . . |"
      "B5 . D6 . B5 A5 G5 . | A5 . G5 . E5 . D5 . | E5 . G5 . A5 . B5 . | E5 . . . - . . -",
      "E2 . E3 . E2 . E3 . | A2 . A3 . A2 . A3 . | D2 . D3 . D2 . D3 . | B2 . B3 . B2 . B3 . |"
      "E2 . E3 . E2 . E3 . | A2 . A3 . A2 . A3 . | D2 . D3 . B2 . B3 . | E2 . E3 . E2 . E2 .",
      "k h s h k h s h | k h s h k h s h | k h s h k h s h | k h s h k k s s |"
      "k h s h k h s h | k h s h k h s h | k h s h k h s h | k k s s k s s s"},
     true},
    {"Stage2", 112,
     {"A4 . E4 . C#4 . E4 .", "A2 . . . E2 . . .", "k - h - k - h -"},
     {"C#5 . E5 . F#5 . E5 C#5 | B4 . A4 . B4 . . . | C#5 . E5 . A5 . F#5 E5 | F#5 . . . - . . - |"
      "E5 . C#5 . B4 . A4 . | B4 . C#5 . E5 . C#5 . | B4 . A4 . F#4 . E4 . | A4 . . . - . . -",
      "A2 . E2 . A2 . E2 . | D2 . A2 . D2 . A2 . | A2 . E2 . F#2 . C#2 . | D2 . A2 . E2 . B2 . |"
      "A2 . E2 . A2 . E2 . | D2 . A2 . E2 . B2 . | D2 . A2 . E2 . B2 . | A2 . E2 . A2 . A2 .",
      "k - h - k - h - | k - h - k - h - | k - h - k - h - | k - h - k - h h |"
      "k - h - k - h - | k - h - k - h - | k - h - k - h - | k - h - k h h h"},
     true},
    {"Stage3", 138,
     {"F5 . . . C5 . . .", "F2 F2 F2 F2 F2 F2 F2 F2", "k - k - k - s s"},
     {"F5 . G#5 . C6 . A#5 G#5 | A#5 . . G#5 F5 . D#5 . | F5 . G#5 . A#5 . C6 . | D#6 . C6 . A#5 . . . |"
      "G#5 . A#5 . C6 . D#6 . | F6 . D#6 C6 A#5 . G#5 . | A#5 . G#5 . F5 . D#5 . | F5 . . . - . . -",
      "F2 F2 F2 F2 F2 F2 F2 F2 | C#2 C#2 C#2 C#2 C#2 C#2 C#2 C#2 | D#2 D#2 D#2 D#2 D#2 D#2 D#2 D#2 | C2 C2 C2 C2 C2 C2 C2 C2 |"
      "F2 F2 F2 F2 F2 F2 F2 F2 | C#2 C#2 C#2 C#2 C#2 C#2 C#2 C#2 | D#2 D#2 D#2 D#2 C2 C2 C2 C2 | F2 F2 F2 F2 F2 F2 F2 F2",
      "k h s h k h s h | k h s h k h s h | k h s h k h s h | k h s h k k s s |"
      "k h s h k h s h | k h s h k h s h | k h s h k h s h | k k s s k s s s"},
     true},
    {"Duel0", 144,
     {"E5 . . . B4 . . .", "E2 E2 E2 E2 E2 E2 E2 E2", "k - k - k - s s"},
     {"E5 . G5 . B5 . A5 G5 | A5 . . G5 E5 . D5 . | E5 . G5 . A5 . B5 . | D6 . B5 . A5 . . . |"
      "G5 . A5 . B5 . D6 . | E6 . D6 B5 A5 . G5 . | A5 . G5 . E5 . D5 . | E5 . . . - . . -",
      "E2 E2 E2 E2 E2 E2 E2 E2 | C2 C2 C2 C2 C2 C2 C2 C2 | D2 D2 D2 D2 D2 D2 D2 D2 | B1 B1 B1 B1 B1 B1 B1 B1 |"
      "E2 E2 E2 E2 E2 E2 E2 E2 | C2 C2 C2 C2 C2 C2 C2 C2 | D2 D2 D2 D2 B1 B1 B1 B1 | E2 E2 E2 E2 E2 E2 E2 E2",
      "k h s h k h s h | k h s h k h s h | k h s h k h s h | k h s h k k s s |"
      "k h s h k h s h | k h s h k h s h | k h s h k h s h | k k s s k s s s"},
     true},
    {"Duel1", 152,
     {"A4 . . . E5 . . .", "A1 A1 A1 A1 A1 A1 A1 A1", "k - s - k k s -"},
     {"A4 . C5 . E5 . D5 C5 | D5 . . C5 A4 . G4 . | A4 . C5 . D5 . E5 . | G5 . E5 . D5 . . . |"
      "C5 . D5 . E5 . G5 . | A5 . G5 E5 D5 . C5 . | D5 . C5 . A4 . G4 . | A4 . . . - . . -",
      "A1 A1 A1 A1 A1 A1 A1 A1 | F1 F1 F1 F1 F1 F1 F1 F1 | G1 G1 G1 G1 G1 G1 G1 G1 | E1 E1 E1 E1 E1 E1 E1 E1 |"
      "A1 A1 A1 A1 A1 A1 A1 A1 | F1 F1 F1 F1 F1 F1 F1 F1 | G1 G1 G1 G1 E1 E1 E1 E1 | A1 A1 A1 A1 A1 A1 A1 A1",
      "k s k s k s k s | k s k s k s k s | k s k s k s k s | k s k s k k s s |"
      "k s k s k s k s | k s k s k s k s | k s k s k s k s | k k s s k s s s"},
     true},
    {"Ending", 84,
     {"F4 . A4 . C5 . A4 .", "F2 . . . C3 . . .", "- - h - - - h -"},
     {"C5 . . A4 C5 . D5 . | F5 . . . E5 . C5 . | D5 . C5 . A4 . G4 . | A4 . . . - . . - |"
      "C5 . D5 . F5 . G5 . | A5 . . G5 F5 . D5 . | C5 . D5 . G4 . A4 . | F4 . . . - . . -",
      "F2 . . . C3 . . . | Bb1 . . . F2 . . . | D2 . . . A2 . . . | C2 . . . G2 . . . |"
      "F2 . . . C3 . . . | D2 . . . A2 . . . | Bb1 . . . C2 . . . | F2 . . . C3 . . .",
      "k - h - - - h - | k - h - - - h - | k - h - - - h - | k - h - - - h - |"
      "k - h - - - h - | k - h - - - h - | k - h - - - h - | k - - - - - - -"},
     true},
    {"Lose", 80,
     {"", "", ""},
     {"E5 . D5 . C5 . A4 . | G4 . . . E4 . . .", "A2 . . . F2 . . . | E2 . . . . . . .", "k - - - k - - - | k - - - - - - -"},
     false},
    {"DuelFinish", 120,
     {"", "", ""},
     {"C5 E5 G5 . C6 . G5 . | C6 . . . . . . .", "C3 . C3 . G2 . G2 . | C3 . . . . . . .", "k - s - k - s s | k - - - - - - -"},
     false},
    {"DuelDraw", 100,
     {"", "", ""},
     {"G4 . A4 . G4 . E4 . | D4 . . . G4 . . .", "C3 . . . A2 . . . | G2 . . . G2 . . .", "k - h - k - h - | k - - - - - - -"},
     false},
    {"Boss0", 150,
     {"A4 . . . E4 . . .", "A2 A2 A2 A2 A2 A2 A2 A2", "k - k - k - s s"},
     {"A5 . C6 . B5 A5 E5 . | G5 . A5 . E5 . D5 . | A5 . C6 . D6 C6 A5 . | G5 . E5 . A5 . . . |"
      "F5 . E5 . D5 . E5 . | C5 . D5 . E5 . G5 . | A5 . G5 E5 D5 . C5 . | A4 . . . B4 . C5 .",
      "A2 A2 A2 A2 A2 A2 A2 A2 | G2 G2 G2 G2 G2 G2 G2 G2 | F2 F2 F2 F2 F2 F2 F2 F2 | E2 E2 E2 E2 E2 E2 E2 E2 |"
      "D2 D2 D2 D2 D2 D2 D2 D2 | C2 C2 C2 C2 C2 C2 C2 C2 | F2 F2 F2 F2 G2 G2 G2 G2 | A2 A2 A2 A2 E2 E2 E2 E2",
      "k h s h k h s h | k h s h k h s h | k h s h k h s h | k h s h k k s s |"
      "k h s h k h s h | k h s h k h s h | k h s h k h s h | k k s h k k s s"},
     true},
    {"Boss1", 140,
     {"D5 . . . A4 . . .", "D2 . D2 . D2 . D2 .", "k - s - k - s s"},
     {"D5 F5 A5 . G5 F5 E5 . | F5 . D5 . C5 . A4 . | Bb4 . D5 . F5 . E5 D5 | E5 . . . A4 . . . |"
      "D5 F5 A5 . C6 . A5 . | G5 . F5 . E5 . C5 . | D5 . F5 . E5 . C5 . | D5 . . . - . . -",
      "D2 . D3 . D2 . D3 . | Bb1 . Bb2 . Bb1 . Bb2 . | G2 . G3 . G2 . G3 . | A2 . A3 . A2 . A3 . |"
      "D2 . D3 . D2 . D3 . | C2 . C3 . C2 . C3 . | Bb1 . Bb2 . A2 . A3 . | D2 . D3 . D2 . D2 .",
      "k - s - k k s - | k - s - k k s - | k - s - k k s - | k - s - k s s s |"
      "k - s - k k s - | k - s - k k s - | k - s - k k s - | k k s s k s s s"},
     true},
};

}  // namespace

void WriteMusic(Output& out) {
  // A song that fails its checks is reported and skipped; the songs after it are still written.
  for (const Song& song : kSongs) WriteSong(out, song);
}

}  // namespace datagen

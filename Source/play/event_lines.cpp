// One spoken line of stage play: a two-line balloon in the stage font with its voice, and the walk of
// a member's cursor through its lines.
#include "play/event_lines.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "play/spawn_fighter.h"
#include "shell/effect_sound.h"
#include "shell/startup_objects.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace play {

namespace {

const std::string kOpenBracket = "\x81\x75";

// Voices of the lines loaded at start; later lines are loaded each time they are said.
constexpr int32_t kVoicesLoadedAtStart = 36;

}  // namespace

void PlayLineVoice(int32_t n) {
  std::vector<EffectSound*>& voices = g_voiceLists[0];
  if (n < 0 || size_t(n) >= voices.size()) return;
  if (n >= kVoicesLoadedAtStart) {
    char path[EffectSound::kMaxPath + 1];
    std::snprintf(path, sizeof path, "Sounds/serifu%d.wav", int(n));
    delete voices[size_t(n)];  // nothing else holds the voice it replaces
    voices[size_t(n)] = new EffectSound(path);
  }
  if (EffectSound* voice = voices[size_t(n)]) voice->Play(false);
}

bool Quiet(const CScreenStage& s) {
  if (!s.balloons.empty()) return false;
  for (size_t i = 0; i < s.speakers.size() && i < 2; ++i)
    if (s.speakers[i]) return false;
  return true;
}

std::vector<int32_t> Candidates(const std::vector<int32_t>& lines, int32_t m) {
  std::vector<int32_t> out;
  for (size_t j = 0; j < lines.size(); ++j)
    if (lines[j] % 10 == m) out.push_back(int32_t(j));
  return out;
}

bool HasNextLine(const std::vector<int32_t>& cursors, const std::vector<int32_t>& candidates, int32_t k) {
  if (candidates.empty() || k < 0 || size_t(k) >= cursors.size()) return false;
  return cursors[size_t(k)] >= 0 && cursors[size_t(k)] <= candidates.back();
}

void SayMemberLine(CScreenStage& s, const Family& f, int32_t k, const std::vector<int32_t>& lines,
                   std::vector<int32_t>& cursors, const std::vector<int32_t>& candidates) {
  if (k < 0 || size_t(k) >= cursors.size()) return;
  int32_t& cursor = cursors[size_t(k)];
  if (size_t(k) < f.members.size() && cursor >= 0 && size_t(cursor) < lines.size()) {
    const int32_t person = ReplacePresetCharacter(s, f.members[size_t(k)]);
    if (person >= 0 && size_t(person) < s.charaNames.size())
      s.SpeakEventLine(s.charaNames[size_t(person)], lines[size_t(cursor)] / 10, f.speech);
  }
  for (size_t j = candidates.size(); j-- > 0;)
    if (candidates[j] == cursor) {
      cursor = j + 1 < candidates.size() ? candidates[j + 1] : -1;
      break;
    }
}

}  // namespace play

void CScreenStage::SpeakEventLine(const std::string& speaker, int32_t n, const Speech* store) {
  std::string line = speaker + play::kOpenBracket;
  static const std::string kNoText;
  line += store ? store->Text(n) : kNoText;
  // Only the first second-name mark, always player 1's name.
  std::string player;
  for (const Chara* c : charas)
    if (c->status->playerNo == 1) player = c->status->name;
  std::string second;
  ExpandSpeechLine(line, second, speaker, player, SecondNames::FirstOnly);
  play::PlayLineVoice(n);
  balloons.push_back(new SpeakChara(StageFont(), line, second));
  if (speakWait.empty()) speakWait.resize(2, 0);
  speakWait[0] = 500 / (std::max(speakSpeed, 0) + 1);
}

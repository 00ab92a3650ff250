/*
 * Builds and shows the spoken lines of the scenes. A line is read from the event store, prefixed
 * with the speaker and a quote, has its name marks filled and is split at its first "-". It is
 * then pushed as a balloon with its voice clip and wait. ComposeSceneLine gathers the names from
 * the stage's tables for ComposeLine, and SpeakSceneLine hands the result to ShowSceneLine, which
 * also advances eventIndex. The voice helpers own the clips in their list slots, so storing a clip
 * deletes the one it replaces.
 */
#include "scene/scene_lines.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "shell/effect_sound.h"
#include "shell/startup_objects.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace scene {
namespace {

// Each mark is matched and replaced as exactly ten bytes.
constexpr size_t kMarkBytes = 10;
constexpr std::array<int32_t, 4> kDefaultRows = {0, 2, 4, 5};
constexpr size_t kEventStore = 2;
constexpr size_t kEventVoices = 1;

// Every mark from the start on becomes `name`; the search goes on after the inserted name, so a name
// that holds the mark itself is not searched again.
void ReplaceEvery(std::string& text, const char* mark, const std::string& name) {
  size_t from = 0;
  for (size_t at; (at = text.find(mark, from, kMarkBytes)) != std::string::npos; from = at + name.size())
    text.replace(at, kMarkBytes, name);
}

}  // namespace

const std::string& NameOf(const std::vector<std::string>& names, int64_t row) {
  // The empty string is static, so the reference given for a row outside the table stays valid.
  // The 64-bit row lets -1 and any int32 choice through without wrapping.
  static const std::string none;
  return row >= 0 && size_t(row) < names.size() ? names[size_t(row)] : none;
}

bool HasSceneLine(const CScreenStage& s, int32_t lineNo) {
  return s.speeches.size() > kEventStore && s.speeches[kEventStore] && lineNo >= 0 &&
         size_t(lineNo) < s.speeches[kEventStore]->texts.size();
}

void ComposeLine(const std::string& speaker, const std::string& text, const std::string& leaderName,
                 const std::string* extraName, int32_t fixedIndent, std::string& line1, std::string& line2) {
  std::string line = speaker + kOpenQuote + text;
  // Only the first own-name mark is replaced, and the search covers the whole line, including the
  // speaker's name in front.
  if (const size_t at = line.find(kOwnNameMark, 0, kMarkBytes); at != std::string::npos)
    line.replace(at, kMarkBytes, speaker);
  ReplaceEvery(line, kLeaderMark, leaderName);
  if (extraName) ReplaceEvery(line, kExtraMark, *extraName);
  const size_t cut = line.find('-');
  if (cut == std::string::npos) {
    line1 = std::move(line);
    line2.clear();
    return;
  }
  // The indent is one blank plus either fixedIndent - 1 more or one per two bytes of the speaker's
  // name, rounded up. A 6-byte or 5-byte name gives 1 + 3 = 4 blanks, and fixedIndent 3 gives 3.
  line2 = kWideBlank;
  if (fixedIndent > 0) {
    for (int32_t k = 1; k < fixedIndent; ++k) line2 += kWideBlank;
  } else {
    for (size_t i = 0; i < speaker.size(); i += 2) line2 += kWideBlank;
  }
  // line2 takes the text after the "-" and line1 the text before it; the "-" itself appears in
  // neither.
  line2.append(line, cut + 1, std::string::npos);
  line1 = line.substr(0, cut);
}

int32_t ExtraRow(const std::vector<int32_t>& presetChoices) {
  // Example with presetChoices {3, 0}: slot 0 holds 3, so row becomes kDefaultRows[0] = 0. Slot 1
  // then holds 0, so row becomes 2, the result. Slots from the fifth on are never matched.
  int32_t row = 3;
  for (size_t i = 0; i < presetChoices.size(); ++i)
    if (presetChoices[i] == row && i < kDefaultRows.size()) row = kDefaultRows[i];
  return row;
}

void StoreVoice(std::vector<EffectSound*>& list, int32_t slot, const char* pattern) {
  if (slot < 0 || size_t(slot) >= list.size()) return;
  char path[EffectSound::kMaxPath + 1];
  // The pattern is filled with the slot number; snprintf cuts a path longer than kMaxPath.
  std::snprintf(path, sizeof path, pattern, slot);
  delete list[size_t(slot)];
  list[size_t(slot)] = new EffectSound(path);
}

void ReleaseVoice(std::vector<EffectSound*>& list, int32_t slot) {
  if (slot < 0 || size_t(slot) >= list.size()) return;
  delete list[size_t(slot)];
  list[size_t(slot)] = nullptr;
}

void PlayVoice(const std::vector<EffectSound*>& list, int32_t slot) {
  if (slot >= 0 && size_t(slot) < list.size() && list[size_t(slot)]) list[size_t(slot)]->Play(false);
}

void ShowSceneLine(CScreenStage& s, std::string line1, std::string line2, int32_t voiceNo) {
  StringChara* font = s.stringCharas2.empty() ? nullptr : s.stringCharas2[0];
  s.balloons.push_back(new SpeakChara(font, std::move(line1), std::move(line2)));
  PlayVoice(g_voiceLists[kEventVoices], voiceNo);
  // The wait list is grown to two entries before its first entry is set, as the frame code's
  // LineTime does. LineWait gives 560 / (speed + 1) frames; for example, speed 1 gives 280.
  if (s.speakWait.empty()) s.speakWait.resize(2, 0);
  s.speakWait[0] = LineWait(s.speakSpeed);
  ++s.eventIndex;
}

}  // namespace scene

void CScreenStage::ComposeSceneLine(const Chara& speaker, int32_t lineNo, int32_t extraRow, std::string& line1,
                                    std::string& line2) const {
  // A line the store does not hold shows an empty balloon.
  if (!scene::HasSceneLine(*this, lineNo)) {
    line1.clear();
    line2.clear();
    return;
  }
  const std::string& text = speeches[scene::kEventStore]->Text(lineNo);
  // With no party choices the row is -1, so the leader name is empty and every leader mark is
  // removed.
  const std::string& leader = scene::NameOf(charaNames, presetChoices.empty() ? -1 : presetChoices[0]);
  const std::string& extra = scene::NameOf(charaNames, extraRow);
  // A negative extraRow passes no extra name, so the extra marks stay in the text unchanged.
  scene::ComposeLine(speaker.status->name, text, leader, extraRow >= 0 ? &extra : nullptr, 0, line1, line2);
}

void CScreenStage::SpeakSceneLine(const Chara& speaker, int32_t lineNo, int32_t voiceNo, int32_t extraRow) {
  std::string line1, line2;
  // A line the store lacks still gets an empty balloon, its voice, its wait and an eventIndex
  // step.
  ComposeSceneLine(speaker, lineNo, extraRow, line1, line2);
  scene::ShowSceneLine(*this, std::move(line1), std::move(line2), voiceNo);
}

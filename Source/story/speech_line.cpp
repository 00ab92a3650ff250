// Expanding a dialogue text for a two-line balloon. The placeholders and the indent blank are the
// bitmap font's double-byte marks, matched and inserted byte for byte.
#include <string>

#include "game/screen_stage.h"
#include "text/yes_no_line.h"

namespace {

const std::string kSpeakerMark = "\x81\x9B\x81\x9B\x81\x9B\x81\x9B\x81\x9B";
const std::string kSecondNameMark = "\x81\xA2\x81\xA2\x81\xA2\x81\xA2\x81\xA2";
const std::string kIndentBlank = "\x81\x40";

}  // namespace

void CScreenStage::ExpandSpeechLine(std::string& line, std::string& secondLine, const std::string& speakerName,
                                    const std::string& secondName, SecondNames names, BreakRule breakRule) {
  // Only the first speaker mark is the speaker.
  if (size_t at = line.find(kSpeakerMark); at != std::string::npos) line.replace(at, kSpeakerMark.size(), speakerName);
  // Every second-name mark (or the first only); the search goes on behind the name put in.
  for (size_t at = line.find(kSecondNameMark); at != std::string::npos;
       at = line.find(kSecondNameMark, at + secondName.size())) {
    line.replace(at, kSecondNameMark.size(), secondName);
    if (names == SecondNames::FirstOnly) break;
  }
  const size_t cut = line.find('-');
  secondLine.clear();
  if (breakRule == BreakRule::QuestionLabels) {
    if (cut != std::string::npos) line.resize(cut);
    secondLine = text::YesNoLine();
    return;
  }
  if (cut == std::string::npos) return;
  // One cell for the opening bracket, then one per started pair of bytes of the name.
  const size_t cells = 1 + (speakerName.size() + 1) / 2;
  for (size_t i = 0; i < cells; ++i) secondLine += kIndentBlank;
  secondLine.append(line, cut + 1, std::string::npos);
  line.resize(cut);
}

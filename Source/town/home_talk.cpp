// What the named person and the story's characters say at home: the home talk of the visit's scenario
// entry, line by line, and the named person's fixed line of each step.
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "play/spawn_fighter.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "game/menus/menu_kit.h"
#include "town/home.h"

namespace town {

namespace hometalk_local {

HomeTexts MakeHomeTexts() {
  HomeTexts t;
  // The name in full-width letters, which the font draws (it has no cells for one-byte letters); the
  // label and the name keep their widths of five and four cells.
  t.label = enc::Gbk("Ｖｅｘｏ「");
  t.name = enc::Gbk("Ｖｅｘｏ");
  t.companionsRow = enc::Gbk("更换角色", 6);
  t.weaponsRow = enc::Gbk("更换", 0);
  t.storehouseRow = enc::Gbk("仓库", 12);
  t.leaveRow = enc::Gbk("离开", 6);
  t.bankRow = enc::Gbk("银行", 2);
  t.bagRow = enc::Gbk("背包", 4);
  t.doneRow = enc::Gbk("结束", 2);
  t.depositRow = enc::Gbk("存钱", 10);
  t.withdrawRow = enc::Gbk("取钱", 10);
  t.balanceLabel = enc::Gbk("银行", 2);
  t.purseLabel = enc::Gbk("随身", 6);
  t.storeRow = enc::Gbk("物品存放", 8);
  t.takeRow = enc::Gbk("物品取出", 8);
  t.empty = enc::Gbk("空的", 6);
  return t;
}

constexpr size_t kStoryLines = 1;  // the dialogue store of the story's lines

// The name of the first party member (the last chara on side 1), empty when there is none.
std::string FirstMemberName(const CScreenStage& s) {
  std::string name;
  for (const Chara* chara : s.charas)
    if (chara && chara->status && chara->status->side == 1) name = chara->status->name;
  return name;
}

// The fixed line of the shop dialogue store that a home step speaks, or -1.
int32_t StepText(int32_t step) {
  switch (step) {
    case kHomeGreeting: return 0;
    case kHomeGreetingLast: return 1;
    case kHomeLeaving: return 2;
    case kHomeLeavingLast: return 3;
    case kHomeCompanions:
    case kHomeWeapons: return 4;
    case kMemberMenu: return 135;
    case kBankMenu: return 136;
    case kBagMenu: return 137;
    case kDeposit:
    case kStoreItem: return 138;
    case kWithdraw:
    case kTakeItem: return 139;
    default: return -1;
  }
}

}  // namespace hometalk_local

const HomeTexts& HomeWords() {
  static const HomeTexts texts = hometalk_local::MakeHomeTexts();
  return texts;
}

bool HomeTalkHeld(const CScreenStage& s) {
  const int32_t entry = s.processRow;
  if (!tables::InRange(entry, s.processRows.size())) return true;
  return size_t(entry) < s.defeatedFamilies.size() && s.defeatedFamilies[size_t(entry)];
}

std::vector<int32_t> HomeTalkLineNumbers(const CScreenStage& s) {
  const std::vector<int32_t>* lines = tables::RowAt(s.homeTalkLines, s.eventTalkRow);
  return lines ? *lines : std::vector<int32_t>{};
}

int32_t HomeTalkSpeaker(const CScreenStage& s) {
  const int32_t row = tables::ValueAt(s.homeTalkCharas, s.eventTalkRow, int16_t(-1));
  if (row < 0) return -1;
  const int32_t speaker = play::ReplacePresetCharacter(s, row);
  return tables::InRange(speaker, s.charaNames.size()) ? speaker : -1;
}

bool HomeTalkPending(const CScreenStage& s) {
  return !HomeTalkHeld(s) && s.eventIndex >= 0 && size_t(s.eventIndex) < HomeTalkLineNumbers(s).size();
}

void ComposeHomeTalkLine(const CScreenStage& s, int32_t line, std::string& line1, std::string& line2) {
  const Speech* store = s.speeches.size() > hometalk_local::kStoryLines ? s.speeches[hometalk_local::kStoryLines] : nullptr;
  bool marked = false;
  if (store)
    for (int16_t m : store->markedLines) marked = marked || m == line;
  const int32_t speaker = HomeTalkSpeaker(s);
  const std::string name = speaker >= 0 ? s.charaNames[size_t(speaker)] : HomeWords().name;
  line1 = marked ? HomeWords().label : name + HomeWords().talkBracket;
  if (store) line1 += store->Text(line);
  CScreenStage::ExpandSpeechLine(line1, line2, name, hometalk_local::FirstMemberName(s), CScreenStage::SecondNames::FirstOnly);
  // A narrated line stands in the named person's own label, and its second line starts at the edge.
  if (marked && !line2.empty()) {
    const size_t indent = 2 * (1 + (name.size() + 1) / 2);
    line2.erase(0, std::min(indent, line2.size()));
  }
}

void HomeLines(CScreenStage& s) {
  if (s.modeStep == kHomeGreeting) StartTalk(s, 1, 52);
  std::string line1, line2;
  if (s.modeStep == kHomeGreeting && HomeTalkPending(s)) {
    ComposeHomeTalkLine(s, HomeTalkLineNumbers(s)[size_t(s.eventIndex)], line1, line2);
  } else {
    const int32_t text = hometalk_local::StepText(s.modeStep);
    if (text < 0 || s.endingTrigger1) return;
    std::string label = HomeWords().label;
    if (s.modeStep == kMemberMenu && s.currentChara && s.currentChara->status) label += s.currentChara->status->name;
    PlainLine(s, text, label, HomeWords().name, line1, line2);
  }
  s.balloons.push_back(new SpeakChara(menukit::Painter(s.stringCharas, 0), line1, line2));
}

}  // namespace town

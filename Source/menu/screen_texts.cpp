/*
 * Builds the texts of the skill, equipment, tactics, settings and revival screens once and hands
 * them out by reference. Make fills a ScreenTexts with the skill, equipment and tactics words,
 * then AddSettings and AddRevival add theirs. ScreenWords keeps the result in a function-local
 * static that is built on its first call. The settings rows are stored index by index in three
 * parallel lists: labels, option lines and value texts. ScreenGbkTexts walks those lists, together
 * with the other fields, to gather every text that is GBK throughout.
 */
#include "menu/screen_texts.h"

#include "platform/encoding.h"
#include "text/yes_no_line.h"

namespace ingame {

namespace {

using enc::Gbk;

// A text of the settings screen: padded with blanks to 30 bytes, and never with fewer than two.
std::string Padded(const char* utf8) {
  std::string text = Gbk(utf8);
  // A 12-byte text gets 18 blanks and reaches 30 bytes; a 29-byte text has room for only one, so
  // it gets the two-blank minimum and ends at 31 bytes.
  return text + std::string(text.size() + 2 > 30 ? 2 : 30 - text.size(), ' ');
}
std::vector<std::string> PaddedList(const std::vector<const char*>& words) {
  std::vector<std::string> texts;
  for (const char* word : words) texts.push_back(Padded(word));
  return texts;
}

void AddSettings(ScreenTexts& t) {
  t.settingLabels = PaddedList({"　　难度　　", "　　对话速度　　", "　　水流速度　　", "　　水流影响　　",
                                "　　场景武器上限　　", "　　杂鱼一次出现数　　", "　　杂鱼出现总数　　",
                                "　　习得特技　　", "　　　　全体攻击力　　", "　　　　全体防御力　　",
                                "　　　　全体硬度　　", "　　　敌人攻击判定　　"});
  // One option line is shared by the three strength rows 8 to 10, as levelValues below is shared
  // by their values.
  const std::string levels = Padded("低↓　　　　较低↓　　　普通　　　　较高↑　　　高↑");
  // Index k of this list must match index k of settingLabels; rows 4 to 6 are digit lines
  // converted with Cp932 and left unpadded.
  t.settingOptionLines = {Padded("试玩　　　　菜鸟　　　　简单　　　　普通　　　　较难　　　　困难　　　　地狱"),
                          Padded("慢　　　　　较慢　　　　普通　　　　较快　　　　快"),
                          Padded("无　　　　　慢　　　　　正常　　　　快　　　　　极快"),
                          Padded("无　　　　　少有　　　　有"),
                          enc::Cp932("４　　　５　　　６　　　７　　　８"),
                          enc::Cp932("１　　　２　　　３　　　４"),
                          enc::Cp932("　４　　　　１０　　　　２０"),
                          Padded("否　　　　　　　　　　　是"),
                          levels,
                          levels,
                          levels,
                          Padded("关　　　　　　　　　　　开")};
  const std::vector<std::string> levelValues = PaddedList({"低↓", "较低↓", "普通", "较高↑", "高↑"});
  // Rows 4 and 5 get no value texts, so readers draw their value as a digit; row 6 keeps its three
  // Cp932 values.
  t.settingValues = {PaddedList({"试玩", "菜鸟", "简单", "普通", "较难", "困难", "地狱"}),
                     PaddedList({"慢", "较慢", "普通", "较快", "快"}),
                     PaddedList({"无", "慢", "正常", "快", "极快"}),
                     PaddedList({"无", "少有", "有"}),
                     {},
                     {},
                     {enc::Cp932("　４"), enc::Cp932("１０"), enc::Cp932("２０")},
                     PaddedList({"否", "是"}),
                     levelValues,
                     levelValues,
                     levelValues,
                     PaddedList({"关", "开"})};
}

void AddRevival(ScreenTexts& t) {
  t.reviveTitle = Gbk("　　至今为止打倒的队伍　　", 12);
  t.reviveQuestion1 = Gbk("确定复活　吗？", 30);
  t.reviveQuestion2 = text::YesNoLine();
  t.revived = Gbk("已复活", 14);
  t.refused = Gbk("不能再复活了…", 20);
  t.teamSuffix = Gbk("队伍", 2);
}

// One row of options, each ten bytes: its name and full-width blanks, then the font's own blank.
std::string OptionRow(const std::vector<const char*>& padded) {
  std::string row;
  // Every entry but the last is followed by the separator, and the last is converted alone; the
  // list must not be empty, since back() is read.
  for (size_t k = 0; k + 1 < padded.size(); ++k) row += Gbk(padded[k]) + "\x81\x40";
  return row + Gbk(padded.back(), 6);
}

ScreenTexts Make() {
  ScreenTexts t;
  t.skillTitle = Gbk("　　　　　　的技能栏　　", 18);
  t.equipTitle = Gbk("　　特殊装备　", 16);
  t.equipLabels = {Gbk("巴士呼叫机", 6), Gbk("敌人血条显示", 4), Gbk("ＣＯＭ二人", 4), Gbk("ＣＯＭ三人", 6),
                   Gbk("队伍复活书", 4), Gbk("解除限制书", 6),   Gbk("属性上限书", 6)};
  t.tacticsTitle = Gbk("　　　　　　的战略　　", 8);
  t.personalityLabel = Gbk("性格　…　", 4);
  t.stateLabel = Gbk("状态　…", 8);
  t.playerControl = Gbk("控制　模式");
  t.comControl = Gbk("ＣＯＭ　模式");
  t.personalities = {Gbk("随心所欲", 4), Gbk("任性", 4),   Gbk("心情屋", 2), Gbk("普通", 10),
                     Gbk("玻璃心", 8),   Gbk("另类", 10), Gbk("危险", 10),  Gbk("协作", 12)};
  t.rowTitles = {Gbk("　攻击目标　　"), Gbk("　　　攻击样式　　", 8), Gbk("　　攻速　　", 4), Gbk("　　武器　　")};
  t.options = {
      {Gbk("近的", 6), Gbk("弱的", 6), Gbk("一样的", 4), Gbk("强的", 6), Gbk("不同的", 4), Gbk("委托", 4)},
      {Gbk("接近", 4), Gbk("远离", 4), Gbk("正常", 4), Gbk("委托", 4)},
      {Gbk("速攻", 4), Gbk("慢攻", 4), Gbk("正常", 4), Gbk("待机", 6), Gbk("委托", 4)},
      {Gbk("投掷", 6), Gbk("使用", 2), Gbk("正常", 4), Gbk("不用", 4), Gbk("委托", 4)},
  };
  t.optionRows = {
      OptionRow({"近的　　", "弱的　　", "一样的　", "强的　　", "不同的　", "委托"}),
      OptionRow({"接近　　", "远离　　", "正常　　", "委托"}),
      OptionRow({"速攻　　", "慢攻　　", "正常　　", "待机　　", "委托"}),
      OptionRow({"投掷　　", "使用　　", "正常　　", "不用　　", "委托"}),
  };
  AddSettings(t);
  AddRevival(t);
  return t;
}

}  // namespace

const ScreenTexts& ScreenWords() {
  // C++ runs this initialisation once, even when the first calls come at the same time.
  static const ScreenTexts texts = Make();
  return texts;
}

std::vector<std::string> ScreenGbkTexts() {
  const ScreenTexts& t = ScreenWords();
  std::vector<std::string> all = {t.skillTitle,  t.equipTitle,    t.tacticsTitle, t.personalityLabel,
                                  t.stateLabel, t.playerControl, t.comControl};
  // optionRows is not gathered here, only the single option names of each row.
  for (const auto* list : {&t.equipLabels, &t.personalities, &t.rowTitles}) all.insert(all.end(), list->begin(), list->end());
  for (const auto& row : t.options) all.insert(all.end(), row.begin(), row.end());
  // This relies on settingOptionLines and settingValues having at least as many rows as
  // settingLabels; AddSettings gives all three twelve.
  for (size_t row = 0; row < t.settingLabels.size(); ++row) {
    all.push_back(t.settingLabels[row]);
    // Rows 4 to 6 show Shift-JIS digits.
    if (row >= 4 && row <= 6) continue;
    all.push_back(t.settingOptionLines[row]);
    all.insert(all.end(), t.settingValues[row].begin(), t.settingValues[row].end());
  }
  for (const std::string* text : {&t.reviveTitle, &t.reviveQuestion1, &t.reviveQuestion2, &t.revived, &t.refused,
                                  &t.teamSuffix})
    all.push_back(*text);
  return all;
}

}  // namespace ingame

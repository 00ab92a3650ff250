/*
 * Carries out item use on a fighter's Status. UseItem reads the item's kind and price from the
 * catalogue lists and dispatches to a stat raise, an equipment raise with an item-effect flag, an
 * effect book, a special-equipment entry, a refill, lodging, the panacea's random boost or a
 * one-off action, and writes the lines to show into resultLines. UndoItem reverses only the
 * lasting kinds 0..9, 50..89 and 100..104. Both read the double-effect flag when they are called,
 * so the amount taken back follows the flag at undo time: a stat raised by 10 with the flag off is
 * lowered by 20 if the flag is on by then. The result texts are converted once, in a
 * function-local static.
 */
#include "catalogue/item_list.h"

#include <array>
#include <cmath>

#include "catalogue/number_text.h"
#include "chara/status.h"
#include "platform/encoding.h"
#include "shell/game_random.h"

int32_t g_itemEffectTimer = 0;

namespace {

using StatField = int16_t Status::*;

// Stat items, by kind: the field raised and the amounts at the prices 150 and 500.
constexpr StatField kStatFields[10] = {&Status::punch,   &Status::kick,  &Status::weaponSkill, &Status::throwing,
                                       &Status::agility, &Status::jump,  &Status::guard,       &Status::defence,
                                       &Status::spiritMax, &Status::staminaMax};
// Column 0 is the amount at price 150, column 1 at price 500; the last two kinds (spirit and
// stamina maxima) rise twice as much.
constexpr int kStatAmounts[10][2] = {{10, 30}, {10, 30}, {10, 30}, {10, 30}, {10, 30},
                                     {10, 30}, {10, 30}, {10, 30}, {20, 60}, {20, 60}};

// Equipment, kinds 50..89: the field raised, by how much, the item-effect flag switched on, and the line
// (after the user's name, or alone).
struct Passive {
  StatField field;
  int amount;
  // The index into user.itemEffects that the equipment switches on, and UndoItem switches off
  // again.
  int flag;
  // False for the lines that are shown without the user's name in front.
  bool withName;
  const char* line;
};
// Indexed by kind − 50. Example: kind 55 (entry 5) raises staminaMax by 40 × the multiplier, sets
// flag 5 and also starts the regeneration timer.
constexpr Passive kPassives[40] = {
    {&Status::agility, 20, 0, true, "的　敏捷　增加了２０！！        "},  // 50
    {&Status::agility, 20, 1, true, "的　敏捷　增加了２０！！        "},  // 51
    {&Status::kick, 20, 2, true, "的　脚力　增加了２０！！      "},  // 52
    {&Status::kick, 20, 3, true, "的　脚力　增加了２０！！      "},  // 53
    {&Status::jump, 20, 4, true, "　　的身体轻轻地运动…              "},  // 54
    {&Status::staminaMax, 40, 5, true, "的　体力最大值　增加了４０！！          "},  // 55
    {&Status::guard, 20, 35, true, "的　格挡　增加了２０！！        "},  // 56
    {&Status::punch, 20, 12, true, "的　拳力　增加了２０！！      "},  // 57
    {&Status::weaponSkill, 20, 24, true, "…                        "},  // 58
    {&Status::throwing, 20, 22, true, "　　获得技能的等级增加了！！        "},  // 59
    {&Status::defence, 20, 13, true, "　　被轻飘飘的感觉环绕着！！                  "},  // 60
    {&Status::spiritMax, 40, 14, true, "的　气力最大值　增加了４０！！        "},  // 61
    {&Status::defence, 20, 23, true, "的　防御力　增加了２０！！          "},  // 62
    {&Status::weaponSkill, 20, 20, true, "的　武器　增加了２０！！    "},  // 63
    {&Status::kick, 20, 21, true, "的　脚力　增加了２０！！      "},  // 64
    {&Status::throwing, 20, 25, true, "的　投掷　增加了２０！！        "},  // 65
    {&Status::jump, 20, 30, true, "的　跳跃　增加了２０！！    "},  // 66
    {&Status::punch, 20, 40, true, "的胳膊　充满着破坏性的力量…！！              "},  // 67
    {&Status::guard, 20, 29, true, "的　格挡　增加了２０！！        "},  // 68
    {&Status::spiritMax, 40, 47, true, "的　气力最大值　增加了４０！！        "},  // 69
    {&Status::staminaMax, 40, 28, true, "的　体力最大值　增加了４０！！          "},  // 70
    {&Status::agility, 20, 31, true, "　　大腿一种奇怪的感觉…      "},  // 71
    {&Status::agility, 20, 55, false, "在坡道上　↓↓滑动！！  "},  // 72
    {&Status::weaponSkill, 20, 32, true, "的　武器　增加了２０！！    "},  // 73
    {&Status::kick, 20, 33, false, "铁制的脚绊　很重…              "},  // 74
    {&Status::defence, 20, 34, true, "　　米饭吃起来更香了！！                  "},  // 75
    {&Status::throwing, 20, 36, true, "　　内部的力量觉醒了…              "},  // 76
    {&Status::throwing, 20, 38, true, "的　投掷　增加了２０！！        "},  // 77
    {&Status::spiritMax, 40, 41, true, "　　神奇的感觉…                            "},  // 78
    {&Status::defence, 20, 44, true, "　　克服了运动力学！！                  "},  // 79
    {&Status::jump, 20, 45, true, "的　跳跃　增加了２０！！    "},  // 80
    {&Status::guard, 20, 46, true, "的　防守破绽　被消除了！！        "},  // 81
    {&Status::staminaMax, 40, 48, true, "　　被轻松的氛围　包围了！！        "},  // 82
    {&Status::punch, 20, 49, true, "　　握紧了强大的拳头　充满了爱！！              "},  // 83
    {&Status::weaponSkill, 20, 51, true, "　　剑术觉醒了！！                            "},  // 84
    {&Status::staminaMax, 40, 52, false, "！！！                                            "},  // 85
    {&Status::guard, 20, 53, true, "　　美杜莎的笼子　寄居…！！        "},  // 86
    {&Status::punch, 20, 54, true, "　　财政困难这一问题压在心头！！          "},  // 87
    {&Status::jump, 20, 56, false, "装满剧毒的袋子　散发着不祥气息的剧毒在滴落…！！            "},  // 88
    {&Status::spiritMax, 40, 59, true, "　　获得了抵消技能效果的技能！！      "},  // 89
};

// Effect books, kinds 100..104: the flag switched on and the line shown alone.
struct EffectBook {
  int flag;
  const char* line;
};
// Indexed by kind − 100. Kind 101 sets flag 16, which is kDoubleEffectFlag, so stat items and
// equipment used after it count twice. Kind 102 pushes an empty line.
constexpr EffectBook kEffectBooks[5] = {
    {15, "从现在开始　属性提升２倍                        "},  // 100
    {16, "获得的道具效果变成２倍                            "},  // 101
    {17, ""},  // 102
    {18, "↑↑　可消除必杀技的效果！！                  "},  // 103
    {19, "从敌人那里获得的金钱变为２倍                    "},  // 104
};

constexpr int kDoubleEffectFlag = 16;   // doubles the stat changes of stat items and equipment
constexpr int kHeartyEaterFlag = 34;    // foods give half as much again
constexpr int kRegenerationKind = 55;   // also starts the stamina regeneration period
constexpr int32_t kRegenerationPeriod = 960;
constexpr int kLuck = 8;                // boost flag 8
constexpr int kBoostFlagCount = 9;

// The fixed texts of the result lines, converted once.
struct UseTexts {
  std::array<std::string, 10> statTexts;
  std::string amount10 = enc::Gbk("增加了１０！！  ");
  std::string amount30 = enc::Gbk("增加了３０！！  ");
  std::string amount20 = enc::Gbk("增加了２０！！  ");
  std::string amount60 = enc::Gbk("增加了６０！！  ");
  std::array<std::string, 40> passiveLines;
  std::array<std::string, 5> effectBookLines;
  std::array<std::string, 9> specialLines;  // kinds 150..158; empty where item use does nothing
  std::string possessive = enc::Gbk("的  ");
  std::string recovered = enc::Gbk("恢复了！！      ");
  std::string spiritLabel = enc::Gbk("气力        ");
  std::string spiritFull = enc::Gbk("气力已达最大！！            ");
  std::string staminaLabel = enc::Gbk("体力          ");
  std::string staminaFull = enc::Gbk("体力已达最大！！              ");
  std::string smile = enc::Gbk("　　微笑！！            ");
  std::string luckyStar = enc::Gbk("这是激动人心的片刻              ");
  std::string mastered = enc::Gbk("　　已掌握！！  ");
  std::string scabbard = enc::Gbk("…                                          ");
  std::string bomb = enc::Gbk("拿出了炸弹…            ");

  // The null entries (kinds 155 and 156) are skipped and stay empty strings.
  UseTexts() {
    static constexpr const char* kStatTexts[10] = {
        "的拳力        ",  // 0
        "的脚力        ",  // 1
        "的武器      ",  // 2
        "的投掷          ",  // 3
        "的敏捷          ",  // 4
        "的跳跃      ",  // 5
        "的格挡          ",  // 6
        "的防御              ",  // 7
        "的气力最大值          ",  // 8
        "的体力最大值            ",  // 9
    };
    static constexpr const char* kSpecialLines[9] = {
        "使用指针可以移动到喜欢的地方                ",  // 150: entry 0
        "可以看到敌人的属性                        ",  // 151: entry 1
        "可携带ＣＯＭ２人                    ",  // 152: entry 2
        "可携带ＣＯＭ３人                      ",  // 153: entry 3
        "全部复活至今为止打倒的敌人                    ",  // 154: entry 4
        nullptr,  // 155: not handled
        nullptr,  // 156: not handled
        "属性上限提升                            ",  // 157: entry 7
        "可任意降低属性                      ",  // 158: entry 8
    };
    for (size_t k = 0; k < statTexts.size(); ++k) statTexts[k] = enc::Gbk(kStatTexts[k]);
    for (size_t k = 0; k < passiveLines.size(); ++k) passiveLines[k] = enc::Gbk(kPassives[k].line);
    for (size_t k = 0; k < effectBookLines.size(); ++k) effectBookLines[k] = enc::Gbk(kEffectBooks[k].line);
    for (size_t k = 0; k < specialLines.size(); ++k) {
      if (kSpecialLines[k]) specialLines[k] = enc::Gbk(kSpecialLines[k]);
    }
  }
};

// This sits in this file's own anonymous namespace, so it is a separate function from the Texts of
// the description file.
const UseTexts& Texts() {
  static const UseTexts texts;
  return texts;
}

// The same kind ranges that UndoItem reverses; UseItem returns this value.
bool IsLasting(int32_t kind) { return (kind >= 0 && kind <= 9) || (kind >= 50 && kind <= 89) || (kind >= 100 && kind <= 104); }

// 2 while the user's double-effect flag is set, else 1.
int Multiplier(const Status& user) { return user.itemEffects[kDoubleEffectFlag] != 0 ? 2 : 1; }

// Signed 16-bit arithmetic, as the record's fields wrap.
void Raise(Status& user, StatField field, int amount) { user.*field = int16_t(user.*field + amount); }

// The entry of a per-move or per-state list, grown when the list is shorter than the index.
uint8_t& EntryOf(std::vector<uint8_t>& list, size_t index) {
  // New entries are zero. Example: a list of size 3 asked for index 7 grows to size 8.
  if (index >= list.size()) list.resize(index + 1);
  return list[index];
}

// Ends a recovery line: the full text when the value passes its maximum (which it is then capped to),
// else the label, the amount and "recovered".
void FinishRefill(std::string& line, int16_t& value, int16_t maximum, int32_t amount, const std::string& label,
                  const std::string& full) {
  const UseTexts& t = Texts();
  // Tested after the value has been raised. Example: stamina 90, maximum 100, refill 30 gives 120,
  // which is capped to 100, and the full text is shown without the amount. A value landing exactly
  // on the maximum still shows the amount.
  if (value > maximum) {
    value = maximum;
    line += full;
  } else {
    line += label + catalogue::NumberText(uint32_t(amount)) + t.recovered;
  }
}

std::string RefillSpirit(Status& user, int32_t amount) {
  const UseTexts& t = Texts();
  std::string line = user.name + t.possessive;
  // A fighter out of play keeps the same value, but still gets the recovery line.
  if (!user.outOfPlay) user.spirit = int16_t(user.spirit + amount);
  FinishRefill(line, user.spirit, user.spiritMax, amount, t.spiritLabel, t.spiritFull);
  return line;
}

std::string RefillStamina(Status& user, int32_t amount) {
  const UseTexts& t = Texts();
  std::string line = user.name + t.possessive;
  if (!user.outOfPlay) user.stamina = int16_t(user.stamina + amount);
  FinishRefill(line, user.stamina, user.staminaMax, amount, t.staminaLabel, t.staminaFull);
  return line;
}

// A food eaten with the hearty-eater flag: stamina becomes the whole part of itself plus 1.5 × the price.
std::string RefillStaminaHearty(Status& user, int32_t price) {
  const UseTexts& t = Texts();
  std::string line = user.name + t.possessive;
  // Example: stamina 50 and price 15 give trunc(72.5) = 72, and the line shows trunc(22.5) = 22.
  if (!user.outOfPlay) user.stamina = int16_t(int32_t(std::trunc(user.stamina + 1.5 * price)));
  FinishRefill(line, user.stamina, user.staminaMax, int32_t(std::trunc(1.5 * price)), t.staminaLabel,
               t.staminaFull);
  return line;
}

// Lodging: a fighter in play wakes with both values full.
std::string RestFully(Status& user, int16_t& value, int16_t maximum, const std::string& full) {
  if (!user.outOfPlay) value = maximum;
  return user.name + Texts().possessive + full;
}

// The panacea: one of eight stats raised for a while, a spirit or stamina refill, or luck.
void TimedBoost(Status& user, int32_t price) {
  // Grown to nine so that indexes 0..7 and kLuck (8) exist.
  if (user.switches.size() < size_t(kBoostFlagCount)) user.switches.resize(kBoostFlagCount);
  // Example: a Random() result of 16384 gives 16384 × 11 / 32768 = 5, which boosts agility. Below
  // 8 picks one of the first eight stat fields, 8 spirit, 9 stamina, and anything higher luck.
  int32_t r = Random() * 11 / 32768;
  if (r < 8) {
    // A stat already boosted is not raised again, but its message timer restarts. Example: the
    // panacea at price 50 raises the stat by 25.
    if (!user.switches[r]) {
      Raise(user, kStatFields[r], price / 2);
      user.switches[r] = true;
    }
    user.messageTimer = 3600;
  } else if (r == 8) {
    // Adds the whole price and caps the result at the maximum.
    user.spirit = int16_t(user.spirit + price);
    if (user.spirit > user.spiritMax) user.spirit = user.spiritMax;
  } else if (r == 9) {
    user.stamina = int16_t(user.stamina + price);
    if (user.stamina > user.staminaMax) user.stamina = user.staminaMax;
  } else {
    user.switches[kLuck] = true;
    user.messageTimer = 1800;
  }
}

}  // namespace

bool ItemList::UseItem(uint8_t* showEnemyGauges, int32_t item, Status* userRecord, std::vector<uint8_t>* specialItems) {
  // Lines from an earlier use are cleared here too, so the caller never shows stale text.
  if (!IsItemNumber(item)) {
    resultLines.clear();
    return false;
  }
  Status& user = *userRecord;
  const UseTexts& t = Texts();
  // Read before any effect is applied, so an item that sets flag 16 does not double itself.
  const int m = Multiplier(user);
  const int32_t kind = kinds[item];
  const int32_t price = prices[item];
  if (kind != 15) resultLines.clear();

  if (kind >= 0 && kind <= 9) {
    std::string line = user.name + t.statTexts[kind];
    bool bigStat = kind >= 8;
    // Example: item 68 (kind 8, price 500) raises spiritMax by 60 × the multiplier. Any other
    // price pushes the name line with no amount and changes nothing.
    if (price == 150) {
      line += bigStat ? t.amount20 : t.amount10;
      Raise(user, kStatFields[kind], kStatAmounts[kind][0] * m);
    } else if (price == 500) {
      line += bigStat ? t.amount60 : t.amount30;
      Raise(user, kStatFields[kind], kStatAmounts[kind][1] * m);
    }
    resultLines.push_back(line);
  } else if (kind >= 50 && kind <= 89) {
    const Passive& passive = kPassives[kind - 50];
    Raise(user, passive.field, passive.amount * m);
    // Set to 1 whatever it was before; UndoItem clears it to 0.
    user.itemEffects[passive.flag] = 1;
    if (kind == kRegenerationKind) user.setItemTimer(kRegenerationPeriod);
    const std::string& text = t.passiveLines[kind - 50];
    resultLines.push_back(passive.withName ? user.name + text : text);
  } else if (kind >= 100 && kind <= 104) {
    user.itemEffects[kEffectBooks[kind - 100].flag] = 1;
    resultLines.push_back(t.effectBookLines[kind - 100]);
  } else if (kind >= 150 && kind <= 158 && kind != 155 && kind != 156) {
    // The entry is kind − 150, and the list grows if needed. Example: item 201 is kind 151, so it
    // sets entry 1 and also turns on the enemy gauges.
    EntryOf(*specialItems, size_t(kind - 150)) = 2;
    if (kind == 151) *showEnemyGauges = 1;
    resultLines.push_back(t.specialLines[kind - 150]);
  } else {
    switch (kind) {
      case 10:
        resultLines.push_back(RefillSpirit(user, 2 * price));
        break;
      case 11:
        resultLines.push_back(user.itemEffects[kHeartyEaterFlag] ? RefillStaminaHearty(user, price)
                                                                 : RefillStamina(user, price));
        break;
      case 12:
        // The stamina line comes before the spirit line.
        resultLines.push_back(RestFully(user, user.stamina, user.staminaMax, t.staminaFull));
        resultLines.push_back(RestFully(user, user.spirit, user.spiritMax, t.spiritFull));
        break;
      case 13:
        resultLines.push_back(user.name + t.smile);
        TimedBoost(user, price);
        break;
      case 14:
        resultLines.push_back(RefillSpirit(user, price / 2));
        resultLines.push_back(RefillStamina(user, price / 2));
        break;
      case 15:
        resultLines.push_back(RefillStamina(user, price / 2));
        break;
      case 200:
        resultLines.push_back(t.luckyStar);
        // The lucky star's money effect runs for 481 frames of stage play.
        g_itemEffectTimer = 481;
        break;
      case 201:
        // Only a user with heldKind 0 gets the readied move. Any other user still gets one entry
        // in resultLines, an empty one.
        if (user.heldKind == 0) {
          user.specialMove = 12;
          resultLines.push_back(user.name + t.scabbard);
        } else {
          resultLines.emplace_back();
        }
        break;
      case 202:
        if (user.heldKind == 0) {
          user.specialMove = 17;
          resultLines.push_back(user.name + t.bomb);
        } else {
          resultLines.emplace_back();
        }
        break;
      case 250: {
        resultLines.push_back(user.name + t.possessive + names[item] + t.mastered);
        // Example: item 300 gives move 0. The check skips any kind-250 item numbered below 300.
        int32_t move = item - kFirstBook;
        if (move >= 0) {
          // Both lists grow if needed, and the entry is set to 2.
          EntryOf(user.learnedMoves, size_t(move)) = 2;
          EntryOf(user.masteredMoves, size_t(move)) = 2;
        }
        break;
      }
      default:
        break;  // a kind item use does not know: no change, no line
    }
  }
  return IsLasting(kind);
}

// The multiplier is read afresh, so it follows the double-effect flag as it is now, not as it was
// at use.
void ItemList::UndoItem(int32_t item, Status* userRecord, std::vector<uint8_t>* /*specialItems*/) {
  if (!IsItemNumber(item)) return;
  Status& user = *userRecord;
  const int m = Multiplier(user);
  const int32_t kind = kinds[item];
  const int32_t price = prices[item];
  if (kind >= 0 && kind <= 9) {
    if (price == 150) Raise(user, kStatFields[kind], -kStatAmounts[kind][0] * m);
    if (price == 500) Raise(user, kStatFields[kind], -kStatAmounts[kind][1] * m);
  } else if (kind >= 50 && kind <= 89) {
    const Passive& passive = kPassives[kind - 50];
    Raise(user, passive.field, -passive.amount * m);
    user.itemEffects[passive.flag] = 0;
    // Stops the regeneration period that UseItem started for kind 55.
    if (kind == kRegenerationKind) user.setItemTimer(0);
  } else if (kind >= 100 && kind <= 104) {
    user.itemEffects[kEffectBooks[kind - 100].flag] = 0;
  }
  // Refills, the timed boost, books, special equipment, the lucky star and readied actions stay.
}

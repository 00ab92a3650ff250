/*
 * Builds the one-line description of an item from its kind, price and take-away flag. The fixed
 * texts sit in a function-local static DescriptionTexts that is converted on the first call and
 * shared afterwards. Stat items, equipment and refills are composed from pieces. The other kinds
 * map to a single fixed text, or to an empty string when the kind has none.
 */
#include "catalogue/item_list.h"

#include <array>

#include "catalogue/number_text.h"
#include "platform/encoding.h"

namespace {

// The fixed texts of the descriptions, converted once. All are GBK except the plus sign and the stat
// items' amounts, which are the bitmap font's own Shift-JIS glyph keys.
struct DescriptionTexts {
  // Indexed by kind 0..9 and filled in the constructor body.
  std::array<std::string, 10> statLabels;
  std::string plus = enc::Cp932("＋");
  std::string amount10 = enc::Cp932("１０");
  std::string amount30 = enc::Cp932("３０");
  std::string amount20 = enc::Cp932("２０");
  std::string amount60 = enc::Cp932("６０");
  std::string spiritLabel = enc::Gbk("气力    ");
  std::string staminaLabel = enc::Gbk("体力      ");
  std::string bothLabel = enc::Gbk("气力和体力        ");
  std::string partyStaminaLabel = enc::Gbk("全体人员的体力      ");
  std::string recovers = enc::Gbk("恢复    ");
  std::string carried = enc::Gbk("　　打包        ");
  // Indexed by kind − 50; the trailing comments of kEquipment give the kind of each entry.
  std::array<std::string, 40> equipment;
  std::string lodging = enc::Gbk("气力和体力　全部恢复                ");
  std::string panacea = enc::Gbk("得到不可思议的效果！          ");
  std::string specialEquipment = enc::Gbk("特殊装备        ");
  std::string luckyStar = enc::Gbk("享受美妙的时刻吧              ");
  std::string scabbard = enc::Gbk("？？？                ");
  std::string bombBag = enc::Gbk("装弹药的袋子          ");
  std::string book = enc::Gbk("必杀技之书        ");

  // The member initialisers above have already run when the body starts, so only the two arrays
  // are left to fill here.
  DescriptionTexts() {
    static constexpr const char* kStatLabels[10] = {
        "拳头  ",
        "脚踢  ",
        "武器",
        "投掷    ",
        "敏捷    ",
        "跳跃",
        "格挡    ",
        "防御        ",
        "气力最大值    ",
        "体力最大值      ",
    };
    static constexpr const char* kEquipment[40] = {
        "敏捷＋２０    ",  // 50
        "敏捷＋２０    ",  // 51
        "脚力＋２０  ",  // 52
        "脚力＋２０  ",  // 53
        "跳跃＋２０",  // 54
        "体力最大值＋４０      ",  // 55
        "格挡＋２０    ",  // 56
        "拳力＋２０  ",  // 57
        "武器＋２０",  // 58
        "投掷＋２０    ",  // 59
        "防御＋２０        ",  // 60
        "气力最大值＋４０    ",  // 61
        "防御＋２０        ",  // 62
        "武器＋２０",  // 63
        "脚力＋２０  ",  // 64
        "投掷＋２０    ",  // 65
        "跳跃＋２０",  // 66
        "拳力＋２０  ",  // 67
        "格挡＋２０    ",  // 68
        "气力最大值＋４０    ",  // 69
        "体力最大值＋４０      ",  // 70
        "敏捷＋２０    ",  // 71
        "敏捷＋２０    ",  // 72
        "武器＋２０",  // 73
        "脚力＋２０  ",  // 74
        "防御＋２０        ",  // 75
        "投掷＋２０    ",  // 76
        "投掷＋２０    ",  // 77
        "气力最大值＋４０    ",  // 78
        "防御＋２０        ",  // 79
        "跳跃＋２０",  // 80
        "格挡＋２０    ",  // 81
        "体力最大值＋４０      ",  // 82
        "拳力＋２０  ",  // 83
        "武器＋２０",  // 84
        "体力最大值＋４０      ",  // 85
        "格挡＋２０    ",  // 86
        "拳力＋２０  ",  // 87
        "跳跃＋２０",  // 88
        "气力最大值＋４０    ",  // 89
    };
    for (size_t k = 0; k < statLabels.size(); ++k) statLabels[k] = enc::Gbk(kStatLabels[k]);
    for (size_t k = 0; k < equipment.size(); ++k) equipment[k] = enc::Gbk(kEquipment[k]);
  }
};

// Built on the first call. Initialisation of a function-local static happens once, even with
// concurrent callers, by the C++ rules.
const DescriptionTexts& Texts() {
  static const DescriptionTexts texts;
  return texts;
}

}  // namespace

std::string ItemList::GetDescription(int32_t item) const {
  // Checked before any list is indexed, since item numbers come from bags, storage and save files.
  if (!IsItemNumber(item)) return {};
  const DescriptionTexts& t = Texts();
  const int32_t kind = kinds[item];
  const int32_t price = prices[item];

  // The amount is printed with NumberText as unsigned. The carried text is added only for
  // take-away items. Example: kind 10 at price 5 shows the spirit label, 10 and the recovery text.
  auto refill = [&](const std::string& label, int32_t amount) {
    std::string text = label + catalogue::NumberText(uint32_t(amount)) + t.recovers;
    if (takeAway[item] == 1) text += t.carried;
    return text;
  };

  // The amount follows the price alone. Example: kind 8 at price 500 gives the label, plus and the
  // 60 text. A price other than 150 or 500 leaves the label and plus with no amount.
  if (kind >= 0 && kind <= 9) {
    std::string text = t.statLabels[kind] + t.plus;
    bool bigStat = kind >= 8;  // spirit and stamina maxima rise by twice as much
    if (price == 150) text += bigStat ? t.amount20 : t.amount10;
    if (price == 500) text += bigStat ? t.amount60 : t.amount30;
    return text;
  }
  // Maps kinds 50..89 onto entries 0..39.
  if (kind >= 50 && kind <= 89) return t.equipment[kind - 50];
  switch (kind) {
    case 10: return refill(t.spiritLabel, 2 * price);
    case 11: return refill(t.staminaLabel, price);
    case 12: return t.lodging;
    case 13: return t.panacea;
    // Integer halving: prices 50, 100 and 200 show 25, 50 and 100.
    case 14: return refill(t.bothLabel, price / 2);
    case 15: return refill(t.partyStaminaLabel, price / 2);
    // Kinds 155 and 156 are not listed, so they fall to the empty default.
    case 100: case 101: case 102: case 103: case 104:
    case 150: case 151: case 152: case 153: case 154: case 157: case 158:
      return t.specialEquipment;
    case 200: return t.luckyStar;
    case 201: return t.scabbard;
    case 202: return t.bombBag;
    case 250: return t.book;
    default: return {};
  }
}

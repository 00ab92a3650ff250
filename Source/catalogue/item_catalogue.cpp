/*
 * Fills the five parallel lists of ItemList from four constant tables: foods, medicines and
 * lodging with their own take-away flag and use-message suffix, the twenty stat items built from a
 * name grid, other items, and special-move books whose names come from BookName. Every row goes
 * through the constructor's define lambda, which writes all five lists at the same item number, so
 * a number no table lists keeps its defaults. Each name and suffix is converted with enc::Gbk
 * before it is stored. The kinds written here decide what UseItem does and what GetDescription
 * shows.
 */
#include "catalogue/item_list.h"

#include <string>
#include <utility>

#include "catalogue/book_names.h"
#include "platform/encoding.h"

namespace {

struct FoodItem {
  int number;
  const char* name;
  // Picks the effect in UseItem and the text in GetDescription: 10 refills spirit by 2 × price, 11
  // refills stamina by price, 12 is lodging, 13 is the panacea's random boost, 14 refills both by
  // price / 2, and 15 refills stamina by price / 2.
  int kind;
  int price;
  int takeAway;
  // Appended to the converted name to form the item's use message.
  const char* useSuffix;
};

struct OtherItem {
  int number;
  const char* name;
  int kind;
  int price;
};

// The name is not stored here; it comes from BookName, and every book gets kind 250.
struct BookItem {
  int number;
  int price;
};

// Foods, medicines and lodging: number, name, kind, price, take-away flag, suffix of the use message.
constexpr FoodItem kFoods[] = {
    {0, "面条  ", 11, 10, 0, "　　已吃完"},
    {1, "荞麦", 11, 10, 0, "　　已吃完"},
    {2, "番薯", 11, 20, 0, "　　已吃完"},
    {3, "炸面团  ", 11, 100, 0, "　　已吃完"},
    {4, "米饭", 11, 8, 0, "　　已吃完"},
    {5, "高汤", 11, 12, 0, "　　已喝完"},
    {6, "酱菜    ", 11, 3, 0, "　　已吃完"},
    {7, "三文鱼", 11, 50, 0, "　　已吃完"},
    {8, "烧鸡", 11, 250, 1, "　　已吃完"},
    {9, "米粉丸", 11, 15, 1, "　　已吃完"},
    {10, "小饭团    ", 11, 30, 1, "　　已吃完"},
    {11, "肉包子    ", 11, 80, 1, "　　已吃完"},
    {12, "住宿  ", 12, 0, 0, "一夜过去了！"},
    {13, "碘酒      ", 10, 5, 1, "　　已使用  "},
    {14, "创可贴    ", 10, 15, 1, "　　已使用  "},
    {15, "止痛药    ", 10, 30, 1, "　　已服用"},
    {16, "外敷草药      ", 10, 75, 1, "　　已使用  "},
    {17, "人参            ", 10, 125, 1, "　　已使用  "},
    {18, "万能药        ", 13, 50, 1, "　　已使用  "},
    {19, "葡萄糖", 10, 5, 0, "　　已喝完      "},
    {20, "膏药", 10, 10, 0, "　　已使用        "},
    {21, "复方药", 10, 20, 0, "　　已使用      "},
    {22, "爱心药", 10, 40, 0, "　　已使"},
    {23, "年糕", 11, 20, 1, "　　已吃完"},
    {24, "蜂蜜蛋糕", 11, 120, 1, "　　已吃完"},
    {25, "章鱼干", 11, 35, 1, "　　已吃完"},
    {26, "海带丝", 11, 45, 1, "　　已吃完"},
    {27, "炒栗", 11, 70, 1, "　　已吃完"},
    {28, "鲍鱼翅", 11, 200, 1, "　　已吃完"},
    {29, "功能饮料        ", 14, 50, 1, "　　已喝完  "},
    {30, "兴奋剂    ", 15, 80, 1, "　　已喝完  "},
    {31, "大功能饮料    ", 14, 100, 1, "　　已喝完  "},
    {32, "血清          ", 14, 200, 1, "　　已使用  "},
    {33, "烤鱼      ", 11, 30, 0, "　　已吃完"},
    {34, "药水瓶        ", 10, 100, 1, "　　已使用  "},
};

// Stat items: item 50 + k (price 150) and 60 + k (price 500) raise stat k.
constexpr const char* kStatItemNames[2][10] = {
    {"皮制拳套        ",
     "运动鞋          ",
     "毛线手套    ",
     "磨砂手套        ",
     "凉鞋          ",
     "软底鞋      ",
     "皮制臂铠        ",
     "普通毛衣    ",
     "小型相册        ",
     "快餐菜谱    "},
    {"铆钉手套      ",
     "功夫鞋        ",
     "暴走族手套  ",
     "棒球手套        ",
     "跑鞋          ",
     "忍者靴      ",
     "钢制臂铠        ",
     "军用上衣      ",
     "艺术相册      ",
     "火锅菜谱      "},
};

// Equipment, effect books, special equipment and special items: number, name, kind, price.
constexpr OtherItem kOthers[] = {
    {70, "雪地靴      ", 50, 700},
    {71, "泥地靴        ", 51, 700},
    {72, "沙地靴          ", 52, 700},
    {73, "雨靴            ", 53, 1000},
    {74, "凤凰羽        ", 54, 800},
    {75, "魔法内裤      ", 55, 2000},
    {76, "护身符          ", 56, 0},
    {77, "炸弹拳套        ", 57, 1000},
    {78, "防滑手套      ", 58, 1000},
    {79, "柔道兜裆布    ", 59, 1200},
    {80, "熔岩靴        ", 60, 1000},
    {81, "魔法上衣        ", 61, 2000},
    {82, "针尖护腕      ", 62, 800},
    {83, "星光手套      ", 63, 1200},
    {84, "飞踢技能书      ", 64, 1000},
    {85, "毒药手套      ", 65, 700},
    {86, "二段跳技能书", 66, 700},
    {87, "魔神的铁甲      ", 67, 1000},
    {88, "女神的护身符    ", 68, 1500},
    {89, "头巾          ", 69, 1000},
    {90, "寿司菜谱      ", 70, 200},
    {91, "溜冰鞋        ", 71, 400},
    {92, "定位器        ", 72, 1500},
    {93, "束衣带        ", 73, 250},
    {94, "铁的脚绊      ", 74, 300},
    {95, "潜能斗篷      ", 75, 1800},
    {96, "觉醒护肩        ", 76, 900},
    {97, "？？？        ", 77, 1500},
    {98, "？？？          ", 78, 500},
    {99, "？？？        ", 79, 600},
    {100, "轻质鞋        ", 80, 200},
    {101, "海绵肚兜      ", 81, 1200},
    {102, "漂浮斗篷      ", 82, 1000},
    {103, "忍耐铁甲      ", 83, 1100},
    {104, "斩铁的束衣带  ", 84, 2000},
    {105, "灭火的衣服    ", 85, 900},
    {106, "美杜莎护身符    ", 86, 600},
    {107, "铁甲            ", 87, 250},
    {108, "毒杀          ", 88, 2000},
    {109, "疯狂套装        ", 89, 2500},
    {150, "２倍成长书  ", 100, 2000},
    {151, "２倍特效书    ", 101, 5000},
    {152, "魔法眼镜      ", 102, 3000},
    {153, "控物术　消除技能", 103, 0},
    {154, "淘金术技能书  ", 104, 3000},
    {200, "滴滴打车        ", 150, 3000},
    {201, "血条显示书      ", 151, 300},
    {202, "ＣＯＭ二人技能", 152, 30000},
    {203, "ＣＯＭ三人技能书", 153, 50000},
    {204, "无尽挑战书    ", 154, 7000},
    {205, "模拟之书      ", 155, 50000},
    {206, "战术之书      ", 156, 50000},
    {207, "潜力发掘书      ", 157, 50000},
    {208, "洗点技能书      ", 158, 1000},
    {209, "分配之书      ", 159, 1000},
    {250, "幸运之星        ", 200, 50},
    {251, "剑鞘          ", 201, 0},
    {252, "弹药袋      ", 202, 2000},
    {253, "Orbu之种    ", 203, 1500},
};

// Special-move books: item number and price.
constexpr BookItem kBooks[] = {
    {300, 600}, {301, 600}, {302, 1000}, {303, 500}, {304, 500}, {305, 500}, {306, 800}, {307, 800},
    {308, 1500}, {309, 1000}, {310, 1000}, {311, 800}, {312, 800}, {313, 800}, {314, 1200}, {315, 800},
    {316, 800}, {317, 1200}, {318, 800}, {319, 1000}, {320, 1000}, {321, 800}, {322, 1500}, {323, 9999},
    {324, 9999}, {347, 800}, {348, 800}, {349, 800}, {350, 800}, {351, 500}, {354, 300}, {356, 1000},
    {360, 1000}, {362, 800}, {367, 1500}, {374, 1000}, {377, 1500}, {380, 800}, {381, 500}, {386, 1200},
    {387, 300}, {388, 1000}, {392, 1200}, {393, 800}, {394, 800}, {395, 500}, {396, 800}, {397, 1000},
    {399, 300}, {406, 400}, {407, 700},
};

// Its message is written after the food loop, because define has already stored name plus suffix
// for it.
constexpr int kLodging = 12;  // its use message is a text of its own, without the item's name

}  // namespace

// Each list is sized to kItemCount (500) before any define call, so every table number must stay
// below 500; the largest used is 407.
ItemList::ItemList()
    : names(kItemCount), kinds(kItemCount), prices(kItemCount), takeAway(kItemCount), useMessages(kItemCount) {
  // Every number without an item keeps the empty name and message, kind 0, price 0 and flag 0.
  auto define = [&](int number, std::string name, int kind, int price, int carried, const std::string& suffix) {
    // The name is moved into the list first, and the use message below is then built from
    // names[number], since the moved-from parameter can no longer be relied on.
    names[number] = std::move(name);
    kinds[number] = kind;
    prices[number] = price;
    takeAway[number] = carried;
    // Use message = converted name + converted suffix. Example: item 0 gets its name followed by
    // its own suffix.
    useMessages[number] = names[number] + suffix;
  };
  // Converted once and shared by every item outside the food table.
  const std::string usedSuffix = enc::Gbk("　　已使用  ");

  for (const FoodItem& item : kFoods) {
    define(item.number, enc::Gbk(item.name), item.kind, item.price, item.takeAway, enc::Gbk(item.useSuffix));
  }
  // Replaces the name + suffix that define wrote for item 12. It must come after the food loop, or
  // that loop would overwrite it.
  useMessages[kLodging] = enc::Gbk("一夜过去了！");

  // k is both the kind and the stat index. Example: k = 8 gives item 58 (price 150) and item 68
  // (price 500), both kind 8. UseItem and GetDescription tell the two apart only by price, so a
  // stat item priced other than 150 or 500 raises nothing and shows no amount.
  for (int k = 0; k < 10; ++k) {
    define(50 + k, enc::Gbk(kStatItemNames[0][k]), k, 150, 1, usedSuffix);
    define(60 + k, enc::Gbk(kStatItemNames[1][k]), k, 500, 1, usedSuffix);
  }
  // All of these get the take-away flag 1 and the shared suffix.
  for (const OtherItem& item : kOthers) define(item.number, enc::Gbk(item.name), item.kind, item.price, 1, usedSuffix);
  for (const BookItem& book : kBooks) {
    // The name index is the item number minus 300; example: item 347 uses BookName(47). Kind 250
    // makes UseItem mark move number − 300 as learned and mastered. Numbers skipped in kBooks stay
    // empty.
    define(book.number, BookName(book.number - kFirstBook), 250, book.price, 1, usedSuffix);
  }
}

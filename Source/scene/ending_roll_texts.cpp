/*
 * Builds the encoded texts of the ending's rolls: the cast names and heading, the
 * special-appearance labels, the staff credits and the game-over line. The tables are held as
 * string views; the cast names and labels are converted to GBK, and the staff headings and handles
 * to Shift-JIS (Cp932). Rolls() builds the whole set on its first call in a function-local static
 * and returns that same object to every later caller, so the conversion runs once per program.
 * RollCaption is separate and gives the dotted, blank-padded caption that stands in the width of a
 * name.
 */
#include "scene/ending_roll_texts.h"

#include <array>
#include <string_view>

#include "platform/encoding.h"

namespace scene {
namespace {

// The cast in the order of the roll: the story's people (a two-character name with a blank between
// family and given name, as credits set them), the townspeople, the four gangs and their members, the
// last boss zoomed in, and the old shopkeeper's special appearance.
constexpr std::array<std::string_view, kCastCount> kCastNames = {
    "林　远", "苏　晴", "白　石", "夏　铃",                                      // 1-4
    "雷　虎", "墨　川", "秦　风", "秦　山",                                      // 5-8
    "秦　烈", "柳　青",                                                          // 9-10
    "欧阳岚", "上官燕", "慕容雪", "东方晓", "诸葛青", "南宫羽",                  // 11-16
    "王　珂", "冯　远", "陈　默", "褚　亮", "卫　青", "蒋　平",                  // 17-22
    "沈　舟", "韩　梅", "杨　帆", "朱　雀", "秦　岭", "尤　川", "许　诺", "何　安",  // 23-30
    "吕　成", "施　云", "张　弛", "孔　明", "曹　阳", "严　冬", "华　山", "金　鹏",  // 31-38
    "魏　来", "陶　然", "姜　维", "戚　光",                                      // 39-42
    "谢　岚", "黑狼帮众", "铁拳会众",                                            // 43-45
    "卖花姑娘", "说书人", "吴　伯",                                              // 46-48, special appearances
    "青蛇团众", "山野会众", "阿　狼", "阿　豹", "阿　虎", "铁　牙",              // 49-54
    "黑　爪", "铁　臂",                                                          // 55-56
    "铁　腿", "钢　拳", "青　鳞",                                                // 57-59
    "绿　影", "碧　水", "翠　山", "石　头", "大　山", "春　生",                  // 60-65
    "金　子", "小　蛇", "小　蝎",                                                // 66-68
    "韩　冬",                                                                    // 69
    "钱　老掌柜",                                                                // 70
};
// Converted on its own into specialGivenName, apart from the full cast entry that contains it.
constexpr std::string_view kSpecialGivenName = "老掌柜";

// One staff credit: the heading, the y at which it is drawn, and the handle under it, which is
// empty for the opening and closing lines.
struct CreditSource {
  std::string_view heading;
  int32_t y;
  std::string_view handle;
};
constexpr std::array<CreditSource, kStaffCreditCount> kCredits = {{
    {"ＳＴＡＦＦ", 432, ""},
    {"ＰＲＯＧＲＡＭＭＥＤ　ＢＹ", 416, "ＴＯＲＶＡ"},
    {"ＤＥＳＩＧＮ　ＡＲＲＡＮＧＥＤ　ＢＹ", 416, "ＭＩＲＥＬ"},
    {"ＭＵＳＩＣ　ＡＲＲＡＮＧＥＤ　ＢＹ", 416, "ＯＳＫＡＮ"},
    {"Ｓ．Ｅ．　ＡＲＲＡＮＧＥＤ　ＢＹ", 416, "ＲＵＤＩＫ"},
    {"ＳＰＥＣＩＡＬ　ＴＨＡＮＫＳ", 416, "ＰＩＸＥＬ　ＦＯＸ"},
    {"ＳＰＥＣＩＡＬ　ＴＨＡＮＫＳ", 416, "ＢＬＵＥＯＷＬ"},
    {"ＳＰＥＣＩＡＬ　ＴＨＡＮＫＳ", 416, "ＱＵＩＬＬＥＮ"},
    {"ＳＰＥＣＩＡＬ　ＴＨＡＮＫＳ", 416, "ＳＴＯＮＥ　ＫＥＹ"},
    {"ＳＰＥＣＩＡＬ　ＴＨＡＮＫＳ", 416, "ＴＨＥ　ＳＵＮＤＡＹ　ＣＲＥＷ"},
    {"ＴＯＴＡＬ　ＭＡＮＡＧＥＤ　ＢＹ", 416, "ＨＥＬＶＡ"},
    {"ＴＨＡＮＫ　ＹＯＵ　ＦＲＯＭ　ＴＨＥ　ＭＯＲＶＡＮＴＩＳ　ＴＥＡＭ", 432, ""},
}};

// The cast keeps kCastNames' order, so an index into t.cast is the same as an index into the
// table; the staff credits likewise keep kCredits' order.
RollTexts MakeRollTexts() {
  RollTexts t;
  t.castHeading = enc::Gbk("出演");
  for (std::string_view name : kCastNames) t.cast.push_back(enc::Gbk(name));
  t.specialGivenName = enc::Gbk(kSpecialGivenName);
  t.specialLabel = enc::Gbk("特别出演");
  t.specialLabelZoom = enc::Gbk("特別出演");
  // An empty handle stays an empty string and is not converted, so callers can test it with
  // empty().
  for (const CreditSource& c : kCredits)
    t.staff.push_back({enc::Cp932(c.heading), c.y, c.handle.empty() ? std::string() : enc::Cp932(c.handle)});
  t.gameOver = enc::Gbk("游戏结束");
  return t;
}

}  // namespace

// A function-local static is built on the first call, and C++11 and later initialise it once even
// with concurrent callers; every later call returns a reference to that same object.
const RollTexts& Rolls() {
  static const RollTexts texts = MakeRollTexts();
  return texts;
}

// Gives the dot followed by blanks, at least dot.size() + 2 bytes long. If the dot takes 2 bytes,
// a 6-byte name gives the dot plus 4 blanks (6 bytes), while a 3- or 4-byte name gives the dot
// plus 2 blanks (4 bytes).
std::string RollCaption(size_t nameBytes) {
  static const std::string dot = enc::Gbk("．");
  return dot + std::string(nameBytes > dot.size() + 2 ? nameBytes - dot.size() : 2, ' ');
}

}  // namespace scene

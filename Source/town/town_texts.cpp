#include "town/town_texts.h"

#include "platform/encoding.h"

namespace town {

std::string TownText(const char* utf8, size_t blanks) { return enc::Gbk(utf8, blanks); }

namespace {

TownTexts Make() {
  TownTexts t;
  t.header = TownText("　　选项　　", 4);
  t.clerkLabel = TownText("店员「", 2);
  t.clerkName = TownText("店员", 2);
  t.mysteriousLabel = TownText("神秘人「", 4);
  t.mysteriousName = TownText("神秘人", 4);
  t.yesNo = TownText("　　　　　是　　　　　　　否", 16);
  t.possessive = TownText("的", 2);
  t.obtained = TownText("　　已获得", 4);
  t.cancelRow = TownText("取消", 4);
  t.declineRow = TownText("不了", 6);
  t.tokenUnit = TownText("枚", 2);
  t.spiritLabel = TownText("气力", 4);
  t.staminaLabel = TownText("体力", 6);
  return t;
}

}  // namespace

const TownTexts& Texts() {
  static const TownTexts texts = Make();
  return texts;
}

}  // namespace town

#include "town/town_texts.h"

#include "platform/encoding.h"

namespace town {

namespace {

std::string G(const char* utf8, size_t blanks = 0) { return enc::Gbk(utf8) + std::string(blanks, ' '); }

TownTexts Make() {
  TownTexts t;
  t.header = G("　　选项　　", 4);
  t.clerkLabel = G("店员「", 2);
  t.clerkName = G("店员", 2);
  t.mysteriousLabel = G("神秘人「", 4);
  t.mysteriousName = G("神秘人", 4);
  t.yesNo = G("　　　　　是　　　　　　　否", 16);
  t.possessive = G("的", 2);
  t.obtained = G("　　已获得", 4);
  t.cancelRow = G("取消", 4);
  t.declineRow = G("不了", 6);
  t.tokenUnit = G("枚", 2);
  t.spiritLabel = G("气力", 4);
  t.staminaLabel = G("体力", 6);
  return t;
}

}  // namespace

const TownTexts& Texts() {
  static const TownTexts texts = Make();
  return texts;
}

}  // namespace town

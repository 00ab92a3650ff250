/*
 * Builds the town's fixed GBK words once, with the shared yes/no line, and hands them out by
 * reference.
 */
#include "town/town_texts.h"

#include "platform/encoding.h"
#include "text/yes_no_line.h"

namespace town {

namespace {

TownTexts Make() {
  TownTexts t;
  t.header = enc::Gbk("　　选项　　", 4);
  t.clerkLabel = enc::Gbk("店员「", 2);
  t.clerkName = enc::Gbk("店员", 2);
  t.mysteriousLabel = enc::Gbk("神秘人「", 4);
  t.mysteriousName = enc::Gbk("神秘人", 4);
  t.yesNo = text::YesNoLine();
  t.possessive = enc::Gbk("的", 2);
  t.obtained = enc::Gbk("　　已获得", 4);
  t.cancelRow = enc::Gbk("取消", 4);
  t.declineRow = enc::Gbk("不了", 6);
  t.tokenUnit = enc::Gbk("枚", 2);
  t.spiritLabel = enc::Gbk("气力", 4);
  t.staminaLabel = enc::Gbk("体力", 6);
  return t;
}

}  // namespace

const TownTexts& Texts() {
  // Built on the first call; every later call returns the same object.
  static const TownTexts texts = Make();
  return texts;
}

}  // namespace town

/*
 * Builds the one table of menu words and hands it out. Make converts every field through Gbk and
 * joins the option row's four words with raw two-byte separators that are appended after
 * conversion. Texts keeps the result in a function-local static, so the conversion runs once, on
 * the first call, and every caller reads the same object. GbkTexts flattens the single GBK strings
 * and then the four label lists into one vector, and adds the option row's words converted again
 * on their own.
 */
#include "menu/ingame_texts.h"

#include "platform/encoding.h"
#include "text/yes_no_line.h"

namespace ingame {

namespace {

using enc::Gbk;

MenuTexts Make() {
  MenuTexts t;
  t.bagTitle = Gbk("　　　　　　的背包物品　　", 12);
  t.emptyBag = Gbk("空的", 6);
  t.optionRow = Gbk("使用　　　") + "\x81\x40" + Gbk("取消　　　") + "\x81\x40" + Gbk("转让　　　") + "\x81\x40" +
                Gbk("丢弃", 14);
  t.possessive = Gbk("的", 2);
  t.takenOff = Gbk("已取下…", 6);
  t.discarded = Gbk("已丢弃…", 4);
  t.gaveTo = Gbk("…", 2);
  t.given = Gbk("已转让…", 6);
  t.bagFull = Gbk("的随身物品栏已满…", 12);
  t.bookTitle = Gbk("必杀技之书", 8);
  t.playerLabels = {Gbk("１Ｐ"), Gbk("２Ｐ"), Gbk("３Ｐ"), Gbk("４Ｐ")};
  t.partnerLabels = {Gbk("１Ｃ"), Gbk("２Ｃ"), Gbk("３Ｃ"), Gbk("４Ｃ")};

  t.statusTitle = Gbk("　　　　　　的属性状态　　", 6);
  t.confirmLine1 = Gbk("确定要降低属性吗？", 18);
  t.confirmLine2 = text::YesNoLine();
  t.overallLabel = Gbk("综合属性", 6);
  t.styleLabel = Gbk("ＣＯＭ的流派", 6);
  t.fullStop = Gbk("．", 4);
  t.statusLabels = {Gbk("拳力", 2), Gbk("脚力", 2), Gbk("武器"),    Gbk("投掷", 4), Gbk("敏捷", 4),
                    Gbk("跳跃"),    Gbk("格挡", 4), Gbk("防御", 8), Gbk("气力", 4), Gbk("体力", 6)};

  t.growthTitle = Gbk("　　　　　　的成长属性分配　　", 16);
  t.pointsLeft = Gbk("剩余点");
  t.finish = Gbk("结束", 2);
  t.percent = Gbk("％");
  t.growthLabels = {Gbk("拳力", 2), Gbk("脚力", 2), Gbk("武器"),    Gbk("投掷", 4), Gbk("气力", 4),
                    Gbk("体力", 6), Gbk("敏捷", 4), Gbk("跳跃"),    Gbk("格挡", 4), Gbk("防御", 8)};
  return t;
}

}  // namespace

const MenuTexts& Texts() {
  // C++ initializes this static once, even when first calls race, and Make never runs again.
  static const MenuTexts texts = Make();
  return texts;
}

std::vector<std::string> GbkTexts() {
  const MenuTexts& t = Texts();
  // optionRow is left out here because it holds the separators; its words are added at the end
  // instead.
  std::vector<std::string> all = {t.bagTitle,     t.emptyBag,     t.possessive,   t.takenOff,    t.discarded,
                                  t.gaveTo,       t.given,        t.bagFull,      t.bookTitle,   t.statusTitle,
                                  t.confirmLine1, t.confirmLine2, t.overallLabel, t.styleLabel,  t.fullStop,
                                  t.growthTitle,  t.pointsLeft,   t.finish,       t.percent};
  for (const auto* list : {&t.playerLabels, &t.partnerLabels, &t.statusLabels, &t.growthLabels})
    all.insert(all.end(), list->begin(), list->end());
  // The option row's words, without its 0x81 0x40 separators.
  for (const char* word : {"使用　　　", "取消　　　", "转让　　　", "丢弃"}) all.push_back(Gbk(word));
  return all;
}

}  // namespace ingame

#include "menu/ingame_texts.h"

#include "platform/encoding.h"

namespace ingame {

namespace {

std::string G(const char* utf8, size_t blanks = 0) { return enc::Gbk(utf8) + std::string(blanks, ' '); }

MenuTexts Make() {
  MenuTexts t;
  t.bagTitle = G("　　　　　　的背包物品　　", 12);
  t.emptyBag = G("空的", 6);
  t.optionRow = G("使用　　　") + "\x81\x40" + G("取消　　　") + "\x81\x40" + G("转让　　　") + "\x81\x40" +
                G("丢弃", 14);
  t.possessive = G("的", 2);
  t.takenOff = G("已取下…", 6);
  t.discarded = G("已丢弃…", 4);
  t.gaveTo = G("…", 2);
  t.given = G("已转让…", 6);
  t.bagFull = G("的随身物品栏已满…", 12);
  t.bookTitle = G("必杀技之书", 8);
  t.playerLabels = {G("１Ｐ"), G("２Ｐ"), G("３Ｐ"), G("４Ｐ")};
  t.partnerLabels = {G("１Ｃ"), G("２Ｃ"), G("３Ｃ"), G("４Ｃ")};

  t.statusTitle = G("　　　　　　的属性状态　　", 6);
  t.confirmLine1 = G("确定要降低属性吗？", 18);
  t.confirmLine2 = G("　　　　　是　　　　　　　否", 16);
  t.overallLabel = G("综合属性", 6);
  t.styleLabel = G("ＣＯＭ的流派", 6);
  t.fullStop = G("．", 4);
  t.statusLabels = {G("拳力", 2), G("脚力", 2), G("武器"),    G("投掷", 4), G("敏捷", 4),
                    G("跳跃"),    G("格挡", 4), G("防御", 8), G("气力", 4), G("体力", 6)};

  t.growthTitle = G("　　　　　　的成长属性分配　　", 16);
  t.pointsLeft = G("剩余点");
  t.finish = G("结束", 2);
  t.percent = G("％");
  t.growthLabels = {G("拳力", 2), G("脚力", 2), G("武器"),    G("投掷", 4), G("气力", 4),
                    G("体力", 6), G("敏捷", 4), G("跳跃"),    G("格挡", 4), G("防御", 8)};
  return t;
}

}  // namespace

const MenuTexts& Texts() {
  static const MenuTexts texts = Make();
  return texts;
}

std::vector<std::string> GbkTexts() {
  const MenuTexts& t = Texts();
  std::vector<std::string> all = {t.bagTitle,     t.emptyBag,     t.possessive,   t.takenOff,    t.discarded,
                                  t.gaveTo,       t.given,        t.bagFull,      t.bookTitle,   t.statusTitle,
                                  t.confirmLine1, t.confirmLine2, t.overallLabel, t.styleLabel,  t.fullStop,
                                  t.growthTitle,  t.pointsLeft,   t.finish,       t.percent};
  for (const auto* list : {&t.playerLabels, &t.partnerLabels, &t.statusLabels, &t.growthLabels})
    all.insert(all.end(), list->begin(), list->end());
  // The option row's words, without its 0x81 0x40 separators.
  for (const char* word : {"使用　　　", "取消　　　", "转让　　　", "丢弃"}) all.push_back(G(word));
  return all;
}

}  // namespace ingame

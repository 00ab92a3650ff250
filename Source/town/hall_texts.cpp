#include "town/hall_texts.h"

#include "platform/encoding.h"

namespace town {

namespace {

std::string G(const char* utf8, size_t blanks = 0) { return enc::Gbk(utf8) + std::string(blanks, ' '); }

HallTexts Make() {
  HallTexts t;
  t.label = G("馆长「", 2);
  t.speakerName = G("馆长", 2);
  t.priceName = G("馆长「");
  t.yesNoShort = G("　　　　　是　　　　　　　否", 14);
  t.moneyUnit = G("元");
  t.joinRow = G("参加赌博", 6);
  t.tokensRow = G("买符", 6);
  t.prizesRow = G("交换礼品", 8);
  t.leaveRow = G("退出", 4);
  t.carried = G("携带符", 2);
  t.diceRow = G("骰子", 6);
  t.cardsRow = G("纸牌", 8);
  t.noExchangeRow = G("不交换", 8);
  return t;
}

}  // namespace

const HallTexts& Hall() {
  static const HallTexts texts = Make();
  return texts;
}

}  // namespace town

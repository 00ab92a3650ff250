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
  t.stake100 = G("好感　　　　　　　　１００枚", 6);
  t.stake10 = G("棋子　　　　　　　　　１０枚", 6);
  t.stake400 = G("金棋子　　　　　　　　４００枚", 4);
  t.stakeHalf = G("装备一半", 6);
  t.stakeAll = G("装备全部", 4);
  t.stakeNone = G("抛掷", 2);
  t.of = G("的", 2);
  t.set = G("组", 2);
  t.dealerNineOne = G("物品", 4);
  t.dealerTriple = G("风雨", 2);
  t.scissorsWord = G("…", 18);
  t.stormWord = G("…", 14);
  t.fourOneWord = G("…", 16);
  t.winWord = G("胜利");
  t.loseWord = G("失败");
  t.drawWord = G("平局", 4);
  t.handsLabel = G("入场券", 2);
  t.sumLabel = G("合计", 4);
  t.totalLabel = G("总", 2);
  t.grandTotalLabel = G("总计", 4);
  t.handStorm = G("风暴", 2);
  t.handFourOne = G("出费", 2);
  t.handScissors = G("剪刀", 2);
  t.handFourSix = G("空白", 2);
  t.dealerNineOneMark = G("咻", 4);
  return t;
}

}  // namespace

const HallTexts& Hall() {
  static const HallTexts texts = Make();
  return texts;
}

}  // namespace town

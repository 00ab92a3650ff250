#include "town/hall_texts.h"

namespace town {

namespace {

HallTexts Make() {
  HallTexts t;
  t.label = TownText("馆长「", 2);
  t.speakerName = TownText("馆长", 2);
  t.priceName = TownText("馆长「");
  t.yesNoShort = TownText("　　　　　是　　　　　　　否", 14);
  t.moneyUnit = TownText("元");
  t.joinRow = TownText("参加赌博", 6);
  t.tokensRow = TownText("买符", 6);
  t.prizesRow = TownText("交换礼品", 8);
  t.leaveRow = TownText("退出", 4);
  t.carried = TownText("携带符", 2);
  t.diceRow = TownText("骰子", 6);
  t.cardsRow = TownText("纸牌", 8);
  t.noExchangeRow = TownText("不交换", 8);
  t.stake100 = TownText("好感　　　　　　　　１００枚", 6);
  t.stake10 = TownText("棋子　　　　　　　　　１０枚", 6);
  t.stake400 = TownText("金棋子　　　　　　　　４００枚", 4);
  t.stakeHalf = TownText("装备一半", 6);
  t.stakeAll = TownText("装备全部", 4);
  t.stakeNone = TownText("抛掷", 2);
  t.of = TownText("的", 2);
  t.set = TownText("组", 2);
  t.dealerNineOne = TownText("物品", 4);
  t.dealerTriple = TownText("风雨", 2);
  t.scissorsWord = TownText("…", 18);
  t.stormWord = TownText("…", 14);
  t.fourOneWord = TownText("…", 16);
  t.winWord = TownText("胜利");
  t.loseWord = TownText("失败");
  t.drawWord = TownText("平局", 4);
  t.handsLabel = TownText("入场券", 2);
  t.sumLabel = TownText("合计", 4);
  t.totalLabel = TownText("总", 2);
  t.grandTotalLabel = TownText("总计", 4);
  t.handStorm = TownText("风暴", 2);
  t.handFourOne = TownText("出费", 2);
  t.handScissors = TownText("剪刀", 2);
  t.handFourSix = TownText("空白", 2);
  t.dealerNineOneMark = TownText("咻", 4);
  return t;
}

}  // namespace

const HallTexts& Hall() {
  static const HallTexts texts = Make();
  return texts;
}

}  // namespace town

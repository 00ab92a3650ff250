/*
 * Builds the hall's fixed words once and hands them out by reference. Make fills each HallTexts
 * field with a GBK-encoded text, and Hall keeps the result in a function-local static, so the
 * first call builds it and every later call shares the same object.
 */
#include "town/hall_texts.h"

#include "text/yes_no_line.h"

namespace town {

namespace {

// Each text goes through enc::Gbk; the second argument, where given, varies from field to field,
// which the header ties to the padding blanks the font needs.
HallTexts Make() {
  HallTexts t;
  t.label = enc::Gbk("馆长「", 2);
  t.speakerName = enc::Gbk("馆长", 2);
  t.priceName = enc::Gbk("馆长「");
  // Keeps all of the shared yes/no line except its last two bytes.
  t.yesNoShort = text::YesNoLine().substr(0, text::YesNoLine().size() - 2);
  t.moneyUnit = enc::Gbk("元");
  t.joinRow = enc::Gbk("参加赌博", 6);
  t.tokensRow = enc::Gbk("买符", 6);
  t.prizesRow = enc::Gbk("交换礼品", 8);
  t.leaveRow = enc::Gbk("退出", 4);
  t.carried = enc::Gbk("携带符", 2);
  t.diceRow = enc::Gbk("骰子", 6);
  t.cardsRow = enc::Gbk("纸牌", 8);
  t.noExchangeRow = enc::Gbk("不交换", 8);
  t.stake100 = enc::Gbk("好感　　　　　　　　１００枚", 6);
  t.stake10 = enc::Gbk("棋子　　　　　　　　　１０枚", 6);
  t.stake400 = enc::Gbk("金棋子　　　　　　　　４００枚", 4);
  t.stakeHalf = enc::Gbk("装备一半", 6);
  t.stakeAll = enc::Gbk("装备全部", 4);
  t.stakeNone = enc::Gbk("抛掷", 2);
  t.of = enc::Gbk("的", 2);
  t.set = enc::Gbk("组", 2);
  t.dealerNineOne = enc::Gbk("物品", 4);
  t.dealerTriple = enc::Gbk("风雨", 2);
  t.scissorsWord = enc::Gbk("…", 18);
  t.stormWord = enc::Gbk("…", 14);
  t.fourOneWord = enc::Gbk("…", 16);
  t.winWord = enc::Gbk("胜利");
  t.loseWord = enc::Gbk("失败");
  t.drawWord = enc::Gbk("平局", 4);
  t.handsLabel = enc::Gbk("入场券", 2);
  t.sumLabel = enc::Gbk("合计", 4);
  t.totalLabel = enc::Gbk("总", 2);
  t.grandTotalLabel = enc::Gbk("总计", 4);
  t.handStorm = enc::Gbk("风暴", 2);
  t.handFourOne = enc::Gbk("出费", 2);
  t.handScissors = enc::Gbk("剪刀", 2);
  t.handFourSix = enc::Gbk("空白", 2);
  t.dealerNineOneMark = enc::Gbk("咻", 4);
  return t;
}

}  // namespace

// The static is initialised on the first call only, and C++ makes that initialisation thread-safe;
// the returned reference stays valid until the program ends.
const HallTexts& Hall() {
  static const HallTexts texts = Make();
  return texts;
}

}  // namespace town

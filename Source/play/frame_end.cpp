// The end of a stage-play frame: whether the players leave the section through its exits, the money
// item's timer, the stage-start mark and the frame counters.
#include "catalogue/item_list.h"
#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "shell/sound.h"

namespace {

constexpr int32_t kRaisedMoney = 9999999;
constexpr int32_t kMoneyItemStart = 481;

void CountDown(int32_t& counter) {
  if (counter >= 1) --counter;
}

}  // namespace

void CScreenStage::CheckAreaLeave() {
  leaveStage = 0;
  areaChangePlayers.clear();
  if (g_versus) return;
  for (Chara* chara : charas) {
    const Status& s = *chara->status;
    if (s.playerNo >= 1 && !s.outOfPlay) areaChangePlayers.push_back(s.playerNo);
  }
  if (playerCount < 1 || areaChangePlayers.empty()) {
    // With no player left in play, those who went out through an exit lead the way, once the defeat
    // music and its wait are over.
    if (!(bgm && bgm->IsPlaying()) || defeatDelay == 0)
      for (Chara* chara : charas) {
        const Status& s = *chara->status;
        if (s.playerNo >= 1 && s.outOfPlay && s.areaChanged) {
          leaveStage = 1;
          areaChangePlayers.push_back(s.playerNo);
        }
      }
  } else {
    leaveStage = 1;
    for (Chara* chara : charas) {
      const Status& s = *chara->status;
      if (s.playerNo >= 1 && !s.outOfPlay && !s.areaChanged) leaveStage = 0;
    }
  }
  if (!leaveStage) return;
  mode = 1;
  for (Chara* chara : charas) chara->status->areaEntryFlag = 0;
}

void CScreenStage::HandBackRaisedMoney() {
  if (g_itemEffectTimer <= 0) return;
  // Money is given back only once it was put aside: an item used since the last stage frame has not
  // raised anything yet.
  if (moneyPutAside)
    for (Party* record : parties) {
      if (!record) continue;
      record->money = record->savedMoney;
      record->savedMoney = 0;
    }
  g_itemEffectTimer = 0;
  moneyPutAside = 0;
}

void CScreenStage::EndStageFrame() {
  // While the money item runs every party holds the raised sum; its own money waits aside. A second
  // use while it runs starts the time again but keeps the money first put aside.
  if (g_itemEffectTimer == kMoneyItemStart) {
    for (Party* record : parties) {
      if (!record) continue;
      if (!moneyPutAside) record->savedMoney = record->money;
      record->money = kRaisedMoney;
    }
    moneyPutAside = 1;
  } else if (g_itemEffectTimer == 1) {
    for (Party* record : parties) {
      if (!record) continue;
      record->money = record->savedMoney;
      record->savedMoney = 0;
    }
    moneyPutAside = 0;
  } else if (g_itemEffectTimer == 0) {
    moneyPutAside = 0;
  }
  stageStarting = 0;
  CountDown(flashCount[0]);
  CountDown(flashCount[1]);
  CountDown(playCountdown);
  CountDown(g_itemEffectTimer);
  CountDown(g_learnWindow);
}

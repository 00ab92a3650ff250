/*
 * Builds game state for the save tests directly on a CScreenStage and its g_ globals. AddMember
 * makes an idle character and its COMAction planner, files both on the party or outsider lists,
 * and returns the Status for the caller to fill. MakeGoldenGame uses AddMember and AddFamily to
 * set members, parties, equipment, settings and progress. Visible only formats bytes for failure
 * messages.
 */
#include "save_fixture.h"

#include "catalogue/family.h"
#include "catalogue/item_list.h"
#include "catalogue/party.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "support/idle_chara.h"

namespace savetest {

Status& AddMember(CScreenStage& g, const std::string& name, std::array<uint8_t, 4> orders, bool outsider) {
  auto* chara = new testing_support::IdleChara<Chara>();
  auto* planner = new COMAction();
  planner->orderTarget = orders[0];
  planner->orderStyle = orders[1];
  planner->orderSpeed = orders[2];
  planner->orderWeapon = orders[3];
  (outsider ? g.outsiders : g.party).push_back(chara);
  (outsider ? g.outsiderComActions : g.partyComActions).push_back(planner);
  chara->status->name = name;
  // 180 zeroed entries, so callers may index moves 0 to 179 directly, as the outsider below does
  // with 179.
  chara->status->masteredMoves.assign(180, 0);
  return *chara->status;
}

void AddFamily(CScreenStage& g, int32_t processIndex) {
  g.families.push_back(new Family(0, {}, {}, 0, 0, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr,
                                  nullptr, 0, processIndex));
}

void MakeGoldenGame(CScreenStage& g) {
  Status& a = AddMember(g, "Ken", {1, 2, 3, 4});
  a.personNo = 3;
  a.side = 1;
  // Values at the edges a save must carry: a negative base, and growth entries from 1 up to 255.
  a.basePunch = -5;
  a.baseKick = 12;
  a.baseWeapon = 7;
  a.baseThrow = 8;
  a.baseAgility = 9;
  a.baseJump = 10;
  a.baseGuard = 11;
  a.baseDefence = 13;
  a.baseSpirit = 14;
  a.baseStamina = 15;
  a.spirit = 30;
  a.stamina = 42;
  a.growth = {200, 1, 2, 3, 4, 5, 6, 7, 8, 255};
  a.experience = 1234;
  a.heldKind = 1;
  a.masteredMoves[17] = 2;
  a.masteredMoves[3] = 2;
  a.masteredMoves[5] = 1;

  Status& b = AddMember(g, "");
  b.personNo = 0;
  b.side = 2;
  b.stamina = -1;
  b.heldKind = 2;

  Status& c = AddMember(g, "\x82\xa0\x82\xa2", {}, true);
  c.personNo = 40;
  c.masteredMoves[179] = 1;

  for (int i = 0; i < 4; ++i) g.parties.push_back(new Party());
  Party& p = *g.parties[0];
  p.money = 500;
  p.tokens = 3;
  p.AddItem(3);
  p.AddItem(17);
  p.inUse[0] = true;
  p.storedMoney = 10;
  p.items2 = {3};

  g.specialItems.assign(18, 0);
  g.specialItems[1] = 2;
  g.specialItems[4] = 1;
  g.specialItems[8] = 2;

  g_difficulty = 3;
  g.speakSpeed = 2;
  g.accelType = 1;
  g.influence = 1;
  g_weaponMaxNum = 8;
  g.minorEnemiesAtOnce = 250;
  g.minorEnemiesTotal = 1;
  g_learnTechniques = 1;
  g_attackLevel = 2;
  g_defenceLevel = 0;
  g_hardnessLevel = 4;
  g_enemyAttackJudge = 1;
  g.presetChoices = {0, 1, 2, 3};
  g.stageNumber = 2;
  g.areaNumber = 1;
  g.storySwitch = 7;
  g.endingTrigger1 = 0;
  g.endingTrigger2 = 1;
  g_lowestDifficulty = 6;
  g_soloPlay = 1;
  g.eventInts1 = {5, 70000};
  g.eventInts2 = {};
  g.eventBytes = {0, 5, 0};
  g.totalSwitches.assign(8, false);
  g.totalSwitches[0] = g.totalSwitches[5] = true;
  g.defeatedFamilies.assign(4, false);
  g.defeatedFamilies[2] = true;
  AddFamily(g, 4);
  AddFamily(g, -1);
  AddFamily(g, 0);
  g.eventInts3 = {};
  g.expandEventFlag = 1;
  g_itemEffectTimer = 0;
}

// Each CR becomes "<CR>" and each LF becomes "<LF>" plus a real newline; every other byte passes
// unchanged. For example "a\r\nb" gives "a<CR><LF>", a line break, then "b".
std::string Visible(const std::string& bytes) {
  std::string out;
  for (char ch : bytes) {
    if (ch == '\r')
      out += "<CR>";
    else if (ch == '\n')
      out += "<LF>\n";
    else
      out += ch;
  }
  return out;
}

}  // namespace savetest

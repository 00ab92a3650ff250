// The weapon kinds a computer fighter may use, rebuilt by chance from its style's weapon mask and its
// weapon moves and items, and the one it asks to hold when it enters play.
#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"

void COMAction::ChooseWeapon() {
  if (!fighter) return;
  Status& s = *fighter->status;
  if (boxrules::RandomBelow(8) > StyleEntry(mood + 11)) return;
  weaponKinds.clear();

  // The mask's bits, highest first: 32 gives kind 17 down to 1 giving kind 12.
  int32_t mask = StyleEntry(mood + 12);
  for (int32_t bit = 32, kind = 17; bit >= 1; bit /= 2, --kind) {
    if (mask / bit != 0) weaponKinds.push_back(kind);
    mask %= bit;
  }

  auto on = [&s](size_t move) { return move < s.learnedMoves.size() && s.learnedMoves[move] == 2; };
  if (on(19)) weaponKinds.push_back(12);
  if (on(31)) weaponKinds.push_back(12);
  if (on(35)) weaponKinds.push_back(15);
  if (on(41)) weaponKinds.push_back(12);
  if (on(65)) weaponKinds.push_back(12);
  if (s.itemEffects[12] && boxrules::RandomBelow(2) == 0) weaponKinds.push_back(14);
  if (on(67)) weaponKinds.push_back(12);
  if (on(72)) weaponKinds.push_back(15);
  if (on(80)) weaponKinds.push_back(15);
  if (on(87)) weaponKinds.push_back(13);
  if (s.itemEffects[38]) {
    boxrules::RandomBelow(2);  // drawn and not looked at
    weaponKinds.push_back(17);
  }
  if (s.itemEffects[51] && boxrules::RandomBelow(2) == 0) weaponKinds.push_back(12);

  if (weaponKinds.empty()) return;
  const int i = boxrules::RandomBelow(int(weaponKinds.size()));
  s.specialMove = int16_t(weaponKinds[size_t(i)]);
  s.moveChosen = 0;
}

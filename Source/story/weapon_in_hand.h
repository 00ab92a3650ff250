// A new weapon put straight into a fighter's hands: made from the weapon sheet at the fighter's place,
// appended to the stage's charas and carried from the first frame, with the fighter's grid cells.
#pragma once

class CScreenStage;
class Weapon;
struct Status;

namespace story {

Weapon* GiveNewWeapon(CScreenStage& s, Status& member, int kind);

}  // namespace story

// The attack value of a hit: a weighted sum of the attacker's stats, gauges or carried hit values for
// the move it performs, some rows scaled by the swing or throw factor of the box's weapon record.
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/boxes/weapon_status.h"
#include "chara/status.h"
#include "shell/game_random.h"

using boxrules::OneOf;

// Rules are tried top to bottom and the first match returns. Attack-type and hit-type rules are
// interleaved, so a record matching both gets whichever comes first. It returns 0 with no owner or
// no matching rule, and CalcDamage adds 1 afterwards.
double HitSphere::AttackValue() const {
  if (!owner) return 0;
  const Status& a = *owner;
  const int at = a.attackType, ht = a.hitType;
  // Kind 1 is excluded, so the "&& object" rules below apply only to flying objects.
  const bool object = a.kind >= 2;
  const double P = a.punch, K = a.kick, Wp = a.weaponSkill, Th = a.throwing, Ag = a.agility, Jp = a.jump, Gd = a.guard,
               Df = a.defence, Sp = a.spirit, SpM = a.spiritMax, St = a.stamina, StM = a.staminaMax;
  const double h1 = a.hitValue1, h2 = a.hitValue2, h3 = a.hitValue3, h4 = a.hitValue4, h5 = a.hitValue5,
               h6 = a.hitValue6, h7 = a.hitValue7, h8 = a.hitValue8, h9 = a.hitValue9, h10 = a.hitValue10;
  // Without a weapon record both factors are 1, so a weapon row counts the bare stat.
  const double s = weapon ? weapon->heldPower : 1.0;
  const double t = weapon ? weapon->thrownPower : 1.0;
  const int count = a.count;

  // Basic blows, throws and flying bodies.
  if (at == 1) return P;
  if (at == 2 || at == 27) return K;
  // Example: punch 20 gives 30.
  if (at == 3) return 1.5 * P;
  if (at == 4) return 1.5 * K;
  if (at == 5) return Wp * s;
  // Tested before attack types 7 and 8, so a record with one of these hit types takes this value
  // whatever its attack type.
  if (OneOf(ht, {13, 10, 20})) return h4 * t * 1.5;
  if (at == 7 || at == 8) return Wp * s * 0.7;
  if (ht == 14) return h4 * t * 1.2;
  if (ht == 15) return h4 * t * 1.5;
  if (ht == 16) return h3 * t * 1.5;
  if (at == 14) return 0.9 * P;
  if (at == 15) return 0.9 * Wp;
  if (at == 16) return 1.2 * P;
  if (at == 17) return 0.5 * K + 0.5 * Jp;
  // Uses the attacker's own last damage, scaled by the throw factor.
  if (ht == 19) return a.lastDamage * t * 1.5;
  if (at == 18) return Wp * s * 1.5;
  if (at == 19 || at == 20) return a.loadTaken;
  // Example: punch 10, weapon skill 20, swing factor 1.5 gives (8 + 4) × 1.5 = 18.
  if (at == 24) return (0.8 * P + 0.2 * Wp) * s;
  if (at == 25) return (0.8 * P + 0.2 * Wp) * s * 1.5;
  if (at == 28) return (0.2 * Wp + 0.8 * Th) * t;
  if (at == -28) return (0.2 * Wp + 0.8 * Th) * 1.5;
  if (at == 31) return 1.5 * P;
  if (at == -31) return (1.2 * P + 0.3 * Wp) * s;
  if (OneOf(at, {32, 33, 34})) return 0.5 * P + 0.5 * Ag;
  if (ht == 62) return (0.5 * Ag + 0.5 * h4) * t;
  // Independent of every stat: 70 plus boxrules::RandomBelow(40).
  if (ht == 70 || ht == 72) return 70 + boxrules::RandomBelow(40);
  // Example: hit value 4 of 10 gives 74, or 111 when throwHit() is true.
  if (a.objectHit) return a.throwHit() ? (h4 + 64) * 1.5 : h4 + 64;

  // Special moves and the flights they launch.
  if (at == 100) return 0.6 * P;
  if (at == -100) return P * s * 0.48 + Wp * s * 0.12;
  if (at == 101) return K;
  if (at == 102) return Wp;
  if (at == 103) return 0.54 * P;
  if (at == 104 || at == -104) return Wp * s * 0.7 * 0.6;
  if (at == 105) return (0.5 * K + 0.5 * Jp) * 0.6;
  if (at == 106) return 2 * Df + Jp;
  if (at == 107) return 0.2 * Gd + Ag;
  // Deals nothing until count passes 18.
  if (at == 108 || at == -108) return count > 18 ? 0.6 * Gd : 0;
  if (at == 109) return 0.5 * Jp + 0.7 * K;
  if (ht == 24 && object) return h4 * t * 2.4;
  if (at == 111) return 0;
  if (at == 112) return 0.2 * Wp + 0.8 * Th;
  if (ht == 44) return 1.2 * h4 * t;
  if (at == 114) return 0.6 * Df + 0.6 * P;
  // Adds the held chara's defence only when takeStatus is set.
  if (at == -114) return 0.8 * P + 0.8 * Th + 0.8 * Df + (a.takeStatus ? 0.8 * a.takeStatus->defence : 0);
  if (at == 115) return count <= 8 ? P : 0.6 * P;
  if (at == -115) return count <= 8 ? (0.8 * P + 0.2 * Wp) * s : (0.8 * P + 0.2 * Wp) * s * 0.6;
  if (at == 116) return count <= 8 ? K : 0.6 * K;
  if (at == 117) return 2 * Df + 0.5 * Jp;
  if (at == 118) return 0.3 * St + 0.7 * P;
  if (at == 119) return 1.2 * Wp;
  if (at == 120) return 0.4 * Gd + 0.8 * Df;
  if (at == 121) return 0.9 * P;
  // Example: spirit max 100 and spirit 100 give 360 - 240 = 120. Once spirit reaches 1.5 times its
  // max the value is no longer positive and 1 is returned.
  if (at == 123) {
    const double v = 3.6 * SpM - 2.4 * Sp;
    return v > 0 ? v : 1;
  }
  if (ht == 41) return (h3 + h4) * t * 0.9;
  if (at == 125) return 0.5 * Df + 0.7 * P;
  if (at == 126) return 0.4 * Jp + 0.8 * K;
  if (at == 127) return 0.4 * Jp + 0.8 * P;
  if (at == -127) return (1.1 * P + 0.3 * Wp + 0.5 * Jp) * t * 0.8;
  if (at == 128) return P + 0.7 * Wp;
  if (at == 129) return 0.5 * Jp + 0.7 * K;
  if (at == 130) return 0.5 * Jp + 0.7 * P;
  if (at == -130) return 0.5 * Jp + 0.2 * Wp + 0.5 * P;
  if (ht == 26 && object) return 1.2 * h4 * t;
  if (at == 131) return 0.3 * Ag + 0.9 * Wp;
  if (at == 132) return 0.4 * Gd + 0.8 * Df;
  if (at == 133 || at == -133) return Wp * s * 0.8;
  if (at == 134) return 0.3 * Wp + 0.7 * P;
  if (at == 136) return a.specialPower;
  if (at == -136) return a.specialPower * 0.9 * t * 0.8;
  if (ht == 23 && object) return 1.2 * h4 * t;
  if (at == 138) return (0.5 * P + 0.5 * K) * 1.5;
  if (at == 139) return a.specialPower;
  if (at == -139) return a.specialPower * 0.9 * t * 0.8;
  if (at == 140) return 0.5 * Jp + 0.7 * K;
  if (at == 141) return Wp;
  if (at == 142) return 0.6 * (0.5 * SpM + Wp);
  if (ht == 34) return h4 * t * 1.5;
  // Charge value 7 gives twice the weapon skill; e.g. skill 35 gives 70.
  if (at == 145) return 2 * Wp * a.chargeValue / 7;
  if (at == 146) return 0.4 * Wp + 0.8 * P;
  if (at == 147) return 1.2 * P + 0.5 * (a.staminaMax / 2);
  if (at == 148) return 1.2 * K + 0.5 * (a.staminaMax / 2);
  if (at == 149) return 0.8 * Df + 0.4 * K;
  if (at == 150) return 0.4 * Df + 0.8 * K;
  if (at == 152) return 1.2 * P;
  if (at == 153) return 0.2 * Wp + 0.8 * Th;
  if (at == 154) return 2.5 * P;
  if (at == -154) return P * s * 2 + Wp * s * 0.5;
  if (at == 155) return K;
  if (at == 156) return 0.3 * Ag + 0.7 * K;
  if (at == 157) return 0.3 * Gd + 0.7 * Df;
  if (at == 158) return 0.5 * Gd + 0.5 * Wp;
  if (at == 159) return 0.2 * SpM + 0.3 * K + 0.3 * P;
  if (at == 160) return 0.3 * Gd + 0.7 * P;
  if (at == -160) return 0.4 * Gd + 0.2 * Wp + 0.6 * P;
  if (ht == 51) return (0.2 * h10 + 0.3 * h4 + 0.5 * h2) * t;
  if (ht == 27 && object) return (0.7 * h4 + 0.7 * h2) * t;
  if (ht == 29 && object) return (0.6 * h4 + 0.6 * h2) * t;
  if (ht == 39 && object) return (0.6 * h4 + 0.6 * h2) * t;
  if (at == 165) return 0.2 * SpM + 0.8 * Wp;
  if (ht == 50) return (0.2 * h3 + h4) * t;
  // Keyed on the box's own boxType, not on the attacker's attack type.
  if (boxType == 167) return (0.7 * Wp + 0.5 * SpM) * s * 0.4;
  if (at == 168) return 0.7 * Th + 0.5 * Ag;
  if (ht == 43) return (h4 + 0.5 * h1) * t;
  if (at == 169) return 0.6 * Gd + 0.6 * Ag;
  if (ht == 45) return 0.5 * (h4 + h5 + h7) * t;
  if (at == 170) return 0.3 * Sp + 0.3 * St + 0.3 * SpM + 0.3 * StM;
  // Full punch only in counts 17 to 26, and 0.4 of it otherwise.
  if (at == 171) return count >= 17 && count <= 26 ? P : 0.4 * P;
  // The weighted sum q with 0.8 applies in counts 17 to 26. Counts 27 to 46 and 57 to 66 use plain
  // 0.4 punch, and every other count uses 0.32 q.
  if (at == -171) {
    const double q = (0.7 * P + 0.2 * Wp) * s;
    if (count >= 17 && count <= 26) return q * 0.8;
    if ((count >= 27 && count <= 46) || (count >= 57 && count <= 66)) return 0.4 * P;
    return q * 0.4 * 0.8;
  }
  if (at == 172) return Wp * s * 1.2;
  if (at == 173) return 0.75 * P + 0.75 * Df;
  if (at == 174) return 0.85 * P + 0.65 * K;
  if (at == 175) return P + 0.5 * Jp;
  if (at == 177) return 0.6 * SpM;
  if (at == 178) return P;
  if (at == 179) return 0.6 * Th + 0.6 * K;
  if (ht == 36) return (0.75 * h2 + 0.75 * h4) * t;
  if (at == 180) return 0.4 * Df + 0.8 * Wp;
  if (at == 181) return 1.2 * P + 0.3 * Wp;
  if (at == 182) return 0.3 * SpM + 0.6 * P;
  if (ht == 28 && object) return (0.2 * h9 + 0.8 * h4) * t;
  if (at == 184) return 0.3 * SpM + 0.6 * Df;
  if (at == 185) return 0.7 * Th + 0.3 * P;
  if (ht == 38) return (0.3 * h1 + 1.2 * h4) * t;
  if (at == 186) return 0.5 * Gd + 0.7 * K;
  if (at == 187) return 1.4 * Wp * t;
  if (at == 188) return (1.2 * Wp + 0.4 * Df) * t;
  if (ht == 46) return (0.1 * h10 + h4) * t;
  if (ht == 47) return (0.2 * h7 + h4) * t;
  if (ht == 42) return 1.2 * h4 * t;
  if (ht == 49) return (0.2 * SpM + 0.8 * h4) * t;
  // A charge value of 8 gives the plain weighted sum; 4 gives half of it.
  if (at == 193) return (0.7 * K + Gd) * a.chargeValue * 0.125;
  if (at == 194) return (0.7 * Wp + 0.5 * StM) * a.chargeValue * 0.125;
  if (at == 195) return 1.5 * K;
  if (ht == 53) return 1.2 * h4 * t;
  if (ht == 52) return (0.2 * h3 + h4) * t;
  if (at == 198) return 0.3 * SpM + 0.6 * Gd;
  if (ht == 54) return (1.68 * h4 + 0.42 * h1) * t;
  // The spirit bonus holds only up to count 50.
  if (at == 200) return count <= 50 ? 1.6 * K + 0.3 * SpM : 1.2 * K;
  if (at == 201) return 0.4 * Ag + 0.8 * Wp;
  if (ht == 79) return (0.7 * h4 + 0.7 * h2) * t;
  if (ht == 80) return (0.3 * h8 + 0.3 * h4 + 0.6 * h2) * t;
  if (ht == 81) return 0.4 * (h3 + h4 + h2) * t;
  if (ht == 82) return 0.4 * (h6 + h4 + h2) * t;
  if (at == 206) return Wp * s * 1.5;
  if (ht == 84) return h4 * t * 2.2;
  if (ht == 55) return (0.2 * h6 + h4) * t;
  if (ht == 56) return (0.2 * h5 + h4) * t;
  if (ht == 58) return (0.1 * h9 + h4) * t;
  if (ht == 59) return (0.2 * h1 + h4) * t;
  if (ht == 60) return (0.2 * h8 + h4) * t;
  if (ht == 66) return (h9 + 0.2 * h4) * t;
  if (ht == 68) return h9 * t;
  if (ht == 73) return (0.2 * h9 + 0.8 * h4) * t;
  if (ht == 74) return (0.6 * h2 + 0.6 * h4) * t;
  if (at == 252) return (0.2 * Wp + 0.8 * Th) * 1.5;
  if (ht == 77) return h4 * t;
  if (ht == 78) return (0.2 * h7 + h4) * t;
  if (at == 255) return 0.6 * (Th + Wp);
  if (at == 256) return 0.4 * Wp + 0.8 * P;
  if (at == -257) return 0.9 * Th + 0.3 * Wp;
  if (ht == 83) return (0.9 * h4 + 0.3 * h3) * t;
  // Hit and attack types with no rule deal no value of their own.
  return 0;
}

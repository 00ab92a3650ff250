// Effect-sound slots the movable objects play (the landing, splash and blast sounds), played at the
// object with boxrules::PlayAt.
#pragma once

namespace objects {

enum SoundSlot : int {
  kSoundDown0 = 10,     // a heavy thing lands; a fall onto floor 22
  kSoundWeapon07 = 14,  // a stone, a sword, a glove or a chain lands
  kSoundWeapon09 = 17,  // an iron pipe lands
  kSoundWeapon11 = 19,  // a shot ball lands
  kSoundWater = 21,     // a splash
  kSoundSpecial07 = 35,
  kSoundExplosion = 57,
};

}  // namespace objects

// The branch of the action step for attack types 135 to 199: the move's script, played for this frame.
#include "chara/specials/special_moves_135_to_199.h"

#include <unordered_map>

#include "chara/actions/action_steps.h"

namespace specials {

const std::vector<framescript::Script>& SpecialMoveScripts135To199() {
  static const std::vector<framescript::Script> scripts = [] {
    std::vector<framescript::Script> v;
    AddChargePunches(v);
    AddEvadeStances(v);
    AddHeldThrows(v);
    AddTimedStrikes(v);
    AddLandingAttacks(v);
    AddHitFollowUps(v);
    return v;
  }();
  return scripts;
}

const framescript::Script* FindSpecialMoveScript135To199(int attackType) {
  static const std::unordered_map<int, const framescript::Script*> index = [] {
    std::unordered_map<int, const framescript::Script*> map;
    for (const framescript::Script& s : SpecialMoveScripts135To199()) map.emplace(s.attackType, &s);
    return map;
  }();
  // The stances restarted by a blow from a running or airborne attacker run as the plain stance.
  if (attackType == -144 || attackType == -151) attackType = -attackType;
  auto it = index.find(attackType);
  return it == index.end() ? nullptr : it->second;
}

}  // namespace specials

namespace fighteractions {

void RunSpecialMove135To199(Human& f) {
  if (const framescript::Script* script = specials::FindSpecialMoveScript135To199(f.status->attackType))
    framescript::Run(f, *script);
}

}  // namespace fighteractions

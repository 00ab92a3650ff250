// The throws of the held object or the carried fighter: one 16-frame table that differs only in the
// release code and the aim, the throws over the shoulder, and the charged throw held with Kick.
#include "chara/human.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/specials/special_scripts.h"
#include "chara/status.h"
#include "shell/inputconvert.h"

namespace specials {

using namespace framescript;

namespace {

// The aimed throws ask stage play for the target's predicted position in their first frame.
void AimOnFirstFrame(Human& f) {
  if (f.status->count == 16) AimAtTarget(*f.status);
}

// Letting go of Kick before the release turns the charged throw into the plain throw of the held thing.
void ChargedThrowLetGo(Human& f) {
  Status& s = *f.status;
  constexpr int kMove = 150;
  if (s.count < 8 || !f.input || size_t(kMove) >= f.input->moveFlagsA.size()) return;
  if (f.input->moveFlagsA[kMove] != 0) return;
  s.attackType = 6;
  if (s.count > 17)
    s.count = 17;
  else
    boxrules::PlayAt(s.heldKind == 11 ? 13 : 6, s);
}

}  // namespace

void AddThrowFamily(std::vector<Script>& v) {
  struct Member {
    int type;
    int release;
    bool aimed;
  };
  for (const Member& m : {Member{207, 183, false}, Member{244, 149, true}, Member{245, 150, false},
                          Member{246, 153, false}, Member{247, 154, true}, Member{248, 155, false},
                          Member{249, 165, true}, Member{253, 174, false}, Member{254, 175, false}}) {
    Script throwing = Row(m.type, 16,
                          {On(16, {T(3)}), On(15, {G(8)}), W12(), On(8, {B(4), T(m.release)}),
                           OnZero({End(), NoG()})});
    if (m.aimed) throwing.before = AimOnFirstFrame;
    v.push_back(throwing);
  }
  // Over the shoulder; the last two ask for the aim point from the target or the held partner.
  for (const Member& m : {Member{202, 178, false}, Member{203, 179, false}, Member{204, 180, true},
                          Member{205, 181, true}}) {
    Entry first = On(16, {G(8), T(80)});
    if (m.aimed) first.effects.insert(first.effects.begin(), Aim());
    v.push_back(Row(m.type, 16,
                    {first, On(12, {T(81)}), On(8, {B(4), T(m.release)}), OnZero({End(), NoG()})}));
  }
  Script charged = Row(250, 24,
                       {On(24, {T(3)}), On(16, {G(8)}), W12(), On(8, {B(4), T(166), S(73)}),
                        OnZero({End(), NoG()})});
  charged.before = ChargedThrowLetGo;
  v.push_back(charged);
}

}  // namespace specials

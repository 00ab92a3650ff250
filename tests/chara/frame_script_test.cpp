// The frame-script runner: when entries apply, the order of effects, conditions and landing tests; and
// the checks every script table must pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "action_fixture.h"
#include "chara/actions/basic_action_scripts.h"
#include "chara/actions/frame_script.h"
#include "chara/specials/special_moves_135_to_199.h"
#include "chara/specials/special_scripts.h"
#include "shell/effect_sound_table.h"

namespace frame_script_test {

using namespace framescript;
using framescript::P;  // other test files name a drawing table P
using actiontest::ActionTest;

class FrameScript : public ActionTest {
 protected:
  Human* f = NewFighter();
  Status& s = *f->status;
};

// Which counts make each kind of entry apply: the exact value, "0" as below 1, "n and below", modulo.
TEST_F(FrameScript, EntriesApplyOnTheirCounts) {
  Script script;
  script.attackType = 1;
  script.phases = {20};
  script.entries = {On(12, {T(1)}), OnZero({T(2)}), OnOrBelow(4, {B(7)}), OnModulo(5, 0, {C()})};
  struct Case {
    int count;
    int take;
    int brake;
    int cancel;
  };
  for (const Case& c : {Case{12, 1, 0, 0}, Case{0, 2, 7, 1}, Case{-3, 2, 7, 0}, Case{4, 0, 7, 0},
                        Case{5, 0, 0, 1}, Case{15, 0, 0, 1}, Case{13, 0, 0, 0}}) {
    s.takeType = 0;
    s.runTimer = 0;
    s.attackChain = 0;
    s.count = c.count;
    framescript::Run(*f, script);
    EXPECT_EQ(s.takeType, c.take) << c.count;
    EXPECT_EQ(s.runTimer, c.brake) << c.count;
    EXPECT_EQ(s.attackChain, c.cancel) << c.count;
  }
}

// Effects run in the order written: every-frame-first, the entry, every-frame-after; a later t wins.
TEST_F(FrameScript, EffectsRunInTheOrderWritten) {
  Script script;
  script.phases = {10};
  script.entries = {EveryAfter({T(3)}), On(10, {T(1), F(), H(), Hs(), NoG()}), EveryFirst({T(9), G(4), Gs(4)})};
  s.count = 10;
  s.facing = 1;
  framescript::Run(*f, script);
  EXPECT_EQ(s.takeType, 3);
  EXPECT_EQ(s.facing, 0);
  EXPECT_EQ(f->hitSpheres.size(), 1u);
  EXPECT_TRUE(f->guardSpheres.empty());
}

TEST_F(FrameScript, ConditionsGateSingleEffects) {
  Script script;
  script.phases = {10};
  script.entries = {On(10, {When(T(1), If::InAir), When(B(5), If::WeaponInHand), When(C(), If::ItemByte, 51),
                            When(SetCount(30), If::ItemAndHeldKind, 51, 12), AirHs()})};
  s.count = 10;
  framescript::Run(*f, script);
  EXPECT_EQ(s.takeType, 0);
  EXPECT_EQ(s.runTimer, 0);
  EXPECT_EQ(s.attackChain, 0);
  EXPECT_EQ(s.count, 10);
  EXPECT_TRUE(f->hitSpheres.empty());
  s.z = s.topographyZ + 20;
  s.heldKind = 12;
  s.itemEffects[51] = 1;
  framescript::Run(*f, script);
  EXPECT_EQ(s.takeType, 1);
  EXPECT_EQ(s.runTimer, 5);
  EXPECT_EQ(s.attackChain, 1);
  EXPECT_EQ(s.count, 30);
  EXPECT_EQ(f->hitSpheres.size(), 1u);
}

TEST_F(FrameScript, W12PosesOnlyAWeaponThrow) {
  Script script;
  script.phases = {16};
  script.entries = {W12()};
  s.count = 12;
  s.heldKind = 3;
  framescript::Run(*f, script);
  EXPECT_EQ(s.takeType, 0);
  s.heldKind = 11;
  framescript::Run(*f, script);
  EXPECT_EQ(s.takeType, 20);
}

TEST_F(FrameScript, LandingTests) {
  s.z = s.topographyZ;
  s.actionStart = 1;
  EXPECT_FALSE(Landed(*f, Landing::L1));
  EXPECT_TRUE(Landed(*f, Landing::L2));
  s.actionStart = 0;
  EXPECT_TRUE(Landed(*f, Landing::L1));
  s.z = s.topographyZ + 6;
  s.moveZ = -6;
  s.movestate = 0;
  EXPECT_FALSE(Landed(*f, Landing::L3));
  s.movestate = 4;
  EXPECT_TRUE(Landed(*f, Landing::L3));
  EXPECT_FALSE(Landed(*f, Landing::L2));
}

TEST_F(FrameScript, AimAndItsClearing) {
  s.footX = s.footY = s.footZ = 5;
  Apply(*f, P());
  EXPECT_EQ(s.footX + s.footY + s.footZ, 0);
  EXPECT_EQ(s.frameFlagA, 0);
  s.footX = 5;
  Apply(*f, Aim());
  EXPECT_EQ(s.frameFlagA, 1);
  EXPECT_EQ(s.footX, 0);
}

// Every script: entries lie within their phase, no exact count twice in one phase, sounds that exist.
void ExpectWellFormed(const std::vector<Script>& scripts) {
  auto checkSound = [](const Script& sc, const Effect& e) {
    if (e.op != Op::Sound) return;
    EXPECT_NE(e.arg, 24) << sc.attackType;
    EXPECT_NE(EffectSoundFile(e.arg), nullptr) << sc.attackType << " slot " << e.arg;
  };
  for (const Script& sc : scripts) {
    ASSERT_FALSE(sc.phases.empty()) << sc.attackType;
    std::map<int, std::set<int>> seen;
    for (const Entry& e : sc.entries) {
      ASSERT_GE(e.phase, 0);
      ASSERT_LT(e.phase, int(sc.phases.size())) << sc.attackType;
      const int length = sc.phases[size_t(e.phase)];
      if (e.at == At::Count || e.at == At::AtOrBelow) {
        EXPECT_GE(e.n, 1) << sc.attackType;
        EXPECT_LE(e.n, length) << sc.attackType << " entry " << e.n;
      }
      if (e.at == At::Modulo) { EXPECT_GT(e.n, 0) << sc.attackType; }
      if (e.at == At::Count || e.at == At::Zero) {
        const int key = e.at == At::Zero ? 0 : e.n;
        EXPECT_TRUE(seen[e.phase].insert(key).second) << sc.attackType << " count " << key << " twice";
      }
      for (const Effect& fx : e.effects) checkSound(sc, fx);
    }
    for (const Effect& fx : sc.onLanding) checkSound(sc, fx);
  }
}

TEST(FrameScriptTables, EveryScriptIsWellFormed) {
  ExpectWellFormed(fighteractions::BasicActionScripts());
  ExpectWellFormed(specials::SpecialMoveScripts());
  ExpectWellFormed(specials::SpecialMoveScripts135To199());
}

}  // namespace

namespace {

// A script's first phase is the count its start gives (the guard and the catch are restarted by the
// collision and grab code with counts of their own; the second half of the slam inherits its count; the
// variants -108 and -114 have no start of their own, the transfer keeps the count, the dive is a hand-over).
void ExpectFirstPhaseIsStartCount(const std::vector<framescript::Script>& scripts, std::vector<int> except) {
  g_versus = 0;
  for (const framescript::Script& sc : scripts) {
    if (std::find(except.begin(), except.end(), sc.attackType) != except.end()) continue;
    testworld::TestWorld w;
    Human* h = w.AddFighter({});
    h->status->heldKind = sc.holding == framescript::Holding::Weapon ? 13 : sc.holding == framescript::Holding::NotWeapon ? 3 : 0;
    h->SetAttackType(sc.attackType);
    EXPECT_EQ(h->status->count, sc.phases[0]) << sc.attackType;
  }
}

TEST(FrameScriptTables, TheFirstPhaseIsTheStartCount) {
  ExpectFirstPhaseIsStartCount(fighteractions::BasicActionScripts(), {10, 11, 23, -28});
  ExpectFirstPhaseIsStartCount(specials::SpecialMoveScripts(), {-108, -114, 122, -133});
  // The second evade stance's rows reach up to the count the hit reaction restarts it with.
  ExpectFirstPhaseIsStartCount(specials::SpecialMoveScripts135To199(), {151});
}

}  // namespace frame_script_test

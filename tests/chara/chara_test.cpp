// What a chara owns and how it is deleted: through its base, with every box before its record.
#include <gtest/gtest.h>

#include "support/idle_chara.h"

#include <map>
#include <string>
#include <utility>

#include "chara/background/back.h"
#include "chara/background/neutral_human.h"
#include "chara/boxes/attack_status.h"
#include "chara/boxes/base_sphere.h"
#include "chara/boxes/damage_chara.h"
#include "chara/boxes/finish_sphere.h"
#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/boxes/weapon_status.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "support/test_world.h"

namespace {

// Destructor calls counted by a test name.
std::map<std::string, int> g_destroyed;

// A box of class Box that counts its destruction. Like an attack box that ends, it writes to its
// owner's record while it is destroyed, so a record freed before its boxes shows up in the sanitizer.
template <class Box>
class CountedBox : public Box {
 public:
  CountedBox(const char* name, Status* owner) : name_(name) { this->owner = owner; }
  ~CountedBox() override {
    ++g_destroyed[name_];
    if (this->owner) this->owner->boxFlagA() = 0;
  }
  bool Test(Status*) override { return false; }
  void Update() override {}
  void Draw(gdi::HDC) override {}

 private:
  const char* name_;
};

// A chara of class Base with every operation given an empty body, counting its destruction.
template <class Base>
class CountedChara : public testing_support::IdleChara<Base> {
 public:
  template <class... Args>
  explicit CountedChara(const char* name, Args&&... args) : testing_support::IdleChara<Base>(std::forward<Args>(args)...), name_(name) {}
  ~CountedChara() override { ++g_destroyed[name_]; }

 private:
  const char* name_;
};

class CharaTest : public testing::Test {
 protected:
  void SetUp() override { g_destroyed.clear(); }
};

TEST_F(CharaTest, NewCharaHasItsRecordAndNoBoxes) {
  CountedChara<Chara> chara("chara");
  ASSERT_NE(chara.status, nullptr);
  EXPECT_NE(chara.input, nullptr);
  EXPECT_EQ(chara.status->gravity, 0.5);
  EXPECT_EQ(chara.status->backType, -1);
  EXPECT_TRUE(chara.hitSpheres.empty());
  EXPECT_TRUE(chara.damageCharas.empty());
  EXPECT_TRUE(chara.guardSpheres.empty());
  EXPECT_EQ(chara.finishSphere, nullptr);
  EXPECT_EQ(chara.holdSphere, nullptr);
  EXPECT_EQ(chara.baseSphere, nullptr);
}

TEST_F(CharaTest, DeletingThroughTheBaseDeletesEveryBoxBeforeTheRecord) {
  auto* chara = new CountedChara<Chara>("chara");
  Status* record = chara->status;
  chara->hitSpheres = {new CountedBox<HitSphere>("hit", record), new CountedBox<HitSphere>("hit", record)};
  chara->damageCharas = {new CountedBox<DamageChara>("damage", record)};
  for (int i = 0; i < 3; ++i) chara->guardSpheres.push_back(new CountedBox<GuardSphere>("guard", record));
  chara->finishSphere = new CountedBox<FinishSphere>("finish", record);
  chara->holdSphere = new CountedBox<HoldSphere>("hold", record);
  chara->baseSphere = new CountedBox<BaseSphere>("base", record);

  delete static_cast<Chara*>(chara);

  const std::map<std::string, int> expected = {{"chara", 1}, {"hit", 2},    {"damage", 1}, {"guard", 3},
                                               {"finish", 1}, {"hold", 1}, {"base", 1}};
  EXPECT_EQ(g_destroyed, expected);
}

// Each kind of chara, deleted through the base, runs its own destructor and frees what it holds
// (the sanitizer build reports anything left behind).
TEST_F(CharaTest, EveryKindOfCharaIsDeletedThroughTheBase) {
  auto* human = testworld::NewFighter<CountedChara<Human>>(testworld::FighterArgs{}, "human");
  human->colourA = {1, 2, 3};
  human->effectLists[5] = {7};
  delete human->baseSphere;
  human->baseSphere = new CountedBox<BaseSphere>("base", human->status);

  auto* weapon = new CountedChara<Weapon>("weapon", nullptr, nullptr, nullptr, nullptr, 5, 11, 0.0, 0.0, 0.0, 0.0, 0);
  weapon->particleHeight = {1, 2};
  delete weapon->holdSphere;
  weapon->holdSphere = new CountedBox<HoldSphere>("hold", weapon->status);

  auto* back = new CountedChara<Back>("back", nullptr, nullptr, nullptr, nullptr, 0, int16_t(3), int16_t(0), 0.0, 0.0,
                                      0.0, int16_t(16), int16_t(8), int16_t(16), std::vector<int16_t>{1, 2, 3, 4});

  const gdi::HDC* noPicture = nullptr;
  const gdi::BITMAP* noInfo = nullptr;
  auto* townsperson = new CountedChara<NeutralHuman>(
      "townsperson", nullptr, noPicture, noPicture, noPicture, noPicture, noPicture, noPicture, noInfo, noInfo, noInfo,
      noPicture, noPicture, noInfo, noPicture, noPicture, noInfo, noPicture, noPicture, noInfo, std::string("name"), 0, 1,
      0, 0.0, 0.0, 0.0, 0.0, std::vector<uint8_t>{}, std::vector<uint8_t>{}, std::vector<uint8_t>{},
      std::vector<uint8_t>{9, 9, 9}, int16_t(0));

  for (Chara* chara : {static_cast<Chara*>(human), static_cast<Chara*>(weapon), static_cast<Chara*>(back),
                       static_cast<Chara*>(townsperson)})
    delete chara;

  const std::map<std::string, int> expected = {{"human", 1}, {"weapon", 1},      {"back", 1},
                                               {"townsperson", 1}, {"base", 1}, {"hold", 1}};
  EXPECT_EQ(g_destroyed, expected);
}

TEST_F(CharaTest, BoxDeletedThroughTheBaseFreesItsParameterRecords) {
  Status owner;
  Sphere* box = new CountedBox<HitSphere>("hit", &owner);
  box->attack = new AttackStatus();
  box->weapon = new WeaponStatus();
  static_cast<HitSphere*>(box)->hitList = {&owner};
  delete box;
  EXPECT_EQ(g_destroyed["hit"], 1);
}

}  // namespace

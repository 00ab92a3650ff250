// The state record: its defaults and the layout of the item-effect block.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "chara/status.h"

namespace {

// Pointers and numbers are compared with their value-initialised form. Types with a tuple_size,
// such as std::array, are checked element by element, so an empty array counts as zero. Any other
// type counts as zero when empty() is true.
template <class T>
bool IsZero(const T& value) {
  if constexpr (std::is_pointer_v<T> || std::is_arithmetic_v<T>) {
    return value == T{};
  } else if constexpr (requires { std::tuple_size<T>::value; }) {
    for (const auto& element : value)
      if (!IsZero(element)) return false;
    return true;
  } else {
    return value.empty();
  }
}

// The names (from a comma-separated list) of the fields that are not zero, null or empty.
template <class... Fields>
std::vector<std::string> NonZeroFields(std::string_view names, const Fields&... fields) {
  // The fold hands over the fields one by one, and check takes the next name from the list for
  // each field, so names and fields stay paired in order.
  std::vector<std::string> bad;
  auto check = [&](const auto& field) {
    // The name is the text up to the next comma, or all of the rest for the last field. For
    // example, "s.a, s.b" gives "s.a" first and then " s.b", whose leading space is trimmed.
    size_t comma = names.find(',');
    std::string_view name = names.substr(0, comma);
    while (!name.empty() && (name.front() == ' ' || name.front() == '\n')) name.remove_prefix(1);
    if (!IsZero(field)) bad.emplace_back(name);
    // When no comma is left, the whole rest is dropped, so the list ends empty together with the
    // fields.
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
  };
  (check(fields), ...);
  return bad;
}
// The macro turns the argument list into a string, so each reported name reads exactly as written,
// such as "s.targetDC".
#define NON_ZERO_FIELDS(...) NonZeroFields(#__VA_ARGS__, __VA_ARGS__)

// A value-initialised record must hold the thirteen listed non-zero defaults, and every other
// field must be zero, null or empty.
TEST(StatusTest, NewRecordHoldsTheDefaults) {
  const Status s{};

  struct Default {
    const char* field;
    double value;
    double expected;
  };
  // Each value is converted to double so that fields of mixed types fit one table. All the
  // expected values are exact in double.
  const Default defaults[] = {
      {"gravity", s.gravity, 0.5},
      {"friction", s.friction, 1.0},
      {"areaXLA", double(s.areaXLA), 1},
      {"prevAreaXLA", double(s.prevAreaXLA), 1},
      {"objectFlag2", double(s.objectFlag2), 1},
      {"destination[0]", double(s.destination[0]), -1},
      {"destination[1]", double(s.destination[1]), -1},
      {"destination[2]", double(s.destination[2]), -1},
      {"shopValues[0]", double(s.shopValues[0]), -1},
      {"shopValues[1]", double(s.shopValues[1]), -1},
      {"masteredMove", double(s.masteredMove), -1},
      {"objectOwner", double(s.objectOwner), -1},
      {"backType", double(s.backType), -1},
  };
  for (const Default& d : defaults) EXPECT_EQ(d.value, d.expected) << d.field;

  // Every other field, in declared order.
  const std::vector<std::string> nonZero = NON_ZERO_FIELDS(
      s.targetDC, s.playerNo, s.side, s.styleNo, s.rowNo, s.graphicIndex, s.altGraphicIndex, s.mainFace,
      s.altMainFace, s.personNo, s.personFlag, s.x, s.y, s.z, s.boxX, s.boxWidth, s.boxCentre, s.boxDepth,
      s.boxHeight, s.moveX, s.moveY, s.moveZ, s.reboundSpeed, s.spareMotion1, s.spareMotion2, s.stepHeight,
      s.chargeValue, s.facing, s.spareShort1, s.count, s.movestate, s.tapTimer, s.runTimer, s.runFrames,
      s.actionStart, s.jumpKind, s.attackType, s.hitType, s.knockSide, s.topographyZ, s.hudSlot, s.downCount,
      s.punch, s.kick, s.weaponSkill, s.throwing, s.agility, s.jump, s.guard, s.defence, s.spirit,
      s.spiritMax, s.stamina, s.staminaMax, s.basePunch, s.baseKick, s.baseWeapon, s.baseThrow,
      s.baseAgility, s.baseJump, s.baseGuard, s.baseDefence, s.baseSpirit, s.baseStamina, s.growth,
      s.experience, s.lastDamage, s.recoveryPool, s.hitReactionValue, s.reactionTimer, s.removed,
      s.specialMove, s.finishHit, s.guarding, s.guardSide, s.grabbedBy, s.grabbedKind, s.grabbedDir,
      s.holdType, s.takeType, s.carryMode, s.headDrawY, s.bodyDrawY, s.kind, s.heldKind, s.wallCellA,
      s.wallCellB, s.throwState, s.hitValue1, s.hitValue2, s.hitValue3, s.hitValue4, s.hitValue5,
      s.hitValue6, s.hitValue7, s.hitValue8, s.hitValue9, s.hitValue10, s.knockedAway, s.comboCount,
      s.randomValue, s.objectFlag1, s.objectFrame, s.prevAreaXMA, s.prevAreaXRA, s.prevAreaYA, s.prevAreaXOA,
      s.areaXMA, s.areaXRA, s.areaYA, s.areaXOA, s.areaA, s.terrainContact, s.smoothOn, s.onSlope,
      s.terrainParam1, s.terrainParam2, s.terrainParam3, s.terrainParam4, s.terrainParam5, s.floorCode,
      s.floorCodeAhead, s.waterDepth, s.shadowFlag, s.waterEntryTimer, s.wadeTimer, s.floatZ, s.splashTimer,
      s.bounceFlag, s.frictionX, s.frictionY, s.onStandingBox, s.rampFrames, s.rampFramesY, s.resistType,
      s.flowSpeed, s.flowInfluence, s.pushX, s.pushY, s.takeStatus, s.holdStatus, s.layerKind, s.shadowOff,
      s.drawBehind, s.areaChanged, s.screenX, s.name, s.angryCount, s.hitCount, s.lastAttacker,
      s.learnedMoves, s.masteredMoves, s.attackLanded, s.cleanHit, s.wallTouch, s.edgeTouch, s.commandTimer1,
      s.commandTimer2, s.bounceCount, s.specialActive, s.specialPower, s.specialFlag, s.preserveCount,
      s.preserveFlag, s.mapColumns, s.mapRows, s.shoutFlag, s.eventFlag, s.footX, s.footY, s.footZ,
      s.footGroundZ, s.talkFlag, s.fallen, s.outOfPlay, s.messagePending, s.objectTimer, s.rewardMoney,
      s.collectable, s.party, s.areaEntryFlag, s.moveChosen, s.load, s.loadTaken, s.switches, s.messageTimer,
      s.itemEffects, s.airAttackState, s.airAttackTimer, s.attackChain, s.objectState, s.knockFlag,
      s.snapShift, s.hitThisFrame, s.wallHit, s.stageFlag, s.runCarry, s.dashFlag, s.grabState, s.grabBlock,
      s.soundFlagA, s.soundFlagB, s.growthPending, s.growthReady, s.frameFlagA, s.objectHit, s.frameFlagB,
      s.frameFlagC, s.attackFlag, s.comboHit, s.actionMark, s.slideState, s.guardedThisFrame, s.reactFlag,
      s.chargeFlag, s.hitFlashTimer, s.neutralFlag, s.resultMark, s.outsideLeft, s.damageFlag, s.objectBlink,
      s.backGuarded, s.lastInputX, s.lastInputY, s.specialReady, s.specialPoint, s.specialUsed,
      s.deleteAreaFlag, s.fallDrawFlag, s.warpFlag, s.moveStartFlag, s.objectFlag3, s.objectFlag4,
      s.objectIndex, s.hitMark, s.backParams, s.knockDownFlag, s.guardSuccess, s.reboundPending,
      s.frameFlagD, s.versusPoints, s.pointsGained, s.pairedStatus, s.pointsTimer, s.resultByte1,
      s.resultByte2, s.resultValue, s.objectFlag5, s.floating);
  // Comparing with an empty vector makes a failure print the names of the offending fields.
  EXPECT_EQ(nonZero, std::vector<std::string>{});
}

// Each named accessor returns a reference into itemEffects. Its byte offset is the pointer
// difference from data().
TEST(StatusTest, NamedItemBytesCoverTheBlockAroundTheTimer) {
  Status s;
  const std::vector<uint8_t*> named = {
      &s.itemEffect1(),  &s.itemEffect2(),  &s.itemEffect3(),  &s.itemEffect4(),  &s.itemEffect5(),
      &s.itemEffect6(),  &s.itemEffect7(),  &s.itemEffect8(),  &s.itemEffect9(),  &s.itemEffect10(),
      &s.itemEffect11(), &s.itemEffect12(), &s.itemEffect13(), &s.itemEffect14(), &s.itemEffect15(),
      &s.itemEffect16(), &s.itemEffect17(), &s.itemEffect18(), &s.itemEffect19(), &s.itemEffect20(),
      &s.boxFlagA(),     &s.hurtFlash(),    &s.itemEffect21(), &s.itemEffect22(), &s.itemEffect23(),
      &s.itemEffect24(), &s.itemEffect25(), &s.itemEffect26(), &s.itemEffect27(), &s.itemEffect28(),
      &s.itemEffect29(), &s.boxFlagC(),     &s.itemEffect30(), &s.throwHit(),     &s.itemEffect31(),
      &s.itemEffect32(), &s.boxFlagB(),     &s.planHitFlag(),  &s.itemEffect33(), &s.itemEffect34(),
      &s.itemEffect35(), &s.itemEffect36(), &s.itemEffect37(), &s.itemEffect38(), &s.boxFlagD(),
      &s.itemEffect39(), &s.itemEffect40(), &s.itemEffect41(), &s.itemEffect42(), &s.itemEffect43(),
      &s.itemEffect44(), &s.boxFlagE(),     &s.paletteFlag(),  &s.itemEffect45()};
  // In declared order, one byte each, leaving out exactly the padding and the timer (6..11).
  std::vector<size_t> offsets;
  for (uint8_t* byte : named) offsets.push_back(size_t(byte - s.itemEffects.data()));
  std::vector<size_t> expected;
  // The expected indices are 0 to 5 and 12 to 59, which is 54 in all, one for each of the 54
  // accessors above. So the order check also proves that no two accessors share a byte.
  for (size_t k = 0; k < 60; ++k)
    if (k < 6 || k > 11) expected.push_back(k);
  EXPECT_EQ(offsets, expected);

  // Offsets that the item catalogue, the damage walls and the town rely on.
  EXPECT_EQ(&s.itemEffect8(), &s.itemEffects[13]);   // spares a person floor-22 damage
  EXPECT_EQ(&s.itemEffect11(), &s.itemEffects[16]);  // doubles the stat items
  EXPECT_EQ(&s.itemEffect14(), &s.itemEffects[19]);  // doubles money
  EXPECT_EQ(&s.itemEffect42(), &s.itemEffects[54]);  // town surcharge
}

// itemEffect6 sits at index 5 and itemEffect7 at index 12, the bytes just before and after the
// timer. The test shows that writing the timer leaves both of them alone.
TEST(StatusTest, ItemTimerLivesInBytesEightToElevenAndTravelsWithTheBlock) {
  Status s;
  s.itemEffect6() = 1;
  s.setItemTimer(960);
  EXPECT_EQ(s.itemTimer(), 960);
  // 960 is stored low byte first: byte 8 holds 192 and byte 9 holds 3.
  EXPECT_EQ(s.itemEffects[8], 960 % 256);
  EXPECT_EQ(s.itemEffects[9], 960 / 256);
  EXPECT_EQ(s.itemEffect6(), 1);
  EXPECT_EQ(s.itemEffect7(), 0);

  // -5 reads back unchanged, so the timer is signed.
  s.setItemTimer(-5);
  EXPECT_EQ(s.itemTimer(), -5);

  // Copying only the array carries the timer, so the timer keeps no state outside itemEffects.
  Status copy;
  copy.itemEffects = s.itemEffects;
  EXPECT_EQ(copy.itemTimer(), -5);
  EXPECT_EQ(copy.itemEffect6(), 1);
}

}  // namespace

// A fighter's construction from its creator's data, its destructor, the three resets, the per-frame
// tick and the two setters of the water flow and the gauge pictures.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "chara/actions/growth.h"
#include "chara/base_sphere.h"
#include "chara/finish_sphere.h"
#include "chara/hold_sphere.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/tables/color_tables.h"
#include "game/tables/table_lookup.h"
#include "shell/inputconvert.h"

int32_t DifficultyOffset(int32_t difficulty) {
  // Stats get the offset once and gauges get it twice. Difficulty 6 adds 64 to each stat and 128
  // to each gauge; difficulty 0 subtracts 255 and 510.
  static constexpr int32_t kOffsets[] = {-255, -16, -8, 0, 8, 16, 64};
  return difficulty >= 0 && difficulty <= 6 ? kOffsets[difficulty] : 0;
}

namespace {

// Table values near the 16-bit limit would wrap to negative values (a strong character built with one
// point of stamina), so the sums are worked out wide and held at the limits of the field.
int16_t Saturate16(int32_t value) {
  if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return int16_t(value);
}

// The offset cannot push a stat below 0: punch 100 with offset -255 becomes 0, not -155.
int16_t Stat(int16_t base, int32_t offset) {
  const int16_t value = Saturate16(int32_t(base) + offset);
  return value < 0 ? 0 : value;
}

// Spirit and stamina are held at twice their table value.
int16_t Gauge(int16_t value, int32_t offset, int16_t lowest) {
  // Stamina 100 with offset -255 doubles to -310 and is raised to the floor. Callers pass a floor
  // of 1 for stamina and 0 for spirit.
  const int16_t doubled = Saturate16(2 * (int32_t(value) + offset));
  return doubled < lowest ? lowest : doubled;
}

// A colour is read as red, green and blue; what a shorter vector lacks is black.
std::vector<uint8_t> ThreeBytes(std::vector<uint8_t> colour) {
  // A vector longer than three bytes is returned as it is.
  if (colour.size() < 3) colour.resize(3, 0);
  return colour;
}

bool OneOfShorts(int16_t value, std::initializer_list<int16_t> values) {
  for (int16_t v : values)
    if (value == v) return true;
  return false;
}

// What all three resets put back. A carried object stays carried.
void ResetCommon(Human& fighter) {
  // Each box is deleted and nulled. delete on a null pointer does nothing, so a fighter without
  // either box is reset the same way.
  delete fighter.finishSphere;
  fighter.finishSphere = nullptr;
  delete fighter.holdSphere;
  fighter.holdSphere = nullptr;

  Status& s = *fighter.status;
  s.moveX = s.moveY = s.moveZ = 0;
  s.pushX = s.pushY = 0;
  s.waterDepth = 0;
  s.floatZ = 0;
  s.friction = 1.0;
  s.gravity = 0.5;
  s.actionStart = s.onSlope = s.shadowFlag = s.bounceFlag = s.onStandingBox = s.floating = 0;
  s.waterEntryTimer = s.wadeTimer = s.splashTimer = s.rampFrames = 0;
  s.resistType = s.flowSpeed = 0;
  s.prevAreaXLA = s.areaXLA = 1;
  s.prevAreaXMA = s.prevAreaXRA = s.prevAreaYA = s.areaXMA = s.areaXRA = 0;
  s.wallCellA = -1;

  // The same body box the constructor sets up.
  s.boxX = 0;
  s.boxWidth = 16;
  s.boxCentre = 16;
  s.boxDepth = 8;
  s.boxHeight = 32;
  s.kind = 1;
  s.layerKind = s.spareShort1 = s.drawBehind = 0;

  s.count = s.tapTimer = 0;
  s.movestate = 0;
  s.runTimer = 0;
  s.attackType = s.hitType = s.holdType = s.downCount = s.throwState = 0;
  s.comboCount = 0;
  s.airAttackState = s.airAttackTimer = 0;
  s.dashFlag = s.runCarry = s.objectFlag1 = s.guarding = s.guardSide = s.knockedAway = 0;
  s.guardedThisFrame = s.reactFlag = s.chargeFlag = s.backGuarded = s.specialReady = 0;
  s.objectFlag2 = 1;
  s.hitValue4 = s.hitValue5 = s.hitValue6 = 0;
  s.lastDamage = 0;

  s.specialActive = 0;
  s.specialPower = 0;
  s.specialFlag = 0;
  s.preserveCount = 0;
  s.preserveFlag = 0;

  s.holdStatus = nullptr;
  s.lastAttacker = nullptr;
  s.pairedStatus = nullptr;
  s.removed = s.areaChanged = s.fallen = s.areaEntryFlag = s.deleteAreaFlag = 0;
  s.angryCount = s.hitCount = 0;
  s.boxFlagA() = s.boxFlagB() = s.planHitFlag() = 0;
  s.destination = {-1, -1, -1};
  s.shopValues = {-1, -1};

  // Takes 31, 32, 33, 35 and 72 survive a reset. Any other take becomes upkeep (2) while an object
  // of kind 2 or higher is carried, or 0 otherwise: take 3 carrying kind 4 becomes 2.
  if (!OneOfShorts(s.takeType, {31, 32, 33, 35, 72})) s.takeType = s.heldKind >= 2 ? 2 : 0;
}

// Moves the value one step toward 0 from either side, so a negative value is counted up as well.
template <class T>
void TowardZero(T& value) {
  if (value > 0)
    --value;
  else if (value < 0)
    ++value;
}

// Counts down only positive values; 0 and negative values are left alone.
template <class T>
void CountDown(T& value) {
  if (value > 0) --value;
}

}  // namespace

Human::Human(const gdi::HDC& target, const gdi::HDC& facePic, const gdi::HDC& facePicMask, const gdi::HDC& followerPic,
             const gdi::HDC& followerPicMask, const gdi::HDC& body, const gdi::HDC& bodyMask,
             const gdi::BITMAP& facePicSize, const gdi::BITMAP& followerPicSize, const gdi::BITMAP& bodySize,
             const gdi::HDC& face90, const gdi::HDC& face90Mask, const gdi::BITMAP& face90Size, const gdi::HDC& face180,
             const gdi::HDC& face180Mask, const gdi::BITMAP& face180Size, const gdi::HDC& face270,
             const gdi::HDC& face270Mask, const gdi::BITMAP& face270Size, const gdi::HDC& follower90,
             const gdi::HDC& follower90Mask, const gdi::BITMAP& follower90Size, const gdi::HDC& follower180,
             const gdi::HDC& follower180Mask, const gdi::BITMAP& follower180Size, const gdi::HDC& follower270,
             const gdi::HDC& follower270Mask, const gdi::BITMAP& follower270Size, const std::string& name,
             Inputconvert* controls, int16_t playerNo, int16_t side, int16_t styleNo, int32_t graphicIndex,
             uint8_t mainFace, int32_t personNo, uint8_t personFlag, int32_t rewardMoney, double x, double y, double z,
             double topographyZ, int16_t facing, int16_t punch, int16_t kick, int16_t weaponSkill, int16_t throwing,
             int16_t agility, int16_t jump, int16_t guard, int16_t defence, int16_t spirit, int16_t spiritMax,
             int16_t stamina, int16_t staminaMax, std::vector<uint8_t> learned, const std::vector<uint8_t>& clothes,
             const std::vector<uint8_t>& skin, const std::vector<uint8_t>& line, const std::vector<uint8_t>& eyes,
             int16_t hudSlot) {
  Status& s = *status;
  s.targetDC = target;
  facePicDC = facePic;
  facePicMaskDC = facePicMask;
  followerPicDC = followerPic;
  followerPicMaskDC = followerPicMask;
  bodyDC = body;
  bodyMaskDC = bodyMask;
  facePicInfo = facePicSize;
  followerPicInfo = followerPicSize;
  bodyInfo = bodySize;
  facePicTurned = {
      {{face90, face90Mask, face90Size}, {face180, face180Mask, face180Size}, {face270, face270Mask, face270Size}}};
  followerPicTurned = {{{follower90, follower90Mask, follower90Size},
                        {follower180, follower180Mask, follower180Size},
                        {follower270, follower270Mask, follower270Size}}};

  s.name = name;
  s.playerNo = playerNo;
  s.side = side;
  s.styleNo = styleNo;
  s.rowNo = styleNo;
  s.graphicIndex = s.altGraphicIndex = graphicIndex;
  s.mainFace = s.altMainFace = mainFace;
  s.personNo = personNo;
  s.personFlag = personFlag;
  s.rewardMoney = rewardMoney;
  s.x = x;
  s.y = y;
  s.z = z;
  s.topographyZ = topographyZ;
  s.facing = facing;

  // Only a negative side gets the global difficulty offset; every other fighter is built from its
  // table values.
  const int32_t offset = side < 0 ? DifficultyOffset(g_difficulty) : 0;
  s.punch = Stat(punch, offset);
  s.kick = Stat(kick, offset);
  s.weaponSkill = Stat(weaponSkill, offset);
  s.throwing = Stat(throwing, offset);
  s.agility = Stat(agility, offset);
  s.jump = Stat(jump, offset);
  s.guard = Stat(guard, offset);
  s.defence = Stat(defence, offset);
  s.spirit = Gauge(spirit, offset, 0);
  s.spiritMax = Gauge(spiritMax, offset, 0);
  s.stamina = Gauge(stamina, offset, 1);
  s.staminaMax = Gauge(staminaMax, offset, 1);

  // The base stats keep the table values without any difficulty offset.
  s.basePunch = punch;
  s.baseKick = kick;
  s.baseWeapon = weaponSkill;
  s.baseThrow = throwing;
  s.baseAgility = agility;
  s.baseJump = jump;
  s.baseGuard = guard;
  s.baseDefence = defence;
  s.baseSpirit = spiritMax;
  s.baseStamina = staminaMax;
  s.growth.fill(1);

  s.boxX = 0;
  s.boxWidth = 16;
  s.boxCentre = 16;
  s.boxDepth = 8;
  s.boxHeight = 32;
  s.removed = 0;
  // Worked from the undoubled arguments: spirit 50 and stamina 100 give 100.
  s.recoveryPool = spirit + stamina / 2;
  s.kind = 1;
  s.gravity = 0.5;
  cooldownTimer = 0;

  baseSphere = new BaseSphere(status);
  poseOffsets.fill(0);
  colourA = ThreeBytes(clothes);
  colourB = ThreeBytes(skin);
  colourC = ThreeBytes(line);
  colourD = ThreeBytes(eyes);

  // A null controls pointer keeps the fighter's own input object. Otherwise that object is deleted
  // first and the given one takes its place.
  if (controls) {
    delete input;
    input = controls;
  }

  growthThreshold = fighteractions::GrowthThreshold(s);

  s.shadowOff = 0;
  s.drawBehind = 0;

  s.learnedMoves.assign(180, 0);
  s.masteredMoves.assign(180, 0);
  for (uint8_t move : learned) {
    if (move == 255) {
      // Move id 255 marks the first 144 moves as learned and mastered, and the rest of the list is
      // not read. Any other id below 180 marks one move, and ids from 180 to 254 are skipped.
      for (int k = 0; k < 144; ++k) s.learnedMoves[size_t(k)] = s.masteredMoves[size_t(k)] = 2;
      break;
    }
    if (move < 180) s.learnedMoves[move] = s.masteredMoves[move] = 2;
  }

  // Both vectors are appended to, not replaced.
  s.switches.insert(s.switches.end(), 9, false);
  s.specialPoint.insert(s.specialPoint.end(), 36, 0);
  s.hudSlot = hudSlot;
}

Human::~Human() {
  // A planner that drives this fighter must not write its controls any more.
  COMAction::ForgetFighter(this);
  // The fighter's own links to other statuses are cleared as it is destroyed.
  status->takeStatus = nullptr;
  status->holdStatus = nullptr;
  status->lastAttacker = nullptr;
  status->pairedStatus = nullptr;
}

std::array<std::vector<uint8_t>, 4> Human::ColoursFromTables(const tables::ColorTables& t, int64_t clothes,
                                                             int64_t skin, int64_t line, int64_t eyes) {
  std::array<std::vector<uint8_t>, 4> colours;
  // The four colour tables, in the order of the four returned colours.
  const std::vector<std::vector<uint8_t>>* sources[] = {&t.clothesColors, &t.skinColors, &t.lineColors, &t.eyeColors};
  const int64_t rows[] = {clothes, skin, line, eyes};
  for (size_t k = 0; k < 4; ++k) {
    const std::array<uint8_t, 3> rgb = tables::ColorAt(*sources[k], rows[k]);
    colours[k].assign(rgb.begin(), rgb.end());
  }
  return colours;
}

void Human::Tick() {
  Status& s = *status;
  // Flags that last a single frame are cleared at the start of each tick.
  s.actionStart = s.finishHit = s.guarding = s.guardSide = s.shoutFlag = s.eventFlag = 0;
  s.grabbedBy = s.grabbedKind = s.grabbedDir = s.areaChanged = s.hitThisFrame = 0;
  s.soundFlagA = s.soundFlagB = s.frameFlagA = s.frameFlagB = s.frameFlagC = s.frameFlagD = 0;
  s.guardedThisFrame = s.backGuarded = 0;
  s.lastAttacker = nullptr;
  s.destination = {-1, -1, -1};
  s.shopValues = {-1, -1};

  TowardZero(s.count);
  // runTimer survives only while movestate is 2, and is zeroed on every other frame.
  if (s.movestate != 2) s.runTimer = 0;
  TowardZero(s.waterEntryTimer);
  TowardZero(s.commandTimer1);
  TowardZero(s.commandTimer2);
  CountDown(cooldownTimer);
  TowardZero(s.splashTimer);
  // The item timer counts down through its setter and stops at 0.
  if (s.itemTimer() > 0) s.setItemTimer(s.itemTimer() - 1);
  CountDown(s.airAttackTimer);
  CountDown(s.messageTimer);
  CountDown(s.hitFlashTimer);
  CountDown(s.pointsTimer);
  TowardZero(s.tapTimer);
}

void Human::ResetForStage(int mapColumns, int mapRows) {
  ResetCommon(*this);
  Status& s = *status;
  s.mapColumns = mapColumns;
  s.mapRows = mapRows;
  s.reboundSpeed = s.spareMotion1 = s.spareMotion2 = 0;
  s.recoveryPool = s.hitReactionValue = s.reactionTimer = 0;
  // Only a fighter that was out of play gets its gauges refilled to their maxima and returns to
  // play.
  if (s.outOfPlay) {
    s.spirit = s.spiritMax;
    s.stamina = s.staminaMax;
    s.outOfPlay = 0;
    s.messagePending = 0;
  }
  s.collectable = s.actionMark = s.slideState = s.resultMark = s.damageFlag = 0;
  // A pending growth becomes ready at the start of the stage.
  if (s.growthPending) {
    s.growthReady = 1;
    s.growthPending = 0;
  }
  s.frameFlagB = s.frameFlagC = s.attackFlag = s.comboHit = 0;
  // Each index is checked against the vector's size before it is written.
  for (size_t k : {1, 2, 5, 11, 13})
    if (k < s.specialPoint.size()) s.specialPoint[k] = 0;
  s.hurtFlash() = s.boxFlagD() = s.boxFlagE() = s.paletteFlag() = 0;
}

void Human::ResetForArea(int mapColumns, int mapRows) {
  ResetCommon(*this);
  Status& s = *status;
  s.mapColumns = mapColumns;
  s.mapRows = mapRows;
  s.hurtFlash() = s.boxFlagD() = s.boxFlagE() = s.paletteFlag() = 0;
  // A carried object (kind above 1) has its fallen mark cleared when the area changes.
  if (s.takeStatus && s.takeStatus->kind > 1) s.takeStatus->fallen = 0;
}

void Human::ResetAll() {
  Status& s = *status;
  // Clearing the take first means ResetCommon's rule gives takeType 0, so ResetAll drops anything
  // carried, unlike the other two resets.
  s.takeStatus = nullptr;
  s.takeType = 0;
  s.heldKind = 0;
  s.headDrawY = s.bodyDrawY = 0;
  ResetCommon(*this);
  s.reboundSpeed = s.spareMotion1 = s.spareMotion2 = 0;
  if (s.growthPending) {
    s.growthReady = 1;
    s.growthPending = 0;
  }
  s.frameFlagB = s.frameFlagC = s.attackFlag = s.comboHit = 0;
}

// The phase argument is ignored; only speed and influence are stored.
void Human::SetWaterFlow(int speed, int, int influence) {
  status->flowSpeed = int16_t(speed);
  status->flowInfluence = int16_t(influence);
}

void Human::SetGaugeGraphics(const gdi::HDC& gauge, const gdi::HDC& gauge2, const gdi::BITMAP& gaugeSize,
                             const gdi::HDC& gauge3, const gdi::HDC& gauge4, const gdi::BITMAP& gaugeSize2) {
  gaugeDC = gauge;
  gaugeDC2 = gauge2;
  gaugeInfo = gaugeSize;
  gaugeDC3 = gauge3;
  gaugeDC4 = gauge4;
  gaugeInfo2 = gaugeSize2;
}

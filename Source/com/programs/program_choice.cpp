// The program choice: once the current program has pressed its controls, whether the fighter acts at
// all this time (by its style's rate or the speed order), what it does to a downed target, and
// otherwise a special move drawn from the ones it may use now, or a basic blow, strike or throw.
#include <span>
#include <utility>

#include "chara/boxes/sphere_rules.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/programs/program_frame.h"

namespace {

// How many copies an entry of the special-move draw gets.
enum class Weight : uint8_t {
  // For each weight, copies() gives how many times the program goes into the draw, which scales
  // its chance against the other candidates.
  One,
  Two,
  Three,
  NearPlus1,
  NearPlus2,
  // 4 copies in the near band, else 1.
  NearPlus3,
  Carry,         // 1, two more in the middle band, one more in the near band
  MiddlePlus3,
  Staff,         // 1, one more in the middle band, two more in the near band
  NearPlus3Bare, // 1, three more in the near band with empty hands
};

// What an entry needs besides its move being learned and switched on (unless it says otherwise).
enum class Need : uint8_t {
  // The move is learned and switched on, as comprog::MoveOn reports.
  Learned,
  PushAwayEffect,  // program 10: item effect 18, and a target in move 124, transformed or charged
  SlopeDown,       // program 12
  SlopeDepthDown,  // program 13
  SlopeDepthUp,    // program 14
  // Learned, and carrying either a person or something with heldKind 2 or more.
  PersonOrObject,
  TakeType6,
  TakeType12,
  Object,
  ObjectNotNear,
  Person,
  ThrowAndChase,   // -114: moves 113 and 114, carrying a person
  Held12,
  Held13,
  Held15,
  Held15NotNear,
  TakeType12Or142,
  PersonOr142,     // heldKind 1 with takeType 2 or 142
  Glove,
  Transform,       // 122: learned or already transformed, and not resting
  Flying,          // 123: the fighter itself knocked flying
  Not12,
  Bare142,         // takeType 0 or 142
};

// One row of a draw list: the program to run, how many copies it gets and what must hold for it to
// enter.
struct Entry {
  int32_t program;
  Weight weight;
  Need need;
};

// Drawn from only when takeType is 0; the first four rows do not check a learned move at all.
constexpr Entry kEmptyHanded[] = {
    {10, Weight::One, Need::PushAwayEffect}, {12, Weight::Three, Need::SlopeDown},
    {13, Weight::Three, Need::SlopeDepthDown}, {14, Weight::Three, Need::SlopeDepthUp},
    {101, Weight::NearPlus3, Need::Learned},  {106, Weight::One, Need::Learned},
    {107, Weight::One, Need::Learned},        {109, Weight::One, Need::Learned},
    {111, Weight::NearPlus3, Need::Learned},  {114, Weight::One, Need::Learned},
    {116, Weight::NearPlus3, Need::Learned},  {117, Weight::One, Need::Learned},
    {118, Weight::NearPlus3, Need::Learned},  {120, Weight::NearPlus3, Need::Learned},
    {124, Weight::One, Need::Learned},        {125, Weight::One, Need::Learned},
    {126, Weight::One, Need::Learned},        {128, Weight::One, Need::Learned},
    {129, Weight::One, Need::Learned},        {132, Weight::One, Need::Learned},
    {134, Weight::NearPlus3, Need::Learned},  {138, Weight::One, Need::Learned},
    {140, Weight::NearPlus3, Need::Learned},  {146, Weight::One, Need::Learned},
    {147, Weight::One, Need::Learned},        {148, Weight::One, Need::Learned},
    {149, Weight::One, Need::Learned},        {150, Weight::One, Need::Learned},
    {152, Weight::One, Need::Learned},        {156, Weight::One, Need::Learned},
    {157, Weight::One, Need::Learned},        {159, Weight::One, Need::Learned},
    {168, Weight::NearPlus3, Need::Learned},  {170, Weight::One, Need::Learned},
    {173, Weight::One, Need::Learned},        {174, Weight::One, Need::Learned},
    {175, Weight::One, Need::Learned},        {177, Weight::NearPlus1, Need::Learned},
    {178, Weight::NearPlus3, Need::Learned},  {179, Weight::NearPlus3, Need::Learned},
    {181, Weight::NearPlus3, Need::Learned},  {182, Weight::NearPlus2, Need::Learned},
    {184, Weight::One, Need::Learned},        {185, Weight::NearPlus3, Need::Learned},
    {186, Weight::NearPlus2, Need::Learned},  {195, Weight::NearPlus3, Need::Learned},
    {198, Weight::NearPlus3, Need::Learned},  {200, Weight::NearPlus3, Need::Learned},
    {256, Weight::One, Need::Learned},
};

// Used instead of kEmptyHanded whenever takeType is not 0.
constexpr Entry kCarrying[] = {
    {102, Weight::Carry, Need::PersonOrObject}, {103, Weight::One, Need::TakeType12},
    {104, Weight::One, Need::TakeType6},        {110, Weight::One, Need::Object},
    {112, Weight::One, Need::Person},           {113, Weight::One, Need::Person},
    {-114, Weight::Two, Need::ThrowAndChase},   {119, Weight::Carry, Need::Held12},
    {121, Weight::One, Need::TakeType6},        {131, Weight::One, Need::Held12},
    {133, Weight::One, Need::TakeType6},        {135, Weight::One, Need::Held15NotNear},
    {137, Weight::One, Need::Object},           {141, Weight::Staff, Need::Held12},
    {142, Weight::Carry, Need::PersonOrObject}, {143, Weight::One, Need::Person},
    {145, Weight::One, Need::Person},           {153, Weight::One, Need::TakeType6},
    {158, Weight::Carry, Need::Object},         {161, Weight::One, Need::Object},
    {162, Weight::One, Need::Object},           {163, Weight::One, Need::Object},
    {164, Weight::One, Need::Object},           {165, Weight::Carry, Need::Held12},
    {166, Weight::One, Need::ObjectNotNear},    {167, Weight::One, Need::Held12},
    {169, Weight::One, Need::Person},           {172, Weight::Carry, Need::Held15},
    {180, Weight::One, Need::Held15},           {183, Weight::One, Need::Object},
    {187, Weight::Carry, Need::Held13},         {188, Weight::One, Need::Object},
    {189, Weight::One, Need::Object},           {190, Weight::One, Need::Object},
    {191, Weight::One, Need::Object},           {192, Weight::One, Need::Object},
    {193, Weight::One, Need::Person},           {194, Weight::One, Need::TakeType6},
    {196, Weight::One, Need::Object},           {197, Weight::One, Need::Object},
    {199, Weight::One, Need::Object},           {201, Weight::MiddlePlus3, Need::Object},
    {202, Weight::One, Need::Object},           {203, Weight::One, Need::Object},
    {204, Weight::One, Need::Object},           {205, Weight::One, Need::Object},
    {206, Weight::Carry, Need::Object},         {207, Weight::One, Need::Object},
    {244, Weight::One, Need::Object},           {245, Weight::One, Need::Object},
    {246, Weight::One, Need::Object},           {247, Weight::One, Need::Object},
    {248, Weight::One, Need::Object},           {249, Weight::One, Need::Object},
    {250, Weight::One, Need::Object},           {251, Weight::One, Need::TakeType12Or142},
    {252, Weight::One, Need::PersonOr142},      {253, Weight::One, Need::Object},
    {254, Weight::One, Need::Object},           {255, Weight::Carry, Need::PersonOrObject},
};

// Added after whichever of the two lists applies, so these rows compete with both.
constexpr Entry kCommon[] = {
    {100, Weight::NearPlus3, Need::Glove}, {115, Weight::NearPlus3, Need::Glove},
    {122, Weight::One, Need::Transform},   {123, Weight::One, Need::Flying},
    {127, Weight::One, Need::Glove},       {130, Weight::One, Need::Glove},
    {136, Weight::One, Need::Glove},       {139, Weight::One, Need::Glove},
    {154, Weight::One, Need::Glove},       {155, Weight::One, Need::Not12},
    {160, Weight::One, Need::Glove},       {171, Weight::One, Need::Glove},
    {176, Weight::One, Need::Learned},     {257, Weight::NearPlus3Bare, Need::Bare142},
};

// The down list: each learned move adds its program three times.
constexpr std::pair<int32_t, int32_t> kDownMoves[] = {
    {103, 8}, {104, 7}, {105, 105}, {112, 6}, {113, 6}, {121, 7}, {133, 7}, {143, 6},
    {145, 6}, {153, 7}, {169, 6}, {193, 6}, {194, 7}, {251, 8}, {252, 6},
};

}  // namespace

bool COMAction::ProgramChoiceDue() const {
  if (!fighter) return false;
  const Status& s = *fighter->status;
  // Choice is due when the running program has set attackPressed, unless the fighter is in one of
  // these attack types or air state 124, which hold the current program.
  const bool reported = attackPressed && !boxrules::OneOf(s.attackType, {117, 123, 124, 136, -136, 139, -139}) &&
                        s.airAttackState != 124;
  return reported || FlyingTargetCase();
}

bool COMAction::FlyingTargetCase() const {
  if (!fighter || !target) return false;
  const Status& s = *fighter->status;
  const Status& t = *target->status;
  // The target is in hit type 3 while the fighter has item effect 22, empty hands and a different
  // facing.
  return t.hitType == 3 && s.itemEffects[22] && s.takeType == 0 && s.facing != t.facing;
}

void COMAction::ChooseProgram() {
  if (!fighter || !target || !ProgramChoiceDue()) return;
  const Status& s = *fighter->status;
  const Status& t = *target->status;
  const bool flying = FlyingTargetCase();

  programTimer = 0;
  // Carrying something within reach narrows the draw to 11 values; otherwise it is 13.
  pick = boxrules::RandomBelow(inReach && s.takeType != 0 ? 11 : 13);
  bool stop = false;
  // For example, style entry 3 stops on picks 10 to 12, which is 3 in 13, or on 10 only, 1 in 11;
  // speed order 1 stops 1 in 13 and never in the 11 range.
  if (!obedient || orderSpeed == 0 || orderSpeed == 4) stop = pick >= StyleEntry(mood + 9) + 7;
  else if (orderSpeed == 1) stop = pick >= 12;
  else if (orderSpeed == 2) stop = pick >= 8;
  else if (orderSpeed == 3) stop = pick >= 10;
  if (stop) {
    // Program 0 only clears attackPressed, so a new choice comes up on the next due frame.
    program = 0;
    return;
  }

  const bool waitOrder = obedient && orderSpeed == 4;
  // mood, which the shown code sets only to 0, 18 or 36, selects a block of style entries; entry
  // mood + 20 both allows this branch and masks the down programs.
  if ((t.hitType == 10 || t.hitType == 11) && s.takeType == 0 && (waitOrder || StyleEntry(mood + 20) >= 1)) {
    pattern = 1;
    jumpKind = 0;
    if (t.hitType == 11) {
      downCandidates.clear();
      // Bits map 16→10, 8→9, 4→8, 2→7, 1→6; for example, mask 21 offers 10, 8 and 6, and the wait
      // order's 31 offers all five.
      int32_t mask = waitOrder ? 31 : StyleEntry(mood + 20);
      if (mask >= 16) downCandidates.push_back(10), mask %= 16;
      if (mask >= 8) downCandidates.push_back(9), mask -= 8;
      if (mask >= 4) downCandidates.push_back(8), mask -= 4;
      if (mask >= 2) downCandidates.push_back(7), mask -= 2;
      if (mask == 1) downCandidates.push_back(6);
      for (const auto& [move, downProgram] : kDownMoves)
        if (comprog::MoveOn(s, move)) downCandidates.insert(downCandidates.end(), 3, downProgram);
      // With no candidate, program keeps its previous value.
      if (!downCandidates.empty()) {
        pick = boxrules::RandomBelow(int(downCandidates.size()));
        program = downCandidates[size_t(pick)];
      }
      downCandidates.clear();
    }
  }
  // Against hit type 11 with empty hands, the choice ends here unless program 10 came up, even
  // when the down branch above was skipped.
  if (t.hitType == 11 && s.takeType == 0 && program != 10) return;

  // The special-move draw.
  bool drawn = false;
  // For example, with style entry 2 the draw happens on picks 0 to 2: 3 in 8 with empty hands, or
  // 3 in 6 when carrying.
  pick = boxrules::RandomBelow(s.takeType != 0 ? 6 : 8);
  if (pick <= StyleEntry(mood + 17)) {
    moveCandidates.clear();
    const bool near = nearBand, middle = middleBand;
    const bool glove = comprog::GloveAllowed(s);
    const bool person = comprog::CarryingPerson(s);
    const bool object = s.heldKind >= 2;
    const int32_t slope = s.floorCode;
    // Each case returns whether a row enters the draw; the push-away and slope rows need only
    // their item effect and floor, not a learned move.
    auto qualifies = [&](const Entry& e) {
      const bool learned = comprog::MoveOn(s, e.program);
      switch (e.need) {
        case Need::Learned: return learned;
        case Need::PushAwayEffect:
          return s.itemEffects[18] && (t.attackType == 124 || t.growthPending || t.specialFlag);
        case Need::SlopeDown:
          return s.itemEffects[55] && ((slope >= 1 && slope <= 5 && s.facing == 0) ||
                                       (slope >= 6 && slope <= 10 && s.facing == 1));
        case Need::SlopeDepthDown: return s.itemEffects[55] && slope >= 11 && slope <= 14;
        case Need::SlopeDepthUp: return s.itemEffects[55] && slope >= 15 && slope <= 18;
        case Need::PersonOrObject: return learned && (person || object);
        case Need::TakeType6: return learned && s.takeType == 6;
        case Need::TakeType12: return learned && s.takeType == 12;
        case Need::Object: return learned && object;
        case Need::ObjectNotNear: return learned && object && !near;
        case Need::Person: return learned && person;
        case Need::ThrowAndChase: return comprog::MoveOn(s, 113) && comprog::MoveOn(s, 114) && person;
        case Need::Held12: return learned && s.heldKind == 12;
        case Need::Held13: return learned && s.heldKind == 13;
        case Need::Held15: return learned && s.heldKind == 15;
        case Need::Held15NotNear: return learned && s.heldKind == 15 && !near;
        case Need::TakeType12Or142: return learned && (s.takeType == 12 || s.takeType == 142);
        case Need::PersonOr142: return learned && s.heldKind == 1 && (s.takeType == 2 || s.takeType == 142);
        case Need::Glove: return learned && glove;
        // Transform also enters while growthPending is set, but never while moveCooldown is 1 or
        // more.
        case Need::Transform: return (learned || s.growthPending) && moveCooldown < 1;
        case Need::Flying: return learned && s.hitType == 3;
        case Need::Not12: return learned && s.takeType != 12;
        case Need::Bare142: return learned && (s.takeType == 0 || s.takeType == 142);
      }
      return false;
    };
    auto copies = [&](Weight w) -> size_t {
      switch (w) {
        case Weight::One: return 1;
        case Weight::Two: return 2;
        case Weight::Three: return 3;
        case Weight::NearPlus1: return near ? 2 : 1;
        case Weight::NearPlus2: return near ? 3 : 1;
        case Weight::NearPlus3: return near ? 4 : 1;
        // For example, a Carry row in both the middle and near bands gets 1 + 2 + 1 = 4 copies.
        case Weight::Carry: return 1 + (middle ? 2 : 0) + (near ? 1 : 0);
        case Weight::MiddlePlus3: return middle ? 4 : 1;
        case Weight::Staff: return 1 + (middle ? 1 : 0) + (near ? 2 : 0);
        case Weight::NearPlus3Bare: return near && s.takeType == 0 ? 4 : 1;
      }
      return 1;
    };
    // A row adds its program copies times, so its chance is its copies over the total size of
    // moveCandidates.
    auto add = [&](std::span<const Entry> part) {
      for (const Entry& e : part)
        if (qualifies(e)) moveCandidates.insert(moveCandidates.end(), copies(e.weight), e.program);
    };
    if (s.takeType == 0) add(kEmptyHanded);
    else add(kCarrying);
    add(kCommon);
    // If no row qualifies, drawn stays false and the basic choice below runs.
    if (!moveCandidates.empty()) {
      pick = boxrules::RandomBelow(int(moveCandidates.size()));
      program = moveCandidates[size_t(pick)];
      drawn = true;
    }
    moveCandidates.clear();
  }

  // The basic choice: a blow with bare hands or gloves, else strike with or throw what is carried.
  if (!drawn) {
    // Picks below style entry mood + 18 choose throw 4, the rest throw-now 5; for example, entry 1
    // gives program 4 one time in 4.
    auto throwChoice = [this] {
      pick = boxrules::RandomBelow(4);
      program = pick < StyleEntry(mood + 18) ? 4 : 5;
    };
    // With gloves allowed, picks below style entry mood + 14 of 6 kick (2), the rest punch (1).
    if (comprog::GloveAllowed(s)) {
      pick = boxrules::RandomBelow(6);
      program = pick < StyleEntry(mood + 14) ? 2 : 1;
    } else {
      // Weapon order 1 throws on picks 21 to 71 (51 of 72), order 3 on 51 to 71 (21 of 72), and
      // otherwise the order strikes; without an order, entry 2 strikes on picks 0 to 40, 41 of 72.
      pick = boxrules::RandomBelow(72);
      const bool weaponOrder = obedient && orderWeapon >= 1 && orderWeapon <= 3;
      if (obedient && orderWeapon == 1 && pick >= 21) throwChoice();
      else if (obedient && orderWeapon == 3 && pick >= 51) throwChoice();
      else if (weaponOrder) program = 3;
      else if (pick <= 10 * StyleEntry(mood + 10) + 20) program = 3;
      else throwChoice();
    }
  }

  // Against a flying target, 2 picks in 3 drop the chosen program for program 0 with pattern 1 and
  // no jump kind.
  if (flying) {
    pick = boxrules::RandomBelow(3);
    if (pick != 0) {
      pattern = 1;
      jumpKind = 0;
      program = 0;
    }
  } else if (s.takeType == 142 && program > -100 && program < 100) {
    // With takeType 142, any program between -100 and 100 becomes the random blow; -114 and the
    // move programs are kept.
    program = 11;
  }
}

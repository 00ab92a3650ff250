// The requests that moves raise in their own state records during the frame (aim at an opponent, seek
// a target, pull objects, hurl them, draw or fling persons, transform) are answered here in one pass
// over the chara list; the answers (an aim point, a target index, hit states of the charas affected)
// are read by the move code in the next frame.
#include <cmath>
#include <cstdint>
#include <vector>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"

namespace {

constexpr int kLearntPullMove = 149;  // learnt by pulling at nothing often enough
constexpr size_t kPullCounter = 5;    // practice counter of that move
constexpr int kPullsToLearn = 50;
constexpr int kUpSound = 38;

// Hit states written here.
constexpr int16_t kPulled = 40, kHurled = 41, kLying = 11, kDrawn = 67, kFlung = 68;

// How a step predicts where its target will be: k frames ahead across and in depth, and in height too
// when `predictHeight` is set.
struct Prediction {
  double k;
  bool predictHeight;
};

void WriteAim(Status& s, const Status& target, Prediction p) {
  s.footX = target.x + p.k * target.moveX;
  s.footY = target.y + p.k * target.moveY;
  s.footZ = target.z + (p.predictHeight ? p.k * target.moveZ : 0.0);
  s.footGroundZ = target.topographyZ;
}

void ClearAim(Status& s) { s.footX = s.footY = s.footZ = 0; }

// Whether a person of side `candidate` may be aimed at by one of side `reference`.
bool SideAllows(int16_t reference, int16_t candidate) {
  if (g_versus) return candidate != reference || g_duelPartyHit;
  if (reference >= 1) return g_partyHit || candidate < 1;
  if (reference < 0) return g_enemyAttackJudge || candidate >= 0;
  return false;
}

bool InPlayPerson(const Status& s) { return s.kind == 1 && !s.outOfPlay && !s.fallen && !s.collectable; }

// The target a planner has chosen for the fighter whose record is `fighter`, or null.
Chara* PlannerTarget(const CScreenStage& stage, const Status* fighter) {
  for (const COMAction* planner : stage.comActions)
    if (planner && planner->fighter && planner->fighter->status == fighter && planner->target)
      return planner->target;
  return nullptr;
}

int32_t IndexOf(const std::vector<Chara*>& charas, const Chara* chara) {
  for (size_t j = 0; j < charas.size(); ++j)
    if (charas[j] == chara) return int32_t(j);
  return -1;
}

// The search over the chara list for the one chara C at `self`: the first candidate that passes is
// taken, a later one only when C's present aim point lies strictly farther away than the candidate.
struct TargetSearch {
  const std::vector<Chara*>& charas;
  size_t self;
  Status& me;
  Prediction prediction;
  bool sumDistance;  // |dx| + |dy| + |dz|; otherwise |dx| alone
  bool first = true;
  int32_t found = -1;

  double DistanceTo(double x, double y, double z) const {
    if (!sumDistance) return std::fabs(me.x - x);
    return std::fabs(me.x - x) + std::fabs(me.y - y) + std::fabs(me.z - z);
  }

  // Offers `charas`[j] (already past the step's own filters).
  void Offer(size_t j) {
    const Status& candidate = *charas[j]->status;
    if (!first && !(DistanceTo(me.footX, me.footY, me.footZ) > DistanceTo(candidate.x, candidate.y, candidate.z)))
      return;
    first = false;
    found = int32_t(j);
    WriteAim(me, candidate, prediction);
  }

  // Offers every in-play person but C that `allowed` lets through.
  template <class Filter>
  void Run(Filter allowed) {
    for (size_t j = 0; j < charas.size(); ++j) {
      if (j == self) continue;
      const Status& candidate = *charas[j]->status;
      if (InPlayPerson(candidate) && allowed(candidate)) Offer(j);
    }
  }
};

// Whether `target`, as predicted 4 frames ahead, lies strictly ahead of the chara `me`.
bool Ahead(const Status& me, const Status& target) {
  const double x = target.x + 4 * target.moveX;
  if (me.facing == 0) return x < me.x;
  if (me.facing == 1) return x > me.x;
  return false;
}

void AimFront(CScreenStage& stage, size_t i, Status& s) {
  const Prediction prediction{4, false};
  if (Chara* target = PlannerTarget(stage, &s)) {
    WriteAim(s, *target->status, prediction);
    return;
  }
  TargetSearch search{stage.charas, i, s, prediction, false};
  search.Run([&s](const Status& j) {
    if (!SideAllows(s.side, j.side)) return false;
    const double across = s.x - j.x - 4 * j.moveX;
    if (s.facing == 0 ? across < -32 : s.facing == 1 ? across > 32 : true) return false;
    const double depth = s.y - j.y - 4 * j.moveY;
    return depth >= -48 && depth <= 48;
  });
}

void AimBehind(CScreenStage& stage, size_t i, Status& s) {
  const Prediction prediction{2, true};
  const Status* target = nullptr;
  if (Chara* planned = PlannerTarget(stage, &s)) {
    target = planned->status;
    WriteAim(s, *target, prediction);
  } else {
    TargetSearch search{stage.charas, i, s, prediction, true};
    search.Run([&s](const Status& j) { return SideAllows(s.side, j.side); });
    if (search.found >= 0) target = stage.charas[size_t(search.found)]->status;
  }
  if (!target) return;
  s.footX += target->facing != 0 ? -32 : 32;
  s.facing = target->facing;
}

void Seek(CScreenStage& stage, size_t i, Status& s) {
  const Prediction prediction{4, true};
  ClearAim(s);
  // An object held or pulled by someone seeks for its holder.
  const Status& launcher = s.holdStatus ? *s.holdStatus : s;
  const bool aheadOnly = s.objectFlag5 != 0;
  if (Chara* target = PlannerTarget(stage, &launcher)) {
    if (!aheadOnly || Ahead(s, *target->status)) {
      WriteAim(s, *target->status, prediction);
      // A target that is not on the stage has no index to give.
      const int32_t index = IndexOf(stage.charas, target);
      if (index >= 0) s.objectOwner = index;
      return;
    }
  }
  TargetSearch search{stage.charas, i, s, prediction, true};
  search.Run([&s, &launcher, aheadOnly](const Status& j) {
    if (&j == s.holdStatus) return false;
    if (aheadOnly && !Ahead(s, j)) return false;
    return SideAllows(launcher.side, j.side);
  });
  if (search.found >= 0) s.objectOwner = search.found;
}

// Catches every free object for the puller when its move starts.
void Pull(CScreenStage& stage, size_t i, Status& s) {
  if (!s.attackFlag) return;
  bool caught = false;
  for (size_t j = 0; j < stage.charas.size(); ++j) {
    Status& object = *stage.charas[j]->status;
    if (j == i || object.kind < 2 || object.holdType != 0 || object.objectHit) continue;
    object.hitType = kPulled;
    object.actionStart = 1;
    object.holdStatus = &s;
    caught = true;
  }
  // Pulling at nothing is practice toward the move that pulls from afar.
  if (caught || g_versus || s.side < 1 || s.kind != 1 || g_learnWindow <= 0) return;
  const size_t move = kLearntPullMove;
  if (move >= s.masteredMoves.size() || move >= s.learnedMoves.size() || kPullCounter >= s.specialPoint.size())
    return;
  if (s.masteredMoves[move] != 0) return;
  int16_t& practice = s.specialPoint[kPullCounter];
  if (practice < INT16_MAX) ++practice;
  if (practice < kPullsToLearn) return;
  s.learnedMoves[move] = 2;
  s.masteredMoves[move] = 2;
  s.masteredMove = kLearntPullMove;
  menukit::PlayEffect(kUpSound);
}

// The launcher's value scaled down by the frames it held the attack back.
int32_t Weakened(int32_t value, int32_t preserveCount) {
  return int32_t(int64_t(value) * (40 - int64_t(preserveCount)) / 40);
}

void AimThrow(CScreenStage& stage, size_t i, Status& s) {
  const Prediction prediction{4, true};
  ClearAim(s);
  if (Chara* target = PlannerTarget(stage, &s)) {
    WriteAim(s, *target->status, prediction);
  } else {
    TargetSearch search{stage.charas, i, s, prediction, true};
    search.Run([&s](const Status& j) { return SideAllows(s.side, j.side); });
  }
  for (size_t j = 0; j < stage.charas.size(); ++j) {
    Status& object = *stage.charas[j]->status;
    if (j == i || object.kind < 2 || object.hitType != kPulled || object.holdStatus != &s) continue;
    object.footX = s.footX;
    object.footY = s.footY;
    object.footZ = s.footZ;
    object.footGroundZ = s.topographyZ;
    object.hitType = kHurled;
    object.throwState = s.movestate;
    object.hitValue3 = Weakened(s.weaponSkill, s.preserveCount);
    object.hitValue4 = Weakened(s.throwing, s.preserveCount);
    object.hitValue5 = Weakened(s.agility, s.preserveCount);
    object.hitValue6 = Weakened(s.jump, s.preserveCount);
    object.hitValue7 = Weakened(s.guard, s.preserveCount);
    object.hitValue9 = Weakened(s.spiritMax, s.preserveCount);
    object.actionStart = 1;
  }
}

void AttractPeople(CScreenStage& stage, Status& s) {
  for (size_t j = 0; j < stage.charas.size(); ++j) {
    Status& person = *stage.charas[j]->status;
    if (int64_t(j) == s.objectOwner || !InPlayPerson(person) || person.holdType != 0) continue;
    person.hitType = kDrawn;
    person.holdStatus = &s;
  }
}

void ReleaseAttracted(CScreenStage& stage, Status& s) {
  const size_t t = size_t(s.objectOwner);
  const Status& target = *stage.charas[t]->status;
  ClearAim(s);
  const double aimX = target.x + 4 * target.moveX;
  const double aimY = target.y + 4 * target.moveY;
  const double aimZ = target.z + 4 * target.moveZ;
  for (size_t j = 0; j < stage.charas.size(); ++j) {
    Status& person = *stage.charas[j]->status;
    if (j == t || !InPlayPerson(person)) continue;
    person.footX = aimX;
    person.footY = aimY;
    person.footZ = aimZ;
    person.knockSide = aimX > person.x ? 0 : 1;
    person.footGroundZ = person.topographyZ;
    person.hitType = kFlung;
    person.throwState = s.movestate;
    person.hitValue3 = s.hitValue3;
    person.hitValue4 = s.hitValue4;
    person.hitValue5 = s.hitValue5;
    person.hitValue6 = s.hitValue6;
    person.hitValue7 = s.hitValue7;
    person.hitValue9 = s.hitValue9;
    person.count = 2;
    person.attackType = 0;
    person.takeStatus = nullptr;
    person.takeType = 0;
    person.holdType = 0;
    person.boxFlagA() = person.boxFlagB() = person.boxFlagC() = person.boxFlagD() = person.boxFlagE() = 0;
  }
}

void SeekNearest(CScreenStage& stage, size_t i, Status& s) {
  ClearAim(s);
  TargetSearch search{stage.charas, i, s, Prediction{0, false}, true};
  search.Run([](const Status&) { return true; });
  if (search.found >= 0) s.objectOwner = search.found;
}

}  // namespace

void CScreenStage::ResolveMoveEffects() {
  bool pulled = false;
  bool attracted = false;
  for (size_t i = 0; i < charas.size(); ++i) {
    Status& s = *charas[i]->status;
    if (s.growthPending && s.outOfPlay) {
      s.growthPending = 0;
      s.soundFlagB = 1;
    }
    const bool validTarget = s.objectOwner >= 0 && size_t(s.objectOwner) < charas.size();
    if (s.eventFlag) {
      AimFront(*this, i, s);
    } else if (s.soundFlagA) {
      AimBehind(*this, i, s);
    } else if (s.soundFlagB || s.growthReady) {
      ApplyTransformation(int32_t(i));
      s.growthReady = 0;
    } else if (s.frameFlagA || s.objectFlag5) {
      Seek(*this, i, s);
    } else if (s.frameFlagB) {
      pulled = true;
      Pull(*this, i, s);
    } else if (s.frameFlagC) {
      AimThrow(*this, i, s);
    } else if (s.objectFlag3) {
      attracted = true;
      AttractPeople(*this, s);
    } else if (s.objectFlag4 && validTarget) {
      ReleaseAttracted(*this, s);
    } else if (s.frameFlagD) {
      SeekNearest(*this, i, s);
    }
  }

  // What nobody pulls or draws any more falls free.
  for (Chara* chara : charas) {
    Status& s = *chara->status;
    if (!pulled && s.kind >= 2 && s.hitType == kPulled) s.hitType = kLying;
    if (!attracted && s.kind == 1 && s.hitType == kDrawn) {
      s.hitType = 0;
      s.attackType = 0;
      s.movestate = 3;
      if (s.takeType != 0) s.takeType = 2;
    }
  }
}

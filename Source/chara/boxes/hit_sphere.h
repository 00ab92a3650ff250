// The attack box: made on the striking frames of an attack, it hits each chara at most once in its
// life. Its x extent is two spans, one ahead of the attacker and one beside or behind it.
#pragma once
#include <cstdint>
#include <vector>

#include "chara/boxes/sphere.h"

class HitSphere : public Sphere {
 public:
  // Attack box behaviour
  HitSphere();
  // Builds the box for the owner's current attack from the attack and weapon tables.
  explicit HitSphere(Status* owner);
  // Clears the owner's two per-hit flags.
  ~HitSphere() override;
  bool Test(Status* target) override;
  void Update() override;
  void Draw(gdi::HDC target) override;
  // Works out the damage of one hit on the target and applies it.
  void CalcDamage(Status* target);
  // The attack value of the owner's current move, before the modifiers of the damage calculation.
  double AttackValue() const;
  // Decides the target's reaction to the blow.
  void HitReaction(Status* target);
  // The power of the owner's blow from the power table, 0 for a blow the table does not list (the
  // reaction adds 100 to every blow).
  int BlowPower() const;
  // The whole reaction of a target of a knock-away box (attack 198, hit type 58).
  void HitObject(Status* target);
  // What a blow does to an object: a push, a cut or a knock-away.
  void ObjectBlow(Status* target);
  // Whether the target's body meets the front span, the back span (across only), or the whole box.
  bool FrontMeets(const Status& target) const;
  bool BackMeets(const Status& target) const;
  bool Overlaps(const Status& target) const;
  // Every live attack box drops the record from its hit list.
  static void ForgetTarget(const Status* gone);
  // End of attack box behaviour

  double frontX = 0;             // world x of the left edge of the front span
  double backX = 0;              // world x of the left edge of the back span
  double frontWidth = 0;         // half units; no front span unless above 0
  double backWidth = 0;          // half units; no back span unless above 0
  int32_t boxType = 0;           // the owner's attackType when the box was made
  int32_t boxFacing = 0;         // the owner's facing when the box was made
  int32_t lifetime = 0;          // frames left of a lasting box (type 167), else 0
  double attackValue = 0;        // damage worked out for the latest target
  std::vector<Status*> hitList;  // targets already hit, in hit order (not owned)
};

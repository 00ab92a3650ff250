// A computer fighter, its planner and a target on a flat test stage, for the program stages: the test
// places both, sets what the fighter is doing and runs one stage at a time on cleared controls.
#pragma once
#include "chara/boxes/sphere_rules.h"
#include "com/ground_rig.h"
#include "com/planner_controls.h"
#include "shell/game_random.h"

namespace comtest {

class ProgramRig : public Rig {
 public:
  ProgramRig() {
    target = world.Add(new testing_support::IdleChara<>());
    t = target->status;
    t->kind = 1;
    planner.target = target;
    planner.charas.push_back(target);
    s->learnedMoves.assign(180, 0);
    Place(300, 5);
    s->boxWidth = 16;
    s->boxDepth = 8;
    PutTarget(0, 0, 0);
  }

  // The target at (dx, dy, dz) from the fighter, at rest.
  void PutTarget(double dx, double dy, double dz) {
    t->x = s->x + dx;
    t->y = s->y + dy;
    t->z = s->z + dz;
    t->moveX = t->moveY = t->moveZ = 0;
  }

  void RunProgram(int32_t program) {
    comcontrols::ClearAll(*in);
    planner.program = program;
    planner.RunProgram();
  }

  void Learn(int32_t move, uint8_t state = 2) { s->learnedMoves[size_t(move - 100)] = state; }

  int Buttons() const { return in->punchPushed + in->kickPushed + in->punchHeld + in->kickHeld; }
  int Requests() const {
    int n = 0;
    for (int16_t f : in->moveFlagsB) n += f;
    for (int16_t f : in->moveFlagsA) n += f;
    return n;
  }

  Chara* target = nullptr;
  Status* t = nullptr;
};

// The request flag (B) and the held flag (A) of special move `move`.
inline int16_t Flag(const ProgramRig& r, int32_t move) { return r.in->moveFlagsB[size_t(move - 100)]; }
inline int16_t Held(const ProgramRig& r, int32_t move) { return r.in->moveFlagsA[size_t(move - 100)]; }

// The fighter carries an object of `kind`.
inline void CarryObject(ProgramRig& r, int16_t kind = 2) {
  r.s->takeType = 2;
  r.s->heldKind = kind;
}

}  // namespace comtest

/*
 * Destroying a box deletes the attack and weapon status it holds.
 */
#include "chara/sphere.h"

#include "chara/attack_status.h"
#include "chara/weapon_status.h"

Sphere::~Sphere() {
  delete attack;
  delete weapon;
}

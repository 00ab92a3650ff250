// The reward of a beaten fighter lying on the stage: the first person of the players' side to touch it
// takes its money (in versus play, five points) and it goes.
#include "catalogue/party.h"
#include "chara/human.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "stage/stage_sounds.h"

namespace {

constexpr int kCoinSound = 37;  // "Sounds/coin1.wav"

// The body boxes overlap; boxes that only touch do not.
bool BodiesOverlap(const Status& a, const Status& b) {
  const double aLeft = a.x - 2 * a.boxX, aRight = aLeft + 2 * a.boxWidth;
  const double bLeft = b.x - 2 * b.boxX, bRight = bLeft + 2 * b.boxWidth;
  return aRight > bLeft && aLeft < bRight && a.y + a.boxDepth > b.y - b.boxDepth &&
         a.y - a.boxDepth < b.y + b.boxDepth && a.z + 2 * a.boxHeight > b.z && b.z + 2 * b.boxHeight > a.z;
}

}  // namespace

void Human::CheckContact(Status* other) {
  Status& self = *status;
  // Taken already this frame (by another toucher of the same pass): it pays once.
  if (!other || self.removed) return;
  if (!BodiesOverlap(self, *other)) return;
  if (other->side <= 0) return;
  if (g_versus) {
    other->versusPoints = int16_t(other->versusPoints + 5);
    other->pointsGained = 5;
    other->pointsTimer = 32;
  } else {
    // A toucher without a purse cannot take the money; the reward stays for one who can.
    if (!other->party) return;
    other->party->GainMoney(other->itemEffect14() ? 2 * int64_t(self.rewardMoney) : self.rewardMoney);
  }
  self.removed = 1;
  stagesound::PlayAtChara(kCoinSound, *other);
}

// One player is followed only while it moves out of the band 176..430 of the screen, and the view
// creeps a pixel toward the band while the player's step would leave it outside; several players are
// centred on their mean; with nobody to follow the view slides back toward the left edge. Screen
// positions end on whole pixels, halves rounded away from zero.
#include "menu/party_camera.h"

#include <cmath>

#include "chara/background/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"

namespace ingame {

namespace {

constexpr double kBandLeft = 176, kBandRight = 430, kGroupCentre = 304;

// Every chara at its stage x moved by the scroll, on a whole pixel; the scroll made whole too.
void ScrollEveryone(CScreenStage& s) {
  for (Chara* c : s.charas) c->status->screenX = std::round(c->status->x + s.scrollX);
  s.scrollX = std::round(s.scrollX);
}

void FollowOnePlayer(CScreenStage& s, size_t p) {
  std::vector<double>& speeds = s.cameraSpeeds;
  Status& player = *s.charas[p]->status;
  const double sx = player.screenX, x = player.x, v = speeds[p], lowest = s.LowestScroll();
  auto addToAll = [&](double d) {
    for (double& speed : speeds) speed += d;
  };
  auto setAll = [&](double d) {
    for (double& speed : speeds) speed = d;
  };
  if ((sx + v < kBandLeft && s.scrollX <= 0 && v < 0) || (sx + v > kBandRight && s.scrollX >= lowest && v > 0)) {
    // The player moves on the screen only up to the band's edge; the view takes the rest of the step.
    double shift = 0;
    if (sx + v < kBandLeft && sx > kBandLeft && s.scrollX <= 0) shift = sx - kBandLeft;
    else if (sx + v > kBandRight && sx < kBandRight && s.scrollX > lowest) shift = sx - kBandRight;
    s.cameraShift = shift;
    addToAll(-(v + shift));
    speeds[p] = -shift;
    s.cameraState = 3;
  }
  if (sx + speeds[p] > kBandRight) addToAll(-1);
  else if (sx + speeds[p] < kBandLeft) addToAll(1);
  // The view stops at the stage's edges.
  if (sx + speeds[p] - x > 0) {
    setAll(-(sx - x));
    s.cameraState = 2;
  } else if (sx + speeds[p] - x < lowest) {
    setAll(lowest - (sx - x));
    s.cameraState = 1;
  }
  player.screenX += speeds[p];
  s.scrollX = player.screenX - x;
  for (size_t j = 0; j < s.charas.size(); ++j)
    if (j != p) s.charas[j]->status->screenX = std::round(player.screenX + (s.charas[j]->status->x - x));
  s.scrollX = std::round(s.scrollX);
}

}  // namespace

void BringCameraToParty(CScreenStage& s) {
  s.cameraSpeeds.clear();
  s.cameraSubjects.clear();
  for (size_t i = 0; i < s.charas.size(); ++i) {
    const Status& st = *s.charas[i]->status;
    if (st.playerNo > 0 && !st.outOfPlay) s.cameraSubjects.push_back(int32_t(i));
    s.cameraSpeeds.push_back(st.moveX);
  }
  s.cameraState = 0;
  if (s.cameraSubjects.size() == 1) {
    FollowOnePlayer(s, size_t(s.cameraSubjects[0]));
  } else if (s.cameraSubjects.size() >= 2) {
    double screenSum = 0, sum = 0;
    for (int32_t i : s.cameraSubjects) {
      screenSum += s.charas[size_t(i)]->status->screenX;
      sum += s.charas[size_t(i)]->status->x;
    }
    s.meanScreenX = screenSum / double(s.cameraSubjects.size());
    s.meanX = sum / double(s.cameraSubjects.size());
    s.scrollX = kGroupCentre - s.meanX;
    if (s.scrollX > 0) s.scrollX = 0;
    else if (s.scrollX < s.LowestScroll()) s.scrollX = s.LowestScroll();
    ScrollEveryone(s);
  } else if (s.playerCount > 0) {
    s.scrollX += 2;
    if (s.scrollX > 0) s.scrollX = 0;
    ScrollEveryone(s);
  }
  if (s.background) s.background->status->screenX = s.scrollX;
}

}  // namespace ingame

// The camera of stage play: the view scrolls only across. One player is followed inside a band of the
// screen, several players by their mean position, and with nobody left the view slides back to the
// stage's left edge. Every chara's screen x ends on a whole pixel, and the sound listener is given
// the view's speed.
#include <cmath>

#include "chara/background/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "platform/dsound.h"
#include "shell/sound_device.h"

namespace {

constexpr double kBandLeft = 176, kBandRight = 430;
constexpr double kGroupCentre = 304;

// The nearest whole number; halves go toward larger values.
double Whole(double value) {
  const double t = std::trunc(value);
  if (value >= 0) return value - t >= 0.5 ? t + 1 : t;
  return value - t < -0.5 ? t - 1 : t;
}

}  // namespace

void CScreenStage::SnapToPixel(Chara& chara, double scroll) {
  double& sx = chara.status->screenX;
  // A value that misses a whole number by a hair is pushed past it.
  if (std::fabs(sx - std::trunc(sx)) >= 0.999999) sx = sx >= 0 ? sx + 0.000001 : sx - 0.000001;
  const double g = scroll - sx;
  double f = g - std::trunc(g);
  if (f >= 0.499999) f = 1 - f;
  else if (f <= -0.499999) f = f + 1;
  sx = sx + f;
  sx = Whole(sx);
}

double CScreenStage::LowestScroll() const {
  return pictureInfo[1].bmWidth < 640 ? 0 : 640.0 - pictureInfo[1].bmWidth;
}

void CScreenStage::UpdateCamera() {
  const double old = background ? background->status->screenX : scrollX;
  const double L = LowestScroll();
  const double W = 640 - L;

  cameraSubjects.clear();
  for (size_t i = 0; i < charas.size(); ++i) {
    const Status& s = *charas[i]->status;
    if (s.kind == 1 && s.playerNo >= 1 && !s.outOfPlay) cameraSubjects.push_back(int32_t(i));
  }
  if (g_versus && cameraSubjects.empty())
    for (size_t i = 0; i < charas.size(); ++i) {
      const Status& s = *charas[i]->status;
      if (s.kind == 1 && s.side >= 0 && !s.outOfPlay) cameraSubjects.push_back(int32_t(i));
    }

  if (cameraSubjects.size() == 1) {
    Chara& k = *charas[size_t(cameraSubjects[0])];
    Status& ks = *k.status;
    const double sx = ks.screenX, v = ks.moveX, x = ks.x, s = scrollX;
    const double p = sx + v;
    double d = v;
    if ((p < kBandLeft && s <= 0 && v <= 0) || (p > kBandRight && s >= L && v >= 0)) {
      double e = 0;
      if (p < kBandLeft && sx > kBandLeft && s <= 0) e = sx - kBandLeft;
      else if (p > kBandRight && sx < kBandRight && s > L) e = sx - kBandRight;
      d = -e;
    }
    // While the subject is predicted outside the band, the view creeps a pixel toward it.
    if (p < kBandLeft && s <= 0) d = d + 1;
    else if (p > kBandRight && s >= L) d = d - 1;
    const double q = sx + d - x;
    if (q > 0) d = x - sx;
    else if (q < L) d = L - sx + x;
    ks.screenX = sx + d;
    scrollX = ks.screenX - x;
    for (Chara* j : charas) {
      if (j == &k) continue;
      j->status->screenX = ks.screenX + j->status->x - x;
      SnapToPixel(*j, scrollX);
    }
    scrollX = Whole(scrollX);
  } else if (cameraSubjects.size() >= 2) {
    double m = 0;
    for (int32_t i : cameraSubjects) m += charas[size_t(i)]->status->x;
    m /= double(cameraSubjects.size());
    if (m < kGroupCentre) m = kGroupCentre;
    if (m > W - 336) m = W - 336;
    const double t = kGroupCentre - m;
    if (!g_versus) {
      scrollX = t;
    } else {
      const double delta = scrollX - t;
      if (delta > 2) scrollX = scrollX - (delta / 16 + 1);
      else if (delta >= -2) scrollX = t;
      else scrollX = scrollX + (1 - delta / 16);
    }
    for (Chara* j : charas) {
      j->status->screenX = j->status->x + scrollX;
      SnapToPixel(*j, scrollX);
    }
    scrollX = Whole(scrollX);
  } else if (playerCount >= 1) {
    // Nobody to follow: the view slides back to the left edge.
    scrollX = scrollX + 2;
    if (scrollX > 0) scrollX = 0;
    for (Chara* j : charas) {
      j->status->screenX = j->status->x + scrollX;
      SnapToPixel(*j, scrollX);
    }
    scrollX = Whole(scrollX);
  }

  if (background) background->status->screenX = scrollX;
  if (g_pListener) g_pListener->SetVelocity(float((scrollX - old) * 0.025), 0, 0, dsound::DS3D_IMMEDIATE);
}

/*
 * Builds a fighter from a FighterBuild. GrowFighterBuild fills the build's eight stats, spirit and
 * stamina from the stage's status calculation. NewFighter passes the build, together with the
 * stage's shared drawing surfaces, face pictures and colour tables, to a new Human. A caller fills
 * a build, may grow it, and then hands it by value to NewFighter, which moves the learned list out
 * of it.
 */
#include "play/new_fighter.h"

#include <utility>

#include "catalogue/calculate_status.h"
#include "chara/human.h"
#include "game/screen_stage.h"
#include "game/tables/color_tables.h"
#include "shell/face_graphic.h"

namespace play {

void GrowFighterBuild(const CScreenStage& s, FighterBuild& build, int32_t base, int32_t personal, int32_t family) {
  if (!s.calculateStatus) return;
  // Calculation columns 0 to 7 fill the stats in order, and columns 8 and 9 fill spirit and
  // stamina. Each result is cut to int16_t.
  auto grown = [&](size_t column) {
    return int16_t(s.calculateStatus->Calculate(base, personal, family, int32_t(column)));
  };
  for (size_t a = 0; a < build.stats.size(); ++a) build.stats[a] = grown(a);
  build.spirit = grown(8);
  build.stamina = grown(9);
}

Human* NewFighter(CScreenStage& s, FighterBuild b) {
  const tables::ColorTables tables{s.clothesColors, s.skinColors, s.lineColors, s.eyeColors};
  const auto colours =
      Human::ColoursFromTables(tables, b.colourRows[0], b.colourRows[1], b.colourRows[2], b.colourRows[3]);
  // A missing face graphic gives a null DC and an empty BITMAP, so the fighter is still built.
  auto dc = [&](size_t i) { return s.faceGraphics[i] ? s.faceGraphics[i]->holderDC : gdi::HDC(nullptr); };
  auto info = [&](size_t i) { return s.faceGraphics[i] ? s.faceGraphics[i]->holderInfo : gdi::BITMAP{}; };
  const auto& ft = s.faceTurned;
  const auto& lt = s.followerFaceTurned;
  const auto& v = b.stats;
  // Spirit and stamina are each passed twice, once as the current value and once as the maximum,
  // which is how a fighter starts full.
  return new Human(s.backDC, dc(0), s.faceMaskDC, dc(4), s.followerFaceMaskDC, s.charaActionDC, s.charaActionMaskDC,
                   info(0), info(4), s.pictureInfo[0], dc(1), ft[0].maskDC, info(1), dc(2), ft[1].maskDC, info(2),
                   dc(3), ft[2].maskDC, info(3), dc(5), lt[0].maskDC, info(5), dc(6), lt[1].maskDC, info(6), dc(7),
                   lt[2].maskDC, info(7), b.name, nullptr, 0, b.side, b.style, b.picture, b.mainFace, b.person,
                   b.speaks, b.reward, b.x, b.y, b.z, b.topographyZ, b.facing, v[0], v[1], v[2], v[3], v[4], v[5],
                   v[6], v[7], b.spirit, b.spirit, b.stamina, b.stamina, std::move(b.learned), colours[0],
                   colours[1], colours[2], colours[3], b.hudSlot);
}

}  // namespace play

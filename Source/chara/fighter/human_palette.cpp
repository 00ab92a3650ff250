// Human::ApplyPalette: the fighter's own colours into the reserved entries of the shared pictures it is
// drawn from.
#include <array>

#include "chara/chara_colours.h"
#include "chara/human.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "shell/picture_info.h"

void Human::ApplyPalette() {
  const Status& s = *status;
  // 1. This draw's skin: a flash colour, or the fighter's own.
  std::array<uint8_t, 3> skin = characolours::Rgb(colourB);
  if (s.attackType == 30 || s.attackType == 31 || s.attackType == -30 || s.attackType == -31)
    skin = {167, 0, 0};
  else if (s.hurtFlash() && (s.hitType == 11 || s.hitType == 12))
    skin = {243, 191, 63};
  else if (s.paletteFlag())
    skin = {131, 0, 243};
  const std::array<uint8_t, 3> clothes = characolours::Rgb(colourA), line = characolours::Rgb(colourC),
                               eyes = characolours::Rgb(colourD);

  auto recolour = [&](gdi::HDC dc, bool marker) {
    if (!dc) return;
    gdi::GetDIBColorTable(dc, 0, 256, palette.data());
    characolours::Put(palette, g_paletteIndex[0], clothes);
    characolours::Put(palette, g_paletteIndex[1], skin);
    characolours::Put(palette, g_paletteIndex[2], line);
    characolours::Put(palette, g_paletteIndex[3], eyes);
    if (marker) {
      if (g_versus && s.side > 0) {
        if (s.side <= 8) characolours::Put(palette, g_paletteIndex[4], characolours::kSideColours[size_t(s.side - 1)]);
      } else {
        characolours::Put(palette, g_paletteIndex[4], line);
      }
    }
    gdi::SetDIBColorTable(dc, 0, 256, palette.data());
  };
  // 2. The body sheet, with the marker entry. 3. The face pictures and their turned copies.
  recolour(bodyDC, true);
  recolour(facePicDC, false);
  for (const TurnedPicture& t : facePicTurned) recolour(t.dc, false);
  recolour(followerPicDC, false);
  for (const TurnedPicture& t : followerPicTurned) recolour(t.dc, false);
}

// The palette file and the glyph sheet.
#include "generators.h"
#include "glyph_sheet.h"
#include "output.h"
#include "palette.h"
#include "texts.h"

namespace datagen {

void WritePalette(Output& out) { out.Write("Datas/palette.txt", WithCrLf(Palette::Game().FileText())); }

void WriteGlyphSheet(Output& out, const GlyphSheet& glyphs) {
  out.Write("Graphics/string.bmp", glyphs.SheetPicture().EncodeBmp());
}

}  // namespace datagen

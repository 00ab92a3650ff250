// Builds the runnable data folder from the sources in data/: the text tables (converted to the game's
// encodings with CR LF line ends), the palette, every picture (drawn by program in palette colours),
// the sounds and the music (synthesised). The output depends only on the sources and the installed
// CJK font: the same inputs give the same bytes.
#include <iostream>

#include "font_raster.h"
#include "generators.h"
#include "glyph_sheet.h"
#include "output.h"
#include "palette.h"
#include "stage_writer.h"
#include "texts.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: datagen SOURCE_DIR OUTPUT_DIR\n";
    return 2;
  }
  datagen::Output out(argv[1], argv[2]);
  datagen::FontRaster font("Noto Sans CJK JP");
  if (!font.ok()) {
    std::cerr << "datagen: the CJK font (Noto Sans CJK) is not installed\n";
    return 1;
  }
  const datagen::GlyphSheet glyphs(font);

  datagen::ConvertTextSources(out);
  datagen::WritePalette(out);
  datagen::WriteGlyphSheet(out, glyphs);
  datagen::WriteFaces(out);
  datagen::WriteBodySheet(out);
  datagen::WritePanels(out, glyphs, font);
  datagen::WriteObjectSheet(out);
  datagen::WriteScreens(out, glyphs);
  datagen::WriteEffectSounds(out);
  datagen::WriteVoices(out);
  datagen::WriteMusic(out);
  // The town's name boards use the same reduction of the font as the glyph sheet's cells.
  const stagegen::Lettering lettering = [&font](const std::string& character, int size) {
    return font.Render(character, size, 6, 64);
  };
  if (!stagegen::BuildStages(out.source() / "stages", argv[2], std::cerr, lettering))
    out.Fail("the stages did not build");
  return out.failed() ? 1 : 0;
}

// The generators of the data folder, one per kind of content. Each writes its files through `Output`;
// later content (stages, fighters' sheets) adds its generator here and its call in main.cpp.
#pragma once

namespace datagen {

class Output;
class GlyphSheet;
class FontRaster;

void WritePalette(Output& out);                                 // Datas/palette.txt
void WriteGlyphSheet(Output& out, const GlyphSheet& glyphs);    // Graphics/string.bmp
void WriteFaces(Output& out);                                   // face, followerface, girlface, generalgirlface
void WriteBodySheet(Output& out);                               // Graphics/charaaction.bmp
void WritePanels(Output& out, const GlyphSheet& glyphs,
                 const FontRaster& font);                       // system, damagepoint, specialspecial
void WriteObjectSheet(Output& out);                             // Graphics/weapon.bmp
void WriteScreens(Output& out, const GlyphSheet& glyphs);       // map, naming, title, quendaltei, indoor, subcharacter
void WriteEffectSounds(Output& out);                            // the 77 effect sounds
void WriteVoices(Output& out);                                  // serifu, quentei and event voice clips
void WriteMusic(Output& out);                                   // Bgms/*.wav and loop files

}  // namespace datagen

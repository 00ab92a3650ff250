// The objects every screen uses, made at the end of construction: growth tables, bitmap-font painters,
// dialogue stores, the voice clips loaded in advance, the speaker lists, the catalogues, the travel
// map's nodes, and the back buffer's brush and pen.
#include <cstdio>

#include "catalogue/calculate_status.h"
#include "catalogue/item_list.h"
#include "catalogue/shop_list.h"
#include "game/keep_to_end.h"
#include "game/screen_stage.h"
#include "shell/effect_sound.h"
#include "shell/sound_loading.h"
#include "shell/startup_objects.h"
#include "text/speech.h"
#include "text/string_chara.h"

namespace {

// Node k belongs to stage k: its x, the x of the cursor mark beside it, and its y.
constexpr int32_t kMapNodes[10][3] = {
    {352, 334, 352}, {432, 398, 256}, {496, 462, 160}, {464, 446, 64},  {336, 302, 192},
    {256, 238, 288}, {242, 222, 128}, {144, 126, 96},  {160, 142, 320}, {112, 94, 224},
};

// Loads the clips "<pattern with n>" for n = 0 .. last into the slots that the table has.
void PreloadVoices(std::vector<EffectSound*>& table, const char* pattern, int last) {
  for (int n = 0; n <= last; ++n) {
    char path[100];
    std::snprintf(path, sizeof path, pattern, n);
    if (size_t(n) < table.size()) table[size_t(n)] = KeptToEnd(new EffectSound(path));
  }
}

}  // namespace

void CScreenStage::CreateStartupObjects() {
  CreateCalculateStatus();
  CreatePainters();
  CreateSpeeches();

  // One voice slot per line of a dialogue store; a store that could not be read gives none.
  auto lineCount = [this](size_t store) { return store < speeches.size() ? speeches[store]->texts.size() : 0; };
  g_voiceLists[2].resize(lineCount(0));
  g_voiceLists[0].resize(lineCount(1));
  g_voiceLists[1].resize(lineCount(2));
  // Made after the effects, on their thread (sound_loading.h); the game object waits for them at its end.
  LoadSoundsAside([] {
    PreloadVoices(g_voiceLists[2], "Sounds/quentei%d.wav", 1);
    PreloadVoices(g_voiceLists[0], "Sounds/serifu%d.wav", 35);
  });

  speakers.assign(2, nullptr);
  speakWait.assign(2, 0);
  CreateCatalogues();
  for (const auto& node : kMapNodes) {
    mapNodeX.push_back(node[0]);
    mapNodeX2.push_back(node[1]);
    mapNodeY.push_back(node[2]);
  }
  // The map sheet's brush stays where it is, in mapDC.
  brush = gdi::CreateSolidBrush(gdi::RGB(255, 255, 0));
  gdi::SelectObject(backDC, brush);
  gdi::SelectObject(backDC, gdi::GetStockObject(gdi::NULL_PEN));
}

void CScreenStage::CreateCalculateStatus() { calculateStatus = KeptToEnd(new CalculateStatus()); }

void CScreenStage::CreatePainters() {
  // Every painter copies the glyph sheet's colour table now, with the key entry already white.
  auto painter = [this](int r, int g, int b) {
    return KeptToEnd(new StringChara(r, g, b, &stringDC, &stringMaskDC, &pictureInfo[7]));
  };
  stringCharas.push_back(painter(255, 255, 255));
  stringCharas.push_back(painter(117, 117, 117));
  stringCharas.push_back(painter(255, 191, 179));
  stringCharas.push_back(painter(227, 255, 163));
  // Entries 0 to 4 of the second list draw in the ordinary colour, with the same painter.
  for (int i = 0; i < 5; ++i) stringCharas2.push_back(stringCharas[0]);
  stringCharas2.push_back(painter(255, 191, 179));
  stringCharas2.push_back(painter(63, 191, 255));
  stringCharas2.push_back(painter(171, 231, 255));
  stringCharas2.push_back(painter(188, 188, 188));
  stringCharas2.push_back(painter(227, 255, 163));
}

void CScreenStage::CreateSpeeches() {
  for (const char* path : {"Speech/quendaltei.txt", "Speech/serifu.txt", "Speech/eventserifu.txt",
                           "Speech/shopserifu.txt"})
    speeches.push_back(KeptToEnd(new Speech(path)));
}

void CScreenStage::CreateCatalogues() {
  itemList = KeptToEnd(new ItemList());
  shopList = KeptToEnd(new ShopList());
}

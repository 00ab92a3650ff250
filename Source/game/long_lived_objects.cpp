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
#include "shell/sound_read_ahead.h"
#include "shell/startup_objects.h"
#include "text/speech.h"
#include "text/string_chara.h"

namespace {

// Node k belongs to stage k: its x, the x of the cursor mark beside it, and its y.
constexpr int32_t kMapNodes[10][3] = {
    {352, 334, 352}, {432, 398, 256}, {496, 462, 160}, {464, 446, 64},  {336, 302, 192},
    {256, 238, 288}, {242, 222, 128}, {144, 126, 96},  {160, 142, 320}, {112, 94, 224},
};

// The voice clips kept from start: "<pattern with n>" for n = 0 .. last, into a list of g_voiceLists.
struct KeptVoices {
  const char* pattern;
  int last;
  size_t list;
};
constexpr KeptVoices kKeptVoices[] = {{"Sounds/quentei%d.wav", 1, 2}, {"Sounds/serifu%d.wav", 35, 0}};

std::string VoiceClipFile(const KeptVoices& voices, int n) {
  char path[100];
  std::snprintf(path, sizeof path, voices.pattern, n);
  return path;
}

// Loads the clips into the slots that their list has.
void PreloadVoices(const KeptVoices& voices) {
  std::vector<EffectSound*>& table = g_voiceLists[voices.list];
  for (int n = 0; n <= voices.last; ++n)
    if (size_t(n) < table.size()) table[size_t(n)] = KeptToEnd(new EffectSound(VoiceClipFile(voices, n).c_str()));
}

// A clip made ahead, before the game object knows how many slots its list has: with the sound loader's job
// that makes it.
struct ClipMadeAhead {
  const KeptVoices* voices;
  int n;
  size_t job = 0;
  EffectSound* clip = nullptr;  // the loader's until it is waited for
  bool Kept() const { return size_t(n) < g_voiceLists[voices->list].size(); }
};
std::vector<ClipMadeAhead>& ClipsMadeAhead() {
  static std::vector<ClipMadeAhead> clips;
  return clips;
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
  std::vector<ClipMadeAhead>& ahead = ClipsMadeAhead();
  if (!ahead.empty()) {
    // Made ahead of the game object (MakeKeptVoicesAhead): the clips that have a slot are kept, with what
    // their making had to say; the others go, unsaid, as if they had never been made.
    FinishLoadingSounds([&ahead](size_t job) {
      for (const ClipMadeAhead& made : ahead)
        if (made.job == job) return !made.Kept();
      return false;
    });
    for (const ClipMadeAhead& made : ahead) {
      if (made.Kept())
        g_voiceLists[made.voices->list][size_t(made.n)] = KeptToEnd(made.clip);
      else
        delete made.clip;
    }
    ahead.clear();
  } else {
    // Made after the effects, on their thread (sound_loading.h); the game object waits for them at its end.
    LoadSoundsAside([] {
      for (const KeptVoices& voices : kKeptVoices) PreloadVoices(voices);
    });
  }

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

void CScreenStage::MakeKeptVoicesAhead() {
  std::vector<ClipMadeAhead>& ahead = ClipsMadeAhead();
  ForgetVoicesMadeAhead();
  if (!SoundsLoadingAside()) return;  // no thread: made when the slots are known
  std::vector<std::string> files;
  for (const KeptVoices& voices : kKeptVoices)
    for (int n = 0; n <= voices.last; ++n) {
      ahead.push_back({&voices, n});
      files.push_back(VoiceClipFile(voices, n));
    }
  ReadSoundFilesAhead(files);
  for (ClipMadeAhead& made : ahead)
    made.job = LoadSoundsAside([&made] { made.clip = new EffectSound(VoiceClipFile(*made.voices, made.n).c_str()); });
}

void CScreenStage::ForgetVoicesMadeAhead() {
  std::vector<ClipMadeAhead>& ahead = ClipsMadeAhead();
  if (ahead.empty()) return;
  FinishLoadingSounds([&ahead](size_t job) {
    for (const ClipMadeAhead& made : ahead)
      if (made.job == job) return true;
    return false;
  });
  for (const ClipMadeAhead& made : ahead) delete made.clip;
  ahead.clear();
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

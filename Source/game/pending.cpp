// Stand-ins for the parts of the game object that belong to classes and tables of other subsystems.
// Each is replaced by the subsystem that brings the class or the loader; until then the game object
// runs without it (empty tables, no painters, no dialogue stores, no catalogues).
#include "game/pending.h"

#include "game/keep_to_end.h"
#include "game/screen_stage.h"
#include "text/string_chara.h"

// --- Text display: bitmap-font painters, dialogue stores, balloons, the text-table object ---
size_t SpeechLineCount(const Speech*) { return 0; }
void DestroyBalloon(SpeakChara*) {}
void CScreenStage::CreatePainters() {
  // Four painters; then the first one five times over and five more of their own.
  static constexpr int kColours[4][3] = {{255, 255, 255}, {117, 117, 117}, {255, 191, 179}, {227, 255, 163}};
  static constexpr int kColours2[5][3] = {
      {255, 191, 179}, {63, 191, 255}, {171, 231, 255}, {188, 188, 188}, {227, 255, 163}};
  auto painter = [this](const int (&c)[3]) {
    return KeptToEnd(new StringChara(c[0], c[1], c[2], &stringDC, &stringMaskDC, &pictureInfo[7]));
  };
  for (const auto& c : kColours) stringCharas.push_back(painter(c));
  for (int k = 0; k < 5; ++k) stringCharas2.push_back(stringCharas[0]);
  for (const auto& c : kColours2) stringCharas2.push_back(painter(c));
}
void CScreenStage::CreateSpeeches() {}
void CScreenStage::CreateTextTable() {}

// --- Items, shops and growth: growth tables, catalogues, families and parties ---
void CScreenStage::CreateCalculateStatus() {}
void CScreenStage::CreateCatalogues() {}
void DestroyFamily(Family*) {}
void DestroyParty(Party*) {}

// --- The loaders of the data folder's tables ---
void CScreenStage::LoadStageDirectory() {}
void CScreenStage::LoadStoryCharacters() {}
void CScreenStage::LoadFamilies() {}
void CScreenStage::LoadComStyles() {}
void CScreenStage::LoadEventData() {}
void CScreenStage::LoadScenario() {}
void CScreenStage::LoadTotalSave() {}
void CScreenStage::LoadDuelCharacters() {}
void CScreenStage::LoadDuelSettings() {}
void CScreenStage::LoadColorTables() {}

// --- Working data of later subsystems, cleared by the return to the title ---
void CScreenStage::ResetStageWork() {}
void CScreenStage::ResetMenuWork() {}
void CScreenStage::ResetStoryWork() {}
void CScreenStage::ResetNameEntryWork() {}
void CScreenStage::ResetDuelWork() {}
void CScreenStage::ResetArenaWork() {}

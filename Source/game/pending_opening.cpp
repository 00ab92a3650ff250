// The start of a new story until the opening scene and the player set-up screen exist: for 60 frames
// players join (player 1 always plays; Punch on the controls of player 2, 3 or 4 brings in every player
// up to that one), then the party of the new story is made, the players take the first members, and
// play starts on the first stage.
#include <algorithm>
#include <array>
#include <cstdint>

#include "catalogue/calculate_status.h"
#include "catalogue/family.h"
#include "catalogue/party.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "game/tables/color_tables.h"
#include "shell/face_graphic.h"
#include "shell/game_random.h"
#include "shell/inputconvert.h"
#include "play/spawn_fighter.h"
#include "stage/stage.h"
#include "story/new_families.h"
#include "story/stage_start.h"

namespace {

constexpr int32_t kJoinFrames = 60;
constexpr std::array<int32_t, 4> kDefaultRows = {0, 2, 4, 5};
constexpr size_t kFirstLockedMove = 144;

int64_t Cell(const std::vector<std::vector<int16_t>>& rows, int64_t row, size_t column) {
  if (row < 0 || size_t(row) >= rows.size() || column >= rows[size_t(row)].size()) return 0;
  return rows[size_t(row)][column];
}

// One party fighter of character row c in party slot j, at the first object position, a computer
// fighter until a player takes it.
Human* NewPartyFighter(CScreenStage& s, int32_t c, int32_t d) {
  std::array<int32_t, 10> value{};
  for (size_t a = 0; a < value.size(); ++a)
    value[a] = s.calculateStatus ? s.calculateStatus->Calculate(int32_t(Cell(s.charaRows, d, 1)),
                                                                int32_t(Cell(s.charaRows, c, 2)),
                                                                int32_t(Cell(s.charaRows, c, 3)), int32_t(a))
                                 : 0;
  const tables::ColorTables tables{s.clothesColors, s.skinColors, s.lineColors, s.eyeColors};
  const auto colours = Human::ColoursFromTables(tables, Cell(s.charaRows, c, 7), Cell(s.charaRows, c, 8),
                                                Cell(s.charaRows, c, 9), Cell(s.charaRows, c, 10));
  const size_t row = size_t(c);
  const std::string name = row < s.charaNames.size() ? s.charaNames[row] : std::string();
  std::vector<uint8_t> learned = row < s.charaBytes[0].size() ? s.charaBytes[0][row] : std::vector<uint8_t>{};
  FaceGraphic* faces[8] = {};
  for (size_t i = 0; i < 8; ++i) faces[i] = s.faceGraphics[i];
  auto dc = [&](size_t i) { return faces[i] ? faces[i]->holderDC : gdi::HDC(nullptr); };
  auto info = [&](size_t i) { return faces[i] ? faces[i]->holderInfo : gdi::BITMAP{}; };
  const auto& ft = s.faceTurned;
  const auto& lt = s.followerFaceTurned;
  auto stat = [&](size_t a) { return int16_t(value[a]); };
  Human* fighter =
      new Human(s.backDC, dc(0), s.faceMaskDC, dc(4), s.followerFaceMaskDC, s.charaActionDC, s.charaActionMaskDC,
                info(0), info(4), s.pictureInfo[0], dc(1), ft[0].maskDC, info(1), dc(2), ft[1].maskDC, info(2), dc(3),
                ft[2].maskDC, info(3), dc(5), lt[0].maskDC, info(5), dc(6), lt[1].maskDC, info(6), dc(7),
                lt[2].maskDC, info(7), name, nullptr, 0, 0, int16_t(Cell(s.charaRows, c, 4)),
                int32_t(Cell(s.charaRows, c, 0)), 1, c, 0, int32_t(Cell(s.charaRows, c, 6)), s.objectPositionsX[0],
                s.objectPositionsY[0], 0, s.defaultTopographyZ, 1, stat(0), stat(1), stat(2), stat(3), stat(4),
                stat(5), stat(6), stat(7), stat(8), stat(8), stat(9), stat(9), std::move(learned), colours[0],
                colours[1], colours[2], colours[3], 0);
  // A new story's fighters start without the moves numbered 144 and up.
  Status& st = *fighter->status;
  for (size_t m = kFirstLockedMove; m < st.learnedMoves.size(); ++m) {
    st.learnedMoves[m] = 0;
    if (m < st.masteredMoves.size()) st.masteredMoves[m] = 0;
  }
  return fighter;
}

// The planner of a party fighter: the stage's font, the computer phrase store and the fighter's
// computer-style row (an unknown style number gives an empty row).
COMAction* NewPartyPlanner(CScreenStage& s, Human* fighter, int32_t c) {
  const int64_t styleNo = Cell(s.charaRows, c, 4);
  std::vector<int16_t> style;
  if (styleNo >= 0 && size_t(styleNo) < s.comStyleRows.size()) style = s.comStyleRows[size_t(styleNo)];
  Speech* lines = s.speeches.size() > 1 ? s.speeches[1] : nullptr;
  return new COMAction(fighter, s.stage, s.StageFont(), lines, std::move(style));
}

// The party of the new story: four records with 200 money and the four preset fighters.
void BuildParty(CScreenStage& s) {
  s.accelType = 2;
  s.flowPhase = 0;
  s.influence = 1;
  g_difficulty = 3;
  s.stageNumber = 0;
  s.areaNumber = 0;
  s.speakSpeed = 2;
  s.minorEnemiesAtOnce = 4;
  s.minorEnemiesTotal = 1;
  g_partyHit = 0;
  g_enemyAttackJudge = 0;
  s.showEnemyGauges = 0;
  for (int i = 0; i < 4; ++i) s.parties.push_back(new Party);
  for (Party* record : s.parties) {
    record->money = 200;
    record->tokens = 0;
    record->storedMoney = 0;
  }
  for (size_t j = 0; j < kDefaultRows.size(); ++j) {
    const int32_t c = j < s.presetChoices.size() ? s.presetChoices[j] : kDefaultRows[j];
    Human* fighter = NewPartyFighter(s, c, kDefaultRows[j]);
    s.party.push_back(fighter);
    s.partyComActions.push_back(NewPartyPlanner(s, fighter, c));
  }
  s.specialItems.assign(18, 0);
  s.eventIndex = 0;
  s.initNextFrame = 0;
  s.talkStep = 0;
}

// The players take the first party members: their controls, party record, side and gauge place.
void HandOverPlayers(CScreenStage& s) {
  const size_t players = size_t(std::clamp(s.playerCount, 0, 4));
  for (size_t k = 0; k < players && k < s.party.size() && k < s.inputs.size() && k < s.parties.size(); ++k) {
    Chara* member = s.party[k];
    s.charas.push_back(member);
    delete member->input;
    member->input = s.inputs[k];
    Status& st = *member->status;
    st.party = s.parties[k];
    st.playerNo = int16_t(k + 1);
    st.side = int16_t(k + 1);
    st.hudSlot = int16_t(k);
  }
  // With fewer than four players the next member fights beside them, steered by its planner.
  const size_t k = players;
  s.comCount = 0;
  if (k < 4 && k < s.party.size() && k < s.partyComActions.size() && k < s.parties.size()) {
    Chara* member = s.party[k];
    s.charas.push_back(member);
    s.comActions.push_back(s.partyComActions[k]);
    Status& st = *member->status;
    st.party = s.parties[k];
    st.playerNo = 0;
    st.side = int16_t(k + 1);
    st.hudSlot = int16_t(k);
    s.comCount = 1;
  }
}

// The families of the new story and their places. The family of the first starting row stands on the
// section where play starts, so a new story opens with a fight; the others are placed at random, and
// one that finds no free place is left out.
void PlaceStartingFamilies(CScreenStage& s) {
  Family* first = s.gameLoaded ? nullptr : story::CreateStartingFamilies(s);
  if (first) {
    first->stageNo = s.stageNumber;
    first->areaNo = s.areaNumber;
  }
  for (size_t i = 0; i < s.families.size();) {
    Family* family = s.families[i];
    if (family == first || s.PlaceFamily(*family)) {
      ++i;
      continue;
    }
    delete family;
    s.families.erase(s.families.begin() + std::ptrdiff_t(i));
  }
}

// Special equipment switched on before the start: the enemy gauges and the higher growth cap.
void ApplySpecialEquipment(CScreenStage& s) {
  const uint8_t gauges = s.specialItems.size() > 1 ? s.specialItems[1] : 0;
  if (gauges == 1) s.showEnemyGauges = 0;
  if (gauges == 2) s.showEnemyGauges = 1;
  if (s.specialItems.size() > 7 && s.specialItems[7] == 2) g_statCap255 = 1;
}

// On a stage with townspeople they dress like the lead member of a family drawn at random.
void PickTownspeopleLook(CScreenStage& s) {
  if (!s.stage || !s.stage->townspeopleOn || s.families.empty()) return;
  s.randomPick = int32_t(int64_t(Random()) * int64_t(s.families.size()) / 32768);
  const Family& family = *s.families[size_t(s.randomPick)];
  s.townspeopleLook = play::ChosenPerson(s, family.members.empty() ? 0 : family.members[0]);
}

void StartPlay(CScreenStage& s) {
  story::LoadStagePictures(s);
  story::GiveGaugePictures(s);
  story::ApplyEquippedItems(s);
  story::PlaceAtStandPoints(s);
  story::CreateMovableObjects(s);
  story::CreateSceneryObjects(s);
  story::CreateMovingObjects(s);
  story::SetStageEntryValues(s);
  story::CreateBackground(s);
  story::PutPlayersOnScreen(s);
  PlaceStartingFamilies(s);
  if (!s.gameLoaded) {
    s.stageNumber = 0;
    s.areaNumber = 0;
    g_difficulty = 3;
    s.speakSpeed = 2;
    s.accelType = 2;
    s.influence = 1;
    g_weaponMaxNum = 6;
    s.minorEnemiesAtOnce = 4;
    s.minorEnemiesTotal = 1;
    g_learnTechniques = 1;
    g_attackLevel = 2;
    g_defenceLevel = 2;
    g_hardnessLevel = 2;
    g_enemyAttackJudge = 0;
  }
  s.mode = 0;
  if (s.playerCount + s.comCount >= 2) g_soloPlay = 0;
  s.setupCandidates.clear();
  s.modeFrame = 0;
  s.modeStep = 0;
  s.playerFlags.fill(0);
  s.takenMembers.clear();
  s.stageStarting = 1;
  s.playCountdown = 54000;
  ApplySpecialEquipment(s);
  PickTownspeopleLook(s);
  s.mapCursor = s.stageNumber;
  story::StartStageMusic(s);
  story::PlaceListener(s.stage ? s.stage->mapRows : 0);
}

}  // namespace

void CScreenStage::OpeningScene() {
  ClearFrame();
  if (modeFrame == 0) {
    playerCount = 1;
    comCount = 0;
  }
  for (size_t k = 1; k < 4 && k < inputs.size(); ++k)
    if (inputs[k]->punchPushed > 0) playerCount = std::max(playerCount, int32_t(k + 1));
  if (++modeFrame < kJoinFrames) return;
  BuildParty(*this);
  HandOverPlayers(*this);
  StartPlay(*this);
}

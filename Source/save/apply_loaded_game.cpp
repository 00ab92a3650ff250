// Turning a read, checked and tested save file into a running story game: the settings, the place,
// the special equipment, a new stage, the four party records, one computer-controlled fighter with
// its planner for every saved character, the story progress and the families; then the player set-up
// takes over.
#include <array>
#include <string>
#include <vector>

#include "catalogue/party.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "play/new_fighter.h"
#include "stage/stage.h"
#include "story/new_families.h"

namespace {

// Four party records are made on every load, whatever the save holds; only as many as the save has
// rows are filled.
constexpr size_t kPartyRecords = 4;
// Size of the special equipment list; an index outside 0..17 in either equipment list is skipped.
constexpr size_t kEquipmentEntries = 18;
// A switched-off move at or above this number is skipped when moves are marked mastered.
constexpr size_t kMoveEntries = 180;

// The numbers of a saved character line, by their place in its row of 30 (save values 2..27, 30..33).
enum CharaValue : size_t {
  kPerson = 0,
  kSide = 1,
  // Eight stats, values 2..9, copied in order into the build's stats.
  kFirstStat = 2,  // punch, kick, weapon, throw, agility, jump, guard, defence
  // Base values for the build; the current ones at 12 and 13 are written onto the status only
  // after the fighter exists.
  kBaseSpirit = 10,
  kBaseStamina = 11,
  kSpirit = 12,
  kStamina = 13,
  // Growth values from here on, one per entry of the status's growth list.
  kFirstGrowth = 14,
  kExperience = 24,
  // Four order values, 26..29, handed to the fighter's planner in this order.
  kFirstOrder = 26,  // target, style, speed, weapon
};

int32_t At(const std::vector<int32_t>& values, size_t k) { return tables::ValueAt(values, int64_t(k)); }

int64_t Cell(const std::vector<std::vector<int16_t>>& rows, int64_t row, size_t column) {
  return tables::ValueAt(tables::RowAt(rows, row), int64_t(column));
}

// A story fighter of saved character line `row`: computer controlled, on no side, unplaced, with the
// pictures every story fighter shares.
Human* NewSavedFighter(CScreenStage& s, const std::vector<int32_t>& row, const std::string& name,
                       const std::vector<uint8_t>& onMoves) {
  // The person number picks the story character table row that gives style (column 4), picture
  // (0), reward (6) and colour rows (7..10).
  const int64_t p = At(row, kPerson);
  play::FighterBuild b;
  b.name = name;
  b.style = int16_t(Cell(s.charaRows, p, 4));
  b.picture = int32_t(Cell(s.charaRows, p, 0));
  b.mainFace = 1;
  b.person = int32_t(p);
  b.speaks = 0;
  b.reward = int32_t(Cell(s.charaRows, p, 6));
  for (size_t a = 0; a < b.stats.size(); ++a) b.stats[a] = int16_t(At(row, kFirstStat + a));
  b.spirit = int16_t(At(row, kBaseSpirit));
  b.stamina = int16_t(At(row, kBaseStamina));
  // Switched-on moves go to the build; the switched-off ones are marked on the status afterwards.
  b.learned = onMoves;
  for (size_t k = 0; k < 4; ++k) b.colourRows[k] = Cell(s.charaRows, p, 7 + k);
  return play::NewFighter(s, std::move(b));
}

// Every saved character of a section as a fighter with its planner, appended to the two lists.
void AddSavedCharacters(CScreenStage& s, const LoadedCharaSection& section, std::vector<Chara*>& fighters,
                        std::vector<COMAction*>& planners) {
  // The second speech set serves every planner; with fewer than two sets the planners get none.
  Speech* phrases = s.speeches.size() > 1 ? s.speeches[1] : nullptr;
  for (size_t j = 0; j < section.rows.size(); ++j) {
    const std::vector<int32_t>& row = section.rows[j];
    static const std::vector<uint8_t> kNone;
    // A row without its own move list gets the shared empty list, so a short list only means fewer
    // moves.
    const std::vector<uint8_t>& on = j < section.onMoves.size() ? section.onMoves[j] : kNone;
    const std::vector<uint8_t>& off = j < section.offMoves.size() ? section.offMoves[j] : kNone;
    // A row without a name gets an empty one.
    Human* fighter = NewSavedFighter(s, row, j < section.names.size() ? section.names[j] : std::string(), on);
    fighters.push_back(fighter);
    Status& st = *fighter->status;
    // The saved current values replace the base ones the build started from.
    st.spirit = int16_t(At(row, kSpirit));
    st.stamina = int16_t(At(row, kStamina));
    for (size_t g = 0; g < st.growth.size(); ++g) st.growth[g] = uint8_t(At(row, kFirstGrowth + g));
    st.experience = At(row, kExperience);
    // Each switched-off move is marked both learned and mastered; an index of 180 or more, or past
    // either list, is skipped.
    for (uint8_t m : off)
      if (m < kMoveEntries && m < st.learnedMoves.size() && m < st.masteredMoves.size())
        st.learnedMoves[m] = st.masteredMoves[m] = 1;
    // The planner's style weights follow the person's table style, the same column 4 the build
    // used.
    const int64_t style = Cell(s.charaRows, At(row, kPerson), 4);
    auto* planner = new COMAction(fighter, s.stage, s.StageFont(), phrases, tables::StyleWeights(s.comStyleRows, style));
    // Fighter and planner are pushed in the same pass, so each new planner sits as many places
    // from its list's end as its fighter does.
    planners.push_back(planner);
    planner->orderTarget = uint8_t(At(row, kFirstOrder));
    planner->orderStyle = uint8_t(At(row, kFirstOrder + 1));
    planner->orderSpeed = uint8_t(At(row, kFirstOrder + 2));
    planner->orderWeapon = uint8_t(At(row, kFirstOrder + 3));
  }
}

void ApplySettings(CScreenStage& s) {
  const std::vector<int32_t>& v = s.loadedEstablishData;
  g_difficulty = At(v, 0);
  s.speakSpeed = At(v, 1);
  s.accelType = At(v, 2);
  s.influence = At(v, 3);
  g_weaponMaxNum = At(v, 4);
  s.minorEnemiesAtOnce = uint8_t(At(v, 5));
  // Eight values or fewer is the older layout: value 6 is one below the number of enemies in all,
  // and value 7 is the enemy-attack flag. Learning and the three levels keep what they held. An
  // older 1 gives a total of 2.
  if (v.size() <= 8) {
    s.minorEnemiesTotal = At(v, 6) + 1;
    g_enemyAttackJudge = At(v, 7) != 0;
    return;
  }
  // In the 12-value layout the total is stored as it is, and the flag moves to value 11.
  s.minorEnemiesTotal = At(v, 6);
  g_learnTechniques = At(v, 7) != 0;
  g_attackLevel = At(v, 8);
  g_defenceLevel = At(v, 9);
  g_hardnessLevel = At(v, 10);
  g_enemyAttackJudge = At(v, 11) != 0;
}

void ApplyEquipment(CScreenStage& s) {
  // Every entry starts at 0; on-indexes set 2 and off-indexes 1. Because the off list goes second,
  // an index in both ends at 1.
  s.specialItems.assign(kEquipmentEntries, 0);
  for (int32_t v : s.loadedEfficacyData.onIndexes)
    if (v >= 0 && size_t(v) < kEquipmentEntries) s.specialItems[size_t(v)] = 2;
  for (int32_t v : s.loadedEfficacyData.offIndexes)
    if (v >= 0 && size_t(v) < kEquipmentEntries) s.specialItems[size_t(v)] = 1;
}

// The party members the player set-up offers, by the slot they held: every member of the slot, or else
// the first benched member not offered yet.
void ListCandidates(CScreenStage& s) {
  const auto& rows = s.loadedCharaData.rows;
  // For sides 1, 0, 0, 3 in rows 0..3: slot 1 offers row 0; slot 2 has none, so benched row 1;
  // slot 3 offers row 3; slot 4 gets benched row 2. The list gains 0, 1, 3, 2.
  for (int32_t slot = 1; slot <= 4; ++slot) {
    bool found = false;
    for (size_t j = 0; j < rows.size(); ++j)
      if (At(rows[j], kSide) == slot) {
        s.setupCandidates.push_back(int32_t(j));
        found = true;
      }
    if (found) continue;
    for (size_t j = 0; j < rows.size(); ++j) {
      // A benched row already offered for an earlier slot is passed over, so two empty slots get
      // two different rows.
      const bool listed =
          std::find(s.setupCandidates.begin(), s.setupCandidates.end(), int32_t(j)) != s.setupCandidates.end();
      if (At(rows[j], kSide) == 0 && !listed) {
        s.setupCandidates.push_back(int32_t(j));
        break;
      }
    }
  }
}

void ApplyParties(CScreenStage& s) {
  const LoadedPlayerSection& saved = s.loadedPlayerData;
  // The new records go on the end, and the loop below finds them from the end, so records already
  // in the list are left alone.
  for (size_t i = 0; i < kPartyRecords; ++i) s.parties.push_back(new Party);
  // Storage lists mark the newer layout, where value 2 of a party row is the bank money.
  const bool newerLayout = !saved.items2List.empty();
  for (size_t i = 0; i < kPartyRecords && i < saved.rows.size(); ++i) {
    Party& record = *s.parties[s.parties.size() - kPartyRecords + i];
    record.money = At(saved.rows[i], 0);
    record.tokens = At(saved.rows[i], 1);
    // Bank money stays 0 unless the newer layout gives it.
    record.storedMoney = 0;
    if (i < saved.bag.size())
      for (int32_t item : saved.bag[i]) record.AddItem(int16_t(item));
    if (i < saved.ownedIndexes.size())
      for (int32_t bit : saved.ownedIndexes[i])
        if (bit >= 0 && size_t(bit) < record.inUse.size()) record.inUse[size_t(bit)] = true;
    if (newerLayout && saved.rows[i].size() >= 3 && i < saved.items2List.size()) {
      record.storedMoney = saved.rows[i][2];
      for (int32_t item : saved.items2List[i]) record.items2.push_back(int16_t(item));
    }
  }
}

void ApplyProgress(CScreenStage& s) {
  const LoadedEventSection& e = s.loadedEventData;
  s.storySwitch = At(e.values, 0) != 0;
  s.endingTrigger1 = At(e.values, 1) != 0;
  s.endingTrigger2 = At(e.values, 2) != 0;
  g_lowestDifficulty = uint8_t(At(e.values, 3));
  g_soloPlay = At(e.values, 4) != 0;
  // One not-defeated entry per scenario row is appended before the saved defeats are marked.
  s.defeatedFamilies.insert(s.defeatedFamilies.end(), s.processRows.size(), false);
  for (int32_t v : e.switchIndexes) {
    if (v < 0) continue;
    // The switch list grows to hold the largest saved index; negative indexes are skipped.
    if (s.totalSwitches.size() <= size_t(v)) s.totalSwitches.resize(size_t(v) + 1, false);
    s.totalSwitches[size_t(v)] = true;
  }
  for (int32_t v : e.defeatedIndexes)
    if (v >= 0 && size_t(v) < s.defeatedFamilies.size()) s.defeatedFamilies[size_t(v)] = true;
  s.eventInts1 = e.progress1;
  s.eventInts2 = e.progress2;
  s.eventBytes.assign(e.progressBytes.begin(), e.progressBytes.end());
  for (int32_t step : e.familySteps)
    s.families.push_back(story::NewFamily(s, tables::ValueAt(s.processParams, step, int16_t(-1)), step));
  s.eventInts3 = e.progress3;
  // With no expansion data the flag keeps its value.
  if (!s.loadedExpandEventData.empty()) s.expandEventFlag = s.loadedExpandEventData[0] != 0;
}

}  // namespace

void CScreenStage::ApplyLoadedGame() {
  ApplySettings(*this);
  if (!loadedChangeData.empty()) {
    // Preset choices grow to four and take the four saved values; with no saved presets they keep
    // theirs.
    if (presetChoices.size() < 4) presetChoices.resize(4);
    for (size_t k = 0; k < 4; ++k) presetChoices[k] = At(loadedChangeData, k);
  }
  stageNumber = At(loadedAreaData, 0);
  areaNumber = At(loadedAreaData, 1);
  ApplyEquipment(*this);
  DeleteStages();
  // The stage is built before the characters because every planner made below is handed a pointer
  // to it.
  stage = new Stage(stageNumber, areaNumber, false, false);
  ListCandidates(*this);
  ApplyParties(*this);
  // Party members and outsiders go to their own fighter and planner lists.
  AddSavedCharacters(*this, loadedCharaData, party, partyComActions);
  AddSavedCharacters(*this, loadedOutData, outsiders, outsiderComActions);
  ApplyProgress(*this);

  gameLoaded = 1;
  // Mode -2 hands over to the player set-up from its first frame.
  mode = -2;
  modeFrame = 0;
  playerFlags.fill(0);
  cursorX = cursorY = 0;
  initNextFrame = 0;

  // The game now holds the values, so the summary, the staged sections and both texts are emptied
  // and a later load starts from nothing.
  saveSlotSummary = SaveSlotSummary{};
  EmptySaveStaging();
  fileText.clear();
  checkText.clear();
}

/*
 * Builds a save's section text from the live game object, and the check line that heads it.
 * SectionsText writes the sections in the order ReadSave looks for them, each value led by a
 * comma, lists framed by hyphens and every data line closed by a comma. CheckLineFor reads that
 * text back through ReadSave, so the check comes from what a load would stage.
 */
#include "save/save_writer.h"

#include <cstdio>

#include "catalogue/family.h"
#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/data/data_file.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "save/save_check.h"

namespace save {

namespace {

constexpr const char* kEnd = "\r\n";

// Comma and space go before the value; the closing comma of a line is added separately.
void Number(std::string& out, int32_t value) {
  out += ", ";
  out += std::to_string(value);
}

// The indexes whose state byte equals `state`, ascending.
template <class Bytes>
std::vector<int32_t> IndexesOf(const Bytes& bytes, uint8_t state) {
  std::vector<int32_t> out;
  for (size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == state) out.push_back(int32_t(i));
  return out;
}

template <class T>
std::vector<int32_t> Widened(const std::vector<T>& values) {
  return std::vector<int32_t>(values.begin(), values.end());
}

// Set-bit positions, ascending: {true, false, true} gives {0, 2}.
std::vector<int32_t> SetBits(const std::vector<bool>& bits) {
  std::vector<int32_t> out;
  for (size_t i = 0; i < bits.size(); ++i)
    if (bits[i]) out.push_back(int32_t(i));
  return out;
}

// The mastered moves become two lists, state 2 first and state 1 second, matching the on and off
// move pieces the reader takes at 27 and 28.
void CharaLine(std::string& out, const Status& s, const COMAction* planner) {
  out += ",";
  out += s.name;
  for (int32_t v : {s.personNo, int32_t(s.side), int32_t(s.basePunch), int32_t(s.baseKick), int32_t(s.baseWeapon),
                    int32_t(s.baseThrow), int32_t(s.baseAgility), int32_t(s.baseJump), int32_t(s.baseGuard),
                    int32_t(s.baseDefence), int32_t(s.baseSpirit), int32_t(s.baseStamina), int32_t(s.spirit),
                    int32_t(s.stamina)})
    Number(out, v);
  for (uint8_t g : s.growth) Number(out, g);
  Number(out, s.experience);
  // A chara holding a person is saved holding nothing.
  Number(out, s.heldKind == 1 ? 0 : s.heldKind);
  out += "," + ListText(IndexesOf(s.masteredMoves, 2));
  out += "," + ListText(IndexesOf(s.masteredMoves, 1));
  // A chara without a planner saves four zero orders.
  for (uint8_t order : {planner ? planner->orderTarget : uint8_t(0), planner ? planner->orderStyle : uint8_t(0),
                        planner ? planner->orderSpeed : uint8_t(0), planner ? planner->orderWeapon : uint8_t(0)})
    Number(out, order);
  out += ",";
  out += kEnd;
}

void CharaSection(std::string& out, const char* name, const std::vector<Chara*>& charas,
                  const std::vector<COMAction*>& planners) {
  out += std::string("#") + name + "START#" + kEnd;
  // Null charas or charas without status write no line, but planners are still matched by the
  // chara's index, so a skipped chara does not shift the planner of the next.
  for (size_t i = 0; i < charas.size(); ++i)
    if (charas[i] && charas[i]->status) CharaLine(out, *charas[i]->status, i < planners.size() ? planners[i] : nullptr);
  out += std::string("#") + name + "END#" + kEnd;
}

// A one-line section, with the empty line that follows all but the last.
void OneLine(std::string& out, const char* name, const std::string& line, bool last = false) {
  // Appending a comma to line gives it the closing comma the readers drop.
  out += std::string("#") + name + "START#" + kEnd + line + "," + kEnd + "#" + name + "END#" + kEnd;
  if (!last) out += kEnd;
}

}  // namespace

// A leading hyphen, then each item followed by a hyphen: {3, 7} gives -3-7-, and no items give -.
std::string ListText(const std::vector<int32_t>& items) {
  std::string out = "-";
  for (int32_t item : items) out += std::to_string(item) + "-";
  return out;
}

std::string SectionsText(const CScreenStage& g) {
  std::string out;
  CharaSection(out, "CHARADATA", g.party, g.partyComActions);
  out += kEnd;
  CharaSection(out, "OUTDATA", g.outsiders, g.outsiderComActions);
  out += kEnd;

  out += "#PLAYERDATASTART#";
  out += kEnd;
  // Null parties write no line.
  for (const Party* p : g.parties) {
    if (!p) continue;
    Number(out, p->money);
    Number(out, p->tokens);
    out += "," + ListText(Widened(p->items));
    out += "," + ListText(SetBits(p->inUse));
    Number(out, p->storedMoney);
    out += "," + ListText(Widened(p->items2));
    out += ",";
    out += kEnd;
  }
  out += "#PLAYERDATAEND#";
  out += kEnd;
  out += kEnd;

  OneLine(out, "EFFICACYDATA",
          "," + ListText(IndexesOf(g.specialItems, 2)) + "," + ListText(IndexesOf(g.specialItems, 1)));

  std::string line;
  // ReadNumberSection keeps these twelve by position, so their order here is what each means on
  // load.
  for (int32_t v : {g_difficulty, g.speakSpeed, g.accelType, g.influence, g_weaponMaxNum,
                    int32_t(g.minorEnemiesAtOnce), g.minorEnemiesTotal, int32_t(g_learnTechniques), g_attackLevel,
                    g_defenceLevel, g_hardnessLevel, int32_t(g_enemyAttackJudge)})
    Number(line, v);
  OneLine(out, "ESTABLISHDATA", line);

  line.clear();
  for (int32_t v : g.presetChoices) Number(line, v);
  OneLine(out, "CHANGEDATA", line);

  line.clear();
  Number(line, g.stageNumber);
  Number(line, g.areaNumber);
  OneLine(out, "AREADATA", line);

  line.clear();
  for (uint8_t v : {g.storySwitch, g.endingTrigger1, g.endingTrigger2, g_lowestDifficulty, g_soloPlay})
    Number(line, v);
  std::vector<int32_t> familySteps;
  // Only families with processIndex 0 or more are listed, so items need not line up with family
  // positions.
  for (const Family* f : g.families)
    if (f && f->processIndex >= 0) familySteps.push_back(f->processIndex);
  // Seven lists, in the order ReadEventSection assigns them to its members.
  for (const std::vector<int32_t>& list :
       {g.eventInts1, g.eventInts2, Widened(g.eventBytes), SetBits(g.totalSwitches), SetBits(g.defeatedFamilies),
        familySteps, g.eventInts3})
    line += ", " + ListText(list);
  OneLine(out, "EVENTDATA", line);

  line.clear();
  Number(line, g.expandEventFlag);
  // Last section: no blank line follows.
  OneLine(out, "EXPANDEVENTDATA", line, true);
  return out;
}

std::optional<std::string> CheckLineFor(const std::string& sections) {
  // An empty line 1 keeps every later line where it stands in the file.
  const StagedSave staged = ReadSave(datafile::BinaryLines(kEnd + sections));
  // Empty when the read-back text holds fewer values than the check needs; nothing is then
  // written.
  std::optional<std::string> check = CheckText(staged);
  if (!check) return std::nullopt;
  // CR LF ends the check as a line of its own.
  return *check + kEnd;
}

}  // namespace save

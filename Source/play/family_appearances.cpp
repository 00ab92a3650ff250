/*
 * Runs the boss sections of story play, one frame per call of UpdateFamilyAppearances. A family
 * off the section being played is handed to TravelFamily. The family on it sends minor enemies
 * drawn from its unused slots. Once no candidate is left, no member is pending and no enemy
 * remains, SpawnFamilyMembers sets the line cursors, brings in every member and switches to the
 * boss music. From then on bgm2Active routes each frame to RunEventBlock. The slot, candidate,
 * pending and cursor lists live on CScreenStage, and ResetStageWork empties them for a new game.
 */
#include "play/family_appearances.h"

#include "play/event_block.h"

#include <algorithm>
#include <array>
#include <vector>

#include "catalogue/family.h"
#include "catalogue/item_effect_codes.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "play/event_block.h"
#include "play/family_travel.h"
#include "play/spawn_fighter.h"
#include "shell/sound.h"

namespace play {
namespace {

// Counts any chara with a negative side, of any kind. A side-0 person does not hold back the boss
// wave here, though CountEnemyPersons counts it.
bool EnemyOnStage(const CScreenStage& s) {
  for (const Chara* c : s.charas)
    if (c->status->side < 0) return true;
  return false;
}

bool Used(const std::vector<int16_t>& used, int16_t slot) {
  return std::find(used.begin(), used.end(), slot) != used.end();
}

// The slots the family may still send: the first ten while fewer than its first limit are used, then
// with the largest total the second ten.
void CollectCandidates(CScreenStage& s) {
  // Example: with minorEnemiesTotal 2 and 12 slots used, u is 12, so unused slots 10..19 are
  // offered. With total 0 and 4 used, or any total other than 0, 1 or 2, last stays -1 and nothing
  // is offered.
  const size_t u = s.minorEnemySlotsUsed.size();
  int16_t first = 0, last = -1;
  if (s.minorEnemiesTotal == 0) {
    if (u < 4) last = 9;
  } else if (s.minorEnemiesTotal == 1 || s.minorEnemiesTotal == 2) {
    if (u < 10) {
      last = 9;
    } else if (s.minorEnemiesTotal == 2 && u < 20) {
      first = 10;
      last = 19;
    }
  }
  for (int16_t n = first; n <= last; ++n)
    if (!Used(s.minorEnemySlotsUsed, n)) s.minorEnemyCandidates.push_back(n);
}

// Each member's cursor moves to the first line of the list spoken by that member (code % 10).
void PointCursors(std::vector<int32_t>& cursors, const std::vector<int32_t>& lines) {
  // A member with no line keeps its starting value. For example, lines {21, 30, 11} put member 1's
  // cursor at 0 and member 0's at 1.
  for (size_t m = 0; m < cursors.size(); ++m)
    for (size_t j = 0; j < lines.size(); ++j)
      if (lines[j] % 10 == int32_t(m)) {
        cursors[m] = int32_t(j);
        break;
      }
}

void SwitchOnEffects(Status& st, const std::vector<uint8_t>& values) {
  for (uint8_t v : values) {
    // Effect values the code table maps to -1, or past the fighter's effect bytes, are skipped.
    const int k = ItemEffectByte(v);
    if (k >= 0 && size_t(k) < st.itemEffects.size()) st.itemEffects[size_t(k)] = 1;
  }
}

const std::vector<uint8_t>& EffectRow(const CScreenStage& s, size_t table, int32_t person) {
  // The static empty row keeps the returned reference valid when the person is outside the table.
  static const std::vector<uint8_t> none;
  const auto& rows = s.charaBytes[table];
  return person >= 0 && size_t(person) < rows.size() ? rows[size_t(person)] : none;
}

}  // namespace

int ItemEffectByte(int value) {
  const auto& codes = catalogue::kItemEffectCodes;
  return value >= 0 && size_t(value) < codes.size() ? codes[size_t(value)] : -1;
}

int32_t CountEnemyPersons(const CScreenStage& s) {
  int32_t n = 0;
  for (const Chara* c : s.charas)
    if (c->status->kind == 1 && c->status->side < 1) ++n;
  return n;
}

void SpawnFamilyMembers(CScreenStage& s, Family& family) {
  const size_t members = family.members.size();
  // A starting value of -1 in answerCursors1 and questionCursors marks a member with no such line.
  // HasNextLine and PlayEventTalk read that as nothing to say.
  for (auto* cursors : {&s.talkCursors, &s.answerCursors2, &s.answerCursors3, &s.defeatCursors})
    cursors->resize(members, 0);
  s.answerCursors1.resize(members, -1);
  s.questionCursors.resize(members, -1);
  s.followUpAnswers.resize(members, 0);
  PointCursors(s.talkCursors, family.lines4);
  PointCursors(s.answerCursors1, family.lines6);
  PointCursors(s.answerCursors2, family.lines8);
  PointCursors(s.answerCursors3, family.lines9);
  PointCursors(s.defeatCursors, family.lines3);
  PointCursors(s.questionCursors, family.followUpLines);
  s.eventOutcome = 1;

  for (size_t m = 0; m < members; ++m) {
    const int32_t named = family.members[m];
    const int32_t person = ReplacePresetCharacter(s, named);
    // Effects are keyed by the person after ReplacePresetCharacter, while the spawn gets the named
    // member. Table 2 adds to table 1 from difficulty 4 up.
    Human* fighter = SpawnFighter(s, {false, named, 0, 0}, Placement::BossPoint, [&](Human& h) {
      SwitchOnEffects(*h.status, EffectRow(s, 1, person));
      if (g_difficulty >= 4) SwitchOnEffects(*h.status, EffectRow(s, 2, person));
    });
    Status& st = *fighter->status;
    // PlayEventTalk takes the first member flagged 1 as the one asked the follow-up question.
    if (m < family.memberFlags.size() && family.memberFlags[m] == 1) st.stageFlag = 1;
    st.talkFlag = 1;
    // While this list is non-empty, no second wave is spawned.
    s.pendingMembers.push_back(true);
  }

  // Once set, no more minor enemies are offered and no second wave comes. Each later frame,
  // including this one, runs the event block.
  s.bgm2Active = 1;
  if (s.bgm) s.bgm->Stop();
  if (s.bgm2) s.bgm2->Play(true);
  s.eventIndex = 0;
  s.eventTalkPending = 1;
  family.eventKind = family.eventDone ? 2 : 1;
}

bool UpdateFamilyAppearances(CScreenStage& s) {
  if (g_versus) return false;
  const int32_t enemies = CountEnemyPersons(s);
  bool present = false;
  for (size_t i = 0; i < s.families.size(); ++i) {
    Family& family = *s.families[i];
    if (family.stageNo != s.stageNumber || family.areaNo != s.areaNumber) {
      TravelFamily(s, family);
      continue;
    }
    present = true;
    // For example, with 5 enemies at once and 2 enemy persons present, there are 3 tries.
    // Candidates are rebuilt per try, so a slot just used is not drawn again. A negative dataRow
    // sends none.
    for (int32_t j = 0; j < int32_t(s.minorEnemiesAtOnce) - enemies; ++j) {
      s.minorEnemyCandidates.clear();
      if (family.dataRow >= 0 && !s.bgm2Active) CollectCandidates(s);
      if (s.minorEnemyCandidates.empty()) continue;
      const int16_t slot = s.minorEnemyCandidates[size_t(DrawPick(s, s.minorEnemyCandidates.size()))];
      s.minorEnemySlotsUsed.push_back(slot);
      SpawnFighter(s, {true, 0, family.dataRow, slot}, Placement::FollowerArea);
    }
    if (!s.bgm2Active && s.minorEnemyCandidates.empty() && s.pendingMembers.empty() && !EnemyOnStage(s))
      SpawnFamilyMembers(s, family);
    if (s.bgm2Active) RunEventBlock(s, family);
  }
  return present;
}

}  // namespace play

// A new game starts without the last game's boss wave, minor enemies, defeat or follow-up answers.
void CScreenStage::ResetStageWork() {
  partyDefeated = 0;
  defeatDelay = 0;
  defeatSpeechDone = 0;
  minorEnemySlotsUsed.clear();
  minorEnemyCandidates.clear();
  pendingMembers.clear();
  for (auto* list : {&followUpAnswers, &talkCursors, &questionCursors, &answerCursors1, &answerCursors2,
                     &answerCursors3, &defeatCursors})
    list->clear();
  eventOutcome = 0;
  eventTalkPending = 0;
  eventIndex = 0;
  guardiansRevived = 0;
  followUpYes = 1;  // no follow-up question asked yet counts as a yes
  visitor = nullptr;
}

/*
 * Computes the text a save's first line must equal: three 32-bit numbers folded from the staged
 * sections and printed one after another. Complete first makes sure every section is long enough
 * for the fixed places the folds read, and CheckText gives nothing when it is not. FirstNumber
 * folds nearly every saved value and SecondFold a chosen few; their product is the second number,
 * and a third pass continues from that product. Passes compares the result with the file's text.
 * All arithmetic runs on unsigned 32-bit values, so it wraps instead of overflowing.
 */
#include "save/save_check.h"

#include <cstddef>
#include <cstdio>
#include <vector>

#include "save/save_check_constants.h"

namespace save {

namespace {

using savecheck::Step;

// Each value enters as k·v + c taken modulo 2^32; for a step with k = 3 and c = 5, a value of 2
// gives 11.
int32_t Factor(const Step& s, int32_t v) { return int32_t(s.k * uint32_t(v) + s.c); }
// Sums and products go through uint32_t so that they wrap modulo 2^32 instead of overflowing a
// signed int.
void Add(int32_t& acc, const Step& s, int32_t v) { acc = int32_t(uint32_t(acc) + uint32_t(Factor(s, v))); }
void Mul(int32_t& acc, const Step& s, int32_t v) { acc = int32_t(uint32_t(acc) * uint32_t(Factor(s, v))); }

// Within one list there are only adds or only multiplies, so the list's order does not change the
// result. The order of steps between lists does matter, because adds and multiplies interleave.
template <class T>
void AddAll(int32_t& acc, const Step& s, const std::vector<T>& items) {
  for (T v : items) Add(acc, s, int32_t(v));
}
template <class T>
void MulAll(int32_t& acc, const Step& s, const std::vector<T>& items) {
  for (T v : items) Mul(acc, s, int32_t(v));
}

// The first fold reads values 0..29 of every character row.
constexpr size_t kCheckedCharaNumbers = 30;

// Every character line holds its name, 30 numbers and both move lists.
bool CharaComplete(const LoadedCharaSection& c) {
  // Equal counts of names and rows matter: the first fold walks the names and reads the rows at
  // the same position.
  if (c.rows.size() != c.names.size()) return false;
  for (size_t i = 0; i < c.rows.size(); ++i)
    if (c.rows[i].size() < kCheckedCharaNumbers || i >= c.onMoves.size() || i >= c.offMoves.size()) return false;
  return true;
}

bool PlayerComplete(const LoadedPlayerSection& p) {
  // Every party row needs money and tokens, a bag list and an owned list. The count of four
  // records is tested later, by the load limits.
  for (size_t i = 0; i < p.rows.size(); ++i)
    if (p.rows[i].size() < 2 || i >= p.bag.size() || i >= p.ownedIndexes.size()) return false;
  return true;
}

// Storage takes part only when the section has storage lists and this line has its bank money.
bool StorageStep(const LoadedPlayerSection& p, size_t i) { return !p.items2List.empty() && p.rows[i].size() >= 3; }

bool Complete(const StagedSave& s) {
  if (!CharaComplete(s.charaData) || !CharaComplete(s.outData) || !PlayerComplete(s.playerData)) return false;
  for (size_t i = 0; i < s.playerData.rows.size(); ++i)
    if (StorageStep(s.playerData, i) && i >= s.playerData.items2List.size()) return false;
  const size_t settings = s.establishData.size();
  // Settings may be absent, exactly 8 values, or 12 or more; any other count would lack the places
  // the folds read.
  if ((settings > 0 && settings < 8) || (settings > 8 && settings < 12)) return false;
  // Presets, place and event values are optional, but when present they hold at least the 4, 2 and
  // 5 values read below.
  if (!s.changeData.empty() && s.changeData.size() < 4) return false;
  if (!s.areaData.empty() && s.areaData.size() < 2) return false;
  if (!s.eventData.values.empty() && s.eventData.values.size() < 5) return false;
  return true;
}

void FoldName(const std::string& name, int32_t& acc) {
  // Names are folded two bytes at a time, and an odd last byte is its own piece. "abc" folds as
  // "ab" then "c".
  for (size_t j = 0; j < name.size(); j += 2) AddCharToChecksum(std::string_view(name).substr(j, 2), acc);
}

void FoldCharaFirst(const LoadedCharaSection& c, int32_t& acc) {
  using namespace savecheck;
  for (size_t i = 0; i < c.names.size(); ++i) {
    const std::vector<int32_t>& r = c.rows[i];
    FoldName(c.names[i], acc);
    for (size_t n = 0; n < 5; ++n) Add(acc, kCharaLead[n], r[n]);
    Mul(acc, kThrow, r[5]);
    Add(acc, kAgility, r[6]);
    Mul(acc, kJump, r[7]);
    Add(acc, kGuard, r[8]);
    for (size_t n = 0; n < 3; ++n) Mul(acc, kDefenceSpiritStamina[n], r[9 + n]);
    Add(acc, kSpiritNow, r[12]);
    Add(acc, kStaminaNow, r[13]);
    for (size_t n = 0; n < 16; ++n) Add(acc, kCharaTail[n], r[14 + n]);
    AddAll(acc, kOnMove, c.onMoves[i]);
    MulAll(acc, kOffMove, c.offMoves[i]);
    // The line's position is folded last, so each line's share depends on where it stands.
    Mul(acc, kCharaLine, int32_t(i));
  }
}

int32_t FirstNumber(const StagedSave& s) {
  using namespace savecheck;
  int32_t acc = 0;
  FoldCharaFirst(s.charaData, acc);
  FoldCharaFirst(s.outData, acc);

  const LoadedPlayerSection& p = s.playerData;
  for (size_t i = 0; i < p.rows.size(); ++i) {
    Add(acc, kMoney, p.rows[i][0]);
    Add(acc, kTokens, p.rows[i][1]);
    MulAll(acc, kBag, p.bag[i]);
    MulAll(acc, kOwned, p.ownedIndexes[i]);
    if (StorageStep(p, i)) {
      Add(acc, kBank, p.rows[i][2]);
      MulAll(acc, kStorage, p.items2List[i]);
    }
    Mul(acc, kPartyLine, int32_t(i));
  }

  AddAll(acc, kEquipOn, s.efficacyData.onIndexes);
  AddAll(acc, kEquipOff, s.efficacyData.offIndexes);
  // More than 8 settings fold exactly 12, an older 8 fold all eight, and none fold nothing.
  const size_t settings = s.establishData.size() > 8 ? 12 : s.establishData.size();
  for (size_t n = 0; n < settings; ++n) {
    // Even positions multiply and odd ones add.
    if (n % 2 == 0)
      Mul(acc, kSettings[n], s.establishData[n]);
    else
      Add(acc, kSettings[n], s.establishData[n]);
  }
  if (!s.changeData.empty()) {
    for (size_t n = 0; n < 4; ++n) {
      if (n % 2 == 0)
        Mul(acc, kPresets[n], s.changeData[n]);
      else
        Add(acc, kPresets[n], s.changeData[n]);
    }
  }
  if (!s.areaData.empty()) {
    Mul(acc, kStage, s.areaData[0]);
    Add(acc, kArea, s.areaData[1]);
  }
  const LoadedEventSection& e = s.eventData;
  if (!e.values.empty())
    for (size_t n = 0; n < 5; ++n) Add(acc, kEventValues[n], e.values[n]);
  AddAll(acc, kProgress1, e.progress1);
  MulAll(acc, kProgress2, e.progress2);
  MulAll(acc, kProgressBytes, e.progressBytes);
  AddAll(acc, kSwitches, e.switchIndexes);
  AddAll(acc, kDefeated, e.defeatedIndexes);
  AddAll(acc, kFamilySteps, e.familySteps);
  AddAll(acc, kProgress3, e.progress3);
  if (!s.expandEventData.empty()) Mul(acc, kExpand, s.expandEventData[0]);
  return acc;
}

// The second accumulator before it is multiplied by the first number.
int32_t SecondFold(const StagedSave& s) {
  using namespace savecheck;
  int32_t acc = 0;
  const LoadedCharaSection& c = s.charaData;
  for (size_t i = 0; i < c.rows.size(); ++i) {
    const std::vector<int32_t>& r = c.rows[i];
    // Only the name's byte length enters the second fold, not its characters.
    Add(acc, kNameLength, int32_t(c.names[i].size()));
    Add(acc, kSecondLead[0], r[0]);
    Add(acc, kSecondLead[1], r[3]);
    Add(acc, kSecondLead[2], r[4]);
    Add(acc, kSecondLead[3], r[6]);
    Mul(acc, kSecondJump, r[7]);
    Add(acc, kSecondGuard, r[8]);
    Mul(acc, kSecondSpiritStamina[0], r[10]);
    Mul(acc, kSecondSpiritStamina[1], r[11]);
    Add(acc, kSecondSpiritNow, r[12]);
    Mul(acc, kSecondStaminaNow, r[13]);
    Add(acc, kSecondGrowth[0], r[15]);
    Add(acc, kSecondGrowth[1], r[16]);
    Add(acc, kSecondGrowth[2], r[19]);
    Add(acc, kSecondGrowth[3], r[20]);
    Mul(acc, kSecondGrowth7, r[21]);
    Add(acc, kSecondGrowth9, r[23]);
    Mul(acc, kSecondExperience, r[24]);
    AddAll(acc, kSecondOnMove, c.onMoves[i]);
  }
  const LoadedPlayerSection& p = s.playerData;
  for (size_t i = 0; i < p.rows.size(); ++i) {
    Add(acc, kSecondMoney, p.rows[i][0]);
    MulAll(acc, kSecondBag, p.bag[i]);
  }
  MulAll(acc, kSecondEquipOn, s.efficacyData.onIndexes);
  if (!s.establishData.empty()) {
    const std::vector<int32_t>& v = s.establishData;
    Mul(acc, kSecondSettings[0], v[0]);
    Add(acc, kSecondSettings[1], v[1]);
    Mul(acc, kSecondSettings[2], v[4]);
    Add(acc, kSecondSettings[3], v[5]);
    Add(acc, kSecondSettings[4], v[7]);
  }
  if (!s.areaData.empty()) Add(acc, kSecondArea, s.areaData[1]);
  return acc;
}

}  // namespace

void AddCharToChecksum(std::string_view piece, int32_t& accumulator) {
  uint32_t acc = uint32_t(accumulator);
  bool matched = false;
  // Only a two-byte piece is looked up; the first table entry matching both bytes either
  // multiplies by or adds its constant.
  if (piece.size() == 2) {
    for (const savecheck::NameCharacter& entry : savecheck::kNameCharacters) {
      if (uint8_t(piece[0]) != entry.lead || uint8_t(piece[1]) != entry.trail) continue;
      acc = entry.multiply ? acc * entry.constant : acc + entry.constant;
      matched = true;
      break;
    }
  }
  // A one-byte piece, or a pair not in the table, adds the default addend.
  if (!matched) acc += savecheck::kDefaultAddend;
  accumulator = int32_t(acc);
}

std::optional<std::string> CheckText(const StagedSave& s) {
  using namespace savecheck;
  // An incomplete file has no check text, so Passes refuses it.
  if (!Complete(s)) return std::nullopt;
  const int32_t n1 = FirstNumber(s);
  // The second number is the first number times the second fold, wrapped to 32 bits.
  int32_t acc = int32_t(uint32_t(n1) * uint32_t(SecondFold(s)));
  const int32_t n2 = acc;
  // The third number continues from the second with settings value 6 and each party character's
  // values 9 and 10, then adds a multiple of the first number.
  if (!s.establishData.empty()) Add(acc, kThirdMinorTotal, s.establishData[6]);
  for (const std::vector<int32_t>& r : s.charaData.rows) {
    Mul(acc, kThirdDefenceSpirit[0], r[9]);
    Mul(acc, kThirdDefenceSpirit[1], r[10]);
  }
  const int32_t n3 = int32_t(kThirdFinal.k * uint32_t(n1) + uint32_t(acc) + kThirdFinal.c);
  // Each int32 prints in at most 11 characters with its minus sign, 33 for three, so 40 bytes hold
  // them and the terminator.
  char text[40];
  std::snprintf(text, sizeof text, "%d%d%d", n1, n2, n3);
  return std::string(text);
}

bool Passes(const StagedSave& staged) {
  const std::optional<std::string> text = CheckText(staged);
  // A missing text, or any difference from the file's first line, fails.
  return text && *text == staged.fileText;
}

}  // namespace save

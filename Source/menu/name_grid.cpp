/*
 * Builds, on first use, the Shift-JIS byte tables behind the name-entry grid, then answers cell,
 * edit and mark queries from them. Units cuts a converted string into two-byte units, and T()
 * builds every table once from those units. CellAt turns a grid position into a cell kind and the
 * two bytes it writes. UnitAt and WriteAt read and write one two-byte place of a name. Voiced and
 * SemiVoiced toggle a unit through ordered pair tables, and TrimBlanks drops the trailing wide
 * blanks that WriteAt pads with.
 */
#include "menu/name_grid.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/encoding.h"

namespace names {

namespace {

// Columns 0 to 14 of the seven rows; "＿" stands for a blank cell.
constexpr std::array<const char*, kRows> kLetterRows = {
    "あいうえおはひふへほＡＢＣＤＥ", "かきくけこまみむめもＦＧＨＩＪ", "さしすせそや＿ゆ＿よＫＬＭＮＯ",
    "たちつてとらりるれろＰＱＲＳＴ", "なにぬねのわ＿を＿んＵＶＷＸＹ", "っゃゅょ＿ぁぃぅぇぉＺⅡ％（）",
    "０１２３４５６７８９「／，．＿",
};

std::vector<std::string> Units(const char* utf8) {
  const std::string bytes = enc::Cp932(utf8);
  std::vector<std::string> units;
  // Bytes are paired from the start, so a six-byte conversion gives three units and an odd final
  // byte is dropped.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) units.push_back(bytes.substr(i, 2));
  return units;
}

struct Tables {
  std::vector<std::vector<std::string>> letters;
  std::string blankMark, wideBlank;
  std::vector<std::pair<std::string, std::string>> voicing, semiVoicing;
  std::string firstWord, secondWord;
};

// Pairs are made by position and stop at the shorter list, so an extra unit on either side is
// ignored.
void AddPairs(std::vector<std::pair<std::string, std::string>>& table, const char* from, const char* to) {
  const std::vector<std::string> a = Units(from), b = Units(to);
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) table.emplace_back(a[i], b[i]);
}

const Tables& T() {
  // A function-local static is built once, on the first call, and later calls reuse it.
  static const Tables t = [] {
    Tables t;
    // CellAt indexes columns 0 to 14 of each row without a check, so every row must yield fifteen
    // units.
    for (const char* row : kLetterRows) t.letters.push_back(Units(row));
    t.blankMark = enc::Cp932("＿");
    t.wideBlank = enc::Cp932("　");
    // In the order the unit is tested: the first match wins.
    AddPairs(t.voicing, "かきくけこさしすせそたちつてと", "がぎぐげござじずぜぞだぢづでど");
    // Plain and semi-voiced forms both map to the voiced form here, so pressing the voicing mark
    // on a semi-voiced unit turns it voiced.
    AddPairs(t.voicing, "はぱひぴふぷへぺほぽ", "ばばびびぶぶべべぼぼ");
    // Voiced units come last and map back to plain, so a second press of the mark undoes the
    // first. They appear in no earlier from-list, so this entry is the one that matches them.
    AddPairs(t.voicing, "がぎぐげござじずぜぞだぢづでどばびぶべぼ", "かきくけこさしすせそたちつてとはひふへほ");
    AddPairs(t.semiVoicing, "はばひびふぶへべほぼ", "ぱぱぴぴぷぷぺぺぽぽ");
    // Semi-voiced units map back to plain, so the semi-voicing mark toggles the same way.
    AddPairs(t.semiVoicing, "ぱぴぷぺぽ", "はひふへほ");
    t.firstWord = enc::Cp932("ぬらりもへ");
    t.secondWord = enc::Cp932("そよぎくれ");
    return t;
  }();
  return t;
}

// A linear scan that returns the first match, or nullopt when the unit is absent.
std::optional<std::string> Look(const std::vector<std::pair<std::string, std::string>>& table,
                                const std::string& unit) {
  for (const auto& [from, to] : table)
    if (from == unit) return to;
  return std::nullopt;
}

}  // namespace

Cell CellAt(int32_t x, int32_t y) {
  const Tables& t = T();
  // A row outside 0 to 6 is an end cell whatever the column.
  if (y < 0 || y >= kRows) return {CellKind::End, {}};
  if (x >= 0 && x < 15) {
    const std::string& unit = t.letters[size_t(y)][size_t(x)];
    // A blank-mark cell writes the full-width blank instead, so the marker itself never reaches a
    // name.
    return {CellKind::Write, unit == t.blankMark ? t.wideBlank : unit};
  }
  static const std::array<const char*, 4> kColumn15 = {nullptr, "ー", "！", "心"};
  static const std::array<const char*, 4> kColumn16 = {nullptr, "…", "？", nullptr};
  if (x == 15) {
    if (y == 0) return {CellKind::Voicing, {}};
    // Rows 1 to 3 only; slot 0 of the column is never read, because row 0 returned above.
    if (y < 4) return {CellKind::Write, enc::Cp932(kColumn15[size_t(y)])};
    // Row 4 is Forward, row 5 is Back, and row 6 is End.
    return {y == 4 ? CellKind::Forward : y == 5 ? CellKind::Back : CellKind::End, {}};
  }
  if (x == 16 && y < 4) {
    if (y == 0) return {CellKind::SemiVoicing, {}};
    // Row 3 writes the two ASCII bytes as they stand, with no conversion.
    if (y == 3) return {CellKind::Write, "^2"};
    return {CellKind::Write, enc::Cp932(kColumn16[size_t(y)])};
  }
  return {CellKind::End, {}};
}

const std::string& WideBlank() { return T().wideBlank; }

std::string UnitAt(const std::string& name, int32_t place) {
  if (place < 0) return {};
  // Place 2 starts at byte 4. A five-byte name has no full unit there (4 + 2 > 5), so the result
  // is empty.
  const size_t at = size_t(place) * 2;
  if (at + 2 > name.size()) return {};
  return name.substr(at, 2);
}

void WriteAt(std::string& name, int32_t place, const std::string& unit) {
  // Only a single two-byte unit can be written; any other length is ignored.
  if (place < 0 || place >= kPlaces || unit.size() != 2) return;
  const size_t at = size_t(place) * 2;
  // A name that ends before the place is padded with blanks first, so no byte is left unset; a name with
  // an odd byte at its end gets that byte replaced by the first blank's pairing.
  if (name.size() % 2 != 0 && name.size() < at) name.pop_back();
  while (name.size() < at) name += WideBlank();
  // A name that ends one byte into the place loses that byte. For example, a seven-byte name
  // written at place 3 (byte 6) is cut to six bytes and then appended to.
  if (name.size() < at + 2) name.resize(at);
  // After padding the name ends at `at` or runs past it, so the unit is either appended or
  // replaces the two bytes there.
  if (name.size() == at)
    name += unit;
  else
    name.replace(at, 2, unit);
}

// Returns nullopt for a unit with no voiced form, which lets the caller leave the name unchanged.
std::optional<std::string> Voiced(const std::string& unit) { return Look(T().voicing, unit); }
std::optional<std::string> SemiVoiced(const std::string& unit) { return Look(T().semiVoicing, unit); }

const std::string& FirstHiddenWord() { return T().firstWord; }
const std::string& SecondHiddenWord() { return T().secondWord; }
// A plain byte search, so a word matches at any byte offset, not only on two-byte boundaries.
bool Holds(const std::string& name, const std::string& word) { return name.find(word) != std::string::npos; }

// Blanks come off two bytes at a time from the end, so a name made only of blanks becomes empty.
void TrimBlanks(std::string& name) {
  const std::string& blank = WideBlank();
  while (name.size() >= 2 && name.compare(name.size() - 2, 2, blank) == 0) name.resize(name.size() - 2);
}

}  // namespace names

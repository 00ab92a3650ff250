// The save pages: the eight save slots with the characters of their first two parties, and the
// characters of one opened slot, each switched into or out of the free battle.
#include <algorithm>
#include <string_view>

#include "duel/hint_balloons.h"
#include "duel/list_texts.h"
#include "duel/save_rosters.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "game/screen_stage.h"
#include "save/save_reader.h"
#include "save/slot_file.h"
#include "text/string_chara.h"

namespace duel {

namespace {

// The eight slots are laid out in two columns of four; an opened slot lists nine characters per
// column and eighteen per page.
constexpr int32_t kSlots = 8, kSlotsPerColumn = 4, kPerColumn = 9, kPerPage = 18;

// A slot missing from the summary counts as empty.
bool SlotExists(const CScreenStage& s, int32_t slot) {
  const auto& exists = s.saveSlotSummary.saveSlotExists;
  return slot >= 0 && size_t(slot) < exists.size() && exists[size_t(slot)];
}

// The flag list of the slot in saveSlot, or null when saveSlot has no list.
std::vector<bool>* SlotBits(CScreenStage& s) {
  if (s.saveSlot < 0 || size_t(s.saveSlot) >= s.saveCharaOn.size()) return nullptr;
  return &s.saveCharaOn[size_t(s.saveSlot)];
}

void OpenSlot(CScreenStage& s) {
  s.modeStep = 5;
  ClearHints(s);
  // A slot file that cannot be read is parsed as no lines.
  s.fileLines = save::ReadSlotFile(s.saveSlot).lines.value_or(std::vector<std::string>{});
  datafile::FileRecord record(s.fileLines);
  s.loadedCharaData =
      save::ReadCharaSection(record.Take(s.fileLines, "CHARADATA", datafile::SectionShape::kLines).lines, record);
  // saveCharaOn grows to eight lists first, so that SlotBits finds a list for any slot from 0 to
  // 7.
  if (s.saveCharaOn.size() < size_t(kSlots)) s.saveCharaOn.resize(size_t(kSlots));
  std::vector<bool>* bits = SlotBits(s);
  // Flags are made only the first time a slot opens, one for each character row and all off, so
  // later openings keep the earlier choices.
  if (bits && bits->empty()) bits->assign(s.loadedCharaData.rows.size(), false);
  // Only the parsed characters are kept; the raw lines are dropped.
  s.fileLines.clear();
  s.cursorY = 0;
  PlayMenuSound();
  PushLastingHint(s, texts::Stored("Ａ键设置存档", 20), texts::Stored("选择键设置全部存档", 26));
}

int32_t CharaTotal(const std::vector<int32_t>& row) {
  int32_t total = 0;
  // Elements 2..11 are summed, stopping early on a short row.
  for (size_t k = 2; k <= 11 && k < row.size(); ++k) total += row[k];
  return total;
}

// Sides 1..4 get their player label and any other side gets the dash label.
const std::string& PartyLabel(int32_t side) {
  switch (side) {
    case 1: return texts::Kept("　１Ｐ　");
    case 2: return texts::Kept("　２Ｐ　");
    case 3: return texts::Kept("　３Ｐ　");
    case 4: return texts::Kept("　４Ｐ　");
    default: return texts::Kept("　ー　　");
  }
}

}  // namespace

void SaveSlotPage(CScreenStage& s, const MenuControls& in) {
  int32_t slot = s.saveSlot;
  StepCursor(slot, in.y, in.heldY, s.repeatDelayY, kSlots);
  // A horizontal push moves four slots into the other column and is taken back silently when it
  // leaves 0..7; slot 5 pushed right gives 9 and returns to 5.
  slot += kSlotsPerColumn * in.x;
  if (slot < 0)
    slot += kSlotsPerColumn;
  else if (slot >= kSlots)
    slot -= kSlotsPerColumn;
  else if (in.x != 0)
    PlayMenuSound();
  s.saveSlot = int16_t(slot);
  if (in.b) {
    ClearHints(s);
    // Back returns to the option menu with its cursor on row 2, the save entry.
    s.cursorY = 2;
    s.saveSlot = 0;
    s.modeStep = 1;
    PlayMenuSound();
  } else if ((in.a || in.start) && SlotExists(s, s.saveSlot)) {
    OpenSlot(s);
  }
}

void SaveCharaPage(CScreenStage& s, const MenuControls& in) {
  std::vector<bool>* bits = SlotBits(s);
  const int32_t n = bits ? int32_t(bits->size()) : 0;
  StepCursor(s.cursorY, in.y, in.heldY, s.repeatDelayY, n);
  StepCursor(s.cursorY, in.x, in.heldX, s.repeatDelayX, n, kPerColumn);
  if (in.b || in.start) {
    // Leaving drops the loaded characters but keeps the slot's flags, so the choices survive until
    // ReadChosenSaveCharacters reads them.
    s.modeStep = 4;
    s.loadedCharaData = {};
    ClearLastingHints(s);
  } else if (in.a) {
    // An empty slot has no character under the cursor.
    if (s.cursorY >= 0 && s.cursorY < n) {
      (*bits)[size_t(s.cursorY)] = !(*bits)[size_t(s.cursorY)];
      PlayMenuSound();
    }
  } else if (in.select && n > 0) {
    // Select switches everything off when all characters are on, and switches everything on
    // otherwise.
    const bool all = std::all_of(bits->begin(), bits->end(), [](bool b) { return b; });
    bits->assign(bits->size(), !all);
    PlayMenuSound();
  }
}

void DrawSaveSlots(CScreenStage& s) {
  if (s.stringCharas.empty() || !s.stringCharas[0]) return;
  StringChara& font = *s.stringCharas[0];
  const SaveSlotSummary& sum = s.saveSlotSummary;
  for (int32_t i = 0; i < kSlots && size_t(i) < sum.saveSlotExists.size(); ++i) {
    // Slot 5, for example, is at x 352 and y 144 + 64 = 208.
    const int32_t x0 = i < kSlotsPerColumn ? 32 : 352, y0 = 144 + 64 * (i % kSlotsPerColumn);
    if (!sum.saveSlotExists[size_t(i)]) {
      font.DrawString(s.backDC, texts::Stored("存档为空", 18), x0, y0);
      continue;
    }
    if (size_t(i) < sum.saveSlotOrder.size()) {
      const auto& order = sum.saveSlotOrder[size_t(i)];
      for (size_t k = 0; k < order.size(); ++k) {
        const int32_t j = order[k];
        // An order entry without a name in the summary is skipped.
        if (j < 0 || size_t(i) >= sum.saveSlotNames.size() || size_t(j) >= sum.saveSlotNames[size_t(i)].size()) continue;
        // Characters are 144 pixels apart, and each total is drawn 80 pixels right of its name,
        // one row below the slot label.
        const int32_t x = x0 + 144 * int32_t(k);
        font.DrawString(s.backDC, sum.saveSlotNames[size_t(i)][size_t(j)], x, y0 + 32);
        if (size_t(i) < sum.saveSlotTotals.size() && size_t(j) < sum.saveSlotTotals[size_t(i)].size()) {
          int32_t total = sum.saveSlotTotals[size_t(i)][size_t(j)];
          std::string digits;
          // The digits are built lowest first and inserted at the front, at most five of them, and
          // a zero still shows one digit; a total of 123456 shows as 23456.
          for (int d = 0; d < 5 && (d == 0 || total > 0); ++d) {
            digits.insert(0, texts::NumberCells(total % 10 < 0 ? -(total % 10) : total % 10, 1));
            total /= 10;
          }
          font.DrawString(s.backDC, digits, x + 80, y0 + 32);
        }
      }
    }
    font.DrawString(s.backDC, texts::Stored("存档  ", 6) + texts::NumberCells(i, 1), x0, y0);
  }
  if (s.modeFrame >= 16)
    font.DrawString(s.backDC, texts::Cursor(), s.saveSlot < kSlotsPerColumn ? 16 : 336,
                    144 + 64 * (s.saveSlot % kSlotsPerColumn));
}

std::vector<ListLine> SaveCharaLines(const CScreenStage& s) {
  std::vector<ListLine> lines;
  const std::vector<bool>* bits = s.saveSlot >= 0 && size_t(s.saveSlot) < s.saveCharaOn.size()
                                      ? &s.saveCharaOn[size_t(s.saveSlot)]
                                      : nullptr;
  const LoadedCharaSection& charas = s.loadedCharaData;
  // The bits were made from the slot's file when it was first opened; the file may hold fewer lines now.
  const int32_t n = bits ? int32_t(std::min(bits->size(), charas.rows.size())) : 0;
  // The page that holds the cursor starts at a multiple of 18; cursor 20, for example, shows
  // characters 18..35.
  const int32_t first = s.cursorY >= 0 ? s.cursorY / kPerPage * kPerPage : 0;
  for (int32_t k = first; k < std::min(first + kPerPage, n); ++k) {
    const std::vector<int32_t>& row = charas.rows[size_t(k)];
    ListLine line;
    line.text = texts::FilledName(size_t(k) < charas.names.size() ? charas.names[size_t(k)] : std::string());
    // Element 1 of a character row is its side.
    line.text += PartyLabel(row.size() > 1 ? row[1] : 0);
    line.text += texts::NumberCells(CharaTotal(row), 4);
    const int32_t r = k - first;
    line.x = r < kPerColumn ? 32 : 352;
    line.y = 128 + 32 * (r % kPerColumn);
    // Chosen characters use font 0 and the others font 1.
    line.font = (*bits)[size_t(k)] ? 0 : 1;
    lines.push_back(std::move(line));
  }
  return lines;
}

void DrawSaveCharas(CScreenStage& s) {
  if (s.stringCharas.size() < 2 || !s.stringCharas[0] || !s.stringCharas[1]) return;
  DrawLines(s, SaveCharaLines(s));
  if (s.modeFrame >= 16 && s.cursorY >= 0) {
    const int32_t r = s.cursorY % kPerPage;
    s.stringCharas[0]->DrawString(s.backDC, texts::Cursor(), r < kPerColumn ? 16 : 336, 128 + 32 * (r % kPerColumn));
  }
}

}  // namespace duel

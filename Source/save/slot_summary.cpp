#include "save/slot_summary.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "game/data/data_file.h"
#include "game/screen_stage.h"
#include "save/save_reader.h"
#include "save/slot_file.h"

namespace save {

namespace {

constexpr int kSlots = 8;
constexpr size_t kSideValue = 3, kFirstAttribute = 4, kLastAttribute = 13;

// Value k of a line (the text between its k-th and (k+1)-th comma, a last value running to the end of
// the line); nothing when the line has fewer than k commas.
std::optional<std::string_view> Value(std::string_view line, size_t k) {
  size_t at = 0;
  for (size_t n = 0; n < k; ++n) {
    const size_t comma = line.find(',', at);
    if (comma == std::string_view::npos) return std::nullopt;
    at = comma + 1;
  }
  const size_t end = line.find(',', at);
  return line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
}

int32_t Number(std::string_view line, size_t k) {
  const std::optional<std::string_view> text = Value(line, k);
  return text ? datafile::ToLong(*text) : 0;
}

}  // namespace

SlotSummary SummarizeSlot(const std::vector<std::string>& lines) {
  SlotSummary summary;
  std::vector<int32_t> sides;
  for (std::string_view line : SectionData(lines, "#CHARADATASTART#", "#CHARADATAEND#")) {
    summary.names.emplace_back(Value(line, 1).value_or(std::string_view()));
    sides.push_back(Number(line, kSideValue));
    int32_t total = 0;
    // The sum wraps as 32-bit numbers do; only its last five digits are ever shown.
    for (size_t k = kFirstAttribute; k <= kLastAttribute; ++k) total = int32_t(uint32_t(total) + uint32_t(Number(line, k)));
    summary.totals.push_back(total);
  }
  for (int32_t side : {1, 2}) {
    bool found = false;
    for (size_t j = 0; j < sides.size(); ++j)
      if (sides[j] == side) {
        summary.order.push_back(int32_t(j));
        found = true;
      }
    if (found) continue;
    for (size_t j = 0; j < sides.size(); ++j)
      if (sides[j] == 0) {
        summary.order.push_back(int32_t(j));
        break;
      }
  }
  return summary;
}

bool ProbeSlot(CScreenStage& s, int slot) {
  if (slot < 0 || slot >= kSlots) return false;
  SaveSlotSummary& sum = s.saveSlotSummary;
  // A slot whose file cannot be read has no members to show.
  const SlotFile file = ReadSlotFile(slot);
  if (!file.lines && file.unread.Missing()) return false;
  const size_t at = size_t(slot);
  if (sum.saveSlotExists.size() <= at) sum.saveSlotExists.resize(at + 1, false);
  sum.saveSlotNames.resize(std::max(sum.saveSlotNames.size(), size_t(kSlots)));
  sum.saveSlotTotals.resize(std::max(sum.saveSlotTotals.size(), size_t(kSlots)));
  sum.saveSlotOrder.resize(std::max(sum.saveSlotOrder.size(), size_t(kSlots)));
  SlotSummary summary = file.lines ? SummarizeSlot(*file.lines) : SlotSummary{};
  sum.saveSlotExists[at] = true;
  sum.saveSlotNames[at] = std::move(summary.names);
  sum.saveSlotTotals[at] = std::move(summary.totals);
  sum.saveSlotOrder[at] = std::move(summary.order);
  return true;
}

void ProbeAllSlots(CScreenStage& s) {
  SaveSlotSummary& sum = s.saveSlotSummary;
  sum.saveSlotExists.clear();
  sum.saveSlotNames.assign(kSlots, {});
  sum.saveSlotTotals.assign(kSlots, {});
  sum.saveSlotOrder.assign(kSlots, {});
  for (int slot = 0; slot < kSlots; ++slot) {
    sum.saveSlotExists.push_back(false);
    ProbeSlot(s, slot);
  }
}

}  // namespace save

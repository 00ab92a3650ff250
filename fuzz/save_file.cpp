// The save-file reader and its check over arbitrary bytes: nothing is read outside what a file holds,
// the staged lists keep their shapes, and a file that passes holds every value the check reads. The test
// of a loaded file against the game's tables and the slot list's summary run over the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/data/data_file.h"
#include "save/save_check.h"
#include "save/load_limits.h"
#include "save/save_reader.h"
#include "save/slot_summary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Split as the game splits a slot file when it loads or lists it.
  const std::vector<std::string> lines = datafile::EditableBinaryLines(bytes);
  const save::StagedSave staged = save::ReadSave(lines);
  datafile::DamageLine(staged.record);
  if (lines.empty() && !staged.fileText.empty()) std::abort();
  for (const LoadedCharaSection* c : {&staged.charaData, &staged.outData}) {
    if (c->rows.size() != c->names.size() || c->onMoves.size() != c->onMovesText.size() ||
        c->offMoves.size() != c->offMovesText.size() || c->onMovesText.size() > c->rows.size())
      std::abort();
  }
  const LoadedPlayerSection& p = staged.playerData;
  if (p.bag.size() != p.bagText.size() || p.ownedIndexes.size() != p.ownedText.size()) std::abort();
  if (staged.eventData.values.size() > 5) std::abort();
  if (save::Passes(staged)) {
    for (const auto& row : staged.charaData.rows)
      if (row.size() < 30) std::abort();
    if (staged.fileText.empty()) std::abort();
  }
  // Small tables: ten story characters, a scenario of four rows.
  save::GameLimits limits;
  limits.storyCharacters = 10;
  limits.scenarioRows = 4;
  limits.highestSwitch = 30;
  limits.stepFamilyTypes = {0, 1, -1, 5};
  limits.familyTypes = 2;
  if (save::FitOf(staged, limits) == save::Fit::kFits) {
    if (staged.charaData.rows.empty() || staged.playerData.rows.size() != 4) std::abort();
    for (int32_t v : staged.eventData.switchIndexes)
      if (v < 0 || v > limits.highestSwitch) std::abort();
  }
  const save::SlotSummary summary = save::SummarizeSlot(lines);
  if (summary.names.size() != summary.totals.size()) std::abort();
  for (int32_t k : summary.order)
    if (k < 0 || size_t(k) >= summary.names.size()) std::abort();
  return 0;
}

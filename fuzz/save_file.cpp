// The save-file reader and its check over arbitrary bytes: nothing is read outside what a file holds,
// the staged lists keep their shapes, and a file that passes holds every value the check reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/data/data_file.h"
#include "save/save_check.h"
#include "save/save_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = datafile::BinaryLines(bytes);
  const save::StagedSave staged = save::ReadSave(lines);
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
  return 0;
}

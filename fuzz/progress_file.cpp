// The progress file reader over arbitrary bytes: it never fails on a file, and what it read, written
// again, reads back as a matching file with the same switches and ending values.
#include "game/tables/progress_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/data/data_file.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const progress::Contents read = progress::Parse(datafile::EditableBinaryLines(bytes));
  progress::Matches(read);
  for (int32_t index : read.switches)
    if (index < 0) std::abort();

  const std::array<uint8_t, 3> ending = {uint8_t(read.hasEnding ? 1 : 0), datafile::Narrow<uint8_t>(read.ending1),
                                         datafile::Narrow<uint8_t>(read.ending2)};
  const progress::Contents again =
      progress::Parse(datafile::EditableBinaryLines(plat::ToCrLf(progress::FileText(read.switches, ending))));
  if (!progress::Matches(again) || again.switches != read.switches || again.hasEnding != read.hasEnding) std::abort();
  if (read.hasEnding && (again.ending1 != ending[1] || again.ending2 != ending[2])) std::abort();
  return 0;
}

/*
 * NameAt copies the name at a checked index, or gives an empty string.
 */
#include "game/tables/table_lookup.h"

namespace tables {

std::string NameAt(const std::vector<std::string>* names, int64_t index) {
  const std::string* name = names ? RowAt(*names, index) : nullptr;
  return name ? *name : std::string();
}

}  // namespace tables

#include "game/keep_to_end.h"

#include <vector>

void KeepToEnd(const void* object) {
  // Never freed: the list itself must outlast every static object.
  static auto* kept = new std::vector<const void*>;
  if (object) kept->push_back(object);
}

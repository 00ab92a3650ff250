#include "game/keep_to_end.h"

#include <mutex>
#include <vector>

void KeepToEnd(const void* object) {
  // Never freed: the list itself must outlast every static object. The picture sheets are made on a thread
  // of their own at start, so the list is locked.
  static auto* kept = new std::vector<const void*>;
  static auto* lock = new std::mutex;
  std::lock_guard<std::mutex> hold(*lock);
  if (object) kept->push_back(object);
}

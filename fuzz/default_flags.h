// Flags a fuzz target gives itself unless its command line names them: a longest input that covers
// the largest real file its reader meets, and quiet report lines (the readers name every damaged
// input on standard error, which costs more than reading it; sanitizer and fuzzer reports still show).
#pragma once
#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace fuzzing {

// `flag` is "-name=value"; it is added when no "-name=" is given.
inline void DefaultFlag(int* argc, char*** argv, const std::string& flag) {
  const std::string name = flag.substr(0, flag.find('=') + 1);
  for (int i = 1; i < *argc; ++i)
    if (std::strncmp((*argv)[i], name.c_str(), name.size()) == 0) return;
  static std::list<std::string> added;  // a list: the texts never move while args points at them
  static std::vector<char*> args;
  added.push_back(flag);
  std::vector<char*> next(*argv, *argv + *argc);
  next.insert(next.begin() + (*argc > 0 ? 1 : 0), added.back().data());
  next.push_back(nullptr);
  args = std::move(next);
  *argc = int(args.size()) - 1;
  *argv = args.data();
}

}  // namespace fuzzing

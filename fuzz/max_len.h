// The longest input a fuzz target tries, unless its command line names one (-max_len=N): long enough
// for the largest real file the target's reader meets, so that mutations reach every part of it.
#pragma once
#include <cstring>
#include <string>
#include <vector>

namespace fuzzing {

inline void DefaultMaxLen(int* argc, char*** argv, size_t maxLen) {
  for (int i = 1; i < *argc; ++i)
    if (std::strncmp((*argv)[i], "-max_len=", 9) == 0) return;
  static std::string flag;
  static std::vector<char*> args;
  flag = "-max_len=" + std::to_string(maxLen);
  args.assign(*argv, *argv + *argc);
  args.insert(args.begin() + (*argc > 0 ? 1 : 0), flag.data());
  args.push_back(nullptr);
  *argc = int(args.size()) - 1;
  *argv = args.data();
}

}  // namespace fuzzing

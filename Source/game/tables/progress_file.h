// "Datas/TotalSave.txt", the progress that outlives a game: the game-wide switches ever set and, once
// an ending was reached, the two ending values. Line 1 is the check line (progress_check.h).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/file_record.h"

namespace progress {

constexpr const char* kPath = "Datas/TotalSave.txt";
// The most of a refused file's first line the warning shows: a longer line is cut there. The longest check
// line the writer makes (three numbers of 11 characters) is 33 bytes.
constexpr size_t kLongestCheckShown = 64;

struct Contents {
  bool hasCheckLine = false;  // the file has a complete first line
  std::string storedCheck;
  std::vector<int32_t> switches;
  bool hasEnding = false;
  int32_t ending1 = 0;  // missing values count as 0
  int32_t ending2 = 0;
};

// What a file's lines (binary reading) hold, recorded as they are read.
Contents Parse(const std::vector<std::string>& lines, datafile::FileRecord& record);
// The check line recomputed from what was read.
std::string RecomputedCheck(const Contents& contents);
bool Matches(const Contents& contents);

// Appends every set switch that the list does not hold yet, in increasing index order.
void MergeSwitches(const std::vector<bool>& switches, std::vector<int32_t>& list);
// The whole file text, lines ended by LF (stored as CR LF).
std::string FileText(const std::vector<int32_t>& list, const std::array<uint8_t, 3>& endingSeen);

}  // namespace progress

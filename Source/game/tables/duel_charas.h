// "Datas/duelcharadata.txt" (text) and "Datas/duelcharadata2.txt" (binary): the fighters of free
// battle. First table: grown from a base value, offered once their unlock switches are set. Second
// table: attributes written out, always offered.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tables {

constexpr const char* kDuelCharaPath = "Datas/duelcharadata.txt";
constexpr const char* kDuelChara2Path = "Datas/duelcharadata2.txt";

struct DuelCharaTable {
  std::vector<std::string> duelCharaNames;
  std::vector<std::vector<int16_t>> duelCharaRows;
  std::vector<std::vector<uint8_t>> duelCharaMoves;
  std::vector<std::vector<int16_t>> duelCharaUnlocks;
};

struct DuelChara2Table {
  std::vector<std::string> duelChara2Names;
  std::vector<std::vector<int16_t>> duelChara2Rows;
  std::vector<std::vector<uint8_t>> duelChara2Moves;
  std::vector<std::vector<uint8_t>> duelChara2Effects;
};

DuelCharaTable ParseDuelCharas(const std::vector<std::string>& lines);
DuelChara2Table ParseDuelCharas2(const std::vector<std::string>& lines);

}  // namespace tables

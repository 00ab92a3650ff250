// "Datas/eventdata.txt": the story's event tables in twelve sections, read from one reading of the
// file: family types; party joining, direct joining, visitor talks and talks at home; party leave,
// comeback, shop change, map change, shop, item and special-move events. Every list of this file is
// split in list style B.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tables {

constexpr const char* kEventDataPath = "Datas/eventdata.txt";

struct EventTables {
  // Family types, one entry per data row of each table.
  std::vector<std::vector<int16_t>> familyTypeRows;   // field 0: members, leader first
  std::vector<std::vector<uint8_t>> familyTypeBytes;  // field 1: one byte per member
  std::vector<std::vector<int32_t>> familyTypeInts;   // fields 2, 3, 4
  std::vector<std::vector<int32_t>> familyTypeLines5;
  std::vector<std::vector<int32_t>> familyTypeLines6;
  std::vector<std::vector<int32_t>> familyTypeLines7;
  std::vector<std::vector<int32_t>> familyTypeLines8;
  std::vector<std::vector<int32_t>> familyTypeLines9;   // optional: {-1} when the row lacks it
  std::vector<std::vector<int32_t>> familyTypeLines10;  // optional
  std::vector<int32_t> familyTypeList;                  // field 11, optional: -1 when the row lacks it
  std::vector<std::vector<int32_t>> familyTypeLines12;  // optional
  std::vector<std::vector<int32_t>> familyTypeLines13;  // optional
  std::vector<std::vector<int32_t>> familyTypeLines14;  // optional

  std::vector<std::vector<int16_t>> partyJoinRows;
  std::vector<int16_t> partyDirectJoinRows;
  std::vector<int32_t> partyDirectJoinLines;
  std::vector<std::vector<int16_t>> eventTalkRows;  // townsperson number, boss music number
  std::vector<std::vector<int32_t>> eventTalkLines;
  std::vector<int16_t> homeTalkCharas;
  std::vector<std::vector<int32_t>> homeTalkLines;

  std::vector<int16_t> partyLeaveRows;
  std::vector<int16_t> partyComebackRows;
  std::vector<int16_t> shopChangeRows;
  std::vector<int16_t> mapChangeRows;
  std::vector<int16_t> mapChangeAreas;
  std::vector<uint8_t> mapChangeModes;
  std::vector<uint8_t> shopEventBytes;
  std::vector<uint8_t> shopEventShops;
  std::vector<int16_t> shopEventChanges;
  std::vector<int16_t> itemEventRows;
  std::vector<uint8_t> specialEventBytes;
};

EventTables ParseEventData(const std::vector<std::string>& lines);

}  // namespace tables

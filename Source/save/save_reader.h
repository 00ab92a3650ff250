// Reading a save file's lines (as the slot's binary reading splits them) into the staged sections,
// exactly as written and without judging them: a section lies between the last of its start lines and
// the last of its end lines (line 1 stands in for a missing start line), values lie between commas and
// list items between hyphens. Every section has a reader of its own.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/data/file_record.h"
#include "game/save_staging.h"

namespace save {

// Everything one save file stages, its first line ("" when it has no complete line), and the record of its
// reading.
struct StagedSave {
  LoadedCharaSection charaData;
  LoadedCharaSection outData;
  LoadedPlayerSection playerData;
  LoadedEfficacySection efficacyData;
  std::vector<int32_t> establishData;
  std::vector<int32_t> areaData;
  LoadedEventSection eventData;
  std::vector<int32_t> changeData;
  std::vector<int16_t> expandEventData;
  std::string fileText;
  datafile::FileRecord record;
};

// The data lines between a section's markers, in file order.
std::vector<std::string_view> SectionData(const std::vector<std::string>& lines, std::string_view startMarker,
                                          std::string_view endMarker);

// Each section's reader takes the lines `record` gave it and notes there the values its rows drop.
// Character lines (the party, the outsiders and the free-battle roster): the name, 26 numbers, the lists
// of switched-on and switched-off moves (items cut to 8 bits), then numbers; the trailing number is
// dropped again.
LoadedCharaSection ReadCharaSection(const std::vector<datafile::DataLine>& data, datafile::FileRecord& record);
LoadedPlayerSection ReadPlayerSection(const std::vector<datafile::DataLine>& data, datafile::FileRecord& record);
LoadedEfficacySection ReadEfficacySection(const std::vector<datafile::DataLine>& data);
// The numbers of the first data line, the trailing one dropped (settings, presets, stage and area).
std::vector<int32_t> ReadNumberSection(const std::vector<datafile::DataLine>& data, datafile::FileRecord& record);
LoadedEventSection ReadEventSection(const std::vector<datafile::DataLine>& data, datafile::FileRecord& record);
std::vector<int16_t> ReadExpandSection(const std::vector<datafile::DataLine>& data, datafile::FileRecord& record);

// All nine sections of a file's lines, recorded as they are read.
StagedSave ReadSave(const std::vector<std::string>& lines);

}  // namespace save

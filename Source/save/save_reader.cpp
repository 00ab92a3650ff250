#include "save/save_reader.h"

#include <cstddef>

#include "game/data/data_file.h"

namespace save {

std::vector<std::string_view> SectionData(const std::vector<std::string>& lines, std::string_view startMarker,
                                          std::string_view endMarker) {
  const datafile::Section section = datafile::FindSection(lines, startMarker, endMarker);
  std::vector<std::string_view> data;
  for (int32_t i = 0; i < section.Count(); ++i) data.emplace_back(lines[size_t(section.First() + i)]);
  return data;
}

namespace {

template <class T>
std::vector<std::vector<T>> SplitLists(const std::vector<std::string>& texts) {
  std::vector<std::vector<T>> out;
  out.reserve(texts.size());
  for (const std::string& text : texts) out.push_back(datafile::ValuesA<T>(text, '-'));
  return out;
}

void DropLast(std::vector<int32_t>& row) {
  if (!row.empty()) row.pop_back();
}

}  // namespace

LoadedCharaSection ReadCharaSection(const std::vector<std::string_view>& data) {
  LoadedCharaSection s;
  s.rows.resize(data.size());
  for (size_t i = 0; i < data.size(); ++i) {
    size_t k = 0;
    datafile::WalkPieces(data[i], ',', [&](std::string_view piece) {
      if (k == 0)
        s.names.emplace_back(piece);
      else if (k == 27)
        s.onMovesText.emplace_back(piece);
      else if (k == 28)
        s.offMovesText.emplace_back(piece);
      else
        s.rows[i].push_back(datafile::ToLong(piece));
      ++k;
    });
    DropLast(s.rows[i]);
  }
  s.onMoves = SplitLists<uint8_t>(s.onMovesText);
  s.offMoves = SplitLists<uint8_t>(s.offMovesText);
  return s;
}

LoadedPlayerSection ReadPlayerSection(const std::vector<std::string_view>& data) {
  LoadedPlayerSection s;
  s.rows.resize(data.size());
  for (size_t i = 0; i < data.size(); ++i) {
    size_t k = 0;
    datafile::WalkPieces(data[i], ',', [&](std::string_view piece) {
      if (k == 2)
        s.bagText.emplace_back(piece);
      else if (k == 3)
        s.ownedText.emplace_back(piece);
      else if (k == 5)
        s.items2Text.emplace_back(piece);
      else
        s.rows[i].push_back(datafile::ToLong(piece));
      ++k;
    });
    DropLast(s.rows[i]);
  }
  s.bag = SplitLists<int32_t>(s.bagText);
  s.ownedIndexes = SplitLists<int32_t>(s.ownedText);
  if (!s.items2Text.empty()) s.items2List = SplitLists<int32_t>(s.items2Text);
  return s;
}

LoadedEfficacySection ReadEfficacySection(const std::vector<std::string_view>& data) {
  LoadedEfficacySection s;
  if (!data.empty()) {
    size_t k = 0;
    datafile::WalkPieces(data[0], ',', [&](std::string_view piece) {
      if (k == 0) s.onText = piece;
      if (k == 1) s.offText = piece;
      ++k;
    });
  }
  s.onIndexes = datafile::ValuesA<int32_t>(s.onText, '-');
  s.offIndexes = datafile::ValuesA<int32_t>(s.offText, '-');
  return s;
}

std::vector<int32_t> ReadNumberSection(const std::vector<std::string_view>& data) {
  if (data.empty()) return {};
  return datafile::ValuesB<int32_t>(data[0], ',');
}

LoadedEventSection ReadEventSection(const std::vector<std::string_view>& data) {
  LoadedEventSection s;
  if (data.empty()) return s;
  size_t k = 0;
  datafile::WalkPieces(data[0], ',', [&](std::string_view piece) {
    if (k < 5)
      s.values.push_back(datafile::ToLong(piece));
    else
      s.listTexts.emplace_back(piece);
    ++k;
  });
  if (!s.listTexts.empty()) s.listTexts.pop_back();
  // A line with fewer lists leaves the later item lists empty.
  std::vector<int32_t>* lists[] = {&s.progress1,       &s.progress2,   &s.progressBytes, &s.switchIndexes,
                                   &s.defeatedIndexes, &s.familySteps, &s.progress3};
  for (size_t i = 0; i < 7 && i < s.listTexts.size(); ++i) *lists[i] = datafile::ValuesA<int32_t>(s.listTexts[i], '-');
  return s;
}

std::vector<int16_t> ReadExpandSection(const std::vector<std::string_view>& data) {
  if (data.empty()) return {};
  return datafile::ValuesB<int16_t>(data[0], ',');
}

StagedSave ReadSave(const std::vector<std::string>& lines) {
  StagedSave s;
  if (!lines.empty()) s.fileText = lines[0];
  s.charaData = ReadCharaSection(SectionData(lines, "#CHARADATASTART#", "#CHARADATAEND#"));
  s.outData = ReadCharaSection(SectionData(lines, "#OUTDATASTART#", "#OUTDATAEND#"));
  s.playerData = ReadPlayerSection(SectionData(lines, "#PLAYERDATASTART#", "#PLAYERDATAEND#"));
  s.efficacyData = ReadEfficacySection(SectionData(lines, "#EFFICACYDATASTART#", "#EFFICACYDATAEND#"));
  s.establishData = ReadNumberSection(SectionData(lines, "#ESTABLISHDATASTART#", "#ESTABLISHDATAEND#"));
  s.changeData = ReadNumberSection(SectionData(lines, "#CHANGEDATASTART#", "#CHANGEDATAEND#"));
  s.areaData = ReadNumberSection(SectionData(lines, "#AREADATASTART#", "#AREADATAEND#"));
  s.eventData = ReadEventSection(SectionData(lines, "#EVENTDATASTART#", "#EVENTDATAEND#"));
  s.expandEventData = ReadExpandSection(SectionData(lines, "#EXPANDEVENTDATASTART#", "#EXPANDEVENTDATAEND#"));
  return s;
}

}  // namespace save

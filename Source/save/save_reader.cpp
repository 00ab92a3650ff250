#include "save/save_reader.h"

#include <cstddef>

#include "game/data/data_file.h"

namespace save {

// Views into lines: the result is valid only while that vector lives unchanged.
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

// Removes the number read after a line's closing comma; an empty row stays empty.
void DropLast(std::vector<int32_t>& row) {
  if (!row.empty()) row.pop_back();
}

}  // namespace

// Piece 0 is the name, pieces 27 and 28 are the move lists, and every other piece is a number of
// rows[i]. names and the move texts gain an entry only from lines that reach that piece, so they
// can be shorter than rows.
LoadedCharaSection ReadCharaSection(const std::vector<datafile::DataLine>& data, datafile::FileRecord& record) {
  LoadedCharaSection s;
  s.rows.resize(data.size());
  for (size_t i = 0; i < data.size(); ++i) {
    size_t k = 0;
    datafile::WalkPieces(data[i].text, ',', [&](std::string_view piece) {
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
    // The number dropped is the line's last piece, but for a line that ends at a list (value 28 or 29).
    if (k == 28 || k == 29)
      record.NoteValueDropped(data[i], 27);
    else
      record.NoteLastValueDropped(data[i]);
    // The position noted counts values from 1: a line of 28 pieces ends at the on-move list, its
    // last number is piece 26, and DropLast removes it as value 27.
    DropLast(s.rows[i]);
  }
  s.onMoves = SplitLists<uint8_t>(s.onMovesText);
  s.offMoves = SplitLists<uint8_t>(s.offMovesText);
  return s;
}

// Pieces 2, 3 and 5 are lists; the rest are numbers.
LoadedPlayerSection ReadPlayerSection(const std::vector<datafile::DataLine>& data, datafile::FileRecord& record) {
  LoadedPlayerSection s;
  s.rows.resize(data.size());
  for (size_t i = 0; i < data.size(); ++i) {
    size_t k = 0;
    datafile::WalkPieces(data[i].text, ',', [&](std::string_view piece) {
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
    // The number dropped is the line's last piece, but for a line that ends at a list (value 3, 4 or 6).
    if (k == 3 || k == 4)
      record.NoteValueDropped(data[i], 2);
    else if (k == 6)
      record.NoteValueDropped(data[i], 5);
    else
      record.NoteLastValueDropped(data[i]);
    // A line of 6 pieces ends at the items2 list: rows holds pieces 0, 1 and 4, so piece 4 (value
    // 5) is the one dropped.
    DropLast(s.rows[i]);
  }
  s.bag = SplitLists<int32_t>(s.bagText);
  s.ownedIndexes = SplitLists<int32_t>(s.ownedText);
  if (!s.items2Text.empty()) s.items2List = SplitLists<int32_t>(s.items2Text);
  return s;
}

// Only the first line counts, with pieces 0 and 1 as the on and off lists; a missing piece leaves
// its text empty, and no value is dropped or noted.
LoadedEfficacySection ReadEfficacySection(const std::vector<datafile::DataLine>& data) {
  LoadedEfficacySection s;
  if (!data.empty()) {
    size_t k = 0;
    datafile::WalkPieces(data[0].text, ',', [&](std::string_view piece) {
      if (k == 0) s.onText = piece;
      if (k == 1) s.offText = piece;
      ++k;
    });
  }
  s.onIndexes = datafile::ValuesA<int32_t>(s.onText, '-');
  s.offIndexes = datafile::ValuesA<int32_t>(s.offText, '-');
  return s;
}

std::vector<int32_t> ReadNumberSection(const std::vector<datafile::DataLine>& data, datafile::FileRecord& record) {
  if (data.empty()) return {};
  return record.RowB<int32_t>(data[0]);
}

// Five numbers come first, then list texts. A line as written holds five numbers, seven lists and
// a closing comma, so eight texts are read and the one after the comma is dropped and noted.
LoadedEventSection ReadEventSection(const std::vector<datafile::DataLine>& data, datafile::FileRecord& record) {
  LoadedEventSection s;
  if (data.empty()) return s;
  size_t k = 0;
  datafile::WalkPieces(data[0].text, ',', [&](std::string_view piece) {
    if (k < 5)
      s.values.push_back(datafile::ToLong(piece));
    else
      s.listTexts.emplace_back(piece);
    ++k;
  });
  if (!s.listTexts.empty()) {
    record.NoteLastValueDropped(data[0]);
    s.listTexts.pop_back();
  }
  // A line with fewer lists leaves the later item lists empty.
  std::vector<int32_t>* lists[] = {&s.progress1,       &s.progress2,   &s.progressBytes, &s.switchIndexes,
                                   &s.defeatedIndexes, &s.familySteps, &s.progress3};
  // Texts beyond the seventh are ignored.
  for (size_t i = 0; i < 7 && i < s.listTexts.size(); ++i) *lists[i] = datafile::ValuesA<int32_t>(s.listTexts[i], '-');
  return s;
}

std::vector<int16_t> ReadExpandSection(const std::vector<datafile::DataLine>& data, datafile::FileRecord& record) {
  if (data.empty()) return {};
  return record.RowB<int16_t>(data[0]);
}

StagedSave ReadSave(const std::vector<std::string>& lines) {
  using datafile::SectionShape;
  StagedSave s;
  datafile::FileRecord& r = s.record;
  r = datafile::FileRecord(lines);
  if (!lines.empty()) {
    s.fileText = lines[0];
    r.TakeItself(0);
  }
  s.charaData = ReadCharaSection(r.Take(lines, "CHARADATA", SectionShape::kLines).lines, r);
  s.outData = ReadCharaSection(r.Take(lines, "OUTDATA", SectionShape::kLines).lines, r);
  s.playerData = ReadPlayerSection(r.Take(lines, "PLAYERDATA", SectionShape::kLines).lines, r);
  s.efficacyData = ReadEfficacySection(r.Take(lines, "EFFICACYDATA", SectionShape::kFirstLine).lines);
  s.establishData = ReadNumberSection(r.Take(lines, "ESTABLISHDATA", SectionShape::kFirstLine).lines, r);
  s.changeData = ReadNumberSection(r.Take(lines, "CHANGEDATA", SectionShape::kFirstLine).lines, r);
  s.areaData = ReadNumberSection(r.Take(lines, "AREADATA", SectionShape::kFirstLine).lines, r);
  s.eventData = ReadEventSection(r.Take(lines, "EVENTDATA", SectionShape::kFirstLine).lines, r);
  s.expandEventData = ReadExpandSection(r.Take(lines, "EXPANDEVENTDATA", SectionShape::kFirstLine).lines, r);
  return s;
}

}  // namespace save

#include "game/tables/scenario.h"

#include "game/screen_stage.h"
#include "game/tables/routed_row.h"

namespace tables {

namespace {

using datafile::Narrow;
using datafile::ToLong;

// One row from its line; `shift` is 1 for an extra line, whose fields stand one place later. Each line
// gives exactly one row: a field the line lacks is an empty list, kind kNoKind or parameter 0.
void AddRow(std::string_view line, size_t shift, ScenarioTable& t) {
  const std::vector<std::string_view> fields = Fields(line);
  std::vector<std::string_view> texts;  // the list fields, then the piece after the closing comma
  for (size_t k = 0; k < fields.size(); ++k)
    if (k != shift + 1 && k != shift + 2 && (shift == 0 || k != 0)) texts.push_back(fields[k]);
  if (!texts.empty()) texts.pop_back();
  auto list = [&](size_t i) {
    return i < texts.size() ? datafile::ValuesB<int16_t>(texts[i], '-') : std::vector<int16_t>{};
  };
  bool hasKind = false;
  const std::string_view kind = FieldAt(fields, shift + 1, &hasKind);
  t.processList.push_back(hasKind ? Narrow<int16_t>(ToLong(kind)) : kNoKind);
  t.processParams.push_back(Narrow<int16_t>(ToLong(FieldAt(fields, shift + 2))));
  t.processRows.push_back(list(0));
  t.processSetRows.push_back(list(1));
  t.processAltRows.push_back(list(2));
  if (shift) t.extraProcessBytes.push_back(Narrow<uint8_t>(ToLong(FieldAt(fields, 0))));
}

}  // namespace

ScenarioTable ParseScenario(const std::vector<std::string>& lines) {
  ScenarioTable t;
  for (std::string_view line : SectionLines(lines, "#PROCESSSTART#", "#PROCESSEND#")) AddRow(line, 0, t);
  for (std::string_view line : SectionLines(lines, "#EXTRAPROCESSSTART#", "#EXTRAPROCESSEND#")) AddRow(line, 1, t);
  return t;
}

}  // namespace tables

void CScreenStage::LoadScenario() {
  if (!ReadTextLines(tables::kScenarioPath)) return;
  tables::ScenarioTable t = tables::ParseScenario(fileLines);
  FreeLines();
  processRows = std::move(t.processRows);
  processList = std::move(t.processList);
  processParams = std::move(t.processParams);
  processSetRows = std::move(t.processSetRows);
  processAltRows = std::move(t.processAltRows);
  extraProcessBytes = std::move(t.extraProcessBytes);
  processTexts.clear();
}

// The game object's file reading: one file at a time into its line list, sections found by marker.
#include "game/data/data_file.h"
#include "game/screen_stage.h"

bool CScreenStage::ReadTextLines(const char* path) {
  fileLines.clear();
  auto lines = datafile::ReadTextFile(path);
  if (!lines) return false;
  fileLines = std::move(*lines);
  return true;
}

bool CScreenStage::ReadBinaryLines(const char* path, std::vector<std::string>& into) {
  lineText.clear();
  auto lines = datafile::ReadBinaryFile(path);
  if (!lines) return false;
  for (std::string& line : *lines) into.push_back(std::move(line));
  return true;
}

void CScreenStage::FindSection(std::string_view startMarker, std::string_view endMarker) {
  datafile::Section section = datafile::FindSection(fileLines, startMarker, endMarker);
  sectionStart = section.start;
  sectionEnd = section.end;
}

int32_t CScreenStage::SectionLineCount() const { return datafile::Section{sectionStart, sectionEnd}.Count(); }

void CScreenStage::FreeLines() { fileLines.clear(); }

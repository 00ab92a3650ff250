// The game object's file reading: one file at a time into its line list, sections found by marker.
// A file that does not open is reported (the loader then goes on as it does without the file); so is
// a section of the file that lacks its marker lines.
#include <cerrno>
#include <cstring>

#include "game/data/data_file.h"
#include "game/screen_stage.h"
#include "platform/problem_log.h"

namespace {

void ReportUnopened(const char* path, int error) {
  std::string cause = error ? std::string(" (") + std::strerror(error) + ")" : std::string();
  plat::ReportFileProblem(path, 0, "cannot be opened" + cause + "; its defaults are used");
}

}  // namespace

bool CScreenStage::ReadTextLines(const char* path) {
  fileLines.clear();
  datafile::EndParsing();
  errno = 0;
  auto lines = datafile::ReadTextFile(path);
  if (!lines) {
    ReportUnopened(path, errno);
    return false;
  }
  fileLines = std::move(*lines);
  datafile::BeginParsing(path);
  return true;
}

bool CScreenStage::ReadBinaryLines(const char* path, std::vector<std::string>& into) {
  lineText.clear();
  datafile::EndParsing();
  errno = 0;
  auto lines = datafile::ReadBinaryFile(path);
  if (!lines) {
    ReportUnopened(path, errno);
    return false;
  }
  for (std::string& line : *lines) into.push_back(std::move(line));
  datafile::BeginParsing(path);
  return true;
}

void CScreenStage::FindSection(std::string_view startMarker, std::string_view endMarker) {
  datafile::Section section = datafile::FindSection(fileLines, startMarker, endMarker);
  sectionStart = section.start;
  sectionEnd = section.end;
}

int32_t CScreenStage::SectionLineCount() const { return datafile::Section{sectionStart, sectionEnd}.Count(); }

void CScreenStage::FreeLines() {
  fileLines.clear();
  datafile::EndParsing();
}

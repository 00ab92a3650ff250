// The game object's file reading: one file at a time into its line list, sections found by marker.
// A file that cannot be read is reported (the loader then goes on as it does without the file), unless
// the loader asks to hear why and reports it itself, or the file lies in a folder the run does not use
// (named once, at start, for all its files); so is a section of the file that lacks its
// marker lines. A file the game writes for the player that cannot be used as it stands is also kept
// from being written over.
#include "game/data/data_file.h"
#include "game/data/file_record.h"
#include "game/screen_stage.h"
#include "platform/problem_log.h"
#include "platform/text_file.h"

namespace {

void ReportUnread(const char* path, const plat::ReadResult& result, plat::ReadResult* caller) {
  if (caller)
    *caller = result;
  else if (!plat::InFolderNotUsed(path))
    plat::ReportFileProblem(path, 0, result.problem + "; its defaults are used");
}

}  // namespace

bool CScreenStage::ReadTextLines(const char* path, plat::ReadResult* failure) {
  fileLines.clear();
  datafile::EndParsing();
  plat::ReadResult result;
  const size_t named = plat::ReportsNaming(path);
  auto lines = datafile::ReadTextFile(path, &result);
  if (!lines) {
    ReportUnread(path, result, failure);
    return false;
  }
  fileLines = std::move(*lines);
  datafile::BeginParsing(path, named);
  return true;
}

bool CScreenStage::ReadBinaryLines(const char* path, std::vector<std::string>& into, size_t limit,
                                   plat::ReadResult* failure) {
  lineText.clear();
  datafile::EndParsing();
  plat::ReadResult result;
  const size_t named = plat::ReportsNaming(path);
  auto lines = datafile::ReadBinaryFile(path, limit, &result);
  if (!lines) {
    ReportUnread(path, result, failure);
    return false;
  }
  for (std::string& line : *lines) into.push_back(std::move(line));
  datafile::BeginParsing(path, named);
  return true;
}

datafile::PlayerFileRead CScreenStage::ReadPlayerFile(const datafile::PlayerFile& file,
                                                      const std::function<void(datafile::FileRecord&)>& parse) {
  FreeLines();
  plat::ReadResult unread;
  datafile::TextCut cut;
  std::optional<std::vector<std::string>> lines =
      file.limit == 0 ? datafile::ReadTextFile(file.path, &unread, &cut)
                      : datafile::ReadBinaryFile(file.path, file.limit, &unread);
  // The file is named in one line: what its reader recorded, or why it could not be read.
  std::string line;
  bool kept = !lines && !unread.Missing();
  if (lines) {
    fileLines = std::move(*lines);
    datafile::FileRecord record(fileLines, cut);
    parse(record);
    FreeLines();
    kept = record.Refused();
    line = datafile::DamageLine(record);
  } else if (kept) {
    line = unread.problem;
  }
  datafile::KeepUnreadFile(file.path, kept);
  if (kept) line += datafile::KeptNote(file);
  if (!line.empty()) plat::ReportFileProblem(file.path, 0, line);
  if (kept) return datafile::PlayerFileRead::kKept;
  if (lines) return datafile::PlayerFileRead::kRead;
  if (file.missingTold && !plat::InFolderNotUsed(file.path))
    plat::ReportFileProblem(file.path, 0, unread.problem + "; " + file.inItsPlace);
  return datafile::PlayerFileRead::kMissing;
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

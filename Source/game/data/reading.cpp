// The game object's file reading: one file at a time into its line list, sections found by marker.
// A file that cannot be read is reported (the loader then goes on as it does without the file), unless
// the loader asks to hear why and reports it itself, or the file lies in a folder the run does not use
// (named once, at start, for all its files); so is a section of the file that lacks its
// marker lines. A file the game writes for the player that cannot be used as it stands is also kept
// from being written over.
#include "game/data/data_file.h"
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
                                                      const std::function<std::string()>& parse) {
  // What reading and parsing say about the file is held back, to be said in one line with what follows
  // from it; what they say about other files goes out afterwards as it came.
  struct Report {
    std::string path;
    size_t line;
    std::string problem;
  };
  std::vector<Report> reports;
  plat::ReportKeeper outer =
      plat::KeepThisThreadsReports([&](std::string_view path, size_t line, std::string_view problem) {
        reports.push_back({std::string(path), line, std::string(problem)});
      });
  plat::ReadResult unread;
  fileLines.clear();
  const bool read = file.limit == 0 ? ReadTextLines(file.path, &unread)
                                    : ReadBinaryLines(file.path, fileLines, file.limit, &unread);
  std::string verdict;
  if (read) {
    verdict = parse();
    FreeLines();
  }
  plat::KeepThisThreadsReports(std::move(outer));

  // What the reading met in a file that is used (a section without one of its marker lines, say) is
  // said as it came; a file that is kept is named in one line with the loader's reason.
  if (!read && !unread.Missing()) verdict = unread.problem;
  const bool kept = !verdict.empty();
  datafile::KeepUnreadFile(file.path, kept);
  if (kept) plat::ReportFileProblem(file.path, 0, verdict + datafile::KeptNote(file));
  for (const Report& r : reports)
    if (!kept || r.path != file.path) plat::ReportFileProblem(r.path, r.line, r.problem);
  if (kept) return datafile::PlayerFileRead::kKept;
  if (read) return datafile::PlayerFileRead::kRead;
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

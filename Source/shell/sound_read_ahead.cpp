#include "shell/sound_read_ahead.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/problem_log.h"

namespace {

// A file read ahead, with what reading it had to say.
struct FileReadAhead {
  struct Report {
    std::string path;
    size_t line = 0;
    std::string problem;
  };
  std::string path;
  dsound::CWaveFile wave;
  dsound::HRESULT opened = dsound::E_FAIL;
  std::vector<Report> reports;
  bool read = false;        // under the helpers' lock; the rest is its reader's until this is set
  bool passedOver = false;  // under the helpers' lock: never to be opened

  void Read() {
    plat::KeepThisThreadsReports([this](std::string_view from, size_t line, std::string_view problem) {
      reports.push_back({std::string(from), line, std::string(problem)});
    });
    opened = wave.Open(path.c_str());
    plat::KeepThisThreadsReports(nullptr);
  }
  // Gives back what was read.
  void Drop() {
    wave.Close();
    std::vector<Report>().swap(reports);
  }
};

struct FileReaders {
  static constexpr unsigned kMost = 3;
  std::mutex lock;
  std::condition_variable changed;                    // a file was read, or a helper ended
  std::vector<std::unique_ptr<FileReadAhead>> files;  // the rest under `lock`
  size_t nextToRead = 0;
  size_t nextToOpen = 0;
  unsigned running = 0;
};

// Never destroyed: the helpers are not joined, and touch it until they end.
FileReaders& Readers() {
  static FileReaders* readers = new FileReaders;
  return *readers;
}

// A helper: reads the next file not yet begun until none is left.
void ReadFiles(FileReaders& readers) {
  pthread_setname_np(pthread_self(), "sound files");  // as profilers and debuggers show it
  std::unique_lock<std::mutex> hold(readers.lock);
  while (readers.nextToRead < readers.files.size()) {
    FileReadAhead& file = *readers.files[readers.nextToRead++];
    hold.unlock();
    file.Read();
    hold.lock();
    if (file.passedOver) file.Drop();
    file.read = true;
    readers.changed.notify_all();
  }
  --readers.running;
  readers.changed.notify_all();
}

}  // namespace

void ReadSoundFilesAhead(const std::vector<std::string>& paths) {
  FileReaders& readers = Readers();
  std::lock_guard<std::mutex> hold(readers.lock);
  for (const std::string& path : paths) {
    readers.files.push_back(std::make_unique<FileReadAhead>());
    readers.files.back()->path = path;
  }
}

void StartReadingAhead() {
  FileReaders& readers = Readers();
  // Beside the thread that opens the files and the one that goes on with start-up, when there are cores for it.
  static const unsigned most = [] {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 2 ? std::min(FileReaders::kMost, cores - 2) : 1u;
  }();
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(readers.lock);
      const size_t waiting = readers.files.size() - readers.nextToRead;
      if (readers.running >= most || readers.running >= waiting) return;
      ++readers.running;
    }
    try {
      std::thread(ReadFiles, std::ref(readers)).detach();
    } catch (const std::system_error&) {
      std::lock_guard<std::mutex> hold(readers.lock);
      --readers.running;
      return;
    }
  }
}

dsound::HRESULT OpenSoundFile(const std::string& path, dsound::CWaveFile& wave) {
  FileReaders& readers = Readers();
  FileReadAhead* file = nullptr;
  {
    std::unique_lock<std::mutex> hold(readers.lock);
    size_t at = readers.nextToOpen;
    while (at < readers.files.size() && readers.files[at]->path != path) ++at;
    bool readHere = at == readers.files.size();
    if (!readHere) {
      // The files passed over are never opened: those read are given back at once, those being read as soon
      // as they are, and those not begun are not read.
      for (size_t over = readers.nextToOpen; over < at; ++over) {
        FileReadAhead& passed = *readers.files[over];
        passed.passedOver = true;
        if (passed.read) passed.Drop();
      }
      readers.nextToOpen = at + 1;
      file = readers.files[at].get();
      readHere = at >= readers.nextToRead;
      if (readHere)
        readers.nextToRead = at + 1;
      else
        readers.changed.wait(hold, [file] { return file->read; });
    }
    // A file no helper has begun is read here, what it has to say said as it is met.
    if (readHere) {
      hold.unlock();
      return wave.Open(path.c_str());
    }
  }
  for (const FileReadAhead::Report& report : file->reports)
    plat::ReportFileProblem(report.path, report.line, report.problem);
  wave = std::move(file->wave);
  std::vector<FileReadAhead::Report>().swap(file->reports);
  return file->opened;
}

void StopReadingAhead() {
  FileReaders& readers = Readers();
  std::unique_lock<std::mutex> hold(readers.lock);
  readers.nextToRead = readers.files.size();  // what is not begun is not read any more
  readers.changed.wait(hold, [&readers] { return readers.running == 0; });
  readers.files.clear();
  readers.nextToRead = readers.nextToOpen = 0;
}

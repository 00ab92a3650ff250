#include "shell/sound_loading.h"

#include <pthread.h>

#include <condition_variable>
#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/problem_log.h"
#include "shell/sound_messages.h"

namespace {

// A report of a file or the text of a message box, kept until the jobs are waited for.
struct KeptMessage {
  size_t job = 0;
  bool box = false;
  std::string path;
  size_t line = 0;
  std::string text;
};

struct SoundLoader {
  std::mutex lock;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;  // under `lock`
  bool finishing = false;                  // under `lock`
  size_t given = 0;                        // jobs given since the last wait
  size_t running = 0;                      // the number of the job being run: the thread's own
  std::vector<KeptMessage> kept;           // the thread's own until it is joined
  std::thread thread;
};

// Never destroyed: a thread that is never waited for must not meet a destroyed loader.
SoundLoader& Loader() {
  static SoundLoader* loader = new SoundLoader;
  return *loader;
}

void RunJobs(SoundLoader& loader) {
  pthread_setname_np(pthread_self(), "sounds");  // as profilers and debuggers show it
  plat::KeepThisThreadsReports([&loader](std::string_view path, size_t line, std::string_view problem) {
    loader.kept.push_back({loader.running, false, std::string(path), line, std::string(problem)});
  });
  KeepThisThreadsSoundErrors(
      [&loader](const std::string& text) { loader.kept.push_back({loader.running, true, {}, 0, text}); });
  for (size_t number = 0;; ++number) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> hold(loader.lock);
      loader.wake.wait(hold, [&loader] { return !loader.jobs.empty() || loader.finishing; });
      if (loader.jobs.empty()) break;
      job = std::move(loader.jobs.front());
      loader.jobs.pop_front();
    }
    loader.running = number;
    job();
  }
  plat::KeepThisThreadsReports(nullptr);
  KeepThisThreadsSoundErrors(nullptr);
}

// A WAV file read ahead, with what reading it had to say.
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
  bool read = false;  // under the readers' lock; the rest is the reader's until this is set

  void Read() {
    plat::KeepThisThreadsReports([this](std::string_view from, size_t line, std::string_view problem) {
      reports.push_back({std::string(from), line, std::string(problem)});
    });
    opened = wave.Open(path.c_str());
    plat::KeepThisThreadsReports(nullptr);
  }
};

// The helper threads that read files ahead, in the order given: each takes the next file not yet begun.
struct FileReaders {
  static constexpr unsigned kMost = 3;
  std::mutex lock;
  std::condition_variable given;  // more files, or the readers are to stop
  std::condition_variable read;   // a file was read
  std::vector<std::unique_ptr<FileReadAhead>> files;  // under `lock`
  size_t nextToRead = 0;                              // under `lock`
  size_t nextToOpen = 0;                              // under `lock`
  bool stopping = false;                              // under `lock`
  std::vector<std::thread> threads;                   // started and joined by the same thread
};

// Never destroyed, as the loader.
FileReaders& Readers() {
  static FileReaders* readers = new FileReaders;
  return *readers;
}

void ReadFiles(FileReaders& readers) {
  pthread_setname_np(pthread_self(), "sound files");
  for (;;) {
    FileReadAhead* file = nullptr;
    {
      std::unique_lock<std::mutex> hold(readers.lock);
      readers.given.wait(hold, [&readers] { return readers.stopping || readers.nextToRead < readers.files.size(); });
      if (readers.stopping) return;
      file = readers.files[readers.nextToRead++].get();
    }
    file->Read();
    {
      std::lock_guard<std::mutex> hold(readers.lock);
      file->read = true;
    }
    readers.read.notify_all();
  }
}

// Stops the readers and drops the files that were not opened.
void StopReadingAhead() {
  FileReaders& readers = Readers();
  if (readers.threads.empty()) return;
  {
    std::lock_guard<std::mutex> hold(readers.lock);
    readers.stopping = true;
  }
  readers.given.notify_all();
  for (std::thread& thread : readers.threads) thread.join();
  readers.threads.clear();
  std::lock_guard<std::mutex> hold(readers.lock);
  readers.files.clear();
  readers.nextToRead = readers.nextToOpen = 0;
  readers.stopping = false;
}

}  // namespace

void ReadSoundFilesAhead(const std::vector<std::string>& paths) {
  FileReaders& readers = Readers();
  if (readers.threads.empty()) {
    // Beside the thread that opens the files, and the one that goes on with start-up.
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned count = cores > 2 ? std::min(FileReaders::kMost, cores - 2) : 1;
    try {
      while (readers.threads.size() < count) readers.threads.emplace_back(ReadFiles, std::ref(readers));
    } catch (const std::system_error&) {
      if (readers.threads.empty()) return;
    }
  }
  {
    std::lock_guard<std::mutex> hold(readers.lock);
    for (const std::string& path : paths) {
      readers.files.push_back(std::make_unique<FileReadAhead>());
      readers.files.back()->path = path;
    }
  }
  readers.given.notify_all();
}

dsound::HRESULT OpenSoundFile(const std::string& path, dsound::CWaveFile& wave) {
  FileReaders& readers = Readers();
  FileReadAhead* file = nullptr;
  bool readHere = false;
  {
    std::unique_lock<std::mutex> hold(readers.lock);
    size_t at = readers.nextToOpen;
    while (at < readers.files.size() && readers.files[at]->path != path) ++at;
    if (at == readers.files.size()) {
      hold.unlock();
      return wave.Open(path.c_str());
    }
    // The files passed over are never opened: not begun, they are never read either.
    readers.nextToOpen = at + 1;
    file = readers.files[at].get();
    if (at >= readers.nextToRead) {
      readers.nextToRead = at + 1;
      readHere = true;
    } else {
      readers.read.wait(hold, [file] { return file->read; });
    }
  }
  if (readHere) file->Read();
  for (const FileReadAhead::Report& report : file->reports)
    plat::ReportFileProblem(report.path, report.line, report.problem);
  wave = std::move(file->wave);
  return file->opened;
}

size_t LoadSoundsAside(std::function<void()> job) {
  SoundLoader& loader = Loader();
  const size_t number = loader.given++;
  if (!loader.thread.joinable()) {
    loader.finishing = false;
    try {
      loader.thread = std::thread(RunJobs, std::ref(loader));
    } catch (const std::system_error&) {
      loader.given = 0;
      job();
      return number;
    }
  }
  {
    std::lock_guard<std::mutex> hold(loader.lock);
    loader.jobs.push_back(std::move(job));
  }
  loader.wake.notify_one();
  return number;
}

bool SoundsLoadingAside() { return Loader().thread.joinable(); }

void FinishLoadingSounds(const std::function<bool(size_t job)>& unsaid) {
  SoundLoader& loader = Loader();
  loader.given = 0;
  if (!loader.thread.joinable()) return StopReadingAhead();
  {
    std::lock_guard<std::mutex> hold(loader.lock);
    loader.finishing = true;
  }
  loader.wake.notify_one();
  loader.thread.join();
  StopReadingAhead();
  std::vector<KeptMessage> kept = std::move(loader.kept);
  loader.kept.clear();
  for (const KeptMessage& message : kept) {
    if (unsaid && unsaid(message.job)) continue;
    if (message.box)
      ShowSoundError(message.text);
    else
      plat::ReportFileProblem(message.path, message.line, message.text);
  }
}

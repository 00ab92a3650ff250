#include "shell/sound_loading.h"

#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/problem_log.h"
#include "shell/sound_messages.h"
#include "shell/sound_read_ahead.h"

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
    StartReadingAhead();
    job();
  }
  plat::KeepThisThreadsReports(nullptr);
  KeepThisThreadsSoundErrors(nullptr);
}

}  // namespace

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

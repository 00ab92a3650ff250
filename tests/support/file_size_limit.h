// Lowered limits of the test process, which the programs it starts inherit; each is restored when its holder
// goes.
#pragma once
#include <sys/resource.h>

#include <csignal>

namespace testing_support {

// One of the process's limits (RLIMIT_FSIZE, RLIMIT_NOFILE, ...) lowered to `value` while it lives.
class LoweredLimit {
 public:
  LoweredLimit(int resource, rlim_t value) : resource_(resource) {
    if (getrlimit(resource, &previous_) != 0) return;
    saved_ = true;
    rlimit lowered = previous_;
    lowered.rlim_cur = value;
    lowered_ = setrlimit(resource, &lowered) == 0;
  }
  ~LoweredLimit() {
    if (saved_) setrlimit(resource_, &previous_);
  }
  LoweredLimit(const LoweredLimit&) = delete;
  LoweredLimit& operator=(const LoweredLimit&) = delete;
  // Whether the lower limit is in force.
  bool active() const { return lowered_; }

 private:
  int resource_;
  rlimit previous_{};
  bool saved_ = false;
  bool lowered_ = false;
};

// Writes that stop at a few bytes: while a FileSizeLimit lives, the process's file-size limit is lowered
// and the signal that would end the process at it is ignored, so a write past the limit fails as a full
// disk would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)), limit_(RLIMIT_FSIZE, bytes) {}
  ~FileSizeLimit() { std::signal(SIGXFSZ, previousHandler_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool active() const { return limit_.active(); }

 private:
  void (*previousHandler_)(int);
  LoweredLimit limit_;
};

}  // namespace testing_support

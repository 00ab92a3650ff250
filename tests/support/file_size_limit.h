// Writes that stop at a few bytes: while a FileSizeLimit lives, the process's file-size limit is lowered
// and the signal that would end the process at it is ignored, so a write past the limit fails as a full
// disk would. Both are restored when it goes.
#pragma once
#include <sys/resource.h>

#include <csignal>

namespace testing_support {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &previous_) != 0) return;
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = previous_;
    lowered.rlim_cur = bytes;
    lowered_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    saved_ = true;
  }
  ~FileSizeLimit() {
    if (!saved_) return;
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  // Whether the lower limit is in force.
  bool active() const { return lowered_; }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
  bool saved_ = false;
  bool lowered_ = false;
};

}  // namespace testing_support

// Frame times of every mode of the game: the headless game driven in process by the kept input scripts of
// the tests (with their saves), each frame's main-thread processor time taken between the ends of two
// frames. Prints per mode the median, the 99th percentile and the maximum of the frames outside loading,
// and apart from them the loading frames (a frame that loads a section, a scene, a duel or the town, and
// the first frame of stage play after it). Benchmarks report; they do not judge.
//
//   bench_frame_times [--repeat N] [--worst N] [--csv FILE] [--only RUN]
//
// Each run is played in a process of its own, as a player starts the game. --repeat N plays each run N times
// and keeps each frame's least time (a run is the same every time, so this takes out what other programs on
// a busy machine add); --worst N lists the N slowest frames of all runs; --csv writes every frame; --only
// plays one run, by name. Run from the build folder (the runs copy its data folder).
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "arena/arena_flow.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"
#include "shell/winmain.h"
#include "stage/stage.h"
#include "support/build_paths.h"
#include "support/headless_run.h"
#include "support/kept_saves.h"
#include "support/story_start.h"
#include "support/temp_dir.h"
#include "town/town.h"

namespace {

double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// What a frame changed that tells a load.
struct Snapshot {
  int32_t mode = -1;
  const Stage* stage = nullptr;
  const gdi::Bitmap* stagePicture = nullptr;
  bool versus = false;
  int32_t facility = 0;
  int32_t stageNumber = 0, areaNumber = 0;
};

Snapshot Take(const CScreenStage& s) {
  return {s.mode, s.stage, s.stageBitmap, s.duelStageFlag != 0 || g_versus != 0, s.facility, s.stageNumber, s.areaNumber};
}

bool StagePlay(int32_t mode) { return mode == 0 || mode == 30 || mode == 31 || mode == 32; }
bool Paused(int32_t mode) { return mode >= 2 && mode <= 12; }

const char* FacilityName(int32_t facility) {
  switch (facility) {
    case town::kHome: return "town: home";
    case town::kInn: return "town: inn";
    case town::kListShop: return "town: list shop";
    case town::kHall: return "town: hall";
    case town::kMysteriousPerson: return "town: mysterious person";
    case town::kHost: return "town: arena host";
    default: return "town: shop";
  }
}

// The mode a frame ran in, by the mode it began with.
std::string ModeName(const Snapshot& at, const std::string& run) {
  const int32_t m = at.mode;
  if (m == -1) return "title";
  if (m == -2) return "player set-up";
  if (m == -3) return "key configuration";
  if (m == -4) return "load screen";
  if (m == -5) return "opening";
  if (m == -6) return run == "ending rolls" ? "ending and its rolls" : "ending";
  if (m == -7) return "free battle set-up";
  if (m == -8) return "free battle result";
  if (m == 1) return "section loading screen";
  if (Paused(m)) return "pause menus";
  if (m == 20) return "travel map";
  if (m == 21) return "name entry";
  if (m == town::kTownMode) {
    if (at.facility == town::kHall && run == "hall games") return "hall games";
    return FacilityName(at.facility);
  }
  if (m == 51 || m == 52) return "town: home's choices";
  if (m == arena::kArenaMode) return "arena";
  if (StagePlay(m)) {
    if (at.versus) return "free battle fight";
    if (at.stageNumber == 0 && at.areaNumber == 3) return "town street";
    return "story fight";
  }
  return "mode " + std::to_string(m);
}

struct Frame {
  std::string run, mode;
  uint64_t number = 0;
  double ms = 0;
  bool loading = false;
};

struct Run {
  std::string name;
  std::string script;
  int64_t frames = -1;
  uint32_t seed = 20261214;
  std::string save{};  // kept save installed as slot 0 (empty: the built data's own saves)
  std::function<void(CScreenStage&, uint64_t)> steer{};  // in-process help the tests give the same run
};

std::vector<Run> Runs() {
  std::vector<Run> runs;
  using testing_support::FixtureBytes;
  // Title, opening, set-up and a story fight (the brawl test's keys): four players walk, punch and pause, then
  // stand idle among the first family's fighters until the run ends, worn down but never beaten (the bench
  // does not bring them to their last point as the brawl test does, so the run stays in stage play).
  {
    Run r{"brawl", FixtureBytes("brawl.keys"), 4000};
    auto broughtFamily = std::make_shared<bool>(false);
    r.steer = [broughtFamily](CScreenStage& s, uint64_t n) {
      if (*broughtFamily || s.mode != 0 || n < testing_support::kFourPlayerStartFrame) return;
      *broughtFamily = true;
      testing_support::BringFirstFamilyToSection(s);
    };
    runs.push_back(r);
  }
  // A new story with the name entry, the pause, the travel map and a departure to the next stage.
  {
    Run r{"story and travel map", testing_support::NewStoryKeys() +
                                      testing_support::AfterOpening("80 press Space\n130 press 54\n150 press Right\n"
                                                                    "170 press Return\n200 press Space\n"
                                                                    "240 down Right\n400 up Right\n"),
          int64_t(testing_support::kOpeningFrames + 420)};
    r.steer = [](CScreenStage& s, uint64_t n) {
      if (n != testing_support::kStoryStartFrame) return;
      s.specialItems.resize(std::max<size_t>(s.specialItems.size(), 1));
      s.specialItems[0] = 2;  // the bus caller, so that the map departs
    };
    runs.push_back(r);
  }
  runs.push_back({"opening", FixtureBytes("opening.keys"), 1500});
  runs.push_back({"free battle", FixtureBytes("free_battle_result.keys"), 1740, 7});
  runs.push_back({"town shops", FixtureBytes("town_visit.keys"), 360, 20261214, "town_visit_save.txt"});
  runs.push_back({"town home", FixtureBytes("town_home.keys"), 520, 20261214, "town_home_save.txt"});
  runs.push_back({"town hall", FixtureBytes("town_hall.keys"), 520, 20261214, "town_hall_save.txt"});
  runs.push_back({"hall games", FixtureBytes("town_hall_games.keys"), 1000, 20261214, "town_hall_save.txt"});
  {
    Run r{"ending rolls", FixtureBytes("ending_rolls.keys"), 3467 + 6000, 20261214, "@ending"};
    auto placed = std::make_shared<bool>(false);
    r.steer = [placed](CScreenStage& s, uint64_t) {
      if (*placed || s.mode != 0 || !s.stage || s.areaNumber != 3) return;
      *placed = true;
      for (Chara* c : s.charas)
        if (c->status->side > 0) s.stage->PlaceAtShopPoint(*c->status, 2);  // before the home's door
    };
    runs.push_back(r);
  }
  return runs;
}

// Plays the run and gives back its frames; false when the game failed or the run ended before its last
// frame.
bool Measure(const Run& r, std::vector<Frame>& frames) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  if (!r.save.empty())
    testing_support::InstallSave(dir.path(),
                                 r.save == "@ending" ? testing_support::EndingSave() : testing_support::FixtureBytes(r.save));
  testing_support::InProcessRun run;
  run.script = r.script;
  run.frames = r.frames;
  run.prepareSheets = false;  // the game's own frames make them, as they would without the test runner
  const uint32_t seed = r.seed;
  run.prepare = [seed](plat::HeadlessBackend&) { g_seedOverride = seed; };
  Snapshot before;
  int32_t modeBefore = -1;  // the mode the frame before began with
  double last = 0;
  uint64_t played = 0;
  run.afterFrame = [&](uint64_t n) {
    const double now = ThreadMilliseconds();
    played = n;
    CScreenStage& s = *g_pScreen;
    const Snapshot after = Take(s);
    if (n > 1) {
      // A load changes the stage or its pictures, or enters the town, the arena or a scene; stage play starts
      // in the first frame that runs it after a frame outside it (the pause and the map keep it going).
      const bool loaded = after.stage != before.stage || after.stagePicture != before.stagePicture ||
                          (after.mode != before.mode &&
                           (after.mode == town::kTownMode || after.mode == arena::kArenaMode || after.mode == -6));
      const bool playStarts = StagePlay(before.mode) && !StagePlay(modeBefore) && !Paused(modeBefore) &&
                              modeBefore != 20;
      frames.push_back({r.name, ModeName(before, r.name), n, now - last, loaded || playStarts});
    }
    modeBefore = before.mode;
    before = after;
    if (r.steer) r.steer(s, n);
    last = ThreadMilliseconds();
  };
  const int result = testing_support::RunInProcess(dir.path(), run);
  g_seedOverride.reset();
  return result == 0 && (r.frames < 0 || played >= uint64_t(r.frames));
}

// Plays the run in a child process, which hands its frames back through a pipe; nothing is kept from one run
// to the next. False when the run or the child failed.
bool MeasureApart(const Run& r, std::vector<Frame>& frames) {
  frames.clear();
  int ends[2];
  if (pipe(ends) != 0) return false;
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    return false;
  }
  if (child == 0) {
    close(ends[0]);
    FILE* out = fdopen(ends[1], "w");
    std::vector<Frame> measured;
    bool played = false;
    try {
      played = Measure(r, measured);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
    for (const Frame& f : measured)
      std::fprintf(out, "%llu\t%s\t%.6f\t%d\n", static_cast<unsigned long long>(f.number), f.mode.c_str(), f.ms,
                   int(f.loading));
    std::fclose(out);
    _exit(played ? 0 : 1);
  }
  close(ends[1]);
  FILE* in = fdopen(ends[0], "r");
  char line[512];
  while (std::fgets(line, sizeof line, in)) {
    char* fields[4] = {line, nullptr, nullptr, nullptr};
    for (int k = 1; k < 4; ++k) {
      fields[k] = fields[k - 1] ? std::strchr(fields[k - 1], '\t') : nullptr;
      if (fields[k]) *fields[k]++ = '\0';
    }
    if (!fields[3]) continue;
    frames.push_back({r.name, fields[1], std::strtoull(fields[0], nullptr, 10), std::atof(fields[2]),
                      std::atoi(fields[3]) != 0});
  }
  std::fclose(in);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t at = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
  return v[at];
}

}  // namespace

int main(int argc, char** argv) {
  size_t worst = 0;
  int repeat = 1;
  std::string csv, only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--repeat" && i + 1 < argc) {
      repeat = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--worst" && i + 1 < argc) {
      worst = size_t(std::atoi(argv[++i]));
    } else if (arg == "--csv" && i + 1 < argc) {
      csv = argv[++i];
    } else if (arg == "--only" && i + 1 < argc) {
      only = argv[++i];
    } else {
      std::fprintf(stderr, "usage: bench_frame_times [--repeat N] [--worst N] [--csv FILE] [--only RUN]\n");
      return 2;
    }
  }
  std::vector<Frame> all;
  bool allPlayed = true;
  for (const Run& r : Runs()) {
    if (!only.empty() && r.name != only) continue;
    std::fprintf(stderr, "run: %s\n", r.name.c_str());
    std::vector<Frame> frames, more;
    bool played = MeasureApart(r, frames);
    for (int again = 1; again < repeat && played; ++again) {
      played = MeasureApart(r, more);
      for (size_t k = 0; k < std::min(frames.size(), more.size()); ++k) frames[k].ms = std::min(frames[k].ms, more[k].ms);
    }
    // A run that failed or ended early would show as a whole one: its frames are left out.
    if (!played) {
      std::fprintf(stderr, "run %s failed\n", r.name.c_str());
      allPlayed = false;
      continue;
    }
    all.insert(all.end(), frames.begin(), frames.end());
  }

  // Modes in the order they were first met.
  std::vector<std::string> order;
  std::map<std::string, std::vector<const Frame*>> byMode;
  for (const Frame& f : all) {
    if (!byMode.count(f.mode)) order.push_back(f.mode);
    byMode[f.mode].push_back(&f);
  }
  std::printf("Main-thread processor time per frame, ms (loading frames apart)\n");
  std::printf("%-26s %7s %8s %8s %8s  %-28s %8s %8s\n", "mode", "frames", "median", "p99", "max", "slowest (run:frame)",
              "loading", "load max");
  for (const std::string& mode : order) {
    std::vector<double> plain, loading;
    const Frame* slowest = nullptr;
    for (const Frame* f : byMode[mode]) {
      if (f->loading) {
        loading.push_back(f->ms);
        continue;
      }
      plain.push_back(f->ms);
      if (!slowest || f->ms > slowest->ms) slowest = f;
    }
    const std::string where = slowest ? slowest->run + ":" + std::to_string(slowest->number) : "-";
    std::printf("%-26s %7zu %8.3f %8.3f %8.3f  %-28s %8zu %8.3f\n", mode.c_str(), plain.size(),
                Percentile(plain, 0.5), Percentile(plain, 0.99), Percentile(plain, 1.0), where.c_str(), loading.size(),
                Percentile(loading, 1.0));
  }
  if (worst > 0) {
    std::vector<const Frame*> sorted;
    for (const Frame& f : all) sorted.push_back(&f);
    std::sort(sorted.begin(), sorted.end(), [](const Frame* a, const Frame* b) { return a->ms > b->ms; });
    std::printf("\nSlowest frames\n");
    for (size_t i = 0; i < std::min(worst, sorted.size()); ++i)
      std::printf("%8.3f ms  %-22s frame %6llu  %s%s\n", sorted[i]->ms, sorted[i]->run.c_str(),
                  static_cast<unsigned long long>(sorted[i]->number), sorted[i]->mode.c_str(),
                  sorted[i]->loading ? "  (loading)" : "");
  }
  if (!csv.empty()) {
    std::ofstream out(csv);
    out << "run,frame,mode,ms,loading\n";
    for (const Frame& f : all) out << f.run << ',' << f.number << ',' << f.mode << ',' << f.ms << ',' << f.loading << '\n';
  }
  return allPlayed ? 0 : 1;
}

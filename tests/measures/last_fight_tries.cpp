// Measures how the story's last fight goes for a computer-played party, from the kept save before the
// last family (tests/fixtures/last_family_save.txt). For each seed (five unless the command line gives
// a number) the save is loaded, the autopilot seeks the family out and the computer planners fight it,
// trying again after each defeat, until the row that ends the story acts or the party has lost three
// times. Each seed is played from two starts: before the stand-in row has acted (a new member who takes
// the place of the first party fighter who falls, here perhaps during the fight), and after it (the
// computer partner already replaced). Both are made from a copy of the kept save: the "before" start
// has the computer partner at full stamina and spirit (the kept save may hold a partner about to fall,
// who would bring the stand-in at once); if the kept save stands after the stand-in came, the copy is
// written as it stood before (his line left out of the party, the first member without a slot back in
// the partner's slot, the row's done mark and switch cleared). The "after" start is the kept save as it
// stands after the stand-in came, or else the "before" start with the computer partner falling on the
// first frame of play. Prints each run with the party at the start of each try and the family left
// standing after each defeat, then the seeds won within three tries. Run by scripts/story-balance.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "platform/window.h"
#include "shell/game_random.h"
#include "shell/winmain.h"
#include "support/build_paths.h"
#include "support/headless_run.h"
#include "support/kept_saves.h"
#include "support/story_autopilot.h"
#include "support/temp_dir.h"

namespace {

constexpr uint32_t kFirstSeed = 20261214;
constexpr int kSeeds = 5;
constexpr int kTries = 3;
// Frames after which a run is taken to be stuck.
constexpr int64_t kMostFrames = 150000;
// The scenario kind of a row that brings a stand-in for a fallen party fighter.
constexpr int16_t kStandInKind = 3;

// What the kept save holds about the stand-in.
struct StandIn {
  int32_t row = -1;     // the stand-in row (-1: none)
  int32_t person = -1;  // the person it brings
  bool done = false;    // the row has acted in the save
};

struct Run {
  bool won = false, stuck = false;
  int losses = 0;
  bool standInActed = false;       // by the end of the run
  std::vector<std::string> tries;  // the party fighters at the start of each try: name and stamina
};

bool RowDone(const CScreenStage& s, int32_t row) {
  return row >= 0 && size_t(row) < s.defeatedFamilies.size() && s.defeatedFamilies[size_t(row)];
}

// The fighters of one side on the stage (the party's, or the family members facing it), with their
// stamina.
std::string FightersOnStage(const CScreenStage& s, bool party) {
  std::string out;
  for (const Chara* c : s.charas) {
    const Status& st = *c->status;
    if (st.kind != 1 || (party ? st.side < 1 : st.side >= 0 || st.personNo < 0)) continue;
    out += (out.empty() ? "" : ", ") + enc::GbkToUtf8(st.name) + " " + std::to_string(st.stamina) + "/" +
           std::to_string(st.staminaMax);
  }
  return out;
}

StandIn StandInOf(const CScreenStage& s) {
  StandIn in;
  for (size_t i = 0; i < s.processList.size() && in.row < 0; ++i)
    if (s.processList[i] == kStandInKind) in.row = int32_t(i);
  if (in.row < 0) return in;
  const int32_t v = size_t(in.row) < s.processParams.size() ? s.processParams[size_t(in.row)] : -1;
  if (v >= 0 && size_t(v) < s.partyDirectJoinRows.size()) in.person = s.partyDirectJoinRows[size_t(v)];
  in.done = RowDone(s, in.row);
  return in;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, ',')) out.push_back(field);
  return out;
}

std::string Joined(const std::vector<std::string>& fields) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
  return out;
}

// A member's line holds, after its leading comma: name, person, slot, eight stats, spirit and stamina
// (each half its greatest value), then the present spirit and stamina.
constexpr size_t kPerson = 2, kSlot = 3, kHalfSpirit = 12, kHalfStamina = 13, kSpirit = 14, kStamina = 15;
// The slot of the computer partner.
constexpr int kPartnerSlot = 2;

void Rested(std::vector<std::string>& member) {
  member[kSpirit] = " " + std::to_string(2 * std::stoi(member[kHalfSpirit]));
  member[kStamina] = " " + std::to_string(2 * std::stoi(member[kHalfStamina]));
}

// The save's sections (after its check line) rewritten line by line and signed anew: `edit` gets the
// comma fields of each data line with the start line of its section, and returns false to leave the line
// out.
std::string Rewritten(const std::string& save,
                      const std::function<bool(std::vector<std::string>&, const std::string&)>& edit) {
  std::istringstream lines(save.substr(save.find('\n') + 1));
  std::string out, line, section;
  while (std::getline(lines, line)) {
    if (!line.empty() && line[0] == '#') section = line;
    std::vector<std::string> f = Fields(line);
    if (!line.empty() && line[0] == ',' && !edit(f, section)) continue;
    out += Joined(f) + "\n";
  }
  return testing_support::SignedSave(out);
}

bool IsMember(const std::vector<std::string>& f, const std::string& section) {
  return section.rfind("#CHARADATASTART#", 0) == 0 && f.size() > kStamina;
}

// The save with the computer partner at full spirit and stamina.
std::string PartnerRested(const std::string& save) {
  return Rewritten(save, [](std::vector<std::string>& f, const std::string& section) {
    if (IsMember(f, section) && std::stoi(f[kSlot]) == kPartnerSlot) Rested(f);
    return true;
  });
}

// The save as it stood before the stand-in came. The event line's fields 9 and 10 are the raised
// switches and the rows done.
std::string WithoutStandIn(const std::string& save, const StandIn& in) {
  bool slotGiven = false;
  const std::string item = "-" + std::to_string(in.row) + "-";
  return Rewritten(save, [&](std::vector<std::string>& f, const std::string& section) {
    if (IsMember(f, section)) {
      if (std::stoi(f[kPerson]) == in.person) return false;
      if (!slotGiven && std::stoi(f[kSlot]) == 0) {
        f[kSlot] = " " + std::to_string(kPartnerSlot);
        Rested(f);
        slotGiven = true;
      }
    }
    if (section.rfind("#EVENTDATASTART#", 0) == 0 && f.size() > 10)
      for (size_t k : {size_t(9), size_t(10)}) {
        const size_t at = f[k].find(item);
        if (at != std::string::npos) f[k].replace(at, item.size(), "-");
      }
    return true;
  });
}

// Loads `save` and plays the last fight; with `knockOut` the computer partner falls on the first frame
// of play. `probe` ends the run at that frame, once the stand-in is known.
Run PlayLastFight(const std::string& save, uint32_t seed, bool knockOut, StandIn* probe = nullptr) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InstallSave(dir.path(), save);

  Run result;
  std::unique_ptr<testing_support::StoryAutopilot> pilot;
  int32_t lastRow = -1;
  StandIn in;
  bool defeated = false, bossMusic = false;
  testing_support::InProcessRun run;
  run.script = testing_support::FixtureBytes("last_family.keys");
  run.frames = kMostFrames;
  run.prepare = [seed](plat::HeadlessBackend&) { g_seedOverride = seed; };
  run.afterFrame = [&](uint64_t) {
    CScreenStage& s = *g_pScreen;
    if (!pilot && s.mode == 0 && s.stage) {
      pilot = std::make_unique<testing_support::StoryAutopilot>(s);
      lastRow = testing_support::LastFamilyRow(s);
      in = StandInOf(s);
      if (probe) {
        *probe = in;
        win::PostQuitMessage(0);
        return;
      }
      if (knockOut)
        for (Chara* c : s.charas)
          if (c->status->kind == 1 && c->status->side == 2) c->status->outOfPlay = 1;
    }
    if (!pilot) return;
    // A try begins as the boss music first starts after the load or a defeat.
    if (s.bgm2Active && !bossMusic && result.tries.size() == size_t(result.losses))
      result.tries.push_back(FightersOnStage(s, true));
    bossMusic = s.bgm2Active;
    if (s.partyDefeated && !defeated) {
      ++result.losses;
      if (!result.tries.empty()) result.tries.back() += "; lost to " + FightersOnStage(s, false);
    }
    defeated = s.partyDefeated;
    result.standInActed = RowDone(s, in.row);
    // Beaten, the family leaves the map and the row that ends the story acts.
    const bool beaten = s.endingTrigger2 || !testing_support::FamilyOfRowOut(s, lastRow);
    if (beaten || result.losses >= kTries) {
      result.won = beaten;
      win::PostQuitMessage(0);
      return;
    }
    pilot->AfterFrame(s);
  };
  testing_support::RunInProcess(dir.path(), run);
  g_seedOverride.reset();
  result.stuck = !result.won && result.losses < kTries;
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kSeeds;
  const std::string kept = testing_support::FixtureBytes("last_family_save.txt");
  StandIn in;
  PlayLastFight(kept, kFirstSeed, false, &in);
  if (in.row < 0 || in.person < 0) {
    std::fprintf(stderr, "the story has no stand-in row\n");
    return 1;
  }
  const std::string before = in.done ? WithoutStandIn(kept, in) : PartnerRested(kept);
  std::printf("the kept save stands %s the stand-in row (row %d); before it, the computer partner starts at full "
              "stamina and spirit\n",
              in.done ? "after" : "before", in.row);
  int wins[2] = {0, 0};
  for (int after = 0; after < 2; ++after) {
    for (uint32_t seed = kFirstSeed; seed < kFirstSeed + uint32_t(seeds); ++seed) {
      const Run r = after && in.done ? PlayLastFight(kept, seed, false) : PlayLastFight(before, seed, after == 1);
      std::printf("%s, seed %u: %s after %d defeats; stand-in acted: %s\n", after ? "after the stand-in" : "before the stand-in",
                  seed, r.won ? "won" : r.stuck ? "stuck" : "lost", r.losses, r.standInActed ? "yes" : "no");
      for (size_t t = 0; t < r.tries.size(); ++t) std::printf("    try %zu: %s\n", t + 1, r.tries[t].c_str());
      std::fflush(stdout);
      wins[after] += r.won;
    }
  }
  std::printf("won within %d tries: before the stand-in %d of %d seeds, after it %d of %d\n", kTries, wins[0], seeds,
              wins[1], seeds);
  return 0;
}

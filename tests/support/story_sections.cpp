/*
 * Describes every section by building each stage through the game's own stage reader, keeping
 * where each exit leads (at the middle of its box), the doors, the count of stand points and
 * whether a visitor may come. StepsFrom then walks the exits breadth first from one section to
 * count the fewest exits to every section it reaches.
 */
#include "support/story_sections.h"

#include <deque>

#include "game/screen_stage.h"
#include "stage/stage.h"

namespace testing_support {

StorySections::Info StorySections::Describe(const Stage& stage) {
  Info info;
  info.loaded = stage.loadFailed == 0;
  // The exit's column is the middle of its box by integer division: columns 10 and 13 give 11.
  for (size_t i = 0; i < stage.changeStage.size(); ++i)
    info.exits.push_back({(stage.changeCol1[i] + stage.changeCol2[i]) / 2, {stage.changeStage[i], stage.changeArea[i]}});
  for (size_t d = 0; d < stage.shopFacility.size(); ++d)
    info.doors.push_back({stage.shopCol1[d], stage.shopCol2[d], stage.shopRow2[d], stage.shopFacility[d], stage.shopGoods[d]});
  info.standRows = stage.standPointCol.size();
  // The section load lets a visitor come only where the stage's field allows it.
  info.visitors = stage.bossMusicOn != 0;
  return info;
}

StorySections StorySections::Read(const CScreenStage& s) {
  StorySections map;
  for (size_t st = 0; st < s.areaStageCounts.size(); ++st)
    for (int32_t area = 0; area < s.areaStageCounts[st]; ++area)
      map.sections[{int32_t(st), area}] = Describe(Stage(int32_t(st), area, false, false));
  return map;
}

std::map<StorySections::Section, int32_t> StorySections::StepsFrom(Section from) const {
  std::map<Section, int32_t> steps{{from, 0}};
  std::deque<Section> open{from};
  while (!open.empty()) {
    const Section here = open.front();
    open.pop_front();
    auto it = sections.find(here);
    // A section an exit leads to that has no entry of its own is still counted, but nothing is
    // reached through it.
    if (it == sections.end()) continue;
    // emplace keeps only a section's first count, and breadth-first order makes that first count
    // the fewest exits; steps[here] always exists because a section is queued only after its count
    // is stored.
    for (const Exit& exit : it->second.exits)
      if (steps.emplace(exit.to, steps[here] + 1).second) open.push_back(exit.to);
  }
  return steps;
}

}  // namespace testing_support

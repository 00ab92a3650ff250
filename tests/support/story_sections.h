// The story's sections as their stage files lay them out: where each section's exits lead, the doors
// on it and whether a visitor may come when it is loaded. Read through the game's own stage reader
// from the working folder (the game's data folder in an in-process run).
#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class CScreenStage;
class Stage;

namespace testing_support {

struct StorySections {
  using Section = std::pair<int32_t, int32_t>;  // stage, area
  struct Exit {
    int32_t column;  // the middle column of the exit box
    Section to;
  };
  struct Door {
    int32_t firstColumn, lastColumn;
    int32_t frontRow;  // the last row of the door box
    int32_t facility, goods;
  };
  struct Info {
    bool loaded = false;
    std::vector<Exit> exits;
    std::vector<Door> doors;
    size_t standRows = 0;
    bool visitors = false;
  };

  // Every section of every stage the game counts, in its ordinary look.
  static StorySections Read(const CScreenStage& s);
  static Info Describe(const Stage& stage);

  // The number of exits walked from `from` to every section it reaches.
  std::map<Section, int32_t> StepsFrom(Section from) const;

  std::map<Section, Info> sections;
};

}  // namespace testing_support

// Steps of starting play on a stage: the movable objects drawn from the pool of the field type and the
// point's code, and the stage pictures and background made again over the ones of the stage before.
#include <gtest/gtest.h>

#include <set>

#include "chara/chara.h"
#include "chara/status.h"
#include "stage/stage.h"
#include "stage_play_fixture.h"
#include "story/stage_start.h"

namespace stage_start_steps_test {

using namespace playtest;

TEST(StageStartSteps, MovableObjectsComeFromTheirPoolAndACodeWithoutOneGivesNone) {
  struct Case {
    uint8_t fieldType;
    int16_t code;
    std::set<int16_t> kinds;  // empty: no object
  } cases[] = {
      {0, 0, {2, 6, 11, 4}}, {0, 1, {3, 6, 4, 5}}, {0, 2, {2, 3, 5, 11}},   {1, 0, {4, 5, 6, 3}},
      {1, 1, {4, 11, 2, 6}}, {1, 2, {5, 11, 3, 2}}, {0, 3, {}}, {1, -1, {}}, {2, 0, {}},
  };
  Play([&](StagePlay& w) {
    for (const Case& c : cases) {
      w.s.stage->fieldType = c.fieldType;
      w.s.stage->weaponTypes.assign(20, c.code);
      const size_t before = w.s.charas.size();
      story::CreateMovableObjects(w.s);
      std::set<int16_t> seen;
      for (size_t i = before; i < w.s.charas.size(); ++i) seen.insert(w.s.charas[i]->status->kind);
      EXPECT_EQ(w.s.charas.size() - before, c.kinds.empty() ? 0u : 20u) << int(c.fieldType) << " " << c.code;
      for (int16_t kind : seen) EXPECT_TRUE(c.kinds.count(kind)) << int(c.fieldType) << " " << c.code << " " << kind;
      for (size_t i = before; i < w.s.charas.size(); ++i) delete w.s.charas[i];
      w.s.charas.resize(before);
    }
  });
}

TEST(StageStartSteps, PicturesAndBackgroundAreMadeAgainOverTheOldOnes) {
  PlayWithData([](StagePlay& w) {
    for (int round = 0; round < 2; ++round) {
      story::LoadStagePictures(w.s);
      story::CreateBackground(w.s);
    }
    ASSERT_NE(w.s.stageDC, nullptr);
    EXPECT_GT(w.s.pictureInfo[1].bmWidth, 0);
    // The frame draws the background from the stage picture of the second round.
    w.Frames(2);
  });
}

// Scenery and moving objects made from a stage file whose boxes are as large as its numbers can write
// get the largest boxes the stage keeps: half of them on creation, the whole through a reset command.
TEST(StageStartSteps, ObjectsOfTheLargestBoxesAFileCanWrite) {
  Play([](StagePlay& w) {
    std::string bytes = "#HEIGHTSTART#\r\n,0,0,\r\n,0,0,\r\n#HEIGHTEND#\r\n";
    bytes += "#OBJECTDATASTART#\r\n,0,0,8,8,0,1,1,0,7fffffff,7fffffff,-80000000,\r\n#OBJECTDATAEND#\r\n";
    bytes += "#TIMESTART#\r\n,5,0,1,\r\n#TIMEEND#\r\n";
    bytes += "#MOVEGRAPHICSTART#\r\n,0,0,8,8,7fffffff,7fffffff,-80000000,\r\n#MOVEGRAPHICEND#\r\n";
    bytes += "#MOVEOBJECTSTART#\r\n,0,0,1,1,0,7fffffff,7fffffff,-80000000,\r\n#MOVEOBJECTEND#\r\n";
    bytes += "#MOVESTART#\r\n,0,1,0,3,0,0,0,0,0,0,0,\r\n#MOVEEND#\r\n";
    w.s.DeleteStages();
    w.s.stage = new Stage("Stages/Stage0-0.txt", bytes);
    const size_t before = w.s.charas.size();
    story::CreateSceneryObjects(w.s);
    story::CreateMovingObjects(w.s);
    ASSERT_EQ(w.s.charas.size(), before + 2);
    const Status& scenery = *w.s.charas[before]->status;
    Status& moving = *w.s.charas[before + 1]->status;
    EXPECT_EQ((std::vector<int>{scenery.boxWidth, scenery.boxDepth, scenery.boxHeight}),
              (std::vector<int>{16376, 16382, -16384}));
    EXPECT_EQ((std::vector<int>{moving.boxWidth, moving.boxCentre, moving.boxDepth, moving.boxHeight}),
              (std::vector<int>{16376, 16376, 16382, -16384}));
    EXPECT_EQ((std::vector<int32_t>{w.s.charas[before + 1]->drawParams[21], w.s.charas[before + 1]->drawParams[22],
                                    w.s.charas[before + 1]->drawParams[23]}),
              (std::vector<int32_t>{32752, 32764, -32768}));
    // The reset command of count 1 gives the whole box.
    for (int frame = 0; frame < 2; ++frame) {
      w.s.stage->objects = {&moving};
      w.s.stage->UpdateMoves();
    }
    EXPECT_EQ((std::vector<int>{moving.boxWidth, moving.boxCentre, moving.boxDepth, moving.boxHeight}),
              (std::vector<int>{32752, 32752, 32764, -32768}));
  });
}

}  // namespace stage_start_steps_test

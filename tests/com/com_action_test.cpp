// A planner is deleted through its own class pointer by the game object and the resets.
#include <gtest/gtest.h>

#include "com/com_action.h"

namespace {

int g_destroyed = 0;

class CountedPlanner : public COMAction {
 public:
  ~CountedPlanner() override { ++g_destroyed; }
};

TEST(COMActionTest, DeletingThroughTheBaseRunsTheDerivedDestructor) {
  g_destroyed = 0;
  COMAction* planner = new CountedPlanner();
  planner->style.assign(58, 3);
  planner->opponentList = {1, 2};
  planner->routeVisited = {true, false};
  planner->routeQueue = {4};
  planner->balloonText = "text";
  delete planner;
  EXPECT_EQ(g_destroyed, 1);
}

}  // namespace

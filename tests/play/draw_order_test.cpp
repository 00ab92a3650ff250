// The back-to-front order of the charas on a stage.
#include <gtest/gtest.h>

#include <vector>

#include "chara/boxes/hold_sphere.h"
#include "chara/status.h"
#include "stage_play_fixture.h"
#include "support/idle_chara.h"

namespace {

using testing_support::IdleChara;

struct Order {
  CScreenStage& s;

  // A chara at (x, y, z) with a body box of the given width, depth and height in pixels.
  Chara* Add(double x, double y, double z = 0, int width = 20, int depth = 0, int height = 30, int16_t kind = 1) {
    auto* c = new IdleChara<Chara>();
    Status& st = *c->status;
    st.kind = kind;
    st.x = x;
    st.y = y;
    st.z = z;
    st.boxX = int16_t(width / 4);
    st.boxWidth = int16_t(width / 2);
    st.boxDepth = int16_t(depth / 2);
    st.boxHeight = int16_t(height / 2);
    s.charas.push_back(c);
    return c;
  }
  Chara* Block(double x, double y, int width, int depth, int height) {
    Chara* c = Add(x, y, 0, width, depth, height, 3);
    c->status->drawBehind = 1;
    return c;
  }
  void Hold(Chara* held, Chara* holder, int16_t holdType) {
    held->holdSphere = new HoldSphere(held->status);
    held->holdSphere->holder = holder->status;
    held->status->holdType = holdType;
  }
  std::vector<int32_t> Build() {
    s.depthSorted.clear();
    s.heldCharas.clear();
    s.drawOrder.clear();
    s.pendingCharas.clear();
    s.hasBlocks = 0;
    s.BuildDrawOrder();
    return s.drawOrder;
  }
};

TEST(DrawOrder, WithoutBlocksPlainCharasGoByDepthAndHeldOnesBesideTheirHolders) {
  playtest::Play([](playtest::StagePlay& p) {
    Order o{p.s};
    o.Add(100, 300);                      // 0
    o.Add(200, 250);                      // 1
    o.Add(300, 300);                      // 2: same depth as 0, after it
    Chara* holder = o.Add(400, 280);      // 3
    Chara* person = o.Add(400, 281);      // 4: a person held with type 4 goes before the holder
    Chara* object = o.Add(400, 282, 0, 20, 0, 30, 3);  // 5: an object held with type 4 goes after it
    Chara* thrown = o.Add(400, 283);      // 6: type 50 puts any kind before
    o.Hold(person, holder, 4);
    o.Hold(object, holder, 4);
    o.Hold(thrown, holder, 50);
    EXPECT_EQ(o.Build(), (std::vector<int32_t>{1, 4, 6, 3, 5, 0, 2}));
  });
}

TEST(DrawOrder, HeldByAHeldCharaIsPlacedInALaterSweep) {
  playtest::Play([](playtest::StagePlay& p) {
    Order o{p.s};
    Chara* top = o.Add(100, 300);         // 0
    Chara* second = o.Add(100, 300);      // 1, held by 2
    Chara* first = o.Add(100, 300);       // 2, held by 0
    o.Hold(second, first, 1);
    o.Hold(first, top, 1);
    EXPECT_EQ(o.Build(), (std::vector<int32_t>{0, 2, 1}));
  });
}

TEST(DrawOrder, AHoldCycleOrAMissingHolderEndsWithTheHeldAtTheEnd) {
  playtest::Play([](playtest::StagePlay& p) {
    Order o{p.s};
    o.Add(100, 300);                      // 0
    Chara* a = o.Add(100, 200);           // 1
    Chara* b = o.Add(100, 200);           // 2
    Chara* c = o.Add(100, 200);           // 3
    Chara* d = o.Add(100, 100);           // 4: held by 3, placed once 3 sits nowhere either
    o.Hold(a, b, 1);
    o.Hold(b, a, 1);
    Status outside;
    c->holdSphere = new HoldSphere(c->status);
    c->holdSphere->holder = &outside;
    o.Hold(d, c, 1);
    EXPECT_EQ(o.Build(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    c->holdSphere->holder = nullptr;
  });
}

TEST(DrawOrder, BlocksCutIntoTheOrderByFootprintAndHeight) {
  playtest::Play([](playtest::StagePlay& p) {
    Order o{p.s};
    // A crate 40 wide (x 100 to 140), 20 deep (y 280 to 300) and 32 high.
    o.Block(110, 300, 40, 20, 32);                   // 0
    o.Add(120, 290, 32, 20, 0, 30);                  // 1: stands on the crate: after it
    o.Add(120, 295, 0, 20, 0, 30);                   // 2: inside, lower than its top: before it
    o.Add(120, 270, 0, 20, 0, 30);                   // 3: wholly behind, below its top: before it
    o.Add(300, 290, 0, 20, 0, 30);                   // 4: beside it: pending, in depth order
    o.Add(300, 310, 0, 20, 0, 30);                   // 5: nearer, pending
    EXPECT_EQ(o.Build(), (std::vector<int32_t>{3, 2, 0, 1, 4, 5}));
  });
}

TEST(DrawOrder, ACarriedObjectCountsAsPartOfItsCarrier) {
  playtest::Play([](playtest::StagePlay& p) {
    Order o{p.s};
    o.Block(110, 300, 40, 20, 60);                   // 0: a tall crate at x 100 to 140
    Chara* carrier = o.Add(200, 295, 0, 20, 0, 30);  // 1: beside the crate
    Chara* load = o.Add(125, 295, 0, 20, 0, 30, 3);  // 2: carried over the crate's footprint
    o.Hold(load, carrier, 1);
    carrier->status->takeStatus = load->status;
    // The carrier touches the crate through its load and goes before it; the load follows its carrier.
    EXPECT_EQ(o.Build(), (std::vector<int32_t>{1, 2, 0}));
    carrier->status->takeStatus = nullptr;
  });
}

}  // namespace

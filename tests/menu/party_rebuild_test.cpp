// The party rebuilt from the game settings: the same choice changes no place but takes back boosts and
// renews items and planners; swapped fighters swap places, actions and grab boxes; a smaller party
// benches its last slots with every link to them cut; new slots stand at their stand points; the counts,
// the music and the camera follow.
#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/item_list.h"
#include "chara/boxes/hold_sphere.h"
#include "menu/party_rebuild.h"
#include "platform/dsound.h"
#include "shell/sound.h"
#include "shell/sound_device.h"
#include "support/party_stage.h"

namespace party_rebuild_test {

using partytest::Keys;
using partytest::PartyStage;

constexpr int16_t kPunchPlus10 = 50;

// The settings screen run through with Punch only: the counts as they are, each slot assigned to the
// candidate the cursor rests on, friendly fire as it is, then "OK".
void ConfirmUnchanged(PartyStage& p) {
  p.s.mode = 11;
  p.s.initNextFrame = 1;
  p.s.playerFlags.fill(0);
  for (int i = 0; i < 20 && p.s.mode == 11; ++i) p.Frame(0, {.punch = 1});
}

// Assigns the slots in the order of `order` (candidate indexes), straight on the working copies.
void Choose(PartyStage& p, int players, int partners, std::vector<int32_t> order) {
  p.s.mode = 11;
  p.s.initNextFrame = 1;
  p.Frame();
  p.s.workPlayerCount = players;
  p.s.workComCount = partners;
  p.Frame();  // candidates for the new counts
  p.s.slotOrder = std::move(order);
  p.s.playerFlags = {1, 1, 1, 1};
  p.s.cursorX = 0;
  p.Frame(0, {.punch = 1});
}

TEST(PartyRebuild, TheSameChoiceMovesNobodyButRenewsItemsBoostsAndPlanners) {
  partytest::WithParty([](PartyStage& p) {
    Human* a = p.Member("A", 150);
    Human* b = p.Member("B", 300);
    Human* enemy = p.Member("E", 500);
    p.Seat({a, b}, 1);
    enemy->status->side = -1;
    p.s.charas.push_back(enemy);
    COMAction* enemyPlanner = p.s.partyComActions[2];
    p.s.comActions.push_back(enemyPlanner);
    enemyPlanner->target = a;
    p.s.parties[0]->AddItem(kPunchPlus10);
    p.s.parties[0]->inUse = {true};
    story::ApplySlotItems(p.s, false);
    a->status->switches.assign(9, false);
    a->status->switches[0] = a->status->switches[8] = true;
    a->status->punch = int16_t(a->status->punch + 25);
    ASSERT_EQ(a->status->punch, 35);
    ConfirmUnchanged(p);
    ASSERT_EQ(p.s.mode, 2);
    EXPECT_EQ(a->status->x, 150);
    EXPECT_EQ(b->status->x, 300);
    EXPECT_EQ(a->status->side, 1);
    EXPECT_EQ(b->status->side, 2);
    EXPECT_EQ(a->status->punch, 10);  // the boost is gone, the item is in effect again
    EXPECT_FALSE(a->status->switches[0]);
    EXPECT_FALSE(a->status->switches[8]);
    EXPECT_EQ(enemyPlanner->target, nullptr);  // every planner reset
    EXPECT_EQ(p.s.playerFlags, (std::array<uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(p.s.slotOrder.empty());
    EXPECT_STREQ(p.s.pathBuffer, "Bgms/Stage0.wav");
    ASSERT_NE(p.s.bgm, nullptr);
    EXPECT_FALSE(p.s.bgm->IsPlaying());
  });
}

TEST(PartyRebuild, SwappedFightersSwapPlacesActionsAndGrabBoxesWhileBagsStayWithTheSlots) {
  partytest::WithParty([](PartyStage& p) {
    Human* a = p.Member("A", 150);
    Human* b = p.Member("B", 300);
    p.Seat({a, b}, 1);
    a->holdSphere = new HoldSphere(a->status);
    b->holdSphere = new HoldSphere(b->status);
    HoldSphere* boxA = a->holdSphere;
    HoldSphere* boxB = b->holdSphere;
    a->status->attackType = 40;
    b->status->attackType = 7;
    b->drawParams[0] = 99;
    Choose(p, 1, 1, {1, 0});
    ASSERT_EQ(p.s.mode, 2);
    EXPECT_EQ(b->status->side, 1);
    EXPECT_EQ(b->status->x, 150);
    EXPECT_EQ(a->status->x, 300);
    EXPECT_EQ(b->status->attackType, 40);
    EXPECT_EQ(a->status->attackType, 7);
    EXPECT_EQ(a->drawParams[0], 99);
    EXPECT_EQ(b->holdSphere, boxA);
    EXPECT_EQ(a->holdSphere, boxB);
    EXPECT_EQ(boxA->owner, b->status);
    EXPECT_EQ(b->status->party, p.s.parties[0]);
    EXPECT_EQ(b->input, p.s.inputs[0]);
    EXPECT_EQ(a->status->playerNo, 0);
    EXPECT_EQ(p.s.charas, (std::vector<Chara*>{b, a}));
  });
}

TEST(PartyRebuild, AShrunkPartyBenchesItsLastSlotsAndCutsEveryLinkToThem) {
  partytest::WithParty([](PartyStage& p) {
    Human* a = p.Member("A", 150);
    Human* b = p.Member("B", 250);
    Human* c = p.Member("C", 350);
    Human* enemy = p.Member("E", 500);
    p.Seat({a, b, c}, 2);
    c->holdSphere = new HoldSphere(c->status);
    enemy->status->side = -1;
    p.s.charas.push_back(enemy);
    COMAction* enemyPlanner = p.s.partyComActions[3];
    p.s.comActions.push_back(enemyPlanner);
    enemy->holdSphere = new HoldSphere(enemy->status);
    enemy->holdSphere->holder = b->status;
    enemy->status->holdType = 3;
    a->status->takeStatus = c->status;
    a->status->lastAttacker = b->status;
    g_soloPlay = 1;
    Choose(p, 1, 0, {0});
    ASSERT_EQ(p.s.mode, 2);
    EXPECT_EQ(p.s.playerCount, 1);
    EXPECT_EQ(p.s.comCount, 0);
    EXPECT_EQ(b->status->side, 0);
    EXPECT_EQ(c->status->side, 0);
    EXPECT_EQ(c->holdSphere, nullptr);  // its box went with its slot
    EXPECT_EQ(b->status->party, nullptr);
    EXPECT_NE(b->input, p.s.inputs[1]);
    EXPECT_EQ(p.s.charas, (std::vector<Chara*>{enemy, a}));
    EXPECT_EQ(enemy->holdSphere->holder, nullptr);
    EXPECT_EQ(enemy->status->holdType, 0);
    EXPECT_EQ(enemy->status->hitType, 11);
    EXPECT_EQ(a->status->takeStatus, nullptr);
    EXPECT_EQ(a->status->lastAttacker, nullptr);
    EXPECT_EQ(p.s.comActions, std::vector<COMAction*>{enemyPlanner});
    EXPECT_EQ(g_soloPlay, 1);
  });
}

TEST(PartyRebuild, NewSlotsStandAtTheirStandPointsInTheStandingPose) {
  partytest::WithParty([](PartyStage& p) {
    Human* a = p.Member("A", 150);
    Human* b = p.Member("B", 250);
    Human* c = p.Member("C", 350);
    p.Seat({a}, 1);
    COMAction* plannerB = p.s.partyComActions[1];
    plannerB->target = c;  // left over from before it was benched
    b->drawParams[18] = 5;
    Choose(p, 1, 2, {0, 1, 2});
    ASSERT_EQ(p.s.mode, 2);
    EXPECT_EQ(a->status->x, 150);
    for (Human* h : {b, c}) {
      EXPECT_EQ((std::vector<int32_t>(h->drawParams.begin(), h->drawParams.begin() + 6)),
                (std::vector<int32_t>{16, 8, 0, 0, 17, 24}));
      EXPECT_EQ(h->drawParams[16], 1);
      Status where;
      where.side = h->status->side;
      p.s.stage->PlaceAtStandPoint(where, 0);
      EXPECT_EQ(h->status->x, where.x);
      EXPECT_EQ(h->status->y, where.y);
    }
    EXPECT_EQ(b->drawParams[18], 5);  // the nineteenth value stays the fighter's own
    EXPECT_EQ(b->status->side, 2);
    EXPECT_EQ(c->status->side, 3);
    EXPECT_EQ(p.s.comActions.size(), 2u);
    EXPECT_EQ(plannerB->target, nullptr);  // reset as it came back
    EXPECT_EQ(plannerB->stage, p.s.stage);
    EXPECT_EQ(g_soloPlay, 0);
  });
}

TEST(PartyRebuild, TheCameraRoundsHalvesAwayFromZero) {
  partytest::WithParty([](PartyStage& p) {
    Human* a = p.Member("A", 400);
    Human* b = p.Member("B", 601);
    p.Seat({a, b}, 2);
    Choose(p, 2, 0, {0, 1});
    ASSERT_EQ(p.s.mode, 2);
    EXPECT_EQ(p.s.scrollX, -197);
    EXPECT_EQ(p.s.background->status->screenX, -197);
    p.s.UpdateCamera();
    EXPECT_EQ(p.s.scrollX, -196);  // as a section load rounds
  });
}

// One player: followed only while it steps out of the band, held at the band's edge, stopped at the
// stage's edges; the others on whole pixels, halves away from zero; the listener's speed untouched.
TEST(PartyRebuild, TheCameraFollowsASinglePlayerByItsOwnRule) {
  partytest::WithParty([](PartyStage& p) {
    Human* a = p.Member("A");
    Human* enemy = p.Member("E");
    p.Seat({a}, 1);
    enemy->status->side = -1;
    p.s.charas.push_back(enemy);
    ASSERT_NE(g_pListener, nullptr);
    struct Case {
      const char* what;
      double x, screenX, moveX;
      double screenXAfter, scrollAfter;
      int32_t state;
    } cases[] = {
        {"at the left edge, moving left", 100, 100, -3, 100, 0, 2},
        {"stepping out of the band to the right", 720.5, 420, 20, 430, -291, 3},
        {"stepping out of the band to the left", 500, 180, -10, 176, -324, 3},
        {"standing left of the band", 400, 100, 0, 101, -299, 0},
        {"at the right edge, moving right", 1100, 460, 30, 460, -640, 1},
    };
    for (const Case& c : cases) {
      Status& st = *a->status;
      st.x = c.x;
      st.screenX = c.screenX;
      st.moveX = c.moveX;
      p.s.scrollX = c.screenX - c.x;
      p.s.background->status->screenX = p.s.scrollX;
      enemy->status->x = c.x + 7.25;
      g_pListener->SetVelocity(0.5f, 0, 0, dsound::DS3D_IMMEDIATE);
      ConfirmUnchanged(p);
      ASSERT_EQ(p.s.mode, 2) << c.what;
      EXPECT_EQ(st.screenX, c.screenXAfter) << c.what;
      EXPECT_EQ(p.s.scrollX, c.scrollAfter) << c.what;
      EXPECT_EQ(p.s.cameraState, c.state) << c.what;
      EXPECT_EQ(enemy->status->screenX, std::round(c.screenXAfter + 7.25)) << c.what;
      EXPECT_EQ(p.s.background->status->screenX, c.scrollAfter) << c.what;
      EXPECT_EQ(p.s.cameraSubjects, std::vector<int32_t>{1}) << c.what;
      dsound::D3DVECTOR v{};
      g_pListener->GetVelocity(&v);
      EXPECT_EQ(v.x, 0.5f) << c.what;
    }
  });
}

TEST(PartyRebuild, AChoiceThatIsNotOneMemberPerSlotChangesNothing) {
  partytest::WithParty([](PartyStage& p) {
    Human* a = p.Member("A", 150);
    Human* b = p.Member("B", 250);
    p.Seat({a, b}, 1);
    p.s.workPlayerCount = 1;
    p.s.workComCount = 1;
    for (auto order : {std::vector<int32_t>{0}, std::vector<int32_t>{0, 0}, std::vector<int32_t>{0, 5}}) {
      p.s.slotCandidates = {0, 1};
      p.s.slotOrder = order;
      EXPECT_FALSE(ingame::RebuildParty(p.s));
      EXPECT_EQ(p.s.charas, (std::vector<Chara*>{a, b}));
    }
    p.s.slotCandidates = {0, 0};
    p.s.slotOrder = {0, 1};
    EXPECT_FALSE(ingame::RebuildParty(p.s));
  });
}

}  // namespace party_rebuild_test

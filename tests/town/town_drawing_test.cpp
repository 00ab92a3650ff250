// The town's picture: the people's frames and their movements, the hall master's deal, the members'
// places, the header, the status strip and the balloons.
#include <gtest/gtest.h>

#include "chara/status.h"
#include "shell/picture_info.h"
#include "town/town_fixture.h"
#include "town/town_texts.h"

namespace town_drawing_test {

using partytest::Keys;
using partytest::PartyStage;
using towntest::Visit;

// Source rectangle of one noted figure; PersonAt fills every field with -1 when no figure came
// from the person's picture, so a missing figure fails the comparisons instead of being
// dereferenced.
struct Rect {
  int32_t sx, sy, w, h;
};

// The person's source rectangle drawn at this talk count (the picture is drawn, then counts down).
Rect PersonAt(Visit& v, int32_t step, int32_t count) {
  // DrawTownFrame both reads and advances these two fields, so callers can check them again after
  // the call.
  v.s.talkStep = step;
  v.s.talkCount = count;
  // Emptying the log first means FigureFrom only sees the figures of this one draw.
  v.log = {};
  town::DrawTownFrame(v.s, {});
  // The person is drawn from subCharacterDC; the first figure cut from it is the one measured.
  const town::DrawnFigure* f = v.FigureFrom(v.s.subCharacterDC);
  return f ? Rect{f->sx, f->sy, f->width, f->height} : Rect{-1, -1, -1, -1};
}

TEST(TownDrawing, HostRestsAndTalks) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHost, 1, 1);
    v.s.speakWait[0] = 10000;
    // Cleared so that no case is drawn as the first frame of its step.
    v.s.firstFrame = 0;
    struct Case {
      int32_t step, count, sx, sy;
    };
    // Halves of pixels doubled: (0, 269) is drawn from (0, 538).
    const Case cases[] = {{0, 116, 0, 538}, {0, 115, 0, 538},  {0, 114, 78, 538},  {0, 113, 78, 538},
                          {0, 112, 48, 464}, {0, 1, 48, 464},  {1, 21, 48, 464},   {1, 20, 126, 464}, {1, 17, 126, 464},
                          {1, 12, 48, 464}, {1, 16, 48, 464}};
    // Traced through the table: at step 0, counts 116 and 115 take the cell at x 0, 114 and 113
    // the next 78-pixel cell at x 78, and every count from 112 down to 1 the cell at (48, 464); at
    // step 1, counts 20 down to 17 take the cell at x 126, while 21, 16 and 12 stay on (48, 464).
    for (const Case& c : cases) {
      const Rect r = PersonAt(v, c.step, c.count);
      EXPECT_EQ(r.sx, c.sx) << c.step << "/" << c.count;
      EXPECT_EQ(r.sy, c.sy) << c.step << "/" << c.count;
      // Every cell of the host is 78 pixels wide, whatever the step.
      EXPECT_EQ(r.w, 78);
    }
    // At rest the count restarts at 116; after a line the host goes back to rest.
    PersonAt(v, 0, 0);
    // A rest count of 0 is set back to 116 and counted down in the same draw, which leaves 115.
    EXPECT_EQ(v.s.talkCount, 115);
    PersonAt(v, 1, 0);
    // Step 1 at count 0 drops back to step 0 and restarts the rest count the same way, so the
    // count also ends at 115.
    EXPECT_EQ(v.s.talkStep, 0);
    EXPECT_EQ(v.s.talkCount, 115);
  });
}

TEST(TownDrawing, ClerkTalkMovementsAndInnFrame) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, 1, 1, 1);
    v.s.speakWait[0] = 10000;
    struct Case {
      int32_t facility, step, count, sx, sy;
    };
    // Facility 1 at step 1 moves through cells on row 136: count 57 at x 0, 53 at x 32, 30 at x
    // 128, 1 back at x 32; facility 8 at step 2 uses x 160 at 80 and x 0 at 72; facility 7 draws
    // from row 72, where at the same count 46 step 1 gives x 96 and step 0 gives x 0.
    const Case cases[] = {{1, 1, 57, 0, 136},  {1, 1, 53, 32, 136}, {1, 1, 30, 128, 136}, {1, 1, 1, 32, 136},
                          {8, 2, 80, 160, 136}, {8, 2, 72, 0, 136}, {7, 1, 46, 96, 72},   {7, 0, 46, 0, 72}};
    for (const Case& c : cases) {
      v.s.facility = c.facility;
      // Reset before each case, so every case starts from the same value whatever the previous
      // draw left.
      v.s.firstFrame = 0;
      const Rect r = PersonAt(v, c.step, c.count);
      EXPECT_EQ(r.sx, c.sx) << c.facility << "/" << c.step << "/" << c.count;
      EXPECT_EQ(r.sy, c.sy) << c.facility << "/" << c.step << "/" << c.count;
    }
  });
}

TEST(TownDrawing, HallMasterDealsFourCardsWithTheBetSound) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHall, 1, 1);
    v.s.speakWait[0] = 10000;
    v.s.firstFrame = 0;
    // Only drawing is looked at here: the hall has no steps yet, so the frame is drawn directly.
    v.s.talkStep = 4;
    v.s.talkCount = 80;
    std::vector<int32_t> soundAt;
    int32_t lastCards = 0;
    while (v.s.talkStep == 4) {
      // Read before the draw, so each sound and card is matched to the count that draw started
      // from.
      const int32_t count = v.s.talkCount;
      const size_t before = p.sounds.size();
      v.log = {};
      town::DrawTownFrame(v.s, {});
      if (p.sounds.size() > before) soundAt.push_back(count);
      int32_t cards = 0;
      for (const town::DrawnFigure& f : v.log.figures)
        if (f.sx == 126 && f.sy == 400) {
          EXPECT_EQ(f.x, 140 + 10 * cards);
          EXPECT_EQ(f.y, 210);
          ++cards;
        }
      // A dealt card stays on the table in every later draw of the deal.
      EXPECT_GE(cards, lastCards);
      // At most one card is added per draw, and only at counts 68, 48, 28 and 8: every 20 counts,
      // the first 12 below the starting 80.
      if (cards > lastCards) {
        EXPECT_EQ(cards, lastCards + 1);
        EXPECT_TRUE(count == 68 || count == 48 || count == 28 || count == 8) << count;
      }
      lastCards = cards;
    }
    // The sound plays in exactly the draws that add a card, and in no other.
    EXPECT_EQ(soundAt, (std::vector<int32_t>{68, 48, 28, 8}));
    EXPECT_EQ(lastCards, 4);
    EXPECT_EQ(v.s.talkStep, 5);
    for (int played : p.sounds) EXPECT_EQ(played, town::kBetSound);
  });
}

TEST(TownDrawing, MembersStandInFourPlacesWithTheirGestures) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, 1, 4, 2);
    // Each member's body and mask share one fresh picture of its own, so FigureFrom can tell the
    // members apart by picture.
    std::vector<gdi::HDC> bodies;
    for (Human* m : v.members) {
      bodies.push_back(gdi::CreateCompatibleDC(nullptr));
      m->bodyDC = m->bodyMaskDC = bodies.back();
    }
    v.Frame();
    // The places form a two-by-two block in member order: columns 64 pixels apart, rows 40 apart.
    const int32_t places[4][2] = {{104, 234}, {168, 234}, {104, 274}, {168, 274}};
    for (size_t k = 0; k < 4; ++k) {
      const town::DrawnFigure* f = v.FigureFrom(bodies[k]);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->x, places[k][0]);
      EXPECT_EQ(f->y, places[k][1]);
      EXPECT_EQ(f->sy, 896) << "standing";
    }
    // Gestures: member 1 bows (kind 3), then stands again once its frames are out.
    v.s.gestureKinds[1] = 3;
    v.s.gestureFrames[1] = 20;
    v.Frame();
    // The bow draws from row 962 and two pixels lower than member 1's standing y of 234.
    EXPECT_EQ(v.FigureFrom(bodies[1])->sy, 962);
    EXPECT_EQ(v.FigureFrom(bodies[1])->y, 236);
    EXPECT_EQ(v.s.gestureFrames[1], 19);
    // Nineteen more frames bring the count from 19 to 0; the frame after that draws the member
    // standing again.
    v.Frames(19);
    v.Frame();
    EXPECT_EQ(v.FigureFrom(bodies[1])->sy, 896);
    // The inn shows everyone standing whatever the gesture.
    v.s.facility = town::kInn;
    v.s.gestureFrames[1] = 20;
    v.Frame();
    EXPECT_EQ(v.FigureFrom(bodies[1])->sy, 896);
    // With three members the fourth place is not drawn.
    v.s.comCount = 1;
    v.Frame();
    EXPECT_EQ(v.FigureFrom(bodies[3]), nullptr);
    // Members are detached from the pictures before those are deleted, so none keeps a handle to a
    // deleted picture.
    for (size_t k = 0; k < 4; ++k) {
      v.members[k]->bodyDC = v.members[k]->bodyMaskDC = nullptr;
      gdi::DeleteDC(bodies[k]);
    }
  });
}

TEST(TownDrawing, ListShopHeaderShowsTheListNumber) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kListShop, 1, 1);
    const std::string name = v.s.shopList->ShopName(town::kListShop);
    for (const auto& [list, tail] : {std::pair{7, "\x81\x40\x82\x6B" "70"}, std::pair{42, "\x82\x6B" "4020"},
                                     std::pair{105, "\x82\x6B" "0050"}}) {
      // Lists 7, 42 and 105 each give a different fixed byte tail after the shop's name at (96,
      // 336).
      v.s.shopNumber = list;
      v.Frame();
      const town::DrawnText* t = v.TextAt(96, 336);
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->text, name + tail) << list;
    }
    ASSERT_NE(v.TextAt(256, 96), nullptr);
    EXPECT_EQ(v.TextAt(256, 96)->text, town::Texts().header);
  });
}

TEST(TownDrawing, StatusStripPagesAndTokens) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, 1, 2, 2);
    v.members[1]->status->hudSlot = 3;
    v.purse(1).money = 4321;
    // Member 0's spirit is 0 of 12345 and its stamina 7 of 80; these show on the second page.
    Status& first = *v.members[0]->status;
    first.spirit = 0;
    first.spiritMax = 12345;
    first.stamina = 7;
    first.staminaMax = 80;
    v.Frame();
    ASSERT_NE(v.TextAt(328, 56), nullptr);
    EXPECT_EQ(v.TextAt(328, 56)->text, "M1");
    ASSERT_NE(v.TextAt(536, 56), nullptr);
    EXPECT_TRUE(v.TextAt(536, 56)->number);
    EXPECT_EQ(v.TextAt(536, 56)->text, "4321");
    // Select switches the page on its push; the strip slides 16 pixels a frame to -640.
    v.Push({0, 0, 0, 0, 1});
    EXPECT_EQ(v.s.hudPage, 1);
    // The slide starts in the frame of the push itself: one step of 16 pixels.
    EXPECT_EQ(v.s.hudSlide, -16);
    // Thirty-nine more frames of 16 pixels each: -16 - 39 × 16 = -640, where the slide stops.
    v.Frames(39);
    EXPECT_EQ(v.s.hudSlide, -640);
    ASSERT_NE(v.TextAt(8, 16), nullptr);
    EXPECT_EQ(v.TextAt(8, 16)->text, "M0");
    // Each digit is noted as its own text cell, as FormatDigitCells builds them, at 16-pixel
    // steps.
    EXPECT_EQ(v.TextAt(168, 56)->text, "00") << "spirit 0 shows its one cell";
    EXPECT_EQ(v.TextAt(248, 56)->text, "50");
    // The maximum has four cells, so 12345 keeps its last four digits 2, 3, 4 and 5 at x 200, 216,
    // 232 and 248.
    EXPECT_EQ(v.TextAt(200, 56)->text, "20") << "12345 shows 2345";
    EXPECT_EQ(v.TextAt(184, 56)->text, "\x81\x5E");
    EXPECT_EQ(v.TextAt(444, 56)->text, "\x81\x5E");
    EXPECT_EQ(v.TextAt(504, 56)->text, "00");
    // The maximum stamina of 80 fills the cells at x 488 and 504.
    EXPECT_EQ(v.TextAt(488, 56)->text, "80");
    // No current chara (null at the visit's start, before the first frame picks one): no second page.
    v.s.currentChara = nullptr;
    v.s.currentPlayer = 5;
    v.log = {};
    town::DrawTownStatusStrip(v.s);
    EXPECT_EQ(v.TextAt(168, 56), nullptr);
    // The open hall outside its token purchase shows tokens on one unmoved page.
    v.s.facility = town::kHall;
    v.s.storySwitch = 1;
    v.purse(0).tokens = 0;
    v.log = {};
    town::DrawTownStatusStrip(v.s);
    ASSERT_NE(v.TextAt(88, 16), nullptr);
    // Zero tokens in seven blank-filled cells leave six blanks and one zero cell, then the token
    // unit.
    EXPECT_EQ(v.TextAt(88, 16)->text, town::FormatDigitCells(0, 7, false) + town::Texts().tokenUnit);
    v.s.modeStep = 5;
    v.log = {};
    town::DrawTownStatusStrip(v.s);
    EXPECT_EQ(v.TextAt(88, 16), nullptr);
    // Put back so the shared stage leaves the open-hall story state behind.
    v.s.storySwitch = 0;
  });
}

TEST(TownDrawing, HomeTalkCharacterInItsOwnColours) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHome, 1, 1);
    // Row 3 must exist, because the face row is read from charaRows[3].
    ASSERT_GT(v.s.charaRows.size(), 3u);
    const uint8_t colours[4][3] = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {100, 110, 120}};
    for (size_t k = 0; k < 4; ++k) v.s.previewColors[k].assign(colours[k], colours[k] + 3);
    v.s.presetChoices = {0, 2, 4, 5};
    // Drawing character 3 recolours the colour table of charaActionDC: preview colour k goes to
    // entry g_paletteIndex[k].
    town::DrawHomeTalkCharacter(v.s, 3);
    std::array<gdi::RGBQUAD, 256> table{};
    // GetDIBColorTable returns the number of entries read; 0 would leave nothing to compare.
    ASSERT_GT(gdi::GetDIBColorTable(v.s.charaActionDC, 0, 256, table.data()), 0u);
    for (size_t k = 0; k < 4; ++k) {
      const gdi::RGBQUAD& e = table[g_paletteIndex[k]];
      EXPECT_EQ((std::array<int, 3>{e.rgbRed, e.rgbGreen, e.rgbBlue}),
                (std::array<int, 3>{colours[k][0], colours[k][1], colours[k][2]}));
    }
    ASSERT_EQ(v.log.figures.size(), 2u);
    const town::DrawnFigure& face = v.log.figures[0];
    EXPECT_EQ(face.y, 146);
    EXPECT_EQ(face.x, 144);
    // Face cells are 16 pixels tall, so the face row is 16 × charaRows[3][0].
    EXPECT_EQ(face.sy, 16 * v.s.charaRows[3][0]);
    const town::DrawnFigure& body = v.log.figures[1];
    EXPECT_EQ(body.picture, v.s.charaActionDC);
    // The 34 × 48 body is drawn from the recoloured picture, 16 pixels below the face's y of 146.
    EXPECT_EQ(body.y, 162);
    EXPECT_EQ(body.width, 34);
    EXPECT_EQ(body.height, 48);
  });
}

}  // namespace town_drawing_test

// The member figures of the preparation screens: a choosing member steps through three body cells and
// bobs by two pixels, a confirmed or taken-back one alternates with the wide cell drawn six pixels left.
#include <gtest/gtest.h>

#include "game/menus/menu_kit.h"
#include "story/preparation_frame.h"
#include "support/idle_chara.h"
#include "support/party_stage.h"

namespace preparation_frame_test {

using partytest::PartyStage;

constexpr gdi::COLORREF kWhite = gdi::RGB(255, 255, 255);

// A body picture whose pixel at (x, y) is RGB(x, y, 9), with an all-black mask: drawn over white, every
// pixel shows where in the picture it came from.
struct CodedBody {
  gdi::HDC body = gdi::CreateCompatibleDC(nullptr), mask = gdi::CreateCompatibleDC(nullptr);
  gdi::HBITMAP bodyBits = gdi::CreateBitmap(160, 60, 1, 32, nullptr), maskBits = gdi::CreateBitmap(160, 60, 1, 32, nullptr);
  CodedBody() {
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 160; ++x) {
        bodyBits->SetPixelValue(x, y, uint32_t(x) << 16 | uint32_t(y) << 8 | 9);
        maskBits->SetPixelValue(x, y, 0);
      }
    gdi::SelectObject(body, bodyBits);
    gdi::SelectObject(mask, maskBits);
  }
  ~CodedBody() {
    gdi::DeleteDC(body);
    gdi::DeleteDC(mask);
    gdi::DeleteObject(bodyBits);
    gdi::DeleteObject(maskBits);
  }
};

TEST(PreparationFrame, FiguresStepThroughTheirCellsAndBob) {
  partytest::WithParty([](PartyStage& p) {
    CodedBody picture;
    testing_support::IdleChara<Chara> member;
    member.bodyDC = picture.body;
    member.bodyMaskDC = picture.mask;
    auto pixel = [&](int x, int y) { return p.s.backDC->bitmap->PixelColor(x, y) & 0xFFFFFF; };
    struct Case {
      int frame, state, left, top, sourceX, width;
    };
    const Case cases[] = {
        {0, 0, 200, 336, 0, 34},   {8, 0, 200, 334, 34, 34},  {16, 0, 200, 336, 0, 34}, {24, 0, 200, 334, 68, 34},
        {0, 1, 200, 336, 0, 34},   {12, 1, 194, 334, 102, 44}, {24, 2, 194, 334, 102, 44},
    };
    for (const Case& c : cases) {
      menukit::FillPanel(p.s, kWhite, 0, 0, 641, 481);
      p.s.modeFrame = c.frame;
      prep::DrawFigure(p.s, member, 200, c.state, 320, 336);
      const std::string at = "frame " + std::to_string(c.frame) + " state " + std::to_string(c.state);
      EXPECT_EQ(pixel(c.left, c.top), gdi::RGB(c.sourceX, 0, 9)) << at;
      EXPECT_EQ(pixel(c.left + c.width - 1, c.top + 47), gdi::RGB(c.sourceX + c.width - 1, 47, 9)) << at;
      EXPECT_EQ(pixel(c.left + c.width, c.top), kWhite) << at;
      EXPECT_EQ(pixel(c.left, c.top - 1), kWhite) << at;
    }
  });
}

}  // namespace preparation_frame_test

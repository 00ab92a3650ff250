// The fighter choice's detail pages and pictures: a save character's values with its party's items,
// the move, item and behaviour pages, and each place's figure, team colour, stepping and weapon.
#include <gtest/gtest.h>

#include "catalogue/item_list.h"
#include "chara/status.h"
#include "duel/fighter_view.h"
#include "duel/list_texts.h"
#include "duel/roster_counts.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "duel_fixture.h"
#include "platform/raster.h"
#include "text/text_table.h"

using duel_fixture::WithGame;
using title_fixture::CountColour;
using title_fixture::kPanel;
using title_fixture::kWhite;

namespace {

// Texts of the current place's lines at x 256 from y 64 down (the list pages), in order.
std::vector<std::string> ListTexts(CScreenStage& s) {
  std::vector<std::string> texts;
  for (const duel::ListLine& line : duel::PlaceLines(s, s.currentPlayer))
    if (line.x == 256 && line.y >= 64) texts.push_back(line.text);
  return texts;
}

const duel::ListLine* LineAt(const std::vector<duel::ListLine>& lines, int32_t x, int32_t y) {
  for (const duel::ListLine& line : lines)
    if (line.x == x && line.y == y) return &line;
  return nullptr;
}

// The first catalogue item of this kind and price.
int32_t ItemOf(const CScreenStage& s, int32_t kind, int32_t price) {
  for (int32_t i = 0; i < ItemList::kItemCount; ++i)
    if (s.itemList->kinds[size_t(i)] == kind && s.itemList->prices[size_t(i)] == price) return i;
  return -1;
}

// One place: the save character of slot 1 (person 0, party 1) whose party's bag holds `bag` and owns
// the positions `owned`; its story row has style 0.
void OneSaveCharacter(CScreenStage& s, const std::vector<int32_t>& bag, const std::vector<int32_t>& owned) {
  s.saveCharaValues = {{}, {{0, 1, 11, 12, 13, 14, 15, 16, 17, 18, 5, 7}}};
  s.saveCharaNames = {{}, {"Saved"}};
  std::vector<uint8_t> moves;
  for (uint8_t m = 0; m < 14; ++m) moves.push_back(m);
  s.saveCharaMoves = {{}, {moves}};
  s.savePlayerBags = {{}, {bag}};
  s.savePlayerOwned = {{}, {owned}};
  s.charaPool.clear();
  s.charaPoolOn.clear();
  s.teamPool.clear();
  s.teamPoolOn.clear();
  s.charaRows.assign(1, std::vector<int16_t>(16, 0));
  s.comStyleRows = {{0, 0, 4, 2}};
  s.comStyleNames = {"Style"};
  s.duelFighterCount = 1;
  s.teamSizes = {1};
  s.placePlayers = {1};
  s.placeFighters = {0};
  s.arenaState.entrantSpecialMoves = {0};
  s.currentPlayer = 0;
  s.modeStep = 12;
}

TEST(DuelFighterView, SaveCharacterPagesShowItsPartysItems) {
  WithGame([](CScreenStage& s) {
    ASSERT_TRUE(s.itemList && s.textTable);
    const int32_t punchItem = ItemOf(s, 0, 500);
    ASSERT_GE(punchItem, 0);
    ASSERT_EQ(s.itemList->kinds[151], 101) << "item 151 doubles what the other items give";
    // Bag order: the punch item before 151; the owned list names 151 first, and a position past the bag.
    OneSaveCharacter(s, {punchItem, 151, 7777}, {1, 0, 9, 2});
    Status preview;
    s.previewStatus = &preview;
    s.listPage = 0;
    std::vector<duel::ListLine> lines = duel::FighterChoiceLines(s);
    ASSERT_NE(LineAt(lines, 240, 64), nullptr);
    EXPECT_EQ(LineAt(lines, 240, 64)->text, duel::texts::Stored("存档设置  ") + "10");
    const std::string blank = duel::texts::Stored("　");
    // 11 + 30 doubled by 151 applied first; spirit 5 doubled and stamina 7 doubled, no items for them.
    EXPECT_EQ(LineAt(lines, 320, 96)->text, blank + blank + blank + "70" + "10");
    EXPECT_EQ(LineAt(lines, 320, 96 + 32)->text, blank + blank + blank + "10" + "20");
    EXPECT_EQ(LineAt(lines, 320, 96 + 32 * 8)->text, blank + blank + blank + "10" + "00");
    EXPECT_EQ(LineAt(lines, 320, 96 + 32 * 9)->text, blank + blank + blank + "10" + "40");
    // Drawn again next frame, the values do not grow.
    lines = duel::FighterChoiceLines(s);
    EXPECT_EQ(LineAt(lines, 320, 96)->text, blank + blank + blank + "70" + "10");
    EXPECT_TRUE(s.itemList->resultLines.empty());
    s.previewStatus = nullptr;

    // Page 1: the first 11 of its 14 moves.
    s.listPage = 1;
    std::vector<std::string> expected;
    for (int32_t m = 0; m < 11; ++m) expected.push_back(s.textTable->SpecialMoveName(m));
    EXPECT_EQ(ListTexts(s), expected);
    // Page 2: owned items in the owned list's order; positions outside the bag or the catalogue skipped.
    s.listPage = 2;
    EXPECT_EQ(ListTexts(s),
              (std::vector<std::string>{s.itemList->names[151], s.itemList->names[size_t(punchItem)]}));
    // Page 3: style name, personality 4, trust 2.
    s.listPage = 3;
    lines = duel::FighterChoiceLines(s);
    EXPECT_EQ(LineAt(lines, 256, 64)->text, "Style");
    EXPECT_EQ(LineAt(lines, 256, 128)->text, duel::texts::Stored("　玻璃心"));
    EXPECT_EQ(LineAt(lines, 256, 196)->text, duel::texts::Stored("　值得信"));
  });
}

TEST(DuelFighterView, DuelCharacterAndTeamMemberPages) {
  WithGame([](CScreenStage& s) {
    OneSaveCharacter(s, {}, {});
    s.saveCharaValues.clear();
    s.duelCharaRows = {{0, 0, 0, 0, 0}};
    s.duelCharaMoves = {{1, 2}};
    s.duelChara2Rows = {std::vector<int16_t>(16, 0)};
    s.duelChara2Effects = {{0, 39, 40, 19}};  // 40 names no item
    s.charaPool = {0, 0};  // a first-table row, then the second table's row 0
    s.charaPoolOn = {true, true};
    s.duelFighterCount = 2;
    s.teamSizes = {2};
    s.placeFighters = {0, 1};
    s.placePlayers = {0, 0};
    s.arenaState.entrantSpecialMoves = {0, 0};
    struct Case {
      int32_t place, page;
      std::vector<std::string> list;  // texts at x 256 from y 64
    };
    const std::string mood = duel::texts::Stored("　　心情"), fickle = duel::texts::Stored("　心情屋");
    s.comStyleRows = {{0, 0, 2, 9}};
    for (const Case& c : {Case{0, 1, {s.textTable->SpecialMoveName(1), s.textTable->SpecialMoveName(2)}},
                          Case{0, 2, {}},
                          Case{1, 2, {s.itemList->names[70], s.itemList->names[109], s.itemList->names[152]}},
                          Case{0, 3, {"Style", mood}},
                          Case{1, 3, {"Style", fickle}}}) {
      s.currentPlayer = c.place;
      s.listPage = c.page;
      EXPECT_EQ(ListTexts(s), c.list) << "place " << c.place << " page " << c.page;
    }

    // A team member has neither moves nor items; a style beyond the table shows nothing.
    s.familyBytes = {{0, 0, 5, 0, 0, 0, 0, 0}};
    s.familyTexts = {{"Member"}};
    s.teamPool = {0};
    s.teamPoolOn = {true};
    s.charaPoolOn = {false, false};
    s.placeFighters = {0, 1};
    s.currentPlayer = 0;
    for (int32_t page : {1, 2, 3}) {
      s.listPage = page;
      EXPECT_TRUE(ListTexts(s).empty()) << page;
    }
  });
}

// What the back buffer shows in a rectangle.
std::vector<uint32_t> Pixels(const CScreenStage& s, int32_t x, int32_t y, int32_t w, int32_t h) {
  std::vector<uint32_t> out;
  for (int32_t j = y; j < y + h; ++j)
    for (int32_t i = x; i < x + w; ++i) out.push_back(s.backBitmap->PixelValue(i, j) & 0xFFFFFF);
  return out;
}

void ClearBack(CScreenStage& s) {
  gdi::HBRUSH brush = gdi::CreateSolidBrush(gdi::RGB(27, 63, 95));
  gdi::HGDIOBJ previousBrush = gdi::SelectObject(s.backDC, brush);
  gdi::HGDIOBJ previousPen = gdi::SelectObject(s.backDC, gdi::GetStockObject(gdi::NULL_PEN));
  gdi::Rectangle(s.backDC, 0, 0, 641, 481);
  gdi::SelectObject(s.backDC, previousPen);
  gdi::SelectObject(s.backDC, previousBrush);
  gdi::DeleteObject(brush);
}

TEST(DuelFighterView, FiguresInTeamColoursStepAndCarryTheirWeapons) {
  WithGame([](CScreenStage& s) {
    ASSERT_GE(s.duelCharaRows.size(), 3u);
    s.saveCharaValues.clear();
    s.teamPoolOn.assign(s.teamPool.size(), false);
    s.charaPool = {0, 1, 2};
    s.charaPoolOn = {true, true, true};
    s.duelChara2Rows.clear();
    s.duelFighterCount = 4;
    s.teamSizes = {2, 2};
    s.placePlayers = {1, 0, 0, 0};
    s.placeFighters = {0, 1, 2, 2};
    s.arenaState.entrantSpecialMoves = {0, 0, 0, 4};
    s.currentPlayer = 1;
    s.listPage = 1;
    const uint32_t blue = 0x233BEF;  // team 1
    auto draw = [&s](int32_t frame) {
      s.modeFrame = frame;
      ClearBack(s);
      duel::DrawFighterChoice(s);
    };
    auto figure = [&s](int32_t p) {
      const duel::PlaceSpot at = duel::SpotOf(p);
      return Pixels(s, at.x, at.y - 18, 34, 66);
    };
    auto at = [&s](int32_t x, int32_t y) { return s.backBitmap->PixelValue(x, y) & 0xFFFFFF; };
    draw(0);
    for (int32_t p = 0; p < 4; ++p) {
      const duel::PlaceSpot spot = duel::SpotOf(p);
      EXPECT_LT(CountColour(at, spot.x, spot.y, 34, 48, kPanel), 34 * 48) << "figure of place " << p;
      EXPECT_LT(CountColour(at, spot.x, spot.y - 16, 32, 16, kPanel), 32 * 16) << "face of place " << p;
      EXPECT_EQ(CountColour(at, spot.x, spot.y, 34, 48, blue) > 0, p >= 2) << "team colour of place " << p;
    }
    // Places 2 and 3 show the same fighter; only place 3 carries the chain, at (X + 18, Y + 10).
    const std::vector<uint32_t> plain = figure(2), armed = figure(3);
    int32_t outside = 0, inside = 0;
    for (int32_t j = 0; j < 66; ++j)
      for (int32_t i = 0; i < 34; ++i) {
        const bool differs = plain[size_t(j * 34 + i)] != armed[size_t(j * 34 + i)];
        const bool inIcon = i >= 18 && i < 34 && j - 18 >= 10 && j - 18 < 42;
        (inIcon ? inside : outside) += differs;
      }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);

    // In a stepping phase the places up to the current one are drawn 2 pixels higher; the rest stand.
    const std::vector<uint32_t> standing0 = figure(0), standing2 = figure(2);
    draw(8);
    EXPECT_NE(figure(0), standing0);
    EXPECT_EQ(figure(2), standing2);
    const duel::PlaceSpot first = duel::SpotOf(0);
    EXPECT_EQ(CountColour(at, first.x, first.y + 46, 34, 2, kPanel), 68) << "the feet left the bottom rows";
    draw(0);
    EXPECT_GT(68 - CountColour(at, first.x, first.y + 46, 34, 2, kPanel), 0);

    // A colour row missing from its table: the place draws no figure and no face.
    s.duelCharaRows[2][7] = 9999;
    draw(0);
    const duel::PlaceSpot third = duel::SpotOf(2);
    EXPECT_EQ(CountColour(at, third.x, third.y - 16, 34, 64, kPanel), 34 * 64);
  });
}

}  // namespace

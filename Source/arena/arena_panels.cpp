// The arena's picture: the frame and its band, the show panels (stage and pits, the column of
// entrants with their figures, faces, names, ratings, odds and special moves, the money, the amount
// and the predictions), then the other screens, and the frame's end.
#include <algorithm>
#include <array>
#include <cstdio>

#include "arena/arena_draw_log.h"
#include "arena/arena_drawing.h"
#include "arena/arena_flow.h"
#include "arena/arena_texts.h"
#include "arena/duel_result.h"
#include "catalogue/calculate_status.h"
#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/chara_colours.h"
#include "chara/objects/weapon_icons.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "play/spawn_fighter.h"
#include "shell/face_graphic.h"
#include "shell/picture_info.h"
#include "shell/weapon_graphic.h"
#include "text/string_chara.h"

namespace arena {

// While this stays null, the draw helpers only draw and log nothing.
ArenaDrawLog* g_arenaDrawLog = nullptr;

namespace draw {

void Text(CScreenStage& s, int font, const std::string& text, int32_t x, int32_t y) {
  if (g_arenaDrawLog) g_arenaDrawLog->texts.push_back({text, font, x, y, false});
  menukit::DrawText(s, menukit::Painter(s.stringCharas, size_t(font)), text, x, y);
}

// The log keeps the full value, but only the low seven digits are drawn: 123456789 draws 3456789.
// Nothing is drawn without a painter for the font.
void Number(CScreenStage& s, int font, int64_t value, int32_t right, int32_t y) {
  if (g_arenaDrawLog) g_arenaDrawLog->texts.push_back({std::to_string(value), font, right, y, true});
  if (StringChara* painter = menukit::Painter(s.stringCharas, size_t(font)))
    painter->DrawNumber(s.backDC, int32_t(value % 10000000), right, y);
}

void Figure(CScreenStage& s, gdi::HDC mask, gdi::HDC picture, int32_t sx, int32_t sy, int32_t w, int32_t h,
            int32_t x, int32_t y) {
  // The figure is logged even when the mask or picture is null; drawing needs both.
  if (g_arenaDrawLog) g_arenaDrawLog->figures.push_back({picture, sx, sy, w, h, x, y});
  if (mask && picture) gdi::BitBltMaskPair(s.backDC, x, y, w, h, mask, picture, sx, sy);
}

const std::string& MoneySign() { return texts::Sign("文"); }
const std::string& DigitMark() { return texts::Sign("￣"); }
const std::string& ChoiceMark() { return texts::Sign("＞"); }

std::string AmountCells(const CScreenStage& s) {
  std::string cells;
  // Reads digit 5 down to digit 0, so the most significant comes first, each value taken mod 10.
  for (int32_t d = kDigitCount - 1; d >= 0; --d) {
    char cell[8];
    std::snprintf(cell, sizeof cell, "%d0", int(tables::ValueAt(s.amountDigits, d)) % 10);
    cells += cell;
  }
  return cells + MoneySign();
}

std::string ServedLabel(const CScreenStage& s) { return menukit::OwnerLabel(s.currentPlayer, s.playerCount); }

namespace {

template <class Rows>
int64_t Cell(const Rows& rows, int64_t row, int64_t column) {
  return int64_t(tables::ValueAt(tables::RowAt(rows, row), column));
}

// 0 in the first and third eighths of the blink, 1 in the second, 2 in the fourth.
int Phase(int32_t modeFrame) {
  // Frames outside 0..31 also give phase 0.
  if (modeFrame >= 8 && modeFrame <= 15) return 1;
  if (modeFrame >= 24 && modeFrame <= 31) return 2;
  return 0;
}

// What the panels show of an entrant: its picture character or family member, colours, face and
// rating.
struct EntrantLook {
  bool story = true;
  int64_t picture = 0, family = 0, member = 0;
  std::array<int64_t, 4> colourRows{};
  int64_t faceRow = 0;
  int64_t rating = 0;
};

EntrantLook LookOf(const CScreenStage& s, size_t e) {
  const ArenaState& a = s.arenaState;
  EntrantLook look;
  // e must index arenaEntrants; ShowPanels keeps it below the entrant count.
  const int64_t n = a.arenaEntrants[e];
  look.story = e < a.entrantIsChara.size() && a.entrantIsChara[e];
  int64_t base = 0, personal = 0, familyRow = 0;
  if (look.story) {
    const int64_t k = play::ReplacePresetCharacter(s, int32_t(n));
    look.picture = k;
    for (size_t c = 0; c < 4; ++c) look.colourRows[c] = Cell(s.charaRows, k, int64_t(7 + c));
    look.faceRow = Cell(s.charaRows, k, 0);
    // As in StoryEntrant, the base comes from n's own row and the rest from the playing character
    // k.
    base = Cell(s.charaRows, n, 1), personal = Cell(s.charaRows, k, 2), familyRow = Cell(s.charaRows, k, 3);
  } else {
    // A number below the base clamps to family 0, member 0. The member also picks the face row.
    const int64_t v = std::max<int64_t>(n - a.familyEntrantBase, 0);
    look.family = v / 20, look.member = v % 20;
    for (size_t c = 0; c < 4; ++c) look.colourRows[c] = Cell(s.familyBytes, look.family, int64_t(4 + c));
    look.faceRow = look.member;
    base = Cell(s.familyBytes, look.family, 0), personal = look.member, familyRow = Cell(s.familyBytes, look.family, 1);
  }
  // The rating sums Calculate over columns 0..9. Without a calculator it stays 0.
  if (s.calculateStatus)
    for (int32_t c = 0; c < 10; ++c)
      look.rating += s.calculateStatus->Calculate(int32_t(base), int32_t(personal), int32_t(familyRow), c);
  return look;
}

// The entrant's colours into the colour tables of the action sheet (with the side colour) and of the
// two face holders.
void Recolour(CScreenStage& s, const EntrantLook& look, size_t e) {
  // Clothes, skin, line and eye colours go to palette indexes 0..3 in that order.
  const std::array<const std::vector<std::vector<uint8_t>>*, 4> tables = {&s.clothesColors, &s.skinColors,
                                                                           &s.lineColors, &s.eyeColors};
  FaceGraphic* faces = s.faceGraphics[0];
  FaceGraphic* familyFaces = s.faceGraphics[4];
  for (gdi::HDC dc : {s.charaActionDC, faces ? faces->holderDC : nullptr, familyFaces ? familyFaces->holderDC : nullptr}) {
    if (!dc) continue;
    // A null DC or one with no colour table is skipped. Only the entries read are written back.
    const unsigned entries = gdi::GetDIBColorTable(dc, 0, 256, s.workColorTable.data());
    if (entries == 0) continue;
    for (size_t c = 0; c < 4; ++c)
      characolours::Put(s.workColorTable, g_paletteIndex[c], tables::ColorAt(*tables[c], look.colourRows[c]));
    // Only the action sheet gets the side colour at palette index 4, and only for entrants the
    // side table covers.
    if (dc == s.charaActionDC && e < characolours::kSideColours.size())
      characolours::Put(s.workColorTable, g_paletteIndex[4], characolours::kSideColours[e]);
    gdi::SetDIBColorTable(dc, 0, entries, s.workColorTable.data());
  }
}

// The weapon beside the figure drawn at (x, y): the cell of the holder's mirrored copy.
void DrawSpecialMove(CScreenStage& s, int32_t choice, int32_t x, int32_t y) {
  struct Spot {
    int32_t dx, dy, secondDx, secondDy;
  };
  // Offsets for moves 1..6. Only move 6 places a second cell away from the figure's corner.
  static constexpr Spot kSpots[6] = {{18, -18, 0, 0}, {18, -30, 0, 0}, {8, 6, 0, 0},
                                     {18, 10, 0, 0},  {8, 6, 0, 0},    {8, 6, 12, -6}};
  if (choice < 1 || choice > 6 || !s.weaponGraphic) return;
  const objcells::WeaponIcon& icon = objcells::kWeaponIcons[size_t(choice - 1)];
  const Spot& at = kSpots[choice - 1];
  // The sheet width mirrors each cell's source x. Cells are drawn at twice their table size, and
  // empty cells are skipped.
  const int32_t sheetWidth = s.pictureInfo[6].bmWidth;
  auto cell = [&](const objcells::Cell& c, int32_t dx, int32_t dy) {
    if (c.w <= 0 || c.h <= 0) return;
    Figure(s, s.weaponMaskDC, s.weaponGraphic->holderDC, objcells::MirroredSourceX(c, sheetWidth), 2 * c.y, 2 * c.w,
           2 * c.h, x + dx, y + dy);
  };
  cell(icon.first, at.dx, at.dy);
  cell(icon.second, at.secondDx, at.secondDy);
}

void DrawEntrant(CScreenStage& s, size_t e) {
  const ArenaState& a = s.arenaState;
  // Entrants 0..3 fill the left column at x 32 and y 48, 144, 240 and 336. Entrants 4..7 repeat
  // those rows at x 432.
  const int32_t X = e <= 3 ? 32 : 432;
  const int32_t Y = e <= 3 ? 96 * int32_t(e) + 48 : 96 * int32_t(e) - 336;
  const int phase = Phase(s.modeFrame);
  const EntrantLook look = LookOf(s, e);
  // The sheets are shared, so each entrant is recoloured right before its figure and face are
  // drawn.
  Recolour(s, look, e);
  // In phases 1 and 2 the figure and face are drawn 2 pixels higher, and the figure's source cell
  // moves 34 pixels per phase.
  const int32_t figureY = phase == 0 ? Y : Y - 2;
  Figure(s, s.charaActionMaskDC, s.charaActionDC, 34 * phase, 0, 34, 48, X, figureY);
  // Story faces come from holder 0 with the face mask, family faces from holder 4 with the
  // follower mask. The face row picks a 16-pixel band.
  FaceGraphic* holder = s.faceGraphics[look.story ? 0 : 4];
  Figure(s, look.story ? s.faceMaskDC : s.followerFaceMaskDC, holder ? holder->holderDC : nullptr, 0,
         int32_t(16 * look.faceRow), 32, 16, X, phase == 0 ? Y - 16 : Y - 18);
  Text(s, kWhite, EntrantName(s, e), X + 48, Y - 16);
  Text(s, kWhite, texts::Gbk("属性值"), X + 48, Y + 16);
  Number(s, kWhite, look.rating, X + 192, Y + 16);
  const int32_t odds = tables::ValueAt(a.singleOdds, int64_t(e));
  // Odds of 10000 or more, that is odds/10 of 1000 or more, are shown in grey.
  Text(s, odds / 10 >= 1000 ? kGrey : kWhite, texts::Gbk("倍率", 4) + OddsText(odds, 3), X + 48, Y + 48);
  DrawSpecialMove(s, tables::ValueAt(a.entrantSpecialMoves, int64_t(e)), X, figureY);
  Number(s, kGreen, int64_t(e) + 1, X, Y - 16);
}

void DrawMoney(CScreenStage& s) {
  Text(s, kWhite, texts::Gbk("　　所带金额　　"), 256, 256);
  // The purse is the serving character's party. Without one it shows 0, and the money sign shares
  // the number's right edge at 384.
  const Party* purse = s.currentChara && s.currentChara->status ? s.currentChara->status->party : nullptr;
  Number(s, kWhite, purse ? purse->money : 0, 384, 288);
  Text(s, kWhite, MoneySign(), 384, 288);
  if (!menukit::BlinkShown(s.modeFrame, true)) return;
  // The blinking label follows the cursor row with the entrant layout, 16 pixels left of that
  // entrant's column.
  const int32_t c = s.cursorY;
  if (c <= 3)
    Text(s, kWhite, ServedLabel(s), 16, 96 * c + 48);
  else
    Text(s, kWhite, ServedLabel(s), 416, 96 * c - 336);
}

void DrawAmount(CScreenStage& s) {
  Text(s, kWhite, AmountCells(s), 288, 352);
  // The digit mark moves 16 pixels left per digit: cursor 0 sits at 368 and cursor 5 at 288, where
  // the cells start.
  if (menukit::BlinkShown(s.modeFrame, true)) Text(s, kWhite, DigitMark(), 368 - 16 * int32_t(s.amountDigitCursor), 368);
  // The choice mark shows only in step 5 once the speech is shown: cursorX 0 puts it at 192 and 1
  // at 384.
  if (s.modeStep == 5 && s.speechShown) Text(s, kWhite, ChoiceMark(), 192 + 192 * s.cursorX, 448);
}

void DrawPredictions(CScreenStage& s) {
  const ArenaState& a = s.arenaState;
  Text(s, kWhite, texts::Gbk("　　预测"), 256, 224);
  Text(s, kWhite, texts::ExpertTitle(a.predictionPage), 304, 256);
  static const char* const kMarks[4] = {"◎", "○", "▲", "×"};
  // Each expert gets a 16-pixel column. Place r marks the entrant with rank r's sign, set 16
  // pixels above that entrant's row, and the current page's expert is pink.
  for (int32_t x = 0; x < int32_t(a.expertCount) && size_t(x) < a.expertPredictions.size(); ++x) {
    const std::vector<uint8_t>& places = a.expertPredictions[size_t(x)];
    for (size_t r = 0; r < 4 && r < places.size(); ++r) {
      const int32_t t = places[r];
      const int font = x == a.predictionPage ? kPink : kWhite;
      if (t <= 3)
        Text(s, font, texts::Sign(kMarks[r]), 160 + 16 * x, 96 * t + 32);
      else
        Text(s, font, texts::Sign(kMarks[r]), 560 + 16 * x, 96 * t - 352);
    }
  }
}

}  // namespace

void ShowPanels(CScreenStage& s) {
  const ArenaState& a = s.arenaState;
  Text(s, kWhite, texts::Gbk("　　场景　　"), 256, 32);
  Text(s, kWhite, tables::NameAt(s.countryNames, s.arenaStageIndex), 256, 64);
  Text(s, kWhite, texts::Gbk("　　坑　　"), 256, 96);
  Text(s, kWhite, a.arenaHasPit ? texts::Gbk("有") : texts::Gbk("没有"), 256, 128);
  // At most eight entrants are drawn. The money shows in steps 2..7, the amount in 3..6 and the
  // predictions in 14.
  for (size_t e = 0; e < a.arenaEntrants.size() && e < 8; ++e) DrawEntrant(s, e);
  if (s.modeStep >= 2 && s.modeStep <= 7) DrawMoney(s);
  if (s.modeStep >= 3 && s.modeStep <= 6) DrawAmount(s);
  if (s.modeStep == 14) DrawPredictions(s);
}

}  // namespace draw

namespace {

bool ShowsPanels(const CScreenStage& s) {
  // Step 0 shows panels only after its first frame, when OpenShow has run.
  return (s.modeStep == 0 && !s.firstFrame) || (s.modeStep >= 2 && s.modeStep <= 7) || s.modeStep == 14;
}

void EndArenaFrame(CScreenStage& s) {
  // The talk and gesture timers count down once per frame and stop at 0.
  if (s.talkCount > 0) --s.talkCount;
  for (int32_t& timer : s.gestureFrames)
    if (timer > 0) --timer;
  menukit::AdvanceBlink(s.modeFrame);
  menukit::EndMenuFrame(s);
}

}  // namespace

void DrawArenaFrame(CScreenStage& s) {
  menukit::BeginPaintedFrame(s);
  // Panel steps fill the band from y 0, others from y 80. Step 0 gets the full band even on its
  // first frame, when no panels are drawn.
  const bool fullBand = s.modeStep == 0 || (s.modeStep >= 2 && s.modeStep <= 7) || s.modeStep == 14;
  menukit::FillPanel(s, gdi::RGB(27, 63, 95), 0, fullBand ? 0 : 80, 641, 401);
  if (ShowsPanels(s)) draw::ShowPanels(s);
  // The other screens are drawn over the panels, and the frame ends after them.
  draw::OtherScreens(s);
  EndArenaFrame(s);
}

}  // namespace arena

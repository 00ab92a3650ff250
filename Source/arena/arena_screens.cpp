// The arena's other screens: the party strip, the options menu with its yes/no prompts, the purchase
// list, the settlement list, the streak table with its amount, the host scene with the participants'
// reactions, the commentator of the prediction page, and the balloons of every step.
#include <algorithm>

#include "arena/arena_drawing.h"
#include "arena/arena_flow.h"
#include "arena/arena_texts.h"
#include "arena/duel_result.h"
#include "catalogue/party.h"
#include "catalogue/shop_list.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"

namespace arena::draw {

namespace {

// Draws every arena screen except the main one, picking the parts for the current mode step in
// OtherScreens at the end. Each part reads the shared CScreenStage: the served participant's
// tickets, the show's odds, the cursors and the host's talk counters. HostFigure and Commentator
// also write those talk counters, and Commentator poses the host character. Positions are screen
// pixels; room pictures are given in half pixels and doubled.
constexpr int32_t kRoomX = 96, kRoomY = 144;

// A cell of a picture given in half pixels, its place measured from the room's corner.
void RoomFigure(CScreenStage& s, gdi::HDC mask, gdi::HDC picture, int32_t sx, int32_t sy, int32_t w, int32_t h,
                int32_t dx, int32_t dy) {
  // Doubles every value. For example, sx 24 and dx 17 take picture x 48 and draw at 96 + 34 = 130.
  Figure(s, mask, picture, 2 * sx, 2 * sy, 2 * w, 2 * h, kRoomX + 2 * dx, kRoomY + 2 * dy);
}

// Each shown character takes one half of a 320-pixel column slid by hudSlide. The column is
// hudSlot / 2; an even slot sits on the upper row (y 16) and an odd slot on the lower (y 56). Slot
// 3 therefore lands at x 320 + hudSlide, y 56.
void PartyStrip(CScreenStage& s) {
  for (Chara* chara : s.stowedCharas) {
    if (!chara || !chara->status) continue;
    const Status& st = *chara->status;
    // Only characters of kind 1 that have a side get a strip.
    if (st.kind != 1 || st.side < 0) continue;
    if (st.hudSlot < 0 && st.hudSlot % 2 != 0) continue;
    const int32_t column = st.hudSlot / 2, y = st.hudSlot % 2 == 0 ? 16 : 56;
    const int32_t left = 320 * column + s.hudSlide;
    Text(s, kWhite, st.name, left + 8, y);
    // A character with no party shows 0.
    Number(s, kWhite, st.party ? st.party->money : 0, left + 216, y);
    Text(s, kWhite, MoneySign(), left + 216, y);
  }
}

// The six rows are 32 pixels apart from y 144, and the served label marks row cursorY.
void OptionsMenu(CScreenStage& s) {
  Text(s, kWhite, texts::Gbk("　　选项　　"), 256, 96);
  static const char* const kRows[6] = {"出场人物", "复式连胜券", "专家预测", "记录", "观看比赛", "退出"};
  for (int32_t r = 0; r < 6; ++r) Text(s, kWhite, texts::Gbk(kRows[r]), 288, 144 + 32 * r);
  Text(s, kWhite, ServedLabel(s), 272, 144 + 32 * s.cursorY);
  // Steps 16 and 21 are the yes/no prompts. The mark appears only once their line is shown, at x
  // 192 for yes (cursorX 0) or 384 for no.
  if ((s.modeStep == 16 || s.modeStep == 21) && s.speechShown)
    Text(s, kWhite, ChoiceMark(), 192 + 192 * s.cursorX, 448);
}

// Both lists belong to the participant being served. A null row means that participant has no
// list.
const std::vector<uint8_t>* ServedCodes(const CScreenStage& s) { return tables::RowAt(s.ticketCodes, s.currentPlayer); }
const std::vector<int32_t>* ServedAmounts(const CScreenStage& s) {
  return tables::RowAt(s.arenaState.ticketAmounts, s.currentPlayer);
}

// A ticket's kind and numbers on row y: the numbers end at `right` (a streak's second at right + 32).
void TicketNumbers(CScreenStage& s, int font, uint8_t code, int32_t kindX, int32_t right, int32_t y) {
  // Codes of 10 and up are streaks whose tens and units are the two entrant numbers, so 13 reads
  // 1ー3. Smaller codes are single tickets on that entrant.
  if (code >= 10) {
    Text(s, font, texts::Gbk("连胜"), kindX, y);
    Number(s, font, code / 10, right, y);
    Text(s, font, texts::Sign("ー"), right, y);
    Number(s, font, code % 10, right + 32, y);
  } else {
    Text(s, font, texts::Gbk("单场"), kindX, y);
    Number(s, font, code, right, y);
  }
}

void PurchaseList(CScreenStage& s) {
  Text(s, kWhite, texts::Gbk("　　购买一览　　"), 224, 96);
  const std::vector<uint8_t>* codes = ServedCodes(s);
  const std::vector<int32_t>* amounts = ServedAmounts(s);
  // The amounts row is looked up with ValueAt, so a missing amounts row still draws.
  if (!codes) return;
  for (size_t k = 0; k < codes->size(); ++k) {
    const int32_t y = 144 + 32 * int32_t(k);
    TicketNumbers(s, kWhite, (*codes)[k], 288, 368, y);
    Number(s, kWhite, tables::ValueAt(amounts, int64_t(k)), 544, y);
    Text(s, kWhite, MoneySign(), 544, y);
  }
}

void SettlementList(CScreenStage& s) {
  const std::vector<uint8_t>* codes = ServedCodes(s);
  const std::vector<int32_t>* amounts = ServedAmounts(s);
  int64_t total = 0;
  if (codes) {
    for (size_t k = 0; k < codes->size(); ++k) {
      const bool won = k < s.ticketWins.size() && s.ticketWins[k];
      // On a drawn fight every ticket is white. Otherwise lost tickets are grey and won tickets
      // blink between pink and white.
      const int font = s.fightDraw ? kWhite : !won ? kGrey : menukit::BlinkShown(s.modeFrame, true) ? kPink : kWhite;
      const int32_t y = 112 + 32 * int32_t(k);
      const int32_t amount = tables::ValueAt(amounts, int64_t(k));
      TicketNumbers(s, font, (*codes)[k], 88, 168, y);
      Number(s, font, amount, 544, y);
      Text(s, font, MoneySign(), 544, y);
      // The total counts won tickets, or every ticket on a draw. For example, 100 won and 50 lost
      // give 100; on a draw they give 150.
      if (s.fightDraw || won) total += amount;
    }
  }
  Text(s, kWhite, texts::Gbk("合计"), 88, 368);
  Number(s, kWhite, total, 544, 368);
  Text(s, kWhite, MoneySign(), 544, 368);
}

void StreakTable(CScreenStage& s) {
  const ArenaState& a = s.arenaState;
  Text(s, kWhite, texts::Gbk("　　复式连胜　　"), 224, 96);
  // At most eight entrants, the most the table has places for.
  const int32_t entrants = std::min<int32_t>(int32_t(a.arenaEntrants.size()), 8);
  // q numbers the pairs in the same row-major order as PairOf and DrawOdds, so pairOdds[q] and
  // cursor q both refer to pair q.
  int32_t q = 0;
  for (int32_t i = 0; i < entrants; ++i) {
    // Entrants 1 to 4 head columns across the top (x 88, 248, 408, 568). From entrant 5 on, the
    // headers step back to the left and down: entrant 5 sits at x 568, y 288.
    if (i <= 3)
      Number(s, kGreen, i + 1, 160 * i + 88, 128);
    else
      Number(s, kGreen, i + 1, 1208 - 160 * i, 32 * i + 160);
    for (int32_t j = i + 1; j < entrants; ++j, ++q) {
      const bool upper = i <= 3;
      const int32_t N = upper ? 160 * i + 40 : 1160 - 160 * i;
      const int32_t O = upper ? 160 * i + 56 : 1176 - 160 * i;
      const int32_t L = upper ? 160 * i + 8 : 1128 - 160 * i;
      // Upper columns list partner j under their header, one row per partner. Lower columns place
      // partner j at y 32j + 160, level with that entrant's own header row.
      const int32_t y = upper ? 128 + 32 * (j - i) : 32 * j + 160;
      Number(s, kPink, j + 1, N, y);
      const int32_t odds = tables::ValueAt(a.pairOdds, q);
      // Odds whose whole part reaches 10000 are drawn grey.
      Text(s, odds / 10 >= 10000 ? kGrey : kWhite, OddsText(odds, 4), O, y);
      if (menukit::BlinkShown(s.modeFrame, true) && q == s.cursorY) Text(s, kWhite, ServedLabel(s), L, y);
    }
  }
  // Steps 9 to 11 are the streak amount entry, its shortfall line and its confirmation.
  if (s.modeStep < 9 || s.modeStep > 11) return;
  Text(s, kWhite, AmountCells(s), 120, 416);
  // Digit 0 is the ones digit, so the mark moves 16 pixels left for each more significant digit.
  if (menukit::BlinkShown(s.modeFrame, true)) Text(s, kWhite, DigitMark(), 200 - 16 * int32_t(s.amountDigitCursor), 432);
  if (s.modeStep == 11 && s.speechShown) Text(s, kWhite, ChoiceMark(), 192 + 192 * s.cursorX, 448);
}

struct PoseCell {
  int32_t sx, sy, w, h, dy;
};
constexpr PoseCell kStanding{0, 448, 23, 32, 45};

// The cell of participant reaction r with t frames left.
PoseCell ReactionCell(int32_t r, int32_t t) {
  // Reaction 1 is set for 40 frames. It shows the cell at x 23 for frames 40–33 and 24–17, and the
  // cell at x 48 for the rest until 0.
  if (r == 1) {
    if (t >= 33 || (t >= 17 && t <= 24)) return {23, 448, 25, 32, 45};
    if (t >= 1) return {48, 448, 25, 32, 45};
    return kStanding;
  }
  // Reaction 2 is set for 20 frames. It steps through cells every four frames and returns the same
  // way: frames 20–17 and 4–1 share one cell, and 16–13 and 8–5 share another.
  if (r == 2) {
    if (t >= 17) return {73, 481, 23, 31, 46};
    if (t >= 13) return {50, 480, 23, 30, 47};
    if (t >= 9) return {73, 453, 23, 28, 49};
    if (t >= 5) return {50, 480, 23, 30, 47};
    if (t >= 1) return {73, 481, 23, 31, 46};
    return kStanding;
  }
  return kStanding;
}

// The idle host blinks through two cells while talkCount is 116 to 113. Talk step 1 moves the
// mouth on frames whose count mod 8 is 1–4, from 17 up. Talk step 2 holds one cell from 17 up.
void HostFigure(CScreenStage& s) {
  int32_t sx = 24, sy = 232;
  const int32_t tc = s.talkCount;
  switch (s.talkStep) {
    case 1:
      if (tc >= 17 && tc % 8 >= 1 && tc % 8 <= 4) sx = 63;
      // When step 1's count runs out, the host returns to idle with a fresh count of 116.
      if (tc <= 0) s.talkStep = 0, s.talkCount = 116;
      break;
    case 2:
      if (tc >= 17) sx = 78, sy = 269;
      // Step 2 loops on a count of 32 and never leaves step 2 here.
      if (tc <= 0) s.talkCount = 32;
      break;
    default:
      if (tc >= 115) sx = 0, sy = 269;
      else if (tc >= 113) sx = 39, sy = 269;
      if (tc <= 0) s.talkCount = 116;
      break;
  }
  RoomFigure(s, s.subCharacterMaskDC, s.subCharacterDC, sx, sy, 39, 37, 17, 1);
}

void Participants(CScreenStage& s) {
  if (s.gestureKinds.empty()) return;
  const int32_t n = ParticipantCount(s);
  for (int32_t p = 1; p <= n; ++p) {
    const PoseCell c = ReactionCell(tables::ValueAt(s.gestureKinds, p - 1), tables::ValueAt(s.gestureFrames, p - 1));
    // Participants stand in a two-by-two grid. Numbers 2 and 4 are 32 half pixels right, and 3 and
    // 4 are 20 lower.
    const int32_t dx = 4 + (p == 2 || p == 4 ? 32 : 0), dy = c.dy + (p >= 3 ? 20 : 0);
    for (Chara* chara : s.stowedCharas) {
      // A participant's figure comes from every stowed character whose side equals the
      // participant's number.
      if (!chara || !chara->status || chara->status->side != p) continue;
      chara->ApplyPalette();
      RoomFigure(s, chara->bodyMaskDC, chara->bodyDC, c.sx, c.sy, c.w, c.h, dx, dy);
    }
  }
}

void HostScene(CScreenStage& s) {
  Text(s, kWhite, s.shopList ? s.shopList->ShopName(s.facility) : std::string(), 96, 336);
  if (s.indoorDC) {
    const int32_t h = s.indoorInfo.bmHeight;
    // Copies the indoor picture's 128-pixel-wide band from x 256 at full height into the room. The
    // host and participants are then drawn over it.
    gdi::StretchBlt(s.backDC, kRoomX, kRoomY, 128, h, s.indoorDC, 256, 0, 128, h, gdi::SRCCOPY);
  }
  HostFigure(s);
  Participants(s);
}

void Commentator(CScreenStage& s) {
  const int32_t page = s.arenaState.predictionPage;
  // frameA is taken before the count is reset, so a count below 1 draws the second frame for that
  // call.
  const bool frameA = s.talkCount % 16 >= 1 && s.talkCount % 16 <= 8;
  if (s.talkCount < 1) s.talkCount = 16;
  struct Picture {
    int32_t sxA, sxB, sy, w, h, x, y;
  };
  static constexpr Picture kPages[4] = {{19, 0, 104, 19, 32, 152, 160},
                                        {39, 0, 0, 39, 37, 144, 156},
                                        {94, 78, 306, 16, 40, 156, 152},
                                        {39, 0, 306, 39, 44, 144, 149}};
  // Pages 0–3 draw fixed pictures whose two frames alternate every eight counts. Page 1 takes its
  // pictures from the quendaltei set.
  if (page >= 0 && page <= 3) {
    const Picture& p = kPages[page];
    const bool quendaltei = page == 1;
    Figure(s, quendaltei ? s.quendalteiMaskDC : s.subCharacterMaskDC, quendaltei ? s.quendalteiDC : s.subCharacterDC,
           2 * (frameA ? p.sxA : p.sxB), 2 * p.sy, 2 * p.w, 2 * p.h, 2 * p.x, 2 * p.y);
    return;
  }
  // Page 4 poses the last character of charas2 in place. It is drawn only when that character and
  // its status exist.
  if (page != 4 || s.charas2.empty() || !s.charas2.back() || !s.charas2.back()->status) return;
  Chara& host = *s.charas2.back();
  Status& st = *host.status;
  st.facing = 0;
  st.movestate = 9;
  st.count = s.talkCount;
  st.screenX = 312.0;
  st.x = 312.0;
  st.y = 384.0;
  host.SelectPose();
  host.Draw(s.backDC);
}

void Balloons(CScreenStage& s) {
  menukit::ShowPendingBalloon(s);
  // Tells the balloon list whether the current line's wait is over, with no wait list counting as
  // over.
  menukit::SpeakBalloons(s, s.balloons, s.speakWait.empty() || s.speakWait[0] == 0);
  menukit::SpeakQuestions(s);
}

}  // namespace

void OtherScreens(CScreenStage& s) {
  const int32_t step = s.modeStep;
  // Menu steps are the options menu (1), the watch prompt and the steps after it (16–18), and the
  // leave prompt and its line (21, 22).
  const bool menu = step == 1 || (step >= 16 && step <= 18) || step == 21 || step == 22;
  const bool strip = menu || (step >= 8 && step <= 13) || step == 15 || step == 19 || step == 20;
  if (strip) PartyStrip(s);
  if (menu) OptionsMenu(s);
  if (step == 15) PurchaseList(s);
  // The settlement list is skipped on the first frame of step 19.
  if (step == 19 && !s.firstFrame) SettlementList(s);
  if (step >= 8 && step <= 13) StreakTable(s);
  if (menu || step == 15 || step == 20) HostScene(s);
  if (step == 14) Commentator(s);
  Balloons(s);
}

}  // namespace arena::draw

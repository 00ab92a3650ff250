// The town's picture: frame and band, the status strip's slide, header and facility name, the
// facility's screen, the room, the person behind the counter with its talk movements, the members with
// their gestures, and the balloons; then the talk and gesture counters.
#include <cstdio>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "catalogue/shop_list.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "play/spawn_fighter.h"
#include "shell/face_graphic.h"
#include "shell/picture_info.h"
#include "text/speak_chara.h"
#include "text/string_chara.h"
#include "town/hall.h"
#include "town/town.h"
#include "town/arena_host.h"
#include "town/home.h"
#include "game/tables/table_lookup.h"
#include "town/town_draw_log.h"
#include "town/town_texts.h"

namespace town {

// Stays null in play; while a test points it at a log, MaskedBlit and DrawTownText append every
// figure and text they draw.
DrawLog* g_townDrawLog = nullptr;

namespace {

// A figure frame in half pixels: source rectangle and place within the room, whose corner is (96, 144).
struct Frame {
  // All six values are in half pixels. DrawFrame doubles them, so kStanding {0, 448, 23, 32, 4,
  // 45} copies the 46 by 64 block at (0, 896) to (104, 234).
  int32_t sx, sy, w, h, dx, dy;
};
constexpr int32_t kRoomX = 96, kRoomY = 144;

void MaskedBlit(CScreenStage& s, gdi::HDC mask, gdi::HDC picture, int32_t sx, int32_t sy, int32_t w, int32_t h,
                int32_t x, int32_t y) {
  // The figure is noted before the picture check, so a test log holds it even when nothing is
  // copied.
  if (g_townDrawLog) g_townDrawLog->figures.push_back({picture, sx, sy, w, h, x, y});
  if (mask && picture) gdi::BitBltMaskPair(s.backDC, x, y, w, h, mask, picture, sx, sy);
}

void DrawFrame(CScreenStage& s, gdi::HDC mask, gdi::HDC picture, const Frame& f) {
  MaskedBlit(s, mask, picture, 2 * f.sx, 2 * f.sy, 2 * f.w, 2 * f.h, kRoomX + 2 * f.dx, kRoomY + 2 * f.dy);
}

// The first value whose threshold the count is above, else the last value.
int32_t ByCount(int32_t tc, std::initializer_list<std::pair<int32_t, int32_t>> above, int32_t otherwise) {
  // Pairs are tried in list order, so the lists keep their thresholds falling. In the clerk's step
  // 1, a count of 50 passes 56 and 52, stops at 48 and gives 32.
  for (const auto& [threshold, value] : above)
    if (tc > threshold) return value;
  return otherwise;
}

// The second frame of a line's talk: above 16 frames left and the count mod 8 in 1..4.
bool TalkBeat(int32_t tc) { return tc > 16 && tc % 8 >= 1 && tc % 8 <= 4; }

// In step 1 the clerk's column runs 16, 32 and 48 up to 64, holds 64 from 44 down to 13, then
// falls back through 48, 32 and 16 to 0. In step 2 it alternates 80 and 0 in six-frame runs down
// to 29, then shows 16, 32, 16. Any other step, and a count of 0, gives 0.
int32_t ClerkSx(int32_t step, int32_t tc) {
  if (step == 1) return ByCount(tc, {{56, 0}, {52, 16}, {48, 32}, {44, 48}, {12, 64}, {8, 48}, {4, 32}, {0, 16}}, 0);
  if (step == 2)
    return ByCount(tc,
                   {{82, 0}, {76, 80}, {70, 0}, {64, 80}, {58, 0}, {52, 80}, {46, 0}, {40, 80}, {34, 0}, {28, 80},
                    {12, 0}, {8, 16}, {4, 32}, {0, 16}},
                   0);
  return 0;
}

// Drawing also moves the host's talk on: step 1 ends in the rest step 0 with 116. CountDown lowers
// that to 115 in the same frame, so the next frames show (0, 269) at 115 and (39, 269) at 114 and
// 113, once every 116 frames.
Frame HostFrame(CScreenStage& s) {
  const int32_t tc = s.talkCount;
  auto at = [](int32_t sx, int32_t sy) { return Frame{sx, sy, 39, 37, 17, 1}; };
  Frame f = at(24, 232);
  if (s.talkStep == 1) {
    if (TalkBeat(tc)) f = at(63, 232);
    if (tc <= 0) s.talkStep = 0, s.talkCount = 116;
  } else {
    if (tc > 114) f = at(0, 269);
    else if (tc > 112) f = at(39, 269);
    if (tc <= 0) s.talkCount = 116;
  }
  return f;
}

Frame A(int32_t sx) { return {sx, 104, 19, 32, 21, 1}; }
Frame B(int32_t sx) { return {sx, 136, 32, 32, 16, 1}; }
constexpr Frame kC{64, 136, 16, 32, 24, 1};
Frame D(int32_t sx) { return {sx, 168, 21, 32, 19, 1}; }
Frame E(int32_t sx) { return {sx, 200, 21, 32, 19, 1}; }

// The dealing, card by card (counts falling): E(0) while the hand goes out, E(21) in the four frames
// before the card lands, E(42) with the bet sound in the frame it lands and for seven frames after.
Frame Deal(int32_t tc, std::initializer_list<int32_t> lands) {
  // Lands fall in order. A card still ahead decides at once, and a card eight or more frames past
  // hands over to the next. With {68, 48, 28, 8}, a count of 50 passes 68 and gets E(21) from 48;
  // once all are past, it gives D(0).
  for (int32_t land : lands) {
    if (tc > land + 4) return E(0);
    if (tc > land) return E(21);
    if (tc == land) {
      // Only the frame whose count equals the land plays the sound, so it plays once per card.
      menukit::PlayEffect(kBetSound);
      return E(42);
    }
    if (tc > land - 8) return E(42);
  }
  return D(0);
}

// Steps 4 and 6 deal and then rest in 5, step 7 rests in 3, and step 1 returns to 0. Resting steps
// restart at 116. Step 2 changes nothing here and shows kC from count 2 down.
Frame HallMasterFrame(CScreenStage& s) {
  const int32_t tc = s.talkCount;
  switch (s.talkStep) {
    case 1: {
      const Frame f = TalkBeat(tc) ? A(19) : A(0);
      if (tc <= 0) s.talkStep = 0, s.talkCount = 116;
      return f;
    }
    case 2:
      if (tc > 56) return A(0);
      if (tc > 54) return A(38);
      if (tc > 52) return A(57);
      // A count of 30 passes 48 down to 34 and stops at 26, giving B(32).
      if (tc > 6) return B(ByCount(tc, {{48, 0}, {44, 32}, {40, 0}, {38, 32}, {34, 0}, {26, 32}}, 0));
      if (tc > 2) return A(0);
      if (tc == 2) menukit::PlayEffect(kBetSound);
      return kC;
    case 4: {
      const Frame f = Deal(tc, {68, 48, 28, 8});
      if (tc <= 0) s.talkStep = 5, s.talkCount = 116;
      return f;
    }
    case 6: {
      const Frame f = Deal(tc, {8});
      if (tc <= 0) s.talkStep = 5, s.talkCount = 116;
      return f;
    }
    case 7: {
      const Frame f = TalkBeat(tc) ? D(21) : D(0);
      if (tc <= 0) s.talkStep = 3, s.talkCount = 116;
      return f;
    }
    case 3:
    case 5: {
      const Frame f = tc > 114 ? D(42) : tc > 112 ? D(63) : D(0);
      if (tc <= 0) s.talkCount = 116;
      return f;
    }
    default: {
      const Frame f = tc > 114 ? A(38) : tc > 112 ? A(57) : A(0);
      if (tc <= 0) s.talkCount = 116;
      return f;
    }
  }
}

// The cards on the hall master's table while the deal runs or rests.
void DrawCards(CScreenStage& s) {
  // Cards already landed, matching Deal: two at a count of 30, and the third appears at 28, its
  // landing frame. They are drawn in full pixels, ten apart from x 140.
  int32_t cards = 0;
  if (s.talkStep == 5 || s.talkStep == 6) cards = 4;
  if (s.talkStep == 4) cards = ByCount(s.talkCount, {{68, 0}, {48, 1}, {28, 2}, {8, 3}}, 4);
  for (int32_t i = 0; i < cards; ++i)
    MaskedBlit(s, s.subCharacterMaskDC, s.subCharacterDC, 126, 400, 6, 10, 140 + 10 * i, 210);
}

void DrawPerson(CScreenStage& s) {
  const int32_t tc = s.talkCount;
  std::optional<Frame> f;
  switch (s.facility) {
    case kHome:
      // The story character of a home talk not yet held stands in the named person's place.
      if (!HomeTalkHeld(s) && HomeTalkSpeaker(s) >= 0) {
        DrawHomeTalkCharacter(s, tables::ValueAt(s.homeTalkCharas, s.eventTalkRow, int16_t(-1)));
        return;
      }
      // With endingTrigger1 set, home shows nobody. Otherwise it uses column 60 while step 1 has 1
      // to 48 frames left, and 40 otherwise.
      if (!s.endingTrigger1) f = Frame{s.talkStep == 1 && tc > 0 && tc <= 48 ? 60 : 40, 0, 20, 28, 22, 8};
      break;
    case kInn: f = Frame{ClerkSx(s.talkStep, tc), 36, 16, 32, 24, 1}; break;
    case kMysteriousPerson: f = Frame{0, 232, 24, 31, 20, 3}; break;
    case kHost: f = HostFrame(s); break;
    case kHall:
      if (s.talkStep >= 4 && s.talkStep <= 6) DrawCards(s);
      f = HallMasterFrame(s);
      break;
    default:
      // This covers facilities 1 to 8 except the inn; other numbers draw no person.
      if (s.facility >= 1 && s.facility <= kListShop) f = Frame{ClerkSx(s.talkStep, tc), 68, 16, 36, 24, 13};
      break;
  }
  if (f) DrawFrame(s, s.subCharacterMaskDC, s.subCharacterDC, *f);
}

constexpr Frame kStanding{0, 448, 23, 32, 4, 45};

// f is the frames left, counted down by CountDown, so each kind plays from its top threshold to 0
// and then stands.
Frame GestureFrame(int32_t kind, int32_t f) {
  switch (kind) {
    case 1:
      if (f > 32 || (f > 16 && f <= 24)) return {23, 448, 25, 32, 4, 45};
      if (f > 0) return {48, 448, 25, 32, 4, 45};
      return kStanding;
    case 2:
      if ((f > 22 && f <= 28) || (f > 0 && f <= 6)) return {0, 480, 23, 32, 4, 45};
      return kStanding;
    case 3:
      if (f > 16) return {73, 481, 23, 31, 4, 46};
      if (f > 12) return {50, 480, 23, 30, 4, 47};
      if (f > 8) return {73, 453, 23, 28, 4, 49};
      if (f > 4) return {50, 480, 23, 30, 4, 47};
      if (f > 0) return {73, 481, 23, 31, 4, 46};
      return kStanding;
    case 4:
      // Five beats of ten frames: the first half of each beat one pose, the second half the other.
      if (f <= 0) return kStanding;
      // For example, f from 41 to 45 gives (23, 480), 36 to 40 gives (96, 480), and anything above
      // 45 gives (96, 480).
      if (f > 45 || (f - 1) / 5 % 2 == 1) return {96, 480, 24, 32, 4, 45};
      return {23, 480, 27, 32, 2, 45};
    case 5:
      if (f > 65) return kStanding;
      if (f > 60) return {24, 512, 24, 32, 4, 40};
      if (f > 37) return {0, 512, 24, 32, 4, 35};
      if (f > 32) return {24, 512, 24, 32, 4, 40};
      if (f > 0) return {96, 480, 24, 32, 4, 45};
      return kStanding;
    default: return kStanding;
  }
}

// An empty gestureKinds, as LeaveFacility leaves it, draws no member.
void DrawMembers(CScreenStage& s) {
  if (s.gestureKinds.empty()) return;
  const int32_t members = MemberCount(s);
  for (int32_t k = 1; k <= members; ++k) {
    const size_t i = size_t(k - 1);
    const int32_t kind = i < s.gestureKinds.size() ? s.gestureKinds[i] : 0;
    const int32_t frames = i < s.gestureFrames.size() ? s.gestureFrames[i] : 0;
    // At home and in the inn, members always stand.
    Frame f = s.facility == kHome || s.facility == kInn ? kStanding : GestureFrame(kind, frames);
    // Members 1 to 4 form a two by two group, 64 pixels across and 40 down; a fifth member takes
    // member 1's place.
    if (k == 2 || k == 4) f.dx += 32;
    if (k == 3 || k == 4) f.dy += 20;
    for (Chara* chara : s.charas) {
      if (!chara || !chara->status || chara->status->side != k) continue;
      // Each body gets its own palette just before it is copied.
      chara->ApplyPalette();
      DrawFrame(s, chara->bodyMaskDC, chara->bodyDC, f);
    }
  }
}

// Only the first two slots speak. A speaker whose wait is 0 draws once more this frame, then is
// deleted and its slot nulled.
void DrawBalloons(CScreenStage& s) {
  for (size_t i = 0; i < 2 && i < s.speakers.size(); ++i) {
    SpeakChara*& speaker = s.speakers[i];
    if (!speaker) continue;
    speaker->Speak(s.backDC, s.speakSpeed, i != 0, s.viewSlide);
    if (i < s.speakWait.size() && s.speakWait[i] == 0) {
      delete speaker;
      speaker = nullptr;
    }
  }
  menukit::SpeakBalloons(s, s.balloons, !s.speakWait.empty() && s.speakWait[0] == 0);
  menukit::SpeakQuestions(s);
}

// Select flips between the two pages, and the strip moves 16 pixels a frame toward -640 times the
// page: 40 frames from 0 to -640.
void SlideStrip(CScreenStage& s, const Controls& in) {
  if (in.selectPushed >= 1) {
    ++s.hudPage;
    if (s.hudPage > 1) s.hudPage = 0;
  }
  const int32_t target = -640 * int32_t(s.hudPage);
  if (s.hudSlide > target)
    s.hudSlide -= 16;
  else if (s.hudSlide < target)
    s.hudSlide += 16;
}

void DrawRoom(CScreenStage& s) {
  if (!s.indoorDC) return;
  // The room sheet holds three 128-pixel columns: 0 for home, inn and the mysterious person, 2 for
  // hall and host, and 1 for the other shops.
  const int32_t column = s.facility == kHome || s.facility == kInn || s.facility == kMysteriousPerson ? 0
                         : s.facility == kHall || s.facility == kHost                                ? 2
                                                                                                      : 1;
  const int32_t h = s.indoorInfo.bmHeight;
  gdi::StretchBlt(s.backDC, kRoomX, kRoomY, 128, h, s.indoorDC, 128 * column, 0, 128, h, gdi::SRCCOPY);
}

void CountDown(CScreenStage& s) {
  // Counts stop at 0. This runs after the person is drawn, so HostFrame and HallMasterFrame see 0
  // and reset first.
  if (s.talkCount > 0) --s.talkCount;
  for (int32_t& frames : s.gestureFrames)
    if (frames > 0) --frames;
}

}  // namespace

void DrawTownText(CScreenStage& s, const std::string& text, int32_t x, int32_t y) {
  if (g_townDrawLog) g_townDrawLog->texts.push_back({text, x, y});
  menukit::DrawText(s, menukit::Painter(s.stringCharas, 0), text, x, y);
}

void DrawFacilityHeader(CScreenStage& s) {
  DrawTownText(s, Texts().header, 256, 96);
  std::string name = s.shopList ? s.shopList->ShopName(s.facility) : std::string();
  if (s.facility == kListShop) {
    // A negative list number shows as 0.
    const int32_t n = s.shopNumber < 0 ? 0 : s.shopNumber;
    // A one-digit list gets a blank cell before the mark, so the name is always three cells
    // longer.
    name += n < 10 ? kBlankCell + kListMark : kListMark;
    char cell[8];
    if (n >= 10) {
      // Each digit goes in as its character followed by '0': list 7 adds blank, mark and "70", and
      // list 23 adds mark, "20" and "30". Hundreds are dropped.
      std::snprintf(cell, sizeof cell, "%d0", n / 10 % 10);
      name += cell;
    }
    std::snprintf(cell, sizeof cell, "%d0", n % 10);
    name += cell;
  }
  DrawTownText(s, name, 96, 336);
}

void DrawHomeTalkCharacter(CScreenStage& s, int32_t row) {
  const int32_t p = play::ReplacePresetCharacter(s, row);
  // The story character's four colours into the action sheet's and the face sheet's colour tables.
  FaceGraphic* faces = s.faceGraphics[0];
  for (gdi::HDC dc : {s.charaActionDC, faces ? faces->holderDC : nullptr}) {
    if (!dc) continue;
    // Read, patch and write back. Only the four entries named by g_paletteIndex change; a colour
    // shorter than three bytes, or an index past the table, is skipped.
    const unsigned entries = gdi::GetDIBColorTable(dc, 0, 256, s.workColorTable.data());
    for (size_t k = 0; k < 4; ++k) {
      const std::vector<uint8_t>& colour = s.previewColors[k];
      const unsigned index = g_paletteIndex[k];
      if (colour.size() < 3 || index >= entries) continue;
      s.workColorTable[index].rgbRed = colour[0];
      s.workColorTable[index].rgbGreen = colour[1];
      s.workColorTable[index].rgbBlue = colour[2];
    }
    if (entries > 0) gdi::SetDIBColorTable(dc, 0, entries, s.workColorTable.data());
  }
  // The first value of row p gives the face's row in the face sheet; it is 0 when p or the row is
  // missing.
  const int32_t faceRow = p >= 0 && size_t(p) < s.charaRows.size() && !s.charaRows[size_t(p)].empty()
                              ? s.charaRows[size_t(p)][0]
                              : 0;
  // The 32 by 16 face goes at (144, 146) and the 34 by 48 figure just below at (144, 162), both in
  // full pixels.
  if (faces) MaskedBlit(s, s.faceMaskDC, faces->holderDC, 0, 16 * faceRow, 32, 16, 144, 146);
  MaskedBlit(s, s.charaActionMaskDC, s.charaActionDC, 0, 0, 34, 48, 144, 162);
}

void DrawTownFrame(CScreenStage& s, const Controls& in) {
  // Strip, header and facility screen are drawn first, then room, person, members and balloons on
  // top. CountDown runs last, so every draw this frame saw the same counts.
  menukit::BeginMenuFrame(s);
  SlideStrip(s, in);
  DrawTownStatusStrip(s);
  DrawFacilityHeader(s);
  if (IsShopCounter(s.facility)) DrawShopGoods(s);
  if (s.facility == kHome) DrawHomeScreen(s);
  if (s.facility == kHost) DrawHostScreen(s);
  if (s.facility == kHall) DrawHallScreen(s);
  DrawRoom(s);
  DrawPerson(s);
  DrawMembers(s);
  DrawBalloons(s);
  CountDown(s);
}

}  // namespace town

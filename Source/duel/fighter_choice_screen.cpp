// The fighter choice's drawing: every place with its owner, figure, face, name, total and weapon, and
// the current place's fighter in detail on one of four pages.
#include <array>
#include <numeric>

#include "duel/fighter_view.h"
#include "duel/list_texts.h"
#include "duel/roster.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "game/screen_stage.h"
#include "text/string_chara.h"

namespace duel {

namespace {

constexpr std::array<const char*, 9> kOwners = {"ＣＯＭ　", "１Ｐ　　", "２Ｐ　　", "３Ｐ　　", "４Ｐ　　",
                                                "５Ｐ　　", "６Ｐ　　", "７Ｐ　　", "８Ｐ　　"};
constexpr std::array<const char*, 10> kAttributes = {"拳头", "脚踢", "武器", "投掷", "敏捷",
                                                     "跳跃", "格挡", "防御", "气力", "体力"};

void HeaderLines(const CScreenStage& s, std::vector<ListLine>& lines) {
  switch (s.listPage) {
    case 0:
      lines.push_back({texts::Kept("　　人物能力　　"), 240, 32, 0});
      for (int32_t c = 0; c < 10; ++c) lines.push_back({texts::Kept(kAttributes[size_t(c)]), 240, 96 + 32 * c, 0});
      break;
    case 1: lines.push_back({texts::Kept("　　技能　　"), 240, 32, 0}); break;
    case 2: lines.push_back({texts::Kept("　　特殊　　"), 256, 32, 0}); break;
    case 3:
      lines.push_back({texts::Kept("　　ＡＩ　　"), 256, 32, 0});
      lines.push_back({texts::Kept("空"), 336, 64, 0});
      lines.push_back({texts::Kept("　　性格　　"), 256, 96, 0});
      lines.push_back({texts::Kept("　　信赖度　　"), 256, 160, 0});
      break;
    default: break;
  }
}

}  // namespace

std::vector<ListLine> PlaceLines(CScreenStage& s, int32_t p) {
  std::vector<ListLine> lines;
  if (p < 0 || p >= s.duelFighterCount || size_t(p) >= s.placeFighters.size()) return lines;
  const PlaceSpot spot = SpotOf(p);
  if (p == s.currentPlayer && s.modeFrame >= 16) lines.push_back({texts::Cursor(), spot.x - 16, spot.y, 0});
  const int32_t owner = size_t(p) < s.placePlayers.size() ? s.placePlayers[size_t(p)] : 0;
  const char* label = owner >= 0 && size_t(owner) < kOwners.size() ? kOwners[size_t(owner)] : kOwners[0];
  const Fighter f = ResolveFighter(s, s.placeFighters[size_t(p)]);
  lines.push_back({texts::Kept(label) + FighterName(s, f), spot.tx, spot.y, 0});
  const std::array<int32_t, 10> a = FighterAttributes(s, f);
  const int32_t total = std::accumulate(a.begin(), a.end(), 0) + SaveItemBonus(s, f);
  const std::string totalLabel =
      f.kind == FighterKind::Save ? texts::Kept("能力值") : texts::Stored("能力  ", 6);
  lines.push_back({totalLabel + texts::NumberCells(total, 6), spot.tx, spot.y + 32, 0});
  if (p == s.currentPlayer) DetailLines(s, f, a, lines);
  return lines;
}

std::vector<ListLine> FighterChoiceLines(CScreenStage& s) {
  std::vector<ListLine> lines;
  HeaderLines(s, lines);
  for (int32_t p = 0; p < s.duelFighterCount && size_t(p) < s.placeFighters.size(); ++p) {
    std::vector<ListLine> place = PlaceLines(s, p);
    lines.insert(lines.end(), place.begin(), place.end());
  }
  return lines;
}

void DrawFighterChoice(CScreenStage& s) {
  std::vector<ListLine> header;
  HeaderLines(s, header);
  DrawLines(s, header);
  for (int32_t p = 0; p < s.duelFighterCount && size_t(p) < s.placeFighters.size(); ++p) {
    DrawPlaceFigure(s, p);
    DrawLines(s, PlaceLines(s, p));
    DrawPlaceWeapon(s, p);
  }
}

}  // namespace duel

// The fighter choice's drawing: every place with its owner, name and total, and the current place's
// fighter in detail on one of four pages.
#include <array>
#include <numeric>

#include "duel/list_texts.h"
#include "duel/roster.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "game/screen_stage.h"
#include "text/string_chara.h"

namespace duel {

namespace {

// Indexed by a place's owner: 0 is the computer and 1 to 8 a player. An owner outside 0..8 falls
// back to entry 0 in FighterChoiceLines.
constexpr std::array<const char*, 9> kOwners = {"ＣＯＭ　", "１Ｐ　　", "２Ｐ　　", "３Ｐ　　", "４Ｐ　　",
                                                "５Ｐ　　", "６Ｐ　　", "７Ｐ　　", "８Ｐ　　"};
// The ten row labels of page 0, one row every 32 pixels from y 96. They are in the same order as
// the array FighterAttributes returns.
constexpr std::array<const char*, 10> kAttributes = {"拳头", "脚踢", "武器", "投掷", "敏捷",
                                                     "跳跃", "格挡", "防御", "气力", "体力"};

// Writes the fixed texts of the current list page; a page outside 0..3 gets none. Page 0 labels
// the rows that FighterChoiceLines fills with the current fighter's values at x 320.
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

std::vector<ListLine> FighterChoiceLines(const CScreenStage& s) {
  std::vector<ListLine> lines;
  HeaderLines(s, lines);
  // Stops at the shorter of duelFighterCount and placeFighters, so a list the choice page has not
  // yet resized draws only the entries it has.
  for (int32_t p = 0; p < s.duelFighterCount && size_t(p) < s.placeFighters.size(); ++p) {
    const bool left = p < 4;
    // Places 0 to 3 go down the left column at 48 + 96p. Places 4 to 7 start again at the top of
    // the right column: place 4 gives 96·4 − 336 = 48, the same y as place 0.
    const int32_t y = left ? 96 * p + 48 : 96 * p - 336, tx = left ? 80 : 480;
    // The cursor is drawn only while modeFrame is 16 or more, which makes it blink.
    if (p == s.currentPlayer && s.modeFrame >= 16) lines.push_back({texts::Cursor(), left ? 16 : 416, y, 0});
    const int32_t owner = size_t(p) < s.placePlayers.size() ? s.placePlayers[size_t(p)] : 0;
    const char* label = owner >= 0 && size_t(owner) < kOwners.size() ? kOwners[size_t(owner)] : kOwners[0];
    const Fighter f = ResolveFighter(s, s.placeFighters[size_t(p)]);
    lines.push_back({texts::Kept(label) + FighterName(s, f), tx, y, 0});
    const std::array<int32_t, 10> a = FighterAttributes(s, f);
    // The shown total is the ten attributes plus the save item bonus. For a fighter that is not a
    // save character, this can differ from its detail rows, which double the last two values.
    const int32_t total = std::accumulate(a.begin(), a.end(), 0) + SaveItemBonus(s, f);
    const std::string totalLabel =
        f.kind == FighterKind::Save ? texts::Kept("能力值") : texts::Stored("能力  ", 6);
    lines.push_back({totalLabel + texts::NumberCells(total, 6), tx, y + 32, 0});
    // Save characters get their page-0 values from DetailLines through their party's items, so
    // this list leaves them out.
    if (p == s.currentPlayer && s.listPage == 0 && f.kind != FighterKind::Save) {
      lines.push_back({texts::Kept(f.kind == FighterKind::TeamMember ? "角色" : "人物"), 240, 64, 0});
      for (int32_t c = 0; c < 10; ++c)
        lines.push_back({texts::NumberCells(a[size_t(c)] * (c >= 8 ? 2 : 1), 5), 320, 96 + 32 * c, 0});
    }
  }
  return lines;
}

// The lines are rebuilt from the stage state on every draw, so nothing is cached between frames.
void DrawFighterChoice(CScreenStage& s) { DrawLines(s, FighterChoiceLines(s)); }

}  // namespace duel

#include "scene/ending_hints.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "chara/actions/growth.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "text/text_table.h"

namespace scene {
// File-local tables and helpers, in a namespace of their own so that no other file of the folder
// compiled in the same batch meets their names.
namespace hint_page {

// Hidden characters 1 to 6 (character rows 10 to 15), by surname. Hidden character k joins once the
// best ending value reaches 7 - k.
constexpr std::array<const char*, 6> kHiddenSurnames = {"欧阳", "上官", "慕容", "东方", "诸葛", "南宫"};

struct StoredHint {
  const char* utf8;
  size_t storedLength;  // GBK bytes, trailing blanks included
};

// The technique hints: row (r - 3) / 8 gives the template, column (r - 3) % 8 the move of that
// attribute's learning group.
constexpr std::array<StoredHint, 10> kTechniqueTemplates = {{
    {"拳力突出的话　容易学会！", 44},
    {"脚力突出的话　容易学会！", 44},
    {"武器突出的话　容易学会！", 42},
    {"投掷突出的话　容易学会！", 46},
    {"敏捷突出的话　容易学会！", 46},
    {"跳跃突出的话　容易学会！", 42},
    {"格挡突出的话　容易学会！", 46},
    {"防御突出的话　容易学会！", 50},
    {"气力突出的话　容易学会！", 46},
    {"体力突出的话　容易学会！", 48},
}};
constexpr int32_t kFirstTechniqueHint = 3;
constexpr int32_t kAllocationHint = 83;

// A challenge: the name of special move `move` without its blanks, or `lead` when move is -1, then
// `tail`.
struct Challenge {
  int16_t move;
  const char* lead;
  const char* tail;
};
constexpr std::array<Challenge, 14> kChallenges = {{
    {1, "", "　连续打倒"},
    {0, "", "　一分钟之内打倒了"},
    {9, "", "　"},
    {19, "", "　打倒了"},
    {20, "", "　无视防御连击"},
    {-1, "", "１分钟之内　不使用武器　连发Qado术５０次！"},
    {27, "", "　连发"},
    {39, "", "　ＭＡＸ状态同时击中"},
    {28, "", "　连发５次直至弹起来！"},
    {2, "", "　打倒全部使用武器的敌人！"},
    {-1, "碎岩千钧", "　合计造成３０００伤害！"},
    {11, "", "　１分钟之内５００伤害！"},
    {8, "", "　空中连发２０次！"},
    {-1, "旋风连脚", "　在地面１分钟之内连发５次！"},
}};

std::string StoredGbk(const StoredHint& text) {
  std::string bytes = enc::Gbk(text.utf8);
  if (bytes.size() > text.storedLength) {
    std::fprintf(stderr, "hint text longer than its place: %s\n", text.utf8);
    std::abort();
  }
  bytes.resize(text.storedLength, ' ');
  return bytes;
}

std::string MoveName(const CScreenStage& s, int32_t id) {
  return s.textTable ? s.textTable->SpecialMoveName(id) : TextTable().SpecialMoveName(id);
}

std::string WithoutTrailingBlanks(std::string text) {
  // A GBK second byte is never 0x20, so every trailing blank is a whole character.
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The line for hidden characters 7 - c to 6 - p, when the raise of the record from p to c is one of
// the 21 that make hidden characters available.
std::string UnlockLine(std::uint8_t c, std::uint8_t p) {
  static const std::string everyone = enc::Gbk("隐藏人物　大家都登场了哦！");
  static const std::string after = enc::Gbk("　");
  static const std::string tail = enc::Gbk("登场了哦！");
  static const std::array<std::string, 6> surnames = [] {
    std::array<std::string, 6> gbk;
    for (size_t k = 0; k < gbk.size(); ++k) gbk[k] = enc::Gbk(kHiddenSurnames[k]);
    return gbk;
  }();
  if (c == 6 && p == 0) return everyone;
  std::string line;
  for (int32_t k = 7 - c; k <= 6 - p; ++k) line += surnames[size_t(k - 1)] + after;
  return line + tail;
}

std::string RandomHint(const CScreenStage& s, std::int32_t r) {
  static const std::array<std::string, 3> potions = {
      enc::Gbk("神奇药水的效果１　属性上升"),
      enc::Gbk("神奇药水的效果２　气力或者体力回复"),
      enc::Gbk("神奇药水的效果３　任意装备１００％发动"),
  };
  static const std::string allocation = enc::Gbk("调配为０时　有容易记住的技能！");
  static const std::array<std::string, 10> templates = [] {
    std::array<std::string, 10> gbk;
    for (size_t row = 0; row < gbk.size(); ++row) gbk[row] = StoredGbk(kTechniqueTemplates[row]);
    return gbk;
  }();
  if (r >= 0 && r < kFirstTechniqueHint) return potions[size_t(r)];
  if (r == kAllocationHint) return allocation;
  if (r < kFirstTechniqueHint || r > kAllocationHint) return {};  // no hint has this number
  const size_t row = size_t(r - kFirstTechniqueHint) / 8;
  const size_t column = size_t(r - kFirstTechniqueHint) % 8;
  return MoveName(s, fighteractions::kMoveGroups[row][column]) + templates[row];
}

std::string ChallengeText(const CScreenStage& s, std::uint8_t index) {
  struct Converted {
    std::string lead, tail;
  };
  static const std::array<Converted, 14> texts = [] {
    std::array<Converted, 14> gbk;
    for (size_t k = 0; k < gbk.size(); ++k) gbk[k] = {enc::Gbk(kChallenges[k].lead), enc::Gbk(kChallenges[k].tail)};
    return gbk;
  }();
  if (index >= kChallenges.size()) return {};
  const int16_t move = kChallenges[index].move;
  return (move >= 0 ? WithoutTrailingBlanks(MoveName(s, move)) : texts[index].lead) + texts[index].tail;
}

// The comments on a finished play, in the order they are tested.
enum Comment : size_t {
  kSoloFive,
  kSoloFour,
  kSoloThree,
  kSix,
  kFive,
  kFour,
  kThree,
  kBelowThree,
  kCommentCount
};
const std::string& CommentText(Comment which) {
  static const std::array<std::string, kCommentCount> texts = {
      enc::Gbk("漂亮！以这个气势！"),
      enc::Gbk("真不愧是…！　但是还有更厉害的…你一定能赢的！"),
      enc::Gbk("下一次再看更加困难的吧！"),
      enc::Gbk("太棒了…！　以更厉害的为目标吧！"),
      enc::Gbk("不带任何同伴　一个人消灭所有敌人吧！"),
      enc::Gbk("还挺厉害的呢！"),
      enc::Gbk("请输入　ぬらりもへ　这个名字吧！"),
      enc::Gbk("请输入　そよぎくれ　这个名字吧！"),
  };
  return texts[which];
}

}  // namespace hint_page

std::string ChooseHintLine(const CScreenStage& s, std::uint8_t c, std::uint8_t p, std::int32_t r) {
  if (p < c && c <= 6) return hint_page::UnlockLine(c, p);
  return hint_page::RandomHint(s, r);
}

std::string ChooseClosingComment(const CScreenStage& s) {
  using hint_page::CommentText;
  if (g_soloPlay) {
    switch (g_lowestDifficulty) {
      case 6: return hint_page::ChallengeText(s, s.challengeIndex);
      case 5: return CommentText(hint_page::kSoloFive);
      case 4: return CommentText(hint_page::kSoloFour);
      case 3: return CommentText(hint_page::kSoloThree);
      default: break;
    }
  }
  switch (g_lowestDifficulty) {
    case 6: return CommentText(hint_page::kSix);
    case 5: return CommentText(hint_page::kFive);
    case 4: return CommentText(hint_page::kFour);
    case 3: return CommentText(hint_page::kThree);
    default: return CommentText(hint_page::kBelowThree);
  }
}

}  // namespace scene

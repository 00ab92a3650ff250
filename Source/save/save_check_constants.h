// The fixed numbers of a save file's check line: the step constants and the name-character table.
// Every file the game has written depends on them, so they change only together with a conversion of
// existing files; tests/save pins them with test vectors. A multiplying step uses a factor k × v + c
// with k even and c odd: the factor is odd for every input, so it is never 0 and never loses the
// earlier inputs.
#pragma once
#include <array>
#include <cstdint>

namespace savecheck {

// One step on an accumulator: add or multiply by k × v + c (32-bit, wrapping).
struct Step {
  uint32_t k;
  uint32_t c;
};

// --- First number: one block per character line (party lines, then outsider lines) ---
inline constexpr std::array<Step, 5> kCharaLead = {{{3, 0}, {5, 0}, {7, 0}, {11, 0}, {13, 0}}};  // add
inline constexpr Step kThrow{2, 17};                                                           // multiply
inline constexpr Step kAgility{17, 0};                                                         // add
inline constexpr Step kJump{4, 19};                                                            // multiply
inline constexpr Step kGuard{19, 0};                                                           // add
inline constexpr std::array<Step, 3> kDefenceSpiritStamina = {{{6, 23}, {8, 29}, {10, 31}}};    // multiply
inline constexpr Step kSpiritNow{23, 0};                                                       // add
inline constexpr Step kStaminaNow{1, 37};                                                      // add
// growth[0..9], experience, heldKind and the four orders: add each.
inline constexpr std::array<Step, 16> kCharaTail = {{{41, 43},
                                                     {47, 53},
                                                     {59, 61},
                                                     {67, 71},
                                                     {73, 79},
                                                     {83, 89},
                                                     {97, 101},
                                                     {103, 107},
                                                     {109, 113},
                                                     {127, 131},
                                                     {137, 139},
                                                     {149, 151},
                                                     {157, 163},
                                                     {167, 173},
                                                     {179, 181},
                                                     {191, 193}}};
inline constexpr Step kOnMove{197, 199};    // add, every item
inline constexpr Step kOffMove{12, 211};    // multiply, every item
inline constexpr Step kCharaLine{2, 223};   // multiply by the line's position

// --- First number: one block per party line ---
inline constexpr Step kMoney{227, 229};      // add
inline constexpr Step kTokens{233, 239};     // add
inline constexpr Step kBag{14, 241};         // multiply, every item
inline constexpr Step kOwned{16, 251};       // multiply, every item
inline constexpr Step kBank{257, 263};       // add
inline constexpr Step kStorage{18, 269};     // multiply, every item
inline constexpr Step kPartyLine{2, 271};    // multiply by the line's position

// --- First number: the other sections ---
inline constexpr Step kEquipOn{277, 281};   // add, every item
inline constexpr Step kEquipOff{283, 293};  // add, every item
// The twelve settings: odd positions (1, 3, ...) multiply, even ones add.
inline constexpr std::array<Step, 12> kSettings = {{{20, 307},
                                                    {311, 313},
                                                    {22, 317},
                                                    {331, 337},
                                                    {24, 347},
                                                    {349, 353},
                                                    {26, 359},
                                                    {367, 373},
                                                    {28, 379},
                                                    {383, 389},
                                                    {30, 397},
                                                    {401, 409}}};
// The four presets: multiply, add, multiply, add.
inline constexpr std::array<Step, 4> kPresets = {{{32, 419}, {421, 431}, {34, 433}, {439, 443}}};
inline constexpr Step kStage{36, 449};  // multiply
inline constexpr Step kArea{457, 461};  // add
inline constexpr std::array<Step, 5> kEventValues = {{{463, 467}, {479, 487}, {491, 499}, {503, 509}, {521, 523}}};
inline constexpr Step kProgress1{541, 547};      // add
inline constexpr Step kProgress2{38, 557};       // multiply
inline constexpr Step kProgressBytes{40, 563};   // multiply
inline constexpr Step kSwitches{569, 571};       // add
inline constexpr Step kDefeated{577, 587};       // add
inline constexpr Step kFamilySteps{593, 599};    // add
inline constexpr Step kProgress3{601, 607};      // add
inline constexpr Step kExpand{42, 613};          // multiply

// --- Second number (party lines only, then a few others) ---
inline constexpr Step kNameLength{1, 617};                                                   // add
inline constexpr std::array<Step, 4> kSecondLead = {{{619, 0}, {631, 0}, {641, 0}, {643, 0}}};  // add
inline constexpr Step kSecondJump{44, 647};                                                  // multiply
inline constexpr Step kSecondGuard{653, 0};                                                  // add
inline constexpr std::array<Step, 2> kSecondSpiritStamina = {{{46, 659}, {48, 661}}};          // multiply
inline constexpr Step kSecondSpiritNow{673, 0};                                              // add
inline constexpr Step kSecondStaminaNow{50, 677};                                            // multiply
inline constexpr std::array<Step, 4> kSecondGrowth = {{{683, 691}, {701, 709}, {719, 727}, {733, 739}}};  // add
inline constexpr Step kSecondGrowth7{52, 743};     // multiply
inline constexpr Step kSecondGrowth9{751, 757};    // add
inline constexpr Step kSecondExperience{54, 761};  // multiply
inline constexpr Step kSecondOnMove{769, 773};     // add, every item
inline constexpr Step kSecondMoney{787, 797};      // add
inline constexpr Step kSecondBag{56, 809};         // multiply, every item
inline constexpr Step kSecondEquipOn{58, 811};     // multiply, every item
// Settings 1, 2, 5, 6 and 8: multiply, add, multiply, add, add.
inline constexpr std::array<Step, 5> kSecondSettings = {{{60, 821}, {823, 827}, {62, 829}, {839, 853}, {857, 859}}};
inline constexpr Step kSecondArea{863, 877};  // add

// --- Third number ---
inline constexpr Step kThirdMinorTotal{881, 883};                                   // add
inline constexpr std::array<Step, 2> kThirdDefenceSpirit = {{{64, 887}, {66, 907}}};  // multiply
inline constexpr Step kThirdFinal{911, 919};                                        // k × first + acc + c

// --- Name characters ---
// 157 two-byte codes (Shift-JIS): 80 hiragana, 26 full-width capitals, 10 full-width digits, 20 marks
// with the lead byte 0x81, 3 more double-byte characters and 18 pairs of ASCII characters. An entry
// either adds its constant or multiplies by it; a piece matching no entry adds kDefaultAddend.
struct NameCharacter {
  uint8_t lead;
  uint8_t trail;
  bool multiply;
  uint32_t constant;
};

inline constexpr uint32_t kDefaultAddend = 4099;
inline constexpr size_t kNameCharacterCount = 157;

inline constexpr std::array<NameCharacter, kNameCharacterCount> MakeNameCharacters() {
  constexpr char kAsciiPairs[18][3] = {"  ", "..", "!!", "??", "AA", "BB", "CC", "DD", "EE",
                                       "FF", "GG", "HH", "II", "JJ", "KK", "LL", "MM", "NN"};
  std::array<NameCharacter, kNameCharacterCount> table{};
  size_t n = 0;
  auto add = [&](uint8_t lead, uint8_t trail) {
    // Odd positions below 145 multiply (72 entries), all others add (85 entries); factors are odd.
    const bool multiply = n % 2 == 1 && n < 145;
    table[n] = {lead, trail, multiply, multiply ? uint32_t(2 * n + 3) : uint32_t(1009 + 37 * n)};
    ++n;
  };
  for (int t = 0x9F; t < 0x9F + 80; ++t) add(0x82, uint8_t(t));     // hiragana
  for (int t = 0x60; t <= 0x79; ++t) add(0x82, uint8_t(t));         // Ａ..Ｚ
  for (int t = 0x4F; t <= 0x58; ++t) add(0x82, uint8_t(t));         // ０..９
  for (int t = 0x40; t < 0x40 + 20; ++t) add(0x81, uint8_t(t));     // blank and marks
  for (int t = 0x94; t <= 0x96; ++t) add(0x83, uint8_t(t));         // ヴ ヵ ヶ
  for (const auto& pair : kAsciiPairs) add(uint8_t(pair[0]), uint8_t(pair[1]));
  return table;
}

inline constexpr std::array<NameCharacter, kNameCharacterCount> kNameCharacters = MakeNameCharacters();

}  // namespace savecheck

// The town (mode 50): the party inside one facility of a town. One frame takes the current member,
// builds the balloons of a newly entered step, gathers the players' controls, runs the facility's step,
// draws the picture and ends the frame. Everything the town keeps lives in the game object.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/menus/menu_kit.h"
#include "story/stage_entry.h"

class CScreenStage;
class Party;
struct Status;

namespace town {

using Controls = menukit::MenuControls;

constexpr int32_t kFacilityCount = 12;
constexpr int32_t kHome = 0, kInn = 7, kListShop = 8, kHall = 9, kMysteriousPerson = 10, kHost = 11;
using story::kTownMode;
constexpr size_t kShopSpeeches = 3;  // the shop dialogue store of speeches
constexpr int kBetSound = 46;

// Facilities 1 to 8 and 10: a person behind a counter sells one goods list.
inline bool IsShopCounter(int32_t facility) { return (facility >= 1 && facility <= 8) || facility == kMysteriousPerson; }
// The party's members: players first, then computer partners.
int32_t MemberCount(const CScreenStage& s);

// ===== The frame =====
// A visit starts at the stage entry (story::BeginTownVisit).
// One frame of the town.
void RunTownFrame(CScreenStage& s);
// The controls of the frame: the acting member's own, or the first player who does anything.
Controls GatherTownInput(const CScreenStage& s);
// A spoken line goes on at any push or when its balloon time has run out.
bool AdvanceLine(const CScreenStage& s, const Controls& in);
// Ends the visit with stage play and the stage's music.
void LeaveFacility(CScreenStage& s);
// The picture handed over, the blink counter and the hall's wait moved on.
void EndTownFrame(CScreenStage& s);
// After the drawing: the outcome of a home visit and the scenario checks of the town.
void ApplyVisitOutcome(CScreenStage& s);
void RunTownScenario(CScreenStage& s);
// What a ready scenario row does in a town frame, by its kind (kinds of other screens do nothing).
void ActOnTownRow(CScreenStage& s, size_t row);

// ===== Conversation lines =====
// The balloons of a newly entered step, its balloon time, firstFrame cleared.
void BuildFacilityLines(CScreenStage& s);
// Line 1 = label + store text, expanded with the speaker's name and workText; line 2 what the text
// puts after its first "-".
void PlainLine(const CScreenStage& s, int32_t text, const std::string& label, const std::string& speakerName,
               std::string& line1, std::string& line2);
// A plain line in `balloons`; a question (line 2 the yes/no line) in `balloons2`.
void AppendPlainLine(CScreenStage& s, int32_t text, const std::string& label, const std::string& speakerName);
void AppendQuestionLine(CScreenStage& s, int32_t text, const std::string& label, const std::string& speakerName);
// Starts the person's talk movement unless one is still running.
void StartTalk(CScreenStage& s, int32_t step, int32_t count);
// Sets the gesture of the member whose turn it is.
void SetGesture(CScreenStage& s, int32_t kind, int32_t frames);

// ===== The picture =====
void DrawTownFrame(CScreenStage& s, const Controls& in);
void DrawFacilityHeader(CScreenStage& s);
void DrawTownStatusStrip(CScreenStage& s);
// The story character of the home talk (character row `row`), recoloured with previewColors.
void DrawHomeTalkCharacter(CScreenStage& s, int32_t row);
// `width` two-byte cells: the digits of value (ones last); a higher place shows a digit when zero
// filled or while value reaches it, else the blank cell. Places above the leftmost cell are not shown.
std::string FormatDigitCells(int64_t value, int width, bool zeroFill);
// Draws a text with the white font (and notes it for the tests' draw log).
void DrawTownText(CScreenStage& s, const std::string& text, int32_t x, int32_t y);

// ===== The shop counter =====
void ShopCounterLines(CScreenStage& s);
void ShopCounterStep(CScreenStage& s, const Controls& in);
void DrawShopGoods(CScreenStage& s);
// The goods of the visit: the item numbers of the goods list, rows outside the catalogue left out.
std::vector<int32_t> OfferedGoods(const CScreenStage& s);
// Whether a full bag (16 entries or more) refuses the goods: only goods carried away need a place in
// it; goods used on the spot, or a prize of that kind the hall hands over, are taken whatever it holds.
bool BagRefuses(const CScreenStage& s, const Party& purse, int32_t item);
// What the member being served pays for one row (the inn: its lodging price).
int32_t GoodsPrice(const CScreenStage& s, int32_t item);
int32_t ApplyPriceSurcharge(int32_t price, const Status* buyer);
// The spoken balloons replaced by the description of the goods under the cursor (none on the leave row
// `rows`); a skill book's description ends with its move's command.
void ShowGoodsDescription(CScreenStage& s, int32_t rows);

}  // namespace town

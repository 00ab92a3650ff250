// The party's home (facility 0): the named person's talk and greeting, the main menu with its three ways
// out (stage play, the companion choice, the weapon choice), and the storehouse where each member in turn
// moves money between purse and bank and items between bag and storage.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "town/town.h"
#include "town/town_texts.h"

class CScreenStage;
class Party;

namespace town {

enum HomeStep : int32_t {
  kHomeGreeting = 0,  // the home talk line by line, or the greeting
  kHomeGreetingLast = 1,
  kHomeMenu = 2,
  kHomeLeaving = 3,
  kHomeLeavingLast = 4,
  kHomeCompanions = 5,
  kHomeWeapons = 6,
  kMemberMenu = 7,
  kBankMenu = 8,
  kDeposit = 9,
  kWithdraw = 10,
  kBagMenu = 11,
  kStoreItem = 12,
  kTakeItem = 13,
};

struct HomeTexts {
  std::string label;  // "Ｖｅｘｏ「"
  std::string name;   // "Ｖｅｘｏ"
  std::string talkBracket = "\x81\x75";  // 「 after a story character's name
  std::string companionsRow, weaponsRow, storehouseRow, leaveRow;
  std::string bankRow, bagRow, doneRow;
  std::string depositRow, withdrawRow, balanceLabel, purseLabel;
  std::string storeRow, takeRow, empty;
};
const HomeTexts& HomeWords();
inline const std::string kInUseMark = "\x90\x53";     // 心
inline const std::string kNextPageMark = "\x81\xA8";  // →
inline const std::string kPrevPageMark = "\x81\xA9";  // ←

// ===== The talk =====
// Whether the visit's scenario entry has had its home talk (an entry that names no scenario row counts as
// held: there is nothing to hold).
bool HomeTalkHeld(const CScreenStage& s);
// The line numbers of the visit's home talk (empty when the talk row does not exist).
std::vector<int32_t> HomeTalkLineNumbers(const CScreenStage& s);
// The character row who talks, after the preset exchange; -1 when none (or the row is not in the tables).
int32_t HomeTalkSpeaker(const CScreenStage& s);
bool HomeTalkPending(const CScreenStage& s);
// The balloon's two lines of home-talk line number `line` as the speaker says it.
void ComposeHomeTalkLine(const CScreenStage& s, int32_t line, std::string& line1, std::string& line2);
// The line of a newly entered home step.
void HomeLines(CScreenStage& s);

// ===== Main menu and leaving =====
// The home's step; true when the visit's outcome is due this frame.
bool HomeStep(CScreenStage& s, const Controls& in);
// Whether the party's players and the free or player-held objects fit the stage's weapon cap.
bool WeaponCheckPasses(const CScreenStage& s);
void DrawHomeScreen(CScreenStage& s);

// ===== Shared by the storehouse =====
void EnterHomeStep(CScreenStage& s, int32_t step);
// A push moves the row within [0, count); the select sound when it moved.
void MoveMenuRow(int32_t& row, int pushed, int32_t count);
// The purse and storage of the member whose turn it is, or null.
Party* MemberParty(const CScreenStage& s);
// "1P".."4P" for a player's turn, "Co" for a partner's.
std::string MemberMark(const CScreenStage& s);
void DrawTownTextIn(CScreenStage& s, size_t painter, const std::string& text, int32_t x, int32_t y);
void DrawTownNumber(CScreenStage& s, size_t painter, int64_t value, int32_t right, int32_t y);

// ===== Bank =====
void MemberMenuStep(CScreenStage& s, const Controls& in);
void BankMenuStep(CScreenStage& s, const Controls& in);
void AmountStep(CScreenStage& s, const Controls& in);
// The amount of the digits (least significant first); 0 when there are none.
int64_t EnteredAmount(const std::vector<uint8_t>& digits);
void DrawMemberMenu(CScreenStage& s);
void DrawBankScreen(CScreenStage& s);

// ===== Item storage =====
void BagMenuStep(CScreenStage& s, const Controls& in);
void StoreItemStep(CScreenStage& s, const Controls& in);
void TakeItemStep(CScreenStage& s, const Controls& in);
void DrawStorageScreen(CScreenStage& s);

}  // namespace town

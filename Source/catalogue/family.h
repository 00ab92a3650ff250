// One opposing family of the story: its members, where it stands on the travel map, the timer that
// decides when it moves on, and its scripted lines. A line code is line number × 10 + speaker slot: the
// line number indexes the texts of the family's dialogue store, the slot its member list.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Speech;
class StringChara;

class Family {
 public:
  Family(int32_t typeIndex, std::vector<int16_t> members, std::vector<uint8_t> memberFlags, int32_t level,
         int32_t dataRow, std::vector<uint8_t> dataBytes, std::string name, std::vector<std::string> texts,
         int32_t roamKind, std::vector<int32_t> lines, std::vector<int32_t> repeatLines, std::vector<int32_t> lines3,
         std::vector<int32_t> lines4, std::vector<int32_t> followUpLines, std::vector<int32_t> lines6,
         int32_t answerMode, std::vector<int32_t> answerLines, std::vector<int32_t> lines8,
         std::vector<int32_t> lines9, StringChara* font, Speech* speech, int32_t bossBgm, int32_t processIndex);

  // One frame of the period timer: sendFlag is 1 only after the call that brings sendCount to the
  // period of the family's level. A level outside 0..6 never moves the family.
  void Tick();

  std::vector<int16_t> members;      // story-character numbers; entry 0 is the lead member
  std::vector<uint8_t> memberFlags;  // the first 1 marks the member whose follow-up question may come
  int32_t roamKind = 0;              // how it moves between stages: 0, 1 or 2
  std::vector<int32_t> lines;        // the first talk
  std::vector<int32_t> repeatLines;  // the talk at a later meeting
  std::vector<int32_t> lines3;       // spoken during stage play
  std::vector<int32_t> lines4;
  std::vector<int32_t> followUpLines;  // the follow-up question
  std::vector<int32_t> lines6;
  int32_t answerMode = 0;            // how the follow-up answers map to follow-up states
  std::vector<int32_t> answerLines;  // lines after an answer that sets follow-up state 1
  std::vector<int32_t> lines8;
  std::vector<int32_t> lines9;
  int32_t typeIndex = 0;             // the row of the family-type tables it was built from
  int32_t stageNo = 0;               // where it stands; set by its creator and by the moves
  int32_t areaNo = 0;
  int32_t eventKind = 0;             // 1 first meeting, 2 a later one
  uint8_t eventDone = 0;             // the first talk has been played
  int32_t sendCount = 0;             // frames since the last move
  int32_t sendFlag = 0;              // the period elapsed in the last Tick
  int32_t dataRow = 0;               // the row of the family data tables; negative when none
  std::vector<uint8_t> dataBytes;    // that row's bytes (fighter colours)
  std::string name;                  // that row's family name
  std::vector<std::string> texts;    // that row's texts
  int32_t level = 0;                 // period level 0..6
  int32_t processIndex = 0;          // scenario step that brought it; -1 for a revived family
  uint8_t removeFlag = 0;            // stage play destroys the family
  StringChara* font = nullptr;       // balloon font of its lines (not owned)
  Speech* speech = nullptr;          // dialogue store its line numbers index (not owned)
  int32_t bossBgm = 0;               // boss music played where it stands
};

/*
 * Builds an opposing family from its table values and runs the timer that moves it on. The
 * constructor moves each vector and string argument into the object. It leaves the map position,
 * event, timer and remove fields at their defaults for the creator to set. Tick is meant to be
 * called once per frame and raises sendFlag for one frame each time the level's period has passed.
 */
#include "catalogue/family.h"

#include <iterator>
#include <utility>

// Members are initialised in their declaration order in family.h, not in the order of this list.
// font and speech are stored as given.
Family::Family(int32_t typeIndex, std::vector<int16_t> members, std::vector<uint8_t> memberFlags, int32_t level,
               int32_t dataRow, std::vector<uint8_t> dataBytes, std::string name, std::vector<std::string> texts,
               int32_t roamKind, std::vector<int32_t> lines, std::vector<int32_t> repeatLines,
               std::vector<int32_t> lines3, std::vector<int32_t> lines4, std::vector<int32_t> followUpLines,
               std::vector<int32_t> lines6, int32_t answerMode, std::vector<int32_t> answerLines,
               std::vector<int32_t> lines8, std::vector<int32_t> lines9, StringChara* font, Speech* speech,
               int32_t bossBgm, int32_t processIndex)
    : members(std::move(members)),
      memberFlags(std::move(memberFlags)),
      roamKind(roamKind),
      lines(std::move(lines)),
      repeatLines(std::move(repeatLines)),
      lines3(std::move(lines3)),
      lines4(std::move(lines4)),
      followUpLines(std::move(followUpLines)),
      lines6(std::move(lines6)),
      answerMode(answerMode),
      answerLines(std::move(answerLines)),
      lines8(std::move(lines8)),
      lines9(std::move(lines9)),
      typeIndex(typeIndex),
      dataRow(dataRow),
      dataBytes(std::move(dataBytes)),
      name(std::move(name)),
      texts(std::move(texts)),
      level(level),
      processIndex(processIndex),
      font(font),
      speech(speech),
      bossBgm(bossBgm) {}

void Family::Tick() {
  // Frames between two moves, by level (64 s at level 0 down to 6 s at level 6).
  static constexpr int32_t kPeriods[] = {3840, 2880, 1920, 1440, 960, 720, 360};
  // The count rises on every call, even for a level with no period, so only the period check
  // decides a move.
  ++sendCount;
  // Cleared on every call, so a flag set here lasts until the next Tick. Example: at level 6 the
  // 360th call sets it and zeroes the count, and the 361st clears it.
  sendFlag = 0;
  if (level >= 0 && level < int32_t(std::size(kPeriods)) && sendCount == kPeriods[level]) {
    sendCount = 0;
    sendFlag = 1;
  }
}

// The texts of one dialogue file: line k + 1 of the file gives text k (the bytes between the line's
// first and second comma, kept as they are), and a line whose third field reads as the number 1 puts
// its number into the marked lines.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Speech {
 public:
  static constexpr size_t kMaxLineLength = 511;  // a longer line ends the reading

  // Reads the file; a file that cannot be opened gives a store without texts.
  explicit Speech(std::string path);
  // A store filled from the bytes of a dialogue file.
  static Speech FromBytes(std::string_view bytes);

  // Text `number`, or an empty text for a number the store does not have.
  const std::string& Text(int64_t number) const;

  std::vector<std::string> texts;
  std::vector<int16_t> markedLines;

 private:
  Speech() = default;
  void Read(std::string_view bytes);
};

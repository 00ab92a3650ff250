// Text files: the sources in data/ are UTF-8 with LF line ends; the game reads GBK (player-visible
// texts) or Shift-JIS bytes with CR LF line ends. Each text is converted by itself:
//   plain text      → GBK
//   \j{...}         → the enclosed text in Shift-JIS (the dialogue placeholders ○○○○○, △△△△△, ...)
//   \xHH            → the raw byte HH
//   \\              → one backslash
// Every line, the last one included, ends with CR LF.
#pragma once
#include <optional>
#include <string>

namespace datagen {

class Output;

// The converted bytes (line ends still LF), or nothing with `error` set.
std::optional<std::string> ConvertText(const std::string& utf8, std::string& error);
// LF → CR LF; a last line without a line end gets one.
std::string WithCrLf(const std::string& text);
// Converts every .txt source below data/ (the build's CMakeLists.txt aside) to the same path below the
// output folder.
void ConvertTextSources(Output& out);

}  // namespace datagen

/*
 * Reads files of the built data folder for the data lint and splits their text the way the game's
 * data is laid out. TextLines gives lines with CR LF folded to a line break; Section cuts the
 * lines between a "#NAMESTART#" and a "#NAMEEND#" marker; Fields and Values split a line at
 * commas; ListItems splits hyphen lists; Decimal and Hexadecimal turn the pieces into numbers.
 * ReadWav walks the RIFF chunks of a sound file for its format and data size. The functions share
 * no state except FontKeys, which builds its key list once in a static.
 */
#include "content/data_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/encoding.h"
#include "support/build_paths.h"

namespace lint {

std::string DataPath(const std::string& relative) { return testing_support::BuildDir().string() + "/data/" + relative; }

std::optional<std::string> ReadBytes(const std::string& relative) {
  std::ifstream in(DataPath(relative), std::ios::binary);
  // A missing or unopenable file gives nullopt, so callers can tell a missing file from an empty
  // one.
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> TextLines(const std::string& relative) {
  std::vector<std::string> lines;
  auto bytes = ReadBytes(relative);
  if (!bytes) return lines;
  std::string line;
  for (size_t i = 0; i < bytes->size(); ++i) {
    const char c = (*bytes)[i];
    // A CR is dropped only when an LF follows it; a lone CR stays in the line, so "a\r\nb" gives
    // {"a", "b"} but "a\rb" gives one line.
    if (c == '\r' && i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') continue;
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  // A last line without a line break is still kept, while a file ending in a line break adds no
  // empty line.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::optional<std::vector<std::string>> Section(const std::vector<std::string>& lines, const std::string& name) {
  long start = -1, end = -1;
  // The loop does not stop at a match, so when a marker repeats, its last occurrence is used.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "#" + name + "START#") start = long(i);
    if (lines[i] == "#" + name + "END#") end = long(i);
  }
  // The marker lines themselves are excluded; adjacent markers give an empty section rather than
  // nullopt.
  if (start < 0 || end < start) return std::nullopt;
  return std::vector<std::string>(lines.begin() + start + 1, lines.begin() + end);
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t p = 0;
  size_t e = 0;
  // Text before the first comma is skipped. For "x,a,b," the pieces are "a", "b" and "". A line
  // with no comma gives the whole line as its one field.
  while (e != std::string::npos) {
    const size_t comma = line.find(',', p);
    p = comma == std::string::npos ? 0 : comma + 1;
    e = line.find(',', p);
    fields.push_back(line.substr(p, e == std::string::npos ? std::string::npos : e - p));
  }
  return fields;
}

std::vector<std::string> Values(const std::string& line) {
  auto fields = Fields(line);
  // For "x,a,b," this leaves {"a", "b"}.
  if (!fields.empty()) fields.pop_back();
  return fields;
}

// strtol skips leading blanks and stops at the first non-digit, so "12ab" gives 12 and "" or "ab"
// gives 0. The hexadecimal form also accepts a leading "0x".
long Decimal(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }
long Hexadecimal(const std::string& text) { return std::strtol(text.c_str(), nullptr, 16); }

std::vector<std::string> ListItems(const std::string& text) {
  std::vector<std::string> items;
  size_t p = text.find('-');
  if (p == std::string::npos) return items;
  for (;;) {
    // Only text that is closed by a hyphen counts: "-a-b" gives {"a"}, "--" gives {""}, and "-"
    // gives nothing.
    const size_t next = text.find('-', p + 1);
    if (next == std::string::npos) break;
    items.push_back(text.substr(p + 1, next - p - 1));
    p = next;
  }
  return items;
}

bool WellFormedList(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i == text.size() || text[i] != '-') return false;
  const std::string list = text.substr(i);
  if (list == "-") return true;
  // A list such as "- " or "-a" fails here, and "-a--b-" fails below on its empty item.
  if (list.back() != '-') return false;
  for (const std::string& item : ListItems(list))
    if (item.empty()) return false;
  return true;
}

const std::vector<std::string>& FontKeys() {
  // A function-local static is built on the first call only; later calls return the same vector.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    const char* characters =
        "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをんぁぃぅぇぉっゃゅょ"
        "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽー「Ⅱ／０１２３４５６７８９！…？心文"
        "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ（）％，．＞∨↑↓←→｜￣＋・：◎○▲×";
    const std::string sjis = enc::Cp932(characters);
    // Each listed character is taken to convert to two Shift-JIS bytes, so the bytes are cut in
    // pairs; an odd trailing byte is dropped by the loop bound.
    for (size_t i = 0; i + 1 < sjis.size(); i += 2) out.push_back(sjis.substr(i, 2));
    for (const char* pair : {"00", "10", "20", "30", "40", "50", "60", "70", "80", "90", "^2", "1P", "2P", "3P", "4P",
                             "Co", "co", "LV"})
      out.push_back(pair);
    return out;
  }();
  return keys;
}

std::optional<Wav> ReadWav(const std::string& relative) {
  auto bytes = ReadBytes(relative);
  // The RIFF header is 12 bytes: "RIFF" at 0, the size at 4 and "WAVE" at 8.
  if (!bytes || bytes->size() < 12 || bytes->compare(0, 4, "RIFF") != 0 || bytes->compare(8, 4, "WAVE") != 0)
    return std::nullopt;
  // The values are little-endian: bytes 0x44 0xAC read as 0xAC44.
  auto u16 = [&](size_t at) { return unsigned(uint8_t((*bytes)[at])) | unsigned(uint8_t((*bytes)[at + 1])) << 8; };
  auto u32 = [&](size_t at) { return size_t(u16(at)) | size_t(u16(at + 2)) << 16; };
  Wav wav;
  bool format = false, data = false;
  for (size_t at = 12; at + 8 <= bytes->size();) {
    const std::string id = bytes->substr(at, 4);
    const size_t size = u32(at + 4);
    // A "fmt " chunk needs its 8-byte header plus 16 bytes of format fields; a shorter one is
    // passed over.
    if (id == "fmt " && at + 24 <= bytes->size()) {
      if (u16(at + 8) != 1) return std::nullopt;  // PCM only
      wav.channels = int(u16(at + 10));
      wav.rate = int(u32(at + 12));
      wav.blockAlign = int(u16(at + 20));
      wav.bits = int(u16(at + 22));
      format = true;
    } else if (id == "data") {
      if (at + 8 + size > bytes->size()) return std::nullopt;
      wav.dataBytes = size;
      data = true;
    }
    // RIFF pads chunks of odd size with one byte, so a 5-byte chunk advances by 14.
    at += 8 + size + (size & 1);
  }
  // Both chunks are required; if a file holds two format chunks, the later one's values are kept.
  if (!format || !data) return std::nullopt;
  return wav;
}

}  // namespace lint

/*
 * Turns UTF-8 text sources into the game's byte form. ConvertText buffers plain characters in
 * `pending` and flushes them to GBK whenever an escape or the end of input is reached. Each escape
 * then emits raw bytes, a backslash or a Shift-JIS run. WithCrLf normalises line ends afterwards.
 * ConvertTextSources runs this over each source file in sorted order, reports failures through
 * Output and carries on with the next file.
 */
#include "texts.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "output.h"
#include "platform/encoding.h"

namespace datagen {

namespace {

// Returns -1 for a non-hex character, so a malformed \x escape falls through to the unknown-escape
// error.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Converts the whole pending run in one call. On failure, error quotes at most its first 60 bytes.
bool Flush(std::string& pending, std::string& out, std::string& error) {
  if (pending.empty()) return true;
  auto gbk = enc::Utf8ToGbk(pending);
  if (!gbk) {
    error = "not representable in GBK: " + pending.substr(0, 60);
    return false;
  }
  out += *gbk;
  pending.clear();
  return true;
}

}  // namespace

std::optional<std::string> ConvertText(const std::string& utf8, std::string& error) {
  std::string out, pending;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] != '\\') {
      pending += utf8[i];
      continue;
    }
    // Flushing first keeps plain text ahead of the escaped bytes that follow it.
    if (!Flush(pending, out, error)) return std::nullopt;
    // A lone trailing backslash gives kind '\0', which is reported as an unknown escape.
    const char kind = i + 1 < utf8.size() ? utf8[i + 1] : '\0';
    if (kind == '\\') {
      out += '\\';
      ++i;
    } else if (kind == 'x' && i + 3 < utf8.size() && HexDigit(utf8[i + 2]) >= 0 && HexDigit(utf8[i + 3]) >= 0) {
      // For example, "\x4f" appends byte 0x4F; i moves to the last hex digit, and the loop's ++i
      // steps past it.
      out += char(HexDigit(utf8[i + 2]) * 16 + HexDigit(utf8[i + 3]));
      i += 3;
    } else if (kind == 'j' && i + 2 < utf8.size() && utf8[i + 2] == '{') {
      const size_t close = utf8.find('}', i + 3);
      if (close == std::string::npos) {
        error = "unclosed \\j{";
        return std::nullopt;
      }
      auto sjis = enc::Utf8ToCp932(utf8.substr(i + 3, close - i - 3));
      if (!sjis) {
        error = "not representable in Shift-JIS: " + utf8.substr(i + 3, close - i - 3);
        return std::nullopt;
      }
      out += *sjis;
      // Leaves i on the closing brace, which the loop's ++i skips.
      i = close;
    } else {
      error = "unknown escape \\" + std::string(1, kind);
      return std::nullopt;
    }
  }
  if (!Flush(pending, out, error)) return std::nullopt;
  return out;
}

std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16 + 2);
  for (char c : text) {
    // Dropping CR first stops an existing CR LF from becoming CR CR LF.
    if (c == '\r') continue;
    if (c == '\n') out += '\r';
    out += c;
  }
  if (!out.empty() && out.back() != '\n') out += "\r\n";
  return out;
}

void ConvertTextSources(Output& out) {
  namespace fs = std::filesystem;
  std::vector<fs::path> sources;
  for (const auto& entry : fs::recursive_directory_iterator(out.source()))
    if (entry.is_regular_file() && entry.path().extension() == ".txt" && entry.path().filename() != "CMakeLists.txt")
      sources.push_back(entry.path());
  // Sorting fixes the processing and failure order whatever order the directory iterator yields.
  std::sort(sources.begin(), sources.end());
  for (const fs::path& path : sources) {
    const std::string relative = fs::relative(path, out.source()).generic_string();
    std::string error;
    auto bytes = ConvertText(out.ReadSource(relative), error);
    if (!bytes) {
      out.Fail(relative + ": " + error);
      continue;
    }
    out.Write(relative, WithCrLf(*bytes));
  }
}

}  // namespace datagen

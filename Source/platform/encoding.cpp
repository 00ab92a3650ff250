#include "platform/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace enc {
namespace {

// Converts the whole text or fails; with replace set, undecodable bytes become U+FFFD and are skipped.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view text, bool replace) {
  iconv_t cd = iconv_open(to, from);
  if (cd == iconv_t(-1)) return std::nullopt;
  std::string out;
  char buffer[256];
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  bool ok = true;
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, size_t(outPtr - buffer));
    if (r != size_t(-1)) continue;
    if (errno == E2BIG) continue;
    if (!replace) {
      ok = false;
      break;
    }
    out += "\xEF\xBF\xBD";
    ++in;
    --inLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

std::string MustConvert(const char* to, std::string_view utf8) {
  auto out = Convert(to, "UTF-8", utf8, false);
  if (!out) {
    std::fprintf(stderr, "fixed text not representable in %s: %.*s\n", to, int(utf8.size()), utf8.data());
    std::abort();
  }
  return *out;
}

}  // namespace

std::optional<std::string> Utf8ToGbk(std::string_view utf8) { return Convert("GBK", "UTF-8", utf8, false); }
std::optional<std::string> Utf8ToCp932(std::string_view utf8) { return Convert("CP932", "UTF-8", utf8, false); }
std::string GbkToUtf8(std::string_view gbk) { return *Convert("UTF-8", "GBK", gbk, true); }
std::string Cp932ToUtf8(std::string_view cp932) { return *Convert("UTF-8", "CP932", cp932, true); }
std::string Gbk(std::string_view utf8) { return MustConvert("GBK", utf8); }
std::string Gbk(std::string_view utf8, size_t blanks) { return MustConvert("GBK", utf8) + std::string(blanks, ' '); }
std::string Cp932(std::string_view utf8) { return MustConvert("CP932", utf8); }

}  // namespace enc

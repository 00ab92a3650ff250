#include "platform/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/text_file.h"

namespace enc {
namespace {

// A converter between two encodings, kept open for the whole run: opening one loads the C library's module
// of the encoding (and closing the last one unloads it), far more work than a short text's conversion.
// Threads take turns on a converter.
class Converter {
 public:
  explicit Converter(iconv_t cd) : cd_(cd) {}
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts the whole text or fails; with replace set, undecodable bytes become U+FFFD and are skipped.
  std::optional<std::string> Convert(std::string_view text, bool replace) {
    std::lock_guard<std::mutex> hold(lock_);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // the initial shift state, whatever the last text left
    std::string out;
    char buffer[256];
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    while (inLeft > 0) {
      char* outPtr = buffer;
      size_t outLeft = sizeof buffer;
      size_t r = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
      const int error = r == size_t(-1) ? errno : 0;
      out.append(buffer, size_t(outPtr - buffer));
      if (r != size_t(-1)) continue;
      if (error == E2BIG) continue;
      if (!replace) return std::nullopt;
      out += "\xEF\xBF\xBD";
      ++in;
      --inLeft;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  std::mutex lock_;
  iconv_t cd_;
};

enum class Pair { ToGbk, ToCp932, FromGbk, FromCp932 };

// Opens the converter to `to` from `from`. One that cannot be opened (the system has no module for the
// encoding, or no descriptor is left) ends the program at once, with a line that names it and the cause:
// no text of the game could be drawn or read without it.
Converter* OpenOrEnd(const char* to, const char* from) {
  const iconv_t cd = iconv_open(to, from);
  if (cd == iconv_t(-1)) {
    const int error = errno;
    std::fprintf(stderr, "morvantis: cannot open the text converter from %s to %s%s\n", from, to,
                 plat::Cause(error).c_str());
    std::fflush(nullptr);
    std::_Exit(2);
  }
  return new Converter(cd);
}

// The four converters are opened together, at the first conversion (main asks for them before anything
// else), and never closed: texts may be converted until the very end of the program, after static objects
// are gone.
Converter& ConverterFor(Pair pair) {
  static Converter* const all[] = {OpenOrEnd("GBK", "UTF-8"), OpenOrEnd("CP932", "UTF-8"),
                                   OpenOrEnd("UTF-8", "GBK"), OpenOrEnd("UTF-8", "CP932")};
  return *all[int(pair)];
}

std::string MustConvert(Converter& converter, const char* to, std::string_view utf8) {
  auto out = converter.Convert(utf8, false);
  if (!out) {
    std::fprintf(stderr, "fixed text not representable in %s: %.*s\n", to, int(utf8.size()), utf8.data());
    std::abort();
  }
  return *out;
}

}  // namespace

void OpenConverters() { ConverterFor(Pair::ToGbk); }
std::optional<std::string> Utf8ToGbk(std::string_view utf8) { return ConverterFor(Pair::ToGbk).Convert(utf8, false); }
std::optional<std::string> Utf8ToCp932(std::string_view utf8) { return ConverterFor(Pair::ToCp932).Convert(utf8, false); }
std::string GbkToUtf8(std::string_view gbk) { return ConverterFor(Pair::FromGbk).Convert(gbk, true).value_or(""); }
std::string Cp932ToUtf8(std::string_view cp932) { return ConverterFor(Pair::FromCp932).Convert(cp932, true).value_or(""); }
std::string Gbk(std::string_view utf8) { return MustConvert(ConverterFor(Pair::ToGbk), "GBK", utf8); }
std::string Gbk(std::string_view utf8, size_t blanks) { return Gbk(utf8) + std::string(blanks, ' '); }
std::string Cp932(std::string_view utf8) { return MustConvert(ConverterFor(Pair::ToCp932), "CP932", utf8); }

}  // namespace enc

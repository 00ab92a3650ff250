/*
 * Converts the set-up's UTF-8 literals to the byte strings that are drawn: GBK for texts,
 * optionally padded with ASCII blanks, and CP932 for the cursor marks. Texts used every frame are
 * converted once into function-local statics or the `Kept` map and are returned by reference.
 */
#include "duel/setup_texts.h"

#include <array>
#include <map>

#include "platform/encoding.h"

namespace duel::texts {

std::string Stored(const char* utf8, size_t length) {
  std::string bytes = enc::Gbk(utf8);
  // A text already at or past `length` bytes is neither padded nor cut.
  if (bytes.size() < length) bytes.append(length - bytes.size(), ' ');
  return bytes;
}

const std::string& Kept(const char* utf8) {
  // Keyed by the pointer, not the content, so equal literals at different addresses get separate
  // entries.
  static std::map<const char*, std::string> kept;
  auto found = kept.find(utf8);
  if (found == kept.end()) found = kept.emplace(utf8, enc::Gbk(utf8)).first;
  return found->second;
}

const std::string& Heading() {
  static const std::string text = enc::Gbk("　　对战选择　　");
  return text;
}

const std::string& Cursor() {
  static const std::string mark = enc::Cp932("＞");
  return mark;
}

const std::string& DownCursor() {
  static const std::string mark = enc::Cp932("∨");
  return mark;
}

std::string PlaceLabel(int player) {
  static const std::array<const char*, 9> labels = {"ＣＯ", "１Ｐ", "２Ｐ", "３Ｐ", "４Ｐ",
                                                    "５Ｐ", "６Ｐ", "７Ｐ", "８Ｐ"};
  if (player < 0 || player > 8) return "  ";
  return enc::Gbk(labels[size_t(player)]);
}

}  // namespace duel::texts

/*
 * Builds the yes/no answer line once and hands out that string.
 */
#include "text/yes_no_line.h"

#include "platform/encoding.h"

namespace text {

const std::string& YesNoLine() {
  static const std::string line = enc::Gbk("　　　　　　　是　　　　　　　　　　　否", 4);
  return line;
}

}  // namespace text

// The second line of every yes/no question: the two answers where the choice mark "＞" stands just
// before each of them. A balloon drawn at x 0 starts its text at 96, so 是 stands at 208 and 否 at 400,
// right after the mark's places 192 and 384 (192 + 192 × the answer).
#pragma once
#include <string>

namespace text {

const std::string& YesNoLine();

}  // namespace text

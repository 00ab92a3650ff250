// Expected texts of the item tests: a GBK text followed by a number of ASCII blanks, written so that
// the blank counts can be read off the test.
#pragma once
#include <string>

#include "platform/encoding.h"

inline std::string G(const char* utf8, int blanks = 0) { return enc::Gbk(utf8) + std::string(size_t(blanks), ' '); }

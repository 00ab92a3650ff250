// printf-style formatting into a string, for the entries that take an argument list.
#pragma once
#include <cstdarg>
#include <string>

namespace engine {

std::string FormatText(const char* format, va_list args);

}  // namespace engine

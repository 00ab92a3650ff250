// DirectInput key numbers for the keys of a PC keyboard, from SDL scancodes and key names.
#pragma once
#include <string_view>

namespace plat {

// The DirectInput key number of an SDL scancode, or -1 for a key without one.
int DikFromScancode(int scancode);
// A key named in an input script: a key number ("28") or an SDL scancode name ("Return", "Z", "F1").
int DikFromName(std::string_view name);

}  // namespace plat

// The characters the text output keeps once drawn: a character drawn again at a size it was drawn at
// before costs no rendering.
#pragma once
#include <cstddef>

namespace plat {

// How many characters the text output has rendered at a size so far.
size_t GlyphsRendered();

}  // namespace plat

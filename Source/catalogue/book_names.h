// The names of the special-move books: the name of the move a book teaches, except four books with
// names of their own.
#pragma once
#include <cstdint>
#include <string>

// The GBK name of the book of special move `move`, padded with blanks like the move names.
std::string BookName(int32_t move);

// The program stage of a planning frame: one step of the current program, found by its number.
#include <cstdlib>

#include "chara/chara.h"
#include "chara/human.h"
#include "com/programs/program_frame.h"

namespace comprog {

namespace {

// The tables of the special-move programs, one per range of moves.
constexpr std::span<const Row> (*kRowTables[])() = {SpecialRows100, SpecialRows129, SpecialRows162,
                                                              SpecialRows200};
constexpr std::span<const Named> (*kHandlerTables[])() = {SpecialHandlers100, SpecialHandlers129,
                                                                  SpecialHandlers162, SpecialHandlers200};

}  // namespace

const Row* FindRow(int32_t program) {
  for (auto table : kRowTables)
    for (const Row& row : table())
      if (row.program == program) return &row;
  return nullptr;
}

Handler FindHandler(int32_t program) {
  for (auto table : kHandlerTables)
    for (const Named& named : table())
      if (named.program == program) return named.run;
  return nullptr;
}

}  // namespace comprog

void COMAction::RunProgram() {
  if (!fighter || !fighter->input || !target) return;
  comprog::Ctx c{*this, *fighter->status, *fighter->input, *target->status};
  // A number without a program does nothing and leaves attackPressed as it was.
  if (std::llabs(int64_t(program)) < 100) {
    comprog::RunBasic(c, program);
  } else if (const comprog::Row* row = comprog::FindRow(program)) {
    comprog::RunRow(c, *row);
  } else if (comprog::Handler run = comprog::FindHandler(program)) {
    run(c);
  }
}

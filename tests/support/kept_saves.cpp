/*
 * Sets up a data folder's save slots for tests. Slot files are named from save::kSlotPattern;
 * RemoveSaves deletes every slot's file, InstallSave then writes the given bytes as slot 0, and
 * SignedSave puts the check line computed by save::CheckLineFor before the sections.
 */
#include "support/kept_saves.h"

#include <cstdio>
#include <fstream>

#include "save/save_writer.h"
#include "save/slot_screen.h"
#include "support/build_paths.h"

namespace testing_support {
namespace {

std::filesystem::path SlotFile(const std::filesystem::path& folder, int slot) {
  char name[32];
  std::snprintf(name, sizeof name, save::kSlotPattern, slot);
  return folder / name;
}

}  // namespace

void RemoveSaves(const std::filesystem::path& folder) {
  // Removing a slot file that does not exist returns false rather than throwing, so an already
  // empty folder is fine.
  for (int slot = 0; slot < save::kSlotCount; ++slot) std::filesystem::remove(SlotFile(folder, slot));
}

void InstallSave(const std::filesystem::path& folder, const std::string& bytes) {
  RemoveSaves(folder);
  const std::filesystem::path file = SlotFile(folder, 0);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

// When no check line can be made, value_or("") leaves the sections alone, unsigned.
std::string SignedSave(const std::string& sections) { return save::CheckLineFor(sections).value_or("") + sections; }

std::string EndingSave() { return SignedSave(FixtureBytes("ending_save_sections.txt")); }

}  // namespace testing_support

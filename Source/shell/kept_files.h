// The files the game keeps in its data folder: the lock, its two logs, and the files it writes for the
// player (the progress file, the key assignments, the free battle's settings and handicaps, the save
// slots) with the copies of them it moved aside. Paths are relative to the data folder, the working
// folder of a run.
#pragma once
#include <optional>
#include <string>
#include <vector>

// The files the game writes for the player.
std::vector<std::string> FilesTheGameWrites();

// Which of the files the game keeps stands at `path`, however the path spells it: a new name counts by
// the folder it would be made in (reached through any folder name, "..", or a folder's symbolic link) and
// its name, a file that is there by its identity too (another hard link to one of them). Nothing when it
// is none of them.
std::optional<std::string> FileTheGameKeepsAt(const std::string& path);

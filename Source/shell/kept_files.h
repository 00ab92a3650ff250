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

// Which of the files the game keeps `name` in `folder` (a descriptor) is: a folder counts by its identity,
// however its path was spelled (through any folder name, "..", or a folder's symbolic link). Nothing when
// it is none of them. Every write replaces a name by a rename, so another hard link to a kept file is no
// such file: writing there leaves the kept one as it is.
std::optional<std::string> FileTheGameKeepsAt(int folder, const std::string& name);

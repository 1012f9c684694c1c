#pragma once
// Drive A: on this system: the one removable medium mounted for the user.

#include <filesystem>
#include <vector>

// The folders under which the desktop mounts the user's removable media:
// /media/$USER and /run/media/$USER.
std::vector<std::filesystem::path> RacinesAmovibles();
// The media mounted under those folders (each a folder directly under one), sorted.
std::vector<std::filesystem::path> SupportsMontes(
    const std::vector<std::filesystem::path>& racines);

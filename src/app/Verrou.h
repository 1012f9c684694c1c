#pragma once
// One running copy of the program per data folder: two copies would both append
// to the same slot and lose a record.

#include <QLockFile>
#include <filesystem>
#include <memory>

// Takes the data folder's lock file; a lock left by a copy that died is taken
// over. Null, after saying so in a box, when another running copy holds it.
std::unique_ptr<QLockFile> VerrouDonnees(const std::filesystem::path& dossier);

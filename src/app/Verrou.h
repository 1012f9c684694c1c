#pragma once
// The start-up's side of the data folder's lock (store/Verrou.h): the boxes.

#include <filesystem>
#include <memory>

#include "store/Verrou.h"

// The start-up's lock: another program holding the folder is told in a box
// (machine and start time where known) and gives null; a read-only folder is told
// once, and the lock then says so.
std::unique_ptr<VerrouDossier> VerrouDonnees(const std::filesystem::path& dossier);

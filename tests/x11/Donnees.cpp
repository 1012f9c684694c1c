// Writes the data file of the tests under X: DIR/FIB.DAT, centre 42 identified
// (region, department and structure answered), holding N records.
//   x11_donnees DIR N

#include <cstdlib>
#include <filesystem>

#include "Fiches.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const int n = std::atoi(argv[2]);
  if (n < 0 || n > 1000) return 2;
  EcritFichier(std::filesystem::path(argv[1]) / "FIB.DAT",
               EnteteCentre(Centre42, static_cast<uint16_t>(n), 1, 11 * 256 + 75),
               FichesNumeros(static_cast<uint16_t>(n), 0));
  return 0;
}

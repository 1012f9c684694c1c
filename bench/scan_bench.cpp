// Scanning a full data file (65,535 records, the most a header count allows)
// through the store, against one plain sequential read of the same file.

#include <filesystem>

#include "BancBench.h"
#include "store/Etat.h"

namespace fs = std::filesystem;

namespace {

// No centre; the states cycle through complete, incomplete, incorrect.
fs::path Fichier() {
  return FichierBanc("FIB.DAT", [](const fs::path& f) {
    EcritPlein(f, 0, [](long i) { return static_cast<uint8_t>(i % 3); });
  });
}

void Scan(benchmark::State& s) {
  Etat e;
  e.Repertoire = Fichier().parent_path();
  e.NomFichier = "FIB.DAT";
  for (auto _ : s) {
    long complets = 0;
    AccesFib acces(e);
    e.Fichier.LitFib(0);
    ParcoursFib(e, e.CurFib.NumFib, [&](long) { complets += e.CurFib.EtatFib == 0; });
    acces.Ferme();
    benchmark::DoNotOptimize(complets);
  }
}

void LecturePlate(benchmark::State& s) { LitEnEntier(s, Fichier()); }

BENCHMARK(Scan)->Unit(benchmark::kMillisecond);
BENCHMARK(LecturePlate)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  LanceEtCompare(argc, argv, "Scan", "LecturePlate", "scan / plain read",
                 "a walk of the 65,535 records through the store, counting the complete ones",
                 "one read of the file into one buffer");
}

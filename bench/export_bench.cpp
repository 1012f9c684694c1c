// The CSV export of a full data file (65,535 filled records) against one plain
// sequential read of the same file.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BancBench.h"
#include "fibtool/Fichier.h"
#include "regles/Export.h"

namespace fs = std::filesystem;

namespace {

// Every answer given, numbers and reals of ordinary sizes.
fs::path Fichier() {
  return FichierBanc("FIB-EXPORT.DAT", [](const fs::path& f) {
    std::ofstream o(f, std::ios::binary | std::ios::trunc);
    std::mt19937 g(7);
    for (long i = 0; i <= NbPlein; ++i) {
      FibRec r = Initial();
      if (i > 0) {
        auto* b = reinterpret_cast<unsigned char*>(&r);
        for (const Champ& c : ChampsFib()) {
          if (c.sorte == Sorte::Octet) b[c.position] = static_cast<unsigned char>(1 + g() % 3);
          if (c.sorte == Sorte::Entier16) {
            int16_t v = static_cast<int16_t>(g() % 2000);
            std::memcpy(b + c.position, &v, 2);
          }
          if (c.sorte == Sorte::Reel) {
            float v = static_cast<float>(g() % 1000) / 100.0f;
            std::memcpy(b + c.position, &v, 4);
          }
        }
        r.NumFib = static_cast<uint16_t>(i);
      } else {
        r.NumFib = NbPlein;
      }
      auto o2 = r.EnOctets();
      o.write(reinterpret_cast<const char*>(o2.data()), o2.size());
    }
  });
}

void Export(benchmark::State& s) {
  for (auto _ : s) {
    FichierFiches f;
    f.Ouvre(Fichier());
    ExportTexte exp(Dialecte::Csv);
    std::vector<char> tampon((1 << 20) + ExportTexte::LigneMax);
    char* p = tampon.data();
    std::size_t total = 0;
    for (long n = 1; n <= f.Nombre(); ++n) {
      p = exp.Ligne(p, n, f.Lit(n));
      if (static_cast<std::size_t>(p - tampon.data()) >= (1 << 20)) {
        total += static_cast<std::size_t>(p - tampon.data());
        p = tampon.data();
      }
    }
    benchmark::DoNotOptimize(total += static_cast<std::size_t>(p - tampon.data()));
  }
}

void LecturePlate(benchmark::State& s) { LitEnEntier(s, Fichier()); }

BENCHMARK(Export)->Unit(benchmark::kMillisecond);
BENCHMARK(LecturePlate)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  LanceEtCompare(argc, argv, "Export", "LecturePlate", "CSV export / plain read");
}

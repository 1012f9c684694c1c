// Scanning a full data file (65,535 records, the most a header count allows)
// through the store, against one plain sequential read of the same file.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "store/Etat.h"

namespace fs = std::filesystem;

namespace {
constexpr long N = 65535;

fs::path Fichier() {
  static const fs::path p = [] {
    fs::path dir = fs::temp_directory_path() / "vigigluco-bench";
    fs::create_directories(dir);
    fs::path f = dir / "FIB.DAT";
    std::ofstream o(f, std::ios::binary | std::ios::trunc);
    FibRec r = Initial();
    r.NumFib = N;
    for (long i = 0; i <= N; ++i) {
      if (i > 0) {
        r.NumFib = static_cast<uint16_t>(i);
        r.EtatFib = static_cast<uint8_t>(i % 3);
      }
      auto b = r.EnOctets();
      o.write(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return f;
  }();
  return p;
}

void Scan(benchmark::State& s) {
  Etat e;
  e.Repertoire = Fichier().parent_path();
  e.NomFichier = "FIB.DAT";
  for (auto _ : s) {
    long complets = 0;
    OuvreEtLitEntete(e);
    ParcoursFib(e, e.CurFib.NumFib, [&](long) { complets += e.CurFib.EtatFib == 0; });
    e.Fichier.FermeFib();
    benchmark::DoNotOptimize(complets);
  }
}

void LecturePlate(benchmark::State& s) {
  std::vector<char> tampon(static_cast<std::size_t>(N + 1) * 192);
  for (auto _ : s) {
    std::FILE* f = std::fopen(Fichier().c_str(), "rb");
    std::size_t lu = std::fread(tampon.data(), 1, tampon.size(), f);
    std::fclose(f);
    benchmark::DoNotOptimize(lu);
  }
}

BENCHMARK(Scan)->Unit(benchmark::kMillisecond);
BENCHMARK(LecturePlate)->Unit(benchmark::kMillisecond);

class Rapport : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> temps;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) temps[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Rapport rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  if (rapport.temps.count("Scan") && rapport.temps.count("LecturePlate"))
    std::printf("ratio scan / plain read: %.2f\n",
                rapport.temps["Scan"] / rapport.temps["LecturePlate"]);
  benchmark::Shutdown();
}

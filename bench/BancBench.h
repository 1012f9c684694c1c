#pragma once
// What the benchmarks share: a full data file, the plain read they are measured
// against, and the run that prints the ratio of two of them.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "store/FibRec.h"

// The most records a header count allows.
inline constexpr long NbPlein = 65535;

// Writes a full data file: header of `centre` counting NbPlein, then records
// 1..NbPlein of that centre, record i in state etatDe(i).
template <class EtatDe>
void EcritPlein(const std::filesystem::path& f, uint16_t centre, EtatDe etatDe) {
  std::ofstream o(f, std::ios::binary | std::ios::trunc);
  FibRec r = Initial();
  r.NumCentre = centre;
  r.NumFib = NbPlein;
  for (long i = 0; i <= NbPlein; ++i) {
    if (i > 0) {
      r.NumFib = static_cast<uint16_t>(i);
      r.EtatFib = etatDe(i);
    }
    auto b = r.EnOctets();
    o.write(reinterpret_cast<const char*>(b.data()), b.size());
  }
}

// The benchmarks' file `nom` in a temporary folder, written once per run by ecrit(path).
template <class Ecrit>
const std::filesystem::path& FichierBanc(const char* nom, Ecrit ecrit) {
  static const std::filesystem::path p = [&] {
    const auto dir = std::filesystem::temp_directory_path() / "vigigluco-bench";
    std::filesystem::create_directories(dir);
    ecrit(dir / nom);
    return dir / nom;
  }();
  return p;
}

// One sequential read of the whole file per iteration.
inline void LitEnEntier(benchmark::State& s, const std::filesystem::path& f) {
  std::vector<char> tampon(static_cast<std::size_t>(NbPlein + 1) * FibRec::Taille192);
  for (auto _ : s) {
    std::FILE* h = std::fopen(f.c_str(), "rb");
    std::size_t lu = std::fread(tampon.data(), 1, tampon.size(), h);
    std::fclose(h);
    benchmark::DoNotOptimize(lu);
  }
}

// The console report, keeping each benchmark's adjusted real time.
class Rapport : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> temps;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) temps[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

// Runs the registered benchmarks, then prints "ratio <libelle>: t(mesure) / t(reference)"
// when both ran.
inline void LanceEtCompare(int& argc, char** argv, const std::string& mesure,
                           const std::string& reference, const char* libelle) {
  benchmark::Initialize(&argc, argv);
  Rapport rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  if (rapport.temps.count(mesure) && rapport.temps.count(reference))
    std::printf("ratio %s: %.2f\n", libelle, rapport.temps[mesure] / rapport.temps[reference]);
  benchmark::Shutdown();
}

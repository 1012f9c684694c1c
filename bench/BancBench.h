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
// 1..NbPlein of that centre, record i numbered i and then given fait(i, record).
template <class Fait>
void EcritPleinAvec(const std::filesystem::path& f, uint16_t centre, Fait fait) {
  std::ofstream o(f, std::ios::binary | std::ios::trunc);
  FibRec r = Initial();
  r.NumCentre = centre;
  r.NumFib = NbPlein;
  for (long i = 0; i <= NbPlein; ++i) {
    if (i > 0) {
      r.NumFib = static_cast<uint16_t>(i);
      fait(i, r);
    }
    auto b = r.EnOctets();
    o.write(reinterpret_cast<const char*>(b.data()), b.size());
  }
}
// The same, record i in state etatDe(i).
template <class EtatDe>
void EcritPlein(const std::filesystem::path& f, uint16_t centre, EtatDe etatDe) {
  EcritPleinAvec(f, centre, [&](long i, FibRec& r) { r.EtatFib = etatDe(i); });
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

// A ratio to print: "ratio <libelle>: t(mesure) / t(reference)".
struct Ratio {
  std::string mesure, reference;
  const char* libelle;
};
// Runs the registered benchmarks, then prints each ratio whose two benchmarks ran.
inline void LanceEtCompare(int& argc, char** argv, const std::vector<Ratio>& ratios) {
  benchmark::Initialize(&argc, argv);
  Rapport rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  for (const Ratio& r : ratios)
    if (rapport.temps.count(r.mesure) && rapport.temps.count(r.reference))
      std::printf("ratio %s: %.2f\n", r.libelle,
                  rapport.temps[r.mesure] / rapport.temps[r.reference]);
  benchmark::Shutdown();
}
inline void LanceEtCompare(int& argc, char** argv, const std::string& mesure,
                           const std::string& reference, const char* libelle) {
  LanceEtCompare(argc, argv, {{mesure, reference, libelle}});
}

#pragma once
// What the benchmarks share: a full data file, the plain read they are measured
// against, and the run that prints the ratio of two of them.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "store/FibRec.h"

extern char** environ;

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

// A whole process per iteration, its standard output thrown away, or written to
// `sortie` when given.
inline void Processus(benchmark::State& s, std::vector<std::string> args,
                      const std::string& sortie = "/dev/null") {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  for (auto _ : s) {
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
      s.SkipWithError("cannot start the process");
      break;
    }
    int statut = 0;
    waitpid(pid, &statut, 0);
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) {
      s.SkipWithError("the process failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}

// The console report, keeping the adjusted real time of each round of each benchmark.
class Rapport : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, std::vector<double>> temps;  // milliseconds, one per round
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred)
        temps[r.benchmark_name()].push_back(r.GetAdjustedRealTime() * 1e3 /
                                            benchmark::GetTimeUnitMultiplier(r.time_unit));
    ConsoleReporter::ReportRuns(runs);
  }
};

// A ratio to print: "ratio <libelle>: t(mesure) / t(reference)", with what each of
// the two measures (empty: the benchmark's name).
struct Ratio {
  std::string mesure, reference;
  const char* libelle;
  const char* numerateur = "";
  const char* denominateur = "";
};

inline double Minimum(std::vector<double> v) { return *std::min_element(v.begin(), v.end()); }
inline double Mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs the registered benchmarks, by default in 7 rounds, each round running every
// benchmark once in a random order, so that numerator and denominator alternate;
// then says what each ratio whose two benchmarks ran compares, and prints them last:
// the ratio of the minima and of the medians of the rounds, with the times (ms).
inline void LanceEtCompare(int& argc, char** argv, const std::vector<Ratio>& ratios) {
  std::vector<char*> args(argv, argv + argc);
  static char rondes[] = "--benchmark_repetitions=7";
  static char alterne[] = "--benchmark_enable_random_interleaving=true";
  if (std::none_of(args.begin(), args.end(), [](const char* a) {
        return std::string_view(a).starts_with("--benchmark_repetitions");
      })) {
    args.push_back(rondes);
    args.push_back(alterne);
  }
  int n = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&n, args.data());
  Rapport rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  std::vector<const Ratio*> faits;
  for (const Ratio& r : ratios)
    if (rapport.temps.count(r.mesure) && rapport.temps.count(r.reference)) faits.push_back(&r);
  std::printf("\n");  // after the report's last colour code
  for (const Ratio* r : faits)
    std::printf("%s: numerator %s; denominator %s\n", r->libelle,
                *r->numerateur ? r->numerateur : r->mesure.c_str(),
                *r->denominateur ? r->denominateur : r->reference.c_str());
  for (const Ratio* r : faits) {
    const auto& m = rapport.temps[r->mesure];
    const auto& d = rapport.temps[r->reference];
    std::printf(
        "ratio %s: min %.2f, median %.2f (numerator min %.3f, median %.3f ms; denominator min "
        "%.3f, median %.3f ms; %zu rounds)\n",
        r->libelle, Minimum(m) / Minimum(d), Mediane(m) / Mediane(d), Minimum(m), Mediane(m),
        Minimum(d), Mediane(d), m.size());
  }
  benchmark::Shutdown();
}
inline void LanceEtCompare(int& argc, char** argv, const std::string& mesure,
                           const std::string& reference, const char* libelle,
                           const char* numerateur = "", const char* denominateur = "") {
  LanceEtCompare(argc, argv, {{mesure, reference, libelle, numerateur, denominateur}});
}

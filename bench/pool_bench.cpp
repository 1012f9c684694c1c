// The pooled synthesis of 100 centres' files of 1,000 records each, against one
// plain sequential read of the same files: in the process, and as whole processes
// (fibtool synthese --pool against a process reading the files).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BancBench.h"
#include "Centres.h"
#include "fibtool/Fichier.h"
#include "regles/Entete.h"
#include "regles/Synthese.h"

namespace {

void SynthesePool(benchmark::State& s) {
  Prepare();
  ParamSynthese p;
  p.anCour = 2026;
  for (auto _ : s) {
    // Built from p alone, before any file's units are known; it only receives the sums of the
    // per-file counts.
    Decompte total(p);
    for (int c = 1; c <= NbCentres; ++c) {
      FichierFiches f;
      f.Ouvre(Fichier(c));
      const auto unites = UnitesDe(f.Entete());
      // A fresh copy of p for each file keeps one centre's units from reaching the next: centre
      // 1's header holds code 3, centre 2's code 4.
      ParamSynthese q = p;
      q.uniteChol = unites[4];
      q.uniteTrig = unites[6];
      Decompte d(q);
      // Records are numbered from 1 because 0 is the header, so the count itself is included: 1 to
      // 1,000 here.
      for (long n = 1; n <= f.Nombre(); ++n) d.Ajoute(f.Lit(n));
      total += d;
    }
    benchmark::DoNotOptimize(total.Lignes(0));
  }
}

void LecturePlate(benchmark::State& s) {
  Prepare();
  // Room for the header and 1,000 records, so one fread can take a whole file; allocated before
  // the loop, outside the timing.
  std::vector<char> tampon(static_cast<std::size_t>(NbFiches + 1) * FibRec::Taille192);
  for (auto _ : s) {
    std::size_t lu = 0;
    for (int c = 1; c <= NbCentres; ++c) {
      std::FILE* h = std::fopen(Fichier(c).c_str(), "rb");
      lu += std::fread(tampon.data(), 1, tampon.size(), h);
      std::fclose(h);
    }
    benchmark::DoNotOptimize(lu);
  }
}

// Appends the paths after the program and its options. Prepare runs here, while the arguments of
// Processus are built, so the files exist before its timed loop starts.
std::vector<std::string> Fichiers(std::vector<std::string> args) {
  Prepare();
  for (int c = 1; c <= NbCentres; ++c) args.push_back(Fichier(c).string());
  return args;
}
void OutilPool(benchmark::State& s) {
  Processus(s, Fichiers({FIBTOOL, "synthese", "--annee", "2026", "--pool"}));
}
void LectureProcessus(benchmark::State& s) { Processus(s, Fichiers({LECTURE_PLATE})); }

BENCHMARK(SynthesePool)->Unit(benchmark::kMillisecond);
BENCHMARK(LecturePlate)->Unit(benchmark::kMillisecond);
BENCHMARK(OutilPool)->Unit(benchmark::kMillisecond);
BENCHMARK(LectureProcessus)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  // The first two strings of each entry must equal the names the benchmarks report under; a pair
  // with one side filtered out prints no ratio. Process is set against process, so start-up counts
  // on both sides.
  LanceEtCompare(argc, argv,
                 {{"SynthesePool", "LecturePlate", "pooled synthesis of 100 files / plain read",
                   "the counting of the 100 files of 1,000 records, each in its units, summed",
                   "one read of each file into one buffer"},
                  {"OutilPool", "LectureProcessus",
                   "fibtool synthese --pool of 100 files / plain-read process",
                   "the process fibtool synthese --pool of the 100 files, output thrown away",
                   "a process reading the 100 files through one reused 128 KiB buffer"}});
}

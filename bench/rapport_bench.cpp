// fibtool rapport --tous (one PDF per centre) for 100 centres' files of 1,000
// records each, against fibtool synthese --pool of the same files.

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "BancBench.h"
#include "Centres.h"

namespace {

// Each path brings its own leading space, so the list can follow the last option directly.
std::string Fichiers() {
  std::string l;
  for (int c = 1; c <= NbCentres; ++c) l += " " + Fichier(c).string();
  return l;
}

void Lance(benchmark::State& s, const std::string& commande) {
  // The callers only assemble names, so the files need to exist from here on, before the first
  // timed pass.
  Prepare();
  const std::string ligne = std::string(FIBTOOL) + " " + commande + " > /dev/null";
  // The shell that std::system starts is timed in both benchmarks alike.
  for (auto _ : s)
    if (const int r = std::system(ligne.c_str()); r != 0) s.SkipWithError(ligne.c_str());
}

void RapportTous(benchmark::State& s) {
  const auto dossier = fs::temp_directory_path() / "vigigluco-bench" / "rapports";
  Lance(s, "rapport --annee 2026 --tous " + dossier.string() + " --pool" + Fichiers());
}

void SynthesePool(benchmark::State& s) {
  Lance(s, "synthese --annee 2026 --pool --csv" + Fichiers());
}

// A fixed count becomes part of the reported name, as in RapportTous/iterations:3, so changing it
// means changing main too, or the ratio is not printed. Times are kept per iteration, so 3 and 10
// can be compared.
BENCHMARK(RapportTous)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SynthesePool)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace

int main(int argc, char** argv) {
  LanceEtCompare(argc, argv, "RapportTous/iterations:3", "SynthesePool/iterations:10",
                 "rapport --tous of 100 centres / synthese --pool",
                 "the process fibtool rapport --tous (one PDF per centre) of the 100 files",
                 "the process fibtool synthese --pool --csv of the same files");
}

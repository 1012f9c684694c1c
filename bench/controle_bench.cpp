// fibtool controle of a full data file of varied records (65,535) to a file, against
// fibtool export of the same file to a file: both whole processes, run in alternation.

#include "Processus.h"
#include "Variees.h"

namespace {

Tours tours;

void ControleContreExport(benchmark::State& s) {
  const auto dir = FichierVarie().parent_path();
  const std::string f = FichierVarie().string();
  Alterne(s, {{FIBTOOL, "controle", "--annee", "2026", f}, dir / "varie-controle.txt"},
          {{FIBTOOL, "export", f}, dir / "varie-export.csv"}, tours);
}

BENCHMARK(ControleContreExport)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Compare(tours, "fibtool controle of 65,535 varied records to a file",
          "fibtool export of the same file to a file", "fibtool controle / export");
}

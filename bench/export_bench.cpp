// fibtool export of a full data file of varied records (65,535) to a file, against
// cat of the same data file to a file: both whole processes, run in alternation.

#include "Processus.h"
#include "Variees.h"

namespace {

Tours tours;

void ExportContreCat(benchmark::State& s) {
  const auto dir = FichierVarie().parent_path();
  Alterne(s, {{FIBTOOL, "export", FichierVarie().string()}, dir / "varie-export.csv"},
          {{"/bin/cat", FichierVarie().string()}, dir / "varie-cat.dat"}, tours);
}

BENCHMARK(ExportContreCat)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Compare(tours, "fibtool export of 65,535 varied records to a file",
          "cat of the data file to a file", "fibtool export / cat");
}

// Filling the quality lists from a full data file (65,535 records, the most a
// header count allows), against one plain sequential read of the same file.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "app/Ecrans.h"
#include "kit/Modal.h"
#include "quality/Qual.h"
#include "store/Etat.h"

namespace fs = std::filesystem;

namespace {
constexpr long N = 65535;

fs::path Repertoire() {
  static QTemporaryDir dir;
  static const fs::path p = [] {
    fs::path d = dir.path().toStdString();
    std::ofstream o(d / "FIB.DAT", std::ios::binary | std::ios::trunc);
    FibRec r = Initial();
    r.NumCentre = 42;
    r.NumFib = N;
    for (long i = 0; i <= N; ++i) {
      if (i > 0) {
        r.NumFib = static_cast<uint16_t>(i);
        static const uint8_t etats[] = {0, 1, 2, 255};
        r.EtatFib = etats[i % 4];
      }
      auto b = r.EnOctets();
      o.write(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return d;
  }();
  return p;
}

void RemplitQualite(benchmark::State& s) {
  Etat e;
  e.Repertoire = Repertoire();
  e.NomFichier = "FIB.DAT";
  Ecrans ecrans;  // none needed: the lists are only filled
  TFQual qual(e, ecrans);
  ScriptModal modal;  // the modal show returns at once
  for (auto _ : s) {
    e.FibCour = N;
    qual.Remplit();
    benchmark::DoNotOptimize(e.FibCour);
  }
}

void LecturePlate(benchmark::State& s) {
  std::vector<char> tampon(static_cast<std::size_t>(N + 1) * 192);
  const fs::path f = Repertoire() / "FIB.DAT";
  for (auto _ : s) {
    std::FILE* h = std::fopen(f.c_str(), "rb");
    std::size_t lu = std::fread(tampon.data(), 1, tampon.size(), h);
    std::fclose(h);
    benchmark::DoNotOptimize(lu);
  }
}

BENCHMARK(RemplitQualite)->Unit(benchmark::kMillisecond);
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
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Rapport rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  if (rapport.temps.count("RemplitQualite") && rapport.temps.count("LecturePlate"))
    std::printf("ratio quality filling / plain read: %.2f\n",
                rapport.temps["RemplitQualite"] / rapport.temps["LecturePlate"]);
  benchmark::Shutdown();
}

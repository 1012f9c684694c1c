// Filling the quality lists from a full data file (65,535 records, the most a
// header count allows), against one plain sequential read of the same file.

#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>

#include "BancBench.h"
#include "ecrans/Ecrans.h"
#include "kit/Modal.h"
#include "quality/Qual.h"
#include "store/Etat.h"

namespace fs = std::filesystem;

namespace {

// Centre 42; the states cycle through complete, incomplete, incorrect, cancelled.
fs::path Repertoire() {
  static QTemporaryDir dir;
  static const fs::path p = [] {
    fs::path d = dir.path().toStdString();
    EcritPlein(d / "FIB.DAT", 42, [](long i) {
      static const uint8_t etats[] = {0, 1, 2, 255};
      return etats[i % 4];
    });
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
    e.FibCour = NbPlein;
    qual.Remplit();
    benchmark::DoNotOptimize(e.FibCour);
  }
}

void LecturePlate(benchmark::State& s) { LitEnEntier(s, Repertoire() / "FIB.DAT"); }

BENCHMARK(RemplitQualite)->Unit(benchmark::kMillisecond);
BENCHMARK(LecturePlate)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  LanceEtCompare(argc, argv, "RemplitQualite", "LecturePlate", "quality filling / plain read",
                 "the quality lists filled from 65,535 records",
                 "one read of the file into one buffer");
}

// The record chooser on a full data file (65,535 records, the most a header count
// allows): opening it (the one read of the file and the search's index) and one key
// typed in its search box, each against one plain sequential read of the same file.

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>

#include "BancBench.h"
#include "ecrans/Ecrans.h"
#include "app/Nfib.h"
#include "store/Etat.h"

namespace fs = std::filesystem;

namespace {

// Centre 42; initials A..Z, births 1920..1999, reviews spread over 2015..2026.
fs::path Repertoire() {
  static QTemporaryDir dir;
  static const fs::path p = [] {
    fs::path d = dir.path().toStdString();
    EcritPleinAvec(d / "FIB.DAT", 42, [](long i, FibRec& r) {
      r.InitNom = static_cast<char>('A' + i % 26);
      r.AnNais = static_cast<int16_t>(1920 + i % 80);
      r.Sexe = static_cast<uint8_t>(1 + i % 2);
      r.EtatFib = static_cast<uint8_t>(i % 3);
      const std::string date = QStringLiteral("%1/%2/%3")
                                   .arg(1 + i % 28, 2, 10, QChar('0'))
                                   .arg(1 + i % 12, 2, 10, QChar('0'))
                                   .arg(2015 + i % 12)
                                   .toStdString();
      std::memcpy(r.DateFib, date.data(), 10);
    });
    return d;
  }();
  return p;
}

struct Choix {
  Etat e;
  Ecrans ecrans;  // none needed: the chooser only
  TNfibDlg dlg{e, ecrans};
  Choix() {
    e.Repertoire = Repertoire();
    e.NomFichier = "FIB.DAT";
  }
};

void OuvreChoix(benchmark::State& s) {
  Choix c;
  for (auto _ : s) {
    c.dlg.Prepare(NbPlein);
    benchmark::DoNotOptimize(c.e.CurFib);
  }
}

// Each iteration types one more character of a search as a user does, then starts
// again; the chooser is shown, and each key's list laid out and painted.
void FrappeRecherche(benchmark::State& s) {
  Choix c;
  c.dlg.Prepare(NbPlein);
  c.dlg.show();
  QApplication::processEvents();
  auto* boite = c.dlg.findChild<QLineEdit*>(QStringLiteral("NEdit"));
  auto* liste = c.dlg.findChild<QListView*>(QStringLiteral("LFiches"));
  const QString tapes[] = {QString(), "D",      "D ",       "D 1",   "D 19",
                           "D 195",   "D 1950", "D 1950 F", "1",     "12",
                           "123",     "1234",   "12345",    "15/03", "15/03/2024"};
  std::size_t i = 0;
  long lignes = 0;
  for (auto _ : s) {
    boite->setText(tapes[i++ % std::size(tapes)]);
    liste->repaint();
    QApplication::processEvents();
    lignes += liste->model()->rowCount();
  }
  benchmark::DoNotOptimize(lignes);
}

void LecturePlate(benchmark::State& s) { LitEnEntier(s, Repertoire() / "FIB.DAT"); }

BENCHMARK(OuvreChoix)->Unit(benchmark::kMillisecond);
BENCHMARK(FrappeRecherche)->Unit(benchmark::kMillisecond);
BENCHMARK(LecturePlate)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  LanceEtCompare(
      argc, argv,
      {{"OuvreChoix", "LecturePlate", "chooser opening / plain read",
        "the record chooser opened on 65,535 records", "one read of the file into one buffer"},
       {"FrappeRecherche", "LecturePlate", "one key typed / plain read",
        "one key typed in the chooser's search", "one read of the file into one buffer"}});
}

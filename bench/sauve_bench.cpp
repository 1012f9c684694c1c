// Saving a new record at the end of a full data file (65,534 records: one more
// fits), with the flushes that keep it safe from a power cut and without them.

#include <QTemporaryDir>
#include <filesystem>

#include "BancBench.h"
#include "store/Etat.h"

namespace fs = std::filesystem;

namespace {

// On the disk the data files live on (the build folder), not on a memory disk,
// where a flush would cost nothing.
fs::path Repertoire() {
  static QTemporaryDir dir(
      QString::fromStdString((fs::current_path() / "vigigluco-bench-XXXXXX").string()));
  static const fs::path p = [] {
    fs::path d = dir.path().toStdString();
    EcritPlein(d / "FIB.DAT", 42, [](long i) { return static_cast<uint8_t>(i % 3); });
    return d;
  }();
  return p;
}

// "Menu" / "Oui" on a new record: open, AjouteFib, close.
void Sauve(benchmark::State& s, bool durable) {
  Etat e;
  e.Repertoire = Repertoire();
  e.NomFichier = "FIB.DAT";
  e.Fichier.FixeDurable(durable);
  FibRec nouvelle = Initial();
  nouvelle.NumCentre = 42;
  for (auto _ : s) {
    s.PauseTiming();  // the header back to 65,534 so that each save appends the same slot
    {
      AccesFib acces(e);
      e.Fichier.LitFib(0);
      e.CurFib.NumFib = NbPlein - 1;
      e.Fichier.EcritFib(0);
      acces.Ferme();
    }
    e.FibCour = NbPlein - 1;
    e.CurFib = nouvelle;
    s.ResumeTiming();
    AccesFib acces(e);
    AjouteFib(e);
    acces.Ferme();
  }
}

void SauveDurable(benchmark::State& s) { Sauve(s, true); }
void SauveSansFlush(benchmark::State& s) { Sauve(s, false); }

BENCHMARK(SauveDurable)->Unit(benchmark::kMillisecond);
BENCHMARK(SauveSansFlush)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  LanceEtCompare(argc, argv, "SauveDurable", "SauveSansFlush",
                 "durable save / save without flushes");
}

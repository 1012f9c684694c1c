// The synthesis of a full data file (65,535 filled records) and one fill of the
// class lists, each against one plain read of the file; fibtool synthese on the
// same file against a plain read of it, both as whole processes.

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <random>

#include "BancBench.h"
#include "ecrans/Ecrans.h"
#include "eval/Eval.h"
#include "eval/Peval.h"
#include "kit/Modal.h"
#include "store/Etat.h"

namespace fs = std::filesystem;

namespace {

// Answers spread over every class: coded bytes 1 .. 4 or unanswered, years,
// measures and laboratory values around their thresholds; one record in ten
// cancelled.
const fs::path& Fichier() {
  return FichierBanc("FIB-SYNTHESE.DAT", [](const fs::path& f) {
    std::ofstream o(f, std::ios::binary | std::ios::trunc);
    // A fixed seed gives the same numbers at each run, so that timings of different runs bear on
    // the same contents.
    std::mt19937 g(11);
    // Both ends are included: entre(-1, 4) takes the remainder by 6, 0 to 5, and adds -1, giving
    // -1 to 4.
    auto entre = [&](int a, int b) {
      return a + static_cast<int>(g() % static_cast<unsigned>(b - a + 1));
    };
    // Slot 0 is the header, so the loop runs to NbPlein included and writes NbPlein + 1 slots.
    for (long i = 0; i <= NbPlein; ++i) {
      FibRec r = Initial();
      r.NumCentre = 42;
      if (i == 0) {
        r.NumFib = NbPlein;
        for (float FibRec::*s : SlotsUnites) r.*s = 3.0f;
      } else {
        r.NumFib = static_cast<uint16_t>(i);
        auto* b = reinterpret_cast<unsigned char*>(&r);
        // One draw in five leaves 255; the others give 1 to 3, or 1 to 7 at position 29.
        for (int pos : {20, 21, 28, 29, 34, 35, 36, 37, 46, 47, 48, 49, 50, 51, 52, 53})
          b[pos] = static_cast<unsigned char>(entre(0, 4) == 0 ? 255 : entre(1, pos == 29 ? 7 : 3));
        for (int pos = 104; pos <= 149; ++pos)
          if (pos != 137) b[pos] = static_cast<unsigned char>(entre(0, 4) == 0 ? 255 : entre(1, 4));
        // Positions 162 to 169 keep what Initial() put there, as 137 does above; here one draw in
        // four gives 255.
        for (int pos = 158; pos <= 186; ++pos)
          if (pos < 162 || pos > 169)
            b[pos] = static_cast<unsigned char>(entre(0, 3) == 0 ? 255 : entre(1, 4));
        r.EtatFib = static_cast<uint8_t>(i % 10 == 0 ? 255 : i % 3);
        r.AnNais = static_cast<int16_t>(entre(1920, 2010));
        // Drawn from the birth year up, so AnNais must be set first: a record with 1990 gets a
        // year from 1990 to 2026.
        r.AnDiab = static_cast<int16_t>(entre(r.AnNais, 2026));
        r.AnInsul = static_cast<int16_t>(entre(0, 1) ? -1 : r.AnDiab);
        r.Poids = static_cast<int16_t>(entre(45, 130));
        r.Taille = static_cast<int16_t>(entre(150, 200));
        r.TASyst = static_cast<int16_t>(entre(100, 190));
        r.TADiast = static_cast<int16_t>(entre(60, 115));
        // The cast comes before the division to keep the decimal: a draw of 73 gives 7.3, where
        // integers would give 7.
        r.HbA1c = static_cast<float>(entre(40, 140)) / 10;
        r.Microalb = static_cast<float>(entre(0, 400));
        r.Cholesterol = static_cast<float>(entre(30, 90)) / 10;
        r.Triglycerides = static_cast<float>(entre(5, 35)) / 10;
        r.NbHypo = static_cast<int16_t>(entre(-1, 4));
        r.JHosp = static_cast<int16_t>(entre(-1, 40));
      }
      const auto octets = r.EnOctets();
      o.write(reinterpret_cast<const char*>(octets.data()), octets.size());
    }
  });
}

// The program on the benchmark's file: state, screens, modal screens returning at once.
struct Programme {
  // Declared first, so destroyed last: the folder is removed only after the screens and the state
  // that use it are gone.
  QTemporaryDir dir;
  Etat etat;
  Ecrans ecrans;
  ScriptModal modal;
  Programme() {
    etat.Repertoire = dir.path().toStdString();
    fs::copy_file(Fichier(), etat.Chemin("FIB.DAT"), fs::copy_options::overwrite_existing);
    etat.NomFichier = "FIB.DAT";
    // The last year the file's AnDiab can hold, and the one OutilSynthese passes to fibtool, so
    // both syntheses work for the same year.
    etat.AnCour = 2026;
    // The same code as the unit slots of the file's header.
    etat.UniteCode.fill(3);
    ecrans.Cree(etat);
  }
};

// Building Programme copies the file and creates the screens; being outside the loop, it is not
// timed.
void Synthese(benchmark::State& s) {
  Programme p;
  for (auto _ : s) {
    p.ecrans.FPeval->Synthese();
    benchmark::DoNotOptimize(p.etat.NbFibEval);
  }
}

// The eyes' line: every included record goes into one of its two lists.
void ListesClasses(benchmark::State& s) {
  Programme p;
  p.ecrans.FPeval->Synthese();
  auto* lvar = p.ecrans.FEval->findChild<QListWidget*>("LVar");
  for (auto _ : s) {
    // The row is chosen first, then the handler called directly, as selecting a row from code
    // emits no click.
    lvar->setCurrentRow(124);
    p.ecrans.FEval->LVarClick();
    benchmark::DoNotOptimize(p.etat.FibCour);
  }
}

void LecturePlate(benchmark::State& s) { LitEnEntier(s, Fichier()); }

void OutilSynthese(benchmark::State& s) {
  Processus(s, {FIBTOOL, "synthese", "--annee", "2026", Fichier().string()});
}
void LectureProcessus(benchmark::State& s) { Processus(s, {LECTURE_PLATE, Fichier().string()}); }

BENCHMARK(Synthese)->Unit(benchmark::kMillisecond);
BENCHMARK(ListesClasses)->Unit(benchmark::kMillisecond);
BENCHMARK(LecturePlate)->Unit(benchmark::kMillisecond);
BENCHMARK(OutilSynthese)->Unit(benchmark::kMillisecond);
BENCHMARK(LectureProcessus)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication, whose constructor loads the platform plugin; with offscreen no
  // display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  LanceEtCompare(argc, argv,
                 {{"Synthese", "LecturePlate", "synthesis / plain read",
                   "the evaluation screen's synthesis of 65,535 records, its list filled",
                   "one read of the file into one buffer"},
                  {"ListesClasses", "LecturePlate", "class lists / plain read",
                   "one fill of the class lists (a click on a result line) after the synthesis",
                   "one read of the file into one buffer"},
                  {"OutilSynthese", "LectureProcessus", "fibtool synthese / plain-read process",
                   "the process fibtool synthese of the 65,535 records, output thrown away",
                   "a process reading the file through one reused 128 KiB buffer"}});
}

#pragma once
// What the fuzz targets share: a private folder for their data files, the program
// state put back between inputs, the program's screens on the offscreen platform,
// and a check that stops the run on a broken promise.

#include <QApplication>
#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ecrans/Ecrans.h"
#include "kit/Boites.h"
#include "kit/Modal.h"
#include "kit/Systeme.h"
#include "store/Etat.h"

// A promise the code under test must keep whatever the input: a finding otherwise.
#define PROMESSE(c)                                                                \
  do {                                                                             \
    if (!(c)) {                                                                    \
      std::fprintf(stderr, "promesse rompue %s:%d: %s\n", __FILE__, __LINE__, #c); \
      std::abort();                                                                \
    }                                                                              \
  } while (0)

namespace fuzz {

// A folder of its own for this process, on a memory disk when there is one;
// removed at exit.
inline const std::filesystem::path& Dossier() {
  static const std::filesystem::path* d = [] {
    std::string modele =
        (std::filesystem::exists("/dev/shm") ? std::string("/dev/shm")
                                             : std::filesystem::temp_directory_path().string()) +
        "/vigifuzz-XXXXXX";
    if (!mkdtemp(modele.data())) std::abort();
    auto* p = new std::filesystem::path(modele);  // kept until the very end
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(Dossier(), ec);
    });
    return p;
  }();
  return *d;
}

inline void Ecrit(const std::filesystem::path& p, const uint8_t* d, std::size_t n) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(d), static_cast<std::streamsize>(n));
}

inline std::string Lit(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The program-wide values as at start-up, on the private folder, "CENTRE" not yet pressed.
inline void RemetEtat(Etat& e) {
  e.CurFib = Initial();
  e.Fichier.Abandonne();
  e.Fichier.FixePanne({});
  e.Repertoire = Dossier();
  e.NomFichier = "FIB.DAT";
  e.CtrCour = 0;
  e.FibCour = e.FibSauve = 0;
  e.FibExistante = false;
  e.UniteCode.fill(0);
  e.AnCour = 2026;
  e.AfficheMsg = e.LitSaisie2 = true;
  e.FondDegrade = false;
  e.RegCode = e.DepCode = e.StructCode = 0;
  e.TypeEval = 0;
  e.NbFibEval = 0;
  e.HistoAuto = false;
  e.DerLigne = 0;
  e.NbRisques = 0;
  e.NumRisque = 0;
}

// The whole program, all screens hidden; boxes take their first button and modal
// screens close at once unless an action is queued.
struct Programme {
  Programme() {
    FixeAujourdhui(QDate(2026, 12, 20));
    FixeTailleEcran(QSize(640, 480));
    RemetEtat(etat);
    ecrans.Cree(etat);
  }
  // With no event loop, the events the screens post would pile up from one input
  // to the next.
  static void Evenements() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  Etat etat;
  Ecrans ecrans;
  Repondeur repondeur;
  ScriptModal modal;
  // Those of the input being run, when it has its own.
  Repondeur* repondeur_ = &repondeur;
  ScriptModal* modal_ = &modal;
};

inline Programme& LeProgramme() {
  static int argc = 1;
  static char nom[] = "vigifuzz";
  static char* argv[] = {nom, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* a = new QApplication(argc, argv);
    InstalleFontes();
    return a;
  }();
  (void)app;
  static Programme* p = new Programme;
  return *p;
}

}  // namespace fuzz

#pragma once
// The program-wide values, one each for the whole run. main() builds one; a test
// builds a fresh one on a temporary directory.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "store/Copie.h"
#include "store/Donnees.h"
#include "store/FibFile.h"
#include "store/FibRec.h"

struct Etat {
  FibRec CurFib = Initial();
  FibFile Fichier{CurFib};
  Copieur Copies;  // the new files of the exchange copy and the centre change
  std::filesystem::path Repertoire = ".";  // where the data files live
  // The removable disk's folder, in place of drive A:; empty, the one removable
  // medium mounted under one of the folders of Amovibles.
  std::filesystem::path LecteurA;
  std::vector<std::filesystem::path> Amovibles;
  int Sauvegardes = 30;   // daily copies of FIB.DAT kept (0: none made)
  std::string JourCopie;  // the day today's copy was made or tried
  std::function<void(const std::string&)> SignaleCopie;  // says a failed copy

  std::string NomFichier;
  uint16_t CtrCour = 0;
  long FibCour = 0;
  long FibSauve = 0;
  bool FibExistante = false;
  std::array<uint16_t, 7> UniteCode{};  // rows 1..7 at [0..6]
  int16_t AnCour = 0;
  bool AfficheMsg = false;
  bool LitSaisie2 = false;
  bool FondDegrade = false;
  uint16_t RegCode = 0;
  uint16_t DepCode = 0;
  uint16_t StructCode = 0;
  int TypeEval = 0;
  long NbFibEval = 0;
  bool HistoAuto = false;
  int DerLigne = 0;
  int NbRisques = 0;
  long NumRisque = 0;

  std::filesystem::path Chemin(const std::string& nom) const { return Repertoire / nom; }
  std::filesystem::path CheminCourant() const { return Chemin(NomFichier); }

  // Unit code of row r (1..7).
  uint16_t& Unite(int r) { return UniteCode[r - 1]; }
  // Nothing in the data folder is writable: files are read, every write is refused.
  void InterditEcriture() {
    Fichier.InterditEcriture();
    Copies.InterditEcriture();
  }
};

// A silent run of checks: messages off (and, when asked, page-2 boxes not read);
// both switches are on again afterwards, also after a failure.
class SansMessages {
 public:
  explicit SansMessages(Etat& e, bool sansLecture = false) : e_(e) {
    e_.AfficheMsg = false;
    if (sansLecture) e_.LitSaisie2 = false;
  }
  ~SansMessages() {
    e_.AfficheMsg = true;
    e_.LitSaisie2 = true;
  }
  SansMessages(const SansMessages&) = delete;
  SansMessages& operator=(const SansMessages&) = delete;

 private:
  Etat& e_;
};

// One way into and out of a data file (the file in use unless named): opens it,
// and closes it on every way out. Ferme() is the normal end and reports the
// close (103 when the open failed); after a failure the file is closed quietly.
using AccesFib = Donnees;

// Composite operations on the file in use; the screens reach them through
// store/Donnees.
// Stores CurFib as record FibCour + 1; the file is open. The record is flushed to
// the disk before the header counts it, and the header before the program goes
// on. A failure before the header is written puts CurFib, FibCour and FibSauve
// back; once it is written the record is stored and the state counts it, even if
// the read-back fails (CurFib then holds the record as stored).
void AjouteFib(Etat& e);

// Reads slots 1..n in increasing order, each handed to traite(i) in CurFib before
// the next is read. The file is open; the caller closes it.
template <class F>
void ParcoursFib(Etat& e, long n, F&& traite) {
  for (long i = 1; i <= n; ++i) {
    e.Fichier.LitFib(i);
    traite(i);
  }
}

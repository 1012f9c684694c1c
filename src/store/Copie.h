#pragma once
// Copies of the data file: the exchange copy on the removable disk and in the data
// folder, and the files of the centre change. Each new file is written beside its
// name, flushed to the disk and renamed into place once complete, so that a
// failure leaves the file of that name as it was (or absent), never half-written.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "store/FibRec.h"

class FibFile;
struct Etat;

// An earlier file of a copy's name that held other records: moved into the folder
// "sauvegardes" beside it, under a dated name that is never reused.
struct Rangement {
  std::filesystem::path chemin;  // empty: nothing was set aside
  long fiches = 0;               // the count its header gave
};

class Copieur {
 public:
  // Copies slots 0..N of the data file open in `source` into a new file `cible`,
  // N being the count its header gives. Each slot is read into `cur`, the source's
  // record buffer, which holds slot N at the end. Returns N. A source lacking some
  // of its counted slots is said so, under its name, and nothing is copied. The
  // new file is read back from its disk before it takes the name; with `range`, an
  // earlier file of that name holding records and not the same bytes is set aside
  // first.
  long CopieFib(FibFile& source, FibRec& cur, const std::filesystem::path& cible,
                const std::string& nomSource = "FIB.DAT", Rangement* range = nullptr);
  // A new file `cible` holding `entete` alone.
  void CreeFib(const std::filesystem::path& cible, const FibRec& entete);

  // A read-only data folder: every new file is refused (ErreurES::LectureSeule).
  void InterditEcriture() { lectureSeule_ = true; }
  bool EcritureInterdite() const { return lectureSeule_; }

  // Fault injection for tests: the Nth create, slot write, flush (of a file or a
  // folder), rename or folder open from now on fails with the given code (0
  // disables); the Nth read-back finds a difference. A create that fails is
  // reported as the close of a file never opened, 103, whatever the cause.
  struct Panne {
    int creation = 0, ecriture = 0, synchro = 0, renommage = 0, ouverture = 0, relecture = 0;
    int code = 101;
  };
  void FixePanne(const Panne& p) { panne_ = p; }
  // A failure set by FixePanne that has not happened yet.
  bool PanneEnAttente() const;

 private:
  class Neuf;
  bool Tombe(int Panne::*genre);
  Panne panne_;
  bool lectureSeule_ = false;
};

// "FIB" + n + ".DAT", n in decimal.
std::string NomFibCentre(uint16_t centre);
// A typed centre number names a kept file only when it is digits alone (leading
// zeros kept): nothing else may reach a file name.
bool NumeroCentreValide(std::string_view numero);

// The commands on the data files. Each opens what it reads and closes it on every
// way out; "FIB.DAT" that cannot be opened is reported as its close, 103.

// What a copy of "FIB.DAT" made.
struct BilanCopie {
  std::string nom;   // "FIB" + centre + ".DAT"
  long fiches = 0;   // records copied
  Rangement ancien;  // the data folder's earlier file of that name, set aside
};

// The exchange copy: reads "FIB.DAT"'s header (FibCour, CtrCour), then copies the
// file as "FIB" + CtrCour + ".DAT" to the folder `lecteur`, then to the data folder.
BilanCopie SauveDisquette(Etat& e, const std::filesystem::path& lecteur);
// The same to the folder given as drive A:.
BilanCopie SauveDisquette(Etat& e);
// Keeps "FIB.DAT" aside as "FIB" + n + ".DAT", n the centre of its own header (a
// blank file set aside cannot replace the records of the centre still in use);
// FibCour := its count. What lies past its records is kept in a file beside it.
BilanCopie MetDeCote(Etat& e);
// "FIB.DAT" holding only the blank header, which is left in CurFib.
void NouveauFib(Etat& e);
// "FIB" + numero + ".DAT" brought back as "FIB.DAT"; FibCour := its count. A number
// that is not digits alone names no file: 103, as for a missing one.
void ReprendCentre(Etat& e, const std::string& numero);

#pragma once
// A data file as fibtool reads it, through the program's own front door: the
// header, then the stored records in slot order.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/Donnees.h"
#include "store/FibFile.h"
#include "store/FibRec.h"

// regles/Synthese.h: the records read without Qt.
struct ParamSynthese;
class Decompte;

class FichierFiches {
 public:
  FichierFiches() : fichier_(cur_) {}
  // Opens the file and reads its header. A missing file, or one the front door
  // cannot read as a whole (shorter than one slot, or than its header count says):
  // one French line on standard error, and false. Opened for reading only unless
  // the command will write. With `erreur`, the line goes there instead.
  bool Ouvre(const std::filesystem::path& chemin, bool ecriture = false,
             std::string* erreur = nullptr);
  // The same checks, the same failures, but only the header read, and the file
  // closed again: for a look at many files' headers before their records.
  bool LitEnteteSeule(const std::filesystem::path& chemin, std::string* erreur = nullptr);
  const FibRec& Entete() const { return entete_; }
  long Nombre() const { return entete_.NumFib; }
  // Record n, 1 <= n <= Nombre(), in increasing order for speed.
  const FibRec& Lit(long n);
  // Records premier..dernier appended to `fiches`; a failure throws once the records
  // before it are appended.
  void Lit(long premier, long dernier, std::vector<FibRec>& fiches) {
    donnees_->LitFiches(premier, dernier, fiches);
  }
  // Whether LitDirect may read: the file open, no fault set for a test.
  bool LectureDirecte() const { return donnees_->LectureDirecte(); }
  // Records premier..dernier into dest in one read, from any thread; false when they
  // cannot be read so (Lit then reads them, from one thread at a time).
  bool LitDirect(long premier, long dernier, FibRec* dest) const {
    return donnees_->LitFichesDirect(premier, dernier, dest);
  }
  // The front door of the open file.
  Donnees& Porte() { return *donnees_; }
  // Writes r into slot n. A write drops the read-ahead: read first, then write.
  void Ecrit(long n, const FibRec& r);
  // Puts what was written on the disk, then closes the file.
  void Termine();

 private:
  FibRec cur_ = Initial();
  FibRec entete_ = Initial();
  FibFile fichier_;
  std::optional<Donnees> donnees_;
};

// "fibtool : <nom> : <texte>" on standard error, or into *erreur when given.
void DitErreurFichier(std::string* erreur, const std::string& nom, const std::string& texte);

// The synthesis counters of a whole file, classed in the units of its header (the
// rest of p as given), and the header. False when it cannot be read (one French line
// on standard error, or into `erreur` when given).
bool DecompteFichier(const std::filesystem::path& chemin, ParamSynthese p, Decompte& d,
                     FibRec& entete, std::string* erreur = nullptr);

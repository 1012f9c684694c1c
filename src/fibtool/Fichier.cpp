/*
 * Opens a data file, checks its extent against its own header, then reads and writes single
 * records through one shared buffer. Both opens hand their reading to Verifie as a lambda, which
 * turns a failure into one line and false. cur_ is that buffer, so the header is copied into
 * entete_ before a record can replace it. Records need a successful Ouvre first, since
 * LitEnteteSeule does not create donnees_.
 */
#include "fibtool/Fichier.h"

#include <cstdio>
#include <system_error>

void DitErreurFichier(std::string* erreur, const std::string& nom, const std::string& texte) {
  const std::string ligne = "fibtool : " + nom + " : " + texte + "\n";
  if (erreur) *erreur = ligne;
  else std::fputs(ligne.c_str(), stderr);
}

namespace {
// The checks of both opens: a regular file, then what lit() finds (it opens the file
// and reads the header, giving the file's extent) readable as a whole. Each failure
// is one line.
template <class Lit>
bool Verifie(const std::filesystem::path& chemin, std::string* erreur, Lit&& lit) {
  const std::string nom = chemin.string();
  std::error_code ec;
  // With ec, a file system error counts as a missing file instead of throwing past the one-line
  // message.
  if (!std::filesystem::is_regular_file(chemin, ec)) {
    DitErreurFichier(erreur, nom, "fichier introuvable ou illisible");
    return false;
  }
  try {
    if (const Etendue f = lit(); !f.Lisible()) {
      DitErreurFichier(erreur, nom, f.Defaut());
      return false;
    }
  } catch (const ErreurES& e) {
    DitErreurFichier(erreur, nom, e.what());
    return false;
  }
  return true;
}
}  // namespace

bool FichierFiches::Ouvre(const std::filesystem::path& chemin, bool ecriture, std::string* erreur) {
  if (!Verifie(chemin, erreur, [&] {
        donnees_.emplace(fichier_, cur_, chemin, ecriture);
        if (!donnees_->Ouvert()) throw ErreurES(donnees_->Code());
        Etendue f = donnees_->EtendueLue();
        // The extent is taken again once the header is read, since only then is its record count
        // known.
        if (f.AEntete()) {
          donnees_->LitEntete();
          f = donnees_->EtendueLue();
        }
        return f;
      }))
    return false;
  entete_ = cur_;
  return true;
}

bool FichierFiches::LitEnteteSeule(const std::filesystem::path& chemin, std::string* erreur) {
  struct Fermeture {
    FibFile& f;
    ~Fermeture() { f.Abandonne(); }
  } fermeture{fichier_};
  if (!Verifie(chemin, erreur, [&] {
        if (const int code = fichier_.OuvreFib(chemin, true); code != 0 || !fichier_.Ouvert())
          throw ErreurES(code);
        // Slot 0 alone, where the front door would read ahead.
        Etendue f{fichier_.Taille(), 0};
        if (f.AEntete()) {
          FibRec::Octets o;
          fichier_.LitSlots(0, 1, o.data());
          cur_ = FibRec::DeOctets(o.data());
          f.compte = cur_.NumFib;
        }
        return f;
      }))
    return false;
  entete_ = cur_;
  return true;
}

// The reference is to cur_: the next Lit or Ecrit changes what it shows, so copy the record to
// keep it.
const FibRec& FichierFiches::Lit(long n) {
  donnees_->LitFiche(n);
  return cur_;
}

void FichierFiches::Ecrit(long n, const FibRec& r) {
  cur_ = r;
  donnees_->RecritFiche(n);
}

void FichierFiches::Termine() {
  fichier_.Synchronise();
  donnees_->Ferme();
}

#include "fibtool/Fichier.h"

#include <cstdio>
#include <system_error>

void DitErreurFichier(std::string* erreur, const std::string& nom, const std::string& texte) {
  const std::string ligne = "fibtool : " + nom + " : " + texte + "\n";
  if (erreur) *erreur = ligne;
  else std::fputs(ligne.c_str(), stderr);
}

bool FichierFiches::Ouvre(const std::filesystem::path& chemin, bool ecriture, std::string* erreur) {
  const std::string nom = chemin.string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(chemin, ec)) {
    DitErreurFichier(erreur, nom, "fichier introuvable ou illisible");
    return false;
  }
  try {
    donnees_.emplace(fichier_, cur_, chemin, ecriture);
    if (!donnees_->Ouvert()) throw ErreurES(donnees_->Code());
    Etendue f = donnees_->EtendueLue();
    if (f.AEntete()) {
      donnees_->LitEntete();
      f = donnees_->EtendueLue();
    }
    if (!f.Lisible()) {
      DitErreurFichier(erreur, nom, f.Defaut());
      return false;
    }
  } catch (const ErreurES& e) {
    DitErreurFichier(erreur, nom, e.what());
    return false;
  }
  entete_ = cur_;
  return true;
}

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

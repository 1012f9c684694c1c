#include "fibtool/Fichier.h"

#include <cstdio>
#include <system_error>

#include "regles/Entete.h"

bool FichierFiches::Ouvre(const std::filesystem::path& chemin, bool ecriture) {
  const std::string nom = chemin.string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(chemin, ec)) {
    std::fprintf(stderr, "fibtool : %s : fichier introuvable ou illisible\n", nom.c_str());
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
      std::fprintf(stderr, "fibtool : %s : %s\n", nom.c_str(), f.Defaut().c_str());
      return false;
    }
  } catch (const ErreurES& e) {
    std::fprintf(stderr, "fibtool : %s : %s\n", nom.c_str(), e.what());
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

bool DecompteFichier(const std::filesystem::path& chemin, ParamSynthese p, Decompte& d,
                     FibRec& entete) {
  FichierFiches f;
  if (!f.Ouvre(chemin)) return false;
  d = Decompte(ParamsDe(p.typeEval, p.anCour, f.Entete()));
  try {
    d.AjouteFichier(f.Porte());
  } catch (const ErreurES& e) {
    std::fprintf(stderr, "fibtool : %s : %s\n", chemin.string().c_str(), e.what());
    return false;
  }
  entete = f.Entete();
  return true;
}

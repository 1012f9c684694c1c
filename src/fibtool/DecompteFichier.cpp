// The synthesis counters of a whole file: apart from the reading of the records,
// which needs nothing of Qt.

#include "fibtool/Fichier.h"
#include "regles/Entete.h"
#include "regles/Synthese.h"

bool DecompteFichier(const std::filesystem::path& chemin, ParamSynthese p, Decompte& d,
                     FibRec& entete, std::string* erreur) {
  FichierFiches f;
  if (!f.Ouvre(chemin, false, erreur)) return false;
  d = Decompte(ParamsDe(p.typeEval, p.anCour, f.Entete()));
  try {
    d.AjouteFichier(f.Porte());
  } catch (const ErreurES& e) {
    DitErreurFichier(erreur, chemin.string(), e.what());
    return false;
  }
  entete = f.Entete();
  return true;
}

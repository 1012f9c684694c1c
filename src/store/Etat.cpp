#include "store/Etat.h"

void PrepFib(Etat& e, const std::string& nom, bool litEntete) {
  if (e.Fichier.OuvreFib(e.Chemin(nom)) != 0) {
    e.Fichier.CreeFib(e.Chemin(nom));
    e.CurFib = Initial();
    e.Fichier.EcritFib(0);
  } else if (litEntete) {
    e.Fichier.LitFib(0);
    e.CtrCour = e.CurFib.NumCentre;
    e.FibCour = e.CurFib.NumFib;
    e.FibSauve = e.FibCour;
  }
  e.Fichier.FermeFib();
}

void AjouteFib(Etat& e) {
  e.FibCour = e.FibCour + 1;
  e.CurFib.NumFib = static_cast<uint16_t>(e.FibCour);
  e.FibSauve = e.FibCour;
  e.Fichier.EcritFib(e.FibCour);
  e.Fichier.LitFib(0);
  e.CurFib.NumFib = static_cast<uint16_t>(e.FibCour);
  e.Fichier.EcritFib(0);
  e.Fichier.LitFib(e.FibCour);
}

bool OuvreEtLitEntete(Etat& e) {
  if (e.Fichier.OuvreFib(e.CheminCourant()) != 0) return false;
  e.Fichier.LitFib(0);
  return true;
}

#include "store/Etat.h"

void PrepFib(Etat& e, const std::string& nom, bool litEntete) {
  AccesFib acces(e, nom, AccesFib::Lecture);  // written only through CreeFib
  const bool absent = acces.Code() == 2;
  if (!absent && !acces.Ouvert()) throw ErreurES(acces.Code());
  // A creation stopped before its header was written leaves a file that holds no record.
  if (absent || e.Fichier.Slots() < 1) {
    // A read-only folder keeps what it holds: the commands that read say what is missing.
    if (e.Fichier.EcritureInterdite()) return;
    e.Fichier.CreeFib(e.Chemin(nom));
    e.CurFib = Initial();
    e.Fichier.EcritFib(0);
  } else if (litEntete) {
    e.Fichier.LitFib(0);
    e.CtrCour = e.CurFib.NumCentre;
    e.FibCour = e.CurFib.NumFib;
    e.FibSauve = e.FibCour;
  }
  acces.Ferme();
}

void AjouteFib(Etat& e) {
  const FibRec avant = e.CurFib;
  const long fibCour = e.FibCour, fibSauve = e.FibSauve;
  e.FibCour = e.FibCour + 1;
  e.CurFib.NumFib = static_cast<uint16_t>(e.FibCour);
  e.FibSauve = e.FibCour;
  const FibRec fiche = e.CurFib;
  try {
    e.Fichier.EcritFib(e.FibCour);
    e.Fichier.Synchronise();
    e.Fichier.LitFib(0);
    e.CurFib.NumFib = static_cast<uint16_t>(e.FibCour);
    e.Fichier.EcritFib(0);
  } catch (const ErreurES&) {
    e.CurFib = avant;
    e.FibCour = fibCour;
    e.FibSauve = fibSauve;
    throw;
  }
  try {
    e.Fichier.Synchronise();
    e.Fichier.LitFib(e.FibCour);
  } catch (const ErreurES&) {
    e.CurFib = fiche;
    throw;
  }
}

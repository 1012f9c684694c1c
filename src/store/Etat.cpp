/*
 * Appends a record by writing its slot, then the header that counts it, both through the one
 * buffer CurFib.
 */
#include "store/Etat.h"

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
    // Slot 0 is read back first so that its other fields survive and only the count changes.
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

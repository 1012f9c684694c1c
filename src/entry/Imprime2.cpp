// "Imprim.": every check of both pages silently, then the record on one sheet.

#include "ecrans/Ecrans.h"
#include "entry/Saisie1.h"
#include "entry/Saisie2.h"
#include "kit/Imprimante.h"
#include "regles/ImpressionFiche.h"
#include "store/Etat.h"

void TFIB2::BImpClick() {
  {
    SansMessages silence(etat_);
    etat_.LitSaisie2 = true;  // the numbers typed on this page are printed
    if (etat_.CurFib.EtatFib != 255) etat_.CurFib.EtatFib = 0;
    // A conversion failure ends the command here, before any job starts.
    ecrans_.FIB1->Controles();
    Controles();
  }
  // A record not saved yet is printed, and its file named, with the number it
  // will get: the count is the last stored record's.
  FibRec f = etat_.CurFib;
  if (!etat_.FibExistante) f.NumFib = static_cast<uint16_t>(etat_.FibCour + 1);
  Imprime({FicheImprimee(f, ecrans_.FIB1->TexteDate(), etat_.UniteCode)}, TitreFiche(f),
          etat_.Chemin(NomPdfFiche(f).toStdString()));
}

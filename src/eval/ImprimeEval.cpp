// "Impression Synthèse": the synthesis list as the screen holds it, 102 lines a sheet.

#include "eval/Eval.h"
#include "kit/Imprimante.h"
#include "regles/ImpressionSynthese.h"
#include "store/Etat.h"

void TFEval::BImpClick() {
  Imprime(SyntheseImprimee(Lignes(), etat_.DerLigne), TitreSynthese(etat_.CtrCour),
          etat_.Chemin(NomPdfSynthese(etat_.CtrCour).toStdString()));
}

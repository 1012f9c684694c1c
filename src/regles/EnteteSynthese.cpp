// The synthesis parameters a header gives: apart from its units, which are read
// without Qt.

#include "regles/Entete.h"
#include "regles/Synthese.h"

ParamSynthese ParamsDe(int typeEval, int16_t anCour, const FibRec& entete) {
  const auto unites = UnitesDe(entete);
  return {typeEval, anCour, unites[4], unites[6]};
}

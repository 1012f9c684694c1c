#include "eval/Eval.h"

#include "regles/Conversions.h"
#include "kit/Reaction.h"
#include "kit/Systeme.h"
#include "store/Etat.h"
#include "ui_TFEval.h"

TFEval::TFEval(Etat& etat, Ecrans&, QWidget* parent)
    // The shading stops short of the list area, which stays navy.
    : Formulaire(parent, {.degrade = &etat.FondDegrade,
                          .largeurDegrade =
                              static_cast<int>(ArrondiPair(TailleEcran().width() * 400 / 640.0))}) {
  Ferme(ui_->BitBtn1);
}

TFEval::~TFEval() = default;

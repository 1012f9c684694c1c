#include "eval/Eval.h"

#include "kit/Reaction.h"
#include "store/Etat.h"
#include "ui_TFEval.h"

TFEval::TFEval(Etat& etat, Ecrans&, QWidget* parent)
    // The shading stops short of the list area, which stays navy.
    : Formulaire(parent, {.degrade = &etat.FondDegrade, .largeurDegrade = 400}) {
  Ferme(ui_->BitBtn1);
}

TFEval::~TFEval() = default;

#include "eval/Peval.h"

#include "app/Ecrans.h"
#include "kit/Reaction.h"
#include "quality/Qual.h"
#include "store/Etat.h"
#include "ui_TFPeval.h"

TFPeval::TFPeval(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Formulaire(parent, {.degrade = &etat.FondDegrade}), ecrans_(ecrans) {
  Ferme(ui_->BitBtn1);
  SurClic(ui_->Button8, [this] { ecrans_.FQual->Remplit(); });  // "QUALITE des FICHES"
}

TFPeval::~TFPeval() = default;

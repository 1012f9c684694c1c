#include "quality/Risque.h"

#include "kit/Reaction.h"
#include "store/Etat.h"
#include "ui_TFRisque.h"

TFRisque::TFRisque(Etat& etat, Ecrans&, QWidget* parent)
    : Formulaire(parent, {.degrade = &etat.FondDegrade}) {
  Ferme(ui_->BitBtn1);
}

TFRisque::~TFRisque() = default;

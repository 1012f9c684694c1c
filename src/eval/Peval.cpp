#include "eval/Peval.h"

#include "app/Ecrans.h"
#include "kit/Reaction.h"
#include "quality/Objectif.h"
#include "quality/Qual.h"
#include "quality/Risque.h"
#include "store/Etat.h"
#include "ui_TFPeval.h"

TFPeval::TFPeval(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Formulaire(parent, {.degrade = &etat.FondDegrade}), ecrans_(ecrans) {
  Ferme(ui_->BitBtn1);
  SurClic(ui_->Button8, [this] { ecrans_.FQual->Remplit(); });  // "QUALITE des FICHES"
  SurClic(ui_->Button6, [this] { ecrans_.TObjectif->Suivi(); });  // "SUIVI  d'OBJECTIFS"
  SurClic(ui_->Button7, [this] { ecrans_.FRisque->Parcours(); });  // "RISQUES INDIVIDUELS"
}

TFPeval::~TFPeval() = default;

#include "app/Sauv.h"

#include "kit/Reaction.h"
#include "store/Etat.h"
#include "ui_TFSauv.h"

TFSauv::TFSauv(Etat& etat, Ecrans&, QWidget* parent)
    : Formulaire(parent, {.degrade = &etat.FondDegrade}) {
  Ferme(ui_->BitBtn1);
}

TFSauv::~TFSauv() = default;

#include "quality/Objectif.h"

#include <QTableWidgetItem>

#include "kit/Reaction.h"
#include "store/Etat.h"
#include "ui_TTObjectif.h"

TTObjectif::TTObjectif(Etat& etat, Ecrans&, QWidget* parent)
    : Formulaire(parent, {.degrade = &etat.FondDegrade}) {
  Ferme(ui_->BitBtn1);
}

TTObjectif::~TTObjectif() = default;

void TTObjectif::Cellule(int colonne, int ligne, const QString& texte) {
  QTableWidgetItem* item = ui_->Gril->item(ligne, colonne);
  if (!item) {
    item = new QTableWidgetItem;
    ui_->Gril->setItem(ligne, colonne, item);
  }
  item->setText(texte);
}

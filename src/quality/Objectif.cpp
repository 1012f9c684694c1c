#include "quality/Objectif.h"

#include <QTableWidgetItem>

#include "kit/Dessins.h"
#include "kit/Forme.h"
#include "kit/Reaction.h"
#include "store/Etat.h"
#include "ui_TTObjectif.h"

TTObjectif::TTObjectif(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTObjectif), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  FixeDegrade(&etat_.FondDegrade);
  ui->BitBtn1->setIcon(IconeGlyphe(Glyphe::Retour));
  SurClic(ui->BitBtn1, [this] { accept(); });
  (void)ecrans_;
}

TTObjectif::~TTObjectif() { delete ui; }

void TTObjectif::Cellule(int colonne, int ligne, const QString& texte) {
  QTableWidgetItem* item = ui->Gril->item(ligne, colonne);
  if (!item) {
    item = new QTableWidgetItem;
    ui->Gril->setItem(ligne, colonne, item);
  }
  item->setText(texte);
}

#include "app/Unite.h"

#include "kit/Forme.h"
#include "ui_TFUnite.h"

TFUnite::TFUnite(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TFUnite), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TFUnite::~TFUnite() { delete ui; }

#include "quality/Qual.h"

#include "kit/Forme.h"
#include "ui_TFQual.h"

TFQual::TFQual(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TFQual), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TFQual::~TFQual() { delete ui; }

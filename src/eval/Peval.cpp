#include "eval/Peval.h"

#include "kit/Forme.h"
#include "ui_TFPeval.h"

TFPeval::TFPeval(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TFPeval), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TFPeval::~TFPeval() { delete ui; }

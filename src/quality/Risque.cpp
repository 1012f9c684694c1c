#include "quality/Risque.h"

#include "kit/Forme.h"
#include "ui_TFRisque.h"

TFRisque::TFRisque(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TFRisque), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TFRisque::~TFRisque() { delete ui; }

#include "quality/Objectif.h"

#include "kit/Forme.h"
#include "ui_TTObjectif.h"

TTObjectif::TTObjectif(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTObjectif), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTObjectif::~TTObjectif() { delete ui; }

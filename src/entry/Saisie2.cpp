#include "entry/Saisie2.h"

#include "kit/Forme.h"
#include "ui_TFIB2.h"

TFIB2::TFIB2(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TFIB2), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
}

TFIB2::~TFIB2() { delete ui; }

#include "entry/Saisie1.h"

#include "kit/Forme.h"
#include "ui_TFIB1.h"

TFIB1::TFIB1(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TFIB1), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
}

TFIB1::~TFIB1() { delete ui; }

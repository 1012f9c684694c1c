#include "app/Sauv.h"

#include "kit/Forme.h"
#include "ui_TFSauv.h"

TFSauv::TFSauv(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TFSauv), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TFSauv::~TFSauv() { delete ui; }

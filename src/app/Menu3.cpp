#include "app/Menu3.h"

#include "kit/Forme.h"
#include "ui_TTMenu3.h"

TTMenu3::TTMenu3(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTMenu3), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTMenu3::~TTMenu3() { delete ui; }

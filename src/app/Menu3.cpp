#include "app/Menu3.h"

#include "kit/Couleurs.h"
#include "kit/Forme.h"
#include "kit/Reaction.h"
#include "kit/Systeme.h"
#include "store/Etat.h"
#include "ui_TTMenu3.h"

TTMenu3::TTMenu3(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTMenu3), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  FixeDegrade(&etat_.FondDegrade);
  Peint(ui->Label2, Surbrillance());
  SurClic(ui->BitBtn1, [this] { accept(); });
}

TTMenu3::~TTMenu3() { delete ui; }

void TTMenu3::BCreaClick() {}
void TTMenu3::BModifClick() {}
void TTMenu3::Button1Click() {}
void TTMenu3::AppelFib() {}

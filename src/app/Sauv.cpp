#include "app/Sauv.h"

#include "kit/Dessins.h"
#include "kit/Forme.h"
#include "kit/Reaction.h"
#include "store/Etat.h"
#include "ui_TFSauv.h"

TFSauv::TFSauv(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TFSauv), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  FixeDegrade(&etat_.FondDegrade);
  ui->BitBtn1->setIcon(IconeGlyphe(Glyphe::Retour));
  SurClic(ui->BitBtn1, [this] { accept(); });
  (void)ecrans_;
}

TFSauv::~TFSauv() { delete ui; }

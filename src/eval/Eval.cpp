#include "eval/Eval.h"

#include "regles/Conversions.h"
#include "kit/Dessins.h"
#include "kit/Forme.h"
#include "kit/Reaction.h"
#include "kit/Systeme.h"
#include "store/Etat.h"
#include "ui_TFEval.h"

TFEval::TFEval(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TFEval), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  // The shading stops short of the list area, which stays navy.
  FixeDegrade(&etat_.FondDegrade, 400);
  ui->BitBtn1->setIcon(IconeGlyphe(Glyphe::Retour));
  SurClic(ui->BitBtn1, [this] { accept(); });
  (void)ecrans_;
}

TFEval::~TFEval() { delete ui; }

#include "eval/Eval.h"

#include "kit/Forme.h"
#include "ui_TFEval.h"

TFEval::TFEval(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TFEval), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TFEval::~TFEval() { delete ui; }

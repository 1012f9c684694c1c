#include "eval/Peval.h"

#include "app/Ecrans.h"
#include "kit/Dessins.h"
#include "kit/Forme.h"
#include "kit/Reaction.h"
#include "quality/Objectif.h"
#include "quality/Qual.h"
#include "quality/Risque.h"
#include "store/Etat.h"
#include "ui_TFPeval.h"

TFPeval::TFPeval(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TFPeval), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  FixeDegrade(&etat_.FondDegrade);
  ui->BitBtn1->setIcon(IconeGlyphe(Glyphe::Retour));
  SurClic(ui->BitBtn1, [this] { accept(); });
  SurClic(ui->Button8, [this] { ecrans_.FQual->Remplit(); });  // "QUALITE des FICHES"
  SurClic(ui->Button6, [this] { ecrans_.TObjectif->Suivi(); });  // "SUIVI  d'OBJECTIFS"
  SurClic(ui->Button7, [this] { ecrans_.FRisque->Parcours(); });  // "RISQUES INDIVIDUELS"
}

TFPeval::~TFPeval() { delete ui; }

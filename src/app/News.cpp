#include "app/News.h"

#include <QApplication>

#include "app/Ecrans.h"
#include "kit/Couleurs.h"
#include "kit/Dessins.h"
#include "kit/Forme.h"
#include "kit/Reaction.h"
#include "kit/Systeme.h"
#include "store/Etat.h"
#include "ui_TFNews.h"
#include "ui_TTTexte3.h"
#include "ui_TTTexte4.h"
#include "ui_TTTexte5.h"
#include "ui_TTTexte6.h"
#include "ui_TTTexte7.h"

// ---- information screens

EcranInfo::EcranInfo(Etat& etat, QWidget* parent) : Ecran(parent), etat_(etat) {}

void EcranInfo::Prepare(QAbstractButton* retour) {
  AppliqueForme(this);
  move(property("place").toPoint());
  FixeDegrade(&etat_.FondDegrade);
  retour->setIcon(IconeGlyphe(Glyphe::Retour));
  SurClic(retour, [this] { accept(); });
}

void EcranInfo::Attache(QWidget* proprietaire) {
  if (parentWidget() == proprietaire) return;
  const QPoint place = pos();
  setParent(proprietaire, windowFlags());
  move(place);
}

void EcranInfo::setVisible(bool visible) {
  if (visible) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this) Attache(modal);
  }
  Ecran::setVisible(visible);
}

TTTexte3::TTTexte3(Etat& etat, Ecrans&, QWidget* parent)
    : EcranInfo(etat, parent), ui(new Ui::TTTexte3) {
  ui->setupUi(this);
  Prepare(ui->BFin);
}
TTTexte3::~TTTexte3() { delete ui; }

TTTexte4::TTTexte4(Etat& etat, Ecrans&, QWidget* parent)
    : EcranInfo(etat, parent), ui(new Ui::TTTexte4) {
  ui->setupUi(this);
  Prepare(ui->BFin);
}
TTTexte4::~TTTexte4() { delete ui; }

TTTexte5::TTTexte5(Etat& etat, Ecrans&, QWidget* parent)
    : EcranInfo(etat, parent), ui(new Ui::TTTexte5) {
  ui->setupUi(this);
  Prepare(ui->BFin);
}
TTTexte5::~TTTexte5() { delete ui; }

TTTexte6::TTTexte6(Etat& etat, Ecrans&, QWidget* parent)
    : EcranInfo(etat, parent), ui(new Ui::TTTexte6) {
  ui->setupUi(this);
  Prepare(ui->BFin);
}
TTTexte6::~TTTexte6() { delete ui; }

TTTexte7::TTTexte7(Etat& etat, Ecrans&, QWidget* parent)
    : EcranInfo(etat, parent), ui(new Ui::TTTexte7) {
  ui->setupUi(this);
  Prepare(ui->BitBtn1);
}
TTTexte7::~TTTexte7() { delete ui; }

// ---- news menu

TFNews::TFNews(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TFNews), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  Peint(this, Surbrillance());
  FixeBordure(Bordure::Minimise);
  move(property("place").toPoint());
  FixeDegrade(&etat_.FondDegrade);
  ui->BFin->setIcon(IconeGlyphe(Glyphe::Retour));
  SurClic(ui->Button4, [this] { Button4Click(); });
  SurClic(ui->Button1, [this] { Button1Click(); });
  SurClic(ui->Button2, [this] { Button2Click(); });
  SurClic(ui->Button3, [this] { Button3Click(); });
  SurClic(ui->BFin, [this] { BFinClick(); });
}

TFNews::~TFNews() { delete ui; }

void TFNews::Button4Click() { Affiche(ecrans_.TTexte3); }
void TFNews::Button1Click() { Affiche(ecrans_.TTexte6); }
void TFNews::Button2Click() { Affiche(ecrans_.TTexte5); }
void TFNews::Button3Click() { Affiche(ecrans_.TTexte4); }
void TFNews::BFinClick() { accept(); }

void TFNews::Affiche(EcranInfo* texte) {
  texte->Attache(this);  // the news menu is modal
  texte->Montre();
}

std::array<EcranInfo*, 4> TFNews::Textes() const {
  return {ecrans_.TTexte3, ecrans_.TTexte4, ecrans_.TTexte5, ecrans_.TTexte6};
}

void TFNews::done(int r) {
  std::array<bool, 4> ouverts{};
  const auto textes = Textes();
  for (std::size_t i = 0; i < textes.size(); ++i)
    ouverts[i] = textes[i]->parentWidget() == this && textes[i]->isVisible();
  Ecran::done(r);  // hides the news menu, and its child windows with it
  for (std::size_t i = 0; i < textes.size(); ++i) {
    if (!ouverts[i]) continue;
    textes[i]->Attache(QApplication::activeModalWidget());
    textes[i]->show();
  }
}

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

namespace {
// The "Retour" button of each form.
template <class Forme>
QAbstractButton* Retour(Forme* ui) {
  return ui->BFin;
}
QAbstractButton* Retour(Ui::TTTexte7* ui) { return ui->BitBtn1; }
}  // namespace

template <class Forme>
Info<Forme>::Info(Etat& etat, Ecrans&, QWidget* parent) : EcranInfo(etat, parent), ui(new Forme) {
  ui->setupUi(this);
  Prepare(Retour(ui));
}

template <class Forme>
Info<Forme>::~Info() {
  delete ui;
}

template class Info<Ui::TTTexte3>;
template class Info<Ui::TTTexte4>;
template class Info<Ui::TTTexte5>;
template class Info<Ui::TTTexte6>;
template class Info<Ui::TTTexte7>;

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
  const struct {
    QAbstractButton* bouton;
    void (TFNews::*reaction)();
  } boutons[] = {
      {ui->Button4, &TFNews::Button4Click}, {ui->Button1, &TFNews::Button1Click},
      {ui->Button2, &TFNews::Button2Click}, {ui->Button3, &TFNews::Button3Click},
      {ui->BFin, &TFNews::BFinClick},
  };
  for (const auto& b : boutons) SurClic(b.bouton, [this, r = b.reaction] { (this->*r)(); });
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
  Ecran::done(r);
  // The screen below blocks what is not its own: the texts still open pass to it
  // (changing owner hides a window, hence the show).
  for (std::size_t i = 0; i < textes.size(); ++i) {
    if (!ouverts[i]) continue;
    textes[i]->Attache(QApplication::activeModalWidget());
    textes[i]->show();
  }
}

#include "app/News.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>

#include "ecrans/Ecrans.h"
#include "kit/Couleurs.h"
#include "kit/Dessins.h"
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

namespace {
// The "Retour" button of each form.
template <class Forme>
QAbstractButton* Retour(Forme& ui) {
  return ui.BFin;
}
// This form calls its button BitBtn1. Being an ordinary function with an exact match, this
// overload is preferred to the template above.
QAbstractButton* Retour(Ui::TTTexte7& ui) { return ui.BitBtn1; }
}  // namespace

template <class Forme>
Info<Forme>::Info(Etat& etat, Ecrans&, QWidget* parent)
    : Formulaire<Forme>(parent, {.degrade = &etat.FondDegrade, .place = true}) {
  this->Ferme(Retour(*this->ui_));
  // Tab goes from the texts on to "Retour", which Escape also presses.
  this->Echap(Retour(*this->ui_));
  for (QPlainTextEdit* m : {this->ui_->Memo1, this->ui_->Memo2}) m->setTabChangesFocus(true);
}

template <class Forme>
Info<Forme>::~Info() = default;

// The constructor and destructor templates are defined in this file only, so each form needs its
// instantiation here for other files to link; a new information screen needs a line too.
template class Info<Ui::TTTexte3>;
template class Info<Ui::TTTexte4>;
template class Info<Ui::TTTexte5>;
template class Info<Ui::TTTexte6>;
template class Info<Ui::TTTexte7>;

// ---- news menu

TFNews::TFNews(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Formulaire(parent,
                 {.bordure = Bordure::Minimise, .degrade = &etat.FondDegrade, .place = true}),
      ecrans_(ecrans) {
  Peint(this, Surbrillance());
  ui_->BFin->setIcon(IconeGlyphe(Glyphe::Retour));
  SurClics(this, {{ui_->Button4, &TFNews::Button4Click},
                  {ui_->Button1, &TFNews::Button1Click},
                  {ui_->Button2, &TFNews::Button2Click},
                  {ui_->Button3, &TFNews::Button3Click},
                  {ui_->BFin, &TFNews::BFinClick}});
}

TFNews::~TFNews() = default;

void TFNews::Button4Click() { Affiche(ecrans_.TTexte3); }
void TFNews::Button1Click() { Affiche(ecrans_.TTexte6); }
void TFNews::Button2Click() { Affiche(ecrans_.TTexte5); }
void TFNews::Button3Click() { Affiche(ecrans_.TTexte4); }
// accept() ends in done(), so this button also passes the open texts on.
void TFNews::BFinClick() { accept(); }

void TFNews::Affiche(Ecran* texte) {
  texte->Attache(this);  // the news menu is modal
  texte->Montre();
}

std::array<Ecran*, 4> TFNews::Textes() const {
  return {ecrans_.TTexte3, ecrans_.TTexte4, ecrans_.TTexte5, ecrans_.TTexte6};
}

void TFNews::done(int r) {
  // Visibility is noted before the menu closes, because hiding a parent hides its children and
  // isVisible() would then be false for all of them. A text attached to another owner is left
  // alone.
  std::array<bool, 4> ouverts{};
  const auto textes = Textes();
  for (std::size_t i = 0; i < textes.size(); ++i)
    ouverts[i] = textes[i]->parentWidget() == this && textes[i]->isVisible();
  Ecran::done(r);
  // The screen below blocks what is not its own: the texts still open pass to it
  // (changing owner hides a window, hence the show).
  for (std::size_t i = 0; i < textes.size(); ++i) {
    if (!ouverts[i]) continue;
    // Read after Ecran::done, when this menu is no longer the active modal widget.
    textes[i]->Attache(QApplication::activeModalWidget());
    textes[i]->show();
  }
}

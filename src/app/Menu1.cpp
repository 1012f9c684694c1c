/*
 * Runs the start screen and prepares the shared state for the rest of the program. The first show
 * or activation scales the screens to the display; after that the buttons switch the shaded
 * background, ask the card-reader question, or set the working file and year and open the main
 * menu. The state and the screens belong to the caller and are held by reference, so they must
 * outlive this form.
 */
#include "app/Menu1.h"

#include <algorithm>

#include <QEvent>

#include "ecrans/Ecrans.h"
#include "app/Menu2.h"
#include "kit/Boites.h"
#include "regles/Conversions.h"
#include "kit/Couleurs.h"
#include "kit/Dessins.h"
#include "kit/Forme.h"
#include "kit/Modal.h"
#include "kit/Reaction.h"
#include "kit/Systeme.h"
#include "store/Donnees.h"
#include "store/Etat.h"
#include "ui_TTMenu1.h"

TTMenu1::TTMenu1(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Formulaire(parent, {.bordure = Bordure::SystemeMinMax, .degrade = &etat.FondDegrade}),
      etat_(etat),
      ecrans_(ecrans) {
  setWindowIcon(IconeProgramme());
  ui_->Image2->setPixmap(ImageAccueil(ui_->Image2->size()));
  ui_->Fin->setIcon(IconeGlyphe(Glyphe::Porte));
  ui_->MENU->setIcon(IconeGlyphe(Glyphe::Fleche));
  SurClic(ui_->Fin, [this] { close(); });
  SurClics(this, {{ui_->Button2, &TTMenu1::Button2Click},
                  {ui_->Button3, &TTMenu1::Button3Click},
                  {ui_->MENU, &TTMenu1::MENUClick}});
}

TTMenu1::~TTMenu1() = default;

bool TTMenu1::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) Taille();
  return Ecran::event(e);
}

void TTMenu1::Taille() {
  if (tailleFaite_) return;
  // Set before the scaling, so an event raised while the screens are being resized returns at once
  // instead of scaling them twice.
  tailleFaite_ = true;
  const QSize affichage = TailleEcran(this);
  const double f = FacteurAffichage(affichage);
  if (f == 1.0) return;
  ecrans_.Echelonne(f, OrigineAffichage(affichage, f));
}

void TTMenu1::Button2Click() {
  if (etat_.FondDegrade) {
    Peint(this, Surbrillance());
    etat_.FondDegrade = false;
  } else {
    etat_.FondDegrade = true;  // the paint handler draws the shading under the labels
  }
  update();
}

void TTMenu1::Button3Click() {
  // Beside the button, in the design as it lies on the display.
  const QSize affichage = TailleEcran(this);
  const double f = FacteurAffichage(affichage);
  // With f = 1.5 the offset is 585 across and 390 down, counted from the scaled design's origin.
  const QPoint pos =
      OrigineAffichage(affichage, f) +
      QPoint(static_cast<int>(ArrondiPair(f * 390)), static_cast<int>(ArrondiPair(f * 260)));
  Boite(Genre::Confirmation, QStringLiteral("Lecteur de Cartes de Santé en fonction ?"),
        {Bouton::Oui, Bouton::Non}, pos);
}

void TTMenu1::MENUClick() {
  // The state is filled before Modal, which returns only once the main menu has closed.
  etat_.AfficheMsg = true;
  etat_.LitSaisie2 = true;
  etat_.AnCour = static_cast<int16_t>(Aujourdhui().year());
  etat_.NomFichier = "FIB.DAT";
  PrepFib(etat_, "FIB.DAT", true);
  PrepFib(etat_, "ESSAIFIB.DAT", false);
  Modal(ecrans_.TMenu2);
}

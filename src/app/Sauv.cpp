#include "app/Sauv.h"

#include <QMouseEvent>

#include "ecrans/Ecrans.h"
#include "app/Nctr.h"
#include "kit/Boites.h"
#include "kit/Modal.h"
#include "kit/Reaction.h"
#include "store/Copie.h"
#include "store/Etat.h"
#include "ui_TFSauv.h"

namespace {
bool Oui(Genre genre, const QString& question) {
  return Boite(genre, question, {Bouton::Oui, Bouton::Non}) == Bouton::Oui;
}
bool Confirme(const QString& question) { return Oui(Genre::Confirmation, question); }
bool GardeLeCentreCourant() {
  return Oui(Genre::Avertissement, QStringLiteral("Sauvegarde des FIB du centre courant ?"));
}
}  // namespace

TFSauv::TFSauv(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Formulaire(parent, {.degrade = &etat.FondDegrade}), etat_(etat), ecrans_(ecrans) {
  move(0, 1);
  // "Changement de Centre" stays disabled: the change is reached by a double click.
  SurClics(this, {{ui_->BLdy, &TFSauv::BLdyClick}, {ui_->BEdy, &TFSauv::BEdyClick}});
  Ferme(ui_->BitBtn1);
}

TFSauv::~TFSauv() = default;

void TFSauv::BEdyClick() {
  if (!Confirme(QStringLiteral("Sauvegarde des FIB du centre sur disquette ?"))) return;
  if (Confirme(QStringLiteral("Placez la disquette formatée dans le lecteur ?")))
    SauveDisquette(etat_);
  BoiteMessage(QStringLiteral("Reprenez la disquette contenant FIBctr.DAT"));
}

void TFSauv::BLdyClick() {
  if (Confirme(QStringLiteral("Préparation de la saisie d'un nouveau centre ?"))) {
    if (!GardeLeCentreCourant()) return;
    MetDeCote(etat_);
    NouveauFib(etat_);
    return;
  }
  if (!Confirme(QStringLiteral("Reprise des FIB's d'un centre existant ?"))) return;
  if (GardeLeCentreCourant()) MetDeCote(etat_);
  TNctrDlg* dialogue = ecrans_.NctrDlg;
  dialogue->VideNumero();
  const uint16_t garde = etat_.CtrCour;
  etat_.CtrCour = 0;
  Modal(dialogue);
  if (etat_.CtrCour == 0) {  // no number given
    etat_.CtrCour = garde;
    return;
  }
  ReprendCentre(etat_, dialogue->Numero().toStdString());
}

void TFSauv::mouseDoubleClickEvent(QMouseEvent* e) {
  // The title panel passes its clicks on, but it is not the background.
  if (e->button() == Qt::LeftButton && childAt(e->position().toPoint()) == nullptr) {
    e->accept();
    Rapporte([this] { BLdyClick(); });
    return;
  }
  Formulaire::mouseDoubleClickEvent(e);
}

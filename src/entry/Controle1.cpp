// The eight section checks of page 1 and "CTRL".
//
// Every check hands its section's box texts and CurFib to its rule (regles/), which
// reads into CurFib the texts of the boxes changed since the record was shown (the
// others keep the stored values) and returns the findings in order; the reporter paints
// the band, shows the boxes while AfficheMsg is on and raises EtatFib. A box that is
// not a whole number ends the findings with ErreurConv, thrown out of the check (and
// out of whatever command ran it): what was copied stays, the band keeps the colour
// it reached.

#include <QLineEdit>

#include "ecrans/Ecrans.h"
#include "entry/Bandes.h"
#include "entry/Saisie1.h"
#include "entry/Saisie2.h"
#include "kit/Reaction.h"
#include "regles/Controles.h"
#include "store/Etat.h"
#include "ui_TFIB1.h"

Textes1 TFIB1::Textes() const { return TextesDes(boites_); }

void TFIB1::Signale(Panneau* bande, const Constats& c) {
  try {
    AppliqueConstats(etat_, bande, c,
                     [this](uint8_t FibRec::*champ) { Familles::MontreChamp(*this, champ); });
  } catch (const ErreurConv& e) {
    VersLaBoite(e, entieres_, [this](QLineEdit* b) { MontreBoite(b); });
  }
}

void TFIB1::MontreBoite(QLineEdit* boite) {
  if (ecrans_.FIB2->isVisible()) ecrans_.FIB2->hide();
  VaA(boite);
}

namespace {
Contexte ContexteDe(const Etat& e) { return {e.AnCour, e.UniteCode}; }
}  // namespace

void TFIB1::Panel23Click() {
  Signale(ui_->Panel23, Controle23(etat_.CurFib, Textes(), ContexteDe(etat_)));
}
void TFIB1::Panel22Click() { Signale(ui_->Panel22, Controle22(etat_.CurFib, ContexteDe(etat_))); }
void TFIB1::Panel24Click() { Signale(ui_->Panel24, Controle24(etat_.CurFib, Textes())); }
void TFIB1::Panel25Click() { Signale(ui_->Panel25, Controle25(etat_.CurFib, Textes())); }
void TFIB1::Panel26Click() { Signale(ui_->Panel26, Controle26(etat_.CurFib, Textes())); }
void TFIB1::Panel27Click() { Signale(ui_->Panel27, Controle27(etat_.CurFib)); }
void TFIB1::Panel28Click() {
  Signale(ui_->Panel28, Controle28(etat_.CurFib, Textes(), ContexteDe(etat_)));
}
void TFIB1::Panel29Click() { Signale(ui_->Panel29, Controle29(etat_.CurFib)); }

// ----- all eight, and "CTRL"

void TFIB1::Controles() {
  Panel23Click();
  Panel22Click();
  Panel24Click();
  Panel25Click();
  Panel26Click();
  Panel27Click();
  Panel28Click();
  Panel29Click();
}

void TFIB1::Button2Click() {
  etat_.CurFib.EtatFib = 0;
  SansMessages silence(etat_);
  Controles();
}

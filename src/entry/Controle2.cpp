// The five section checks of page 2, "CTRL", "DEBUT" and the close box.
//
// Every check hands CurFib (and, while LitSaisie2 is on, its section's box texts) to
// its rule (regles/), which returns the findings in order; the reporter paints the
// band navy, then each finding repaints it (red, or orange for the insulin warning),
// shows its error box while AfficheMsg is on and, where the rule says so, raises
// EtatFib.

#include <QLineEdit>

#include "ecrans/Ecrans.h"
#include "entry/Bandes.h"
#include "entry/Saisie1.h"
#include "entry/Saisie2.h"
#include "kit/Couleurs.h"
#include "kit/Reaction.h"
#include "regles/Controles.h"
#include "store/Etat.h"
#include "ui_TFIB2.h"

Textes2 TFIB2::Textes() const { return TextesDes(boites_); }

void TFIB2::Signale(Panneau* bande, const Constats& c) {
  try {
    AppliqueConstats(etat_, bande, c, [this](uint8_t FibRec::*champ) { MontreImplique(champ); });
  } catch (const ErreurConv& e) {
    VersLaBoite(e, entieres_, [this](QLineEdit* b) { MontreBoite(b); });
  }
}

// Page 1's save reads this page hidden: the page comes back over page 1.
void TFIB2::MontreBoite(QLineEdit* boite) {
  if (!isVisible()) {
    Attache(ecrans_.FIB1);
    Montre();
  }
  VaA(boite);
}

// An answer filled in by a check: its "oui" control ticked and aqua, with no reaction
// run (the partner control is already unticked and pale, its field being 255).
void TFIB2::MontreImplique(uint8_t FibRec::*champ) {
  for (const Paire& p : Paires)
    if (p.champ == champ) return Marque((*ui_).*p.premier, true);
  for (const Examen& e : Examens)
    if (e.champ == champ) return Marque((*ui_).*e.oui, true);
}

// The number boxes reach CurFib only while LitSaisie2 is on.
void TFIB2::Panel13Click() { Signale(ui_->Panel13, Controle13(etat_.CurFib)); }

void TFIB2::Panel15Click() {
  const Textes2 t = Textes();
  Signale(ui_->Panel15, Controle15(etat_.CurFib, etat_.LitSaisie2 ? &t : nullptr));
}

void TFIB2::Panel16Click() {
  const Textes2 t = Textes();
  Signale(ui_->Panel16, Controle16(etat_.CurFib, etat_.LitSaisie2 ? &t : nullptr));
}

void TFIB2::Panel17Click() {
  const Textes2 t = Textes();
  Signale(ui_->Panel17, Controle17(etat_.CurFib, etat_.LitSaisie2 ? &t : nullptr));
}

void TFIB2::BandesAqua() {
  for (Panneau* b : {ui_->Panel13, ui_->Panel15, ui_->Panel16, ui_->Panel17, ui_->Panel18})
    Peint(b, Couleur::Aqua);
}

// Nothing to test in the associated treatments.
void TFIB2::Panel18Click() { Signale(ui_->Panel18, {}); }

void TFIB2::Controles() {
  Panel13Click();
  Panel15Click();
  Panel16Click();
  Panel17Click();
  Panel18Click();
}

void TFIB2::Button2Click() {
  SansMessages silence(etat_);
  if (etat_.CurFib.EtatFib != 255) etat_.CurFib.EtatFib = 0;
  Controles();
}

void TFIB2::BitBtn1Click() {
  {
    SansMessages silence(etat_);
    etat_.CurFib.EtatFib = 0;  // also a cancelled mark: page 1 recomputes it
    ecrans_.FIB1->Controles();
  }
  // Page 1, from which this page was opened, stays behind it.
  hide();
}

void TFIB2::closeEvent(QCloseEvent* e) {
  FermeParCommande(this, e, [this] { BitBtn1Click(); });
}

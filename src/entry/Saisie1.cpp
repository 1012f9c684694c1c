/*
 * Builds entry page 1 and turns clicks on its choice controls into codes in CurFib. The static
 * tables tie each control to its record field; Branche walks them once to bind the clicks, and
 * each reaction then repaints its question and writes one code, 255 standing for no answer. Typed
 * text takes another path: the constructor collects the text boxes in boites_ and entieres_, which
 * the section checks use when they read the page. Some radio buttons run such checks silently
 * before their answer is stored. The tables must outlive the page, since the bound reactions keep
 * references to their rows.
 */
#include "entry/Saisie1.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <algorithm>

#include "ecrans/Aide1.h"
#include "ecrans/Ecrans.h"
#include "entry/Bandes.h"
#include "kit/Couleurs.h"
#include "kit/Dessins.h"
#include "kit/Limite.h"
#include "kit/Modal.h"
#include "kit/Panneau.h"
#include "kit/Reaction.h"
#include "quality/Risque.h"
#include "store/Etat.h"
#include "ui_TFIB1.h"

using F = TFIB1::Familles;
using U = Ui::TFIB1;
using R = FibRec;

// Family 1, row for row: reactions, field, codes, silent checks before, action after.
const std::vector<F::LigneRadio> F::Radios = {
    {{&U::RadioButton1, &U::RadioButton2}, &R::ModeSoin, {1, 2}, {&TFIB1::Panel23Click}},
    {{&U::RadioButton3, &U::RadioButton4, &U::RadioButton5, &U::RadioButton6, &U::RadioButton7,
      &U::RadioButton8, &U::RadioButton9},
     &R::Motif,
     {1, 2, 3, 4, 5, 6, 7},
     {}},
    {{&U::RadioButton10, &U::RadioButton11}, &R::Sexe, {1, 2}, {}, &F::Grossesse},
    {{&U::RadioButton12, &U::RadioButton13, &U::RadioButton14}, &R::TypeDiab, {1, 2, 3}, {}},
    {{&U::RadioButton15},
     &R::AutoSurv,
     {1},
     {&TFIB1::Panel23Click, &TFIB1::Panel22Click, &TFIB1::Panel24Click, &TFIB1::Panel25Click}},
    {{&U::RadioButton16},
     &R::AutoSurv,
     {2},
     {&TFIB1::Panel22Click, &TFIB1::Panel24Click, &TFIB1::Panel25Click}},
};

// Family 2.
const std::vector<F::Seule> F::Seules = {
    {&U::CheckBox1, &R::DiabFamille},
};

// Family 3: field, "oui" box, "non" box, colour of the answer not chosen.
const std::vector<F::Paire> F::Paires = {
    {&R::Tabac, &U::CheckBox2, &U::CheckBox4, &Couleur::AquaPale},
    {&R::Alcool, &U::CheckBox3, &U::CheckBox5, &Couleur::AquaPale},
    {&R::EducAlim, &U::CheckBox6, &U::CheckBox8, &Couleur::AquaPale},
    {&R::EducAutoSurv, &U::CheckBox7, &U::CheckBox9, &Couleur::AquaPale},
    {&R::EducPieds, &U::CheckBox10, &U::CheckBox11, &Couleur::AquaPale},
    {&R::EducHypo, &U::CheckBox12, &U::CheckBox13, &Couleur::AquaPale},
    {&R::EducCompl, &U::CheckBox14, &U::CheckBox16, &Couleur::AquaPale},
    {&R::EducInsul, &U::CheckBox15, &U::CheckBox17, &Couleur::AquaPale},
    {&R::Association, &U::CheckBox18, &U::CheckBox19, &Couleur::AquaPale},
    {&R::AJeun, &U::CheckBox20, &U::CheckBox21, &Couleur::JaunePale},
};

// Family 4: field, code 1, code 2, code 4.
const std::vector<F::Rangee> F::Exclusives = {
    {&R::Cecite, &U::CheckBox22, &U::CheckBox25, &U::CheckBox28},
    {&R::InsufRenale, &U::CheckBox31, &U::CheckBox34, &U::CheckBox37},
};

// Family 5: field, recent box R, old box O, "non" box N.
const std::vector<F::Rangee> F::Combinables = {
    {&R::Infarctus, &U::CheckBox23, &U::CheckBox26, &U::CheckBox29},
    {&R::AVC, &U::CheckBox24, &U::CheckBox27, &U::CheckBox30},
    {&R::AmputSup, &U::CheckBox32, &U::CheckBox35, &U::CheckBox38},
    {&R::AmputInf, &U::CheckBox33, &U::CheckBox36, &U::CheckBox39},
};

// Controles() does not read this table but names the eight checks itself, so a band added here
// answers a click yet takes no part in "CTRL" or in saving until it is added there too.
const std::vector<F::Bande> F::Bandes = {
    {&U::Panel23, &TFIB1::Panel23Click}, {&U::Panel22, &TFIB1::Panel22Click},
    {&U::Panel24, &TFIB1::Panel24Click}, {&U::Panel25, &TFIB1::Panel25Click},
    {&U::Panel26, &TFIB1::Panel26Click}, {&U::Panel27, &TFIB1::Panel27Click},
    {&U::Panel28, &TFIB1::Panel28Click}, {&U::Panel29, &TFIB1::Panel29Click},
};

namespace {
// Texts of the disabled pregnancy panel.
const QColor TexteGrise(128, 128, 128);

void Decoche(QRadioButton* b) {
  // The checked button of an exclusive group cannot be unticked as it stands.
  b->setAutoExclusive(false);
  b->setChecked(false);
  // Exclusion comes back at once, so that the next choice in the group again clears its
  // neighbours.
  b->setAutoExclusive(true);
}
}  // namespace

// Keeps references to etat and ecrans, so both must outlive the page. The other screens need not
// exist yet: the help buttons and commands look them up in ecrans_ only when clicked.
TFIB1::TFIB1(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Formulaire(parent, {.degrade = &etat.FondDegrade}), etat_(etat), ecrans_(ecrans) {
  setWindowIcon(IconeProgramme());

  // The pregnancy panel, disabled for a man, greys its texts and boxes.
  for (QWidget* w : ui_->Panel10->findChildren<QWidget*>()) {
    // Only the Disabled colours of a copied palette change, so the panel gets its usual look back
    // as soon as it is enabled again.
    QPalette p = w->palette();
    p.setColor(QPalette::Disabled, QPalette::WindowText, TexteGrise);
    p.setColor(QPalette::Disabled, QPalette::Text, TexteGrise);
    p.setColor(QPalette::Disabled, QPalette::Base, Couleur::AquaGrossesse);
    w->setPalette(p);
  }

  // Every box keeps its typing limit without cutting a stored value; the
  // initial's box takes one letter, always in upper case; a decimal box takes a
  // comma as the point.
  for (QLineEdit* e : findChildren<QLineEdit*>())
    Limite::Pose(e, e == ui_->Edit3              ? CarInitiale
                    : Parmi(e, DecimalesPage1()) ? CarDecimal
                                                 : CarTexte);
  // The record's centre and number are only shown: Tab passes them by.
  for (QLineEdit* e : {ui_->Edit12, ui_->Edit13}) e->setFocusPolicy(Qt::ClickFocus);
  ui_->BitBtn11->setIcon(IconeGlyphe(Glyphe::Porte));
  ui_->BitBtn1->setIcon(IconeGlyphe(Glyphe::Fleche));
  EmpileGlyphe(ui_->BitBtn11, true);
  EmpileGlyphe(ui_->BitBtn1, false);

  // Each name in the table must be the object name of a line edit of the form, as findChild gives
  // null for an unknown one. Signale uses entieres_, the boxes that are not decimal, to lead a
  // conversion failure back to its box.
  for (const BoiteTexte<Textes1>& b : BoitesPage1()) {
    QLineEdit* e = findChild<QLineEdit*>(QString::fromLatin1(b.nom));
    boites_.emplace_back(e, b.texte);
    if (!Parmi(e, DecimalesPage1())) entieres_.push_back(e);
  }
  Familles::Branche(*this);
  SurF2(this, etat_, ecrans_);
}

// Defined here, where Ui::TFIB1 is a complete type; the header only declares it.
TFIB1::~TFIB1() = default;

void TFIB1::AfficheNumero(long centre, long numero) {
  ui_->Edit12->setText(QString::number(centre));
  ui_->Edit13->setText(QString::number(numero));
}

bool TFIB1::DateTapee() const { return Limite::Changee(ui_->MaskEdit19); }

QString TFIB1::TexteDate() const {
  // With an input mask, text() would drop the blanks and shift what follows; displayText() keeps
  // every position. A box showing 12/03/____ gives "12/03/" and four spaces, and the last step
  // pads or cuts to exactly ten characters.
  QString t = ui_->MaskEdit19->displayText();
  t.replace(QLatin1Char('_'), QLatin1Char(' '));
  return t.leftJustified(10, QLatin1Char(' '), true);
}

void F::Branche(TFIB1& page) {
  TFIB1* p = &page;
  Ui::TFIB1* ui = page.ui_.get();

  // Choice reactions, family by family.
  for (const LigneRadio& l : Radios)
    for (std::size_t i = 0; i < l.boutons.size(); ++i)
      SurClic(ui->*l.boutons[i], [p, &l, i] { RadioClick(*p, l, i); });
  for (const Seule& s : Seules) SurClic(ui->*s.boite, [p, &s] { SeuleClick(*p, s); });
  for (const Paire& c : Paires) {
    SurClic(ui->*c.oui, [p, &c] { PaireClick(*p, c, true); });
    SurClic(ui->*c.non, [p, &c] { PaireClick(*p, c, false); });
  }
  // The clicked box is passed along with its row, because the reaction treats it differently from
  // the two others.
  for (const Rangee& r : Exclusives)
    for (Coche b : {r.recent, r.ancien, r.non})
      SurClic(ui->*b, [p, &r, b] { ExclusiveClick(*p, r, b); });
  for (const Rangee& r : Combinables)
    for (Coche b : {r.recent, r.ancien, r.non})
      SurClic(ui->*b, [p, &r, b] { CombinableClick(*p, r, b); });

  // Check bands: each runs its section check with its messages.
  for (const Bande& b : Bandes) {
    const Controle c = b.controle;
    ::Relie(ui->*b.panneau, &Panneau::clicked, [p, c] { (p->*c)(); });
  }

  // Help buttons, one screen per section (the screens exist once all are created).
  using Aide = QDialog* (*)(Ecrans&);
  const std::pair<QPushButton*, Aide> aides[] = {
      {ui->BitBtn2, [](Ecrans& e) -> QDialog* { return e.TAide1; }},
      {ui->BitBtn3, [](Ecrans& e) -> QDialog* { return e.TAide2; }},
      {ui->BitBtn4, [](Ecrans& e) -> QDialog* { return e.TAide3; }},
      {ui->BitBtn5, [](Ecrans& e) -> QDialog* { return e.TAide4; }},
      {ui->BitBtn6, [](Ecrans& e) -> QDialog* { return e.TAide5; }},
      {ui->BitBtn7, [](Ecrans& e) -> QDialog* { return e.TAide6; }},
      {ui->BitBtn8, [](Ecrans& e) -> QDialog* { return e.TAide7; }},
      {ui->BitBtn9, [](Ecrans& e) -> QDialog* { return e.TAide8; }},
  };
  for (const auto& [bouton, aide] : aides) {
    bouton->setIcon(IconeGlyphe(Glyphe::Aide));
    // The function pointer is captured by value, since the local array is gone by the time the
    // button is clicked.
    SurClic(bouton, [p, aide] { Modal(aide(p->ecrans_)); });
  }

  // The commands.
  SurClic(ui->BitBtn11, [p] { p->BitBtn11Click(); });
  SurClic(ui->BitBtn1, [p] { p->BitBtn1Click(); });
  SurClic(ui->Button2, [p] { p->Button2Click(); });
  SurClic(ui->Button3, [p] { p->Button3Click(); });
}

void TFIB1::Button3Click() {
  {
    SansMessages silence(etat_);
    // The checks only raise EtatFib, so it starts from 0 or an earlier result would remain. The
    // block also ends the silence before the profile is shown.
    etat_.CurFib.EtatFib = 0;
    Controles();  // a conversion failure stops here: no profile
  }
  ecrans_.FRisque->Profil();
}

// --- Family 1: radio groups ------------------------------------------------------

void F::PeintRadio(TFIB1& page, Champ champ, uint8_t c) {
  // One question may span several rows: AutoSurv has one for each of its two buttons, as their
  // silent checks differ. Code 2 therefore ticks RadioButton16 and also clears RadioButton15 from
  // the other row. A code found in no row, such as 255, leaves every button of the question
  // unticked and pale.
  for (const LigneRadio& l : Radios) {
    if (l.champ != champ) continue;
    for (std::size_t i = 0; i < l.boutons.size(); ++i) {
      QRadioButton* b = (*page.ui_).*l.boutons[i];
      const bool choisi = l.codes[i] == c;
      if (choisi) b->setChecked(true);
      else if (b->isChecked()) Decoche(b);
      Peint(b, choisi ? Couleur::Aqua : Couleur::AquaPale);
    }
  }
}

// The checks run first and still see the record's former answer. If one throws, the field has not
// received the clicked code, so the display can be restored from it and the exception goes on to
// the caller.
void F::RadioClick(TFIB1& page, const LigneRadio& l, std::size_t i) {
  FibRec& f = page.etat_.CurFib;
  if (!l.controles.empty()) {
    try {
      SansMessages silence(page.etat_);
      for (Controle c : l.controles) (page.*c)();
    } catch (...) {
      // A check stopped the reaction: the question shows the record's answer again.
      MontreRadio(page, l.champ, f.*l.champ);
      throw;
    }
  }
  const uint8_t code = l.codes[i];
  PeintRadio(page, l.champ, code);
  // Written after the checks, so the clicked answer prevails over a value that a check may have
  // put in the same field.
  f.*l.champ = code;
  if (l.apres) l.apres(page, code);
}

// Any code other than 1 enables the panel. Only the enabled state changes here; the pregnancy
// answers already in the record stay.
void F::Grossesse(TFIB1& page, uint8_t sexe) { page.ui_->Panel10->setEnabled(sexe != 1); }

// --- Family 2: single box --------------------------------------------------------

void F::SeuleClick(TFIB1& page, const Seule& s) {
  QCheckBox* b = (*page.ui_).*s.boite;
  Peint(b, b->isChecked() ? Couleur::Aqua : Couleur::AquaPale);
  // The box has already toggled when this runs, so its state is the new answer.
  page.etat_.CurFib.*s.champ = b->isChecked() ? 1 : 255;
}

// --- Family 3: yes/no pairs ------------------------------------------------------

void F::PaireClick(TFIB1& page, const Paire& p, bool oui) {
  QCheckBox* b = (*page.ui_).*(oui ? p.oui : p.non);
  QCheckBox* autre = (*page.ui_).*(oui ? p.non : p.oui);
  Peint(autre, *p.pale);
  autre->setChecked(false);
  Peint(b, b->isChecked() ? Couleur::Aqua : *p.pale);
  // Unticking the chosen box leaves both empty and the answer returns to 255. With "oui" ticked, a
  // click on "non" clears "oui" and stores 2; a second click on "non" stores 255.
  page.etat_.CurFib.*p.champ = b->isChecked() ? (oui ? 1 : 2) : 255;
}

// --- Family 4: exclusive St-Vincent rows -----------------------------------------

void F::ExclusiveClick(TFIB1& page, const Rangee& r, Coche coche) {
  const std::pair<Coche, uint8_t> boites[] = {{r.recent, 1}, {r.ancien, 2}, {r.non, 4}};
  // Stays 255 unless the clicked box ends up ticked. With the old box ticked (2), a click on "non"
  // clears it and stores 4; clicking "non" again stores 255.
  uint8_t valeur = 255;
  for (const auto& [c, code] : boites) {
    QCheckBox* b = (*page.ui_).*c;
    if (c != coche) {
      Peint(b, Couleur::AquaPale);
      b->setChecked(false);
    } else {
      Peint(b, b->isChecked() ? Couleur::Aqua : Couleur::AquaPale);
      if (b->isChecked()) valeur = code;
    }
  }
  page.etat_.CurFib.*r.champ = valeur;
}

// --- Family 5: combinable St-Vincent rows ----------------------------------------

void F::CombinableClick(TFIB1& page, const Rangee& r, Coche coche) {
  QCheckBox* recent = (*page.ui_).*r.recent;
  QCheckBox* ancien = (*page.ui_).*r.ancien;
  QCheckBox* non = (*page.ui_).*r.non;
  QCheckBox* b = (*page.ui_).*coche;
  // "Non" excludes both other boxes, while recent and old exclude only "non" and may stand
  // together.
  if (b == non) {
    for (QCheckBox* oui : {recent, ancien}) {
      Peint(oui, Couleur::AquaPale);
      oui->setChecked(false);
    }
  } else {
    Peint(non, Couleur::AquaPale);
    non->setChecked(false);
  }
  Peint(b, b->isChecked() ? Couleur::Aqua : Couleur::AquaPale);
  // Computed from all three boxes after the clearing above, not from the clicked one alone. With
  // recent ticked (1), ticking old gives 3; unticking recent then leaves 2; ticking "non" clears
  // old and gives 4.
  uint8_t valeur = 255;
  if (non->isChecked()) valeur = 4;
  else if (recent->isChecked() && ancien->isChecked()) valeur = 3;
  else if (recent->isChecked()) valeur = 1;
  else if (ancien->isChecked()) valeur = 2;
  page.etat_.CurFib.*r.champ = valeur;
}

/*
 * Puts the current record, CurFib, on entry page 1 without changing it. VisuFib1 fills the text
 * boxes, walks the tables of choice controls, adjusts the unit labels and paints the bands;
 * MontreChamp refreshes one pair or radio field by itself. Both go through the same Montre
 * helpers, which keep one rule: a code known for the control is shown, 255 clears the check boxes,
 * and an unknown code leaves the controls as they were.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "entry/Saisie1.h"
#include "kit/Couleurs.h"
#include "kit/Limite.h"
#include "kit/Panneau.h"
#include "store/Etat.h"
#include "ui_TFIB1.h"

namespace {
using U = Ui::TFIB1;
using R = FibRec;

// Unit labels that show the alternative unit for code 4.
struct Unite {
  int rangee;
  QLabel* U::*etiquette;
  const char* code4;
};
const Unite Unites[] = {
    {1, &U::Label81, "g/l"}, {2, &U::Label87, "mg/l"}, {5, &U::Label86, "g/l"},
    {6, &U::Label90, "g/l"}, {7, &U::Label91, "g/l"},
};
}  // namespace

using F = TFIB1::Familles;

// More than one row may carry the same field, so the codes of every matching row count; 255 passes
// whatever the rows list.
void F::MontreRadio(TFIB1& page, Champ champ, uint8_t valeur) {
  bool connu = valeur == 255;
  for (const LigneRadio& l : Radios)
    if (l.champ == champ) connu = connu || std::count(l.codes.begin(), l.codes.end(), valeur) > 0;
  if (connu) PeintRadio(page, champ, valeur);
}

void F::MontreSeule(TFIB1& page, const Seule& s, uint8_t valeur) {
  if (valeur != 1 && valeur != 255) return;
  QCheckBox* b = (*page.ui_).*s.boite;
  b->setChecked(valeur == 1);
  Peint(b, valeur == 1 ? Couleur::Aqua : Couleur::AquaPale);
}

// Code 2 leaves "oui" cleared and pale, "non" ticked and aqua; 255 equals neither box's code, so
// both end cleared.
void F::MontrePaire(TFIB1& page, const Paire& p, uint8_t valeur) {
  if (valeur != 1 && valeur != 2 && valeur != 255) return;
  const std::pair<QCheckBox*, uint8_t> boites[] = {{(*page.ui_).*p.oui, 1},
                                                   {(*page.ui_).*p.non, 2}};
  for (const auto& [b, code] : boites) {
    b->setChecked(valeur == code);
    Peint(b, valeur == code ? Couleur::Aqua : *p.pale);
  }
}

void F::MontreRangee(TFIB1& page, const Rangee& r, uint8_t valeur, bool combinable) {
  const bool connu =
      valeur == 1 || valeur == 2 || valeur == 4 || valeur == 255 || (combinable && valeur == 3);
  if (!connu) return;
  // With combinable, 3 gives true, true, false: recent and ancien ticked together. Without it, 3
  // has already returned above and the row is untouched.
  const bool coches[] = {valeur == 1 || valeur == 3, valeur == 2 || valeur == 3, valeur == 4};
  const Coche boites[] = {r.recent, r.ancien, r.non};
  for (int i = 0; i < 3; ++i) {
    QCheckBox* b = (*page.ui_).*boites[i];
    b->setChecked(coches[i]);
    Peint(b, coches[i] ? Couleur::Aqua : Couleur::AquaPale);
  }
}

// Looks among the pairs first and hands everything else to MontreRadio; the tables Seules,
// Exclusives and Combinables are not searched here.
void F::MontreChamp(TFIB1& page, Champ champ) {
  const uint8_t valeur = page.etat_.CurFib.*champ;
  for (const Paire& p : Paires)
    if (p.champ == champ) return MontrePaire(page, p, valeur);
  MontreRadio(page, champ, valeur);
}

void TFIB1::VisuFib1() {
  const FibRec& f = etat_.CurFib;

  const Textes1 textes = TextesPage1(f);
  for (const auto& [boite, texte] : boites_) Limite::Montre(boite, textes.*texte);

  // Choice controls, from the tables of the reactions.
  for (const F::LigneRadio& l : F::Radios) F::MontreRadio(*this, l.champ, f.*l.champ);
  // The pregnancy panel follows the sex shown, as a click on it would.
  if (f.Sexe == 1 || f.Sexe == 2 || f.Sexe == 255) F::Grossesse(*this, f.Sexe);
  for (const F::Seule& s : F::Seules) F::MontreSeule(*this, s, f.*s.champ);
  for (const F::Paire& p : F::Paires) F::MontrePaire(*this, p, f.*p.champ);
  for (const F::Rangee& r : F::Exclusives) F::MontreRangee(*this, r, f.*r.champ, false);
  for (const F::Rangee& r : F::Combinables) F::MontreRangee(*this, r, f.*r.champ, true);

  for (const Unite& u : Unites)
    if (etat_.Unite(u.rangee) == 4) ((*ui_).*u.etiquette)->setText(QString::fromUtf8(u.code4));

  for (const F::Bande& b : F::Bandes) Peint((*ui_).*b.panneau, Couleur::Aqua);
}

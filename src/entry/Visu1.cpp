#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cstring>

#include "entry/Saisie1.h"
#include "regles/Conversions.h"
#include "kit/Couleurs.h"
#include "kit/Panneau.h"
#include "store/Etat.h"
#include "ui_TFIB1.h"

namespace {
using U = Ui::TFIB1;
using R = FibRec;
using Zone = QLineEdit* U::*;

// Whole numbers: one-byte fields (255 empty) and 16-bit fields (-1 empty).
const std::pair<Zone, uint8_t R::*> Octets[] = {
    {&U::Edit4, &R::MoisNais},     {&U::Edit9, &R::GrossNormal}, {&U::Edit8, &R::GrossFC},
    {&U::Edit7, &R::GrossMalf},    {&U::Edit6, &R::GrossMort},
};
const std::pair<Zone, int16_t R::*> Mots[] = {
    {&U::Edit5, &R::AnNais},         {&U::MaskEdit1, &R::AnDiab},    {&U::Edit1, &R::AnCompr},
    {&U::Edit2, &R::AnInsul},        {&U::Edit10, &R::NbCig},        {&U::Edit11, &R::AlcoolSem},
    {&U::MaskEdit2, &R::GlycSem},    {&U::MaskEdit3, &R::UrineSem},  {&U::MaskEdit7, &R::Poids},
    {&U::MaskEdit6, &R::Taille},     {&U::MaskEdit5, &R::TourTaille},
    {&U::MaskEdit4, &R::TourHanches}, {&U::MaskEdit8, &R::TASyst},   {&U::MaskEdit9, &R::TADiast},
};

// Reals (-1.0 empty) with their number of decimals.
struct Reel {
  Zone boite;
  float R::*champ;
  int decimales;
};
const Reel Reels[] = {
    {&U::MaskEdit13, &R::GlyJeun, 2},     {&U::MaskEdit14, &R::HbA1c, 2},
    {&U::MaskEdit15, &R::Fructosamine, 2}, {&U::MaskEdit16, &R::Creatinine, 2},
    {&U::MaskEdit17, &R::Microalb, 2},    {&U::MaskEdit18, &R::Proteinurie, 3},
    {&U::MaskEdit11, &R::Cholesterol, 2}, {&U::MaskEdit12, &R::HDL, 2},
    {&U::MaskEdit10, &R::Triglycerides, 2},
};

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

void F::MontrePaire(TFIB1& page, const Paire& p, uint8_t valeur) {
  if (valeur != 1 && valeur != 2 && valeur != 255) return;
  const std::pair<QCheckBox*, uint8_t> boites[] = {{(*page.ui_).*p.oui, 1}, {(*page.ui_).*p.non, 2}};
  for (const auto& [b, code] : boites) {
    b->setChecked(valeur == code);
    Peint(b, valeur == code ? Couleur::Aqua : *p.pale);
  }
}

void F::MontreRangee(TFIB1& page, const Rangee& r, uint8_t valeur, bool combinable) {
  const bool connu = valeur == 1 || valeur == 2 || valeur == 4 || valeur == 255 ||
                     (combinable && valeur == 3);
  if (!connu) return;
  const bool coches[] = {valeur == 1 || valeur == 3, valeur == 2 || valeur == 3, valeur == 4};
  const Coche boites[] = {r.recent, r.ancien, r.non};
  for (int i = 0; i < 3; ++i) {
    QCheckBox* b = (*page.ui_).*boites[i];
    b->setChecked(coches[i]);
    Peint(b, coches[i] ? Couleur::Aqua : Couleur::AquaPale);
  }
}

void TFIB1::VisuFib1() {
  const FibRec& f = etat_.CurFib;

  // Texts: the date's ten characters (up to a zero byte), the initial.
  const char* fin = static_cast<const char*>(std::memchr(f.DateFib, 0, sizeof f.DateFib));
  const int longueur = fin ? static_cast<int>(fin - f.DateFib) : static_cast<int>(sizeof f.DateFib);
  ui_->MaskEdit19->setText(DeCp1252(f.DateFib, longueur));
  ui_->Edit3->setText(f.InitNom == 0 ? QString() : QString(DeCarCp1252(f.InitNom)));

  for (const auto& [b, champ] : Octets)
    ((*ui_).*b)->setText(f.*champ == 255 ? QString() : QString::number(f.*champ));
  for (const auto& [b, champ] : Mots)
    ((*ui_).*b)->setText(f.*champ == -1 ? QString() : QString::number(f.*champ));
  for (const Reel& r : Reels)
    ((*ui_).*r.boite)->setText(f.*r.champ == -1.0f ? QString() : TexteReel(f.*r.champ, r.decimales));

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

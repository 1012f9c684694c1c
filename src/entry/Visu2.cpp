#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "entry/Saisie2.h"
#include "store/Etat.h"
#include "ui_TFIB2.h"

namespace {
using U = Ui::TFIB2;
using R = FibRec;

// The number boxes: one-byte fields (255 empty) and 16-bit fields (-1 empty).
struct Octet {
  QLineEdit* U::*boite;
  uint8_t R::*champ;
};
struct Mot {
  QLineEdit* U::*boite;
  int16_t R::*champ;
};
const Octet BoitesOctet[] = {
    {&U::Edit1, &R::ODAcuite},
    {&U::Edit2, &R::OGAcuite},
    {&U::Edit7, &R::InjAvant},
    {&U::Edit8, &R::InjApres},
};
const Mot BoitesMot[] = {
    {&U::Edit3, &R::NbHypo},       {&U::Edit4, &R::NbHyper},
    {&U::Edit5, &R::JHosp},        {&U::Edit6, &R::JHorsHosp},
    {&U::MaskEdit1, &R::AnBiguan}, {&U::MaskEdit2, &R::AnSulfam},
    {&U::MaskEdit3, &R::AnInibGluco}, {&U::Edit9, &R::AnThiazo},
};
}  // namespace

// Every answer control shows its field; a code outside its family's list leaves
// the controls as they were. The page-2 bands are not touched.
void TFIB2::VisuFib2() {
  const FibRec& f = etat_.CurFib;
  for (const Octet& n : BoitesOctet) {
    const uint8_t v = f.*n.champ;
    ((*ui_).*n.boite)->setText(v == 255 ? QString() : QString::number(v));
  }
  for (const Mot& n : BoitesMot) {
    const int16_t v = f.*n.champ;
    ((*ui_).*n.boite)->setText(v == -1 ? QString() : QString::number(v));
  }

  for (const Paire& p : Paires) {
    const uint8_t v = f.*p.champ;
    const bool deux = p.regle == AvantApres && v == 3;  // both ticked
    if (v != 1 && v != 2 && v != 255 && !deux) continue;
    Marque((*ui_).*p.premier, v == 1 || deux);
    Marque((*ui_).*p.second, v == 2 || deux);
  }
  for (const Examen& e : Examens) {
    const uint8_t v = f.*e.champ;
    if (v != 1 && v != 2 && v != 255) continue;
    // Clear first: checking one of the two would otherwise clear the other behind our back.
    Marque((*ui_).*(v == 1 ? e.non : e.oui), false);
    Marque((*ui_).*(v == 1 ? e.oui : e.non), v != 255);
  }
}

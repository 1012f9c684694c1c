#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "entry/Saisie2.h"
#include "kit/Limite.h"
#include "store/Etat.h"
#include "ui_TFIB2.h"

// Every answer control shows its field; a code outside its family's list leaves
// the controls as they were. The page-2 bands are not touched.
void TFIB2::VisuFib2() {
  const FibRec& f = etat_.CurFib;
  const Textes2 textes = TextesPage2(f);
  for (const auto& [boite, texte] : boites_) Limite::Montre(boite, textes.*texte);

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

#pragma once
// Page 1 on the bench, and its questions as the page's tables list them, for the
// tests of the reactions (Saisie1Test) and of the display (Visu1Test).

#include <QCheckBox>
#include <QColor>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QString>
#include <cstdint>
#include <ostream>
#include <vector>

#include "Banc.h"
#include "entry/Saisie1.h"
#include "kit/Couleurs.h"

// The whole program with page 1 at hand and a blank CurFib.
class BancPage1 : public Banc {
 protected:
  BancPage1() : page(ecrans.FIB1), f(etat.CurFib) { f = Initial(); }

  // The controls of page 1 itself: once "SUITE" has made page 2 a child window of
  // page 1, findChildren reaches page 2's controls too.
  template <class T>
  QList<T*> DePage1() const {
    QList<T*> l;
    for (T* w : page->findChildren<T*>())
      if (w->window() == page) l << w;
    return l;
  }

  // A control of the page by its designer name.
  template <class T = QAbstractButton>
  T* C(const char* nom) {
    return Trouve<T>(page, nom);
  }

  TFIB1* page;
  FibRec& f;
};

namespace Questions1 {
using Radio = NomDe<QRadioButton>;
using Coche = NomDe<QCheckBox>;
using Champ = uint8_t FibRec::*;

// Radio questions: the buttons of codes 1, 2, ... in order.
struct Groupe {
  const char* nom;
  Champ champ;
  std::vector<Radio> boutons;
};
inline const std::vector<Groupe> Groupes = {
    {"ModeSoin", &FibRec::ModeSoin, {"RadioButton1", "RadioButton2"}},
    {"Motif",
     &FibRec::Motif,
     {"RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6", "RadioButton7",
      "RadioButton8", "RadioButton9"}},
    {"Sexe", &FibRec::Sexe, {"RadioButton10", "RadioButton11"}},
    {"TypeDiab", &FibRec::TypeDiab, {"RadioButton12", "RadioButton13", "RadioButton14"}},
    {"AutoSurv", &FibRec::AutoSurv, {"RadioButton15", "RadioButton16"}},
};

// Yes/no pairs: "oui" 1, "non" 2, and the colour of the answer not chosen.
struct Paire {
  const char* nom;
  Champ champ;
  Coche oui, non;
  QColor pale;
};
inline const std::vector<Paire> Paires = {
    {"Tabac", &FibRec::Tabac, "CheckBox2", "CheckBox4", Couleur::AquaPale},
    {"Alcool", &FibRec::Alcool, "CheckBox3", "CheckBox5", Couleur::AquaPale},
    {"EducAlim", &FibRec::EducAlim, "CheckBox6", "CheckBox8", Couleur::AquaPale},
    {"EducAutoSurv", &FibRec::EducAutoSurv, "CheckBox7", "CheckBox9", Couleur::AquaPale},
    {"EducPieds", &FibRec::EducPieds, "CheckBox10", "CheckBox11", Couleur::AquaPale},
    {"EducHypo", &FibRec::EducHypo, "CheckBox12", "CheckBox13", Couleur::AquaPale},
    {"EducCompl", &FibRec::EducCompl, "CheckBox14", "CheckBox16", Couleur::AquaPale},
    {"EducInsul", &FibRec::EducInsul, "CheckBox15", "CheckBox17", Couleur::AquaPale},
    {"Association", &FibRec::Association, "CheckBox18", "CheckBox19", Couleur::AquaPale},
    {"AJeun", &FibRec::AJeun, "CheckBox20", "CheckBox21", Couleur::JaunePale},
};

// St-Vincent rows: recent 1, old 2, "non" 4; recent and old together (3) only in
// the combinable rows.
struct Rangee {
  const char* nom;
  Champ champ;
  Coche recent, ancien, non;
  bool combinable;
};
inline const std::vector<Rangee> Rangees = {
    {"Cecite", &FibRec::Cecite, "CheckBox22", "CheckBox25", "CheckBox28", false},
    {"Infarctus", &FibRec::Infarctus, "CheckBox23", "CheckBox26", "CheckBox29", true},
    {"AVC", &FibRec::AVC, "CheckBox24", "CheckBox27", "CheckBox30", true},
    {"InsufRenale", &FibRec::InsufRenale, "CheckBox31", "CheckBox34", "CheckBox37", false},
    {"AmputSup", &FibRec::AmputSup, "CheckBox32", "CheckBox35", "CheckBox38", true},
    {"AmputInf", &FibRec::AmputInf, "CheckBox33", "CheckBox36", "CheckBox39", true},
};
}  // namespace Questions1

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
#include "ui_TFIB1.h"

// Readable failures; defined in Controle1Test.cpp.
void PrintTo(const QString& s, std::ostream* os);
void PrintTo(const QColor& c, std::ostream* os);

// The whole program with page 1 at hand and a blank CurFib.
class Page1Banc : public Banc {
 protected:
  Page1Banc() : page(ecrans.FIB1), ui(ecrans.FIB1->ui), f(etat.CurFib) { f = Initial(); }

  // The controls of page 1 itself: once "SUITE" has made page 2 a child window of
  // page 1, findChildren reaches page 2's controls too.
  template <class T>
  QList<T*> DePage1() const {
    QList<T*> l;
    for (T* w : page->findChildren<T*>())
      if (w->window() == page) l << w;
    return l;
  }

  TFIB1* page;
  Ui::TFIB1* ui;
  FibRec& f;
};

namespace Questions1 {
using U = Ui::TFIB1;
using Radio = QRadioButton* U::*;
using Coche = QCheckBox* U::*;
using Champ = uint8_t FibRec::*;

// Radio questions: the buttons of codes 1, 2, ... in order.
struct Groupe {
  const char* nom;
  Champ champ;
  std::vector<Radio> boutons;
};
inline const std::vector<Groupe> Groupes = {
    {"ModeSoin", &FibRec::ModeSoin, {&U::RadioButton1, &U::RadioButton2}},
    {"Motif", &FibRec::Motif,
     {&U::RadioButton3, &U::RadioButton4, &U::RadioButton5, &U::RadioButton6, &U::RadioButton7,
      &U::RadioButton8, &U::RadioButton9}},
    {"Sexe", &FibRec::Sexe, {&U::RadioButton10, &U::RadioButton11}},
    {"TypeDiab", &FibRec::TypeDiab, {&U::RadioButton12, &U::RadioButton13, &U::RadioButton14}},
    {"AutoSurv", &FibRec::AutoSurv, {&U::RadioButton15, &U::RadioButton16}},
};

// Yes/no pairs: "oui" 1, "non" 2, and the colour of the answer not chosen.
struct Paire {
  const char* nom;
  Champ champ;
  Coche oui, non;
  QColor pale;
};
inline const std::vector<Paire> Paires = {
    {"Tabac", &FibRec::Tabac, &U::CheckBox2, &U::CheckBox4, Couleur::AquaPale},
    {"Alcool", &FibRec::Alcool, &U::CheckBox3, &U::CheckBox5, Couleur::AquaPale},
    {"EducAlim", &FibRec::EducAlim, &U::CheckBox6, &U::CheckBox8, Couleur::AquaPale},
    {"EducAutoSurv", &FibRec::EducAutoSurv, &U::CheckBox7, &U::CheckBox9, Couleur::AquaPale},
    {"EducPieds", &FibRec::EducPieds, &U::CheckBox10, &U::CheckBox11, Couleur::AquaPale},
    {"EducHypo", &FibRec::EducHypo, &U::CheckBox12, &U::CheckBox13, Couleur::AquaPale},
    {"EducCompl", &FibRec::EducCompl, &U::CheckBox14, &U::CheckBox16, Couleur::AquaPale},
    {"EducInsul", &FibRec::EducInsul, &U::CheckBox15, &U::CheckBox17, Couleur::AquaPale},
    {"Association", &FibRec::Association, &U::CheckBox18, &U::CheckBox19, Couleur::AquaPale},
    {"AJeun", &FibRec::AJeun, &U::CheckBox20, &U::CheckBox21, Couleur::JaunePale},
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
    {"Cecite", &FibRec::Cecite, &U::CheckBox22, &U::CheckBox25, &U::CheckBox28, false},
    {"Infarctus", &FibRec::Infarctus, &U::CheckBox23, &U::CheckBox26, &U::CheckBox29, true},
    {"AVC", &FibRec::AVC, &U::CheckBox24, &U::CheckBox27, &U::CheckBox30, true},
    {"InsufRenale", &FibRec::InsufRenale, &U::CheckBox31, &U::CheckBox34, &U::CheckBox37, false},
    {"AmputSup", &FibRec::AmputSup, &U::CheckBox32, &U::CheckBox35, &U::CheckBox38, true},
    {"AmputInf", &FibRec::AmputInf, &U::CheckBox33, &U::CheckBox36, &U::CheckBox39, true},
};
}  // namespace Questions1

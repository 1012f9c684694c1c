/*
 * Gives the page-2 tests one table of the questions answered with two controls and a fixture that
 * puts the page on screen. Each row ties two control names to a FibRec member, a colour and a
 * rule, so a test can loop over rows, find the controls with C() and read the answer through f().
 * The three lists by rule are copies filtered from that table when the program starts, so a
 * question added to the table reaches them without further work. The fixture works on the
 * program's own current record, not on a copy, and sets it blank before the page is shown.
 */
#pragma once
// What the page-2 tests share: the page on a prepared program, and its answer
// controls listed as the page lists them.

#include <QAbstractButton>
#include <QColor>
#include <gtest/gtest.h>
#include <vector>

#include "Banc.h"
#include "entry/Saisie2.h"
#include "kit/Couleurs.h"

namespace page2 {
// Decides which of the filtered lists below a question falls into. A new value here needs its own
// list, or its rows appear in Toutes alone.
enum class Regle { OuiNon, AvantApres, Examen };

// First control (oui, avant), second control (non, après), field, the colour of
// an answer not chosen, and the rule of the question.
struct Paire {
  // Designer names, resolved at run time: a misspelt one compiles and shows up when a test looks
  // the control up.
  const char* premier;
  const char* second;
  // A pointer to member, so one loop can read any question's answer, as in f().*p.champ.
  uint8_t FibRec::*champ;
  QColor pale;
  Regle regle;
};

inline const QColor Aq = Couleur::AquaPale;    // symptoms, feet, quality of life, treatments
inline const QColor Ja = Couleur::JauneClair;  // eyes, insulin types

// Short names that keep each row of the table on one line.
constexpr Regle ON = Regle::OuiNon;
constexpr Regle AA = Regle::AvantApres;
constexpr Regle EX = Regle::Examen;

// Every question of the page answered with two controls, in the page's order.
inline const std::vector<Paire> Toutes = {
    {"CheckBox1", "CheckBox3", &FibRec::HypoTAOrtho, Aq, ON},
    {"CheckBox5", "CheckBox7", &FibRec::Angor, Aq, ON},
    {"CheckBox9", "CheckBox10", &FibRec::Anerection, Aq, ON},
    {"CheckBox2", "CheckBox4", &FibRec::NeuroPeri, Aq, ON},
    {"CheckBox6", "CheckBox8", &FibRec::Claudication, Aq, ON},
    {"RadioButton1", "RadioButton2", &FibRec::ExamYeux, Ja, EX},
    {"CheckBox15", "CheckBox16", &FibRec::ODPhotocoag, Ja, ON},
    {"CheckBox19", "CheckBox11", &FibRec::ODVitrectomie, Ja, ON},
    {"CheckBox20", "CheckBox12", &FibRec::ODCataracte, Ja, ON},
    {"CheckBox21", "CheckBox49", &FibRec::ODRetineVue, Ja, ON},
    {"CheckBox22", "CheckBox50", &FibRec::ODMaculo, Ja, ON},
    {"CheckBox23", "CheckBox51", &FibRec::ODRetino, Ja, ON},
    {"CheckBox24", "CheckBox52", &FibRec::ODNonProlif, Ja, ON},
    {"CheckBox25", "CheckBox53", &FibRec::ODPreProlif, Ja, ON},
    {"CheckBox26", "CheckBox54", &FibRec::ODProlif, Ja, ON},
    {"CheckBox17", "CheckBox18", &FibRec::OGPhotocoag, Ja, ON},
    {"CheckBox55", "CheckBox63", &FibRec::OGVitrectomie, Ja, ON},
    {"CheckBox56", "CheckBox64", &FibRec::OGCataracte, Ja, ON},
    {"CheckBox57", "CheckBox65", &FibRec::OGRetineVue, Ja, ON},
    {"CheckBox58", "CheckBox66", &FibRec::OGMaculo, Ja, ON},
    {"CheckBox59", "CheckBox67", &FibRec::OGRetino, Ja, ON},
    {"CheckBox60", "CheckBox68", &FibRec::OGNonProlif, Ja, ON},
    {"CheckBox61", "CheckBox69", &FibRec::OGPreProlif, Ja, ON},
    {"CheckBox62", "CheckBox70", &FibRec::OGProlif, Ja, ON},
    {"RadioButton3", "RadioButton4", &FibRec::ExamPieds, Aq, EX},
    {"CheckBox13", "CheckBox75", &FibRec::PGVibra, Aq, ON},
    {"CheckBox14", "CheckBox76", &FibRec::PGDoul, Aq, ON},
    {"CheckBox71", "CheckBox77", &FibRec::PGPouls, Aq, ON},
    {"CheckBox72", "CheckBox78", &FibRec::PGUlcCicat, Aq, ON},
    {"CheckBox73", "CheckBox79", &FibRec::PGUlcAigu, Aq, ON},
    {"CheckBox74", "CheckBox80", &FibRec::PGPontage, Aq, ON},
    {"CheckBox81", "CheckBox87", &FibRec::PDVibra, Aq, ON},
    {"CheckBox82", "CheckBox88", &FibRec::PDDoul, Aq, ON},
    {"CheckBox83", "CheckBox89", &FibRec::PDPouls, Aq, ON},
    {"CheckBox84", "CheckBox90", &FibRec::PDUlcCicat, Aq, ON},
    {"CheckBox85", "CheckBox91", &FibRec::PDUlcAigu, Aq, ON},
    {"CheckBox86", "CheckBox92", &FibRec::PDPontage, Aq, ON},
    {"CheckBox93", "CheckBox94", &FibRec::Stylo, Aq, ON},
    {"CheckBox27", "CheckBox28", &FibRec::Regime, Aq, AA},
    {"CheckBox29", "CheckBox30", &FibRec::Biguan, Aq, AA},
    {"CheckBox31", "CheckBox32", &FibRec::Sulfam, Aq, AA},
    {"CheckBox33", "CheckBox34", &FibRec::InibGluco, Aq, AA},
    {"CheckBox95", "CheckBox96", &FibRec::Thiazo, Aq, AA},
    {"CheckBox97", "CheckBox103", &FibRec::InsAnalogue, Ja, AA},
    {"CheckBox98", "CheckBox104", &FibRec::InsRapide, Ja, AA},
    {"CheckBox99", "CheckBox105", &FibRec::InsNPH, Ja, AA},
    {"CheckBox100", "CheckBox106", &FibRec::InsMelange, Ja, AA},
    {"CheckBox101", "CheckBox107", &FibRec::InsLente, Ja, AA},
    {"CheckBox102", "CheckBox108", &FibRec::InsPompe, Ja, AA},
    {"CheckBox35", "CheckBox36", &FibRec::TrHTA, Aq, AA},
    {"CheckBox37", "CheckBox38", &FibRec::TrInsufCard, Aq, AA},
    {"CheckBox39", "CheckBox40", &FibRec::TrCardIsch, Aq, AA},
    {"CheckBox41", "CheckBox42", &FibRec::TrDyslip, Aq, AA},
    {"CheckBox43", "CheckBox44", &FibRec::TrNephro, Aq, AA},
    {"CheckBox45", "CheckBox46", &FibRec::TrNeuro, Aq, AA},
    {"CheckBox47", "CheckBox48", &FibRec::TrAutre, Aq, AA},
};

// Keeps the order of Toutes: for Examen it gives ExamYeux, then ExamPieds. The rows are copied, so
// the result does not depend on the table afterwards.
inline std::vector<Paire> DeRegle(Regle r) {
  std::vector<Paire> v;
  for (const Paire& p : Toutes)
    if (p.regle == r) v.push_back(p);
  return v;
}
// These three must stay below Toutes: within a source file such variables are initialised in the
// order they are written, and a list placed above the table would be filtered from an empty
// vector.
inline const std::vector<Paire> OuiNon = DeRegle(Regle::OuiNon);
inline const std::vector<Paire> AvantApres = DeRegle(Regle::AvantApres);
inline const std::vector<Paire> Examens = DeRegle(Regle::Examen);
}  // namespace page2

// Page 2 of a program that has run "CENTRE", on a blank record, shown.
class BancPage2 : public Banc {
 protected:
  // The order counts: Centre() runs first and the blank record is put in afterwards, so the tests
  // start from it whatever that step left in CurFib. The page is shown last, with the blank record
  // in place.
  void SetUp() override {
    Centre();
    etat.CurFib = Initial();
    page = ecrans.FIB2;
    page->show();
  }
  // A control of the page by its designer name.
  template <class T = QAbstractButton>
  T* C(const char* nom) {
    // The default type, QAbstractButton, covers the check boxes and the radio buttons of the table
    // alike; an edit box needs its type given, as in C<QLineEdit>.
    return Trouve<T>(page, nom);
  }
  // A reference to the live record: a test sees what the page stores, and what it assigns here is
  // what the page works on.
  FibRec& f() { return etat.CurFib; }

  // Null until SetUp has run. The page belongs to the program under test, so the fixture does not
  // delete it.
  TFIB2* page = nullptr;
};

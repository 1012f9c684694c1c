// The five section checks of page 2, "CTRL", "DEBUT" and the close box, on the
// real page: bands clicked, boxes typed, message boxes read from the answerer.

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QTimer>
#include <optional>
#include <string_view>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "BancPage2.h"
#include "regles/Conversions.h"
#include "entry/Saisie1.h"
#include "regles/Conversions.h"
#include "kit/Couleurs.h"
#include "kit/Panneau.h"
#include "kit/Reaction.h"

namespace {
// Expected place of the message boxes about the eyes and the feet. Findings compared with a
// one-argument Err are the centred ones, so a row that gives a point also checks where the box
// opens.
const QPoint Yeux{304, 120};
const QPoint Pieds{75, 120};

}  // namespace

// One row of the implied-answer tables: once declencheur holds valeur, implique has to be 1.
// Pointers to members let a single loop write and read a different field of the record on each
// row; both fields must be uint8_t.
struct Implication {
  const char* cas;
  uint8_t FibRec::*declencheur;
  uint8_t valeur;
  uint8_t FibRec::*implique;
  const char* oui;  // the control ticked for the implied answer
  const char* message;
  // Handed to Err with the message, so a box with the right text at the wrong place fails the row.
  QPoint position;
};

// Drives the page through its bands and then compares three results of a check: the boxes recorded
// by the answerer, the colour of the band and EtatFib in the record. In these tests Navy means no
// finding, Rouge a finding and Orange the insulin warning. The three are checked separately
// because they don't move together: a red treatment band leaves EtatFib alone, and an orange band
// can go with a state of 2.
class Controle2 : public BancPage2 {
 protected:
  // The base goes first, since Bandes looks its panels up on the page. Aqua is a colour that no
  // completed check leaves on its band, so a band still Aqua at the end of a test was not reached.
  void SetUp() override {
    BancPage2::SetUp();
    for (QWidget* b : Bandes()) Peint(b, Couleur::Aqua);
  }

  // Symptoms, observation, quality of life, diabetes treatment and associated treatments, in that
  // order. The lookup is repeated at each call, so nothing is kept from one page to another.
  QList<QWidget*> Bandes() const {
    return {Trouve<Panneau>(page, "Panel13"), Trouve<Panneau>(page, "Panel15"),
            Trouve<Panneau>(page, "Panel16"), Trouve<Panneau>(page, "Panel17"),
            Trouve<Panneau>(page, "Panel18")};
  }
  // A record whose eyes and feet raise nothing: both examinations answered.
  void YeuxEtPiedsExamines() {
    // Without these two answers a click on Panel15 adds one error for the eyes and one for the
    // feet, which would hide the finding a test is after.
    f().ExamYeux = 1;
    f().ExamPieds = 1;
  }

  // Sends a real press and release to the band, so the wiring from the mouse to the check is
  // tested along with the check.
  void Clique(Panneau* bande) { QTest::mouseClick(bande, Qt::LeftButton); }
  // The record of a row with its trigger and the implied answer given, the implied
  // "oui" control unticked; then the observation band clicked.
  QAbstractButton* Observe(const Implication& r, uint8_t reponse) {
    // The order of the writes matters. Both examinations are answered first, then implique
    // overwrites one of them when the row is about ExamYeux or ExamPieds: for "right cataract
    // answered non" ExamYeux goes 1, then 255 or 2. Setting the examinations last would erase the
    // case under test.
    etat.CurFib = Initial();
    YeuxEtPiedsExamines();
    f().*r.implique = reponse;
    f().*r.declencheur = r.valeur;
    auto* oui = C(r.oui);
    // Unticked and white beforehand, so a tick and an Aqua background seen afterwards can come
    // from this click alone and not from the previous row, which may use the same control.
    Decoche(oui, Couleur::Blanc);
    // Emptied just before the click: the boxes then read belong to this row.
    repondeur.Efface();
    Clique(Trouve<Panneau>(page, "Panel15"));
    return oui;
  }
  // The recorded boxes in a form that compares directly with a list of Err values, order included.
  std::vector<VueBoite> Vues() const { return VuesDe(repondeur); }
};

// ---------------------------------------------------------------------------
// Observation: implied answers and their contradictions.

TEST_F(Controle2, AProliferativeRightEyeImpliesRetinopathyRetinaSeenAndEyesExamined) {
  // One answer sets off a chain: ODProlif 1 gives ODRetino 1, which gives ODRetineVue 1, which
  // gives ExamYeux 1. Each step relies on the value written by the one before, so the steps must
  // run in that order. ExamPieds is answered by hand because nothing here implies it and its error
  // would spoil the empty list of boxes.
  f().ODProlif = 1;
  f().ExamPieds = 1;
  Clique(Trouve<Panneau>(page, "Panel15"));

  EXPECT_EQ(f().ODRetino, 1);
  EXPECT_EQ(f().ODRetineVue, 1);
  EXPECT_EQ(f().ExamYeux, 1);
  // The casts give the braced list one element type; a list mixing QCheckBox and QRadioButton
  // pointers would not compile in a range-for.
  for (QAbstractButton* oui :
       {static_cast<QAbstractButton*>(Trouve<QCheckBox>(page, "CheckBox23")),
        static_cast<QAbstractButton*>(Trouve<QCheckBox>(page, "CheckBox21")),
        static_cast<QAbstractButton*>(Trouve<QRadioButton>(page, "RadioButton1"))}) {
    EXPECT_TRUE(oui->isChecked()) << oui->objectName().toStdString();
    EXPECT_EQ(Fond(oui), Couleur::Aqua) << oui->objectName().toStdString();
  }
  EXPECT_FALSE(Trouve<QCheckBox>(page, "CheckBox51")->isChecked());
  EXPECT_FALSE(Trouve<QCheckBox>(page, "CheckBox49")->isChecked());
  EXPECT_FALSE(Trouve<QRadioButton>(page, "RadioButton2")->isChecked());
  EXPECT_TRUE(Vues().empty());
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel15")), Couleur::Navy);
  // Filling in an answer is no finding, so the state stays at 0.
  EXPECT_EQ(f().EtatFib, 0);
}

// Steps filling in an answer: the eye rows, then the two examinations.
const Implication Implications[] = {
    {"non proliferative right", &FibRec::ODNonProlif, 1, &FibRec::ODRetino, "CheckBox23",
     "Rétinopathie droite oui ou non ?", Yeux},
    {"preproliferative right", &FibRec::ODPreProlif, 1, &FibRec::ODRetino, "CheckBox23",
     "Rétinopathie droite oui ou non ?", Yeux},
    {"right maculopathy", &FibRec::ODMaculo, 1, &FibRec::ODRetineVue, "CheckBox21",
     "Rétine droite vue oui ou non ?", Yeux},
    {"proliferative left", &FibRec::OGProlif, 1, &FibRec::OGRetino, "CheckBox59",
     "Rétinopathie gauche oui ou non ?", Yeux},
    {"left retinopathy", &FibRec::OGRetino, 1, &FibRec::OGRetineVue, "CheckBox57",
     "Rétine gauche vue oui ou non ?", Yeux},
    {"left maculopathy", &FibRec::OGMaculo, 1, &FibRec::OGRetineVue, "CheckBox57",
     "Rétine gauche vue oui ou non ?", Yeux},
    {"right cataract answered non", &FibRec::ODCataracte, 2, &FibRec::ExamYeux, "RadioButton1",
     "Yeux examinés oui ou non ?", Yeux},
    {"left photocoagulation", &FibRec::OGPhotocoag, 1, &FibRec::ExamYeux, "RadioButton1",
     "Yeux examinés oui ou non ?", Yeux},
    {"left foot vibration", &FibRec::PGVibra, 2, &FibRec::ExamPieds, "RadioButton3",
     "Pieds examinés oui ou non ?", Pieds},
    {"right foot bypass", &FibRec::PDPontage, 1, &FibRec::ExamPieds, "RadioButton3",
     "Pieds examinés oui ou non ?", Pieds},
};

// 255 stands for a question without an answer. The check writes 1 in its place, ticks the control
// and shows it in Aqua, with no box and no change of state. The rows also show that an answer of 2
// can be a trigger: a cataract answered 2 still means that the eyes were examined.
TEST_F(Controle2, AnUnansweredImpliedAnswerIsFilledInSilently) {
  for (const Implication& r : Implications) {
    SCOPED_TRACE(r.cas);
    QAbstractButton* oui = Observe(r, 255);
    EXPECT_EQ(f().*r.implique, 1);
    EXPECT_TRUE(oui->isChecked());
    EXPECT_EQ(Fond(oui), Couleur::Aqua);
    // On failure the texts of the unexpected boxes are printed, joined by a bar.
    EXPECT_TRUE(repondeur.Textes().empty()) << repondeur.Textes().join('|').toStdString();
    EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel15")), Couleur::Navy);
    EXPECT_EQ(f().EtatFib, 0);
  }
}

// Same rows with the implied answer at 2 instead of 255. An answer already given is not
// overwritten: the contradiction yields exactly one box, a red band and state 2, and the control
// stays unticked.
TEST_F(Controle2, AnImpliedAnswerGivenNonIsAnErrorAndStays) {
  for (const Implication& r : Implications) {
    SCOPED_TRACE(r.cas);
    QAbstractButton* oui = Observe(r, 2);
    EXPECT_EQ(f().*r.implique, 2);
    EXPECT_FALSE(oui->isChecked());
    EXPECT_EQ(Vues(), std::vector<VueBoite>{Err(r.message, r.position)});
    EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel15")), Couleur::Rouge);
    EXPECT_EQ(f().EtatFib, 2);
  }
}

TEST_F(Controle2, ProliferativeWithRetinopathyNonIsReportedAtItsPosition) {
  f().ODProlif = 1;
  f().ODRetino = 2;
  f().ExamPieds = 1;
  Clique(Trouve<Panneau>(page, "Panel15"));
  EXPECT_EQ(f().ODRetino, 2);
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel15")), Couleur::Rouge);
  EXPECT_GE(f().EtatFib, 2);
  // ExamYeux is left unanswered here, so the test pins down the first box and a minimum state and
  // leaves room for what later steps may add. The ASSERT protects front(), which is undefined on
  // an empty vector.
  ASSERT_FALSE(Vues().empty());
  EXPECT_EQ(Vues().front(), Err("Rétinopathie droite oui ou non ?", Yeux));
}

TEST_F(Controle2, UnexaminedEyesAndFeetAreCentredErrors) {
  // Nothing is answered, so no eye or foot field can fill in an examination. Both questions are
  // then raised, eyes before feet, without a position.
  Clique(Trouve<Panneau>(page, "Panel15"));
  EXPECT_EQ(Vues(), (std::vector<VueBoite>{Err("Pas d'examen récent des yeux ?"),
                                           Err("Pas d'examen récent des pieds ?")}));
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel15")), Couleur::Rouge);
  EXPECT_EQ(f().EtatFib, 2);
}

// ---------------------------------------------------------------------------
// Acuities: a decimal reading that never fails.

TEST_F(Controle2, AcuityBoxesAreReadRoundedHalfToEven) {
  // constat tells whether the stored value is a finding; the box, the red band and state 2 all
  // follow from it.
  struct Ligne {
    const char* texte;
    uint8_t stocke;
    bool constat;
  };
  // The value is rounded, cut to one byte, then tested. Halves go to the even neighbour: 7.5 and
  // 8.5 both give 8, and 9.5 gives 10, which is still allowed. Out of range values wrap modulo
  // 256: -2 becomes 254 and 300 becomes 300 - 256 = 44, both over 10. 255 means no answer, so it
  // passes whether typed or left by an empty box. Text that is no number gives 0, and so does
  // "7,5", as the comma is no decimal sign here.
  const Ligne lignes[] = {
      {"10", 10, false}, {"12", 12, true},  {"7.5", 8, false},   {"8.5", 8, false},
      {"abc", 0, false}, {"", 255, false},  {" 9", 9, false},    {"9.5", 10, false},
      {"-2", 254, true}, {"300", 44, true}, {"255", 255, false}, {"7,5", 0, false},
  };
  struct Oeil {
    QLineEdit* boite;
    uint8_t FibRec::*champ;
    const char* message;
  };
  const Oeil yeux[] = {
      {Trouve<QLineEdit>(page, "Edit1"), &FibRec::ODAcuite, "Acuité droite > 10 ?"},
      {Trouve<QLineEdit>(page, "Edit2"), &FibRec::OGAcuite, "Acuité gauche > 10 ?"}};
  for (const Oeil& o : yeux) {
    for (const Ligne& l : lignes) {
      SCOPED_TRACE(o.message);
      SCOPED_TRACE(l.texte);
      etat.CurFib = Initial();
      YeuxEtPiedsExamines();
      // Both boxes are emptied on each row because one click reads both; a value left in the other
      // eye's box would add its own finding.
      Trouve<QLineEdit>(page, "Edit1")->clear();
      Trouve<QLineEdit>(page, "Edit2")->clear();
      o.boite->setText(QString::fromUtf8(l.texte));
      repondeur.Efface();

      Clique(Trouve<Panneau>(page, "Panel15"));

      EXPECT_EQ(f().*o.champ, l.stocke);
      EXPECT_EQ(Vues(),
                l.constat ? std::vector<VueBoite>{Err(o.message, Yeux)} : std::vector<VueBoite>{});
      EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel15")), l.constat ? Couleur::Rouge : Couleur::Navy);
      EXPECT_EQ(f().EtatFib, l.constat ? 2 : 0);
    }
  }
}

// ---------------------------------------------------------------------------
// Quality of life: counts and injections.

TEST_F(Controle2, CountsAndInjectionsAreReadAndTestedAgainstTheirLimits) {
  // lit is a function and not a pointer to member because the fields differ in type: the counts
  // are signed (-99 is kept), while the injections fit one unsigned byte (-1 is stored as 255).
  struct Ligne {
    const char* boite;
    const char* texte;
    int (*lit)(const FibRec&);
    int stocke;
    const char* message;  // nullptr: no finding
  };
  // The unary plus turns each lambda into a plain function pointer, the type of lit. The braces in
  // int{} accept widening only, so a field type that could lose its value would not compile.
  auto hypo = +[](const FibRec& r) { return int{r.NbHypo}; };
  auto hyper = +[](const FibRec& r) { return int{r.NbHyper}; };
  auto hosp = +[](const FibRec& r) { return int{r.JHosp}; };
  auto horsHosp = +[](const FibRec& r) { return int{r.JHorsHosp}; };
  auto avant = +[](const FibRec& r) { return int{r.InjAvant}; };
  auto apres = +[](const FibRec& r) { return int{r.InjApres}; };
  // Each limit is tested on both sides: 30 and 31 for the two kinds of episodes, 100 and 101 for
  // the days, 10 and 11 for the injections. An empty box gives -1 in a count and 255 in an
  // injection field. Typing -1 for injections also ends as 255 and passes as unanswered, while -2
  // ends as 254 and is over the limit. A leading blank is accepted, and "$10" is read as
  // hexadecimal, 16.
  const Ligne lignes[] = {
      {"Edit3", "30", hypo, 30, nullptr},
      {"Edit3", "31", hypo, 31, "Autant d'Hypoglycémies sévères ?"},
      {"Edit3", "", hypo, -1, nullptr},
      {"Edit3", "-99", hypo, -99, nullptr},
      {"Edit3", " 31", hypo, 31, "Autant d'Hypoglycémies sévères ?"},
      {"Edit4", "30", hyper, 30, nullptr},
      {"Edit4", "31", hyper, 31, "Autant d'Hyperglycémies sévères ?"},
      {"Edit5", "100", hosp, 100, nullptr},
      {"Edit5", "101", hosp, 101, "Jours hospitalisation : Est-ce exact ?"},
      {"Edit6", "100", horsHosp, 100, nullptr},
      {"Edit6", "101", horsHosp, 101, "Jours Hors hosp.: Est-ce exact ?"},
      {"Edit6", "$10", horsHosp, 16, nullptr},
      {"Edit7", "10", avant, 10, nullptr},
      {"Edit7", "11", avant, 11, "Injections avant: Est-ce exact ?"},
      {"Edit7", "", avant, 255, nullptr},
      {"Edit7", "-1", avant, 255, nullptr},
      {"Edit8", "10", apres, 10, nullptr},
      {"Edit8", "11", apres, 11, "Injections après: Est-ce exact ?"},
      {"Edit8", "-2", apres, 254, "Injections après: Est-ce exact ?"},
  };
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(l.boite);
    SCOPED_TRACE(l.texte);
    etat.CurFib = Initial();
    f().AnInsul = 1990;  // no insulin warning here
    // The click reads all six boxes, so each must be emptied; otherwise the 31 of an earlier row
    // would still be reported on the rows for the other boxes.
    for (QLineEdit* b : {Trouve<QLineEdit>(page, "Edit3"), Trouve<QLineEdit>(page, "Edit4"),
                         Trouve<QLineEdit>(page, "Edit5"), Trouve<QLineEdit>(page, "Edit6"),
                         Trouve<QLineEdit>(page, "Edit7"), Trouve<QLineEdit>(page, "Edit8")})
      b->clear();
    C<QLineEdit>(l.boite)->setText(QString::fromUtf8(l.texte));
    repondeur.Efface();

    Clique(Trouve<Panneau>(page, "Panel16"));

    EXPECT_EQ(l.lit(f()), l.stocke);
    EXPECT_EQ(Vues(), l.message ? std::vector<VueBoite>{Err(l.message)} : std::vector<VueBoite>{});
    EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel16")), l.message ? Couleur::Rouge : Couleur::Navy);
    EXPECT_EQ(f().EtatFib, l.message ? 2 : 0);
  }
}

// The insulin question is a warning: it paints the band orange and shows a box but doesn't touch
// EtatFib, so the state expected is the one left by the counts.
TEST_F(Controle2, InsulinWithoutItsStartYearIsOrangeAndLeavesTheStateAlone) {
  struct Ligne {
    const char* cas;
    uint8_t stylo;
    const char* avant;
    const char* hypo;
    int16_t anInsul;
    std::vector<VueBoite> vues;
    QColor bande;
    uint8_t etatFib;
  };
  // A pen answered 1 or 2, or a typed number of injections, is enough to ask for the start year,
  // and a known year silences it. In "after a red count" the 31 first sets Rouge and state 2, then
  // the insulin step repaints the band Orange. The colour thus tells the last finding, and the
  // state keeps the trace of the error.
  const Ligne lignes[] = {
      {"pen oui", 1, "", "", -1, {Err("Vérifiez l'insuline ?")}, Couleur::Orange, 0},
      {"pen non", 2, "", "", -1, {Err("Vérifiez l'insuline ?")}, Couleur::Orange, 0},
      {"injections typed", 255, "2", "", -1, {Err("Vérifiez l'insuline ?")}, Couleur::Orange, 0},
      {"after a red count",
       1,
       "",
       "31",
       -1,
       {Err("Autant d'Hypoglycémies sévères ?"), Err("Vérifiez l'insuline ?")},
       Couleur::Orange,
       2},
      {"insulin year known", 1, "2", "", 1990, {}, Couleur::Navy, 0},
      {"nothing about insulin", 255, "", "", -1, {}, Couleur::Navy, 0},
  };
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(l.cas);
    etat.CurFib = Initial();
    f().Stylo = l.stylo;
    f().AnInsul = l.anInsul;
    // Both boxes are written on each row, even with an empty text, so the "2" or "31" of the row
    // before doesn't carry over.
    Trouve<QLineEdit>(page, "Edit7")->setText(QString::fromUtf8(l.avant));
    Trouve<QLineEdit>(page, "Edit3")->setText(QString::fromUtf8(l.hypo));
    repondeur.Efface();

    Clique(Trouve<Panneau>(page, "Panel16"));

    EXPECT_EQ(Vues(), l.vues);
    EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel16")), l.bande);
    EXPECT_EQ(f().EtatFib, l.etatFib);
  }
}

// ---------------------------------------------------------------------------
// Diabetes treatment: start years against page 1.

TEST_F(Controle2, TreatmentYearsAreComparedWithPageOneWithoutRaisingTheState) {
  struct Ligne {
    const char* cas;
    const char* boite;
    const char* texte;
    int16_t anCompr;
    uint8_t insNPH;
    int16_t anInsul;
    const char* message;  // nullptr: none
  };
  // A treatment year is a finding when it is lower than AnCompr and both are known: 1990 against
  // 1995 is reported, 1995 against 1995 is not, and neither is 1990 against -1. A typed 0 counts
  // as no year, though it is below 1995. The last two rows concern insulin: a type answered in
  // InsNPH needs AnInsul, whatever the year boxes hold.
  const Ligne lignes[] = {
      {"biguanides before tablets", "MaskEdit1", "1990", 1995, 255, -1,
       "Date de début des comprimés ?"},
      {"no tablets year", "MaskEdit1", "1990", -1, 255, -1, nullptr},
      {"same year", "MaskEdit2", "1995", 1995, 255, -1, nullptr},
      {"glucosidase before", "MaskEdit3", "1994", 1995, 255, -1, "Date de début des comprimés ?"},
      {"thiazolidinediones before", "Edit9", "1994", 1995, 255, -1,
       "Date de début des comprimés ?"},
      {"a year 0 is no year", "Edit9", "0", 1995, 255, -1, nullptr},
      {"insulin type without year", "MaskEdit1", "", -1, 3, -1, "Date de début d'insuline ?"},
      {"insulin type with year", "MaskEdit1", "", -1, 3, 1990, nullptr},
  };
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(l.cas);
    etat.CurFib = Initial();
    // Starting from 1 lets the last check catch both a rise to 2 and a reset to 0.
    f().EtatFib = 1;
    f().AnCompr = l.anCompr;
    f().AnInsul = l.anInsul;
    f().InsNPH = l.insNPH;
    for (QLineEdit* b : {Trouve<QLineEdit>(page, "MaskEdit1"), Trouve<QLineEdit>(page, "MaskEdit2"),
                         Trouve<QLineEdit>(page, "MaskEdit3"), Trouve<QLineEdit>(page, "Edit9")})
      b->clear();
    C<QLineEdit>(l.boite)->setText(QString::fromUtf8(l.texte));
    repondeur.Efface();

    Clique(Trouve<Panneau>(page, "Panel17"));

    EXPECT_EQ(Vues(), l.message ? std::vector<VueBoite>{Err(l.message)} : std::vector<VueBoite>{});
    // Red here goes with an unchanged state, unlike the red of Panel15 and Panel16.
    EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel17")), l.message ? Couleur::Rouge : Couleur::Navy);
    EXPECT_EQ(f().EtatFib, 1);
  }
}

TEST_F(Controle2, TheFourYearBoxesAreReadWithMinusOneWhenEmpty) {
  Trouve<QLineEdit>(page, "MaskEdit1")->setText("1990");
  // The empty box stands between two filled ones, which shows that it doesn't stop the reading of
  // those after it.
  Trouve<QLineEdit>(page, "MaskEdit2")->setText("");
  Trouve<QLineEdit>(page, "MaskEdit3")->setText("2001");
  Trouve<QLineEdit>(page, "Edit9")->setText("2010");
  Clique(Trouve<Panneau>(page, "Panel17"));
  EXPECT_EQ(f().AnBiguan, 1990);
  EXPECT_EQ(f().AnSulfam, -1);
  EXPECT_EQ(f().AnInibGluco, 2001);
  EXPECT_EQ(f().AnThiazo, 2010);
}

// ---------------------------------------------------------------------------
// Symptoms and associated treatments.

TEST_F(Controle2, AWomansErectileAnswerIsClearedOnceAndTheBoxKeepsItsTick) {
  // The first click finds an erectile answer on a woman's record (Sexe 2), reports it and puts the
  // field back to 255. The second click then finds nothing to report and the band turns Navy.
  f().Sexe = 2;
  f().Anerection = 1;
  Trouve<QCheckBox>(page, "CheckBox9")->setChecked(true);
  Clique(Trouve<Panneau>(page, "Panel13"));
  EXPECT_EQ(f().Anerection, 255);
  EXPECT_EQ(Vues(), std::vector<VueBoite>{Err("Vérifiez le sexe !")});
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel13")), Couleur::Rouge);
  EXPECT_EQ(f().EtatFib, 2);

  repondeur.Efface();
  Clique(Trouve<Panneau>(page, "Panel13"));
  EXPECT_TRUE(Vues().empty());
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel13")), Couleur::Navy);
  // The check judges the record and not the control: the tick is still there, yet it didn't bring
  // the answer back.
  EXPECT_TRUE(Trouve<QCheckBox>(page, "CheckBox9")->isChecked());
}

TEST_F(Controle2, AMansOrAnUnknownSexsErectileAnswerStays) {
  // The explicit uint8_t values keep the list in the type of the field. An unknown sex, 255, is
  // treated like a man's: the answer 2 stays and the band is Navy.
  for (uint8_t sexe : {uint8_t{1}, uint8_t{255}}) {
    etat.CurFib = Initial();
    f().Sexe = sexe;
    f().Anerection = 2;
    Clique(Trouve<Panneau>(page, "Panel13"));
    EXPECT_EQ(f().Anerection, 2);
    EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel13")), Couleur::Navy);
  }
  // The answerer isn't emptied in the loop, so this covers both passes.
  EXPECT_TRUE(Vues().empty());
}

TEST_F(Controle2, AssociatedTreatmentsOnlyTurnNavy) {
  // An answer is given so that the check has something to look at; it still raises no box and
  // leaves the state at 0.
  f().TrHTA = 3;
  Clique(Trouve<Panneau>(page, "Panel18"));
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel18")), Couleur::Navy);
  EXPECT_TRUE(Vues().empty());
  EXPECT_EQ(f().EtatFib, 0);
}

// ---------------------------------------------------------------------------
// A band click shows one box per finding, in the order of the steps.

TEST_F(Controle2, ABandClickShowsEveryFindingInStepOrder) {
  // The six contradictions are set together. ODRetino 2 denies what ODProlif implies, and
  // OGRetineVue 2 denies what OGMaculo implies. That same OGRetineVue, being answered even by 2,
  // requires ExamYeux 1, which is denied too. PGVibra requires ExamPieds in the same way, and both
  // acuities are over 10.
  f().ODProlif = 1;  // 2
  f().ODRetino = 2;
  f().OGMaculo = 1;  // 5
  f().OGRetineVue = 2;
  f().ExamYeux = 2;  // 6: OGRetineVue is answered
  f().PGVibra = 1;   // 11
  f().ExamPieds = 2;
  Trouve<QLineEdit>(page, "Edit1")->setText("12");  // 9
  Trouve<QLineEdit>(page, "Edit2")->setText("11");  // 10
  // A finding doesn't end the check: all the steps run and each box follows the previous one. The
  // acuities come after the eye examination and before the feet, so moving a step changes this
  // list.
  Clique(Trouve<Panneau>(page, "Panel15"));
  EXPECT_EQ(Vues(), (std::vector<VueBoite>{
                        Err("Rétinopathie droite oui ou non ?", Yeux),
                        Err("Rétine gauche vue oui ou non ?", Yeux),
                        Err("Yeux examinés oui ou non ?", Yeux),
                        Err("Acuité droite > 10 ?", Yeux),
                        Err("Acuité gauche > 10 ?", Yeux),
                        Err("Pieds examinés oui ou non ?", Pieds),
                    }));
}

TEST_F(Controle2, EveryQualityOfLifeFindingInOrderEndsOrange) {
  // Stylo is answered while the start year of insulin stays unknown, which raises the seventh box.
  // Each of the six typed values is one or two above its limit.
  f().Stylo = 1;
  Trouve<QLineEdit>(page, "Edit3")->setText("31");
  Trouve<QLineEdit>(page, "Edit4")->setText("32");
  Trouve<QLineEdit>(page, "Edit5")->setText("101");
  Trouve<QLineEdit>(page, "Edit6")->setText("102");
  Trouve<QLineEdit>(page, "Edit7")->setText("11");
  Trouve<QLineEdit>(page, "Edit8")->setText("12");
  Clique(Trouve<Panneau>(page, "Panel16"));
  EXPECT_EQ(Vues(), (std::vector<VueBoite>{
                        Err("Autant d'Hypoglycémies sévères ?"),
                        Err("Autant d'Hyperglycémies sévères ?"),
                        Err("Jours hospitalisation : Est-ce exact ?"),
                        Err("Jours Hors hosp.: Est-ce exact ?"),
                        Err("Injections avant: Est-ce exact ?"),
                        Err("Injections après: Est-ce exact ?"),
                        Err("Vérifiez l'insuline ?"),
                    }));
  // The insulin step runs last and its Orange covers the Rouge of the six others; the state of 2
  // still comes from them.
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel16")), Couleur::Orange);
  EXPECT_EQ(f().EtatFib, 2);
}

// ---------------------------------------------------------------------------
// The switches.

TEST_F(Controle2, WithReadingOffTheBoxesAreNotReadAndTheStoredValuesAreTested) {
  // The "x" is a trap: a count or year box that was read would stop the run with a conversion box,
  // and an acuity box would store 0 over the value given below.
  for (QLineEdit* b : {Trouve<QLineEdit>(page, "Edit1"), Trouve<QLineEdit>(page, "Edit2"),
                       Trouve<QLineEdit>(page, "Edit3"), Trouve<QLineEdit>(page, "Edit4"),
                       Trouve<QLineEdit>(page, "Edit5"), Trouve<QLineEdit>(page, "Edit6"),
                       Trouve<QLineEdit>(page, "Edit7"), Trouve<QLineEdit>(page, "Edit8"),
                       Trouve<QLineEdit>(page, "Edit9"), Trouve<QLineEdit>(page, "MaskEdit1"),
                       Trouve<QLineEdit>(page, "MaskEdit2"), Trouve<QLineEdit>(page, "MaskEdit3")})
    b->setText("x");
  YeuxEtPiedsExamines();
  // Values chosen to give one finding in each of three sections: acuity 12 over 10, 40 episodes
  // over 30, and 1993 before 1995. The others stay quiet: acuity 5, 3 injections, and AnInsul,
  // which keeps the insulin warning from painting Panel16 orange.
  f().ODAcuite = 12;
  f().OGAcuite = 5;
  f().NbHypo = 40;
  f().InjApres = 3;
  f().AnInsul = 1990;
  f().AnCompr = 1995;
  f().AnSulfam = 1993;
  const FibRec avant = f();
  {
    // The guard holds for the inner braces only. The checks at the end of the test expect both
    // switches on again, so it must be destroyed before them.
    SansMessages silence(etat, true);
    page->Controles();
  }
  // The whole record is compared and not just the fields set above, so any box read by mistake
  // shows up, whichever field it feeds. The state alone may differ.
  FibRec attendu = avant;
  attendu.EtatFib = 2;
  EXPECT_EQ(f(), attendu);
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel15")), Couleur::Rouge);  // acuity 12
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel16")), Couleur::Rouge);  // 40 hypoglycaemias
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel17")),
            Couleur::Rouge);  // sulfonylureas before the tablets
  EXPECT_TRUE(Vues().empty());
  EXPECT_TRUE(etat.AfficheMsg);
  EXPECT_TRUE(etat.LitSaisie2);
}

TEST_F(Controle2, WithMessagesOffTheBandsAndTheStateStillChange) {
  // This switch silences the boxes and nothing else: the answer is still cleared, the band still
  // turns red and the state still rises to 2.
  etat.AfficheMsg = false;
  f().Sexe = 2;
  f().Anerection = 1;
  Clique(Trouve<Panneau>(page, "Panel13"));
  EXPECT_TRUE(Vues().empty());
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel13")), Couleur::Rouge);
  EXPECT_EQ(f().Anerection, 255);
  EXPECT_EQ(f().EtatFib, 2);
}

// ---------------------------------------------------------------------------
// "CTRL".

TEST_F(Controle2, CtrlRunsTheFiveSilentlyAndKeepsACancelledMark) {
  // 255 is the mark of a cancelled record. The answers below raise findings that would otherwise
  // give state 2: the sex contradiction on Panel13, 31 episodes followed by the pen without a year
  // on Panel16, and an insulin type without a year on Panel17.
  f().EtatFib = 255;
  f().Sexe = 2;
  f().Anerection = 1;
  f().Stylo = 1;
  f().InsRapide = 1;
  Trouve<QLineEdit>(page, "Edit3")->setText("31");
  Trouve<QLineEdit>(page, "Edit1")->setText("9");
  Trouve<QPushButton>(page, "Button2")->click();
  EXPECT_TRUE(Vues().empty());
  EXPECT_EQ(f().EtatFib, 255);
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel13")), Couleur::Rouge);
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel15")), Couleur::Rouge);  // no examination answered
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel16")), Couleur::Orange);
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel17")), Couleur::Rouge);
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel18")), Couleur::Navy);
  // The boxes are silenced but still read: what was typed reaches the record.
  EXPECT_EQ(f().NbHypo, 31);
  EXPECT_EQ(f().ODAcuite, 9);
  EXPECT_TRUE(etat.AfficheMsg);
  EXPECT_TRUE(etat.LitSaisie2);
}

TEST_F(Controle2, CtrlRecomputesTheStateFromZero) {
  struct Ligne {
    uint8_t avant;
    bool erreur;
    uint8_t apres;
  };
  // A state of 1 or 2 without any finding falls back to 0, so the old value isn't just kept or
  // raised. With 31 episodes it ends at 2, starting from 1.
  for (const Ligne& l : {Ligne{1, false, 0}, Ligne{2, false, 0}, Ligne{1, true, 2}}) {
    etat.CurFib = Initial();
    YeuxEtPiedsExamines();
    f().EtatFib = l.avant;
    Trouve<QLineEdit>(page, "Edit3")->setText(l.erreur ? "31" : "");
    Trouve<QPushButton>(page, "Button2")->click();
    EXPECT_EQ(f().EtatFib, l.apres);
    for (QWidget* b : Bandes()) {
      // Panel16 is left out in the row with an error, the one case where it can't be Navy.
      if (b != Trouve<Panneau>(page, "Panel16") || !l.erreur) {
        EXPECT_EQ(Fond(b), Couleur::Navy);
      }
    }
  }
  EXPECT_TRUE(Vues().empty());
}

TEST_F(Controle2, ABadCountStopsCtrlAndKeepsWhatWasRead) {
  // The run goes through Panel13, Panel15 and Panel16 and stops in the middle of the last. Edit3
  // is read, Edit4 fails, and neither Edit5 nor the sections after it are reached. What was stored
  // before the failure stays stored.
  YeuxEtPiedsExamines();
  Trouve<QLineEdit>(page, "Edit1")->setText("12");  // a finding before the failure
  Trouve<QLineEdit>(page, "Edit3")->setText("5");
  Trouve<QLineEdit>(page, "Edit4")->setText("12a");
  Trouve<QLineEdit>(page, "Edit5")->setText("7");
  Trouve<QLineEdit>(page, "MaskEdit1")->setText("1990");
  // A value already in the record shows that a failed conversion leaves its field alone: it stays
  // 3 and doesn't become -1.
  f().NbHyper = 3;

  Trouve<QPushButton>(page, "Button2")->click();

  // The conversion failure shows its box although the run is silent, while the acuity finding met
  // before it shows none.
  EXPECT_EQ(Vues(), std::vector<VueBoite>{Err("'12a' n'est pas une valeur entière correcte")});
  EXPECT_EQ(f().ODAcuite, 12);
  EXPECT_EQ(f().NbHypo, 5);
  EXPECT_EQ(f().NbHyper, 3);
  EXPECT_EQ(f().JHosp, -1);
  EXPECT_EQ(f().AnBiguan, -1);
  EXPECT_EQ(f().EtatFib, 2);
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel15")), Couleur::Rouge);
  // Navy and not Aqua: the band had already been painted when the conversion failed, and no
  // finding had turned it red.
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel16")), Couleur::Navy);
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel17")), Couleur::Aqua);  // later checks did not run
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel18")), Couleur::Aqua);
  // Both switches are back on even though the run was cut short. Were they left off, later band
  // clicks would be silent or stop reading the boxes.
  EXPECT_TRUE(etat.AfficheMsg);
  EXPECT_TRUE(etat.LitSaisie2);
}

// A finding met before the bad box shows first; the conversion's box follows it.
TEST_F(Controle2, AFindingBeforeABadCountShowsBeforeTheConversionBox) {
  Trouve<QLineEdit>(page, "Edit3")->setText("31");
  Trouve<QLineEdit>(page, "Edit4")->setText("12a");
  Trouve<QLineEdit>(page, "Edit5")->setText("7");
  Clique(Trouve<Panneau>(page, "Panel16"));
  EXPECT_EQ(Vues(), (std::vector<VueBoite>{Err("Autant d'Hypoglycémies sévères ?"),
                                           Err("'12a' n'est pas une valeur entière correcte")}));
  EXPECT_EQ(f().NbHypo, 31);
  EXPECT_EQ(f().JHosp, -1);
  EXPECT_EQ(f().EtatFib, 2);
  // The 31 had turned the band red before the failure, and the failure doesn't repaint it.
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel16")), Couleur::Rouge);
}

TEST_F(Controle2, ABadYearStopsTheTreatmentCheckAtThatBox) {
  // 1990 is before 1995 and would be a finding, yet no such box appears: the comparison comes
  // after the reading, which stops at MaskEdit2. The band therefore stays Navy, AnBiguan is stored
  // and the next years keep their -1.
  f().AnCompr = 1995;
  Trouve<QLineEdit>(page, "MaskEdit1")->setText("1990");
  Trouve<QLineEdit>(page, "MaskEdit2")->setText("19x5");
  Trouve<QLineEdit>(page, "MaskEdit3")->setText("1980");
  Clique(Trouve<Panneau>(page, "Panel17"));
  EXPECT_EQ(Vues(), std::vector<VueBoite>{Err("'19x5' n'est pas une valeur entière correcte")});
  EXPECT_EQ(f().AnBiguan, 1990);
  EXPECT_EQ(f().AnSulfam, -1);
  EXPECT_EQ(f().AnInibGluco, -1);
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel17")), Couleur::Navy);
}

// ---------------------------------------------------------------------------
// "DEBUT" and the close box.

TEST_F(Controle2, DebutResetsTheStateRunsPageOneAndHidesPageTwo) {
  // Both pages are shown first, so the visibility tested at the end is the work of the button.
  ecrans.FIB1->show();
  page->show();
  f().EtatFib = 255;
  Trouve<QLineEdit>(page, "Edit3")->setText("31");  // page 2 is not checked
  Trouve<QToolButton>(page, "BitBtn1")->click();
  // Unlike "CTRL", "DEBUT" drops the cancelled mark: the state is computed anew from page 1 and
  // ends between 0 and 2. The exact value belongs to the checks of page 1, so it isn't fixed here.
  EXPECT_NE(f().EtatFib, 255);
  EXPECT_LE(f().EtatFib, 2);
  EXPECT_EQ(f().NbHypo, -1);
  for (QWidget* b : Bandes()) EXPECT_EQ(Fond(b), Couleur::Aqua);
  EXPECT_TRUE(Vues().empty());
  EXPECT_TRUE(etat.AfficheMsg);
  EXPECT_TRUE(etat.LitSaisie2);
  EXPECT_FALSE(page->isVisible());
  EXPECT_TRUE(ecrans.FIB1->isVisible());
}

TEST_F(Controle2, TheCloseBoxActsAsDebut) {
  ecrans.FIB1->show();
  f().EtatFib = 255;
  Trouve<QLineEdit>(page, "Edit3")->setText("31");
  // close() returns true when the close event is accepted; the page then hides after doing the
  // same work as the button.
  EXPECT_TRUE(page->close());
  EXPECT_NE(f().EtatFib, 255);
  EXPECT_LE(f().EtatFib, 2);
  EXPECT_EQ(f().NbHypo, -1);
  EXPECT_TRUE(Vues().empty());
  EXPECT_TRUE(etat.AfficheMsg);
  EXPECT_FALSE(page->isVisible());
  EXPECT_TRUE(ecrans.FIB1->isVisible());
}

// A page-1 box that is no whole number stops "DEBUT" and the close box alike; its
// report leads to that box, on page 1 brought to the front, its text selected.
TEST_F(Controle2, APageOneConversionFailureInDebutLeadsToItsBoxOnPageOne) {
  // Page 2 is attached to page 1 and shown through Montre, so that the window in front and the
  // focus can be tested and not just the visibility.
  TFIB1* page1 = ecrans.FIB1;
  page1->show();
  page->Attache(page1);
  page->Montre();
  auto* annee = Trouve<QLineEdit>(page1, "MaskEdit1");
  annee->setText("19a0");
  const std::vector<VueBoite> echec{Err("'19a0' n'est pas une valeur entière correcte")};

  for (bool caseFermeture : {false, true}) {
    SCOPED_TRACE(caseFermeture ? "close box" : "DEBUT");
    repondeur.Efface();
    // Each pass ends with page 2 hidden, so it is shown again here. The focus is put in one of its
    // boxes so that finding it in MaskEdit1 of page 1 later proves that the report moved it.
    page->Montre();
    C<QLineEdit>("Edit3")->setFocus();
    if (caseFermeture) page->close();
    else Trouve<QToolButton>(page, "BitBtn1")->click();
    // Window activation and focus changes may still be queued; they are let through before being
    // tested.
    QCoreApplication::processEvents();
    EXPECT_EQ(Vues(), echec);
    EXPECT_TRUE(etat.AfficheMsg);
    EXPECT_FALSE(page->isVisible()) << "page 2 still over page 1";
    EXPECT_EQ(QApplication::activeWindow(), page1);
    EXPECT_EQ(QApplication::focusWidget(), annee);
    EXPECT_EQ(annee->selectedText(), "19a0");
  }

  // Once the box is corrected "DEBUT" goes back without a word.
  annee->setText("1990");
  // The same page and button after the correction: the earlier failure must leave nothing behind
  // that blocks the way back.
  page->Montre();
  repondeur.Efface();
  Trouve<QToolButton>(page, "BitBtn1")->click();
  EXPECT_TRUE(Vues().empty());
  EXPECT_FALSE(page->isVisible());
}

// Two boxes holding the same text that is no number: the focus goes to the one the
// check read, not to the first of the page.
TEST_F(Controle2, AFailureLeadsToTheBoxItsCheckReadAmongBoxesOfTheSameText) {
  TFIB1* page1 = ecrans.FIB1;
  page->hide();
  page1->show();
  // Both boxes hold "x", so a search by the failing text would stop at Edit5. Panel25 doesn't read
  // that box, and the focus must go to Edit10.
  Trouve<QLineEdit>(page1, "Edit5")->setText("x");        // the year of birth, read by Panel23
  auto* cigarettes = Trouve<QLineEdit>(page1, "Edit10");  // read by Panel25
  cigarettes->setText("x");
  repondeur.Efface();
  // The slot is called directly, without a click, and Rapporte takes charge of the failure that
  // comes out of it.
  Rapporte([&] { page1->Panel25Click(); });
  EXPECT_EQ(Vues(), std::vector<VueBoite>{Err("'x' n'est pas une valeur entière correcte")});
  EXPECT_EQ(QApplication::focusWidget(), cigarettes);
  EXPECT_EQ(cigarettes->selectedText(), "x");
}

// Page 1's save reads page 2 hidden: a page-2 box that fails brings page 2 back.
TEST_F(Controle2, APageTwoBoxThatFailsInPageOnesSaveBringsPageTwoBackWithItsBox) {
  TFIB1* page1 = ecrans.FIB1;
  page->hide();
  page1->show();
  // Both pages have an Edit5; C takes the one of page 2, which holds a number of days, and not the
  // year of birth on page 1.
  auto* jours = C<QLineEdit>("Edit5");
  jours->setText("3x");
  Trouve(page1, "BitBtn11")->click();  // "Menu"
  QCoreApplication::processEvents();
  EXPECT_EQ(Vues(), std::vector<VueBoite>{Err("'3x' n'est pas une valeur entière correcte")});
  // The failure interrupts the save before the page is left. Page 2 comes back in front with the
  // faulty text selected, so that typing replaces it.
  EXPECT_TRUE(page1->isVisible()) << "nothing was saved, the page stays";
  EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), page);
  EXPECT_EQ(QApplication::focusWidget(), jours);
  EXPECT_EQ(jours->selectedText(), "3x");
}

// After any box raised from page 2 (a band's message, a conversion failure, a help
// screen) the keys go on into page 2, never into page 1 behind it, and the band
// keeps its colour.
TEST_F(Controle2, AfterAPageTwoBoxTheTypingGoesOnInPageTwo) {
  TFIB1* page1 = ecrans.FIB1;
  // A box of page 1 with a known text serves as witness: a key that went to the wrong page would
  // change it.
  auto* naissance = Trouve<QLineEdit>(page1, "Edit5");
  // boite and revient differ in one row: the focus is in Edit6 but Edit4 holds "2y", so the
  // failure must lead to Edit4. In the other rows the focus returns to where it was. An empty
  // bande means that the colour isn't tested.
  const struct {
    const char* cas;
    const char* boite;    // where the focus is when the box opens
    const char* texte;    // typed before
    const char* revient;  // where the focus is after it
    const char* clic;
    std::optional<QColor> bande;  // Panel16 afterwards
  } cas[] = {
      {"band message", "Edit3", "31", "Edit3", "Panel16", Couleur::Rouge},
      {"conversion failure", "Edit3", "3x", "Edit3", "Panel16", std::nullopt},
      {"conversion failure of another box", "Edit6", "", "Edit4", "Panel16", std::nullopt},
      {"help screen", "Edit3", "5", "Edit3", "BitBtn2", std::nullopt},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    naissance->setText("1950");
    page1->show();
    page->Attache(page1);
    page->Montre();
    for (const char* n : {"Edit3", "Edit4", "Edit5", "Edit6"}) C<QLineEdit>(n)->clear();
    // In this row the bad text goes in a box other than the one with the focus. Comparing as
    // string_view compares the characters; two const char* would compare addresses.
    if (std::string_view(c.cas) == "conversion failure of another box")
      C<QLineEdit>("Edit4")->setText("2y");
    auto* boite = C<QLineEdit>(c.boite);
    boite->setText(c.texte);
    boite->setFocus();
    // The starting focus must be settled before the click, or the test would prove nothing about
    // its return; hence the ASSERT that follows.
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), boite);

    int boites = 0;
    {
      // The answerer is set aside in this block so that real message boxes open, since the focus
      // after a real modal window is what is tested.
      SansRepondeur reelles;
      QTimer fermeture;
      // The click below doesn't return while a box is open, so the box must be closed from within
      // its own event loop. The timer fires there every 5 ms, counts the message box it finds and
      // sends it Escape. Without it the test would hang.
      QObject::connect(&fermeture, &QTimer::timeout, [&] {
        if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          ++boites;
          QTest::keyClick(b, Qt::Key_Escape);
        }
      });
      fermeture.start(5);
      QWidget* w = page->findChild<QWidget*>(c.clic);
      ASSERT_NE(w, nullptr);
      // The help control is a button and a band is not, so the cast tells them apart. The
      // static_cast that follows relies on the table naming a Panneau in all other cases.
      if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
      else Clique(static_cast<Panneau*>(w));
    }
    QCoreApplication::processEvents();
    // For the help button the number of boxes isn't tested, just where the focus and the keys go
    // afterwards.
    if (std::string_view(c.clic) != "BitBtn2") {
      EXPECT_EQ(boites, 1);
    }
    EXPECT_EQ(QApplication::activeWindow(), page);
    // An ASSERT, because the next line types into the focused widget, which would be null if no
    // widget had the focus.
    ASSERT_EQ(QApplication::focusWidget(), C<QLineEdit>(c.revient));
    QTest::keyClicks(QApplication::focusWidget(), "777");
    EXPECT_EQ(naissance->text(), "1950") << "the keys reached page 1";
    EXPECT_TRUE(C<QLineEdit>(c.revient)->text().contains(u'7'));  // within its length
    if (c.bande) {
      EXPECT_EQ(Fond(C<Panneau>("Panel16")), *c.bande);
    }
  }
}

// The counterpart of TheCloseBoxActsAsDebut: there the mark 255 is replaced, here it survives, so
// closing a page that is already hidden must not run the checks of page 1 again.
TEST_F(Controle2, ClosingAHiddenPageRunsNothing) {
  page->hide();
  f().EtatFib = 255;
  page->close();
  EXPECT_EQ(f().EtatFib, 255);
}

// One full road of a record through the screens, from an empty data folder: the
// file it leaves is compared byte for byte with a fixture.

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>

#include "Banc.h"
#include "ecrans/Aide1.h"
#include "app/Menu3.h"
#include "app/News.h"
#include "app/Unite.h"
#include "eval/Eval.h"
#include "quality/Objectif.h"
#include "quality/Qual.h"
#include "quality/Risque.h"
#include "entry/Saisie1.h"
#include "entry/Saisie2.h"
#include "app/Menu2.h"
#include "kit/Panneau.h"

namespace {
// Replaces the content through key events, as a user would, so the field's key handling and edit
// signals take part, which setText() would bypass in part. Clearing first matters when a record is
// reopened: the weight field then already holds a value.
void Tape(QLineEdit* b, const QString& texte) {
  b->selectAll();
  QTest::keyClick(b, Qt::Key_Delete);
  QTest::keyClicks(b, texte);
}

// Moves by the Down key only, so the wanted text must lie at or below the current entry; with the
// current index already past it, the loop would not move.
void Choisit(QComboBox* l, const QString& texte) {
  const int i = l->findText(texte);
  ASSERT_GE(i, 0) << texte.toStdString();
  while (l->currentIndex() < i) QTest::keyClick(l, Qt::Key_Down);
}

// Takes the column first, while the model index wants the row first. The rectangle is in viewport
// coordinates, so the click goes to the viewport and not to the table.
void ClicCellule(QTableWidget* g, int c, int r) {
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                    g->visualRect(g->model()->index(r, c)).center());
}
}  // namespace

class Route : public Banc {
 protected:
  template <class T = QAbstractButton>
  T* P1(const char* nom) {
    return Trouve<T>(ecrans.FIB1, nom);
  }
  template <class T = QAbstractButton>
  T* P2(const char* nom) {
    return Trouve<T>(ecrans.FIB2, nom);
  }
  void Bande(QWidget* ecran, const char* nom) {
    QTest::mouseClick(Trouve<Panneau>(ecran, nom), Qt::LeftButton);
  }

  // Region, departement, structure, centre number, then units with grams per litre
  // on the glycaemia and cholesterol rows.
  void Identifie() {
    // Queues the answer to one list dialog. The inner lambda copies its captures because it runs
    // later, after these arguments are gone, and it checks the dialog's name so that a change in
    // the order of the screens is noticed.
    auto liste = [this](const char* dialogue, const char* nom, const QString& t) {
      modal.Puis([=](QDialog* d) {
        ASSERT_EQ(d->objectName(), dialogue);
        Choisit(Trouve<QComboBox>(d, nom), t);
        Trouve(d, "OKBtn")->click();
      });
    };
    // Nothing opens yet: these calls only line up the answers, in the order in which the dialogs
    // will appear.
    liste("TNRegDlg", "CReg", QStringLiteral("Languedoc - Roussillon"));
    liste("TNDepDlg", "CDep", QStringLiteral("34"));
    liste("TNSpeDlg", "CSpe", QStringLiteral("Endocrinologue libéral"));
    modal.Puis([](QDialog* d) {
      QTest::keyClicks(Trouve<QLineEdit>(d, "NEdit"), "77");
      Trouve(d, "OKBtn")->click();
    });
    modal.Puis([](QDialog* d) {
      auto* g = Trouve<QTableWidget>(d, "SUni");
      // Rows 1 and 5 are clicked in column 4, the others in column 3; the loop starts at 1,
      // leaving row 0 alone.
      for (int r = 1; r <= 7; ++r) ClicCellule(g, r == 1 || r == 5 ? 4 : 3, r);
      Trouve(d, "Button1")->click();
    });
  }

  // A new record typed and ticked on both pages, checked, saved.
  void Saisit(QDialog* page1) {
    Tape(P1<QLineEdit>("Edit3"), "m");
    Tape(P1<QLineEdit>("Edit4"), "4");
    Tape(P1<QLineEdit>("Edit5"), "1948");
    P1("RadioButton10")->click();  // homme
    P1("RadioButton13")->click();  // type 2
    P1("RadioButton1")->click();
    P1("RadioButton4")->click();
    Tape(P1<QLineEdit>("MaskEdit1"), "1985");
    Tape(P1<QLineEdit>("Edit1"), "1987");
    Tape(P1<QLineEdit>("Edit2"), "1999");
    P1("CheckBox1")->click();
    P1("CheckBox2")->click();
    Tape(P1<QLineEdit>("Edit10"), "12");
    Tape(P1<QLineEdit>("Edit11"), "30");     // implies alcohol "oui"
    Tape(P1<QLineEdit>("MaskEdit2"), "14");  // implies self-monitoring
    P1("CheckBox6")->click();
    P1("CheckBox9")->click();
    P1("CheckBox15")->click();
    P1("CheckBox21")->click();
    Tape(P1<QLineEdit>("MaskEdit7"), "81.5");
    Tape(P1<QLineEdit>("MaskEdit6"), "1.74");
    Tape(P1<QLineEdit>("MaskEdit5"), "97");
    Tape(P1<QLineEdit>("MaskEdit8"), "145");
    Tape(P1<QLineEdit>("MaskEdit9"), "85");
    Tape(P1<QLineEdit>("MaskEdit13"), "1.32");
    Tape(P1<QLineEdit>("MaskEdit14"), "7.9");
    Tape(P1<QLineEdit>("MaskEdit16"), "95");
    Tape(P1<QLineEdit>("MaskEdit17"), "35");
    Tape(P1<QLineEdit>("MaskEdit11"), "2.3");
    Tape(P1<QLineEdit>("MaskEdit12"), "1.1");
    Tape(P1<QLineEdit>("MaskEdit10"), "1.8");
    for (const char* b : {"CheckBox28", "CheckBox23", "CheckBox26", "CheckBox30", "CheckBox37",
                          "CheckBox38", "CheckBox39"})
      P1(b)->click();
    for (const char* b : {"Panel23", "Panel22", "Panel25", "Panel26", "Panel28", "Panel29"})
      Bande(page1, b);
    P1("Button2")->click();  // "CTRL"

    P1("BitBtn1")->click();  // "SUITE"
    for (const char* b :
         {"CheckBox5", "CheckBox2", "CheckBox24", "CheckBox57", "RadioButton3", "CheckBox13",
          "CheckBox93", "CheckBox29", "CheckBox30", "CheckBox98", "CheckBox35"})
      P2(b)->click();
    Tape(P2<QLineEdit>("Edit1"), "8");
    Tape(P2<QLineEdit>("Edit2"), "12");
    Tape(P2<QLineEdit>("Edit3"), "1");
    Tape(P2<QLineEdit>("Edit5"), "6");
    Tape(P2<QLineEdit>("Edit7"), "2");
    Tape(P2<QLineEdit>("Edit8"), "3");
    Tape(P2<QLineEdit>("MaskEdit1"), "1986");
    Tape(P2<QLineEdit>("MaskEdit2"), "1984");
    for (const char* b : {"Panel13", "Panel15", "Panel16", "Panel17", "Panel18"})
      Bande(ecrans.FIB2, b);
    P2("Button2")->click();  // "CTRL"
    P2("BitBtn1")->click();  // "DEBUT"

    repondeur.Repond(Bouton::Oui);
    P1("BitBtn11")->click();  // "Menu", saved
  }

  // The record reopened, changed on both pages, saved again.
  void Reprend() {
    // Overwrites the 81.5 typed at creation, so the fixture's record holds the second value.
    Tape(P1<QLineEdit>("MaskEdit7"), "79");
    P1("CheckBox20")->click();
    P1("BitBtn1")->click();
    P2("RadioButton1")->click();
    P2("CheckBox10")->click();
    P2("BitBtn1")->click();
    repondeur.Repond(Bouton::Oui);
    P1("BitBtn11")->click();
  }
};

TEST_F(Route, AFullRoadOfOneRecordWritesTheBytesOfTheFixture) {
  Centre();
  Identifie();
  // Comes after the five identification dialogs in the queue. The actions for the screens opened
  // from this menu are queued inside it, each before the click that needs it.
  modal.Puis([this](QDialog* menu3) {
    repondeur.Repond(Bouton::Oui);  // "Identification correcte ?"
    modal.Puis([this](QDialog* p) { Saisit(p); });
    Trouve(menu3, "BCrea")->click();
    modal.Puis([](QDialog* d) {
      // The first record created in an empty file has number 1, so this reopens the one just
      // saved.
      Trouve<QLineEdit>(d, "NEdit")->setText("1");
      Trouve(d, "OKBtn")->click();
    });
    modal.Puis([this](QDialog*) { Reprend(); });
    Trouve(menu3, "BModif")->click();
  });
  // This one click runs the whole road: every screen above opens and closes before it returns.
  Trouve(ecrans.TMenu2, "Button2")->click();  // "SAISIE"

  const auto fichier = Octets(Fib());
  if (qEnvironmentVariableIsSet("VIGI_ROUTE_RECUE"))  // to look at the bytes written
    EcritOctets(qEnvironmentVariable("VIGI_ROUTE_RECUE").toStdString(), fichier);
  const auto attendu = Octets(FIXTURES "/Route.dat");
  // One slot for the header and one for the record, since the second save rewrites the record in
  // place. Checked first, so that both slots exist in the fixture before they are read.
  ASSERT_EQ(attendu.size(), 2u * FibRec::Taille192);
  // Comparing slot by slot tells whether the header or the record differs; the last comparison
  // covers the whole file, its length included.
  EXPECT_EQ(Emplacement(fichier, 0), Emplacement(attendu, 0));
  EXPECT_EQ(Emplacement(fichier, 1), Emplacement(attendu, 1));
  EXPECT_EQ(fichier, attendu);
}

namespace {
// The window with the focus, by its designer name after each of n Tabs.
QStringList Tabulations(QWidget* ecran, int n) {
  QStringList vus;
  for (int i = 0; i < n; ++i) {
    QWidget* f = QApplication::focusWidget();
    QTest::keyClick(f ? f : ecran, Qt::Key_Tab);
    f = QApplication::focusWidget();
    vus << (f ? f->objectName() : QString());
  }
  return vus;
}
}  // namespace

class EcransTest : public Banc {};

// Escape presses the button that leaves the screen: "Retour" on the screens that
// have one (with the meaning its handler gives it), the closing button of the
// units screen, from wherever the focus is.
TEST_F(EcransTest, EscapeLeavesAScreenThroughItsOwnButton) {
  Ecrans& e = ecrans;
  const struct {
    Ecran* ecran;
    const char* bouton;
  } cas[] = {
      {e.TMenu3, "BitBtn1"},    {e.FQual, "BitBtn1"},   {e.FRisque, "BitBtn1"},
      {e.TObjectif, "BitBtn1"}, {e.FEval, "BitBtn1"},   {e.FUnite, "BitBtn1"},
      {e.TAide1, "Button1"},    {e.TAide2, "Button1"},  {e.TAide3, "Button1"},
      {e.TAide4, "Button1"},    {e.TAide5, "Button1"},  {e.TAide6, "Button1"},
      {e.TAide7, "Button1"},    {e.TAide8, "Button1"},  {e.TAide10, "Button1"},
      {e.TAide11, "Button1"},   {e.TAide12, "Button1"}, {e.TAide13, "Button1"},
      {e.TAide14, "Button1"},   {e.TTexte3, "BFin"},    {e.TTexte4, "BFin"},
      {e.TTexte5, "BFin"},      {e.TTexte6, "BFin"},    {e.TTexte7, "BitBtn1"},
  };
  etat.FibCour = 7;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ecran->objectName().toStdString());
    etat.NumRisque = 0;
    c.ecran->show();
    QApplication::setActiveWindow(c.ecran);
    QCoreApplication::processEvents();
    QSignalSpy clics(Trouve(c.ecran, c.bouton), &QAbstractButton::clicked);
    // From every control that takes the focus, the first ones in the Tab chain.
    QWidget* depuis = c.ecran->focusWidget() ? c.ecran->focusWidget() : c.ecran;
    QTest::keyClick(depuis, Qt::Key_Escape);
    EXPECT_EQ(clics.count(), 1) << "from " << depuis->objectName().toStdString();
    EXPECT_FALSE(c.ecran->isVisible());
    if (c.ecran == e.FRisque) {
      EXPECT_EQ(etat.NumRisque, 7);  // "Retour" ends a walk
    }
    c.ecran->hide();
  }
}

// Tab never stays in a box the user cannot type into, nor in the units grid of the
// record management screen, which never scrolls.
TEST_F(EcransTest, TabGoesFromCommandToCommandPastWhatOnlyShows) {
  TTMenu3* m3 = ecrans.TMenu3;
  m3->show();
  QApplication::setActiveWindow(m3);
  QCoreApplication::processEvents();
  const QStringList vus = Tabulations(m3, 12);
  EXPECT_EQ(QSet<QString>(vus.begin(), vus.end()),
            (QSet<QString>{"BCrea", "BModif", "Button1", "BitBtn1"}));
  auto* grille = Trouve<QTableWidget>(m3, "SUni");
  grille->scrollTo(grille->model()->index(7, 1));
  QWheelEvent roue(QPointF(10, 10), grille->mapToGlobal(QPointF(10, 10)), {}, {0, -240},
                   Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(grille->viewport(), &roue);
  QTest::mouseClick(grille->viewport(), Qt::LeftButton, {},
                    grille->visualRect(grille->model()->index(7, 1)).center());
  EXPECT_EQ(grille->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(grille->verticalScrollBar()->value(), 0);
  m3->hide();

  // Page 1: its record's centre and number only show.
  TFIB1* p1 = ecrans.FIB1;
  p1->show();
  QApplication::setActiveWindow(p1);
  QCoreApplication::processEvents();
  const QStringList page = Tabulations(p1, 250);
  EXPECT_TRUE(page.contains("MaskEdit19"));
  EXPECT_TRUE(page.contains("Edit5"));
  EXPECT_FALSE(page.contains("Edit12"));
  EXPECT_FALSE(page.contains("Edit13"));
}

// Tab leaves the text of a help or information screen for its "Retour".
TEST_F(EcransTest, TabLeavesTheTextOfAHelpOrInformationScreen) {
  Ecrans& e = ecrans;
  for (Ecran* ecran :
       std::initializer_list<Ecran*>{e.TAide1, e.TAide8, e.TAide14, e.TTexte3, e.TTexte7}) {
    SCOPED_TRACE(ecran->objectName().toStdString());
    ecran->show();
    QApplication::setActiveWindow(ecran);
    auto* memo = ecran->findChildren<QPlainTextEdit*>().front();
    memo->setFocus();
    const QString texte = memo->toPlainText();
    const QStringList vus = Tabulations(ecran, 4);
    EXPECT_EQ(memo->toPlainText(), texte) << "Tab went into the text";
    EXPECT_TRUE(vus.contains("Button1") || vus.contains("BFin") || vus.contains("BitBtn1"));
    ecran->hide();
  }
}

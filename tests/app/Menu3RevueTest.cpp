// The record management screen and its chooser at the keyboard.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Banc.h"
#include "app/Menu3.h"
#include "app/Nfib.h"

namespace {
class GestionClavier : public Banc {
 protected:
  // FIB.DAT of centre 42 with n records, "CENTRE", the header in CurFib.
  void Prepare(uint16_t n) {
    FibRec entete = Initial();
    entete.NumCentre = 42;
    entete.NumFib = n;
    std::vector<FibRec> fiches;
    for (uint16_t i = 1; i <= n; ++i) {
      FibRec r = Initial();
      r.NumCentre = 42;
      r.NumFib = i;
      fiches.push_back(r);
    }
    EcritFichier(Dir() / "FIB.DAT", entete, fiches);
    Centre();
    etat.CurFib = entete;
  }
  TTMenu3* m3() { return ecrans.TMenu3; }
  TNfibDlg* choix() { return ecrans.NfibDlg; }
};

// The standard "Annuler" button takes Escape: nothing is opened, the count comes back.
TEST_F(GestionClavier, EchapDansLeChoixAgitCommeAnnuler) {
  Prepare(5);
  bool fermeParEchap = false;
  modal.Puis([&](QDialog*) {
    QTest::keyClicks(Trouve<QLineEdit>(choix(), "NEdit"), "3");
    QTest::keyClick(Trouve<QLineEdit>(choix(), "NEdit"), Qt::Key_Escape);
    fermeParEchap = !choix()->isVisible();
  });
  Trouve<QPushButton>(m3(), "BModif")->click();
  EXPECT_TRUE(fermeParEchap);
  EXPECT_EQ(modal.Ouverts(), QStringList({"TNfibDlg"}));
  EXPECT_EQ(etat.FibCour, 5);
}

// Enter in the number box is the OK button's, as before.
TEST_F(GestionClavier, EntreeDansLeChoixAgitCommeOK) {
  Prepare(5);
  modal.Puis([&](QDialog*) {
    Trouve<QLineEdit>(choix(), "NEdit")->clear();
    QTest::keyClicks(Trouve<QLineEdit>(choix(), "NEdit"), "4");
    QTest::keyClick(Trouve<QLineEdit>(choix(), "NEdit"), Qt::Key_Return);
  });
  modal.Puis([&](QDialog*) { EXPECT_EQ(etat.FibCour, 4); });
  Trouve<QPushButton>(m3(), "BModif")->click();
  EXPECT_EQ(modal.Ouverts(), QStringList({"TNfibDlg", "TFIB1"}));
}

// The number box opens with its "1" selected: what the user types replaces it.
TEST_F(GestionClavier, UnNumeroTapeALOuvertureRemplaceLe1) {
  Prepare(5);
  modal.Puis([&](QDialog*) {
    QTest::keyClicks(Trouve<QLineEdit>(choix(), "NEdit"), "5");
    EXPECT_EQ(Trouve<QLineEdit>(choix(), "NEdit")->text(), "5");
    Trouve<QPushButton>(choix(), "OKBtn")->click();
  });
  long ouverte = 0;
  modal.Puis([&](QDialog*) { ouverte = etat.FibCour; });
  Trouve<QPushButton>(m3(), "BModif")->click();
  EXPECT_EQ(modal.Ouverts(), QStringList({"TNfibDlg", "TFIB1"}));
  EXPECT_EQ(ouverte, 5);
}

// The identity boxes only show: Enter in them presses no button of the screen.
TEST_F(GestionClavier, EntreeDansUneCaseDeLEcranNAppuieSurAucunBouton) {
  Prepare(5);
  m3()->show();
  for (QLineEdit* b : {Trouve<QLineEdit>(m3(), "EReg"), Trouve<QLineEdit>(m3(), "EDep"),
                       Trouve<QLineEdit>(m3(), "Ectr"), Trouve<QLineEdit>(m3(), "Efib"),
                       Trouve<QLineEdit>(m3(), "ESpe")}) {
    SCOPED_TRACE(b->objectName().toStdString());
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Return);
    QTest::keyClick(b, Qt::Key_Enter);
  }
  EXPECT_TRUE(modal.Ouverts().isEmpty());
  EXPECT_TRUE(repondeur.Vues().empty());
  EXPECT_TRUE(m3()->isVisible());
  EXPECT_EQ(etat.FibCour, 5);
}

// A focused button still takes Enter.
TEST_F(GestionClavier, UnBoutonQuiALeFocusPrendEntree) {
  Prepare(5);
  m3()->show();
  Trouve<QPushButton>(m3(), "BModif")->setFocus();
  QTest::keyClick(Trouve<QPushButton>(m3(), "BModif"), Qt::Key_Return);
  EXPECT_EQ(modal.Ouverts(), QStringList({"TNfibDlg"}));
}
}  // namespace

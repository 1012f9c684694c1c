// The record chooser's search: what is typed in the number box lists the records
// it matches, read from the file once when the chooser opens; Up, Down and Enter
// open one.

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <cstring>

#include "Banc.h"
#include "app/Menu3.h"
#include "app/Nfib.h"
#include "entry/Saisie1.h"

namespace {

FibRec Fiche(uint16_t i, char initiale, int16_t an, uint8_t sexe, const char* date, uint8_t etat) {
  FibRec r = FicheNumero(i, etat);
  r.InitNom = initiale;
  r.AnNais = an;
  r.Sexe = sexe;
  std::memcpy(r.DateFib, date, 10);
  return r;
}

class Nfib : public Banc {
 protected:
  TNfibDlg* choix() { return ecrans.NfibDlg; }
  QLineEdit* boite() { return Trouve<QLineEdit>(choix(), "NEdit"); }
  QListView* liste() { return Trouve<QListView>(choix(), "LFiches"); }

  // FIB.DAT of centre 42 with these records, "CENTRE", the header in CurFib.
  void Prepare(const std::vector<FibRec>& fiches) {
    PrepareIdentifie(EnteteCentre(Centre42, static_cast<uint16_t>(fiches.size())), fiches);
  }
  // Replaces the box's text as the user types it.
  void Tape(const char* texte) {
    boite()->selectAll();
    QTest::keyClick(boite(), Qt::Key_Delete);
    QTest::keyClicks(boite(), QString::fromUtf8(texte));
  }
  // Runs `dans` inside the chooser, then notes the record page 1 opens (0: none).
  long Choisit(const std::function<void()>& dans) {
    long ouverte = 0;
    modal.Puis([&](QDialog*) { dans(); });
    modal.Puis([&](QDialog*) {
      ouverte = Trouve<QLineEdit>(ecrans.FIB1, "Edit13")->text().toLong();
      EXPECT_EQ(ouverte, etat.CurFib.NumFib);
      repondeur.Repond(Bouton::Non);
      Trouve(ecrans.FIB1, "BitBtn11")->click();
    });
    Trouve(ecrans.TMenu3, "BModif")->click();
    return ouverte;
  }
};

const std::vector<FibRec> Quatre = {
    Fiche(1, 'D', 1950, 2, "15/03/2024", 2),
    Fiche(2, 'M', 1962, 1, "02/11/2023", 0),
    Fiche(3, 'D', 1971, 1, "20/01/2025", 1),
    Fiche(4, 'F', 1950, 1, "15/03/2022", 0),
};

TEST_F(Nfib, AnInitialTypedListsItsRecordsMostRecentReviewFirstAndDownThenEnterOpensOne) {
  Prepare(Quatre);
  QStringList lignes;
  const long ouverte = Choisit([&] {
    Tape("d");
    lignes = Textes(liste());
    EXPECT_EQ(liste()->currentIndex().row(), 0);
    QTest::keyClick(boite(), Qt::Key_Down);
    QTest::keyClick(boite(), Qt::Key_Return);
  });
  EXPECT_EQ(lignes, QStringList({QStringLiteral("    3  D  1971  M  20/01/2025  incomplète"),
                                 QStringLiteral("    1  D  1950  F  15/03/2024  à réviser")}));
  EXPECT_EQ(ouverte, 1);
  EXPECT_EQ(modal.Ouverts(), QStringList({"TNfibDlg", "TFIB1"}));
  EXPECT_EQ(etat.FibCour, 4);
}

TEST_F(Nfib, EnterOpensTheBestMatchAndUpComesBackToIt) {
  Prepare(Quatre);
  EXPECT_EQ(Choisit([&] {
              Tape("D");
              QTest::keyClick(boite(), Qt::Key_Return);
            }),
            3);
  EXPECT_EQ(Choisit([&] {
              Tape("F 1950");                              // the sex or the initial F
              EXPECT_EQ(liste()->model()->rowCount(), 2);  // 1, then 4
              QTest::keyClick(boite(), Qt::Key_Down);
              QTest::keyClick(boite(), Qt::Key_Up);
              QTest::keyClick(boite(), Qt::Key_Down);
              QTest::keyClick(boite(), Qt::Key_Down);  // stays on the last
              QTest::keyClick(boite(), Qt::Key_Return);
            }),
            4);
  // A year is also a number, which no line stands for until Down chooses one.
  EXPECT_EQ(Choisit([&] {
              Tape("1950");
              EXPECT_FALSE(liste()->currentIndex().isValid());
              QTest::keyClick(boite(), Qt::Key_Down);
              QTest::keyClick(boite(), Qt::Key_Return);
            }),
            1);
  // A line clicked is the one OK opens.
  EXPECT_EQ(Choisit([&] {
              Tape("");
              const QModelIndex troisieme = liste()->model()->index(2, 0);
              QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {},
                                liste()->visualRect(troisieme).center());
              Trouve<QPushButton>(choix(), "OKBtn")->click();
            }),
            2);
}

TEST_F(Nfib, ANumberTypedPutsItsRecordFirstAndOneThatIsNoRecordOpensNothing) {
  Prepare(FichesNumeros(5, 0));  // born 1901..1905
  long premiere = 0;
  EXPECT_EQ(Choisit([&] {
              Tape("3");
              premiere = Textes(liste()).value(0).left(5).trimmed().toLong();
              QTest::keyClick(boite(), Qt::Key_Return);
            }),
            3);
  EXPECT_EQ(premiere, 3);
  // "190" begins every year of birth but is no record's number: nothing is chosen.
  modal.Puis([&](QDialog*) {
    Tape("190");
    EXPECT_EQ(liste()->model()->rowCount(), 5);
    EXPECT_FALSE(liste()->currentIndex().isValid());
    QTest::keyClick(boite(), Qt::Key_Return);
  });
  Trouve(ecrans.TMenu3, "BModif")->click();
  EXPECT_EQ(modal.Ouverts(), QStringList({"TNfibDlg", "TFIB1", "TNfibDlg"}));
  EXPECT_EQ(etat.FibCour, 5);
}

// A header counts at most 65,535 records: each opens by its number, whatever its length.
TEST_F(Nfib, ANumberOfFiveDigitsOpensThatRecordOfAFullFile) {
  std::vector<FibRec> fiches;
  fiches.reserve(65535);
  for (long i = 1; i <= 65535; ++i) fiches.push_back(FicheNumero(static_cast<uint16_t>(i), 0));
  Prepare(fiches);
  for (const char* n : {"10000", "65535", "54321"}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Choisit([&] {
                Tape(n);
                QTest::keyClick(boite(), Qt::Key_Return);
              }),
              QString::fromLatin1(n).toLong());
  }
}

// Typing reads nothing: the file is read once, when the chooser opens, and CurFib
// is left as it was.
TEST_F(Nfib, TheSearchReadsTheFileOnceWhenTheChooserOpens) {
  Prepare(Quatre);
  const FibRec avant = etat.CurFib;
  modal.Puis([&](QDialog*) {
    EXPECT_EQ(etat.CurFib, avant);
    etat.Fichier.FixePanne({.ouverture = 1, .code = 5});
    for (const char* t : {"D", "1950", "15/03", "F", ""}) {
      Tape(t);
      EXPECT_GT(liste()->model()->rowCount(), 0) << t;
    }
    EXPECT_TRUE(etat.Fichier.PanneEnAttente());
    EXPECT_TRUE(repondeur.Vues().empty());
    etat.Fichier.FixePanne({});
    Trouve<QPushButton>(choix(), "CancelBtn")->click();
  });
  Trouve(ecrans.TMenu3, "BModif")->click();
  EXPECT_EQ(etat.CurFib, avant);
  EXPECT_EQ(etat.FibCour, 4);
}

}  // namespace

// The quality lists: filling from the file, opening a record from a list.

#include <QApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "Banc.h"
#include "kit/Forme.h"
#include "app/Menu2.h"
#include "app/Menu3.h"
#include "entry/Saisie1.h"
#include "kit/Couleurs.h"
#include "kit/Panneau.h"
#include "quality/Qual.h"

namespace {

// Fixture for the quality screen. A test writes FIB.DAT, queues one modal.Puis action per screen
// expected, in opening order, then clicks a menu button; that click returns once the screens have
// closed. What a screen shows is therefore copied inside an action and checked afterwards.
// modal.Ouverts() is a running list over the whole test, so a second opening adds to the first.
class Qual : public Banc {
 protected:
  TFQual* q() { return ecrans.FQual; }

  // FIB.DAT with these records, "CENTRE"; CurFib left as it was.
  void Prepare(const std::vector<FibRec>& fiches) {
    // The header's count comes from the vector, so header and records agree; tests needing a
    // mismatch call EcritFichier themselves.
    Banc::Prepare(EnteteCentre(Centre42, static_cast<uint16_t>(fiches.size())), fiches);
  }
  // ligne is a row of the list, not a record number: in a list showing 2 and 8, row 1 is record 8.
  // visualRect gives viewport coordinates, so the click goes to the viewport.
  void Clique(QListView* l, int ligne) {
    const QRect r = l->visualRect(l->model()->index(ligne, 0));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
  }

  // Page 1 opened from a list: its record number noted, then left with "Menu", "Non".
  ScriptModal::Action NoteEtQuitte(QStringList& ouvertes) {
    return [this, &ouvertes](QDialog*) {
      ouvertes << Trouve<QLineEdit>(ecrans.FIB1, "Edit13")->text();
      // Queued before the click, which raises the question and needs its answer before it can
      // return.
      repondeur.Repond(Bouton::Non);
      Trouve<QPushButton>(ecrans.FIB1, "BitBtn11")->click();
    };
  }

  // What the screen showed when it was open.
  struct Vu {
    QStringList val, sus, inc;
    QString complet, incomplet, incorrect, total;
  };
  // Vu is filled by position, which is why Edit3 (incomplet) comes before Edit2 (incorrect).
  // Reordering either side would swap counts with no compile error, all of them being QString.
  Vu Lit() {
    return {Textes(Trouve<QListView>(q(), "LVal")),  Textes(Trouve<QListView>(q(), "LSus")),
            Textes(Trouve<QListView>(q(), "LInc")),  Trouve<QLineEdit>(q(), "Edit1")->text(),
            Trouve<QLineEdit>(q(), "Edit3")->text(), Trouve<QLineEdit>(q(), "Edit2")->text(),
            Trouve<QLineEdit>(q(), "Edit5")->text()};
  }
};

TEST_F(Qual, TheFormAndItsColours) {
  EXPECT_EQ(q()->windowTitle(), "QUALITE");
  EXPECT_EQ(q()->size(), QSize(632, 457));
  EXPECT_EQ(q()->pos(), QPoint(-1, -1));
  EXPECT_FALSE(q()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  const struct {
    QWidget* w;
    QColor fond;
    bool gras;
    // A value of -1 leaves the size unchecked.
    int px;
  } controles[] = {
      {Trouve<QListView>(q(), "LVal"), Couleur::Aqua, false, -1},
      {Trouve<QListView>(q(), "LSus"), Couleur::Orange, true, 12},
      {Trouve<QListView>(q(), "LInc"), Couleur::Rouge, true, 12},
      {Trouve<QLineEdit>(q(), "Edit5"), Couleur::Olive, false, 12},
      {Trouve<QLineEdit>(q(), "Edit1"), Couleur::Aqua, true, 12},
      {Trouve<QLineEdit>(q(), "Edit3"), Couleur::Orange, true, 12},
      {Trouve<QLineEdit>(q(), "Edit2"), Couleur::Rouge, true, 12},
      {Trouve<Panneau>(q(), "Panel1"), Couleur::Aqua, true, 21},
  };
  for (const auto& c : controles) {
    SCOPED_TRACE(c.w->objectName().toStdString());
    EXPECT_EQ(Fond(c.w), c.fond);
    EXPECT_EQ(c.w->font().bold(), c.gras);
    if (c.px > 0) {
      EXPECT_EQ(c.w->font().pixelSize(), c.px);
    }
  }
  EXPECT_EQ(Fond(q()), Couleur::Navy);
  EXPECT_EQ(Trouve<QPushButton>(q(), "BitBtn1")->text(), "Retour");
  for (QLabel* l : q()->findChildren<QLabel*>())
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
        << l->objectName().toStdString();
}

TEST_F(Qual, EachRecordGoesToTheListOfItsState) {
  // States in order: 0, 1, 2, 255, 0, 2, 7, 1, 0. State 0 gives 1, 5, 9; state 1 gives 2, 8; state
  // 2 gives 3, 6. The lists hold 7 of the 9 records.
  Prepare({FicheNumero(1, 0), FicheNumero(2, 1), FicheNumero(3, 2), FicheNumero(4, 255),
           FicheNumero(5, 0), FicheNumero(6, 2), FicheNumero(7, 7), FicheNumero(8, 1),
           FicheNumero(9, 0)});
  Vu vu;
  modal.Puis([&](QDialog*) { vu = Lit(); });
  Trouve<QPushButton>(ecrans.TMenu3, "Button1")->click();  // "Qualité des fiches"

  EXPECT_EQ(modal.Ouverts(), QStringList({"TFQual"}));  // filling opens no record
  EXPECT_EQ(vu.val, QStringList({"1", "5", "9"}));
  EXPECT_EQ(vu.sus, QStringList({"2", "8"}));
  EXPECT_EQ(vu.inc, QStringList({"3", "6"}));
  EXPECT_EQ(vu.complet, "3");
  EXPECT_EQ(vu.incomplet, "2");
  EXPECT_EQ(vu.incorrect, "2");
  EXPECT_EQ(vu.total, "9");  // the cancelled record and the odd state count here only
  // Filling reads up to the last record, which stays in CurFib; FibCour ends at the file's count,
  // here the same number.
  EXPECT_EQ(etat.FibCour, 9);
  EXPECT_EQ(etat.CurFib.NumFib, 9);
  EXPECT_TRUE(repondeur.Vues().empty());
}

TEST_F(Qual, AnEmptyFileGivesEmptyListsAndZeroEverywhere) {
  // One record per list in a first filling, so that the empty lists further down show that old
  // rows and counts are removed.
  Prepare({FicheNumero(1, 0), FicheNumero(2, 1), FicheNumero(3, 2)});
  etat.FibCour = 0;  // slot 0, the header, gives the count
  // No action is queued: the screen opens and closes at once, and its controls keep what they were
  // filled with.
  Trouve<QPushButton>(ecrans.TMenu3, "Button1")->click();
  ASSERT_EQ(Trouve<QListView>(q(), "LVal")->model()->rowCount(), 1);
  ASSERT_EQ(Trouve<QLineEdit>(q(), "Edit5")->text(), "3");

  EcritFichier(Fib(), EnteteCentre(Centre42, 0), {});
  etat.FibCour = 0;
  Vu vu;
  modal.Puis([&](QDialog*) { vu = Lit(); });
  Trouve<QPushButton>(ecrans.TMenu3, "Button1")->click();
  EXPECT_TRUE(vu.val.isEmpty());
  EXPECT_TRUE(vu.sus.isEmpty());
  EXPECT_TRUE(vu.inc.isEmpty());
  EXPECT_EQ(vu.complet, "0");
  EXPECT_EQ(vu.incomplet, "0");
  EXPECT_EQ(vu.incorrect, "0");
  EXPECT_EQ(vu.total, "0");
  EXPECT_EQ(etat.FibCour, 0);
}

TEST_F(Qual, AReadErrorPreventsTheScreen) {
  // Two ways to fail. The first file really is short, 3 records under a header saying 5; the
  // second is whole and fails only through the fault set on its opening.
  const struct {
    const char* nom;
    uint16_t nb;  // records really in the file; the header says 5
    FibFile::Panne panne;
    QString message;
  } cas[] = {
      {"compte au dela de la fin",
       3,
       {},
       "FIB.DAT : le fichier ne contient que 3 fiches, son en-tête en annonce 5"},
      {"fichier inaccessible", 5, {.ouverture = 1}, "Erreur E/S 103"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EcritFichier(Fib(), EnteteCentre(Centre42, 5), FichesNumeros(c.nb, 0));
    etat.NomFichier = "FIB.DAT";
    etat.FibCour = 5;
    etat.Fichier.FixePanne(c.panne);
    // Clears the messages of the previous case, so the comparison sees this case's alone.
    repondeur.Efface();
    Trouve<QPushButton>(ecrans.TMenu3, "Button1")->click();
    EXPECT_TRUE(modal.Ouverts().isEmpty());
    EXPECT_EQ(repondeur.Textes(), QStringList({c.message}));
    EXPECT_FALSE(etat.Fichier.Ouvert());
  }
}

TEST_F(Qual, AClickOpensTheRecordAndTheListsAreNotRefreshed) {
  // Record 2 is stored with state 2 but has nothing left to correct, so storing it from page 1
  // turns its state to 0. Record 1 keeps state 2, which puts 2 at row 1 of LInc.
  Prepare({FicheNumero(1, 2), AvecExamens(FicheSansRemarque(2, 2)), FicheNumero(3, 0)});
  QString edit13;
  Vu apres;
  modal.Puis([&](QDialog*) {
    Clique(Trouve<QListView>(q(), "LInc"), 1);  // "2"
    // The click comes back after page 1 has closed and the record is stored, so this reads the
    // lists after the change.
    apres = Lit();
  });
  modal.Puis([&](QDialog*) {
    edit13 = Trouve<QLineEdit>(ecrans.FIB1, "Edit13")->text();
    EXPECT_TRUE(etat.FibExistante);
    EXPECT_EQ(etat.FibCour, 2);
    repondeur.Repond(Bouton::Oui);
    Trouve<QPushButton>(ecrans.FIB1, "BitBtn11")->click();  // corrected: stored complete
  });
  Trouve<QPushButton>(ecrans.TMenu3, "Button1")->click();

  EXPECT_EQ(modal.Ouverts(), QStringList({"TFQual", "TFIB1"}));
  EXPECT_EQ(edit13, "2");
  EXPECT_EQ(Emplacement(Octets(Fib()), 2).EtatFib, 0);
  // Record 2 is still listed as incorrect and the complete count is still 1, although the file now
  // has it at state 0.
  EXPECT_EQ(apres.inc, QStringList({"1", "2"}));
  EXPECT_EQ(apres.val, QStringList({"3"}));
  EXPECT_EQ(apres.complet, "1");
  EXPECT_EQ(etat.FibCour, 3);

  // The next filling shows the new state, and opens nothing by itself.
  Vu ensuite;
  modal.Puis([&](QDialog*) { ensuite = Lit(); });
  Trouve<QPushButton>(ecrans.TMenu3, "Button1")->click();
  // One more TFQual and no new TFIB1: the selection left from the first opening did not open a
  // record during the refill.
  EXPECT_EQ(modal.Ouverts(), QStringList({"TFQual", "TFIB1", "TFQual"}));
  EXPECT_EQ(ensuite.inc, QStringList({"1"}));
  EXPECT_EQ(ensuite.val, QStringList({"2", "3"}));
}

TEST_F(Qual, TheArrowsMoveTheSelectionAndOpenAtOnce) {
  // LSus holds 1, 3 and 4. The click on row 0, then Down, Down and Up, open 1, 3, 4 and 3 again,
  // one page per move.
  Prepare({FicheNumero(1, 1), FicheNumero(2, 0), FicheNumero(3, 1), FicheNumero(4, 1)});
  QStringList ouvertes;
  auto page1 = NoteEtQuitte(ouvertes);
  modal.Puis([&](QDialog*) {
    QListView* l = Trouve<QListView>(q(), "LSus");
    Clique(l, 0);
    QTest::keyClick(l, Qt::Key_Down);
    QTest::keyClick(l, Qt::Key_Down);
    QTest::keyClick(l, Qt::Key_Up);
  });
  for (int i = 0; i < 4; ++i) modal.Puis(page1);
  Trouve<QPushButton>(ecrans.TMenu3, "Button1")->click();

  EXPECT_EQ(ouvertes, QStringList({"1", "3", "4", "3"}));
  // 4 is the count of the file; the last record opened was 3.
  EXPECT_EQ(etat.FibCour, 4);
}

TEST_F(Qual, InTrainingARecordOpenedFromTheListsGivesBackTheTrainingFileCount) {
  Prepare(FichesNumeros(5, 0));
  FibRec essai = EnteteCentre(Centre42, 2);
  // Only the training file has records of state 1, so a row in LSus already shows that the lists
  // read ESSAIFIB.DAT.
  EcritFichier(Dir() / "ESSAIFIB.DAT", essai, FichesNumeros(2, 1));
  long apres = -1;
  modal.Puis([&](QDialog*) { Trouve<QPushButton>(ecrans.TMenu3, "Button1")->click(); })
      .Puis([&](QDialog*) {
        Clique(Trouve<QListView>(q(), "LSus"), 1);
        // Read after page 1 has closed, while the lists are still open.
        apres = etat.FibCour;
      })
      .Puis([&](QDialog*) {
        EXPECT_EQ(Trouve<QLineEdit>(ecrans.FIB1, "Edit13")->text(), "2");
        repondeur.Repond(Bouton::Non);
        Trouve<QPushButton>(ecrans.FIB1, "BitBtn11")->click();
      });
  Trouve<QPushButton>(ecrans.TMenu2, "Button6")->click();  // "Entraînement Saisie"
  EXPECT_EQ(modal.Ouverts(), QStringList({"TTMenu3", "TFQual", "TFIB1"}));
  EXPECT_EQ(apres, 2);  // the training file's count, not FIB.DAT's 5
}

// A click opens the number clicked every time, even the one already selected (the
// record just closed, for instance).
TEST_F(Qual, AClickOnTheNumberAlreadySelectedOpensItAgain) {
  Prepare({FicheNumero(1, 1), FicheNumero(2, 1), FicheNumero(3, 0)});
  QStringList ouvertes;
  auto page1 = NoteEtQuitte(ouvertes);
  modal.Puis([&](QDialog*) {
    QListView* l = Trouve<QListView>(q(), "LSus");
    Clique(l, 1);
    // The selection does not change on this second click, so opening cannot depend on a selection
    // change alone.
    Clique(l, 1);
    Clique(l, 0);
    Clique(Trouve<QListView>(q(), "LVal"), 0);
    Clique(Trouve<QListView>(q(), "LVal"), 0);
  });
  for (int i = 0; i < 5; ++i) modal.Puis(page1);
  Trouve<QPushButton>(ecrans.TMenu3, "Button1")->click();
  EXPECT_EQ(ouvertes, QStringList({"2", "2", "1", "3", "3"}));
}

// The lists open with no current number, even once one has the focus: the first
// Down arrow opens the first number of the list.
TEST_F(Qual, NoListHasACurrentNumberUntilTheUserChoosesOne) {
  Prepare({FicheNumero(1, 0), FicheNumero(2, 0), FicheNumero(3, 1), FicheNumero(4, 1)});
  QStringList ouvertes;
  bool courant = true;
  modal.Puis([&](QDialog* d) {
    QApplication::setActiveWindow(d);
    for (const char* nom : {"LSus", "LInc", "LVal"}) {
      QListView* l = Trouve<QListView>(q(), nom);
      l->setFocus(Qt::TabFocusReason);
      // Sent by hand as well, so the list's focus-in handling runs even if the platform delivers
      // no focus change. Qt's item views can choose a current item at that point.
      QFocusEvent entre(QEvent::FocusIn, Qt::TabFocusReason);
      QApplication::sendEvent(l, &entre);
      courant = courant && l->currentIndex().isValid();
    }
    // With no current row, Down goes to row 0: 1 here, 3 in LSus. Had row 0 been current already,
    // Down would have opened 2 and 4.
    QTest::keyClick(Trouve<QListView>(q(), "LVal"), Qt::Key_Down);
    QTest::keyClick(Trouve<QListView>(q(), "LSus"), Qt::Key_Down);
  });
  for (int i = 0; i < 2; ++i) modal.Puis(NoteEtQuitte(ouvertes));
  Trouve<QPushButton>(ecrans.TMenu3, "Button1")->click();
  EXPECT_FALSE(courant);
  EXPECT_EQ(ouvertes, QStringList({"1", "3"}));
}

// After the training entry FibCour holds the training file's count; the lists of
// the evaluation menu read the count of FIB.DAT from its own header.
TEST_F(Qual, ListsOpenedAfterTrainingCountTheRecordsOfTheFileTheyList) {
  // One count below and one above the 5 records of FIB.DAT. A count left at 2 would cut the lists
  // short; one left at 9 would ask for records past the end and raise an error message.
  for (uint16_t essais : {2, 9}) {
    Prepare(FichesNumeros(5, 0));
    EcritFichier(Dir() / "ESSAIFIB.DAT", EnteteCentre(Centre42, essais), FichesNumeros(essais, 1));
    Trouve<QPushButton>(ecrans.TMenu2, "Button6")->click();  // "Entraînement Saisie"
    ASSERT_EQ(etat.FibCour, essais);
    Vu vu;
    modal
        .Puis([&](QDialog* d) {
          Trouve<QPushButton>(d, "Button8")->click();
        })  // "QUALITE des FICHES"
        .Puis([&](QDialog*) { vu = Lit(); });
    repondeur.Efface();
    Trouve<QPushButton>(ecrans.TMenu2, "Button1")->click();  // "EVALUATION"
    EXPECT_TRUE(repondeur.Textes().isEmpty()) << repondeur.Textes().join(" | ").toStdString();
    EXPECT_EQ(vu.val, QStringList({"1", "2", "3", "4", "5"})) << essais;
    EXPECT_EQ(vu.total, "5");
    EXPECT_EQ(etat.FibCour, 5);
  }
}

// On a wider display the lists' rows grow with their fonts, as the rest of the screen.
TEST_F(Qual, TheListRowsFollowTheScale) {
  Prepare({FicheNumero(1, 0), FicheNumero(2, 1), FicheNumero(3, 2)});
  auto* u = ecrans.FQual;
  const struct {
    QListView* liste;
    int hauteur;  // as designed
  } listes[] = {{Trouve<QListView>(u, "LVal"), 14},
                {Trouve<QListView>(u, "LSus"), 15},
                {Trouve<QListView>(u, "LInc"), 15}};
  // 1.0 has to come first, because the scaling stays on the form. The second pass then doubles the
  // designed rows to 28, 30 and 30.
  for (double f : {1.0, 2.0}) {
    SCOPED_TRACE(f);
    if (f != 1.0) Echelle(ecrans.FQual, f);
    modal.Puis([&](QDialog*) {
      for (const auto& l : listes) {
        SCOPED_TRACE(l.liste->objectName().toStdString());
        ASSERT_EQ(l.liste->model()->rowCount(), 1);
        EXPECT_EQ(l.liste->visualRect(l.liste->model()->index(0, 0)).height(),
                  static_cast<int>(l.hauteur * f));
      }
    });
    Trouve<QPushButton>(ecrans.TMenu3, "Button1")->click();  // "Qualité des fiches"
  }
  EXPECT_EQ(modal.Ouverts(), (QStringList{"TFQual", "TFQual"}));
}

}  // namespace

// Resting the mouse on a number shows that record's findings; nothing opens and
// nothing of the state changes.
TEST_F(Qual, TheMouseOnANumberShowsThatRecordsFindings) {
  FibRec rien = AvecExamens(FicheSansRemarque(2, 0));
  // A copy of record 2 with only Sexe changed. It is still stored with state 0, so it is listed in
  // LVal, at row 1 under record 2.
  FibRec sansSexe = rien;
  sansSexe.Sexe = 255;
  Prepare({FicheNumero(1, 2), rien, sansSexe});
  etat.AnCour = 2026;
  QString bulles[3];
  FibRec avant;
  long fibCour = 0;
  modal.Puis([&](QDialog*) {
    // Taken once the screen is open, because filling the lists itself moves CurFib and FibCour.
    avant = etat.CurFib;
    fibCour = etat.FibCour;
    const struct {
      const char* liste;
      int ligne;
    } survols[] = {{"LInc", 0}, {"LVal", 0}, {"LVal", 1}};
    for (int i = 0; i < 3; ++i) {
      auto* l = Trouve<QListView>(q(), survols[i].liste);
      const QPoint p = l->visualRect(l->model()->index(survols[i].ligne, 0)).center();
      QHelpEvent survol(QEvent::ToolTip, p, l->viewport()->mapToGlobal(p));
      QApplication::sendEvent(l->viewport(), &survol);
      bulles[i] = QToolTip::text();
      QToolTip::hideText();
    }
    EXPECT_EQ(etat.CurFib, avant);
    EXPECT_EQ(etat.FibCour, fibCour);
  });
  Trouve<QPushButton>(ecrans.TMenu3, "Button1")->click();
  EXPECT_EQ(modal.Ouverts(), QStringList({"TFQual"}));

  EXPECT_TRUE(bulles[0].startsWith(QStringLiteral("Fiche 1 : état 2 à réviser\n")))
      << bulles[0].toStdString();
  // Line breaks on both sides: the finding has a line of its own and is not the last one for this
  // record.
  EXPECT_TRUE(bulles[0].contains(QStringLiteral("\n  Données de base — erreur : Pas de Sexe\n")))
      << bulles[0].toStdString();
  EXPECT_EQ(bulles[1], QStringLiteral("Fiche 2 : état 0 complète"));
  // Stored with state 0 but shown with 2: the tip comes from checks run at that moment, not from
  // the state in the file. The last finding ends without a line break.
  EXPECT_EQ(bulles[2], QStringLiteral("Fiche 3 : état 2 à réviser\n"
                                      "  Données de base — erreur : Pas de Sexe"));
}

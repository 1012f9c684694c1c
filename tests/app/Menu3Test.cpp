// The record management screen: creating a record, the record chooser, AppelFib.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <cstring>
#include <optional>

#include "Banc.h"
#include "app/Menu2.h"
#include "app/Menu3.h"
#include "app/Nfib.h"
#include "entry/Saisie1.h"
#include "entry/Saisie2.h"
#include "kit/Couleurs.h"
#include "kit/Panneau.h"

namespace {
// The header as this centre's identification left it: structure of care 2,
// region 22, department 101.
FibRec Entete(uint16_t centre, uint16_t nb) { return EnteteCentre(centre, nb, 2, 22 * 256 + 101); }

// Most tests prepare a FIB.DAT, queue scripts for the dialogs and answers for the message boxes,
// then click BCrea or BModif directly on the screen. The click returns when the dialogs it opened
// have closed. etat.FibCour is the value to follow: it holds the record count at rest, the chosen
// number while a record is opened, and the count again afterwards.
class Menu3 : public Banc {
 protected:
  TTMenu3* m3() { return ecrans.TMenu3; }
  TFIB1* page1() { return ecrans.FIB1; }
  TNfibDlg* choix() { return ecrans.NfibDlg; }

  // FIB.DAT with the given records, then "CENTRE" and the state the
  // identification leaves: the header in CurFib with its unit slots at -1.0.
  void Prepare(const std::vector<FibRec>& fiches) {
    // The count in the header is taken from the list, so the two agree; a test that needs them to
    // differ rewrites the file afterwards.
    PrepareIdentifie(Entete(Centre42, static_cast<uint16_t>(fiches.size())), fiches);
  }
  // FIB.DAT of centre 42 with n blank records, "CENTRE", the header in CurFib.
  void PrepareVierges(uint16_t n) {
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
    // Set by hand because these tests press the screen's buttons without going through "SAISIE".
    etat.CurFib = entete;
  }
  // Counts the message boxes that showed exactly this text since the answers were last cleared.
  int Questions(const QString& texte) const {
    return static_cast<int>(repondeur.Textes().count(texte));
  }
};

TEST_F(Menu3, TheFirstRecordAsksForTheIdentityThenShowsPageOneWritingNothing) {
  Prepare({});
  const auto avant = Octets(Fib());
  repondeur.Repond(Bouton::Oui);
  QString edit12, edit13, date;
  std::vector<unsigned char> pendant;
  modal.Puis([&](QDialog*) { Trouve<QPushButton>(m3(), "BCrea")->click(); }).Puis([&](QDialog*) {
    edit12 = Trouve<QLineEdit>(page1(), "Edit12")->text();
    edit13 = Trouve<QLineEdit>(page1(), "Edit13")->text();
    date = Trouve<QLineEdit>(page1(), "MaskEdit19")->text();
    pendant = Octets(Fib());
  });
  Trouve<QPushButton>(ecrans.TMenu2, "Button2")->click();  // "SAISIE"

  ASSERT_EQ(modal.Ouverts(), QStringList({"TTMenu3", "TFIB1"}));
  ASSERT_EQ(repondeur.Vues().size(), 1u);
  const BoiteVue& q = repondeur.Vues()[0];
  EXPECT_EQ(q.genre, Genre::Confirmation);
  EXPECT_EQ(q.texte, QIdent);
  EXPECT_EQ(q.boutons, QList<Bouton>({Bouton::Oui, Bouton::Non}));
  EXPECT_EQ(q.position, QPoint(280, 440));
  EXPECT_EQ(edit12, "42");
  EXPECT_EQ(edit13, "1");
  EXPECT_EQ(date, "20/12/2026");
  EXPECT_EQ(pendant, avant);
  EXPECT_EQ(Octets(Fib()), avant);
  // The new record is the header with today's date and no unit codes.
  FibRec attendu = Entete(Centre42, 0);
  std::memcpy(attendu.DateFib, "20/12/2026", 10);
  attendu.InitNom = 0;
  for (float FibRec::*s : SlotsUnites) attendu.*s = -1.0f;
  EXPECT_EQ(etat.CurFib, attendu);
  EXPECT_FALSE(etat.FibExistante);
  EXPECT_EQ(etat.FibCour, 0);
}

TEST_F(Menu3, ANewRecordLeftUnsavedAsksForTheIdentityAgain) {
  Prepare({});
  const auto avant = Octets(Fib());
  // The answer to the save question is queued only once page one is open, after the "Oui" for the
  // identity has been used. The lambda serves for both passes.
  auto quitteSansSauver = [&](QDialog*) {
    repondeur.Repond(Bouton::Non);
    Trouve<QPushButton>(page1(), "BitBtn11")->click();  // "Menu"
  };
  repondeur.Repond(Bouton::Oui);
  modal.Puis(quitteSansSauver);
  Trouve<QPushButton>(m3(), "BCrea")->click();
  repondeur.Repond(Bouton::Oui);
  modal.Puis(quitteSansSauver);
  Trouve<QPushButton>(m3(), "BCrea")->click();

  // Nothing was stored in the first pass, so the second click is again a first record and both
  // questions come back.
  EXPECT_EQ(Questions(QIdent), 2);
  EXPECT_EQ(Questions(QSauve), 2);
  EXPECT_EQ(modal.Ouverts(), QStringList({"TFIB1", "TFIB1"}));
  EXPECT_EQ(Octets(Fib()), avant);
}

TEST_F(Menu3, ARefusedIdentityResetsTheCentreAndCreatesNothing) {
  Prepare({});
  // Filled beforehand so that emptying them can be seen; otherwise boxes that were blank from the
  // start would pass as well.
  for (QLineEdit* b : {Trouve<QLineEdit>(m3(), "EReg"), Trouve<QLineEdit>(m3(), "EDep"),
                       Trouve<QLineEdit>(m3(), "ESpe"), Trouve<QLineEdit>(m3(), "Ectr")})
    b->setText("x");
  repondeur.Repond(Bouton::Non);
  Trouve<QPushButton>(m3(), "BCrea")->click();

  // Only the region and departement, the structure and the centre go back to 0. The whole header
  // is compared, so the other fields, unit slots included, must be as they were.
  FibRec attendu = Entete(Centre42, 0);
  attendu.RegDep = 0;
  attendu.StructSoins = 0;
  attendu.NumCentre = 0;
  const auto octets = Octets(Fib());
  // Exactly one slot: the refusal rewrites the header in place and adds no record.
  ASSERT_EQ(octets.size(), 192u);
  EXPECT_EQ(Emplacement(octets, 0), attendu);
  for (QLineEdit* b : {Trouve<QLineEdit>(m3(), "EReg"), Trouve<QLineEdit>(m3(), "EDep"),
                       Trouve<QLineEdit>(m3(), "ESpe"), Trouve<QLineEdit>(m3(), "Ectr")})
    EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
  EXPECT_TRUE(modal.Ouverts().isEmpty());
  EXPECT_EQ(repondeur.Textes(), QStringList({QIdent}));
}

TEST_F(Menu3, ARefusedIdentityOnAnUnreachableFileDoesAndSaysNothing) {
  Prepare({});
  const auto avant = Octets(Fib());
  Trouve<QLineEdit>(m3(), "Ectr")->setText("42");
  // Armed after Prepare(), so the opening that fails is the one the refusal needs to reset the
  // header.
  etat.Fichier.FixePanne({.ouverture = 1});
  repondeur.Repond(Bouton::Non);
  Trouve<QPushButton>(m3(), "BCrea")->click();

  // The question is the only text shown: the failed opening is not reported.
  EXPECT_EQ(repondeur.Textes(), QStringList({QIdent}));
  EXPECT_EQ(Octets(Fib()), avant);
  EXPECT_EQ(Trouve<QLineEdit>(m3(), "Ectr")->text(), "42");
  // The centre held in memory is still known: the record is created.
  EXPECT_EQ(modal.Ouverts(), QStringList({"TFIB1"}));
}

TEST_F(Menu3, TrainingWithoutACentreCreatesNoRecord) {
  Prepare({});
  // The training file gets a blank header, so its centre number is 0, while FIB.DAT belongs to
  // centre 42.
  EcritFichier(Dir() / "ESSAIFIB.DAT", Initial(), {});
  modal.Puis([&](QDialog*) { Trouve<QPushButton>(m3(), "BCrea")->click(); });
  Trouve<QPushButton>(ecrans.TMenu2, "Button6")->click();  // "Entraînement Saisie"

  EXPECT_EQ(modal.Ouverts(), QStringList({"TTMenu3"}));
  // The question was asked, yet no page opened and the training file still holds its header alone.
  EXPECT_EQ(repondeur.Textes(), QStringList({QIdent}));
  EXPECT_EQ(Octets(Dir() / "ESSAIFIB.DAT").size(), 192u);
}

TEST_F(Menu3, WithNoStoredRecordModificationDoesNothing) {
  Prepare({});
  Trouve<QPushButton>(m3(), "BModif")->click();
  EXPECT_TRUE(modal.Ouverts().isEmpty());
  EXPECT_EQ(etat.FibCour, 0);
}

TEST_F(Menu3, TheChooserOpensOnTheFirstRecordAndTheCount) {
  Prepare(FichesNumeros(5, 2));
  Trouve<QLineEdit>(choix(), "NEdit")->setText("old");
  bool vu = false;
  modal.Puis([&](QDialog* d) {
    vu = true;
    EXPECT_EQ(d, choix());
    EXPECT_EQ(choix()->windowTitle(), "Choix FIB");
    EXPECT_EQ(Trouve<QLineEdit>(choix(), "NEdit")->text(), "1");
    EXPECT_EQ(Trouve<QLineEdit>(choix(), "Edit1")->text(), "1");
    EXPECT_EQ(Trouve<QLineEdit>(choix(), "Edit2")->text(), "5");
    EXPECT_EQ(Trouve<QScrollBar>(choix(), "ScrollBar1")->value(), 1);
    EXPECT_EQ(Trouve<QScrollBar>(choix(), "ScrollBar1")->minimum(), 1);
    EXPECT_EQ(Trouve<QScrollBar>(choix(), "ScrollBar1")->maximum(), 5);
    EXPECT_EQ(Trouve<QScrollBar>(choix(), "ScrollBar1")->orientation(), Qt::Horizontal);
    EXPECT_EQ(choix()->focusWidget(), Trouve<QLineEdit>(choix(), "NEdit"));
    // Taller than designed: the search's list is below the designed controls.
    EXPECT_EQ(choix()->size(), QSize(318, 361));
    const QLabel* l = Trouve<QLabel>(choix(), "Label1");
    EXPECT_EQ(l->text(), "ou Saisir No FIB :");
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width());
    EXPECT_EQ(etat.FibCour, 0);
    EXPECT_EQ(etat.FibSauve, 5);
    Trouve<QPushButton>(choix(), "CancelBtn")->click();
  });
  Trouve<QPushButton>(m3(), "BModif")->click();
  EXPECT_TRUE(vu);
  EXPECT_EQ(etat.FibCour, 5);
}

// One way of using the chooser, and the record it opens (0: none).
struct UnChoix {
  const char* nom;
  // The bar starts at 1, so 3 presses lead to record 4.
  int crans;                         // right arrow presses on the scroll bar
  bool souris;                       // ... or clicks on its right arrow button
  // nullopt leaves the box as it is, whereas "" empties it. The two end differently: an untouched
  // box opens record 1, an emptied one depends on the bar.
  std::optional<const char*> texte;  // typed into NEdit after that (nullopt: left)
  enum { OK, Annuler, Fermer } fin;
  long ouvert;
};

class Menu3Choix : public Menu3, public ::testing::WithParamInterface<UnChoix> {};

TEST_P(Menu3Choix, OpensTheChosenRecordOrNoneAndGivesTheCountBack) {
  const UnChoix& c = GetParam();
  Prepare(FichesNumeros(5, 2));
  QString edit13;
  long lue = 0;
  modal.Puis([&](QDialog*) {
    auto* u = choix();
    QScrollBar* barre = Trouve<QScrollBar>(u, "ScrollBar1");
    QStyleOptionSlider o;
    o.initFrom(barre);
    o.orientation = barre->orientation();
    o.minimum = barre->minimum();
    o.maximum = barre->maximum();
    o.sliderPosition = o.sliderValue = barre->value();
    const QPoint fleche =
        barre->style()
            ->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarAddLine, barre)
            .center();
    for (int i = 0; i < c.crans; ++i) {
      if (c.souris) QTest::mouseClick(barre, Qt::LeftButton, {}, fleche);
      else QTest::keyClick(barre, Qt::Key_Right);
    }
    if (c.crans > 0) {
      // The user's move sets FibCour and the box at once.
      EXPECT_EQ(etat.FibCour, 1 + c.crans);
      EXPECT_EQ(Trouve<QLineEdit>(u, "NEdit")->text(), QString::number(1 + c.crans));
    }
    if (c.texte) {
      Trouve<QLineEdit>(u, "NEdit")->selectAll();
      QTest::keyClick(Trouve<QLineEdit>(u, "NEdit"), Qt::Key_Delete);
      QTest::keyClicks(Trouve<QLineEdit>(u, "NEdit"), QString::fromLatin1(*c.texte));
    }
    switch (c.fin) {
      case UnChoix::OK: Trouve<QPushButton>(u, "OKBtn")->click(); break;
      case UnChoix::Annuler: Trouve<QPushButton>(u, "CancelBtn")->click(); break;
      case UnChoix::Fermer: choix()->close(); break;
    }
  });
  modal.Puis([&](QDialog*) {
    edit13 = Trouve<QLineEdit>(page1(), "Edit13")->text();
    lue = etat.CurFib.AnNais - 1900;
    EXPECT_TRUE(etat.FibExistante);
    EXPECT_EQ(etat.FibSauve, 5);
    repondeur.Repond(Bouton::Non);
    Trouve<QPushButton>(page1(), "BitBtn11")->click();
  });
  Trouve<QPushButton>(m3(), "BModif")->click();

  if (c.ouvert) {
    EXPECT_EQ(modal.Ouverts(), QStringList({"TNfibDlg", "TFIB1"}));
    EXPECT_EQ(edit13, QString::number(c.ouvert));
    EXPECT_EQ(lue, c.ouvert);
  } else {
    EXPECT_EQ(modal.Ouverts(), QStringList({"TNfibDlg"}));
  }
  EXPECT_EQ(etat.FibCour, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Gestion, Menu3Choix,
    ::testing::Values(UnChoix{"Tape5", 0, false, "5", UnChoix::OK, 5},
                      UnChoix{"Tape7AuDelaDuCompte", 0, false, "7", UnChoix::OK, 0},
                      UnChoix{"Tape0", 0, false, "0", UnChoix::OK, 0},
                      UnChoix{"UnSansToucher", 0, false, std::nullopt, UnChoix::OK, 1},
                      UnChoix{"BarreA4PuisTape2", 3, false, "2", UnChoix::OK, 2},
                      UnChoix{"BarreA4BoiteVide", 3, false, "", UnChoix::OK, 4},
                      UnChoix{"BarreJamaisBougeeBoiteVide", 0, false, "", UnChoix::OK, 0},
                      UnChoix{"BlancsDevant", 0, false, "  3", UnChoix::OK, 3},
                      UnChoix{"ZerosDevant", 0, false, "00003", UnChoix::OK, 3},
                      UnChoix{"CinqChiffresAuDelaDuCompte", 0, false, "00031", UnChoix::OK, 0},
                      UnChoix{"PasUnNombre", 0, false, "3x", UnChoix::OK, 0},
                      UnChoix{"Annuler", 0, false, "3", UnChoix::Annuler, 0},
                      UnChoix{"BarreA3PuisAnnuler", 2, false, std::nullopt, UnChoix::Annuler, 0},
                      UnChoix{"BarreA4ALaSourisBoiteVide", 3, true, "", UnChoix::OK, 4},
                      UnChoix{"BarreA3PuisCaseDeFermeture", 2, false, std::nullopt, UnChoix::Fermer,
                              0}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Menu3, TheBarSetByTheProgramChoosesNothing) {
  Prepare(FichesNumeros(3, 2));
  etat.FibCour = 0;
  // The maximum comes first because QScrollBar clamps a value to its current range.
  Trouve<QScrollBar>(choix(), "ScrollBar1")->setMaximum(3);
  Trouve<QScrollBar>(choix(), "ScrollBar1")->setValue(3);
  EXPECT_EQ(etat.FibCour, 0);
}

TEST_F(Menu3, ARecordMarkedCancelledOpensWithTheMessageAndKeepsTheMark) {
  Prepare({FicheSansRemarque(1, 2), FicheSansRemarque(2, 255)});
  uint8_t etatFib[2] = {};
  // Queues both scripts and then clicks. n is copied into the first script; lu refers to an
  // element of etatFib, which outlives the click.
  auto ouvre = [&](const char* n, uint8_t& lu) {
    modal.Puis([&, n](QDialog*) {
      Trouve<QLineEdit>(choix(), "NEdit")->setText(n);
      Trouve<QPushButton>(choix(), "OKBtn")->click();
    });
    modal.Puis([&](QDialog*) {
      lu = etat.CurFib.EtatFib;
      EXPECT_TRUE(etat.AfficheMsg);
      repondeur.Repond(Bouton::Non);
      Trouve<QPushButton>(page1(), "BitBtn11")->click();
    });
    Trouve<QPushButton>(m3(), "BModif")->click();
  };
  ouvre("1", etatFib[0]);
  EXPECT_TRUE(repondeur.Textes().filter("Annulée").isEmpty());
  // The stored 2 was set back to 0; the page-1 checks found nothing.
  EXPECT_EQ(etatFib[0], 0);
  // Clears the boxes of the first record, so Vues()[0] below belongs to the second.
  repondeur.Efface();
  ouvre("2", etatFib[1]);
  ASSERT_GE(repondeur.Vues().size(), 1u);
  EXPECT_EQ(repondeur.Vues()[0].genre, Genre::Message);
  EXPECT_EQ(repondeur.Vues()[0].texte, "Fiche marquée: Annulée ?");
  EXPECT_EQ(repondeur.Vues()[0].boutons, QList<Bouton>({Bouton::OK}));
  // 255 survives the opening, unlike the stored 2 of the first record.
  EXPECT_EQ(etatFib[1], 255);
}

TEST_F(Menu3, AppelFibColoursPageOneBandsWithoutMessages) {
  Prepare({FicheNumero(1, 2)});
  std::vector<QColor> bandes;
  modal.Puis([&](QDialog*) { Trouve<QPushButton>(choix(), "OKBtn")->click(); });
  modal.Puis([&](QDialog*) {
    auto* u = page1();
    for (QWidget* b : {Trouve<Panneau>(u, "Panel23"), Trouve<Panneau>(u, "Panel22"),
                       Trouve<Panneau>(u, "Panel24"), Trouve<Panneau>(u, "Panel25"),
                       Trouve<Panneau>(u, "Panel26"), Trouve<Panneau>(u, "Panel27"),
                       Trouve<Panneau>(u, "Panel28"), Trouve<Panneau>(u, "Panel29")})
      bandes.push_back(Fond(b));
  });
  Trouve<QPushButton>(m3(), "BModif")->click();
  ASSERT_EQ(bandes.size(), 8u);
  // A nearly blank record: no sex, no type, no measurements, no St-Vincent.
  EXPECT_EQ(bandes[0], Couleur::Rouge);
  EXPECT_EQ(bandes[6], Couleur::Rouge);
  EXPECT_EQ(bandes[7], Couleur::Rouge);
  EXPECT_TRUE(repondeur.Vues().empty());
  EXPECT_TRUE(etat.AfficheMsg);
}

TEST_F(Menu3, ARecordBeyondTheEndOfTheFileShowsTheErrorAndGivesTheCountBack) {
  Prepare(FichesNumeros(3, 2));
  EcritFichier(Fib(), Entete(Centre42, 5), FichesNumeros(3, 2));
  etat.FibCour = 5;
  modal.Puis([&](QDialog*) {
    Trouve<QLineEdit>(choix(), "NEdit")->setText("5");
    Trouve<QPushButton>(choix(), "OKBtn")->click();
  });
  Trouve<QPushButton>(m3(), "BModif")->click();
  EXPECT_EQ(modal.Ouverts(), QStringList({"TNfibDlg"}));
  // Said once, with what the file lacks.
  EXPECT_EQ(
      repondeur.Textes(),
      QStringList({"FIB.DAT : le fichier ne contient que 3 fiches, son en-tête en annonce 5"}));
  EXPECT_EQ(etat.FibCour, 5);
}

// ---- at the keyboard

// The standard "Annuler" button takes Escape: nothing is opened, the count comes back.
TEST_F(Menu3, EscapeInTheChooserActsAsAnnuler) {
  PrepareVierges(5);
  bool fermeParEchap = false;
  modal.Puis([&](QDialog*) {
    QTest::keyClicks(Trouve<QLineEdit>(choix(), "NEdit"), "3");
    QTest::keyClick(Trouve<QLineEdit>(choix(), "NEdit"), Qt::Key_Escape);
    // Looked at inside the script, so it is the Escape key that closed the chooser.
    fermeParEchap = !choix()->isVisible();
  });
  Trouve<QPushButton>(m3(), "BModif")->click();
  EXPECT_TRUE(fermeParEchap);
  EXPECT_EQ(modal.Ouverts(), QStringList({"TNfibDlg"}));
  EXPECT_EQ(etat.FibCour, 5);
}

// Enter in the number box is the OK button's, as before.
TEST_F(Menu3, EnterInTheChooserActsAsOK) {
  PrepareVierges(5);
  modal.Puis([&](QDialog*) {
    Trouve<QLineEdit>(choix(), "NEdit")->clear();
    QTest::keyClicks(Trouve<QLineEdit>(choix(), "NEdit"), "4");
    QTest::keyClick(Trouve<QLineEdit>(choix(), "NEdit"), Qt::Key_Return);
  });
  // Runs with page one open, when FibCour holds the chosen number and not the count. The list of
  // opened dialogs below proves that this script was reached.
  modal.Puis([&](QDialog*) { EXPECT_EQ(etat.FibCour, 4); });
  Trouve<QPushButton>(m3(), "BModif")->click();
  EXPECT_EQ(modal.Ouverts(), QStringList({"TNfibDlg", "TFIB1"}));
}

// The number box opens with its "1" selected: what the user types replaces it.
TEST_F(Menu3, ANumberTypedOnOpeningReplacesTheOne) {
  PrepareVierges(5);
  modal.Puis([&](QDialog*) {
    // No clearing beforehand, on purpose: without the selection the box would hold two digits,
    // such as "15".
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
TEST_F(Menu3, EnterInAnIdentityBoxPressesNoButton) {
  PrepareVierges(5);
  // Shown without being run as a modal dialog, so it does not appear in Ouverts() and must still
  // be visible at the end.
  m3()->show();
  for (QLineEdit* b : {Trouve<QLineEdit>(m3(), "EReg"), Trouve<QLineEdit>(m3(), "EDep"),
                       Trouve<QLineEdit>(m3(), "Ectr"), Trouve<QLineEdit>(m3(), "Efib"),
                       Trouve<QLineEdit>(m3(), "ESpe")}) {
    SCOPED_TRACE(b->objectName().toStdString());
    b->setFocus();
    // Qt has two keys here, Key_Return on the main keyboard and Key_Enter on the keypad. In a
    // QDialog either one can press a default button, so both are tried.
    QTest::keyClick(b, Qt::Key_Return);
    QTest::keyClick(b, Qt::Key_Enter);
  }
  EXPECT_TRUE(modal.Ouverts().isEmpty());
  EXPECT_TRUE(repondeur.Vues().empty());
  EXPECT_TRUE(m3()->isVisible());
  EXPECT_EQ(etat.FibCour, 5);
}

// A focused button still takes Enter.
TEST_F(Menu3, AFocusedButtonTakesEnter) {
  PrepareVierges(5);
  m3()->show();
  // The focus decides: the same key that does nothing in an identity box presses BModif here and
  // opens the chooser.
  Trouve<QPushButton>(m3(), "BModif")->setFocus();
  QTest::keyClick(Trouve<QPushButton>(m3(), "BModif"), Qt::Key_Return);
  EXPECT_EQ(modal.Ouverts(), QStringList({"TNfibDlg"}));
}
}  // namespace

// Closed with its close box or Escape, the question keeps the identification: the
// header is not touched and the new record opens as after "Oui".
TEST_F(Menu3, TheIdentificationQuestionClosedOtherwiseKeepsTheIdentity) {
  Prepare({});
  const auto avant = Octets(Fib());
  // Aucun plays the user closing the question without pressing one of its buttons.
  repondeur.Repond(Bouton::Aucun);
  modal.Puis([&](QDialog*) { Trouve<QPushButton>(m3(), "BCrea")->click(); });
  Trouve<QPushButton>(ecrans.TMenu2, "Button2")->click();  // "SAISIE"
  ASSERT_EQ(repondeur.Vues().size(), 1u);
  // sinon is the answer the question falls back on when it is closed that way. It has to be Oui,
  // since Non would reset the region, structure and centre in the header.
  EXPECT_EQ(repondeur.Vues()[0].sinon, Bouton::Oui);
  EXPECT_EQ(modal.Ouverts(), QStringList({"TTMenu3", "TFIB1"}));
  EXPECT_EQ(Octets(Fib()), avant);
  EXPECT_EQ(Trouve<QLineEdit>(m3(), "Ectr")->text(), "42");
}

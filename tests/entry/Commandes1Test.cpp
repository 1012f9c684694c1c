// Page 1's commands: "Menu" and saving, "SUITE", the close box.

#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTest>
#include <cstring>

#include "Banc.h"
#include "app/Menu2.h"
#include "app/Menu3.h"
#include "app/Nfib.h"
#include "entry/Saisie1.h"
#include "entry/Saisie2.h"
#include "kit/Couleurs.h"
#include "kit/Panneau.h"
#include "store/ErreurES.h"
#include "store/Journal.h"
#include "store/Sauvegardes.h"

namespace {
// The header as this centre's identification left it: structure of care 3,
// region 11, department 34.
FibRec Entete(uint16_t centre, uint16_t nb) { return EnteteCentre(centre, nb, 3, 11 * 256 + 34); }

// The bytes from `de` up to but not including `a`. `a` is cut to the size of the data, but `de` is
// not, so the caller must keep it within the data.
std::vector<unsigned char> Tranche(const std::vector<unsigned char>& o, std::size_t de,
                                   std::size_t a) {
  return {o.begin() + static_cast<long>(de), o.begin() + static_cast<long>(std::min(a, o.size()))};
}

// Replaces the text by key events rather than `setText`, so that the box treats it as typing:
// limits, masks and filters apply as they do for a user.
void Tape(QLineEdit* b, const QString& texte) {
  b->selectAll();
  QTest::keyClick(b, Qt::Key_Delete);
  QTest::keyClicks(b, texte);
}

// Drives both pages through the menu's buttons. A click that opens page 1 returns only when the
// page has closed, so what happens on the page is queued beforehand as an action, and answers to
// questions are queued before the click that asks them. Results wanted after the page has closed
// are copied into locals captured by reference.
class Commandes1 : public Banc {
 protected:
  TTMenu3* m3() { return ecrans.TMenu3; }
  TFIB1* page1() { return ecrans.FIB1; }
  TFIB2* page2() { return ecrans.FIB2; }

  // FIB.DAT with these records, "CENTRE", and the header in CurFib as the
  // identification leaves it.
  void Prepare(const std::vector<FibRec>& fiches) {
    // The header's count is taken from the list, so the file is consistent by default; a test that
    // needs a wrong count rewrites the file afterwards.
    PrepareIdentifie(Entete(Centre42, static_cast<uint16_t>(fiches.size())), fiches);
  }

  // "Création nouvelle fiche" (answering the identification when it is asked),
  // then `surPage1` while page 1 is open.
  void Cree(ScriptModal::Action surPage1) {
    // The identification question comes up while the header counts no record, so "Oui" is queued
    // for that case alone.
    if (etat.CurFib.NumFib == 0) repondeur.Repond(Bouton::Oui);
    modal.Puis(std::move(surPage1));
    Trouve<QPushButton>(m3(), "BCrea")->click();
  }
  // "Modification ancienne fiche", number n typed in the chooser.
  void Ouvre(int n, ScriptModal::Action surPage1) {
    // Two dialogs follow each other, the chooser and then page 1, and the actions are queued in
    // that order. `n` is captured by value because the action runs later, inside the click.
    modal.Puis([n](QDialog* d) {
      auto* c = static_cast<TNfibDlg*>(d);
      Trouve<QLineEdit>(c, "NEdit")->setText(QString::number(n));
      Trouve<QPushButton>(c, "OKBtn")->click();
    });
    modal.Puis(std::move(surPage1));
    Trouve<QPushButton>(m3(), "BModif")->click();
  }
  // The answer must be in place before the click, which asks the question and handles the reply
  // before returning. With "Interrompre" or a failed save the page is still open afterwards, and
  // the test has to close it.
  void Menu(Bouton reponse) {
    repondeur.Repond(reponse);
    Trouve<QPushButton>(page1(), "BitBtn11")->click();
  }
  // The order matters to the tests that index the result: 0 to 7 are bands of page 1, starting
  // with Panel23, and 8 to 12 are bands of page 2, so index 9 is Panel15.
  std::vector<QWidget*> Bandes() {
    return {Trouve<Panneau>(page1(), "Panel23"), Trouve<Panneau>(page1(), "Panel22"),
            Trouve<Panneau>(page1(), "Panel24"), Trouve<Panneau>(page1(), "Panel25"),
            Trouve<Panneau>(page1(), "Panel26"), Trouve<Panneau>(page1(), "Panel27"),
            Trouve<Panneau>(page1(), "Panel28"), Trouve<Panneau>(page1(), "Panel29"),
            Trouve<Panneau>(page2(), "Panel13"), Trouve<Panneau>(page2(), "Panel15"),
            Trouve<Panneau>(page2(), "Panel16"), Trouve<Panneau>(page2(), "Panel17"),
            Trouve<Panneau>(page2(), "Panel18")};
  }
  std::vector<QColor> Couleurs() {
    std::vector<QColor> c;
    for (QWidget* b : Bandes()) c.push_back(Fond(b));
    return c;
  }
};

TEST_F(Commandes1, TheFirstRecordSavedIsWhatWasTypedOnBothPages) {
  Prepare({});
  // This copy is compared with one taken after both pages were filled in but before "Menu", which
  // shows that typing, "SUITE" and "DEBUT" write nothing to the file.
  const auto avant = Octets(Fib());
  std::vector<unsigned char> avantMenu;
  bool fermee = false;
  Cree([&](QDialog*) {
    Tape(Trouve<QLineEdit>(page1(), "Edit3"), "D");
    Tape(Trouve<QLineEdit>(page1(), "Edit5"), "1950");
    Trouve<QRadioButton>(page1(), "RadioButton11")->click();  // F
    Trouve<QRadioButton>(page1(), "RadioButton13")->click();  // Type 2
    Tape(Trouve<QLineEdit>(page1(), "MaskEdit1"), "1990");
    Tape(Trouve<QLineEdit>(page1(), "MaskEdit7"), "72.5");
    Trouve<QCheckBox>(page1(), "CheckBox2")->click();  // Tabac oui
    Tape(Trouve<QLineEdit>(page1(), "Edit10"), "10");
    Trouve<QCheckBox>(page1(), "CheckBox23")->click();  // Infarctus < 12 mois
    Trouve<QPushButton>(page1(), "BitBtn1")->click();   // "SUITE"
    EXPECT_TRUE(page2()->isVisible());
    Trouve<QCheckBox>(page2(), "CheckBox5")->click();  // Angor oui
    Tape(Trouve<QLineEdit>(page2(), "Edit3"), "2");
    Tape(Trouve<QLineEdit>(page2(), "Edit5"), "4");
    Tape(Trouve<QLineEdit>(page2(), "Edit7"), "3");
    Trouve<QToolButton>(page2(), "BitBtn1")->click();  // "DEBUT"
    avantMenu = Octets(Fib());
    Menu(Bouton::Oui);
    // Read inside the action: once `Cree` has returned the page is closed in any case, and the
    // check would no longer show that "Menu" closed it.
    fermee = !page1()->isVisible();
  });

  EXPECT_EQ(avantMenu, avant);
  EXPECT_TRUE(fermee);
  const auto octets = Octets(Fib());
  // Two slots of 192 bytes: the header in slot 0 and the new record in slot 1.
  ASSERT_EQ(octets.size(), 384u);
  FibRec entete = Entete(Centre42, 1);
  EXPECT_EQ(Emplacement(octets, 0), entete);

  // A new record starts from the header's own fields, so the same helper gives the base of both;
  // with one record stored, the header's count and the record's number are both 1.
  FibRec attendu = Entete(Centre42, 1);
  // Measurements that were not typed are stored as -1, not 0.
  for (float FibRec::*s : SlotsUnites) attendu.*s = -1.0f;
  std::memcpy(attendu.DateFib, "20/12/2026", 10);
  attendu.InitNom = 'D';
  attendu.AnNais = 1950;
  attendu.Sexe = 2;
  attendu.TypeDiab = 2;
  attendu.AnDiab = 1990;
  attendu.Poids = 72;  // 72.5: a half goes to the even neighbour
  attendu.Tabac = 1;
  attendu.NbCig = 10;
  attendu.Infarctus = 1;
  attendu.Angor = 1;
  attendu.NbHypo = 2;
  attendu.JHosp = 4;
  attendu.InjAvant = 3;
  attendu.EtatFib = 2;  // no kind of care, no measurements...
  EXPECT_EQ(Emplacement(octets, 1), attendu);
  const auto o = Emplacement(octets, 1).EnOctets();
  const auto a = attendu.EnOctets();
  // Repeats the comparison on the raw bytes, so that a failure names the offset that differs.
  for (int i = 0; i < 192; ++i) EXPECT_EQ(o[i], a[i]) << "offset " << i;

  EXPECT_EQ(etat.FibCour, 1);
  EXPECT_EQ(etat.FibSauve, 1);
  EXPECT_EQ(Trouve<QLineEdit>(m3(), "Efib")->text(), "1");
  EXPECT_FALSE(page2()->isVisible());
  // The identification question came first in this run, so the save question is the last box seen,
  // not the first.
  const BoiteVue& q = repondeur.Vues().back();
  EXPECT_EQ(q.genre, Genre::Confirmation);
  EXPECT_EQ(q.texte, QSauve);
  EXPECT_EQ(q.boutons, QList<Bouton>({Bouton::Oui, Bouton::Non, Bouton::Interrompre}));
  EXPECT_EQ(q.position, QPoint(350, 100));
}

// Record 3 fills bytes 576 (3 x 192) to 767. What lies before and after that range must stay
// identical, and inside it two bytes may differ.
TEST_F(Commandes1, AStoredRecordIsRewrittenInItsOwnSlotOnly) {
  Prepare(FichesNumeros(5, 2));
  const auto avant = Octets(Fib());
  Ouvre(3, [&](QDialog*) {
    Trouve<QRadioButton>(page1(), "RadioButton1")->click();  // Consultation
    Menu(Bouton::Oui);
  });

  const auto apres = Octets(Fib());
  ASSERT_EQ(apres.size(), avant.size());
  EXPECT_EQ(Tranche(apres, 0, 576), Tranche(avant, 0, 576));
  EXPECT_EQ(Tranche(apres, 768, apres.size()), Tranche(avant, 768, avant.size()));
  // In the slot only the answer changed, and the quality state recomputed.
  for (std::size_t i = 576; i < 768; ++i) {
    // Offset 28 holds the answer just clicked and is checked below; offset 137 holds the state
    // worked out again at the save. The other 190 bytes must be unchanged.
    if (i == 576 + 28 || i == 576 + 137) continue;
    EXPECT_EQ(apres[i], avant[i]) << "offset " << i - 576;
  }
  EXPECT_EQ(apres[576 + 28], 1);
  EXPECT_EQ(Emplacement(apres, 3), etat.CurFib);
  // While a stored record is open, `FibCour` is its number, here 3; once the page has closed it is
  // the count of records again, here 5.
  EXPECT_EQ(etat.FibCour, 5);
  EXPECT_EQ(etat.FibSauve, 5);
}

TEST_F(Commandes1, AReadOnlyDataFolderRefusesTheSaveWithItsBoxAndChangesNothing) {
  Prepare(FichesNumeros(5, 2));
  const auto avant = Octets(Fib());
  // Set after `Prepare`, which still has to write the files of the test.
  etat.InterditEcriture();
  for (bool nouvelle : {false, true}) {
    // Clears the boxes of the previous turn, so that the last box examined below belongs to this
    // one.
    repondeur.Efface();
    auto sauve = [&](QDialog*) {
      Trouve<QRadioButton>(page1(), "RadioButton1")->click();
      Menu(Bouton::Oui);
    };
    if (nouvelle) Cree(sauve);
    else Ouvre(3, sauve);
    // `back()` on an empty list is undefined, so the absence of a box has to stop the test here.
    ASSERT_FALSE(repondeur.Vues().empty());
    EXPECT_EQ(
        VuesDe(repondeur).back(),
        (VueBoite{Genre::Erreur, QString::fromStdString(ErreurES::Texte(ErreurES::LectureSeule))}))
        << nouvelle;
    EXPECT_EQ(Octets(Fib()), avant) << nouvelle;
    if (nouvelle) {
      EXPECT_EQ(etat.FibCour, 5);  // no record counted
    }
  }
}

TEST_F(Commandes1, NonLeavesTheFileAsItWasAndGivesTheCountBack) {
  Prepare(FichesNumeros(5, 2));
  const auto avant = Octets(Fib());
  bool fermee = false;
  Ouvre(3, [&](QDialog*) {
    Trouve<QRadioButton>(page1(), "RadioButton1")->click();
    EXPECT_EQ(etat.FibCour, 3);
    Menu(Bouton::Non);
    fermee = !page1()->isVisible();
  });
  EXPECT_TRUE(fermee);
  EXPECT_EQ(Octets(Fib()), avant);
  EXPECT_EQ(etat.FibCour, 5);
  EXPECT_EQ(etat.CurFib.ModeSoin, 1);  // the edit stays in memory only
}

// "Menu" runs the checks of both pages before asking, so after "Interrompre" the bands show their
// findings. Running the same checks again must give the same 13 colours.
TEST_F(Commandes1, InterrompreLeavesThePageOpenWithTheBandsOfTheChecks) {
  Prepare(FichesNumeros(2, 2));
  const auto avant = Octets(Fib());
  std::vector<QColor> apresMenu, recontrole;
  bool ouverte = false;
  Ouvre(2, [&](QDialog*) {
    Menu(Bouton::Interrompre);
    ouverte = page1()->isVisible();
    apresMenu = Couleurs();
    EXPECT_EQ(etat.FibCour, 2);
    // The checks behind "Menu" run with their messages off; the flag must be on again once they
    // are done, or later checks would stay silent.
    EXPECT_TRUE(etat.AfficheMsg);
    {  // the same silent run again paints the same colours
      // The silence lasts as long as this object, hence the inner block: messages are back before
      // the next "Menu".
      SansMessages silence(etat);
      page1()->Controles();
      page2()->Controles();
    }
    recontrole = Couleurs();
    // The first answer left the page open, so a second one is needed to end the dialog; that is
    // why the question is expected twice below.
    Menu(Bouton::Non);
  });
  EXPECT_TRUE(ouverte);
  EXPECT_EQ(apresMenu, recontrole);
  EXPECT_EQ(apresMenu[0], Couleur::Rouge);  // Panel23: no sex, no type
  EXPECT_EQ(apresMenu[9], Couleur::Rouge);  // Panel15: no eye examination
  // Aqua is the colour of a band not yet checked, so its absence shows that the checks reached the
  // 13 bands.
  for (const QColor& c : apresMenu) EXPECT_NE(c, Couleur::Aqua);
  EXPECT_EQ(Octets(Fib()), avant);
  EXPECT_EQ(repondeur.Textes(), QStringList({QSauve, QSauve}));
}

// Reading the boxes comes before the question and the write, so a text that is no number stops the
// command at that point: one conversion box, no save question, page still open.
TEST_F(Commandes1, AnUnreadableNumberStopsMenuWithoutQuestionOrWrite) {
  Prepare({});
  const auto avant = Octets(Fib());
  bool ouverte = false;
  QStringList boites;
  Cree([&](QDialog*) {
    repondeur.Efface();
    Tape(Trouve<QLineEdit>(page1(), "Edit5"), "12a");
    Menu(Bouton::Oui);
    page1()->close();  // the close box stops at the same place
    ouverte = page1()->isVisible();
    boites = repondeur.Textes();
    // Reading failed part of the way through, and the message flag must be restored on that path
    // as well.
    EXPECT_TRUE(etat.AfficheMsg);
    EXPECT_EQ(Octets(Fib()), avant);
    // Corrected, the record is stored.
    Tape(Trouve<QLineEdit>(page1(), "Edit5"), "1950");
    Menu(Bouton::Oui);
  });
  EXPECT_TRUE(ouverte);
  // The same text is expected twice, once for "Menu" and once for the close box.
  const QString conversion = "'12a' n'est pas une valeur entière correcte";
  EXPECT_EQ(boites, QStringList({conversion, conversion}));
  const auto octets = Octets(Fib());
  ASSERT_EQ(octets.size(), 384u);
  EXPECT_EQ(Emplacement(octets, 1).AnNais, 1950);
}

// The parameter tells whether the record is already stored (true) or new (false).
class Commandes1Ouverture : public Commandes1, public ::testing::WithParamInterface<bool> {};

TEST_P(Commandes1Ouverture, Error103KeepsThePageAndFibCour) {
  const bool stockee = GetParam();
  Prepare(FichesNumeros(2, 2));
  const auto avant = Octets(Fib());
  bool ouverte = false;
  long fibCour = -1;
  QStringList boites;
  auto surPage1 = [&](QDialog*) {
    fibCour = etat.FibCour;
    repondeur.Efface();
    // The failure is set up once the page is open, so that it strikes the save and not the reading
    // of the record.
    etat.Fichier.FixePanne({.ouverture = 1});
    Menu(Bouton::Oui);
    ouverte = page1()->isVisible();
    boites = repondeur.Textes();
    EXPECT_EQ(etat.FibCour, fibCour);
    Menu(Bouton::Non);
  };
  if (stockee) Ouvre(2, surPage1);
  else Cree(surPage1);
  // The value is 2 in both cases for different reasons: for a new record it is the count of
  // records, for the stored one it is the number chosen.
  EXPECT_EQ(fibCour, 2);
  EXPECT_TRUE(ouverte);
  EXPECT_EQ(boites, QStringList({QSauve, "Erreur E/S 103"}));
  EXPECT_EQ(Octets(Fib()), avant);
}

INSTANTIATE_TEST_SUITE_P(Page1, Commandes1Ouverture, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "FicheStockee" : "FicheNouvelle"; });

// The record's slot is written before the header that counts it. If the header then fails, the
// file still announces two records, and what was added past them is not counted, so a second save
// can write the same slot again.
TEST_F(Commandes1, AWriteFailureInAjouteFibLosesNothingAndTheRecordStaysToStore) {
  Prepare(FichesNumeros(2, 2));
  const auto avant = Octets(Fib());
  QStringList boites;
  bool ouverte = false;
  Cree([&](QDialog*) {
    Tape(Trouve<QLineEdit>(page1(), "Edit5"), "1950");
    etat.Fichier.FixePanne({.ecriture = 2});  // the record's slot, then the header fails
    Menu(Bouton::Oui);
    ouverte = page1()->isVisible();
    boites = repondeur.Textes();
    const auto octets = Octets(Fib());
    // The first 576 bytes are the header and two records. The comparison stops there because the
    // failed attempt may have left bytes in slot 3.
    EXPECT_EQ(Tranche(octets, 0, 576), avant);  // header and records 1, 2 as they were
    EXPECT_EQ(etat.FibCour, 2);
    EXPECT_EQ(etat.CurFib.AnNais, 1950);
    EXPECT_EQ(etat.CurFib.NumCentre, Centre42);
    Menu(Bouton::Oui);  // saving again stores it whole
  });
  EXPECT_TRUE(ouverte);
  EXPECT_EQ(boites, QStringList({QSauve, "Disque plein"}));
  const auto octets = Octets(Fib());
  ASSERT_EQ(octets.size(), 4u * 192);
  // The header is left out of this comparison since its count has gone from 2 to 3.
  EXPECT_EQ(Tranche(octets, 192, 576), Tranche(avant, 192, 576));
  EXPECT_EQ(Emplacement(octets, 0).NumFib, 3);
  EXPECT_EQ(Emplacement(octets, 3).NumFib, 3);
  EXPECT_EQ(Emplacement(octets, 3).AnNais, 1950);
  EXPECT_EQ(etat.FibCour, 3);
  EXPECT_EQ(Trouve<QLineEdit>(m3(), "Efib")->text(), "3");
}

// The stored record is opened first to colour the bands of page 2. Without that step the aqua seen
// on the new record could be the colour the bands had from the start, and the test would not show
// that they are reset.
TEST_F(Commandes1, SuiteOnANewRecordShowsPageTwoWithAquaBands) {
  Prepare({FicheNumero(1, 2)});
  std::vector<QColor> avant;
  Ouvre(1, [&](QDialog*) {
    Trouve<QPushButton>(page1(), "BitBtn1")->click();  // the stored record colours page 2's bands
    for (QWidget* b : {Trouve<Panneau>(page2(), "Panel13"), Trouve<Panneau>(page2(), "Panel15"),
                       Trouve<Panneau>(page2(), "Panel16"), Trouve<Panneau>(page2(), "Panel17"),
                       Trouve<Panneau>(page2(), "Panel18")})
      avant.push_back(Fond(b));
    Trouve<QToolButton>(page2(), "BitBtn1")->click();
    Menu(Bouton::Non);
  });
  ASSERT_EQ(avant.size(), 5u);
  // Confirms that at least Panel15 had left aqua before the new record is created.
  EXPECT_EQ(avant[1], Couleur::Rouge);

  bool visible = false, enfant = false;
  std::vector<QColor> bandes;
  Cree([&](QDialog*) {
    Trouve<QPushButton>(page1(), "BitBtn1")->click();
    visible = page2()->isVisible();
    // Page 2 is a window of its own that has page 1 as its parent. Searches among the children of
    // page 1 therefore reach the controls of page 2 as well.
    enfant = page2()->parentWidget() == page1() && page2()->isWindow();
    for (QWidget* b : {Trouve<Panneau>(page2(), "Panel13"), Trouve<Panneau>(page2(), "Panel15"),
                       Trouve<Panneau>(page2(), "Panel16"), Trouve<Panneau>(page2(), "Panel17"),
                       Trouve<Panneau>(page2(), "Panel18")})
      bandes.push_back(Fond(b));
    EXPECT_TRUE(page1()->isVisible());
    Trouve<QToolButton>(page2(), "BitBtn1")->click();
    Menu(Bouton::Non);
  });
  EXPECT_TRUE(visible);
  EXPECT_TRUE(enfant);
  EXPECT_EQ(bandes, std::vector<QColor>(5, Couleur::Aqua));
}

// The state goes from 2 on opening to 0 after "SUITE", because the second run leaves out page 1,
// where the findings are. The 50 put in the box is not transferred either: `NbHypo` stays at -1
// and its band stays navy.
TEST_F(Commandes1, SuiteOnAStoredRecordChecksPageTwoAloneWithoutReadingItsBoxes) {
  // Page 1 incomplete (no sex), page 2 clean (eyes and feet examined).
  Prepare({AvecExamens(FicheNumero(1, 2))});
  uint8_t apresAppel = 0, apresSuite = 0;
  int16_t nbHypo = 0;
  QColor bande16;
  Ouvre(1, [&](QDialog*) {
    apresAppel = etat.CurFib.EtatFib;
    Trouve<QLineEdit>(page2(), "Edit3")
        ->setText("50");  // not read: the check tests the stored value
    Trouve<QPushButton>(page1(), "BitBtn1")->click();
    apresSuite = etat.CurFib.EtatFib;
    nbHypo = etat.CurFib.NbHypo;
    bande16 = Fond(Trouve<Panneau>(page2(), "Panel16"));
    EXPECT_TRUE(etat.AfficheMsg);
    // Reading page 2 is switched off for this check alone; if the flag stayed off, a later save
    // would miss what is typed on that page.
    EXPECT_TRUE(etat.LitSaisie2);
    Trouve<QToolButton>(page2(), "BitBtn1")->click();
    Menu(Bouton::Non);
  });
  EXPECT_EQ(apresAppel, 2);
  EXPECT_EQ(apresSuite, 0);
  EXPECT_EQ(nbHypo, -1);
  EXPECT_EQ(bande16, Couleur::Navy);
  EXPECT_TRUE(repondeur.Textes().filter("Hypoglyc").isEmpty());
}

// The close box of page 1: the answer, and whether the page stays open.
struct UneFermeture {
  const char* nom;
  Bouton reponse;
  bool resteOuverte;
  // 384 when the record was stored after the header, 192 when the header is still alone.
  std::size_t taille;  // of FIB.DAT afterwards
};

class Commandes1Fermeture : public Commandes1,
                            public ::testing::WithParamInterface<UneFermeture> {};

// Page 1 is closed while page 2 is on top, so this also shows that the two disappear together when
// the close is accepted and both stay when it is not.
TEST_P(Commandes1Fermeture, ActsAsMenu) {
  const UneFermeture& f = GetParam();
  Prepare({});
  bool ouverte = false, page2Visible = true;
  QStringList boites;
  Bouton sinon = Bouton::Aucun;
  Cree([&](QDialog*) {
    Tape(Trouve<QLineEdit>(page1(), "Edit5"), "1950");
    Trouve<QPushButton>(page1(), "BitBtn1")->click();  // page 2 on top
    // Drops the boxes seen while the record was being created, leaving the save question as the
    // first and only one.
    repondeur.Efface();
    repondeur.Repond(f.reponse);
    page1()->close();
    ouverte = page1()->isVisible();
    page2Visible = page2()->isVisible();
    boites = repondeur.Textes();
    // Guarded because `front()` needs at least one box; if none came up, `sinon` keeps its initial
    // value and the check below fails.
    if (!boites.isEmpty()) sinon = repondeur.Vues().front().sinon;
    // The close box may have ended the dialog already; "Menu" is used only when the page is still
    // there.
    if (ouverte) Menu(Bouton::Non);
  });
  EXPECT_EQ(boites, QStringList({QSauve}));
  EXPECT_EQ(sinon, Bouton::Interrompre);  // the box closed otherwise
  EXPECT_EQ(ouverte, f.resteOuverte);
  EXPECT_EQ(page2Visible, f.resteOuverte);
  EXPECT_EQ(Octets(Fib()).size(), f.taille);
}

// `Bouton::Aucun` stands for a question closed without choosing a button. It gives the same result
// as "Interrompre", the question's fallback answer.
INSTANTIATE_TEST_SUITE_P(Page1, Commandes1Fermeture,
                         ::testing::Values(UneFermeture{"Oui", Bouton::Oui, false, 384},
                                           UneFermeture{"Non", Bouton::Non, false, 192},
                                           UneFermeture{"Interrompre", Bouton::Interrompre, true,
                                                        192},
                                           UneFermeture{"BoiteFermee", Bouton::Aucun, true, 192}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST_F(Commandes1, InTrainingTheRecordGoesToTheTrainingFile) {
  Prepare({FicheNumero(1, 2)});
  const auto fib = Octets(Fib());
  EcritFichier(Dir() / "ESSAIFIB.DAT", Entete(7, 0), {});
  repondeur.Repond(Bouton::Oui);  // "Identification correcte ?"
  // The dialogs are nested: the menu opens first, and its action opens page 1, for which the
  // second action is already waiting. The click that starts it all comes last.
  modal.Puis([&](QDialog*) { Trouve<QPushButton>(m3(), "BCrea")->click(); }).Puis([&](QDialog*) {
    EXPECT_EQ(Trouve<QLineEdit>(page1(), "Edit12")->text(), "7");
    Tape(Trouve<QLineEdit>(page1(), "Edit5"), "1960");
    Menu(Bouton::Oui);
  });
  Trouve<QPushButton>(ecrans.TMenu2, "Button6")->click();  // "Entraînement Saisie"

  EXPECT_EQ(Octets(Fib()), fib);
  const auto essai = Octets(Dir() / "ESSAIFIB.DAT");
  ASSERT_EQ(essai.size(), 384u);
  EXPECT_EQ(Emplacement(essai, 0).NumFib, 1);
  EXPECT_EQ(Emplacement(essai, 1).NumCentre, 7);
  EXPECT_EQ(Emplacement(essai, 1).AnNais, 1960);
  // The working file is FIB.DAT again when the training menu has closed, so later saves do not go
  // to the training file.
  EXPECT_EQ(etat.NomFichier, "FIB.DAT");
}

}  // namespace

namespace {
// Every box of both pages with a typing limit, with a stored value as wide as its
// field allows (wider than the box where the field can be).
struct Large {
  // One of `octet` and `mot` is set and the other is null, depending on the width of the field.
  // `valeur` has to fit that field, 0 to 255 or a signed 16-bit number; otherwise the cast would
  // alter it and the text shown would not match.
  bool page2;
  const char* boite;
  uint8_t FibRec::*octet;
  int16_t FibRec::*mot;
  int valeur;
};
const Large Larges[] = {
    {false, "Edit4", &FibRec::MoisNais, nullptr, 254},
    {false, "Edit5", nullptr, &FibRec::AnNais, -1000},
    {false, "MaskEdit1", nullptr, &FibRec::AnDiab, -2000},
    {false, "Edit1", nullptr, &FibRec::AnCompr, 12000},
    {false, "Edit2", nullptr, &FibRec::AnInsul, -1234},
    {false, "Edit9", &FibRec::GrossNormal, nullptr, 10},
    {false, "Edit8", &FibRec::GrossFC, nullptr, 100},
    {false, "Edit7", &FibRec::GrossMalf, nullptr, 200},
    {false, "Edit6", &FibRec::GrossMort, nullptr, 254},
    {false, "Edit10", nullptr, &FibRec::NbCig, 100},
    {false, "Edit11", nullptr, &FibRec::AlcoolSem, 12000},
    {false, "MaskEdit2", nullptr, &FibRec::GlycSem, 100},
    {false, "MaskEdit3", nullptr, &FibRec::UrineSem, -99},
    {true, "Edit1", &FibRec::ODAcuite, nullptr, 254},
    {true, "Edit2", &FibRec::OGAcuite, nullptr, 200},
    {true, "Edit3", nullptr, &FibRec::NbHypo, 1000},
    {true, "Edit4", nullptr, &FibRec::NbHyper, -500},
    {true, "Edit5", nullptr, &FibRec::JHosp, 32767},
    {true, "Edit6", nullptr, &FibRec::JHorsHosp, -32768},
    {true, "Edit7", &FibRec::InjAvant, nullptr, 100},
    {true, "Edit8", &FibRec::InjApres, nullptr, 254},
    {true, "MaskEdit1", nullptr, &FibRec::AnBiguan, 12000},
    {true, "MaskEdit2", nullptr, &FibRec::AnSulfam, -1999},
    {true, "MaskEdit3", nullptr, &FibRec::AnInibGluco, 30000},
    {true, "Edit9", nullptr, &FibRec::AnThiazo, -32000},
};

// The box of that name on the page itself (page 2 may be a child window of page 1).
QLineEdit* BoiteDe(QWidget* page, const char* nom) {
  // Both pages use names such as "Edit3", and page 1's search also reaches page 2 once "SUITE" has
  // made it a child. Comparing `window()` keeps the box that is on the page asked for.
  for (QLineEdit* b : page->findChildren<QLineEdit*>(QString::fromLatin1(nom)))
    if (b->window() == page) return b;
  return nullptr;
}
TEST_F(Commandes1, ANewRecordSavedOverBytesPastTheRecordsKeepsThemBesideAndSaysWhere) {
  Prepare(FichesNumeros(2, 0));
  std::vector<unsigned char> fib = Octets(Fib());
  // The new record goes to slot 3, at byte 576, exactly where these 37 bytes lie. The save has to
  // move them to another file before writing.
  fib.insert(fib.end(), 37, 0xEE);
  EcritOctets(Fib(), fib);
  bool fermee = false;
  Cree([&](QDialog*) {
    Tape(Trouve<QLineEdit>(page1(), "Edit5"), "1950");
    repondeur.Efface();
    Menu(Bouton::Oui);
    fermee = !page1()->isVisible();
  });
  EXPECT_TRUE(fermee);
  // The save question, then the notice; the size is asserted because the second box is read by
  // index.
  ASSERT_EQ(repondeur.Vues().size(), 2u);
  EXPECT_EQ(repondeur.Vues()[1].genre, Genre::Information);
  EXPECT_EQ(repondeur.Vues()[1].texte,
            "Les 37 octets qui suivaient la dernière fiche sont gardés dans FIB.DAT.reste");
  EXPECT_EQ(Octets(Dir() / "FIB.DAT.reste"), std::vector<unsigned char>(37, 0xEE));
  const auto o = Octets(Fib());
  ASSERT_EQ(o.size(), 4u * 192);
  EXPECT_EQ(Tranche(o, 192, 3 * 192), Tranche(fib, 192, 3 * 192));  // records as they were
  EXPECT_EQ(FibRec::DeOctets(o.data()).NumFib, 3);
  EXPECT_EQ(FibRec::DeOctets(o.data() + 3 * 192).AnNais, 1950);
  EXPECT_EQ(Trouve<QLineEdit>(m3(), "Efib")->text(), "3");  // the menu counts it
}

TEST_F(Commandes1, AFileCountingMoreRecordsThanItHoldsTakesNoNewOneAndThePageStays) {
  Prepare(FichesNumeros(2, 0));
  // Rewrites the file with a header that counts 4 above the 2 records it holds. A new record would
  // go to slot 5 and leave slots 3 and 4 without content, so the save is refused.
  EcritFichier(Fib(), Entete(Centre42, 4), FichesNumeros(2, 0));
  etat.FibCour = 4;
  const auto avant = Octets(Fib());
  bool ouverte = false;
  Cree([&](QDialog*) {
    repondeur.Efface();
    Menu(Bouton::Oui);
    ouverte = page1()->isVisible();
    if (ouverte) Menu(Bouton::Non);
  });
  EXPECT_TRUE(ouverte);
  EXPECT_EQ(Octets(Fib()), avant);
  // The first two boxes alone are compared, because closing the page with "Non" asks the save
  // question once more.
  EXPECT_EQ(repondeur.Textes().mid(0, 2),
            (QStringList{QSauve,
                         "FIB.DAT : le fichier ne contient que 2 fiches, son en-tête en "
                         "annonce 4"}));
}

}  // namespace

TEST_F(Commandes1, EveryLimitedBoxShowsAWideStoredValueWholeAndSavingUntouchedKeepsEveryByte) {
  FibRec r = AvecExamens(FicheSansRemarque(1, 2));
  r.Sexe = 2;
  r.Tabac = r.Alcool = 1;  // as the counts imply
  // Puts each wide value in whichever field the row points to, so a single record tests the whole
  // table at once.
  for (const Large& l : Larges) {
    if (l.octet) r.*l.octet = static_cast<uint8_t>(l.valeur);
    else r.*l.mot = static_cast<int16_t>(l.valeur);
  }
  Prepare({r});
  const auto avant = Octets(Fib());
  QStringList montres, attendus;
  Ouvre(1, [&](QDialog*) {
    for (const Large& l : Larges) {
      QLineEdit* b = BoiteDe(l.page2 ? static_cast<QWidget*>(page2()) : page1(), l.boite);
      // Inside a lambda this assertion leaves the lambda, not the test; it is there because the
      // next line dereferences the box.
      ASSERT_NE(b, nullptr) << l.boite;
      montres << b->text();
      attendus << QString::number(l.valeur);
    }
    // Nothing was typed, so a box that had cut its value, for instance -1000 down to four
    // characters, would write the shortened number back and show up in the byte comparison below.
    Menu(Bouton::Oui);
  });
  EXPECT_EQ(montres, attendus);
  const auto apres = Octets(Fib());
  ASSERT_EQ(apres.size(), avant.size());
  for (std::size_t i = 0; i < avant.size(); ++i) EXPECT_EQ(apres[i], avant[i]) << "offset " << i;
}

// A stored date the mask cannot show as it is (a blank inside, a letter, a shorter
// text) is shown as far as it goes, and saving untouched keeps its bytes.
TEST_F(Commandes1, AStoredDateIsKeptByteForByteWhenTheRecordIsSavedUntouched) {
  const char* dates[] = {"01/04/1  2", "  /  /    ", "1998-04-01", "05/03\0\0\0\0\0"};
  for (const char* d : dates) {
    SCOPED_TRACE(d);
    FibRec r = AvecExamens(FicheSansRemarque(1, 0));
    // Copies the ten characters of the field without a terminator. In the last sample the zeros
    // written out are part of those ten, so the shorter text is stored with its zero bytes.
    std::memcpy(r.DateFib, d, sizeof r.DateFib);
    Prepare({r});
    const auto avant = Octets(Fib());
    Ouvre(1, [&](QDialog*) { Menu(Bouton::Oui); });
    EXPECT_EQ(Octets(Fib()), avant);
  }
  // A date the user types is stored as typed.
  Ouvre(1, [&](QDialog*) {
    QLineEdit* date = Trouve<QLineEdit>(page1(), "MaskEdit19");
    date->setFocus();
    date->selectAll();
    // Digits alone are typed; the mask supplies the slashes, which is why "31/12/2025" is expected
    // in the file.
    QTest::keyClicks(date, "31122025");
    Menu(Bouton::Oui);
  });
  EXPECT_EQ(std::string(Emplacement(Octets(Fib()), 1).DateFib, 10), "31/12/2025");
}

// The road of a record: create, type at the limits, check, save, reopen, save
// untouched. "-2" in a one-byte field is stored as 254, wider than its box.
TEST_F(Commandes1, ARecordTypedAtTheLimitsComesBackWholeAndSavesByteForByte) {
  Prepare({});
  Cree([&](QDialog*) {
    const std::pair<const char*, const char*> page1Tape[] = {
        {"Edit3", "d"},      {"Edit4", "-2"},     {"Edit5", "-999"}, {"MaskEdit1", "-998"},
        {"Edit1", "9999"},   {"Edit2", "-997"},   {"Edit9", "9"},    {"Edit8", "8"},
        {"Edit7", "7"},      {"Edit6", "6"},      {"Edit10", "-9"},  {"Edit11", "9999"},
        {"MaskEdit2", "-8"}, {"MaskEdit3", "99"},
    };
    Trouve<QRadioButton>(page1(), "RadioButton11")->click();  // F
    // The added "123" is longer than the box accepts and must be dropped: "-999123" stays "-999"
    // in a box of four characters. This puts the texts right at their limits.
    for (const auto& [nom, texte] : page1Tape) Tape(BoiteDe(page1(), nom), QString(texte) + "123");
    Trouve<QPushButton>(page1(), "Button2")->click();  // "CTRL"
    Trouve<QPushButton>(page1(), "BitBtn1")->click();  // "SUITE"
    const std::pair<const char*, const char*> page2Tape[] = {
        {"Edit1", " -2"},      {"Edit2", "254"},      {"Edit3", "-99"},      {"Edit4", "999"},
        {"Edit5", "-10"},      {"Edit6", "100"},      {"Edit7", "-2"},       {"Edit8", "-3"},
        {"MaskEdit1", "-999"}, {"MaskEdit2", "2026"}, {"MaskEdit3", "1999"}, {"Edit9", "-001"},
    };
    for (const auto& [nom, texte] : page2Tape) Tape(BoiteDe(page2(), nom), QString(texte) + "9");
    Trouve<QPushButton>(page2(), "Button2")->click();  // "CTRL"
    Trouve<QToolButton>(page2(), "BitBtn1")->click();  // "DEBUT"
    Menu(Bouton::Oui);
  });
  const auto premier = Octets(Fib());
  ASSERT_EQ(premier.size(), 384u);
  const FibRec stocke = Emplacement(premier, 1);
  EXPECT_EQ(stocke.InitNom, 'D');
  EXPECT_EQ(stocke.MoisNais, 254);
  EXPECT_EQ(stocke.AnNais, -999);
  EXPECT_EQ(stocke.GrossNormal, 9);
  EXPECT_EQ(stocke.AlcoolSem, 9999);
  EXPECT_EQ(stocke.ODAcuite, 254);
  EXPECT_EQ(stocke.NbHypo, -99);
  EXPECT_EQ(stocke.InjAvant, 254);
  // The one-byte field wraps as it does for "-2": "-3" is stored as 256 - 3 = 253.
  EXPECT_EQ(stocke.InjApres, 253);
  EXPECT_EQ(stocke.AnThiazo, -1);

  QString mois, injections;
  Ouvre(1, [&](QDialog*) {
    mois = BoiteDe(page1(), "Edit4")->text();
    // 254 and 253 take three characters in boxes that accepted two when typing, so reopening must
    // show them whole for the second save to leave the bytes unchanged.
    injections = BoiteDe(page2(), "Edit7")->text() + " " + BoiteDe(page2(), "Edit8")->text();
    Menu(Bouton::Oui);
  });
  EXPECT_EQ(mois, "254");
  EXPECT_EQ(injections, "254 253");
  EXPECT_EQ(Octets(Fib()), premier);
}

// A file counting 65535 records takes no new one: its 16-bit count would wrap to 0
// and the next record would overwrite record 1. Stored records are still rewritten.
TEST_F(Commandes1, AFullFileRefusesANewRecordAndStillRewritesAStoredOne) {
  const FibRec entete = Entete(Centre42, 65535);
  PrepareIdentifie(entete, {FicheNumero(1, 2)});
  FibRec derniere = FicheNumero(1, 2);
  derniere.NumFib = 65535;
  EcritEmplacement(Fib(), 65535, derniere);  // the slots between stay sparse
  const auto avant = Octets(Fib());
  // Slots 0 to 65535 make 65536 slots: the header and the 65535 records that a 16-bit count can
  // express.
  ASSERT_EQ(avant.size(), 65536u * 192);

  bool ouverte = false;
  QString tape;
  Cree([&](QDialog*) {
    Tape(Trouve<QLineEdit>(page1(), "Edit5"), "1950");
    repondeur.Efface();
    Menu(Bouton::Oui);
    ouverte = page1()->isVisible();
    tape = Trouve<QLineEdit>(page1(), "Edit5")->text();
    Menu(Bouton::Non);
  });
  EXPECT_TRUE(ouverte);
  // The refusal leaves what was typed in the box, so the user does not lose the entry.
  EXPECT_EQ(tape, "1950");
  ASSERT_GE(repondeur.Vues().size(), 2u);
  EXPECT_EQ(repondeur.Vues()[1].genre, Genre::Erreur);
  EXPECT_EQ(repondeur.Vues()[1].texte, QStringLiteral("Fichier plein : 65535 fiches enregistrées"));
  EXPECT_EQ(Octets(Fib()), avant);
  EXPECT_EQ(etat.FibCour, 65535);

  Ouvre(1, [&](QDialog*) {
    Trouve<QRadioButton>(page1(), "RadioButton2")->click();  // Hospitalisation
    Menu(Bouton::Oui);
  });
  const auto apres = Octets(Fib());
  ASSERT_EQ(apres.size(), avant.size());
  EXPECT_EQ(Emplacement(apres, 1).ModeSoin, 2);
  // Rewriting a stored record changes neither the count in the header nor the last slot of the
  // file.
  EXPECT_EQ(Emplacement(apres, 0), entete);
  EXPECT_EQ(Emplacement(apres, 65535), derniere);
}

TEST_F(Commandes1, AJournalThatCannotBeWrittenStopsTheSaveInOneBox) {
  Prepare(FichesNumeros(2, 2));
  const auto avant = Octets(Fib());
  // A directory with the journal's name cannot be opened as a file, which makes the journal's
  // write fail while FIB.DAT itself stays writable.
  std::filesystem::create_directory(Dir() / "FIB.JNL");
  QStringList boites;
  bool ouverte = false;
  Ouvre(2, [&](QDialog*) {
    Tape(Trouve<QLineEdit>(page1(), "Edit5"), "1950");
    Menu(Bouton::Oui);
    ouverte = page1()->isVisible();
    boites = repondeur.Textes();
    Menu(Bouton::Non);
  });
  EXPECT_TRUE(ouverte);  // the page is kept, to be saved again
  ASSERT_EQ(boites.size(), 2);
  EXPECT_EQ(boites[0], QSauve);
  // The beginning and the end of the message are compared, and the reason between them is left
  // free because it may depend on the system.
  EXPECT_TRUE(boites[1].startsWith("Le journal FIB.JNL ne peut être écrit : "));
  EXPECT_TRUE(boites[1].endsWith("la fiche n'est pas enregistrée")) << boites[1].toStdString();
  // The journal comes before the record: if the change cannot be logged, the data file must not be
  // touched.
  EXPECT_EQ(Octets(Fib()), avant);
}

TEST_F(Commandes1, ADailyCopyThatFailsIsSaidInOneBoxAndTheRecordIsSaved) {
  Prepare(FichesNumeros(2, 2));
  // A plain file takes the folder's name, so the daily copy has nowhere to go. Unlike a journal
  // failure, this one does not prevent the save.
  EcritOctets(Dir() / "sauvegardes", 10);  // a file where the folder should be
  QStringList boites;
  Ouvre(2, [&](QDialog*) {
    Tape(Trouve<QLineEdit>(page1(), "Edit5"), "1950");
    Menu(Bouton::Oui);
    boites = repondeur.Textes();
  });
  ASSERT_EQ(boites.size(), 2);
  EXPECT_EQ(boites[1],
            QString::fromStdString("La copie du jour sauvegardes/" + NomCopieDuJour(AujourdHui()) +
                                   " n'a pu être faite : Erreur E/S 3\nLe travail continue "
                                   "sans la copie du jour."));
  EXPECT_EQ(Emplacement(Octets(Fib()), 2).AnNais, 1950);
  // Said once: the next save says nothing.
  repondeur.Efface();
  Ouvre(1, [&](QDialog*) {
    Tape(Trouve<QLineEdit>(page1(), "Edit5"), "1951");
    Menu(Bouton::Oui);
  });
  EXPECT_EQ(repondeur.Textes(), QStringList({QSauve}));
  EXPECT_EQ(Emplacement(Octets(Fib()), 1).AnNais, 1951);
  const auto journal = LitJournal(LitFichierJournal(Dir() / "FIB.JNL"));
  ASSERT_EQ(journal.size(), 2u);
  // Each of the two saves added an entry, and the second one holds the old and the new value of
  // the year: record 1 went from 1901 to 1951.
  EXPECT_EQ(journal[1].changements.front(), (Changement{"AnNais", "1901", "1951"}));
}

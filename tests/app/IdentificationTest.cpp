// "SAISIE": the four identification dialogs, what reaches the header, and the
// identity shown on the record management screen.

#include <QLabel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "Banc.h"
#include "app/Menu2.h"
#include "app/Menu3.h"
#include "app/Nctr.h"
#include "regles/Regions.h"
#include "app/Unite.h"
#include "kit/Couleurs.h"

namespace fs = std::filesystem;

namespace {
// Reads two bytes low byte first, so a stored 68, 1 gives 68 + 1 * 256 = 324. There is no bounds
// check: o must hold at least at + 2 bytes.
uint16_t U16(const std::vector<unsigned char>& o, int at) {
  return uint16_t(o[at] | o[at + 1] << 8);
}

// Picks an item the way a user does: arrow keys on the closed list.
void Choisit(QComboBox* l, const QString& texte) {
  // An absent text gives -1. The ASSERT then returns from this helper only; the calling test runs
  // on with the failure recorded.
  const int i = l->findText(texte);
  ASSERT_GE(i, 0) << texte.toStdString();
  // The 40-press limit turns a list that ignores the keys into a failed assert below instead of an
  // endless loop. It covers the longest list: from no selection (-1), the 26th region takes 26
  // presses.
  for (int n = 0; l->currentIndex() < i && n < 40; ++n) QTest::keyClick(l, Qt::Key_Down);
  for (int n = 0; l->currentIndex() > i && n < 40; ++n) QTest::keyClick(l, Qt::Key_Up);
  ASSERT_EQ(l->currentIndex(), i);
}

QStringList Items(const QComboBox* l) {
  QStringList t;
  for (int i = 0; i < l->count(); ++i) t << l->itemText(i);
  return t;
}

// Object names in the order a new file opens them. Entry n - 1 is also the dialog that takes the
// nth answer, which the write-failure test relies on.
const QStringList OrdreComplet{"TNRegDlg", "TNDepDlg", "TNSpeDlg",
                               "TNctrDlg", "TFUnite",  "TTMenu3"};
}  // namespace

// Each helper below queues one answer in modal, and the queue is played as the dialogs open during
// Saisie(). A test therefore queues its answers in the order of the dialogs, calls Saisie(), then
// compares the file, etat and the fields of TMenu3.
class IdentificationTest : public Banc {
 protected:
  void Saisie() { Trouve<QPushButton>(ecrans.TMenu2, "Button2")->click(); }
  // Keeps the header slot alone: resize drops whatever follows the first 192 bytes, and would pad
  // a shorter file with zeros.
  std::vector<unsigned char> Entete() {
    auto o = Octets(Dir() / "FIB.DAT");
    o.resize(192);
    return o;
  }
  // The temporary vector lives until the end of the full expression, long enough for DeOctets to
  // read through the pointer.
  FibRec LuEntete() { return FibRec::DeOctets(Entete().data()); }

  // The header of a centre identified up to (not including) what is left at 0.
  void EcritEntete(uint16_t regDep, uint8_t structure, uint16_t centre, uint16_t nbFib = 0) {
    // Fields not given here keep their Initial() value. A region, structure or centre left at 0
    // counts as unknown, and "SAISIE" asks for it.
    FibRec h = Initial();
    h.RegDep = regDep;
    h.StructSoins = structure;
    h.NumCentre = centre;
    h.NumFib = nbFib;
    // A header with a centre also gets its seven units, so the units screen is not expected to
    // open for it.
    if (centre)
      for (float FibRec::*s : SlotsUnites) h.*s = 3.0f;
    EcritFichier(Dir() / "FIB.DAT", h, {});
  }

  // Scripted answer of a list dialog: the list opens with no text; pick t (none when
  // empty), then OK or Annuler. vus receives the list as it opened.
  void Choix(QDialog* dialogue, const char* liste, const QString& t, bool ok,
             QStringList* vus = nullptr) {
    // Captured by value because the handler runs after Choix has returned. vus stays a plain
    // pointer, so its target must outlive the dialog; the fixture's offerts does. The dialog
    // handed in is ignored, and tests check the order through modal.Ouverts().
    modal.Puis([=](QDialog*) {
      auto* l = Trouve<QComboBox>(dialogue, liste);
      // Holds on a second opening in the same test too: the previous pick must not be left
      // showing.
      EXPECT_EQ(l->currentText(), "");
      if (vus) *vus = Items(l);
      if (!t.isEmpty()) Choisit(l, t);
      Trouve(dialogue, ok ? "OKBtn" : "CancelBtn")->click();
    });
  }
  void Region(const QString& t, bool ok = true) { Choix(ecrans.NRegDlg, "CReg", t, ok); }
  // The list on offer depends on the region just answered, so it is recorded in offerts before
  // anything is picked.
  void Departement(const QString& t, bool ok = true) {
    Choix(ecrans.NDepDlg, "CDep", t, ok, &offerts);
  }
  void Structure(const QString& t, bool ok = true) { Choix(ecrans.NSpeDlg, "CSpe", t, ok); }
  void Numero(const QString& t, bool ok = true) {
    // The number goes in key by key, as a user would type it, after checking that the field opens
    // empty and already has the focus.
    modal.Puis([=, this](QDialog* d) {
      auto* u = ecrans.NctrDlg;
      EXPECT_EQ(Trouve<QLineEdit>(u, "NEdit")->text(), "");
      EXPECT_EQ(d->focusWidget(), Trouve<QLineEdit>(u, "NEdit"));
      QTest::keyClicks(Trouve<QLineEdit>(u, "NEdit"), t);
      (ok ? Trouve<QPushButton>(u, "OKBtn") : Trouve<QPushButton>(u, "CancelBtn"))->click();
    });
  }
  // Units: the reference column on every row, then "Sauver".
  void UnitesReference() {
    // Clicking column 3 on rows 1 to 7 gives code 3 for each unit: 3 in etat.UniteCode and 3.0 in
    // the file's unit slots.
    modal.Puis([this](QDialog* d) {
      QTableWidget* g = Trouve<QTableWidget>(ecrans.FUnite, "SUni");
      for (int r = 1; r <= 7; ++r)
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(r, 3)).center());
      Trouve<QPushButton>(ecrans.FUnite, "Button1")->click();
      EXPECT_FALSE(d->isVisible());
    });
  }

  // What the record management screen shows: region, departement, centre, count,
  // structure.
  QStringList Identite() const {
    // The tests compare by position: region, departement, centre, count, structure. Index 2 is the
    // centre number.
    const auto* m = ecrans.TMenu3;
    return {Trouve<QLineEdit>(m, "EReg")->text(), Trouve<QLineEdit>(m, "EDep")->text(),
            Trouve<QLineEdit>(m, "Ectr")->text(), Trouve<QLineEdit>(m, "Efib")->text(),
            Trouve<QLineEdit>(m, "ESpe")->text()};
  }

  // Overwritten at each opening of the departement dialog that Departement() has scripted.
  QStringList offerts;  // the departement list as it opened
};

TEST_F(IdentificationTest, ANewFileAsksRegionDepartementStructureCentreThenUnits) {
  Centre();
  Region("Alsace");
  Departement("68");
  Structure("Endocrinologue libéral");
  Numero("1234");
  UnitesReference();
  Saisie();
  EXPECT_EQ(modal.Ouverts(), OrdreComplet);
  EXPECT_TRUE(repondeur.Vues().empty());

  FibRec attendu = Initial();
  // Region in the high byte, departement in the low one: 256 + 68 = 324.
  attendu.RegDep = 1 * 256 + 68;
  attendu.StructSoins = 2;
  attendu.NumCentre = 1234;
  for (float FibRec::*s : SlotsUnites) attendu.*s = 3.0f;
  const auto o = attendu.EnOctets();
  EXPECT_EQ(Entete(), std::vector<unsigned char>(o.begin(), o.end()));
  // The expected bytes above come from EnOctets itself. This raw read at byte 188 pins the field's
  // offset and byte order independently of it.
  EXPECT_EQ(U16(Entete(), 188), 324);
  // Exactly one slot: identifying a centre adds no record after the header.
  EXPECT_EQ(Octets(Dir() / "FIB.DAT").size(), 192u);

  // In memory the header keeps its identity but not its unit codes.
  EXPECT_EQ(etat.CurFib.NumCentre, 1234);
  // The file holds 3.0 in these slots while the copy in memory holds -1; the codes in use are in
  // etat.UniteCode.
  for (float FibRec::*s : SlotsUnites) EXPECT_EQ(etat.CurFib.*s, -1.0f);
  EXPECT_EQ(etat.UniteCode, (std::array<uint16_t, 7>{3, 3, 3, 3, 3, 3, 3}));

  EXPECT_EQ(Identite(), (QStringList{"Alsace", "68", "1234", "0", "Endocrinologue libéral"}));

  // Everything is known now: straight to the record management screen.
  const auto fichier = Octets(Dir() / "FIB.DAT");
  // No answer is queued for this second pass. Ouverts() keeps growing across calls, hence the full
  // order plus one more TTMenu3.
  Saisie();
  EXPECT_EQ(modal.Ouverts(), OrdreComplet + QStringList{"TTMenu3"});
  EXPECT_EQ(Octets(Dir() / "FIB.DAT"), fichier);
  EXPECT_EQ(Identite()[2], "1234");
}

TEST_F(IdentificationTest, AKnownCentreShowsItsIdentityAndCount) {
  // Departement 101 is the code the Corse list gives to 2A, yet it is shown as stored under region
  // 22: an identity already in the header is not checked against the region's list.
  EcritEntete(22 * 256 + 101, 4, 321, 17);
  Centre();
  Saisie();
  EXPECT_EQ(modal.Ouverts(), QStringList{"TTMenu3"});
  EXPECT_EQ(Identite(),
            (QStringList{"Rhône - Alpes", "101", "321", "17", "Service spécialisé diabète"}));
  // The current record number starts from the header's count.
  EXPECT_EQ(etat.FibCour, 17);
}

// ---- Regions and departements -------------------------------------------------

struct CasDep {
  const char* region;
  // Place of the region in the list, counted from 1.
  int codeRegion;
  const char* offerts;  // the list, blank-separated
  const char* choisi;
  // The value kept in the low byte. Metropolitan numbers stand for themselves ("01" is 1), while
  // 2A and 2B become 101 and 102 and 971 to 974 become 96 to 99, as these would not fit in a byte
  // or are not numbers.
  int codeDep;
};
// GoogleTest finds this by argument-dependent lookup and uses it to name the case in its messages,
// so it must stay in the namespace of CasDep.
void PrintTo(const CasDep& c, std::ostream* os) { *os << c.region << " " << c.choisi; }

class IdentificationDep : public IdentificationTest,
                          public ::testing::WithParamInterface<CasDep> {};

TEST_P(IdentificationDep, TheDepartementListAndCodeFollowTheRegion) {
  const CasDep& c = GetParam();
  // Structure 1 is already given, so that dialog is skipped. The centre is still 0, so its number
  // is asked without a scripted answer; nothing below depends on it.
  EcritEntete(0, 1, 0);
  Centre();
  Region(QString::fromUtf8(c.region));
  Departement(c.choisi);
  Saisie();
  // Comparing whole lists checks the order and the absence of extra entries as well as the
  // contents.
  EXPECT_EQ(offerts, QString(c.offerts).split(' '));
  // For Réunion: 26 * 256 + 99 = 6755.
  EXPECT_EQ(U16(Entete(), 188), c.codeRegion * 256 + c.codeDep);
  EXPECT_EQ(etat.RegCode, c.codeRegion);
  EXPECT_EQ(etat.DepCode, c.codeDep);
  EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "EReg")->text(), QString::fromUtf8(c.region));
  // The screen shows the stored code and not the label picked: "01" appears as 1, "974" as 99.
  EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "EDep")->text(), QString::number(c.codeDep));
}

INSTANTIATE_TEST_SUITE_P(
    Table, IdentificationDep,
    ::testing::Values(
        CasDep{"Corse", 8, "2A 2B", "2B", 102}, CasDep{"Corse", 8, "2A 2B", "2A", 101},
        CasDep{"Réunion", 26, "974", "974", 99}, CasDep{"Gouadeloupe", 24, "971", "971", 96},
        CasDep{"Martinique", 25, "972", "972", 97}, CasDep{"Guyane", 23, "973", "973", 98},
        CasDep{"Alsace", 1, "67 68", "67", 67},
        CasDep{"Rhône - Alpes", 22, "01 07 26 38 42 69 73 74", "01", 1},
        CasDep{"Ile de France", 10, "75 77 78 91 92 93 94 95", "95", 95},
        CasDep{"Midi - Pyrénées", 14, "09 12 31 32 46 65 81 82", "09", 9},
        CasDep{"Provence - Alpes - Côte d'Azur", 21, "04 05 06 13 83 84", "84", 84}));

TEST_F(IdentificationTest, CorseAndTwoBStore2150) {
  Centre();
  Region("Corse");
  Departement("2B");
  Saisie();
  // 8 * 256 + 102 = 2150.
  EXPECT_EQ(U16(Entete(), 188), 2150);
  EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "EReg")->text(), "Corse");
  EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "EDep")->text(), "102");
}

TEST_F(IdentificationTest, CancellingTheRegionLeavesItAtZeroAndOffersNoDepartement) {
  Centre();
  // A text set beforehand makes the difference visible: with no region the name field is left
  // alone, while the departement field is rewritten to "0".
  Trouve<QLineEdit>(ecrans.TMenu3, "EReg")->setText("Lorraine");
  Region("", false);
  // An empty text picks nothing, but the handler still records the list, and OK without a choice
  // stores nothing.
  Departement("");
  Saisie();
  // Without a centre number no units are asked.
  EXPECT_EQ(modal.Ouverts(),
            (QStringList{"TNRegDlg", "TNDepDlg", "TNSpeDlg", "TNctrDlg", "TTMenu3"}));
  EXPECT_TRUE(offerts.isEmpty());
  EXPECT_EQ(LuEntete(), Initial());  // nothing given, nothing written
  EXPECT_EQ(etat.RegCode, 0);
  EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "EDep")->text(), "0");
  EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "EReg")->text(), "Lorraine");
  // The next "SAISIE" asks again.
  Saisie();
  // The first pass opened five windows, indexes 0 to 4, so index 5 is the first of the second
  // pass.
  EXPECT_EQ(modal.Ouverts().mid(5, 1), QStringList{"TNRegDlg"});
}

TEST_F(IdentificationTest, AChoiceCountsWhicheverButtonCloses) {
  Centre();
  // The item is picked, then Annuler is clicked: the pick itself is what stores the answer.
  Region("Bretagne", false);
  Departement("29", false);
  Structure("Autre spécialiste libéral", false);
  Saisie();
  const FibRec h = LuEntete();
  EXPECT_EQ(h.RegDep, 5 * 256 + 29);
  EXPECT_EQ(h.StructSoins, 3);
  EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "ESpe")->text(), "Autre spécialiste libéral");
}

TEST_F(IdentificationTest, EachStructureStoresItsCodeAndShowsItsShortName) {
  // The last two differ from the texts of the list, which end in "(hopital ou clinique)".
  const char* courts[] = {"Généraliste", "Endocrinologue libéral", "Autre spécialiste libéral",
                          "Service spécialisé diabète", "Service non spécialisé diabète"};
  Centre();
  for (int s = 1; s <= 5; ++s) {
    // Putting the structure back to 0 in the file makes the next "SAISIE" ask for it again; the
    // header is read from disk each time. Region, departement and centre are filled in so that no
    // other dialog comes up.
    EcritEntete(1 * 256 + 67, 0, 10);
    // Item s - 1 must store code s: the second item gives 2.
    Structure(Trouve<QComboBox>(ecrans.NSpeDlg, "CSpe")->itemText(s - 1));
    Saisie();
    EXPECT_EQ(LuEntete().StructSoins, s);
    EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "ESpe")->text(), QString::fromUtf8(courts[s - 1]));
  }
  EXPECT_EQ(modal.Ouverts().count("TNSpeDlg"), 5);
}

TEST_F(IdentificationTest, AStructureOutsideOneToFiveLeavesTheNameAsItWas) {
  // 9 is no valid structure but is not 0 either, so it counts as answered and the dialog does not
  // open.
  EcritEntete(1 * 256 + 67, 9, 10);
  Centre();
  Trouve<QLineEdit>(ecrans.TMenu3, "ESpe")->setText("avant");
  Trouve<QLineEdit>(ecrans.TMenu3, "EReg")->setText("avant");
  Saisie();
  EXPECT_EQ(modal.Ouverts(), QStringList{"TTMenu3"});
  EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "ESpe")->text(), "avant");
  EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "EReg")->text(), "Alsace");
}

// ---- Centre number ---------------------------------------------------------------

struct CasNumero {
  const char* tape;
  bool ok;
  uint16_t stocke;  // 0: nothing stored, asked again
};
// The quotes make leading blanks and an empty input visible in the test's messages.
void PrintTo(const CasNumero& c, std::ostream* os) {
  *os << '"' << c.tape << '"' << (c.ok ? " OK" : " Annuler");
}

class IdentificationNumero : public IdentificationTest,
                             public ::testing::WithParamInterface<CasNumero> {};

TEST_P(IdentificationNumero, TheCentreNumberIsReadFromTheFirstFourCharacters) {
  const CasNumero& c = GetParam();
  // Region, departement and structure are known, which makes the number dialog the first to open.
  EcritEntete(1 * 256 + 67, 1, 0);
  Centre();
  Numero(c.tape, c.ok);
  Saisie();
  EXPECT_EQ(LuEntete().NumCentre, c.stocke);
  EXPECT_EQ(etat.CtrCour, c.stocke);
  EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "Ectr")->text(), QString::number(c.stocke));
  if (c.stocke) {
    // A stored number leads on to the units screen, and the second pass then has nothing left to
    // ask.
    EXPECT_EQ(modal.Ouverts(), (QStringList{"TNctrDlg", "TFUnite", "TTMenu3"}));
    Saisie();
    EXPECT_EQ(modal.Ouverts().mid(3), QStringList{"TTMenu3"});
  } else {
    EXPECT_EQ(modal.Ouverts(), (QStringList{"TNctrDlg", "TTMenu3"}));
    // The rest of the header must be untouched as well: no number means no units written either.
    EXPECT_EQ(LuEntete(), [] {
      FibRec h = Initial();
      h.RegDep = 1 * 256 + 67;
      h.StructSoins = 1;
      return h;
    }());
    Saisie();
    EXPECT_EQ(modal.Ouverts().mid(2, 1), QStringList{"TNctrDlg"});
  }
}

// "  123456" is cut to "  12" and gives 12. "-5" wraps in 16 bits to 65536 - 5 = 65531. "12a"
// gives 0 and not 12, because one bad character rejects the whole text. Annuler drops the typed
// 77, unlike a pick in the lists.
INSTANTIATE_TEST_SUITE_P(Table, IdentificationNumero,
                         ::testing::Values(CasNumero{"12345", true, 1234},
                                           CasNumero{"12a", true, 0}, CasNumero{" 42", true, 42},
                                           CasNumero{"-5", true, 65531}, CasNumero{"7", true, 7},
                                           CasNumero{"  123456", true, 12}, CasNumero{"", true, 0},
                                           CasNumero{"77", false, 0}));

// ---- Failures ----------------------------------------------------------------------

TEST_F(IdentificationTest, AHeaderThatCannotBeOpenedReports103AndShowsNoScreen) {
  Centre();
  // Removed only after Centre(), so that it is "SAISIE" that meets the missing file. The last
  // check makes sure it does not create a new one.
  fs::remove(Dir() / "FIB.DAT");
  Saisie();
  ASSERT_EQ(repondeur.Vues().size(), 1u);
  EXPECT_EQ(repondeur.Vues()[0].genre, Genre::Erreur);
  EXPECT_EQ(repondeur.Vues()[0].texte, "Erreur E/S 103");
  EXPECT_TRUE(modal.Ouverts().isEmpty());
  EXPECT_FALSE(fs::exists(Dir() / "FIB.DAT"));
}

class IdentificationPanne : public IdentificationTest, public ::testing::WithParamInterface<int> {};

// The Nth answer's write fails: the answers before it stay in the header, nothing
// after it is asked, and the next "SAISIE" asks from the failed answer on.
TEST_P(IdentificationPanne, AWriteFailureKeepsTheAnswersWrittenBefore) {
  const int n = GetParam();
  Centre();
  // Set after Centre(), so the count covers the writes of the answers: 1 region, 2 departement, 3
  // structure, 4 centre number.
  etat.Fichier.FixePanne({.ecriture = n});
  Region("Corse");
  Departement("2B");
  Structure("Autre spécialiste libéral");
  Numero("55");
  Saisie();
  EXPECT_EQ(repondeur.Textes(), QStringList{"Disque plein"});
  // With n = 4 the units screen has opened too, hence five names; TTMenu3 is reached in none of
  // the cases.
  EXPECT_EQ(modal.Ouverts(), OrdreComplet.mid(0, n == 4 ? 5 : n));

  FibRec attendu = Initial();
  // The region is written on its own first, with departement 0 (2048); the departement then
  // completes it to 2150. With n = 4 the number and the units are still those of Initial().
  if (n > 1) attendu.RegDep = 8 * 256;
  if (n > 2) attendu.RegDep = 2150;
  if (n > 3) attendu.StructSoins = 3;
  EXPECT_EQ(LuEntete(), attendu);

  ScriptModal encore;  // the answers not asked stay unused
  Saisie();
  // The new script starts with an empty list, so value(0) is the first dialog of this second pass.
  // If none opened, value() gives an empty string and the comparison fails cleanly.
  EXPECT_EQ(encore.Ouverts().value(0), OrdreComplet[n - 1]);
}

INSTANTIATE_TEST_SUITE_P(ReponseN, IdentificationPanne, ::testing::Values(1, 2, 3, 4));

// ---- The dialogs themselves ------------------------------------------------------

// The drop-down lists are aqua closed and open; open, the region list shows 22
// of its 26 lines.
TEST_F(IdentificationTest, TheDropDownListsAreAquaClosedAndOpen) {
  const struct {
    QDialog* dialogue;
    const char* liste;
    int lignes;
  } listes[] = {
      {ecrans.NRegDlg, "CReg", 22},
      {ecrans.NDepDlg, "CDep", 9},
      {ecrans.NSpeDlg, "CSpe", 5},
  };
  // Filled by hand, as no "SAISIE" has run to propose a region's list. It needs more entries than
  // the nine lines shown for the limit to be tested.
  ecrans.NDepDlg->Propose(DepartementsDe(10) + DepartementsDe(14));  // 16 departements
  for (const auto& l : listes) {
    SCOPED_TRACE(l.liste);
    l.dialogue->show();
    auto* c = Trouve<QComboBox>(l.dialogue, l.liste);
    // Without a selection no text or highlight can cover the sampled pixels.
    c->setCurrentIndex(-1);
    const QImage ferme = c->grab().toImage();
    for (const QPoint p : {QPoint(4, 4), QPoint(c->width() / 2, c->height() - 4)})
      EXPECT_EQ(ferme.pixelColor(p), Couleur::Aqua) << "closed at " << p.x() << "," << p.y();

    c->showPopup();
    QAbstractItemView* v = c->view();
    ASSERT_TRUE(v->isVisible());
    const int haut = v->viewport()->height();
    // Probing just inside the top and bottom edges shows which rows fill the popup: 22 lines means
    // row 0 at the top and row 21 at the bottom.
    EXPECT_EQ(v->indexAt(QPoint(4, 2)).row(), 0);
    EXPECT_EQ(v->indexAt(QPoint(4, haut - 2)).row(), l.lignes - 1);
    const QImage ouvert = v->viewport()->grab().toImage();
    // Near the right edge, away from the item texts.
    EXPECT_EQ(ouvert.pixelColor(ouvert.width() - 3, haut - 2), Couleur::Aqua) << "open";
    c->hidePopup();
    l.dialogue->hide();
  }
}

TEST_F(IdentificationTest, TheDialogsHaveTheirLayout) {
  struct Cas {
    QDialog* d;
    const char* titre;
    QSize taille;
    QLabel* label;
    QPoint posLabel;
    const char* texteLabel;
    QWidget* saisie;
    QRect geomSaisie;  // height: the list's own
    // 0 leaves the check out: the number dialog has no list, and no limit is stated for the five
    // structures.
    int lignes;        // lines shown when the list is open
    QPushButton* ok;
    QPushButton* annuler;
    QPoint posOk, posAnnuler;
  };
  auto* r = ecrans.NRegDlg;
  auto* d = ecrans.NDepDlg;
  auto* s = ecrans.NSpeDlg;
  auto* c = ecrans.NctrDlg;
  const Cas cas[] = {
      {ecrans.NRegDlg,
       "Région",
       {267, 134},
       Trouve<QLabel>(r, "Label1"),
       {8, 9},
       "Choisir une Région :",
       Trouve<QComboBox>(r, "CReg"),
       {16, 32, 233, 21},
       22,
       Trouve<QPushButton>(r, "OKBtn"),
       Trouve<QPushButton>(r, "CancelBtn"),
       {26, 99},
       {160, 99}},
      {ecrans.NDepDlg,
       "Département",
       {238, 139},
       Trouve<QLabel>(d, "Label1"),
       {8, 17},
       "Choisir un Département :",
       Trouve<QComboBox>(d, "CDep"),
       {48, 40, 145, 21},
       9,
       Trouve<QPushButton>(d, "OKBtn"),
       Trouve<QPushButton>(d, "CancelBtn"),
       {26, 99},
       {136, 99}},
      {ecrans.NSpeDlg,
       "Structure de soins",
       {352, 136},
       Trouve<QLabel>(s, "Label1"),
       {8, 17},
       "Choisir une Structure :",
       Trouve<QComboBox>(s, "CSpe"),
       {8, 40, 337, 21},
       0,
       Trouve<QPushButton>(s, "OKBtn"),
       Trouve<QPushButton>(s, "CancelBtn"),
       {50, 99},
       {208, 99}},
      {ecrans.NctrDlg,
       "Numéro de Centre",
       {238, 95},
       Trouve<QLabel>(c, "Label1"),
       {8, 9},
       "Indiquez votre numéro de centre :",
       Trouve<QLineEdit>(c, "NEdit"),
       {8, 27, 220, 20},
       0,
       Trouve<QPushButton>(c, "OKBtn"),
       Trouve<QPushButton>(c, "CancelBtn"),
       {66, 59},
       {152, 59}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.titre);
    EXPECT_EQ(k.d->windowTitle(), QString::fromUtf8(k.titre));
    EXPECT_EQ(k.d->size(), k.taille);
    EXPECT_TRUE(k.d->windowFlags().testFlag(Qt::Dialog));
    EXPECT_EQ(k.d->font().family(), "MS Sans Serif");
    EXPECT_TRUE(k.d->font().bold());
    EXPECT_EQ(k.d->font().pixelSize(), 11);
    EXPECT_EQ(k.d->palette().color(QPalette::WindowText), Couleur::Noir);
    EXPECT_EQ(k.label->text(), QString::fromUtf8(k.texteLabel));
    EXPECT_EQ(k.label->pos(), k.posLabel);
    EXPECT_EQ(k.saisie->pos(), k.geomSaisie.topLeft());
    EXPECT_EQ(k.saisie->width(), k.geomSaisie.width());
    // Three dialogs hold a list and the fourth a line edit. For a list only position and width are
    // compared above; the line edit has its full size checked.
    if (auto* l = qobject_cast<QComboBox*>(k.saisie)) {
      EXPECT_FALSE(l->isEditable());  // only its items
      EXPECT_EQ(Fond(l), Couleur::Aqua);
      if (k.lignes) {
        EXPECT_EQ(l->maxVisibleItems(), k.lignes);
      }
    } else {
      EXPECT_EQ(k.saisie->size(), k.geomSaisie.size());
    }
    EXPECT_EQ(k.ok->geometry(), QRect(k.posOk, QSize(77, 27)));
    EXPECT_EQ(k.annuler->geometry(), QRect(k.posAnnuler, QSize(77, 27)));
    EXPECT_EQ(k.ok->text(), "OK");
    EXPECT_EQ(k.annuler->text(), "Annuler");
    // Centred on the display; both buttons close.
    for (QPushButton* b : {k.ok, k.annuler}) {
      // Shown again for each button, since the previous click closed it.
      k.d->show();
      // The bench display is 640 x 480. The region dialog, 267 x 134, lands at (186, 173), the
      // halves rounded down.
      EXPECT_EQ(k.d->pos(), QPoint((640 - k.taille.width()) / 2, (480 - k.taille.height()) / 2));
      b->click();
      EXPECT_FALSE(k.d->isVisible());
    }
  }
}

TEST_F(IdentificationTest, TheListsHoldTheRegionsAndStructuresInOrder) {
  const QStringList regions{"Alsace",
                            "Aquitaine",
                            "Auvergne",
                            "Bourgogne",
                            "Bretagne",
                            "Centre",
                            "Champagne - Ardennes",
                            "Corse",
                            "Franche Comté",
                            "Ile de France",
                            "Languedoc - Roussillon",
                            "Limousin",
                            "Lorraine",
                            "Midi - Pyrénées",
                            "Nord - Pas de Calais",
                            "Basse Normandie",
                            "Haute Normandie",
                            "Pays de Loire",
                            "Picardie",
                            "Poitou - Charentes",
                            "Provence - Alpes - Côte d'Azur",
                            "Rhône - Alpes",
                            "Guyane",
                            "Gouadeloupe",
                            "Martinique",
                            "Réunion"};
  EXPECT_EQ(Items(Trouve<QComboBox>(ecrans.NRegDlg, "CReg")), regions);
  EXPECT_EQ(Items(Trouve<QComboBox>(ecrans.NSpeDlg, "CSpe")),
            (QStringList{"Généraliste", "Endocrinologue libéral", "Autre spécialiste libéral",
                         "Service spécialisé diabète (hopital ou clinique)",
                         "Service non spécialisé diabète (hopital ou clinique)"}));
  // Each region's code is its place in the list.
  Centre();
  // Structure and centre are given, and the departement is left unanswered, so the low byte stays
  // 0: Réunion, at index 25, stores 26 * 256 = 6656.
  for (int i = 0; i < regions.size(); ++i) {
    EcritEntete(0, 1, 5);
    Region(regions[i], false);
    Saisie();
    EXPECT_EQ(LuEntete().RegDep, (i + 1) * 256) << regions[i].toStdString();
    EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "EReg")->text(), regions[i]);
  }
}

TEST_F(IdentificationTest, FillingTheListsFromTheProgramIsNoChoice) {
  // Only the user's pick is a choice: emptying or refilling the lists runs nothing.
  Centre();
  modal.Puis([this](QDialog*) {
    auto* u = ecrans.NRegDlg;
    // In Qt, setCurrentIndex emits currentIndexChanged but not activated, which is kept for the
    // user's picks. Index 7 is Corse: taken as a choice, it would have set RegCode to 8.
    Trouve<QComboBox>(u, "CReg")->setCurrentIndex(7);
    Trouve<QPushButton>(u, "OKBtn")->click();
  });
  Saisie();
  EXPECT_EQ(etat.RegCode, 0);
  EXPECT_EQ(LuEntete(), Initial());
}

// Escape is the Annuler of each dialog: it closes it, a choice already made counts,
// the centre number typed does not.
TEST_F(IdentificationTest, EscapeAnswersAnnulerInEachDialog) {
  Centre();
  // pick runs once the dialog is open and is copied into the handler, which outlives this call.
  auto echap = [this](auto pick) {
    modal.Puis([=](QDialog* d) {
      pick();
      // Sent to the control that has the focus, so Escape has to get from the list or the number
      // field to the dialog, as it does for a user.
      QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape);
      EXPECT_FALSE(d->isVisible());
      EXPECT_EQ(d->result(), QDialog::Rejected);
    });
  };
  echap([this] { Choisit(Trouve<QComboBox>(ecrans.NRegDlg, "CReg"), "Bretagne"); });
  echap([this] { Choisit(Trouve<QComboBox>(ecrans.NDepDlg, "CDep"), "35"); });
  echap([this] { Choisit(Trouve<QComboBox>(ecrans.NSpeDlg, "CSpe"), "Généraliste"); });
  echap([this] { QTest::keyClicks(Trouve<QLineEdit>(ecrans.NctrDlg, "NEdit"), "55"); });
  Saisie();
  // TFUnite is absent because the typed 55 was dropped: without a centre number no units are
  // asked.
  EXPECT_EQ(modal.Ouverts(),
            (QStringList{"TNRegDlg", "TNDepDlg", "TNSpeDlg", "TNctrDlg", "TTMenu3"}));
  const FibRec h = LuEntete();
  EXPECT_EQ(h.RegDep, 5 * 256 + 35);
  EXPECT_EQ(h.StructSoins, 1);
  EXPECT_EQ(h.NumCentre, 0);
  EXPECT_EQ(etat.CtrCour, 0);
}

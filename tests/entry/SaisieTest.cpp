// Bad input through every entry box of both pages, typed or pasted, whatever the
// boxes' typing filter keeps: the program's message or a plain one, never a crash,
// never a damaged file, and what the box took still on the page.

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "Banc.h"
#include "app/Menu3.h"
#include "entry/Saisie1.h"
#include "entry/Saisie2.h"
#include "kit/Panneau.h"

namespace fs = std::filesystem;

namespace {

struct Entree {
  QString texte;
  bool colle;  // pasted rather than typed
};

const Entree Entrees[] = {
    {"abc", false},
    {"12a", false},
    {"-", false},
    {"+", false},
    {"-5", false},
    {"+7", false},
    {"99999", false},
    {"2147483648", false},
    {"-2147483649", false},
    {"$FF", false},
    {"$", false},
    {"$G1", false},
    {"1e400", false},
    {"1.5", false},
    {"1,5", false},
    {"..", false},
    {"é", false},
    {"€", false},
    {"ÿ", false},
    {"  ", false},
    {"0x1F", false},
    {"١٢", false},
    {"１２", false},
    {"'%s%n", false},
    {"12\n34", true},
    {"\t5", true},
    {QString("a") + QChar(1) + QChar(0x7f), true},
    {"a\r\nb", true},
    {QString(300, u'9'), true},
    {QString("7") + QChar(0) + "8", true},
};

const char* const BandesPage1[] = {"Panel23", "Panel22", "Panel24", "Panel25",
                                   "Panel26", "Panel27", "Panel28", "Panel29"};
const char* const BandesPage2[] = {"Panel13", "Panel15", "Panel16", "Panel17", "Panel18"};

// Typed key by key, accented and other non-ASCII characters included.
void Tape(QWidget* boite, const QString& texte) {
  for (QChar c : texte) {
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
      QTest::keyClick(boite, char(c.unicode()));
    } else {
      QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(boite, &appui);
      QApplication::sendEvent(boite, &relache);
    }
  }
}

std::vector<unsigned char> Slot(const std::vector<unsigned char>& o, long n) {
  return {o.begin() + n * 192, o.begin() + (n + 1) * 192};
}

class Saisie : public Banc {
 protected:
  // Record 1 (a woman's, nothing to report) open on page 1, page 2 on top when
  // the box is there; the input into the box; every band of its page clicked;
  // "Menu" / "Oui".
  void Essaie(const QString& nomBoite, bool page2, const Entree& e) {
    SCOPED_TRACE(testing::Message() << nomBoite.toStdString() << " <- " << e.texte.toStdString()
                                    << (e.colle ? " (pasted)" : ""));
    const auto avant = Octets(Fib());
    repondeur.Efface();
    TFIB1* p1 = ecrans.FIB1;
    TFIB2* p2 = ecrans.FIB2;
    QString pris;
    bool refusee = false;
    modal.Puis([](QDialog* choix) {
      Trouve<QLineEdit>(choix, "NEdit")->setText("1");
      Trouve(choix, "OKBtn")->click();
    });
    modal.Puis([&](QDialog*) {
      QWidget* page = page2 ? static_cast<QWidget*>(p2) : p1;
      if (page2) Trouve(p1, "BitBtn1")->click();  // "SUITE"
      auto* boite = page->findChild<QLineEdit*>(nomBoite);
      ASSERT_NE(boite, nullptr);
      boite->setFocus();
      boite->selectAll();
      QTest::keyClick(boite, Qt::Key_Delete);
      if (e.colle) {
        QApplication::clipboard()->setText(e.texte);
        QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
      } else {
        Tape(boite, e.texte);
      }
      pris = boite->text();
      if (e.colle && !pris.isEmpty()) ++collesPris_;
      for (const char* b : page2 ? std::span<const char* const>(BandesPage2)
                                 : std::span<const char* const>(BandesPage1))
        QTest::mouseClick(Trouve<Panneau>(page, b), Qt::LeftButton);
      EXPECT_EQ(boite->text(), pris) << "the checks changed the box";
      if (page2) Trouve(p2, "BitBtn1")->click();  // "DEBUT"
      repondeur.Repond(Bouton::Oui);
      Trouve(p1, "BitBtn11")->click();  // "Menu"
      refusee = p1->isVisible();
      if (refusee) {
        EXPECT_EQ(boite->text(), pris) << "what was typed left the page";
        boite->clear();  // corrected, the page can be left
        repondeur.Repond(Bouton::Non);
        Trouve(p1, "BitBtn11")->click();
      }
    });
    Trouve(ecrans.TMenu3, "BModif")->click();

    for (const BoiteVue& v : repondeur.Vues()) {
      EXPECT_FALSE(v.texte.trimmed().isEmpty());
      if (v.genre == Genre::Erreur && v.texte.endsWith("n'est pas une valeur entière correcte")) {
        EXPECT_TRUE(refusee) << "a conversion failure that saved";
      }
    }
    // The file: the same size, the header and the other record as before, and the
    // record saved as the program holds it.
    const auto apres = Octets(Fib());
    ASSERT_EQ(apres.size(), avant.size());
    EXPECT_EQ(Slot(apres, 0), Slot(avant, 0));
    EXPECT_EQ(Slot(apres, 2), Slot(avant, 2));
    if (refusee) EXPECT_EQ(Slot(apres, 1), Slot(avant, 1));
    else EXPECT_EQ(Emplacement(apres, 1), etat.CurFib);
    EXPECT_FALSE(etat.Fichier.Ouvert());
    EXPECT_EQ(etat.FibCour, 2);
    ++essais_;
  }
  int essais_ = 0;
  int collesPris_ = 0;  // pastes of which the box kept something
};

TEST_F(Saisie, BadInputInEveryBoxOfBothPagesLeavesTheFileWholeAndTheTextOnThePage) {
  FibRec f = AvecExamens(FicheSansRemarque(1, 0));
  f.Sexe = 2;
  PrepareIdentifie(EnteteCentre(Centre42, 2, 3, 11 * 256 + 34), {f, FicheNumero(2, 1)});
  int boites = 0;
  for (bool page2 : {false, true}) {
    QWidget* page = page2 ? static_cast<QWidget*>(ecrans.FIB2) : ecrans.FIB1;
    QStringList noms;
    for (QLineEdit* b : page->findChildren<QLineEdit*>())
      if (!b->isReadOnly() && b->window() == page && !b->objectName().isEmpty())
        noms << b->objectName();
    for (const QString& nom : noms) {
      ++boites;
      for (const Entree& e : Entrees) {
        // Each input starts again from the stored record.
        PrepareIdentifie(EnteteCentre(Centre42, 2, 3, 11 * 256 + 34), {f, FicheNumero(2, 1)});
        Essaie(nom, page2, e);
        if (HasFatalFailure()) return;
      }
    }
  }
  EXPECT_GE(boites, 40);
  EXPECT_GT(collesPris_, boites);  // the pastes reached the boxes
  EXPECT_EQ(essais_, boites * int(std::size(Entrees)));
  std::printf("[ %d boxes x %zu inputs = %d bad inputs tried ]\n", boites, std::size(Entrees),
              essais_);
}

// The decimal boxes of each page: body measurements, laboratory values, acuities.
const char* const Decimales1[] = {"MaskEdit7",  "MaskEdit6",  "MaskEdit5",  "MaskEdit4",
                                  "MaskEdit13", "MaskEdit14", "MaskEdit15", "MaskEdit16",
                                  "MaskEdit17", "MaskEdit18", "MaskEdit11", "MaskEdit12",
                                  "MaskEdit10"};
const char* const Decimales2[] = {"Edit1", "Edit2"};

// French staff type "9,5": in every decimal box of both pages a comma typed or
// pasted is the decimal point; the other boxes keep what was typed.
TEST_F(Saisie, ACommaInADecimalBoxIsThePointAndOnlyThere) {
  Centre();
  int decimales = 0, autres = 0;
  for (bool page2 : {false, true}) {
    QWidget* page = page2 ? static_cast<QWidget*>(ecrans.FIB2) : ecrans.FIB1;
    const std::span<const char* const> noms =
        page2 ? std::span<const char* const>(Decimales2) : std::span<const char* const>(Decimales1);
    for (QLineEdit* b : page->findChildren<QLineEdit*>()) {
      if (b->window() != page || b->isReadOnly() || !b->inputMask().isEmpty() ||
          b->objectName() == "Edit3" && !page2)
        continue;  // the date's mask and the initial take no comma at all
      SCOPED_TRACE(b->objectName().toStdString());
      const bool decimale = std::find(noms.begin(), noms.end(), b->objectName()) != noms.end();
      (decimale ? decimales : autres)++;
      // A comma alone fits every box's length; a decimal box takes "1,5" whole.
      for (const char* t : {",", "1,5"}) {
        if (!decimale && std::string_view(t) != ",") continue;
        const QString attendu = decimale ? QString(t).replace(',', '.') : QString(t);
        b->clear();
        Tape(b, t);
        EXPECT_EQ(b->text(), attendu);
        b->clear();
        QApplication::clipboard()->setText(t);
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b->text(), attendu) << "pasted";
      }
      b->clear();
    }
  }
  EXPECT_EQ(decimales, 15);
  EXPECT_GE(autres, 25);
}

// What such a box stores once checked: the value typed, not 0.0; a whole-number
// box still gives its conversion message.
TEST_F(Saisie, ADecimalTypedWithACommaIsStoredAsTyped) {
  Centre();
  etat.UniteCode.fill(3);
  etat.CurFib = Initial();
  TFIB1* p1 = ecrans.FIB1;
  TFIB2* p2 = ecrans.FIB2;
  p1->show();
  Tape(Trouve<QLineEdit>(p1, "MaskEdit14"), "9,5");
  Tape(Trouve<QLineEdit>(p1, "MaskEdit6"), "1,8");
  QTest::mouseClick(Trouve<Panneau>(p1, "Panel28"), Qt::LeftButton);
  EXPECT_EQ(etat.CurFib.HbA1c, 9.5f);
  EXPECT_EQ(etat.CurFib.Taille, 180);
  p2->show();
  Tape(Trouve<QLineEdit>(p2, "Edit1"), "0,7");
  QTest::mouseClick(Trouve<Panneau>(p2, "Panel15"), Qt::LeftButton);
  EXPECT_EQ(etat.CurFib.ODAcuite, 1);
  repondeur.Efface();
  Tape(Trouve<QLineEdit>(p1, "Edit10"), "1,");
  QTest::mouseClick(Trouve<Panneau>(p1, "Panel25"), Qt::LeftButton);
  EXPECT_EQ(VuesDe(repondeur),
            std::vector<VueBoite>{Err("'1,' n'est pas une valeur entière correcte")});
}

}  // namespace

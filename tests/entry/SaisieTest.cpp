// Bad input through every entry box of both pages, typed or pasted, whatever the
// boxes' typing filter keeps: the program's message or a plain one, never a crash,
// never a damaged file, and what the box took still on the page. Stored values no
// box can show exactly, kept as they are unless the user changes their box.

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <limits>
#include <span>
#include <string_view>

#include "Banc.h"
#include "app/Menu3.h"
#include "entry/Saisie1.h"
#include "entry/Saisie2.h"
#include "kit/Panneau.h"
#include "regles/Champs.h"
#include "regles/Controles.h"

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
          (b->objectName() == "Edit3" && !page2))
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

// ------------------------------------------------ what the user did not touch

// Every text box of both pages and the field it shows.
struct BoiteChamp {
  bool page2;
  const char* boite;
  const char* champ;
};
const BoiteChamp BoitesChamps[] = {
    {false, "MaskEdit19", "DateFib"},
    {false, "Edit3", "InitNom"},
    {false, "Edit4", "MoisNais"},
    {false, "Edit5", "AnNais"},
    {false, "MaskEdit1", "AnDiab"},
    {false, "Edit1", "AnCompr"},
    {false, "Edit2", "AnInsul"},
    {false, "Edit9", "GrossNormal"},
    {false, "Edit8", "GrossFC"},
    {false, "Edit7", "GrossMalf"},
    {false, "Edit6", "GrossMort"},
    {false, "Edit10", "NbCig"},
    {false, "Edit11", "AlcoolSem"},
    {false, "MaskEdit2", "GlycSem"},
    {false, "MaskEdit3", "UrineSem"},
    {false, "MaskEdit7", "Poids"},
    {false, "MaskEdit6", "Taille"},
    {false, "MaskEdit5", "TourTaille"},
    {false, "MaskEdit4", "TourHanches"},
    {false, "MaskEdit8", "TASyst"},
    {false, "MaskEdit9", "TADiast"},
    {false, "MaskEdit13", "GlyJeun"},
    {false, "MaskEdit14", "HbA1c"},
    {false, "MaskEdit15", "Fructosamine"},
    {false, "MaskEdit16", "Creatinine"},
    {false, "MaskEdit17", "Microalb"},
    {false, "MaskEdit18", "Proteinurie"},
    {false, "MaskEdit11", "Cholesterol"},
    {false, "MaskEdit12", "HDL"},
    {false, "MaskEdit10", "Triglycerides"},
    {true, "Edit1", "ODAcuite"},
    {true, "Edit2", "OGAcuite"},
    {true, "Edit3", "NbHypo"},
    {true, "Edit4", "NbHyper"},
    {true, "Edit5", "JHosp"},
    {true, "Edit6", "JHorsHosp"},
    {true, "Edit7", "InjAvant"},
    {true, "Edit8", "InjApres"},
    {true, "MaskEdit1", "AnBiguan"},
    {true, "MaskEdit2", "AnSulfam"},
    {true, "MaskEdit3", "AnInibGluco"},
    {true, "Edit9", "AnThiazo"},
};

const Champ& ChampNomme(std::string_view nom) {
  for (const Champ& c : ChampsFib())
    if (nom == c.nom) return c;
  throw std::logic_error("no such field");
}

std::vector<unsigned char> Reel(float v) {
  const auto b = std::bit_cast<std::array<unsigned char, 4>>(v);
  return {b.begin(), b.end()};
}
std::vector<unsigned char> Bits(uint32_t v) { return Reel(std::bit_cast<float>(v)); }
std::vector<unsigned char> Mot(int16_t v) {
  return {static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>((v >> 8) & 0xFF)};
}
// A literal's bytes, zero bytes inside included.
template <std::size_t N>
std::vector<unsigned char> Texte(const char (&t)[N]) {
  return {t, t + N - 1};
}

// Stored values the boxes cannot show exactly or that lie past what a box takes,
// by the way their field is held: the field's bytes.
std::vector<std::vector<unsigned char>> Malcommodes(Sorte s) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  switch (s) {
    case Sorte::Reel:
      return {Reel(29.999998f),
              Reel(600.004f),  // shown 600.00, within the range; stored, past it
              Reel(0.005f),     Reel(-0.0f),
              Reel(inf),        Reel(-inf),
              Bits(0x7FC00000), Bits(0xFFC12345),  // quiet NaNs
              Bits(0x7F800001),                    // a signalling NaN
              Reel(1e30f),      Reel(std::numeric_limits<float>::max()),
              Reel(1e-45f),     Reel(-1.0000001f)};
    case Sorte::Entier16: return {Mot(-32768), Mot(32767), Mot(-2), Mot(1), Mot(0)};
    case Sorte::Octet: return {{254}, {200}, {0}, {13}};
    case Sorte::Car: return {{'a'}, {0x81}, {0x01}, {0x7F}, {0xFF}, {'\n'}, {'9'}};
    case Sorte::Texte:
      return {Texte("1998-04-01"), Texte("\x01\x7f/\x81\x9d/\xff\xa0\t\n"), Texte("31/02/99xx"),
              Texte("05/3\0/2026"), Texte("ab\0\0\0\0\0\0\0\0")};
    default: return {};
  }
}

// What the user types into a box of each kind (within the shortest typing limit), and
// the bytes it must store.
struct Frappe {
  const char* texte;
  std::vector<unsigned char> octets;
};
Frappe FrappeDe(const Champ& c) {
  const std::string_view nom = c.nom;
  if (nom == "DateFib") return {"31122025", Texte("31/12/2025")};
  if (nom == "InitNom") return {"K", {'K'}};
  if (nom == "Proteinurie") return {"0.125", Reel(0.125f)};
  switch (c.sorte) {
    case Sorte::Reel: return {"12.34", Reel(12.34f)};
    case Sorte::Entier16: return {"19", Mot(19)};
    default: return {"7", {7}};
  }
}

const Contexte Ici{2026, {3, 3, 3, 3, 3, 3, 3}};

// A record in the quality state its checks give (saving recomputes it).
FibRec Stable(FibRec r) {
  r.EtatFib = EtatFiche(ConstatsFiche(r, Ici));
  return r;
}

// A woman's complete record, its answers as its counts imply them: saving it
// changes no answer.
FibRec Base() {
  FibRec r = AvecExamens(FicheSansRemarque(1, 0));
  r.Sexe = 2;
  r.Tabac = r.Alcool = r.AutoSurv = 1;
  return r;
}

FibRec Avec(FibRec r, const Champ& c, const std::vector<unsigned char>& octets) {
  auto o = r.EnOctets();
  std::memcpy(o.data() + c.position, octets.data(), c.taille);
  return FibRec::DeOctets(o.data());
}

std::string Hex(std::span<const unsigned char> o) {
  std::string s;
  for (unsigned char c : o) s += "0123456789abcdef"[c >> 4], s += "0123456789abcdef"[c & 15];
  return s;
}

class SaisieIntacte : public Saisie {
 protected:
  // Record 1 holding `r` in FIB.DAT; opened, `surPage1` run with page 2 shown
  // first when asked, then "Menu" / "Oui".
  void OuvreEtSauve(const FibRec& r, bool page2, const std::function<void()>& surPage) {
    PrepareIdentifie(EnteteCentre(Centre42, 1, 3, 11 * 256 + 34), {r});
    modal.Puis([](QDialog* choix) {
      Trouve<QLineEdit>(choix, "NEdit")->setText("1");
      Trouve(choix, "OKBtn")->click();
    });
    modal.Puis([&](QDialog*) {
      if (page2) Trouve(ecrans.FIB1, "BitBtn1")->click();  // "SUITE"
      surPage();
      if (page2) Trouve(ecrans.FIB2, "BitBtn1")->click();  // "DEBUT"
      repondeur.Repond(Bouton::Oui);
      Trouve(ecrans.FIB1, "BitBtn11")->click();  // "Menu"
    });
    Trouve(ecrans.TMenu3, "BModif")->click();
  }
  QLineEdit* Boite(const BoiteChamp& b) {
    QWidget* page = b.page2 ? static_cast<QWidget*>(ecrans.FIB2) : ecrans.FIB1;
    for (QLineEdit* e : page->findChildren<QLineEdit*>(QString::fromLatin1(b.boite)))
      if (e->window() == page) return e;
    return nullptr;
  }
};

TEST_F(SaisieIntacte, AnAwkwardStoredValueInAnyBoxIsSavedUntouchedByteForByte) {
  const FibRec base = Base();
  int essais = 0;
  for (const BoiteChamp& b : BoitesChamps) {
    const Champ& c = ChampNomme(b.champ);
    const auto valeurs = Malcommodes(c.sorte);
    ASSERT_FALSE(valeurs.empty()) << b.champ;
    for (const auto& v : valeurs) {
      SCOPED_TRACE(testing::Message() << b.boite << " " << b.champ << " = " << Hex(v));
      ASSERT_EQ(v.size(), c.taille);
      const FibRec r = Stable(Avec(base, c, v));
      OuvreEtSauve(r, b.page2, [] {});
      const auto apres = Octets(Fib());
      ASSERT_EQ(apres.size(), 2u * 192);
      EXPECT_EQ(Hex(Slot(apres, 1)), Hex(r.EnOctets()));
      ++essais;
    }
  }
  std::printf("[ %d stored values opened and saved untouched ]\n", essais);
}

// Typed over an awkward value, a box stores what the user typed, and shows it again
// when the record is opened.
TEST_F(SaisieIntacte, EachBoxTypedOverAnAwkwardValueStoresWhatItShows) {
  const FibRec base = Base();
  for (const BoiteChamp& b : BoitesChamps) {
    const Champ& c = ChampNomme(b.champ);
    const Frappe frappe = FrappeDe(c);
    SCOPED_TRACE(testing::Message() << b.boite << " " << b.champ << " <- " << frappe.texte);
    ASSERT_EQ(frappe.octets.size(), c.taille);
    const FibRec r = Stable(Avec(base, c, Malcommodes(c.sorte).front()));
    QString tape;
    OuvreEtSauve(r, b.page2, [&] {
      QLineEdit* e = Boite(b);
      e->setFocus();
      e->selectAll();
      QTest::keyClicks(e, frappe.texte);
      tape = e->text();
    });
    const FibRec attendu = Stable(Avec(r, c, frappe.octets));
    EXPECT_EQ(Hex(Slot(Octets(Fib()), 1)), Hex(attendu.EnOctets()));
    QString montre;
    OuvreEtSauve(attendu, b.page2, [&] { montre = Boite(b)->text(); });
    EXPECT_EQ(montre, tape);
  }
}

// A key the date box refuses, typed last, does not make the box untouched: the date
// is saved as the box shows it.
TEST_F(SaisieIntacte, ADateRetypedThenARefusedKeyIsSavedAsTheBoxShowsIt) {
  const QString refuses[] = {QString::fromUtf8("\xc2\xb2"), QString::fromUtf8("\xef\xbc\x97")};
  for (const QString& refuse : refuses) {
    SCOPED_TRACE(refuse.toStdString());
    QString montre;
    OuvreEtSauve(Stable(Base()), false, [&] {
      QLineEdit* date = Trouve<QLineEdit>(ecrans.FIB1, "MaskEdit19");
      ASSERT_EQ(date->text(), "05/03/2026");
      date->setFocus();
      date->setCursorPosition(0);
      QTest::keyClicks(date, "07");
      date->setSelection(6, 4);
      QTest::keyClick(date, Qt::Key_Delete);
      Tape(date, refuse);
      montre = ecrans.FIB1->TexteDate();
    });
    EXPECT_EQ(montre, "07/03/    ");
    EXPECT_EQ(std::string(Emplacement(Octets(Fib()), 1).DateFib, 10), "07/03/    ");
  }
}

}  // namespace

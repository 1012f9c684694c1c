// The way into and out of the data file: the guard closes it on every way out,
// every command leaves it closed whatever happened, "CENTRE" creates only what is
// absent or holds no header, and a stored record counts even when its read-back fails.

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "Banc.h"
#include "app/Menu1.h"
#include "app/Menu2.h"
#include "app/Menu3.h"
#include "entry/Saisie1.h"

namespace fs = std::filesystem;

namespace garde {
namespace {

// A control of a screen, found by its designer name.
template <class T = QAbstractButton>
T* De(QWidget* ecran, const char* nom) {
  T* w = ecran->findChild<T*>(QString::fromLatin1(nom));
  if (!w) ADD_FAILURE() << nom;
  return w;
}

std::vector<unsigned char> Blanc() {
  const auto o = Initial().EnOctets();
  return {o.begin(), o.end()};
}

void EcritOctets(const fs::path& p, std::size_t n) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << std::string(n, '\xAB');
}

class AccesFib : public Banc {
 protected:
  // "CENTRE" as the user presses it.
  void CliqueCentre() { De(ecrans.TMenu1, "MENU")->click(); }
  QString Texte(int code) { return QString::fromStdString(ErreurES::Texte(code)); }
};

TEST_F(AccesFib, TheGuardClosesTheFileOnEveryWayOut) {
  EcritFichier(Fib(), EnteteCentre(Centre42, 1), {FicheNumero(1, 0)});
  {
    ::AccesFib acces(etat);
    ASSERT_TRUE(acces.Ouvert());
    etat.Fichier.LitFib(1);
    acces.Ferme();
    EXPECT_FALSE(etat.Fichier.Ouvert());
  }
  try {
    ::AccesFib acces(etat);
    etat.Fichier.LitFib(7);  // past the end
    FAIL();
  } catch (const ErreurES& e) {
    EXPECT_EQ(e.Code(), 100);
  }
  EXPECT_FALSE(etat.Fichier.Ouvert());

  etat.NomFichier = "ABSENT.DAT";
  ::AccesFib absent(etat);
  EXPECT_EQ(absent.Code(), 2);
  EXPECT_FALSE(absent.Ouvert());
  try {
    absent.Ferme();
    FAIL();
  } catch (const ErreurES& e) {
    EXPECT_EQ(e.Code(), 103);
  }
}

TEST_F(AccesFib, CentreCreatesBothFilesForTheirOwnerOnly) {
  CliqueCentre();
  for (const char* nom : {"FIB.DAT", "ESSAIFIB.DAT"}) {
    EXPECT_EQ(Octets(Dir() / nom), Blanc()) << nom;
    EXPECT_EQ(fs::status(Dir() / nom).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write)
        << nom;
  }
}

// An open that fails for another reason than an absent file (access refused,
// too many files open, an input/output error) is reported and changes nothing.
TEST_F(AccesFib, CentreCreatesAFileOnlyWhenItIsAbsent) {
  EcritFichier(Fib(), EnteteCentre(Centre42, 3), FichesNumeros(3, 0));
  EcritFichier(Dir() / "ESSAIFIB.DAT", EnteteCentre(7, 0), {});
  const auto fib = Octets(Fib()), essai = Octets(Dir() / "ESSAIFIB.DAT");
  const struct {
    int ouverture;  // 1: FIB.DAT, 2: ESSAIFIB.DAT
    int code;
  } cas[] = {{1, 5}, {1, 4}, {1, 31}, {2, 5}, {2, 4}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << "open " << c.ouverture << " code " << c.code);
    repondeur.Efface();
    etat.Fichier.FixePanne({.ouverture = c.ouverture, .code = c.code});
    CliqueCentre();
    EXPECT_EQ(repondeur.Textes(), QStringList{Texte(c.code)});
    EXPECT_EQ(Octets(Fib()), fib);
    EXPECT_EQ(Octets(Dir() / "ESSAIFIB.DAT"), essai);
    EXPECT_FALSE(etat.Fichier.Ouvert());
  }
  EXPECT_TRUE(modal.Ouverts().isEmpty());  // the main menu never opened
  CliqueCentre();                          // the fault gone, "CENTRE" works
  EXPECT_EQ(modal.Ouverts(), QStringList{"TTMenu2"});
  EXPECT_EQ(etat.FibCour, 3);
}

// A creation stopped before its header was written leaves a file that holds no
// record: the next "CENTRE" makes it a blank data file.
TEST_F(AccesFib, CentreRecreatesAFileTooShortToHoldItsHeader) {
  for (std::size_t taille : {0u, 1u, 191u}) {
    for (const char* nom : {"FIB.DAT", "ESSAIFIB.DAT"}) {
      SCOPED_TRACE(testing::Message() << nom << " of " << taille << " bytes");
      EcritFichier(Fib(), EnteteCentre(Centre42, 0), {});
      EcritFichier(Dir() / "ESSAIFIB.DAT", EnteteCentre(Centre42, 0), {});
      EcritOctets(Dir() / nom, taille);
      repondeur.Efface();
      const int avant = modal.Ouverts().size();
      CliqueCentre();
      EXPECT_TRUE(repondeur.Vues().empty()) << repondeur.Textes().join("|").toStdString();
      EXPECT_EQ(Octets(Dir() / nom), Blanc());
      EXPECT_EQ(modal.Ouverts().size(), avant + 1);
      EXPECT_FALSE(etat.Fichier.Ouvert());
    }
  }
}

// The read-back after both writes fails: the file holds the record, so the
// program counts it, leaves the page as after a save, and says what failed.
TEST_F(AccesFib, ASaveWhoseReadBackFailsCountsTheStoredRecord) {
  PrepareIdentifie(EnteteCentre(Centre42, 2), FichesNumeros(2, 0));
  const auto avant = Octets(Fib());
  TFIB1* page1 = ecrans.FIB1;
  bool pageQuittee = false;
  modal.Puis([&](QDialog*) {
    De<QLineEdit>(page1, "Edit5")->setText("1950");
    etat.Fichier.FixePanne({.lecture = 2, .code = 5});  // AjouteFib's last read
    repondeur.Repond(Bouton::Oui);
    De(page1, "BitBtn11")->click();
    pageQuittee = !page1->isVisible();
  });
  De(ecrans.TMenu3, "BCrea")->click();

  EXPECT_EQ(repondeur.Textes(), (QStringList{QSauve, Texte(5)}));
  EXPECT_TRUE(pageQuittee);
  const auto apres = Octets(Fib());
  ASSERT_EQ(apres.size(), 4u * 192);
  EXPECT_TRUE(std::equal(avant.begin() + 192, avant.end(), apres.begin() + 192));
  EXPECT_EQ(Emplacement(apres, 0).NumFib, 3);
  EXPECT_EQ(Emplacement(apres, 3).AnNais, 1950);
  EXPECT_EQ(etat.FibCour, 3);
  EXPECT_EQ(etat.FibSauve, 3);
  EXPECT_EQ(etat.CurFib, Emplacement(apres, 3));
  EXPECT_EQ(De<QLineEdit>(ecrans.TMenu3, "Efib")->text(), "3");
  EXPECT_FALSE(etat.Fichier.Ouvert());

  // The next new record goes after it, not over it.
  modal.Puis([&](QDialog*) {
    De<QLineEdit>(page1, "Edit5")->setText("1960");
    repondeur.Repond(Bouton::Oui);
    De(page1, "BitBtn11")->click();
  });
  De(ecrans.TMenu3, "BCrea")->click();
  const auto fin = Octets(Fib());
  ASSERT_EQ(fin.size(), 5u * 192);
  EXPECT_EQ(Emplacement(fin, 3).AnNais, 1950);
  EXPECT_EQ(Emplacement(fin, 4).AnNais, 1960);
  EXPECT_EQ(Emplacement(fin, 0).NumFib, 4);
}

// Each command, failing inside the file: its box, the file closed, nothing lost.
TEST_F(AccesFib, EveryCommandLeavesTheFileClosedAfterAFailure) {
  const FibRec identifie = EnteteCentre(Centre42, 2, 3, 11 * 256 + 34);
  const struct Cas {
    const char* commande;
    FibRec entete;
    int nbFiches;
    FibFile::Panne panne;
    std::function<void()> action;
  } cas[] = {
      {"CENTRE", identifie, 2, {.lecture = 1, .code = 31}, [&] { CliqueCentre(); }},
      {"Entrainement Saisie", identifie, 2, {.lecture = 1, .code = 31},
       [&] {
         EcritFichier(Dir() / "ESSAIFIB.DAT", EnteteCentre(7, 0), {});
         De(ecrans.TMenu2, "Button6")->click();
       }},
      {"SAISIE, header read", identifie, 2, {.lecture = 1, .code = 31},
       [&] { De(ecrans.TMenu2, "Button2")->click(); }},
      {"SAISIE, region written", EnteteCentre(Centre42, 2), 2, {.ecriture = 1, .code = 101},
       [&] {
         modal.Puis([&](QDialog* d) {
           QTest::keyClick(De<QComboBox>(d, "CReg"), Qt::Key_Down);  // picks "Alsace"
           De(d, "OKBtn")->click();
         });
         De(ecrans.TMenu2, "Button2")->click();
       }},
      {"Creation nouvelle fiche", identifie, 2, {.lecture = 1, .code = 31},
       [&] { De(ecrans.TMenu3, "BCrea")->click(); }},
      {"Identification correcte ? Non", EnteteCentre(Centre42, 0, 3, 11 * 256 + 34), 0,
       {.lecture = 1, .code = 31},
       [&] {
         repondeur.Repond(Bouton::Non);
         De(ecrans.TMenu3, "BCrea")->click();
       }},
      {"Modification ancienne fiche", identifie, 2, {.lecture = 1, .code = 31},
       [&] {
         modal.Puis([&](QDialog* d) { De(d, "OKBtn")->click(); });
         De(ecrans.TMenu3, "BModif")->click();
       }},
      {"Qualite des fiches", identifie, 2, {.lecture = 2, .code = 31},
       [&] { De(ecrans.TMenu3, "Button1")->click(); }},
      {"Menu, Oui", identifie, 2, {.ecriture = 1, .code = 101},
       [&] {
         modal.Puis([&](QDialog* page1) {
           repondeur.Repond(Bouton::Oui);
           De(page1, "BitBtn11")->click();
           repondeur.Repond(Bouton::Non);
           De(page1, "BitBtn11")->click();
         });
         De(ecrans.TMenu3, "BCrea")->click();
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.commande);
    PrepareIdentifie(c.entete, FichesNumeros(static_cast<uint16_t>(c.nbFiches), 0));
    const auto avant = Octets(Fib());
    repondeur.Efface();
    etat.Fichier.FixePanne(c.panne);
    c.action();
    EXPECT_TRUE(repondeur.Textes().contains(Texte(c.panne.code)))
        << repondeur.Textes().join("|").toStdString();
    EXPECT_FALSE(etat.Fichier.Ouvert());
    EXPECT_EQ(Octets(Fib()), avant);
    etat.Fichier.FixePanne({});
  }
}

}  // namespace
}  // namespace garde

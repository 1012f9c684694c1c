// The way into and out of the data file: the guard closes it on every way out,
// every command leaves it closed whatever happened, "CENTRE" creates only what is
// absent or holds no header, and a stored record counts even when its read-back fails.

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cctype>
#include <functional>

#include "Banc.h"
#include "store/Donnees.h"
#include "app/Menu1.h"
#include "app/Menu2.h"
#include "app/Menu3.h"
#include "app/Sauv.h"
#include "entry/Saisie1.h"
#include "eval/Eval.h"
#include "eval/Peval.h"
#include "kit/Reaction.h"
#include "regles/Synthese.h"

namespace fs = std::filesystem;

namespace garde {
namespace {

std::vector<unsigned char> Blanc() {
  const auto o = Initial().EnOctets();
  return {o.begin(), o.end()};
}

class AccesFib : public Banc {
 protected:
  // "CENTRE" as the user presses it.
  void CliqueCentre() { Trouve(ecrans.TMenu1, "MENU")->click(); }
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
    Trouve<QLineEdit>(page1, "Edit5")->setText("1950");
    etat.Fichier.FixePanne({.lecture = 2, .code = 5});  // AjouteFib's last read
    repondeur.Repond(Bouton::Oui);
    Trouve(page1, "BitBtn11")->click();
    pageQuittee = !page1->isVisible();
  });
  Trouve(ecrans.TMenu3, "BCrea")->click();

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
  EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "Efib")->text(), "3");
  EXPECT_FALSE(etat.Fichier.Ouvert());

  // The next new record goes after it, not over it.
  modal.Puis([&](QDialog*) {
    Trouve<QLineEdit>(page1, "Edit5")->setText("1960");
    repondeur.Repond(Bouton::Oui);
    Trouve(page1, "BitBtn11")->click();
  });
  Trouve(ecrans.TMenu3, "BCrea")->click();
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
      {"Entrainement Saisie",
       identifie,
       2,
       {.lecture = 1, .code = 31},
       [&] {
         EcritFichier(Dir() / "ESSAIFIB.DAT", EnteteCentre(7, 0), {});
         Trouve(ecrans.TMenu2, "Button6")->click();
       }},
      {"SAISIE, header read",
       identifie,
       2,
       {.lecture = 1, .code = 31},
       [&] { Trouve(ecrans.TMenu2, "Button2")->click(); }},
      {"SAISIE, region written",
       EnteteCentre(Centre42, 2),
       2,
       {.ecriture = 1, .code = 101},
       [&] {
         modal.Puis([&](QDialog* d) {
           QTest::keyClick(Trouve<QComboBox>(d, "CReg"), Qt::Key_Down);  // picks "Alsace"
           Trouve(d, "OKBtn")->click();
         });
         Trouve(ecrans.TMenu2, "Button2")->click();
       }},
      {"Creation nouvelle fiche",
       identifie,
       2,
       {.lecture = 1, .code = 31},
       [&] { Trouve(ecrans.TMenu3, "BCrea")->click(); }},
      {"Identification correcte ? Non",
       EnteteCentre(Centre42, 0, 3, 11 * 256 + 34),
       0,
       {.lecture = 1, .code = 31},
       [&] {
         repondeur.Repond(Bouton::Non);
         Trouve(ecrans.TMenu3, "BCrea")->click();
       }},
      // The chooser reads the header and the two records for its search, then the
      // header and the record chosen.
      {"Modification ancienne fiche",
       identifie,
       2,
       {.lecture = 4, .code = 31},
       [&] {
         modal.Puis([&](QDialog* d) { Trouve(d, "OKBtn")->click(); });
         Trouve(ecrans.TMenu3, "BModif")->click();
       }},
      {"Modification ancienne fiche, the search's read",
       identifie,
       2,
       {.lecture = 2, .code = 31},
       [&] { Trouve(ecrans.TMenu3, "BModif")->click(); }},
      {"Qualite des fiches",
       identifie,
       2,
       {.lecture = 2, .code = 31},
       [&] { Trouve(ecrans.TMenu3, "Button1")->click(); }},
      {"Menu, Oui",
       identifie,
       2,
       {.ecriture = 1, .code = 101},
       [&] {
         modal.Puis([&](QDialog* page1) {
           repondeur.Repond(Bouton::Oui);
           Trouve(page1, "BitBtn11")->click();
           repondeur.Repond(Bouton::Non);
           Trouve(page1, "BitBtn11")->click();
         });
         Trouve(ecrans.TMenu3, "BCrea")->click();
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

// ----- A failure at every step of every command, in turn, until the command
// completes: its box, the file closed and readable, every record stored before
// it intact, and the same command again gives what it gives without a failure.

// A command from the screen it is started on. `apres` runs once, right after
// the first attempt; it returns true when the attempt failed and should be
// made again (from where the user then is).
struct UneCommande {
  const char* nom;
  std::function<void()> prepare;
  std::function<void(const std::function<bool()>& apres)> lance;
  bool enteteProgressif = false;  // each answer reaches the header at once
};

// What the program reads of a file: "CENTRE", then every counted record.
bool Lisible(const fs::path& fichier, const fs::path& dir) {
  fs::create_directories(dir);
  fs::copy_file(fichier, dir / "FIB.DAT", fs::copy_options::overwrite_existing);
  Etat e;
  e.Repertoire = dir;
  e.NomFichier = "FIB.DAT";
  try {
    PrepFib(e, "FIB.DAT", true);
    ::AccesFib acces(e);
    ParcoursFib(e, e.FibCour, [](long) {});
    acces.Ferme();
    return true;
  } catch (const ErreurES&) {
    return false;
  }
}

std::vector<unsigned char> Slot(const std::vector<unsigned char>& o, long n) {
  if (o.size() < std::size_t(n + 1) * 192) return {};
  return {o.begin() + n * 192, o.begin() + (n + 1) * 192};
}

class Pannes : public AccesFib, public ::testing::WithParamInterface<const char*> {
 protected:
  static constexpr int Code = 5;  // "Accès au fichier refusé", unlike 103

  // What the modal screens do, by screen: the identification answered, the
  // chooser on record 2, the entry page by surPage1_.
  void Agit(QDialog* d) {
    const QString n = d->objectName();
    if (n == "TNRegDlg" || n == "TNDepDlg" || n == "TNSpeDlg") {
      QTest::keyClick(d->findChild<QComboBox*>(), Qt::Key_Down);
      Trouve(d, "OKBtn")->click();
    } else if (n == "TNctrDlg") {
      Trouve<QLineEdit>(d, "NEdit")->setText("42");
      Trouve(d, "OKBtn")->click();
    } else if (n == "TNfibDlg") {
      Trouve<QLineEdit>(d, "NEdit")->setText("2");
      Trouve(d, "OKBtn")->click();
    } else if (n == "TFIB1" && surPage1_) {
      surPage1_(d);
    } else if (n == "TFEval" && listes_) {  // the class lists of the first result line
      auto* l = d->findChild<QListWidget*>("LVar");
      int ligne = 0;
      while (RoleDe(ligne) != Role::Resultat) ++ligne;
      l->setCurrentRow(ligne);
      ecrans.FEval->LVarClick();
    }
  }

  // Page 1's "Menu" / "Oui", made again after a failure that kept the page open.
  void Sauve(QDialog* page1, const std::function<bool()>& apres) {
    Trouve(page1, "BitBtn11")->click();
    if (appele_) return;
    const bool ouverte = page1->isVisible();
    if (apres() && ouverte) Trouve(page1, "BitBtn11")->click();
  }

  // A click on a screen's button, made again after a failure.
  std::function<void(const std::function<bool()>&)> Clic(QWidget* ecran, const char* bouton,
                                                         std::function<void()> avant = {}) {
    return [=, this](const std::function<bool()>& apres) {
      if (avant) avant();
      Trouve(ecran, bouton)->click();
      if (appele_ || !apres()) return;
      if (avant) avant();
      Trouve(ecran, bouton)->click();
    };
  }

  // A command run as the program runs a reaction, made again after a failure.
  std::function<void(const std::function<bool()>&)> Fait(std::function<void()> action) {
    return [=, this](const std::function<bool()>& apres) {
      Rapporte(action);
      if (appele_ || !apres()) return;
      Rapporte(action);
    };
  }

  std::vector<UneCommande> Commandes() {
    const FibRec identifie = EnteteCentre(Centre42, 3, 3, 11 * 256 + 34);
    auto fichiers = [=, this](const FibRec& h, uint16_t n) {
      return [=, this] {
        EcritFichier(Fib(), h, FichesNumeros(n, 1));
        EcritFichier(Dir() / "ESSAIFIB.DAT", EnteteCentre(7, 2), FichesNumeros(2, 0));
      };
    };
    auto identifies = [=, this](const FibRec& h, uint16_t n) {
      return [=, this] { PrepareIdentifie(h, FichesNumeros(n, 1)); };
    };
    return {
        {"CENTRE", fichiers(identifie, 3), Clic(ecrans.TMenu1, "MENU")},
        {"CENTRE, first start",
         [this] {
           fs::remove(Fib());
           fs::remove(Dir() / "ESSAIFIB.DAT");
         },
         Clic(ecrans.TMenu1, "MENU")},
        {"Entrainement Saisie",
         [=, this] {
           fichiers(identifie, 3)();
           Centre();
         },
         Clic(ecrans.TMenu2, "Button6")},
        {"SAISIE, a new centre and its units",
         [=, this] {
           fichiers(Initial(), 0)();
           Centre();
         },
         Clic(ecrans.TMenu2, "Button2"), true},
        {"SAISIE, an identified centre",
         [=, this] {
           fichiers(identifie, 3)();
           Centre();
         },
         Clic(ecrans.TMenu2, "Button2")},
        {"Identification correcte ? Non",
         identifies(EnteteCentre(Centre42, 0, 3, 11 * 256 + 34), 0),
         Clic(ecrans.TMenu3, "BCrea", [this] { rep_->Repond(Bouton::Non); })},
        {"Creation nouvelle fiche, saved", identifies(identifie, 3),
         [this](const std::function<bool()>& apres) {
           surPage1_ = [&](QDialog* p) {
             Trouve<QLineEdit>(p, "Edit5")->setText("1950");
             Sauve(p, apres);
           };
           Clic(ecrans.TMenu3, "BCrea")(apres);
         }},
        {"Modification ancienne fiche, rewritten", identifies(identifie, 3),
         [this](const std::function<bool()>& apres) {
           surPage1_ = [&](QDialog* p) {
             Trouve(p, "RadioButton1")->click();
             Sauve(p, apres);
           };
           Clic(ecrans.TMenu3, "BModif")(apres);
         }},
        {"Qualite des fiches", identifies(identifie, 3), Clic(ecrans.TMenu3, "Button1")},
        {"Synthese and its class lists", identifies(identifie, 3),
         [this](const std::function<bool()>& apres) {
           listes_ = true;
           Clic(ecrans.FPeval, "Button4")(apres);
         }},
        {"Risques individuels", identifies(identifie, 3), Clic(ecrans.FPeval, "Button7")},
        {"Sauvegarde disquette",
         [=, this] {
           identifies(identifie, 3)();
           fs::create_directories(etat.LecteurA);
         },
         Clic(ecrans.FSauv, "BEdy")},
        {"Changement de centre, a new centre", identifies(identifie, 3),
         Fait([this] { ecrans.FSauv->BLdyClick(); })},
    };
  }

  // Runs the command with a failure at step `etape` (0: none). Returns false
  // once the command completes before that step.
  bool Essaie(const UneCommande& c, int etape, std::vector<unsigned char>* reference,
              std::string* etatReference) {
    SCOPED_TRACE(testing::Message() << c.nom << ", failure at step " << etape);
    Repondeur r;
    ScriptModal script;
    for (int i = 0; i < 12; ++i) script.Puis([this](QDialog* d) { Agit(d); });
    rep_ = &r;
    appele_ = false;
    surPage1_ = {};
    listes_ = false;
    etat.LecteurA = Dir() / "A";
    etat.Fichier.FixePanne({});
    c.prepare();
    const auto avant = fs::exists(Fib()) ? Octets(Fib()) : std::vector<unsigned char>{};
    etat.Fichier.FixePanne({.etape = etape, .code = Code});
    bool tombee = false;
    c.lance([&] {
      appele_ = true;
      const char* op = etat.Fichier.PanneTombee();
      etat.Fichier.FixePanne({});
      if (!op) return false;
      tombee = true;
      SCOPED_TRACE(op);
      QStringList erreurs;
      for (const BoiteVue& v : r.Vues())
        if (v.genre == Genre::Erreur) erreurs << v.texte;
      if (std::string(op) == "ouverture")  // said by the close, by itself, or not at all
        EXPECT_TRUE(erreurs.isEmpty() || erreurs == QStringList{Texte(103)} ||
                    erreurs == QStringList{Texte(Code)})
            << erreurs.join("|").toStdString();
      else EXPECT_EQ(erreurs, QStringList{Texte(Code)});
      EXPECT_FALSE(etat.Fichier.Ouvert());
      if (fs::exists(Fib())) {
        const auto o = Octets(Fib());
        EXPECT_TRUE(Lisible(Fib(), Dir() / "copie"));
        if (!c.enteteProgressif) {
          EXPECT_TRUE(Slot(o, 0) == Slot(avant, 0) || Slot(o, 0) == Slot(*reference, 0));
        }
        for (long i = 1; Slot(avant, i).size(); ++i)
          EXPECT_TRUE(Slot(o, i) == Slot(avant, i) || Slot(o, i) == Slot(*reference, i))
              << "record " << i;
      }
      ++casEchoues_;
      return true;
    });
    const std::string etatFinal = std::to_string(etat.CtrCour) + " " +
                                  std::to_string(etat.FibCour) + " " +
                                  std::to_string(etat.FibSauve) + " " + etat.NomFichier;
    if (etape == 0) {
      *reference = Octets(Fib());
      *etatReference = etatFinal;
      return true;
    }
    if (!tombee) return false;
    EXPECT_EQ(Octets(Fib()), *reference) << "after the retry";
    EXPECT_EQ(etatFinal, *etatReference) << "after the retry";
    EXPECT_FALSE(etat.Fichier.Ouvert());
    return true;
  }

  Repondeur* rep_ = nullptr;
  bool appele_ = false;
  std::function<void(QDialog*)> surPage1_;
  bool listes_ = false;  // the evaluation screen opens the class lists
  int casEchoues_ = 0;
};

TEST_P(Pannes, EveryStepFailsCleanlyAndTheRetryWorks) {
  const auto commandes = Commandes();
  const auto c = std::find_if(commandes.begin(), commandes.end(), [](const UneCommande& u) {
    return std::string(u.nom) == GetParam();
  });
  ASSERT_NE(c, commandes.end());
  std::vector<unsigned char> reference;
  std::string etatReference;
  Essaie(*c, 0, &reference, &etatReference);
  int etape = 1;
  while (Essaie(*c, etape, &reference, &etatReference) && etape < 200) ++etape;
  EXPECT_GE(casEchoues_, 3);
  EXPECT_EQ(casEchoues_, etape - 1);
  std::printf("[ %s: %d failure steps, then complete ]\n", c->nom, casEchoues_);
}

// The commands that only read, on data files received read-only (as a user: root
// opens any file for writing): each runs without an error and changes nothing.
class AccesFibLecture : public Pannes {};

TEST_F(AccesFibLecture, ACommandThatOnlyReadsWorksOnReadOnlyDataFiles) {
  const std::vector<std::string> lectures = {"CENTRE",
                                             "Entrainement Saisie",
                                             "Qualite des fiches",
                                             "Synthese and its class lists",
                                             "Risques individuels",
                                             "Sauvegarde disquette"};
  int vus = 0;
  for (const UneCommande& c : Commandes()) {
    if (std::find(lectures.begin(), lectures.end(), c.nom) == lectures.end()) continue;
    SCOPED_TRACE(c.nom);
    ++vus;
    fs::remove_all(Dir());
    fs::create_directories(Dir());
    etat.LecteurA = Dir() / "A";
    c.prepare();
    for (const char* f : {"FIB.DAT", "ESSAIFIB.DAT"}) ::chmod((Dir() / f).c_str(), 0444);
    const auto avant = Octets(Fib());
    Cede(Dir());
    const int statut = EnUtilisateur([&] {
      Repondeur r;
      ScriptModal script;
      for (int i = 0; i < 12; ++i) script.Puis([this](QDialog* d) { Agit(d); });
      for (int i = 0; i < 4; ++i) r.Repond(Bouton::Oui);
      rep_ = &r;
      listes_ = std::string(c.nom) == "Synthese and its class lists";
      c.lance([] { return false; });
      for (const BoiteVue& v : r.Vues())
        if (v.genre == Genre::Erreur) {
          std::fprintf(stderr, "%s: %s\n", c.nom, v.texte.toUtf8().constData());
          return 1;
        }
      return etat.Fichier.Ouvert() ? 2 : 0;
    });
    EXPECT_EQ(statut, 0);
    EXPECT_EQ(Octets(Fib()), avant);
  }
  EXPECT_EQ(vus, static_cast<int>(lectures.size()));
}

INSTANTIATE_TEST_SUITE_P(
    AccesFib, Pannes,
    ::testing::Values("CENTRE", "CENTRE, first start", "Entrainement Saisie",
                      "SAISIE, a new centre and its units", "SAISIE, an identified centre",
                      "Identification correcte ? Non", "Creation nouvelle fiche, saved",
                      "Modification ancienne fiche, rewritten", "Qualite des fiches",
                      "Synthese and its class lists", "Risques individuels", "Sauvegarde disquette",
                      "Changement de centre, a new centre"),
    [](const auto& i) {
      std::string n;
      for (char ch : std::string(i.param))
        if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
      return n;
    });

}  // namespace
}  // namespace garde

// "Imprim." on page 2: the silent checks of both pages, then one sheet on the
// recording surface or, with no printer, in a PDF of the data folder.

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

#include <optional>

#include "BancPage2.h"
#include "app/Menu2.h"
#include "app/Menu3.h"
#include "entry/Saisie1.h"
#include "kit/Imprimante.h"
#include "kit/Panneau.h"

namespace {
// The texts of a sheet printed at one place.
QStringList A(const Feuille& f, int y, int x) {
  QStringList l;
  for (const TexteImprime& t : f.textes)
    if (t.x == x && t.y == y) l << t.texte;
  return l;
}
}  // namespace

class Imprime2 : public BancPage2 {
 protected:
  void SetUp() override {
    Prepare(EnteteCentre(Centre42, 3), {FicheNumero(1, 0), FicheNumero(2, 0), FicheNumero(3, 0)});
    avant = Octets(Fib());
    Montre(AvecExamens(FicheSansRemarque(3, 2)));
    page = ecrans.FIB2;
    page->show();
  }
  // The stored record 3 on both pages, as opening it leaves them.
  void Montre(const FibRec& r) {
    etat.CurFib = r;
    etat.FibExistante = true;
    etat.FibCour = 3;
    ecrans.FIB1->VisuFib1();
    ecrans.FIB2->VisuFib2();
  }
  void Tape(const char* boite, const QString& texte) { C<QLineEdit>(boite)->setText(texte); }
  // Clicks "Imprim." with the recorder in place of the printer.
  const Document& Imprime() {
    C<QPushButton>("BImp")->click();
    return enregistreur->Travaux();
  }
  std::optional<Enregistreur> enregistreur{std::in_place};
  std::vector<unsigned char> avant;
};

TEST_F(Imprime2, PrintsOneSheetOfTheRecordWithTheNumbersTypedOnPage2) {
  Tape("Edit3", "4");  // NbHypo
  Tape("Edit1", "7");  // right acuity
  Tape("MaskEdit1", "1996");
  const Document& d = Imprime();
  ASSERT_EQ(d.size(), 1u);
  const Feuille& f = d[0];
  EXPECT_EQ(A(f, 2400, 430), QStringList{"Nb.Hypo  4"});
  EXPECT_EQ(A(f, 1900, 830), QStringList{"Acuité : 7"});
  EXPECT_EQ(A(f, 2600, 830), QStringList{"1996"});
  EXPECT_EQ(A(f, 100, 800), QStringList{"Centre : 42   Fiche : 3   Nom : "});
  EXPECT_EQ(A(f, 100, 1900), QStringList{"05/03/2026"});  // page 1's date box
  EXPECT_EQ(enregistreur->Titres(), std::vector<QString>{"VIGIGLUCO Fiche 42-3"});
  EXPECT_EQ(f.traits.size(), 9u);
  EXPECT_EQ(etat.CurFib.NbHypo, 4);
  EXPECT_EQ(etat.CurFib.ODAcuite, 7);
  EXPECT_EQ(etat.CurFib.AnBiguan, 1996);
  EXPECT_TRUE(repondeur.Vues().empty());
  EXPECT_TRUE(etat.AfficheMsg);
  EXPECT_TRUE(etat.LitSaisie2);
}

TEST_F(Imprime2, ChecksBothPagesSilentlyAndRecomputesTheStateWithoutSaving) {
  FibRec r = FicheSansRemarque(3, 2);  // eyes and feet unexamined: two findings
  r.Sexe = 2;
  r.Anerection = 1;  // a woman: cleared by the symptoms check
  Montre(r);
  for (const char* bande : {"Panel13", "Panel15"}) Peint(C<QWidget>(bande), Couleur::Aqua);
  for (const char* bande : {"Panel23", "Panel28"})
    Peint(ecrans.FIB1->findChild<QWidget*>(bande), Couleur::Aqua);
  const Document& d = Imprime();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_TRUE(repondeur.Vues().empty());  // findings paint their bands only
  EXPECT_EQ(etat.CurFib.EtatFib, 2);
  EXPECT_EQ(etat.CurFib.Anerection, 255);
  EXPECT_TRUE(A(d[0], 1350, 1230).isEmpty());  // printed after the check
  EXPECT_EQ(Fond(C<QWidget>("Panel13")), Couleur::Rouge);
  EXPECT_EQ(Fond(C<QWidget>("Panel15")), Couleur::Rouge);
  EXPECT_EQ(Fond(ecrans.FIB1->findChild<QWidget*>("Panel23")), Couleur::Navy);
  EXPECT_EQ(Fond(ecrans.FIB1->findChild<QWidget*>("Panel28")), Couleur::Navy);
  EXPECT_EQ(Octets(Fib()), avant);  // printing never saves

  // A record to be revised that no longer is: the state falls back to 0.
  Montre(AvecExamens(FicheSansRemarque(3, 2)));
  Imprime();
  EXPECT_EQ(etat.CurFib.EtatFib, 0);
}

TEST_F(Imprime2, ACancelledRecordKeepsItsMarkThroughPrinting) {
  Montre(FicheSansRemarque(3, 255));  // findings on page 2 as well
  const Document& d = Imprime();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(etat.CurFib.EtatFib, 255);
  EXPECT_EQ(Octets(Fib()), avant);
}

TEST_F(Imprime2, AConversionFailureOnEitherPageStopsBeforeAnyJob) {
  const struct {
    QWidget* page;
    const char* boite;
  } cas[] = {{ecrans.FIB2, "Edit4"}, {ecrans.FIB2, "Edit9"}, {ecrans.FIB1, "Edit5"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.boite);
    Montre(AvecExamens(FicheSansRemarque(3, 0)));
    repondeur.Efface();
    c.page->findChild<QLineEdit*>(c.boite)->setText("x1");
    Imprime();
    EXPECT_TRUE(enregistreur->Travaux().empty());
    EXPECT_EQ(repondeur.Textes(), QStringList{"'x1' n'est pas une valeur entière correcte"});
    EXPECT_TRUE(etat.AfficheMsg);
    EXPECT_TRUE(etat.LitSaisie2);
  }
}

TEST_F(Imprime2, UnitCaptionsFollowTheCentresUnits) {
  etat.UniteCode = {4, 4, 3, 3, 3, 4, 3};
  Montre(AvecExamens(FicheSansRemarque(3, 0)));
  const Feuille& f = Imprime().at(0);
  EXPECT_EQ(A(f, 800, 430), QStringList{"Glycém. 7.00 g/l"});
  EXPECT_EQ(A(f, 850, 430), QStringList{"Créatin.  90.00 mg/l"});
  EXPECT_EQ(A(f, 900, 430), QStringList{"Cholest.   5.00 mmol/l"});
  EXPECT_EQ(A(f, 900, 830), QStringList{"HDL  1.20 g/l"});
}

class Imprime2SansImprimante : public Imprime2 {
 protected:
  SansImprimante sans;
};

TEST_F(Imprime2SansImprimante, WritesThePdfInTheDataFolderAndNamesIt) {
  enregistreur.reset();  // the system's way, which here has no printer
  C<QPushButton>("BImp")->click();
  const QString pdf = QString::fromStdString((Dir() / "FIB42-3.pdf").string());
  EXPECT_TRUE(QFile::exists(pdf));
  ASSERT_EQ(repondeur.Vues().size(), 1u);
  EXPECT_EQ(repondeur.Vues()[0].genre, Genre::Information);
  EXPECT_TRUE(repondeur.Vues()[0].texte.endsWith(pdf)) << repondeur.Vues()[0].texte.toStdString();
  EXPECT_EQ(Octets(Fib()), avant);
}

TEST_F(Imprime2SansImprimante, ANewRecordPrintsAsTheNumberItWillGetAndTakesNoOtherSheet) {
  enregistreur.reset();
  Prepare(EnteteCentre(Centre42, 15), FichesNumeros(15, 0));
  const QString quinze = QString::fromStdString((Dir() / "FIB42-15.pdf").string());
  const QString seize = QString::fromStdString((Dir() / "FIB42-16.pdf").string());
  {
    QFile f(quinze);  // record 15's sheet, printed earlier
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF fiche 15");
  }
  modal.Puis([&](QDialog*) {
    Trouve<QPushButton>(ecrans.FIB1, "BitBtn1")->click();  // page 2
    Trouve<QPushButton>(ecrans.FIB2, "BImp")->click();
  });
  Trouve<QPushButton>(ecrans.TMenu3, "BCrea")->click();  // a new record
  ASSERT_EQ(modal.Ouverts(), QStringList({"TFIB1"}));
  EXPECT_FALSE(etat.FibExistante);
  ASSERT_EQ(repondeur.Vues().size(), 1u);
  EXPECT_EQ(repondeur.Vues()[0].genre, Genre::Information);
  EXPECT_TRUE(repondeur.Vues()[0].texte.endsWith(seize)) << repondeur.Vues()[0].texte.toStdString();
  QFile ancien(quinze);
  ASSERT_TRUE(ancien.open(QIODevice::ReadOnly));
  EXPECT_EQ(ancien.readAll(), "%PDF fiche 15");
  QProcess p;
  p.start("pdftotext", {seize, "-"});
  p.waitForFinished();
  const QString texte = QString::fromUtf8(p.readAllStandardOutput());
  if (p.exitCode() != 0 && texte.isEmpty()) GTEST_SKIP() << "pdftotext is missing";
  EXPECT_TRUE(texte.contains("Fiche : 16")) << texte.toStdString();
  EXPECT_EQ(Octets(Fib()).size(), 16u * 192);  // printing saved nothing
}

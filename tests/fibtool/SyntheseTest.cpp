/*
 * Checks `fibtool synthese` first alone, on small files with known classes and on refused input,
 * then against the program's own synthesis. That second part reads the list from the evaluation
 * screen, either by calling it directly for several types and units, or by clicking through from
 * the start screen, where the printed sheets and the PDF are compared too. Dialogs are driven by
 * handlers that must be queued before the click that opens them. A list with at least one included
 * record has 264 lines, and the tests pick classes by their index in it.
 */
#include <QFile>
#include <QProcess>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <gtest/gtest.h>

#include "../regles/Bornes.h"
#include "Banc.h"
#include "Outil.h"
#include "eval/Eval.h"
#include "app/Menu1.h"
#include "app/Menu2.h"
#include "app/Sauv.h"
#include "entry/Saisie1.h"
#include "quality/Risque.h"
#include "eval/Peval.h"
#include "kit/Imprimante.h"
#include "kit/Reaction.h"

namespace {

Sortie LanceSynthese(const QStringList& args) { return Lance(QStringList{"synthese"} + args); }

// An empty output splits into one empty piece, which is removed too, so no output gives an empty
// list.
QStringList LignesDe(const QByteArray& sortie) {
  QStringList l = QString::fromUtf8(sortie).split(u'\n');
  if (!l.isEmpty() && l.back().isEmpty()) l.pop_back();  // the last newline
  return l;
}

// Three type-2 records of centre 42, the first born in 1990 with a cholesterol of 2.6.
std::vector<FibRec> Trois() {
  std::vector<FibRec> v = FichesNumeros(3, 0);
  for (FibRec& r : v) r.TypeDiab = 2;
  v[0].AnNais = 1990;
  v[0].Cholesterol = 2.6f;
  return v;
}

// Fichier writes the same FIB.DAT at each call, so a second call in a test replaces the first
// file.
class Synthese : public BancFichier {
 protected:
  QString Fichier(const FibRec& entete, const std::vector<FibRec>& fiches) {
    EcritFichier(Dir() / "FIB.DAT", entete, fiches);
    return QString::fromStdString((Dir() / "FIB.DAT").string());
  }
};

}  // namespace

TEST_F(Synthese, PrintsTheListLinesInUtf8AndNothingElse) {
  const Sortie s = LanceSynthese({"--annee", "2026", Fichier(EnteteCentre(Centre42, 3), Trois())});
  EXPECT_EQ(s.code, 0);
  EXPECT_TRUE(s.err.isEmpty());
  EXPECT_TRUE(s.out.endsWith('\n'));
  const QStringList l = LignesDe(s.out);
  ASSERT_EQ(l.size(), 264);
  EXPECT_EQ(l[0], " SYNTHESE des 3 FIB du Centre 42");
  EXPECT_EQ(l[1], " ");
  EXPECT_EQ(l[9], " Tension Artérielle ");
  EXPECT_EQ(l[44], "          0          0.0%      Age <=35");  // 36 in 2026
  EXPECT_EQ(l[45], "          1        33.3%      Age 36 à 55");
  // The 2.6 is counted as mmol/l here, hence under 6.5; the next test reads the same number as
  // g/l.
  EXPECT_EQ(l[20], "          1        33.3%      Chol. <6.5");
  EXPECT_EQ(l[263], " ");
  EXPECT_TRUE(s.out.contains("Artérielle"));  // UTF-8, not Windows-1252
}

TEST_F(Synthese, TheYearAndTheHeaderUnitsChangeTheClasses) {
  FibRec entete = EnteteCentre(Centre42, 3);
  entete.Cholesterol = 4.0f;  // g/l
  const QString f = Fichier(entete, Trois());
  const QStringList l = LignesDe(LanceSynthese({"--annee", "2025", f}).out);
  ASSERT_EQ(l.size(), 264);
  // 2025 - 1990 = 35, and the class includes its upper edge; in 2026 the same record moves to the
  // next one.
  EXPECT_EQ(l[44], "          1        33.3%      Age <=35");
  // 2.6 g/l is about 6.7 mmol/l, so the header's unit alone moves the record up one class.
  EXPECT_EQ(l[21], "          1        33.3%      Chol. 6.5 à 7.5");
}

TEST_F(Synthese, NothingIncludedPrintsNothing) {
  const QString f = Fichier(EnteteCentre(Centre42, 3), Trois());
  // The three records are of type 2, so type 1 includes none. That is a success with no output,
  // not an error.
  for (const QStringList& args :
       {QStringList{"--type", "1", f}, QStringList{"--type", "1", "--annee", "2000", f}}) {
    const Sortie s = LanceSynthese(args);
    EXPECT_EQ(s.code, 0);
    EXPECT_TRUE(s.out.isEmpty());
    EXPECT_TRUE(s.err.isEmpty());
  }
  // The same file gives the full list for type 2, so the silence above comes from the type and not
  // from the file.
  EXPECT_EQ(LignesDe(LanceSynthese({"--type", "2", f}).out).size(), 264);
}

TEST_F(Synthese, BadFilesAndArgumentsSayOneFrenchLineAndExitTwo) {
  // The header says 5 and three records follow. The command refuses the file and does not count
  // the records that are there.
  const QString f = Fichier(EnteteCentre(Centre42, 5), Trois());  // two records short
  const QString dir = QString::fromStdString(Dir().string());
  QFile bref(dir + "/bref.dat");
  ASSERT_TRUE(bref.open(QIODevice::WriteOnly));
  bref.write(QByteArray(100, 'x'));
  bref.close();
  const struct {
    QStringList args;
    const char* message;
  } cas[] = {
      {{dir + "/absent.dat"}, "introuvable"},
      {{f}, "ne contient que 3 fiches"},
      {{dir + "/bref.dat"}, "pas un fichier de fiches"},
      {{"--type", "3", f}, "le type est"},
      {{"--annee", "deux", f}, "l'année"},
      {{}, "fichier manquant"},
      {{f, f}, "argument inattendu"},
  };
  for (const auto& k : cas) {
    const Sortie s = LanceSynthese(k.args);
    EXPECT_EQ(s.code, 2) << k.message;
    EXPECT_TRUE(s.out.isEmpty()) << k.message;
    // Compared as bytes: the accents match because both the source text and the tool's output are
    // UTF-8.
    EXPECT_TRUE(s.err.contains(k.message)) << s.err.toStdString();
    EXPECT_EQ(s.err.count('\n'), 1) << s.err.toStdString();
  }
}

// The program and the tool read the same file the same way.
class SyntheseProgramme : public Banc {};

TEST_F(SyntheseProgramme, TheProgramsListAndTheToolGiveTheSameLines) {
  for (int type : {0, 1, 2}) {
    for (float unite : {3.0f, 4.0f}) {
      FibRec entete = EnteteCentre(Centre42, 7);
      entete.Cholesterol = entete.Triglycerides = unite;
      Prepare(entete, Bornes());
      // The program's units are set to those of the header, since the tool has just the header to
      // go by; year and type are likewise given to both sides.
      etat.Unite(5) = etat.Unite(7) = static_cast<uint16_t>(unite);
      etat.AnCour = An;
      etat.TypeEval = type;
      QStringList programme;
      // Queued before Synthese opens the screen, and copies the lines while it is open.
      modal.Puis([&](QDialog*) { programme = ecrans.FEval->Lignes(); });
      ecrans.FPeval->Synthese();
      // Without this, two empty lists would compare as equal.
      ASSERT_EQ(programme.size(), 264) << type;
      const Sortie s = LanceSynthese({"--type", QString::number(type), "--annee",
                                      QString::number(An), QString::fromStdString(Fib().string())});
      EXPECT_EQ(s.code, 0);
      EXPECT_EQ(LignesDe(s.out), programme) << type << " " << unite;
    }
  }
}

namespace {
// Ten records of 3.0 for cholesterol and 2.0 for triglycerides, in a header whose
// units for both are g/l (code 4) unless `unite` says otherwise.
void FichierEnGrammes(const std::filesystem::path& p, uint16_t centre, float unite = 4.0f) {
  FibRec entete = EnteteCentre(centre, 10, 1, 256 * 11 + 1);
  // In the header these two fields are unit codes, in the records below they are values. 3.0 is
  // past 7.5 when read as g/l and under 6.5 when read as mmol/l, so a wrong unit shows in the
  // class.
  entete.Cholesterol = entete.Triglycerides = unite;
  std::vector<FibRec> v;
  for (uint16_t i = 1; i <= 10; ++i) {
    FibRec r = AvecExamens(FicheSansRemarque(i, 0));
    r.NumCentre = centre;
    r.Cholesterol = 3.0f;
    r.Triglycerides = 2.0f;
    v.push_back(r);
  }
  EcritFichier(p, entete, v);
}

// Each test goes through the menus, so the units the program uses are those its own screens have
// set, not values given by the test.
class Route : public Banc {
 protected:
  // "CENTRE" as pressed on the start screen, then `menu` run on the main menu.
  void Centre(const std::function<void()>& menu) {
    // menu runs inside the dialog that the click opens, so the whole route is over when Centre
    // returns.
    modal.Puis([menu](QDialog*) { menu(); });
    Trouve(ecrans.TMenu1, "MENU")->click();
  }
  // "EVALUATION", "GLOBALE", then "Impression Synthèse" on the evaluation screen.
  void Globale() {
    // The handlers are queued in the order in which the dialogs open: the evaluation screen, then
    // the list. The click on the main menu that starts them comes last.
    modal.Puis([this](QDialog*) { Trouve(ecrans.FPeval, "Button4")->click(); });
    modal.Puis([this](QDialog*) {
      // Read while the list is on the screen, before its printing is asked for.
      liste = ecrans.FEval->Lignes();
      Trouve(ecrans.FEval, "BImp")->click();
    });
    Trouve(ecrans.TMenu2, "Button1")->click();
  }
  // The printed title of every sheet, and the lines printed under them.
  void Imprime(QStringList& titres, QStringList& lignes) const {
    for (const Feuille& f : enregistreur->Travaux()) {
      for (std::size_t i = 0; i < f.textes.size(); ++i)
        (i == 0 ? titres : lignes) << f.textes[i].texte;
    }
  }
  // What the tool says of FIB.DAT for the same year.
  QStringList Outil() {
    // Reads FIB.DAT as it is at the time of the call, so a centre brought back meanwhile is the
    // one compared.
    const Sortie s = LanceSynthese({"--annee", "2026", QString::fromStdString(Fib().string())});
    EXPECT_EQ(s.code, 0) << s.err.toStdString();
    return LignesDe(s.out);
  }
  void CompareALOutil() {
    const QStringList outil = Outil();
    ASSERT_EQ(outil.size(), 264);
    EXPECT_EQ(liste, outil);
    QStringList titres, lignes;
    Imprime(titres, lignes);
    // Three sheets, each with the title of the list.
    EXPECT_EQ(titres, QStringList(3, outil[0]));
    EXPECT_EQ(lignes, outil.mid(2));  // the separator under the title is not printed
    EXPECT_TRUE(repondeur.Vues().empty()) << repondeur.Textes().join('|').toStdString();
  }
  // Optional so that a test can take the recorder away and let the printing follow its usual way.
  std::optional<Enregistreur> enregistreur{std::in_place};
  QStringList liste;
};
}  // namespace

TEST_F(Route, FromCentreTheGlobalSynthesisPrintsInTheUnitsOfTheFileAsTheToolDoes) {
  FichierEnGrammes(Fib(), Centre42);
  Centre([this] { Globale(); });
  CompareALOutil();
  // An assertion that fails in CompareALOutil leaves that helper alone, so the size is checked
  // again before liste is indexed.
  ASSERT_EQ(liste.size(), 264);
  EXPECT_EQ(liste[22], "        10      100.0%      Chol. >7.5");
}

TEST_F(Route, ACentreBroughtBackAfterEntryIsClassedInItsOwnUnits) {
  // The two files hold the same values and differ in centre and unit. Units left over from centre
  // 42 would put the ten records under 6.5 and not past 7.5.
  FichierEnGrammes(Fib(), Centre42, 3.0f);  // the centre in use: mmol/l
  FichierEnGrammes(Dir() / "FIB12.DAT", 12);
  Centre([this] {
    modal.Puis([](QDialog*) {});                // the record management screen, left at once
    Trouve(ecrans.TMenu2, "Button2")->click();  // "SAISIE": the units of centre 42
    modal.Puis([this](QDialog*) {
      // The answers are used in this order by the questions of the exchange, and the number typed
      // below names the centre to bring back.
      for (Bouton b : {Bouton::Non, Bouton::Oui, Bouton::Non}) repondeur.Repond(b);
      modal.Puis([](QDialog* d) {
        QTest::keyClicks(d->findChild<QLineEdit*>("NEdit"), "12");
        d->findChild<QPushButton*>("OKBtn")->click();
      });
      Rapporte([this] { ecrans.FSauv->BLdyClick(); });
      // Drops these questions, because CompareALOutil expects no message from the synthesis.
      repondeur.Efface();
    });
    Trouve(ecrans.TMenu2, "Button5")->click();  // "Sauvegarde / Echanges"
    Globale();
  });
  // Checked first: if centre 42 were still in use, the comparison would be made on the wrong file.
  ASSERT_EQ(etat.CtrCour, 12);
  CompareALOutil();
  EXPECT_EQ(liste[22], "        10      100.0%      Chol. >7.5");
}

TEST_F(Route, WithoutAPrinterThePdfOfTheSynthesisHoldsTheToolsTitleAndResultLines) {
  FichierEnGrammes(Fib(), Centre42);
  // The recorder has to go first, or it would take the sheets and no PDF would be written.
  enregistreur.reset();  // the system's way, made printerless
  std::optional<SansImprimante> sans{std::in_place};
  Centre([this] { Globale(); });
  // The printerless state is needed just for the route and ends before the PDF is read.
  sans.reset();
  const std::filesystem::path pdf = Dir() / "SYNTHESE42.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  QProcess texte;
  // -raw keeps the text in the order in which it was drawn, which the comparison line by line
  // relies on.
  texte.start("pdftotext", {"-raw", QString::fromStdString(pdf.string()), "-"});
  ASSERT_TRUE(texte.waitForFinished(60000));
  // Each printed line, its spaces simplified as the text layer keeps them.
  QStringList pdfLignes;
  for (const QString& l : QString::fromUtf8(texte.readAllStandardOutput()).split(u'\n'))
    if (!l.simplified().isEmpty()) pdfLignes << l.simplified();  // \f between sheets
  const QStringList outil = Outil();
  ASSERT_EQ(outil.size(), 264);
  // The title on each of the three sheets, the result lines in order under them.
  EXPECT_EQ(pdfLignes.count(outil[0].simplified()), 3);
  // The titles are counted, then removed, since they fall between result lines wherever a sheet
  // ends.
  pdfLignes.removeAll(outil[0].simplified());
  QStringList attendues;
  // Starts after the title and the separator, and drops blank lines as was done for the PDF.
  for (int i = 2; i < outil.size(); ++i)
    if (!outil[i].simplified().isEmpty()) attendues << outil[i].simplified();
  EXPECT_EQ(pdfLignes, attendues);
  EXPECT_TRUE(pdfLignes.contains("10 100.0% Chol. >7.5"));
}

TEST_F(Route, ARecordOpenedFromAClassListShowsAndWeighsItsValuesInTheUnitsOfItsFile) {
  FichierEnGrammes(Fib(), Centre42);
  QString cholesterol, triglycerides;
  bool facteur = false;
  // The handlers are nested as the screens are: list, record, risk profile. Each is queued before
  // the call that opens its screen, and the results go to variables that outlive the route.
  Centre([&] {
    modal.Puis([this](QDialog*) { Trouve(ecrans.FPeval, "Button4")->click(); });  // "GLOBALE"
    modal.Puis([&](QDialog*) {
      // The same index as in the list of lines: row 22 holds the ten records of 3.0 g/l.
      ecrans.FEval->findChild<QListWidget*>("LVar")->setCurrentRow(22);  // "Chol. >7.5"
      ecrans.FEval->LVarClick();
      modal.Puis([&](QDialog*) {  // page 1, record 1
        cholesterol = Trouve<QLabel>(ecrans.FIB1, "Label86")->text();
        triglycerides = Trouve<QLabel>(ecrans.FIB1, "Label91")->text();
        // The risk screen is looked at while open, since the label's visibility is what tells
        // whether the factor was counted.
        modal.Puis(
            [&](QDialog*) { facteur = Trouve<QLabel>(ecrans.FRisque, "Label4")->isVisible(); });
        Trouve(ecrans.FIB1, "Button3")->click();  // "Risques"
      });
      ecrans.FEval->LPatClick(3, 1);
    });
    Trouve(ecrans.TMenu2, "Button1")->click();  // "EVALUATION"
  });
  EXPECT_EQ(cholesterol, "g/l");
  EXPECT_EQ(triglycerides, "g/l");
  EXPECT_TRUE(facteur);  // 3.0 g/l is past 2.6
  EXPECT_TRUE(repondeur.Vues().empty()) << repondeur.Textes().join('|').toStdString();
}

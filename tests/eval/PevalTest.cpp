// The evaluation menu and the synthesis it runs.

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>

#include "../regles/Bornes.h"
#include "Banc.h"
#include "eval/Eval.h"
#include "eval/Peval.h"
#include "quality/Objectif.h"

namespace {

// Drives the evaluation menu by its buttons over a small file of records, then reads back the
// list, boxes and objectives grid that the synthesis filled. A test first calls Prepare, which
// hides the base's version and builds a header whose count matches the records, then Clique, then
// compares the screens and the shared etat with the expected figures. The empty and failing cases
// also check that no further evaluation screen opened.
class Peval : public Banc {
 protected:
  void Prepare(const std::vector<FibRec>& fiches) {
    Banc::Prepare(EnteteCentre(Centre42, static_cast<uint16_t>(fiches.size())), fiches);
  }
  void Clique(const char* bouton) { ecrans.FPeval->findChild<QPushButton*>(bouton)->click(); }
  QString Boite(const char* nom) { return ecrans.FEval->findChild<QLineEdit*>(nom)->text(); }
  QString Cellule(int ligne, int colonne) {
    // A cell that was never filled has no item, so the null is turned into an empty text.
    const QTableWidgetItem* i =
        ecrans.TObjectif->findChild<QTableWidget*>("Gril")->item(ligne, colonne);
    return i ? i->text() : QString();
  }
};

std::vector<FibRec> DeType(int n, uint8_t type) {
  std::vector<FibRec> v = FichesNumeros(static_cast<uint16_t>(n), 0);
  for (FibRec& r : v) r.TypeDiab = type;
  return v;
}

}  // namespace

TEST_F(Peval, TheGlobalEvaluationFillsTheListBoxesAndObjectivesThenShowsTheScreen) {
  Prepare(Bornes());
  QStringList vues;
  bool ferme = false;
  // Queued before the click, because the list has to be read while the dialog is open; ferme then
  // records that "Retour" hid it.
  modal.Puis([&](QDialog* d) {
    vues = ecrans.FEval->Lignes();
    d->findChild<QPushButton*>("BitBtn1")->click();  // "Retour"
    ferme = !d->isVisible();
  });
  Clique("Button4");
  EXPECT_TRUE(ferme);
  EXPECT_EQ(modal.Ouverts(), QStringList{"TFEval"});
  EXPECT_TRUE(repondeur.Vues().empty());
  EXPECT_EQ(etat.TypeEval, 0);
  EXPECT_EQ(etat.NbFibEval, 6);
  EXPECT_EQ(etat.DerLigne, 263);
  EXPECT_EQ(etat.CtrCour, Centre42);
  EXPECT_EQ(etat.CurFib.EtatFib, 255);  // the last record read
  ASSERT_EQ(vues.size(), 264);
  EXPECT_EQ(vues[0], " SYNTHESE des 6 FIB du Centre 42");
  EXPECT_EQ(vues[4], "          1        16.7%      Hb 6.5 à <8");
  EXPECT_EQ(Boite("Edit3"), "4");          // complete
  EXPECT_EQ(Boite("Edit2"), "1");          // incomplete
  EXPECT_EQ(Boite("Edit1"), "1");          // to be revised
  EXPECT_EQ(Cellule(2, 2), "    16.7 %");  // TA <140/90
  EXPECT_EQ(Cellule(5, 2), "    16.7 %");  // Hb 6.5 à <8 alone
  EXPECT_EQ(Cellule(7, 2), "  17 %");      // 5 of 6 without microalbuminuria
  EXPECT_EQ(Cellule(10, 1), "Tous Diabètes");
  EXPECT_EQ(Cellule(10, 2), "         6");
}

TEST_F(Peval, ATypeTwoSynthesisOfFortyRecordsShowsTypeTwoAndFortyInTheObjectives) {
  std::vector<FibRec> v = DeType(40, 2);
  const std::vector<FibRec> type1 = DeType(3, 1);
  v.insert(v.end(), type1.begin(), type1.end());
  Prepare(v);
  Clique("Button2");
  EXPECT_EQ(etat.TypeEval, 2);
  EXPECT_EQ(etat.NbFibEval, 40);
  EXPECT_EQ(Cellule(10, 1), "  Type 2");
  EXPECT_EQ(Cellule(10, 2), "         40");
  // The percentage is taken over the 40 selected records, not the 43 in the file, hence 100.0%.
  EXPECT_EQ(ecrans.FEval->Lignes().at(51), "        40      100.0%      Type 2");
}

TEST_F(Peval, ATypeOneEvaluationWithNoTypeOneRecordShowsNothingAndSaysNothing) {
  Prepare(DeType(5, 2));
  Clique("Button4");
  // Kept from the global run: the empty selection below changes TypeEval and NbFibEval but must
  // leave this list and the grid as they were.
  const QStringList avant = ecrans.FEval->Lignes();
  Clique("Button3");
  EXPECT_EQ(etat.TypeEval, 1);
  EXPECT_EQ(etat.NbFibEval, 0);
  EXPECT_EQ(modal.Ouverts(), QStringList{"TFEval"});  // the global one only
  EXPECT_TRUE(repondeur.Vues().empty());
  EXPECT_EQ(ecrans.FEval->Lignes(), avant);
  EXPECT_EQ(Cellule(10, 1), "Tous Diabètes");
}

TEST_F(Peval, FileFailuresEndTheSynthesisWithTheErrorBox) {
  const struct {
    const char* cas;
    bool sansFichier;
    FibFile::Panne panne;
    const char* texte;
  } cas[] = {
      {"no FIB.DAT", true, {}, "Erreur E/S 103"},
      {"the second record unreadable",
       false,
       {.lecture = 3, .code = 100},
       "Lecture au delà de la fin de fichier"},
  };
  for (const auto& k : cas) {
    Prepare(DeType(3, 2));
    if (k.sansFichier) std::filesystem::remove(Fib());
    // Set after Prepare, so that the failure is met by the synthesis. The header is read 1 and the
    // first record read 2, so lecture = 3 hits the second record.
    etat.Fichier.FixePanne(k.panne);
    repondeur.Efface();
    Clique("Button2");
    EXPECT_TRUE(modal.Ouverts().isEmpty()) << k.cas;
    ASSERT_EQ(repondeur.Vues().size(), 1u) << k.cas;
    EXPECT_EQ(repondeur.Vues()[0].texte, k.texte) << k.cas;
    EXPECT_FALSE(etat.Fichier.Ouvert()) << k.cas;
    // Clears the failure so that the next case prepares its file with none pending.
    etat.Fichier.FixePanne({});
  }
}

// "Impression Synthèse" on the evaluation screen: the list as shown, 102 lines a
// job, on the recording surface or, with no printer, in a PDF of the data folder.

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

#include <optional>

#include "Banc.h"
#include "eval/Eval.h"
#include "eval/Peval.h"
#include "kit/Imprimante.h"

namespace {
class ImprimeEval : public Banc {
 protected:
  ImprimeEval() {
    Prepare(EnteteCentre(Centre42, 3), FichesNumeros(3, 0));
    avant = Octets(Fib());
  }
  TFEval* e() { return ecrans.FEval; }
  void Imprime() { e()->findChild<QPushButton*>("BImp")->click(); }
  // The global synthesis, clicking "Impression Synthèse" while its screen is open.
  void SyntheseImprimee() {
    etat.TypeEval = 0;
    modal.Puis([&](QDialog*) {
      lignes = e()->Lignes();
      Imprime();
      apres = e()->Lignes();
    });
    ecrans.FPeval->Synthese();
  }
  // The list lines on each job, the title apart.
  std::vector<int> Lignes() const {
    std::vector<int> n;
    for (const Feuille& f : enregistreur->Travaux())
      n.push_back(static_cast<int>(f.textes.size()) - 1);
    return n;
  }
  std::optional<Enregistreur> enregistreur{std::in_place};
  std::vector<unsigned char> avant;
  QStringList lignes, apres;
};
}  // namespace

TEST_F(ImprimeEval, AFullSynthesisPrintsInThreeJobsEachWithItsTitle) {
  SyntheseImprimee();
  ASSERT_EQ(etat.DerLigne, 263);
  EXPECT_EQ(Lignes(), (std::vector<int>{102, 102, 58}));
  EXPECT_EQ(enregistreur->Titres(), (std::vector<QString>{"VIGIGLUCO Synthèse centre 42 (1/3)",
                                                          "VIGIGLUCO Synthèse centre 42 (2/3)",
                                                          "VIGIGLUCO Synthèse centre 42 (3/3)"}));
  for (const Feuille& f : enregistreur->Travaux()) {
    ASSERT_FALSE(f.textes.empty());
    EXPECT_EQ(f.textes[0].texte, lignes[0]);
    EXPECT_EQ(f.textes[0].x, 700);
    EXPECT_EQ(f.textes[0].y, 150);
    EXPECT_TRUE(f.textes[0].police.italique);
  }
  const Feuille& premiere = enregistreur->Travaux()[0];
  EXPECT_EQ(premiere.textes[1].texte, lignes[2]);  // the separator under the title is not printed
  EXPECT_EQ(enregistreur->Travaux()[2].textes.back().texte, lignes[263]);
  EXPECT_EQ(apres, lignes);  // the screen is left as it was
  EXPECT_EQ(Octets(Fib()), avant);
  EXPECT_TRUE(repondeur.Vues().empty());
}

TEST_F(ImprimeEval, ExactlyOneHundredAndTwoLinesEndWithATitleOnlyJob) {
  QStringList l{"Titre", "----"};
  for (int j = 2; j <= 103; ++j) l << QStringLiteral("ligne %1").arg(j);
  e()->Remplit(l, 1, 1, 1);
  etat.DerLigne = 103;
  Imprime();
  EXPECT_EQ(Lignes(), (std::vector<int>{102, 0}));
  EXPECT_EQ(enregistreur->Travaux().back().textes.at(0).texte, "Titre");
}

TEST_F(ImprimeEval, WithoutAPrinterTheSynthesisIsOnePdfInTheDataFolder) {
  enregistreur.reset();  // the system's way, made printerless
  SansImprimante sans;
  SyntheseImprimee();
  const QString pdf = QString::fromStdString((Dir() / "SYNTHESE42.pdf").string());
  EXPECT_TRUE(QFile::exists(pdf));
  ASSERT_EQ(repondeur.Vues().size(), 1u);
  EXPECT_EQ(repondeur.Vues()[0].genre, Genre::Information);
  EXPECT_TRUE(repondeur.Vues()[0].texte.endsWith(pdf)) << repondeur.Vues()[0].texte.toStdString();
  EXPECT_EQ(Octets(Fib()), avant);
}

// The evaluation screen: its list, the class lists of a clicked line, the
// histograms and the records opened from a list.

#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "../regles/Bornes.h"
#include "Banc.h"
#include "eval/Eval.h"
#include "eval/Peval.h"
#include "kit/Couleurs.h"
#include "kit/Forme.h"
#include "kit/Systeme.h"

namespace {

// The boundary records in FIB.DAT; each test acts inside the evaluation screen
// shown by the global synthesis.
class Eval : public Banc {
 protected:
  Eval() {
    Prepare(EnteteCentre(Centre42, 7), Bornes());
    etat.AnCour = An;
  }
  TFEval* e() { return ecrans.FEval; }
  QListView* LPat(int k) { return e()->findChild<QListView*>(QStringLiteral("LPat%1").arg(k)); }
  QPushButton* Fleches() { return e()->findChild<QPushButton*>("Button3"); }
  QListWidget* LVar() { return e()->findChild<QListWidget*>("LVar"); }

  // The global synthesis, running `dedans` while its screen is open.
  void Synthese(const std::function<void()>& dedans) {
    etat.TypeEval = 0;
    modal.Puis([&](QDialog*) { dedans(); });
    ecrans.FPeval->Synthese();
  }
  void Clique(int position) {
    QListWidget* l = LVar();
    l->scrollToItem(l->item(position));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                      l->visualItemRect(l->item(position)).center());
  }
  void CliqueListe(int k, int ligne) {
    QListView* l = LPat(k);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                      l->visualRect(l->model()->index(ligne, 0)).center());
  }
  // Which of the twelve lists are shown, as a string of 0 and 1.
  QString Visibles() {
    QString v;
    for (int k = 1; k <= 12; ++k) v += LPat(k)->isVisible() ? u'1' : u'0';
    return v;
  }
  std::vector<QStringList> Listes() {
    std::vector<QStringList> l;
    for (int k = 1; k <= 12; ++k) l.push_back(Textes(LPat(k)));
    return l;
  }
};

const QStringList Entetes[] = {{"   C1 "}, {"  C2 "},  {"   C3 "}, {"   C4 "},
                               {"   C5 "}, {"   C6 "}, {"   C7 "}, {"   C8 "},
                               {"   C9 "}, {"  C10 "}, {"  C11 "}, {"  C12 "}};

// The headings, then the numbers given for the first lists.
std::vector<QStringList> Attendu(const std::vector<QStringList>& numeros) {
  std::vector<QStringList> l(std::begin(Entetes), std::end(Entetes));
  for (std::size_t k = 0; k < numeros.size(); ++k) l[k] += numeros[k];
  return l;
}

}  // namespace

TEST_F(Eval, TheFirstShowingAfterASynthesisDrawsTheOverview) {
  TFEval::Trace vu;
  bool auto_ = true;
  Synthese([&] {
    vu = e()->Dessin();
    auto_ = etat.HistoAuto;
    EXPECT_EQ(Visibles(), "000000000000");
    EXPECT_FALSE(Fleches()->isVisible());
  });
  EXPECT_FALSE(auto_);
  ASSERT_EQ(vu.barres.size(), 14u);  // 5 + 3 + 3 + 3
  // HbA1C: aqua, orange, red, red and an unfilled fifth, on the baseline 200.
  const QColor hb[] = {Couleur::Aqua, Couleur::Orange, Couleur::Rouge, Couleur::Rouge};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(vu.barres[i].fond, hb[i]) << i;
  EXPECT_FALSE(vu.barres[4].fond);
  EXPECT_EQ(vu.barres[1].cadre, QRect(50, 200 - 17, 45, 17));  // 16.7 %
  // Blood pressure: three bars from x = 225, the third red.
  EXPECT_EQ(vu.barres[5].cadre, QRect(225, 200 - 17, 45, 17));
  EXPECT_EQ(vu.barres[7].fond, Couleur::Rouge);
  EXPECT_EQ(vu.barres[13].cadre.bottom() + 1, 400);
  ASSERT_GE(vu.textes.size(), 3u);
  EXPECT_EQ(vu.textes.front().texte, "      HbA1C      ");
  EXPECT_EQ(vu.textes.front().place, QPoint(10, 90));
  EXPECT_EQ(vu.textes.back().texte, "Clicquez sur un numéro de fiche pour voir la fiche");
  EXPECT_EQ(vu.textes.back().place, QPoint(20, 480));
}

// 150 of 150: the percentage field begins a character early, and still reads 100.0.
TEST_F(Eval, AClassOfAHundredAndFiftyOfAHundredAndFiftyDrawsAFullBar) {
  std::vector<FibRec> v = FichesNumeros(150, 0);
  for (FibRec& r : v) r.HbA1c = 5.0f;
  Prepare(EnteteCentre(Centre42, 150), v);
  TFEval::Trace vu;
  Synthese([&] { vu = e()->Dessin(); });
  ASSERT_FALSE(vu.barres.empty());
  EXPECT_EQ(LVar()->item(3)->text(), "      150      100.0%      Hb <6.5");
  EXPECT_EQ(vu.barres[0].cadre, QRect(5, 100, 45, 100));
  EXPECT_EQ(vu.textes[1].texte, "100.0");
}

// A bar up to the title's band is drawn whole over it: the bar comes after its texts.
TEST_F(Eval, AFullBarIsDrawnWholeOverTheTitleBand) {
  std::vector<FibRec> v = FichesNumeros(150, 0);
  for (FibRec& r : v) r.HbA1c = 5.0f;
  Prepare(EnteteCentre(Centre42, 150), v);
  QImage image;
  Synthese([&] { image = e()->grab().toImage(); });
  // The HbA1C title at (10, 90) is about 16 pixels high; the aqua bar 5 .. 50
  // rises to y = 100.
  EXPECT_EQ(image.pixelColor(25, 100), Couleur::Bleu);  // its outline
  for (int y = 101; y < 110; ++y) EXPECT_EQ(image.pixelColor(25, y), Couleur::Aqua) << y;
  EXPECT_EQ(image.pixelColor(25, 95), Couleur::Navy);
}

TEST_F(Eval, TheArrowKeysInTheListActAsAClickOnTheLineTheyReach) {
  Synthese([&] {
    QListWidget* l = LVar();
    // Taking the focus by Tab makes a line current but acts on none: the overview stays.
    l->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(e()->Dessin().barres.size(), 14u);
    Clique(2);  // the HbA1C title: its histogram
    EXPECT_EQ(e()->Dessin().barres.size(), 5u);
    QTest::keyClick(l, Qt::Key_Down);  // "Hb <6.5": the class lists of the block
    EXPECT_EQ(l->currentRow(), 3);
    EXPECT_TRUE(e()->Dessin().barres.empty());
    EXPECT_EQ(Visibles(), "111111000000");
    QTest::keyClick(l, Qt::Key_Up);  // back on the title
    EXPECT_EQ(Visibles(), "000000000000");
    EXPECT_EQ(e()->Dessin().barres.size(), 5u);
    QTest::keyClick(l, Qt::Key_Up);  // a separator: only a repaint
    EXPECT_TRUE(e()->Dessin().barres.empty());
  });
}

TEST_F(Eval, ATitleDrawsItsBlockHistogramAndHidesTheClassLists) {
  const struct {
    int titre;
    std::size_t barres;
  } cas[] = {{250, 12}, {104, 9}, {123, 1}, {148, 1}, {2, 5}};
  Synthese([&] {
    for (const auto& k : cas) {
      Clique(4);
      ASSERT_TRUE(Fleches()->isVisible());
      Clique(k.titre);
      EXPECT_EQ(Visibles(), "000000000000") << k.titre;
      EXPECT_FALSE(Fleches()->isVisible()) << k.titre;
      const TFEval::Trace& t = e()->Dessin();
      EXPECT_EQ(t.barres.size(), k.barres) << k.titre;
      EXPECT_EQ(t.textes.front().texte, LVar()->item(k.titre)->text());
      EXPECT_EQ(t.textes.front().place, QPoint(50, 140));
    }
  });
  // The answers' quality: red-brown to green, side by side on the baseline 300.
  Synthese([&] {
    Clique(250);
    const TFEval::Trace& t = e()->Dessin();
    EXPECT_EQ(t.barres[0].fond, QColor(215, 40, 10));
    EXPECT_EQ(t.barres[7].fond, QColor(226, 29, 10));           // the eighth wraps
    EXPECT_EQ(t.barres[1].cadre, QRect(50, 300 - 83, 45, 83));  // "Pas de sexe" 83.3 %
    EXPECT_EQ(t.textes[2].texte, "83.3");
    EXPECT_EQ(t.textes[2].place, QPoint(65, 280 - 83));
  });
}

TEST_F(Eval, AnInertLineOnlyRepaintsWithTheListsHidden) {
  Synthese([&] {
    Clique(4);
    Clique(8);  // the separator after HbA1C
    EXPECT_EQ(Visibles(), "000000000000");
    EXPECT_TRUE(Fleches()->isVisible());  // keeps its state
    EXPECT_TRUE(e()->Dessin().barres.empty());
    EXPECT_TRUE(e()->Dessin().textes.empty());
    Clique(1);
    EXPECT_TRUE(e()->Dessin().textes.empty());
  });
}

TEST_F(Eval, AResultLineListsTheIncludedRecordsOfEveryClassOfItsBlock) {
  const struct {
    int position;
    std::vector<QStringList> numeros;
  } cas[] = {
      {4, {{}, {"1"}, {"2"}, {"3"}, {"4"}}},  // HbA1C 6.5, 8.0, 12.0, 12.1
      {11, {{"1"}, {"2", "3"}, {"4"}}},       // 140/90, 150/95 and 170/95, 170/105
      {45, {{"1"}}},                          // aged 35
      {66, {{"1"}}},                          // diabetic for 5 years
      {25, {{"1"}}},                          // triglycerides typed 1.8
      {20, {{"1"}}},                          // cholesterol 2.6 mmol/l
      {32, {{"1"}}},                          // microalbuminuria 0
      {50, {{"1"}, {"2", "3"}, {"4"}}},       // type 255 in no list
      {263, {}},
      {262,
       {{"2", "3", "4", "5", "6"},
        {"2", "3", "4", "5", "6"},
        {"5", "6"},
        {"2", "3", "4", "5", "6"},
        {"2", "3", "4", "5", "6"},
        {"1", "3", "4", "5", "6"},
        {"1", "2", "3", "4", "5", "6"},
        {"6"},
        {"2", "3", "4", "5", "6"},
        {"2", "3", "4", "5", "6"},
        {"5", "6"},
        {"2", "3", "4", "5", "6"}}},  // the sixth: no waist
  };
  Synthese([&] {
    for (const auto& k : cas) {
      Clique(k.position);
      EXPECT_EQ(Visibles(), "111111000000") << k.position;
      EXPECT_TRUE(Fleches()->isVisible());
      EXPECT_EQ(Listes(), Attendu(k.numeros)) << k.position;
      EXPECT_EQ(e()->Dessin().textes.at(0).texte,
                "Listes des numéros de Fiches pour chaque Classe");
      EXPECT_EQ(e()->Dessin().textes.at(0).place, QPoint(80, 90));
    }
    // The eyes: the second list says " Non " and holds the others.
    Clique(124);
    EXPECT_EQ(Textes(LPat(1)), (QStringList{"   C1 ", "1"}));
    EXPECT_EQ(Textes(LPat(2)), (QStringList{" Non ", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(etat.FibCour, 7);
    EXPECT_EQ(etat.CtrCour, Centre42);
  });
}

TEST_F(Eval, EveryLineOfABlockShowsTheSameLists) {
  std::vector<FibRec> v = FichesNumeros(3, 0);
  v[0].Cecite = 1, v[0].AVC = 3;
  v[1].AmputInf = 1, v[1].Infarctus = 2;
  v[2].Infarctus = 3, v[2].InsufRenale = 1;
  Prepare(EnteteCentre(Centre42, 3), v);
  Synthese([&] {
    const std::vector<QStringList> attendu = Attendu({{"1"}, {"3"}, {"1"}, {"3"}, {}, {"2"}});
    for (int p = 83; p <= 88; ++p) {
      Clique(p);
      EXPECT_EQ(Listes(), attendu) << p;
    }
    Clique(91);  // the earlier events
    EXPECT_EQ(Listes(), Attendu({{}, {"2", "3"}, {"1"}}));
  });
}

TEST_F(Eval, TheArrowsSwapTheHalvesAndANewClickStartsFromTheFirst) {
  Synthese([&] {
    Clique(251);
    Fleches()->click();
    EXPECT_EQ(Visibles(), "000000111111");
    Fleches()->click();
    EXPECT_EQ(Visibles(), "111111000000");
    Fleches()->click();
    Clique(252);
    EXPECT_EQ(Visibles(), "111111000000");
  });
}

TEST_F(Eval, ANumberOpensItsRecordAndAHeadingIsNoNumber) {
  QStringList ouverts;
  long numero = 0;
  float hb = 0;
  Synthese([&] {
    Clique(4);
    modal.Puis([&](QDialog*) {
      numero = etat.FibCour;
      hb = etat.CurFib.HbA1c;
    });
    CliqueListe(3, 1);
    CliqueListe(3, 0);
    EXPECT_EQ(Visibles(), "111111000000");  // the lists stay
    EXPECT_EQ(Textes(LPat(3)), (QStringList{"   C3 ", "2"}));
  });
  EXPECT_EQ(modal.Ouverts(), (QStringList{"TFEval", "TFIB1"}));
  EXPECT_EQ(numero, 2);
  EXPECT_EQ(hb, 8.0f);
  ASSERT_EQ(repondeur.Vues().size(), 1u);
  EXPECT_EQ(repondeur.Vues()[0].texte, "'   C3 ' n'est pas une valeur entière correcte");
}

TEST_F(Eval, ATypeEvaluationListsOnlyItsType) {
  etat.TypeEval = 2;
  modal.Puis([&](QDialog*) {
    Clique(4);
    EXPECT_EQ(Listes(), Attendu({{}, {}, {"2"}, {"3"}}));
  });
  ecrans.FPeval->Synthese();
  EXPECT_EQ(modal.Ouverts(), QStringList{"TFEval"});
}

// Drawings are placed in the screen's scale: the second HbA1C bar of the
// overview (orange, 16.7 %) fills design x 51 .. 93, y 184 .. 198.
TEST_F(Eval, DrawingsFollowTheScaleOfTheScreen) {
  etat.FondDegrade = true;
  QImage image;
  Synthese([&] { image = e()->grab().toImage(); });
  ASSERT_EQ(image.size(), QSize(633, 453));
  EXPECT_EQ(image.pixelColor(70, 195), Couleur::Orange);
  // The shading under the title panel, on the left part.
  EXPECT_EQ(image.pixelColor(300, 405), CouleurLigne(405 - 65));

  FixeTailleEcran(QSize(1280, 960));
  Echelle(e(), 2.0);
  Synthese([&] { image = e()->grab().toImage(); });
  ASSERT_EQ(image.size(), QSize(1266, 906));
  EXPECT_EQ(image.pixelColor(140, 390), Couleur::Orange);
  EXPECT_NE(image.pixelColor(70, 195), Couleur::Orange);
}

/*
 * Checks that histogram bars are derived from the printed summary lines, not from the counts.
 * Decompte turns records into text lines, BarreDe reads the percentage out of one line, and
 * BarresDe collects the bars of the block starting at a given line index. Changing the layout of
 * the summary therefore moves the indexes used here. Bar colours depend only on the numbers passed
 * in.
 */
#include <gtest/gtest.h>

#include "Fiches.h"
#include "regles/Histogramme.h"
#include "regles/Synthese.h"

namespace {
// Three records: two with blank answers, one with its HbA1c in the second class.
QStringList Lignes() {
  FibRec r = Initial();
  // One record in three gives 33.3 in its class, and the two blank ones give 66.7 elsewhere.
  r.HbA1c = 7.0f;
  Decompte d(ParamSynthese{0, 2026, 3, 3});
  for (const FibRec& f : {Initial(), Initial(), r}) d.Ajoute(f);
  QStringList l;
  for (const std::string& t : d.Lignes(42)) l << QString::fromStdString(t);
  return l;
}
}  // namespace

TEST(Histogramme, ABarIsAsHighAsThePercentageTheLineShows) {
  const struct {
    const char* ligne;
    const char* libelle;
    int hauteur;
  } cas[] = {
      {"      150      100.0%      Hb <6.5", "100.0", 100},
      {"        3      100.0%      X", "100.0", 100},
      {"          1        20.0%      X", "20.0", 20},
      {"         0          0.0%      X", "0.0", 0},
      {"          1          2.5%      X", "2.5", 2},  // a half to the even neighbour
      {"          7          3.5%      X", "3.5", 4},
  };
  for (const auto& k : cas) {
    // The label keeps the printed decimal while the height rounds it, halves to even: 2.5 gives 2
    // and 3.5 gives 4. A blank line gives no bar.
    const auto b = BarreDe(k.ligne);
    ASSERT_TRUE(b) << k.ligne;
    EXPECT_EQ(b->libelle, k.libelle);
    EXPECT_EQ(b->hauteur, k.hauteur) << k.ligne;
  }
  EXPECT_FALSE(BarreDe(" "));
}

TEST(Histogramme, BlocksGiveOneBarPerLineUpToTheirSeparator) {
  const QStringList l = Lignes();
  EXPECT_EQ(BarresDe(l, 250).size(), 12u);
  EXPECT_EQ(BarresDe(l, 104).size(), 9u);
  EXPECT_EQ(BarresDe(l, 123).size(), 1u);
  EXPECT_EQ(BarresDe(l, 148).size(), 1u);
  const std::vector<Barre> hb = BarresDe(l, 2);
  ASSERT_EQ(hb.size(), 5u);
  EXPECT_EQ(hb[1].libelle, "33.3");
  EXPECT_EQ(hb[1].hauteur, 33);
  EXPECT_EQ(hb[0].hauteur, 0);
  EXPECT_EQ(BarresDe(l, 250)[6].hauteur, 100);  // no hip measurement
  EXPECT_EQ(BarresDe(l, 250)[7].libelle, "66.7");
}

TEST(Histogramme, BarColoursRunFromRedBrownToGreenThenWrap) {
  // Each step takes 35 from red and adds 35 to green, modulo 256. Bar 8 would be (-30, 285) and
  // wraps to (226, 29).
  EXPECT_EQ(CouleurBarre(1), (Rgb{215, 40, 10}));
  EXPECT_EQ(CouleurBarre(7), (Rgb{5, 250, 10}));
  EXPECT_EQ(CouleurBarre(8), (Rgb{226, 29, 10}));
  EXPECT_EQ(CouleurBarre(12), (Rgb{86, 169, 10}));
  // The overview: aqua, orange, red, red for HbA1C and body mass only, then none.
  EXPECT_EQ(CouleurApercu(0, 1), (Rgb{0, 255, 255}));
  EXPECT_EQ(CouleurApercu(1, 2), (Rgb{255, 159, 64}));
  EXPECT_EQ(CouleurApercu(0, 4), (Rgb{255, 0, 0}));
  EXPECT_EQ(CouleurApercu(2, 4), (Rgb{255, 0, 0}));
  EXPECT_FALSE(CouleurApercu(3, 4));
  EXPECT_FALSE(CouleurApercu(0, 5));
}

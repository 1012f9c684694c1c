/*
 * Checks the figures behind the centre report: binomial tails, the exact interval, funnel
 * positions and limits, ranks, the text of rates, and the rates read from a Decompte. The tails
 * are the base: they are checked first against hand-worked values and direct sums, then used to
 * check the interval's bounds. Positions and limits are computed by separate calls and must agree
 * for every count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Fiches.h"
#include "regles/Rapport.h"

namespace {

// P(X >= c) summed term by term, in long double.
long double Somme(uint32_t c, uint32_t n, long double p) {
  long double s = 0;
  // Each term goes through logarithms because the factorials of n = 5000 would overflow. p must
  // lie strictly between 0 and 1, as log(0) would spoil the sum. With c above n the loop does not
  // run and the sum is 0.
  for (uint32_t k = c; k <= n; ++k)
    s += std::exp(std::lgamma(n + 1.0L) - std::lgamma(k + 1.0L) - std::lgamma(n - k + 1.0L) +
                  k * std::log(p) + (n - k) * std::log1p(-p));
  return s;
}

}  // namespace

TEST(Rapport, TheBinomialTailsAreTheSumsOfTheirTerms) {
  // Worked by hand: n = 4, p = 1/2 gives 1, 4, 6, 4, 1 sixteenths.
  EXPECT_DOUBLE_EQ(QueueHaute(2, 4, 0.5), 11.0 / 16);
  // P(X <= 1) adds the first two terms: (1 + 4) / 16.
  EXPECT_DOUBLE_EQ(QueueBasse(1, 4, 0.5), 5.0 / 16);
  EXPECT_DOUBLE_EQ(QueueHaute(0, 4, 0.3), 1);
  EXPECT_DOUBLE_EQ(QueueBasse(4, 4, 0.3), 1);
  EXPECT_DOUBLE_EQ(QueueHaute(3, 3, 0.5), 0.125);
  // At p = 0 no success can occur, and at p = 1 no failure, so these tails are exactly 0.
  EXPECT_DOUBLE_EQ(QueueHaute(1, 3, 0.0), 0);
  EXPECT_DOUBLE_EQ(QueueBasse(2, 3, 1.0), 0);
  const struct {
    uint32_t n;
    double p;
  } cas[] = {{1, 0.5}, {10, 0.1}, {37, 0.73}, {200, 0.02}, {1000, 0.5}, {5000, 0.37}};
  for (const auto& [n, p] : cas)
    for (uint32_t c = 0; c <= n; c += std::max<uint32_t>(1, n / 40)) {
      // The low tail is what the high tail from c + 1 leaves; at c = n that sum is empty and bas
      // is 1.
      const long double haut = Somme(c, n, p), bas = 1 - Somme(c + 1, n, p);
      // The relative part of the tolerance serves ordinary tails, the absolute part those close to
      // 0, where 1 - Somme loses its digits.
      EXPECT_NEAR(QueueHaute(c, n, p), haut, 1e-12 + 1e-9 * haut) << n << ' ' << c;
      EXPECT_NEAR(QueueBasse(c, n, p), bas, 1e-12 + 1e-9 * bas) << n << ' ' << c;
    }
}

TEST(Rapport, TheExactIntervalHasItsKnownBounds) {
  const struct {
    uint32_t c, n;
    double bas, haut;
  } cas[] = {
      {0, 10, 0, 1 - std::pow(0.025, 0.1)},  // 0.308497
      {10, 10, std::pow(0.025, 0.1), 1},
      {0, 1, 0, 0.975},
      {1, 1, 0.025, 1},
      {5, 10, 0.187086, 0.812914},
      {1, 2, 0.012579, 0.987421},
      {50, 100, 0.398321, 0.601679},
  };
  for (const auto& k : cas) {
    const Intervalle i = IntervalleExact(k.c, k.n);
    EXPECT_NEAR(i.bas, k.bas, 1e-6) << k.c << '/' << k.n;
    EXPECT_NEAR(i.haut, k.haut, 1e-6) << k.c << '/' << k.n;
    // At the bounds the tails are 2.5 %.
    if (k.c > 0) {
      // With c = 0 the high tail is 1 whatever p is, so no p brings it to 2.5 % and the low bound
      // is simply 0. The same holds for the high bound at c = n.
      EXPECT_NEAR(QueueHaute(k.c, k.n, i.bas), 0.025, 1e-9);
    }
    if (k.c < k.n) {
      EXPECT_NEAR(QueueBasse(k.c, k.n, i.haut), 0.025, 1e-9);
    }
  }
}

// A position depends on a tail against 0.025 and 0.001: 1/1024 is about 0.00098, past both;
// 11/1024 is about 0.0107, past the first only; 56/1024 is about 0.055, past neither.
TEST(Rapport, TheFunnelPositionFollowsTheTailsOfTheBinomial) {
  // n = 10, p0 = 1/2: P(X >= 10) = 1/1024, P(X >= 9) = 11/1024, P(X >= 8) = 56/1024.
  const std::pair<uint32_t, Position> cas[] = {
      {10, Position::Dessus998}, {9, Position::Dessus95}, {8, Position::Dans},
      {5, Position::Dans},       {2, Position::Dans},     {1, Position::Dessous95},
      {0, Position::Dessous998},
  };
  for (const auto& [c, position] : cas) EXPECT_EQ(PositionEntonnoir(c, 10, 0.5), position) << c;
  EXPECT_EQ(TextePosition(Position::Dessus998), "au-dessus 99,8 %");
  EXPECT_EQ(TextePosition(Position::Dessous95), "au-dessous 95 %");
  EXPECT_EQ(TextePosition(Position::Dans), "dans les limites");
  // The limits are where the position changes.
  for (uint32_t n : {1u, 7u, 50u, 333u})
    for (double p0 : {0.0, 0.03, 0.3, 0.5, 0.97, 1.0}) {
      // dessus is the lowest count that lies above and dessous the highest that lies below, so
      // both limits belong to the outside. When no count lies above, dessus must exceed n.
      const Limites l95 = LimitesEntonnoir(n, p0, 0.025), l998 = LimitesEntonnoir(n, p0, 0.001);
      for (uint32_t c = 0; c <= n; ++c) {
        const Position pos = PositionEntonnoir(c, n, p0);
        const bool dessus = pos == Position::Dessus95 || pos == Position::Dessus998;
        EXPECT_EQ(dessus, static_cast<long>(c) >= l95.dessus) << n << ' ' << p0 << ' ' << c;
        EXPECT_EQ(pos == Position::Dessus998, static_cast<long>(c) >= l998.dessus);
        if (!dessus) {
          EXPECT_EQ(pos == Position::Dessous95 || pos == Position::Dessous998,
                    static_cast<long>(c) <= l95.dessous)
              << n << ' ' << p0 << ' ' << c;
        }
      }
    }
}

TEST(Rapport, EqualRatesShareARankCountedInWholeNumbers) {
  // 1/3 and 2/6 are one rate; 0.1 + 0.2 would not be 0.3 in binary.
  const std::vector<Taux> tous = {{1, 3}, {2, 6}, {3, 10}, {1, 10}, {2, 10}, {0, 0}, {5, 5}};
  EXPECT_EQ(Rang({5, 5}, tous, false), 1);
  EXPECT_EQ(Rang({1, 3}, tous, false), 2);
  EXPECT_EQ(Rang({2, 6}, tous, false), 2);
  // A rank is one more than the number of better rates, so a tie leaves a gap: 5/5, 1/3 and 2/6
  // come before 3/10, which is fourth.
  EXPECT_EQ(Rang({3, 10}, tous, false), 4);
  EXPECT_EQ(Rang({1, 10}, tous, false), 6);
  // An ideal of 0 %: the lowest rate first.
  EXPECT_EQ(Rang({1, 10}, tous, true), 1);
  // Only 1/10 is lower: 0/0 takes no place, or this rank would be 3.
  EXPECT_EQ(Rang({2, 10}, tous, true), 2);
  EXPECT_EQ(Rang({1, 3}, tous, true), 4);
  EXPECT_EQ(Rang({5, 5}, tous, true), 6);
}

TEST(Rapport, RatesAreWrittenWithOneDecimalAndADecimalCommaHalvesUp) {
  const std::pair<Taux, const char*> cas[] = {
      {{1, 8}, "12,5"}, {{1, 80}, "1,3"},  {{23, 80}, "28,8"}, {{2, 3}, "66,7"},
      {{0, 7}, "0,0"},  {{7, 7}, "100,0"}, {{1, 2000}, "0,1"}, {{1, 2001}, "0,0"}};
  // 23/80 is 28.75 % and goes up to 28,8; 1/2000 is exactly 0.05 % and gives 0,1, while 1/2001
  // falls just short and gives 0,0.
  for (const auto& [t, texte] : cas) EXPECT_EQ(TexteTaux(t), texte) << t.c << '/' << t.n;
  // Rounded once: going through 30,85 first would give 30,9.
  EXPECT_EQ(TexteTaux(30.849), "30,8");
  EXPECT_EQ(TexteTaux(100.0), "100,0");
}

TEST(Rapport, EachRowReadsItsLineOfTheSynthesis) {
  ParamSynthese p;
  p.anCour = 2026;
  Decompte d(p);
  std::vector<FibRec> v;
  for (uint16_t i = 1; i <= 10; ++i) {
    FibRec r = AvecExamens(FicheSansRemarque(i, i % 3));
    r.Tabac = i <= 3 ? 1 : 2;
    r.Microalb = i <= 4 ? -1.0f : 12.0f;
    r.ExamPieds = i <= 6 ? 1 : 2;
    d.Ajoute(r);
  }
  const TauxCentre t = TauxDe(d);
  EXPECT_EQ(std::string(ObjectifDuRapport(0).titre), "FUMEUR");
  EXPECT_TRUE(ObjectifDuRapport(0).idealZero);
  EXPECT_EQ(t[0].c, 3u);
  EXPECT_EQ(t[0].n, 10u);
  EXPECT_EQ(std::string(ObjectifDuRapport(6).titre), "MICROALBUMIN. surveillée");
  EXPECT_EQ(t[6].c, 6u);  // ten records, four with no microalbuminuria
  // The six records whose ExamPieds is 1.
  EXPECT_EQ(t[8].c, 6u);
  EXPECT_EQ(std::string(ObjectifDuRapport(9).titre), "Fiches complètes");
  EXPECT_EQ(t[9].c, d.Etats(0));
  EXPECT_EQ(t[9].c, 3u);  // states 1 2 0 1 2 0 1 2 0 1
}

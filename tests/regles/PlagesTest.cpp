/*
 * Checks that a float is placed against bounds written as decimal text by its exact value, with no
 * rounding of the bound to a float first. Hors() takes a Plage with both ends included and says
 * whether the value is outside; Sous() and Sur() are the strict comparisons with one Decimal.
 * Bornes picks the Plage for a unit code through Pour(), which gives an empty optional when the
 * code has no range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "regles/Plages.h"

TEST(Plages, BoundsAreComparedAsExactDecimals) {
  struct Ligne {
    float x;
    const char* quoi;
    Plage plage;
    bool hors;
  };
  // A bound rounded to float would equal the x typed with the same digits. 0.7f is about
  // 0.69999999, so it is outside 0.7 to 3.6, while 3.6f is about 3.5999999 and stays inside.
  const Ligne lignes[] = {
      {0.7f, "0.7f lies just below 0.7", {"0.7", "3.6"}, true},
      {3.6f, "3.6f lies just below 3.6", {"0.7", "3.6"}, false},
      {0.71f, "inside", {"0.7", "3.6"}, false},
      {7.8f, "7.8f lies just above 7.8", {"0.78", "7.8"}, true},
      {7.79f, "inside", {"0.78", "7.8"}, false},
      {0.78f, "0.78f lies just below 0.78", {"0.78", "7.8"}, true},
      {0.45f, "0.45f lies just below 0.45", {"0.45", "113"}, true},
      {113.0f, "a whole bound is exact", {"0.45", "113"}, false},
      {113.00001f, "the next float above 113", {"0.45", "113"}, true},
      {2.7f, "2.7f lies just above 2.7", {"0.2", "2.7"}, true},
      {0.5f, "0.5 is exact", {"0.5", "7"}, false},
      {0.0f, "zero bound accepted", {"0", "600"}, false},
      {-0.0f, "minus zero is zero", {"0", "600"}, false},
      {-1e-30f, "any negative is below 0", {"0", "600"}, true},
      {std::numeric_limits<float>::denorm_min(), "smallest float above 0", {"0", "600"}, false},
      {std::numeric_limits<float>::max(), "largest float", {"0", "600"}, true},
      {10.0f, "whole bounds, lower", {"10", "200"}, false},
      {9.0f, "below", {"10", "200"}, true},
      {200.0f, "whole bounds, upper", {"10", "200"}, false},
      {201.0f, "above", {"10", "200"}, true},
  };
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(l.quoi);
    EXPECT_EQ(Hors(l.x, l.plage), l.hors) << l.x;
  }
  // The strict sides: a float equal to the decimal is neither below nor above.
  EXPECT_FALSE(Sous(0.5f, Decimal("0.5")));
  EXPECT_FALSE(Sur(0.5f, Decimal("0.5")));
  EXPECT_TRUE(Sous(0.7f, Decimal("0.7")));
  EXPECT_FALSE(Sur(0.7f, Decimal("0.7")));
  EXPECT_TRUE(Sur(7.8f, Decimal("7.8")));
  EXPECT_TRUE(Sous(-3.0f, Decimal("-2.5")));
}

TEST(Plages, RangesFollowTheUnitCode) {
  const Bornes parUnite(1, {"4", "20"}, {"0.7", "3.6"});
  ASSERT_TRUE(parUnite.Pour(3).has_value());
  EXPECT_TRUE(Hors(3.9f, *parUnite.Pour(3)));
  ASSERT_TRUE(parUnite.Pour(4).has_value());
  EXPECT_FALSE(Hors(3.5f, *parUnite.Pour(4)));
  for (int autre : {0, 1, 2, 5, 255}) EXPECT_FALSE(parUnite.Pour(autre).has_value()) << autre;
  // A single range also answers for code 0, which has none when the ranges go by unit.
  const Bornes fixe(Plage{"2", "25"});
  ASSERT_TRUE(fixe.Pour(0).has_value());
  EXPECT_TRUE(Hors(25.5f, *fixe.Pour(0)));
  EXPECT_FALSE(Bornes().Pour(3).has_value());
}

/*
 * Checks text conversions that wrap to their width, so 70000 becomes 4464 in 16 bits and 256
 * becomes 0 in a byte, and Eleve(), which raises a state and leaves a higher one alone.
 */
#include <gtest/gtest.h>

#include "regles/Conversions.h"
#include "regles/Regles2.h"

// The readings on their own, where the byte and 16-bit widths matter.
TEST(Regles2, ReadingsKeepTheLowBitsOfTheirWidth) {
  EXPECT_EQ(Entier16De(""), -1);
  EXPECT_EQ(Entier16De("70000"), static_cast<int16_t>(70000 - 65536));
  EXPECT_EQ(Entier16De("$FFFF"), -1);
  EXPECT_EQ(OctetDe(""), 255);
  EXPECT_EQ(OctetDe("256"), 0);
  EXPECT_EQ(AcuiteDe("-2"), 254);
  EXPECT_EQ(AcuiteDe("9.5"), 10);
  EXPECT_THROW(Entier16De(" "), ErreurConv);
  EXPECT_THROW(OctetDe("1.5"), ErreurConv);

  uint8_t e = 1;
  Eleve(e, 2);
  EXPECT_EQ(e, 2);
  Eleve(e, 1);
  EXPECT_EQ(e, 2);
  e = 255;
  Eleve(e, 2);
  EXPECT_EQ(e, 255);
}

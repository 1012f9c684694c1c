/*
 * Checks that a record number is filed by its state, 0 as complete, 1 incomplete, 2 to be revised,
 * that 7 and 255 file it nowhere, and that Vide empties the lists.
 */
#include <gtest/gtest.h>

#include "regles/Qualite.h"

TEST(Qualite, EachNumberGoesToTheListOfItsStateAndCancelledOnesToNone) {
  ListesQualite l;
  const std::pair<uint16_t, uint8_t> fiches[] = {{1, 0}, {2, 2}, {3, 255}, {4, 1},
                                                 {5, 0}, {6, 7}, {7, 2}};
  for (auto [n, e] : fiches) l.Ajoute(n, e);
  EXPECT_EQ(l.completes, (std::vector<uint16_t>{1, 5}));
  EXPECT_EQ(l.incompletes, (std::vector<uint16_t>{4}));
  EXPECT_EQ(l.aReviser, (std::vector<uint16_t>{2, 7}));
  l.Vide();
  EXPECT_TRUE(l.completes.empty() && l.incompletes.empty() && l.aReviser.empty());
}

#include <gtest/gtest.h>

#include "Outil.h"

TEST(Fibtool, HelpListsTheCommandsInFrench) {
  const Sortie s = Lance({"--help"});
  EXPECT_EQ(s.code, 0);
  EXPECT_TRUE(s.out.contains("Commandes :"));
  EXPECT_TRUE(s.err.isEmpty());
}

TEST(Fibtool, AnUnknownCommandOrNoneExitsWithStatusTwo) {
  const Sortie inconnue = Lance({"inconnue"});
  EXPECT_EQ(inconnue.code, 2);
  EXPECT_TRUE(inconnue.err.contains("commande inconnue"));
  EXPECT_TRUE(inconnue.out.isEmpty());
  EXPECT_EQ(Lance({}).code, 2);
}

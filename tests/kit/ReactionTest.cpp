/*
 * Checks that an exception thrown inside a reaction ends that reaction and comes out as a message
 * box, whether the reaction runs through Rapporte or through SurClic. In both tests a Repondeur,
 * created first, keeps the boxes raised, and its list is then compared with the expected texts.
 */
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "kit/Boites.h"
#include "regles/Conversions.h"
#include "kit/Couleurs.h"
#include "kit/Dessins.h"
#include "kit/Ecran.h"
#include "kit/Forme.h"
#include "kit/Modal.h"
#include "kit/Reaction.h"
#include "kit/Style.h"
#include "kit/Systeme.h"
#include "store/ErreurES.h"

TEST(Reaction, FailuresEndTheActionWithTheirBox) {
  Repondeur r;
  bool suite = false;
  Rapporte([&] {
    throw ErreurES(103);
    suite = true;
  });
  Rapporte([&] {
    EntierDe("12a");
    suite = true;
  });
  EXPECT_FALSE(suite);
  ASSERT_EQ(r.Vues().size(), 2u);
  EXPECT_EQ(r.Vues()[0].genre, Genre::Erreur);
  EXPECT_EQ(r.Vues()[0].texte, "Erreur E/S 103");
  EXPECT_EQ(r.Vues()[1].texte, "'12a' n'est pas une valeur entière correcte");
}

TEST(Reaction, AClickRunsTheReactionButATickFromCodeDoesNot) {
  Repondeur r;
  QPushButton b;
  b.setCheckable(true);
  int n = 0;
  SurClic(&b, [&] {
    ++n;
    throw ErreurES(2);
  });
  // setChecked emits toggled but not clicked, so n is still 0; click() emits clicked and brings it
  // to 1.
  b.setChecked(true);
  EXPECT_EQ(n, 0);
  b.click();
  EXPECT_EQ(n, 1);
  EXPECT_EQ(r.Textes(), QStringList{"Fichier non trouvé"});
}

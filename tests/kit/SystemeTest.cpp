/*
 * Checks that the program's date and display size can be replaced by chosen values.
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

TEST(Systeme, DateAndDisplayCanBeSet) {
  FixeAujourdhui(QDate(2001, 2, 3));
  EXPECT_EQ(Aujourdhui(), QDate(2001, 2, 3));
  // A null date hands Aujourdhui back to the system clock.
  FixeAujourdhui(QDate());
  EXPECT_EQ(Aujourdhui(), QDate::currentDate());
  FixeTailleEcran(QSize(800, 600));
  EXPECT_EQ(TailleEcran(), QSize(800, 600));
  // Drops the 800 by 600 size so that it does not remain set.
  FixeTailleEcran(QSize());
}

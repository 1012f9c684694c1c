/*
 * Checks that StyleEchelle enlarges the marks of check boxes and radio buttons by the scale given
 * to their screen, and leaves the button margin as it was. The sizes are read before Echelle sets
 * the scale, then compared with what Echelonne makes of them.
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

TEST(Style, MarksOfBoxesAndRadioButtonsFollowTheirScreensScale) {
  StyleEchelle style;
  QWidget ecran;
  auto* boite = new QCheckBox(&ecran);
  auto* radio = new QRadioButton(&ecran);
  const struct {
    QStyle::PixelMetric m;
    QWidget* w;
    bool echelle;
  } cas[] = {{QStyle::PM_IndicatorWidth, boite, true},
             {QStyle::PM_IndicatorHeight, boite, true},
             {QStyle::PM_ExclusiveIndicatorWidth, radio, true},
             {QStyle::PM_ExclusiveIndicatorHeight, radio, true},
             {QStyle::PM_ButtonMargin, boite, false}};
  // Filled in the order of cas, so avant[i] belongs to cas[i]; avant[0], the check box's width,
  // serves again at the end.
  std::vector<int> avant;
  for (const auto& c : cas) avant.push_back(style.pixelMetric(c.m, nullptr, c.w));
  Echelle(&ecran, 2.25);
  for (size_t i = 0; i < std::size(cas); ++i) {
    SCOPED_TRACE(cas[i].m);
    // A size of 0 would still be 0 once scaled, and the comparison would prove nothing.
    ASSERT_GT(avant[i], 0);
    EXPECT_EQ(style.pixelMetric(cas[i].m, nullptr, cas[i].w),
              cas[i].echelle ? Echelonne(&ecran, avant[i]) : avant[i]);
  }
  // The program's style is installed: a box on a scaled screen asks for a larger mark.
  EXPECT_EQ(boite->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, boite),
            Echelonne(&ecran, avant[0]));
}

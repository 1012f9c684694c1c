// The start screen shown alone first, the other screens created afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "Banc.h"
#include "app/Menu1.h"
#include "ecrans/Ecrans.h"
#include "kit/Ecran.h"

namespace {

// What scaling decides of a screen: its frame, and every control's frame and font.
std::vector<std::string> Mise(const Ecrans& e) {
  std::vector<std::string> m;
  auto texte = [](const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
  };
  for (int i = 0; i < Ecrans::Nombre; ++i) {
    const Ecran* ecran = e.Tous()[i];
    m.push_back(ecran->objectName().toStdString() + " " + texte(ecran->geometry()) + " " +
                ecran->font().toString().toStdString());
    for (const QWidget* w : ecran->findChildren<QWidget*>())
      m.push_back("  " + w->objectName().toStdString() + " " + texte(w->geometry()) + " " +
                  w->font().toString().toStdString());
  }
  return m;
}

class Creation : public BancFichier {};

}  // namespace

// On the test display (800 x 600, a factor of 1.25) the screens made after the start
// screen's first show are scaled and placed as those made before it.
TEST_F(Creation, ScreensCreatedAfterTheStartScreenIsPaintedAreScaledAsThoseCreatedBefore) {
  Ecrans avant;
  avant.Cree(etat);
  avant.TMenu1->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(avant.TMenu1));

  Etat etat2;
  etat2.Repertoire = etat.Repertoire;
  Ecrans apres;
  apres.CreeAccueil(etat2);
  EXPECT_FALSE(apres.Complets());
  apres.MontreAccueil();
  EXPECT_FALSE(apres.Complets());  // the start screen goes to the display first
  ASSERT_TRUE(QTest::qWaitFor([&] { return apres.Complets(); }));

  QApplication::processEvents();  // the scroll areas lay their viewports out
  const auto a = Mise(avant), b = Mise(apres);
  ASSERT_GT(a.size(), 900u);
  EXPECT_EQ(apres.Tous()[1]->width(), 790);  // the main menu, 632 wide, scaled
  EXPECT_EQ(a, b);
  avant.TMenu1->hide();
  apres.TMenu1->hide();
}

// A key that reaches the start screen before its first paint finds every screen made.
TEST_F(Creation, AKeyBeforeTheFirstPaintFindsTheOtherScreensCreated) {
  Ecrans e;
  e.CreeAccueil(etat);
  e.MontreAccueil();
  bool complets = false;
  struct Temoin : QObject {
    Ecrans& e;
    bool& complets;
    Temoin(Ecrans& e, bool& c) : e(e), complets(c) {}
    bool eventFilter(QObject*, QEvent* ev) override {
      if (ev->type() == QEvent::KeyPress) complets = e.Complets();
      return false;
    }
  } temoin(e, complets);
  e.TMenu1->installEventFilter(&temoin);
  QKeyEvent touche(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(e.TMenu1, &touche);
  EXPECT_TRUE(complets);
  EXPECT_NE(e.FIB2, nullptr);
  e.TMenu1->removeEventFilter(&temoin);
  e.TMenu1->hide();
}

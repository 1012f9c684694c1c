#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>
#include <functional>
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

TEST(Modal, ActionsRunInsideEachModalScreenInOrder) {
  ScriptModal script;
  QDialog exterieur, interieur;
  exterieur.setObjectName("Exterieur");
  interieur.setObjectName("Interieur");
  bool vuOuvert = false;
  // The Modal call in this action blocks until interieur has taken the second action and closed,
  // so exterieur is accepted last.
  script.Puis([&](QDialog* d) {
    vuOuvert = d->isVisible();
    EXPECT_EQ(Modal(&interieur), QDialog::Accepted);  // nested screen takes the next action
    d->accept();
  });
  script.Puis([](QDialog* d) { d->accept(); });
  EXPECT_EQ(Modal(&exterieur), QDialog::Accepted);
  EXPECT_TRUE(vuOuvert);
  EXPECT_FALSE(exterieur.isVisible());
  // With nothing queued a screen closes at once, rejected.
  EXPECT_EQ(Modal(&interieur), QDialog::Rejected);
  // Names are recorded on opening, so Exterieur comes before the dialog nested in it.
  EXPECT_EQ(script.Ouverts(), (QStringList{"Exterieur", "Interieur", "Interieur"}));
}

namespace {
// A modal screen A, and over it, a child window B shown without waiting with the
// focus in its box: the entry pages as the program shows them.
struct DeuxFenetres {
  DeuxFenetres() {
    a.setObjectName("A");
    b.setObjectName("B");
    a.resize(300, 200);
    b.resize(200, 100);
    boite = new QLineEdit(&b);
    new QLineEdit(&a);
    a.setWindowModality(Qt::ApplicationModal);
    a.show();
    b.Attache(&a);
    b.Montre();
    QApplication::setActiveWindow(&b);
    boite->setFocus();
  }
  Ecran a, b;
  QLineEdit* boite;
};
}  // namespace

// Every real box and every modal screen: it stands over the window that raised it
// for the window manager, and that window has the keyboard back when it closes.
TEST(Modal, ABoxOrAModalScreenGivesTheKeyboardBackToTheWindowThatRaisedIt) {
  Ecran aide;
  aide.setObjectName("Aide");
  const struct {
    const char* cas;
    std::function<void()> ouvre;
  } cas[] = {
      {"error box", [] { BoiteErreur("'x' n'est pas une valeur entière correcte"); }},
      {"warning box", [] { BoiteAvertissement("Attention"); }},
      {"question box",
       [] {
         Boite(Genre::Confirmation, "Sauvegarde ?", {Bouton::Oui, Bouton::Non});
       }},
      {"conversion failure", [] { Rapporte([] { EntierDe("x"); }); }},
      {"modal screen", [&aide] { Modal(&aide); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    DeuxFenetres f;
    ASSERT_EQ(QApplication::focusWidget(), f.boite);
    const QWindow* proprietaire = nullptr;
    bool vue = false;
    QTimer::singleShot(0, [&] {
      QWidget* ouverte = QApplication::activeModalWidget();
      ASSERT_NE(ouverte, nullptr);
      vue = ouverte != &f.a;
      proprietaire = ouverte->windowHandle()->transientParent();
      ouverte->close();
    });
    c.ouvre();
    EXPECT_TRUE(vue);
    EXPECT_EQ(proprietaire, f.b.windowHandle()) << "not over the window that raised it";
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &f.b);
    ASSERT_EQ(QApplication::focusWidget(), f.boite);
    // What the user types next goes into that box.
    QTest::keyClicks(QApplication::focusWidget(), "12");
    EXPECT_EQ(f.boite->text(), "12");
  }
}

// A box whose window is gone meanwhile leaves the keyboard where it is.
TEST(Modal, AWindowClosedMeanwhileIsNotBroughtBack) {
  DeuxFenetres f;
  QTimer::singleShot(0, [&] {
    f.b.hide();
    QApplication::activeModalWidget()->close();
  });
  BoiteMessage("Fin");
  QCoreApplication::processEvents();
  EXPECT_FALSE(f.b.isVisible());
  EXPECT_NE(QApplication::activeWindow(), &f.b);
}

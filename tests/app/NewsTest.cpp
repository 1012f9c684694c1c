// The news menu and the information screens.

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <vector>

#include "Banc.h"
#include "app/Menu2.h"
#include "app/News.h"
#include "kit/Couleurs.h"
#include "kit/Forme.h"
#include "kit/Panneau.h"
#include "kit/Systeme.h"

namespace {

// Adds a search by object name to the common fixture, so that tables of cases can hold plain names
// and be built before any screen exists.
class News : public Banc {
 protected:
  // The information screen of that name among the program's screens.
  Ecran* Nomme(const QString& nom) const {
    const auto tous = ecrans.Tous();
    auto* e = std::find_if(tous, tous + Ecrans::Nombre,
                           [&](const Ecran* s) { return s->objectName() == nom; });
    // A name that is not found gives a null pointer. Tests that use the result without checking it
    // rely on their names being among the created screens.
    return e == tous + Ecrans::Nombre ? nullptr : *e;
  }
};

// Follows whether a window is blocked by a modal screen, that is whether the user
// can use it.
class Bloquage : public QObject {
 public:
  // Qt does not take ownership of the filter and drops it when it is destroyed, so a local object
  // may go before the window does.
  explicit Bloquage(QWidget* w) { w->installEventFilter(this); }
  // Reflects the last event seen, not a question put to Qt, so the object must exist before a
  // modal screen opens.
  bool bloque = false;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowBlocked) bloque = true;
    if (e->type() == QEvent::WindowUnblocked) bloque = false;
    // The event is only observed; returning false lets it go on to the window as usual.
    return false;
  }
};

// The colour of text on screens and panels. Buttons take theirs from ButtonText and memos from
// Text, so the tests read those roles directly.
QColor Encre(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

// ---- the news menu

TEST_F(News, TheNewsMenuHasItsWindowAndItsButtons) {
  TFNews* n = ecrans.FNews;
  EXPECT_EQ(n->windowTitle(), "VNEWS");
  EXPECT_EQ(n->pos(), QPoint(-6, -1));
  EXPECT_EQ(n->size(), QSize(637, 455));
  // The two unwanted hints are joined in one mask below, so the presence of either one fails the
  // check.
  const Qt::WindowFlags f = n->windowFlags();
  EXPECT_TRUE(f & Qt::WindowMinimizeButtonHint);
  // (Qt adds the system-menu hint that goes with a minimise button.)
  EXPECT_FALSE(f & (Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(Fond(n), Surbrillance());
  EXPECT_EQ(n->font().family(), "Arial");
  EXPECT_EQ(n->font().pixelSize(), 11);
  EXPECT_EQ(Encre(n), Couleur::Noir);

  Panneau* p = Trouve<Panneau>(n, "Panel1");
  EXPECT_EQ(p->text(), "VIGIGLUCO");
  EXPECT_EQ(p->geometry(), QRect(0, 0, 637, 65));
  EXPECT_EQ(Fond(p), Couleur::Aqua);
  EXPECT_EQ(Encre(p), Couleur::Bleu);
  EXPECT_EQ(p->font().pixelSize(), 21);
  EXPECT_TRUE(p->font().bold());

  struct Cas {
    QPushButton* bouton;
    const char* texte;
    QRect place;
  };
  const Cas cas[] = {
      {Trouve<QPushButton>(n, "Button4"), "Recommandations de St-VINCENT", {32, 120, 233, 105}},
      {Trouve<QPushButton>(n, "Button1"), "GLUCONET en EUROPE", {416, 152, 185, 89}},
      {Trouve<QPushButton>(n, "Button2"), "SPONSORS", {384, 224, 193, 81}},
      {Trouve<QPushButton>(n, "Button3"), "BUREAU", {352, 288, 193, 81}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(c.bouton->text(), c.texte);
    EXPECT_EQ(c.bouton->geometry(), c.place);
    EXPECT_EQ(c.bouton->font().family(), "Arial");
    EXPECT_EQ(c.bouton->font().pixelSize(), 13);
    EXPECT_TRUE(c.bouton->font().bold());
    EXPECT_EQ(c.bouton->palette().color(QPalette::ButtonText), Couleur::Noir);
  }
  EXPECT_EQ(Trouve<QPushButton>(n, "BFin")->text(), "Retour");
  EXPECT_EQ(Trouve<QPushButton>(n, "BFin")->geometry(), QRect(40, 400, 89, 33));
}

struct CasBouton {
  // The name is held twice: as plain text for the messages of a failed test, and as a typed name
  // that Trouve turns into a QPushButton.
  const char* bouton;
  NomDe<QPushButton> membre;
  const char* ecran;
};
// The screens do not follow the numbers of the buttons: Button1 opens TTTexte6 and Button4 opens
// TTTexte3.
const CasBouton Boutons[] = {
    {"Button4", "Button4", "TTTexte3"},
    {"Button1", "Button1", "TTTexte6"},
    {"Button2", "Button2", "TTTexte5"},
    {"Button3", "Button3", "TTTexte4"},
};

TEST_F(News, TheButtonsShowTheirScreensWithoutWaiting) {
  TFNews* n = ecrans.FNews;
  for (const CasBouton& c : Boutons) {
    SCOPED_TRACE(c.bouton);
    Ecran* e = Nomme(c.ecran);
    ASSERT_FALSE(e->isVisible());
    QTest::mouseClick(Trouve(n, c.membre), Qt::LeftButton);
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(e->isWindow());
    // A child window of the news menu, so that it takes input while the menu is modal.
    EXPECT_EQ(e->parentWidget(), n);
  }
  // Checked again once the four are open, since a button that closed the previous text would pass
  // the checks made inside the loop.
  for (const CasBouton& c : Boutons) EXPECT_TRUE(Nomme(c.ecran)->isVisible()) << c.bouton;
  EXPECT_TRUE(modal.Ouverts().isEmpty());
}

TEST_F(News, ASecondClickOnlyBringsTheScreenToTheFront) {
  TFNews* n = ecrans.FNews;
  // The four texts are opened first, so that the second round starts with TTTexte3, the one opened
  // earliest and since followed by three others.
  for (const CasBouton& c : Boutons) QTest::mouseClick(Trouve(n, c.membre), Qt::LeftButton);
  for (const CasBouton& c : Boutons) {
    SCOPED_TRACE(c.bouton);
    Ecran* e = Nomme(c.ecran);
    const QPoint place = e->pos();
    QTest::mouseClick(Trouve(n, c.membre), Qt::LeftButton);
    // Activation comes later, through the window system, so the test has to wait for it instead of
    // reading it straight after the click.
    EXPECT_TRUE(QTest::qWaitForWindowActive(e));
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->parentWidget(), n);
    // Coming to the front must not put the screen back at its starting place or move it in any
    // other way.
    EXPECT_EQ(e->pos(), place);
  }
  for (const CasBouton& c : Boutons) EXPECT_TRUE(Nomme(c.ecran)->isVisible()) << c.bouton;
  EXPECT_TRUE(modal.Ouverts().isEmpty());
}

TEST_F(News, RetourClosesTheMenuAndLeavesTheTextsOpen) {
  TFNews* n = ecrans.FNews;
  // The action runs inside Modal(n) below. It opens two texts, closes one with its own button,
  // then closes the menu, which leaves an open, a closed and a never opened text to compare.
  modal.Puis([&](QDialog*) {
    QTest::mouseClick(Trouve<QPushButton>(n, "Button4"), Qt::LeftButton);
    QTest::mouseClick(Trouve<QPushButton>(n, "Button3"), Qt::LeftButton);
    QTest::mouseClick(Trouve<QPushButton>(ecrans.TTexte4, "BFin"), Qt::LeftButton);
    QTest::mouseClick(Trouve<QPushButton>(n, "BFin"), Qt::LeftButton);
    EXPECT_FALSE(n->isVisible());
  });
  EXPECT_EQ(Modal(n), QDialog::Accepted);
  EXPECT_EQ(modal.Ouverts(), QStringList{"TFNews"});
  EXPECT_TRUE(ecrans.TTexte3->isVisible());
  EXPECT_FALSE(ecrans.TTexte4->isVisible());
  EXPECT_FALSE(ecrans.TTexte5->isVisible());
}

// With real modality: the main menu under the news menu, both modal.
TEST_F(News, AnOpenTextPassesToTheMainMenuWhenTheNewsMenuCloses) {
  TTMenu2* m2 = ecrans.TMenu2;
  TFNews* n = ecrans.FNews;
  // The modality is set by hand and the screens are shown directly, main menu first, so that Qt's
  // own stack of modal windows is at work. The news menu, shown last, is the active one.
  m2->setWindowModality(Qt::ApplicationModal);
  n->setWindowModality(Qt::ApplicationModal);
  m2->show();
  n->show();
  ASSERT_EQ(QApplication::activeModalWidget(), n);
  QTest::mouseClick(Trouve<QPushButton>(n, "Button2"), Qt::LeftButton);
  EXPECT_EQ(ecrans.TTexte5->parentWidget(), n);
  QTest::mouseClick(Trouve<QPushButton>(n, "BFin"), Qt::LeftButton);
  EXPECT_FALSE(n->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), m2);
  EXPECT_TRUE(ecrans.TTexte5->isVisible());
  // While the main menu is modal, Qt lets input through to windows that descend from it. The text
  // must therefore change parent when the news menu closes, or it would stay on display without
  // answering.
  EXPECT_EQ(ecrans.TTexte5->parentWidget(), m2);
  EXPECT_EQ(ecrans.TTexte5->pos(), QPoint(-3, 0));
  // Leaves no modal window on display at the end of the test.
  m2->hide();
}

// "HISTORIQUE" twice from the main menu, modal as "CENTRE" shows it, then the
// history screen's own "Retour".
TEST_F(News, HistoryTwiceFromTheModalMenuThenRetour) {
  TTMenu2* m2 = ecrans.TMenu2;
  TTTexte7* h = ecrans.TTexte7;
  // Installed before the menu becomes modal, so that a block is noticed from the first opening on.
  Bloquage b(h);
  m2->setWindowModality(Qt::ApplicationModal);
  modal.Puis([&](QDialog*) {
    // A failed ASSERT leaves just this action, not the whole test; Modal then returns and the
    // checks after it still run.
    ASSERT_EQ(QApplication::activeModalWidget(), m2);
    // The first pass attaches the screen to the menu. The second finds it already visible and
    // attached, and must change neither its parent nor its place.
    for (int fois = 1; fois <= 2; ++fois) {
      SCOPED_TRACE(fois);
      QTest::mouseClick(Trouve<QPushButton>(m2, "Button3"), Qt::LeftButton);
      EXPECT_TRUE(h->isVisible());
      EXPECT_TRUE(h->isWindow());
      EXPECT_EQ(h->parentWidget(), m2);
      EXPECT_FALSE(b.bloque);
      EXPECT_EQ(h->pos(), QPoint(-2, -4));
    }
    // This screen's return button is named BitBtn1, where the other texts have BFin. Closing it
    // must leave the menu visible and still the active modal window.
    QTest::mouseClick(Trouve<QPushButton>(h, "BitBtn1"), Qt::LeftButton);
    EXPECT_FALSE(h->isVisible());
    EXPECT_TRUE(m2->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), m2);
  });
  Modal(m2);
  EXPECT_EQ(modal.Ouverts(), QStringList{"TTMenu2"});
  EXPECT_TRUE(repondeur.Vues().empty());
}

// Shown while a modal screen runs, an information screen attaches to it by itself.
TEST_F(News, ATextShownUnderAModalScreenAttachesToIt) {
  TTMenu2* m2 = ecrans.TMenu2;
  m2->setWindowModality(Qt::ApplicationModal);
  for (const char* nom : {"TTTexte7", "TTTexte3"}) {
    SCOPED_TRACE(nom);
    Ecran* t = Nomme(nom);
    Bloquage b(t);
    modal.Puis([&](QDialog*) {
      // Montre is called directly, without a menu button, so the parent found afterwards was
      // chosen by the screen itself.
      t->Montre();
      EXPECT_TRUE(t->isVisible());
      EXPECT_EQ(t->parentWidget(), m2);
      EXPECT_FALSE(b.bloque);
    });
    Modal(m2);
    // Hidden before the next name is tried, so that each screen is shown alone under the menu.
    t->hide();
  }
}

// ---- the information screens

struct CasTexte {
  const char* nom;
  // The inside of the window; its width is also the width expected of the title panel, 632 or, for
  // TTTexte7, 635.
  QSize client;
  QPoint place;
  // The font height of the screen itself. Memo1 has 13 pixels on all five screens, even on
  // TTTexte7, whose own font has 11.
  int px;
  QRect memo1;
  // One string per line, leading spaces included. Empty strings at the end count too, as split()
  // keeps them: the three of TTTexte4 stand for three line breaks after its title.
  QStringList titre;
  QRect memo2;
  int px2;
  const char* retour;
  QRect placeRetour;
};

// Built at the first call and then shared by the tests that walk through it. It also holds
// TTTexte7, which is opened from the main menu and not from the news menu.
const std::vector<CasTexte>& Textes() {
  static const std::vector<CasTexte> cas = {
      {"TTTexte3",
       {632, 453},
       {0, -1},
       13,
       {200, 88, 225, 65},
       {"", "          Recommandations de ", "               Saint-Vincent"},
       {120, 168, 393, 233},
       12,
       "BFin",
       {16, 408, 89, 33}},
      {"TTTexte4",
       {632, 453},
       {-3, -6},
       13,
       {216, 80, 225, 57},
       {"", "       BUREAU Gluconet France", "", "", ""},
       {120, 160, 409, 265},
       12,
       "BFin",
       {16, 408, 89, 33}},
      {"TTTexte5",
       {632, 453},
       {-3, 0},
       13,
       {208, 88, 225, 57},
       {"", "                   SPONSORS"},
       {112, 168, 425, 249},
       12,
       "BFin",
       {16, 400, 81, 33}},
      {"TTTexte6",
       {632, 453},
       {0, 0},
       13,
       {208, 88, 225, 57},
       {"", "            GLUCONET en Europe"},
       {112, 168, 425, 241},
       12,
       "BFin",
       {16, 400, 81, 33}},
      {"TTTexte7",
       {635, 458},
       {-2, -4},
       11,
       {216, 96, 185, 25},
       {"            HISTORIQUE"},
       {112, 152, 417, 257},
       13,
       "BitBtn1",
       {16, 408, 81, 33}},
  };
  return cas;
}

// The look common to both memos; only the font height varies. A failure is reported at a line in
// here, so the caller's SCOPED_TRACE is what tells which screen it was.
void BoiteDeTexte(const QPlainTextEdit* m, int px) {
  EXPECT_EQ(Fond(m), Couleur::Aqua);
  EXPECT_EQ(m->palette().color(QPalette::Text), Couleur::Navy);
  EXPECT_EQ(m->font().family(), "Arial");
  EXPECT_EQ(m->font().pixelSize(), px);
  EXPECT_TRUE(m->font().bold());
  EXPECT_FALSE(m->isReadOnly());
}

TEST_F(News, EveryInformationScreenHasItsWindowAndItsTexts) {
  for (const CasTexte& c : Textes()) {
    SCOPED_TRACE(c.nom);
    Ecran* e = Nomme(c.nom);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), "");
    EXPECT_EQ(e->size(), c.client);
    EXPECT_EQ(e->pos(), c.place);
    EXPECT_EQ(Fond(e), Couleur::Navy);
    EXPECT_EQ(e->font().pixelSize(), c.px);

    auto* p = e->findChild<Panneau*>("Panel1");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->text(), "VIGIGLUCO");
    EXPECT_EQ(p->geometry(), QRect(0, 0, c.client.width(), 65));
    EXPECT_EQ(Fond(p), Couleur::Aqua);
    EXPECT_EQ(Encre(p), Couleur::Navy);
    EXPECT_EQ(p->font().pixelSize(), 21);
    EXPECT_TRUE(p->font().bold());

    auto* m1 = e->findChild<QPlainTextEdit*>("Memo1");
    ASSERT_NE(m1, nullptr);
    EXPECT_EQ(m1->geometry(), c.memo1);
    EXPECT_EQ(m1->toPlainText().split('\n'), c.titre);
    BoiteDeTexte(m1, 13);

    auto* m2 = e->findChild<QPlainTextEdit*>("Memo2");
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(m2->geometry(), c.memo2);
    // The body is only required to hold something other than white space; its wording is not
    // compared.
    EXPECT_FALSE(m2->toPlainText().trimmed().isEmpty());
    BoiteDeTexte(m2, c.px2);

    // The button is searched by the name given in the case, and a null result ends the test before
    // it is used.
    auto* r = e->findChild<QPushButton*>(c.retour);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->text(), "Retour");
    EXPECT_EQ(r->geometry(), c.placeRetour);
    EXPECT_EQ(r->palette().color(QPalette::ButtonText), Couleur::Noir);
  }
}

TEST_F(News, RetourHidesTheInformationScreen) {
  for (const CasTexte& c : Textes()) {
    SCOPED_TRACE(c.nom);
    Ecran* e = Nomme(c.nom);
    e->Montre();
    ASSERT_TRUE(e->isVisible());
    QTest::mouseClick(e->findChild<QPushButton*>(c.retour), Qt::LeftButton);
    EXPECT_FALSE(e->isVisible());
  }
  EXPECT_TRUE(modal.Ouverts().isEmpty());
}

// ---- the shaded background

TEST_F(News, PlainBackgroundWithoutShadingAndShadedWithIt) {
  struct Cas {
    Ecran* ecran;
    QColor uni;
  };
  const Cas cas[] = {{ecrans.FNews, Surbrillance()},  {ecrans.TTexte3, Couleur::Navy},
                     {ecrans.TTexte4, Couleur::Navy}, {ecrans.TTexte5, Couleur::Navy},
                     {ecrans.TTexte6, Couleur::Navy}, {ecrans.TTexte7, Couleur::Navy}};
  const Degrade d = CalculeDegrade(480);
  ASSERT_EQ(d.haut, 65);
  for (bool degrade : {false, true}) {
    // The flag is set in the state without going through the preferences button. grab() draws the
    // screen anew, so each picture follows the value the flag has at that moment.
    etat.FondDegrade = degrade;
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.ecran->objectName().toStdString() + (degrade ? " degrade" : " uni"));
      const QImage img = c.ecran->grab().toImage();
      // Four pixels in from the edge: 633 on the news menu, 637 wide, and 628 on a text of 632.
      // Shading that stopped short of the full width would show here.
      const int droite = c.ecran->width() - 4;
      // Below the title panel, at the left edge and across to the right edge.
      for (QPoint pt : {QPoint(5, 100), QPoint(droite, 300), QPoint(droite, 66)}) {
        const QColor attendu = degrade ? CouleurLigne(pt.y() - d.haut) : c.uni;
        EXPECT_EQ(img.pixelColor(pt).rgb(), attendu.rgb()) << pt.x() << "," << pt.y();
      }
      // The title panel stays over the shading.
      EXPECT_EQ(img.pixelColor(5, 30).rgb(), Couleur::Aqua.rgb());
    }
  }
}

}  // namespace

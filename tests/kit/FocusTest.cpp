/*
 * Checks that keyboard users can see where the focus is and that input controls carry a name for
 * assistive tools. For the frame, the screens are built at a given scale, shown one by one and
 * made active, since a control has the focus only in an active window. Each control that can be
 * reached is then grabbed without and with the focus, and the pixels around it are compared by
 * contrast. The comparison returns a text, empty on success, so a failure says what fell short.
 * The other tests follow Tab into a radio group and read the names through Qt's accessibility
 * interface.
 */
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Banc.h"
#include "app/Nctr.h"
#include "app/Nfib.h"
#include "entry/Saisie1.h"
#include "entry/Saisie2.h"
#include "app/Menu3.h"
#include "kit/Couleurs.h"
#include "kit/Ecran.h"
#include "kit/Focus.h"
#include "kit/Forme.h"
#include "kit/Systeme.h"

namespace {
// The controls of a screen that take the focus from the keyboard, on the screen itself.
std::vector<QWidget*> Focalisables(Ecran* ecran) {
  std::vector<QWidget*> l;
  for (QWidget* w : ecran->findChildren<QWidget*>()) {
    // A control that hands its focus to a proxy is left out, since the proxy is the one that
    // receives it. isVisibleTo asks about visibility relative to the screen, so controls on a
    // hidden page are dropped.
    if (w->window() != ecran || !w->isVisibleTo(ecran) || !w->isEnabled() ||
        w->focusPolicy() == Qt::NoFocus || w->focusProxy())
      continue;
    bool interne = false;  // a list's or a drop-down list's own parts
    // The walk starts at the parent, so a list or a drop-down list still counts itself while its
    // viewport, scroll bars or inner editor do not.
    for (QWidget* p = w->parentWidget(); p && p != ecran; p = p->parentWidget())
      if (qobject_cast<QAbstractScrollArea*>(p) || qobject_cast<QComboBox*>(p)) interne = true;
    if (!interne) l.push_back(w);
  }
  return l;
}

// The 36 screens on a display of factor f, the 17 scaled ones scaled.
struct Programme {
  explicit Programme(double f) {
    // Comes before the screens are created, so that they are built for this display: 1024 x 768
    // for 1.6, 1440 x 1080 for 2.25.
    FixeTailleEcran(QSize(static_cast<int>(640 * f), static_cast<int>(480 * f)));
    etat.Repertoire = dossier.path().toStdString();
    ecrans.Cree(etat);
    Ecran* liste[Ecrans::NombreEchelle];
    ecrans.Echelonnes(liste);
    if (f != 1.0)
      for (Ecran* e : liste) Echelle(e, f);
  }
  ~Programme() { FixeTailleEcran(QSize()); }
  // Members are destroyed in reverse order: the screens go before the state they were created on,
  // and the temporary folder goes last.
  QTemporaryDir dossier;
  Etat etat;
  Repondeur repondeur;
  ScriptModal modal;
  Ecrans ecrans;
};

void Active(Ecran* e) {
  e->show();
  e->activateWindow();
  // A failed ASSERT here returns from this helper only; the calling test goes on and reports its
  // own failures.
  ASSERT_TRUE(QTest::qWaitForWindowActive(e)) << e->objectName().toStdString();
}
}  // namespace

TEST(Focus, LuminanceAndContrastAreTheWcagOnes) {
  // The ratio is (lighter + 0.05) / (darker + 0.05), so white on black gives 1.05 / 0.05 = 21.
  // Navy has only blue at 128, about 0.216 once linear, and blue weighs 0.0722, which gives
  // 0.0156.
  EXPECT_DOUBLE_EQ(Contraste(Qt::black, Qt::white), 21.0);
  EXPECT_DOUBLE_EQ(Contraste(Couleur::Navy, Couleur::Navy), 1.0);
  EXPECT_NEAR(Luminance(Couleur::Navy), 0.0156, 0.0001);
  EXPECT_NEAR(Contraste(Couleur::Bleu, Couleur::Navy), 1.86, 0.01);  // a blue line on navy
  EXPECT_NEAR(Contraste(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
}

// The frame of a control: the pixels around it, 2 designed pixels deep, each against
// the same pixel with the focus elsewhere (the surroundings the frame is drawn on).
// Empty when the whole frame stands out 3 : 1; else what falls short.
std::string CadreFaible(QWidget* fenetre, QWidget* w) {
  // Two designed pixels follow the scale, 4 real ones at 2.25, and are never fewer than 2.
  const int epaisseur = std::max(2, Echelonne(w, 2));
  const QRect controle(w->mapTo(fenetre, QPoint(0, 0)), w->size());
  const QRect tour =
      controle.adjusted(-epaisseur, -epaisseur, epaisseur, epaisseur).intersected(fenetre->rect());
  // The control may already hold the focus from an earlier step; without this the first picture
  // could contain the frame too and every contrast would be 1.
  if (QWidget* a = fenetre->focusWidget()) a->clearFocus();
  const QImage sans = fenetre->grab(tour).toImage();
  w->setFocus(Qt::TabFocusReason);
  if (!w->hasFocus()) return "it takes no focus";
  const QImage avec = fenetre->grab(tour).toImage();
  int faibles = 0, cadre = 0;
  // 21 is the highest contrast there is, so the first pixel examined can only lower it.
  double pire = 21;
  for (int y = 0; y < avec.height(); ++y)
    for (int x = 0; x < avec.width(); ++x) {
      // Image coordinates start at the corner of the grabbed area, so they are moved back to
      // window coordinates before the test. The control's own pixels do not count, only the ring
      // around it.
      if (controle.contains(tour.topLeft() + QPoint(x, y))) continue;
      ++cadre;
      const double c = Contraste(avec.pixelColor(x, y), sans.pixelColor(x, y));
      pire = std::min(pire, c);
      if (c < 3.0) ++faibles;
    }
  // Happens when the control fills the window and the ring is clipped away; without this case it
  // would pass as having no weak pixel.
  if (cadre == 0) return "no room for a frame";
  if (faibles == 0) return {};
  return std::to_string(faibles) + " of " + std::to_string(cadre) +
         " pixels of its frame, down to " + std::to_string(pire) + " : 1";
}

TEST(Focus, EveryControlThatTakesTheFocusShowsAFrameOfThreeToOneOnEveryScreenAtEveryScale) {
  for (double f : {1.0, 1.6, 2.25}) {
    Programme p(f);
    for (int i = 0; i < Ecrans::Nombre; ++i) {
      Ecran* e = p.ecrans.Tous()[i];
      Active(e);
      for (QWidget* w : Focalisables(e))
        EXPECT_EQ(CadreFaible(e, w), "") << "at " << f << " on " << e->objectName().toStdString()
                                         << ", " << w->objectName().toStdString();
      // Hidden again so that the next screen can become the active window.
      e->hide();
    }
  }
}

TEST(Focus, TheButtonsOfAMessageBoxShowTheFrameToo) {
  Programme p(1.0);
  QMessageBox boite(QMessageBox::Question, QStringLiteral("Confirmation"),
                    QStringLiteral("Sauvegarde de la Fiche ?"), QMessageBox::Yes | QMessageBox::No);
  // show() returns at once, unlike exec(), so the test can examine the box while it is open.
  boite.show();
  boite.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&boite));
  for (QAbstractButton* b : boite.buttons())
    EXPECT_EQ(CadreFaible(&boite, b), "") << b->text().toStdString();
}

using FocusPage1 = Banc;

// A user clicked "F" on the previous record; the next one is blank.
TEST_F(FocusPage1, TabEntersAnUnansweredRadioGroupAtItsFirstOption) {
  TFIB1* page = ecrans.FIB1;
  etat.CurFib = Initial();
  page->VisuFib1();
  Active(page);
  auto* m = Trouve<QRadioButton>(page, "RadioButton10");
  auto* fem = Trouve<QRadioButton>(page, "RadioButton11");
  // A real click both ticks the option and gives it the focus, the state that a user leaves behind
  // when moving to another record.
  QTest::mouseClick(fem, Qt::LeftButton);
  ASSERT_TRUE(fem->isChecked());
  ASSERT_TRUE(fem->hasFocus());
  // Tab from the first control of the page until the focus enters the group.
  auto entree = [&] {
    QWidget* w = page->focusWidget();
    // Dropping the focus first lets each run start from the head of the page's focus chain,
    // wherever the previous run ended.
    w->clearFocus();
    page->nextInFocusChain()->setFocus(Qt::TabFocusReason);
    // The bound of 400 keys ends the loop if Tab never reaches the group; the comparison by the
    // caller then fails instead of the test hanging.
    for (int n = 0; n < 400 && !m->hasFocus() && !fem->hasFocus(); ++n)
      QTest::keyClick(page->focusWidget(), Qt::Key_Tab);
    return page->focusWidget();
  };
  EXPECT_EQ(entree(), fem);  // the ticked option
  etat.CurFib = Initial();
  page->VisuFib1();
  ASSERT_FALSE(fem->isChecked());
  // With nothing ticked the group is entered at M, although F was ticked and focused last. The
  // checks after it make sure that arriving by Tab does not answer the question.
  EXPECT_EQ(entree(), m);
  EXPECT_FALSE(m->isChecked());
  EXPECT_FALSE(fem->isChecked());
}

TEST(Focus, EveryInputControlHasTheNameOfTheCaptionBesideIt) {
  Programme p(1.0);
  for (int i = 0; i < Ecrans::Nombre; ++i) {
    Ecran* e = p.ecrans.Tous()[i];
    e->show();
    for (QWidget* w : e->findChildren<QWidget*>()) {
      const bool saisie = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                          qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
                          qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w);
      if (!saisie || w->window() != e || !w->isVisibleTo(e)) continue;
      // The line edit inside an editable drop-down list is part of it; the name is expected on the
      // list itself.
      if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) continue;
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
      ASSERT_NE(a, nullptr);
      // Trimmed first, so a name made of blanks counts as missing.
      EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
          << e->objectName().toStdString() << " " << w->objectName().toStdString();
    }
    e->hide();
  }
  struct Nom {
    Ecran* ecran;
    const char* controle;
    const char* nom;
  };
  const Ecrans& c = p.ecrans;
  const Nom noms[] = {
      {c.FIB1, "MaskEdit6", "Taille"},  // the label on its left
      {c.FIB1, "Edit1", "Début Comprimés"},
      {c.FIB1, "CheckBox3", "Alcool oui"},  // its row, then its column head
      {c.FIB1, "CheckBox22", "Cécité Oui < 12 mois"},
      {c.FIB1, "RadioButton10", "M"},  // its own caption
      {c.FIB2, "CheckBox74", "Pontage / Angioplastie oui"},
      {c.FIB2, "CheckBox93", "Stylo : oui"},
      {c.FIB2, "Edit1", "Acuité visuelle"},
      {c.TMenu3, "Efib", "Nb. de Fiches saisies :"},
      {c.TMenu3, "EReg", "Région"},
      {c.NSpeDlg, "CSpe", "Choisir une Structure :"},  // the label above
      {c.NfibDlg, "NEdit", "ou Saisir No FIB :"},
  };
  for (const Nom& n : noms)
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Trouve<QWidget>(n.ecran, n.controle))
                  ->text(QAccessible::Name),
              QString::fromUtf8(n.nom))
        << n.ecran->objectName().toStdString() << " " << n.controle;
}

// Real message boxes: closed with the close box or Escape, and placed on their screen.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QCheckBox>
#include <functional>

#include "regles/Conversions.h"
#include "kit/Couleurs.h"
#include "kit/Dessins.h"
#include "kit/Ecran.h"
#include "kit/Forme.h"
#include "kit/Modal.h"
#include "kit/Reaction.h"
#include "kit/Style.h"
#include "store/ErreurES.h"
#include "kit/Boites.h"
#include "kit/Systeme.h"

namespace {
// Runs `action` on the box once it is shown; a box still open afterwards is
// answered with its first button, so that a fault cannot hang the test.
struct SurLaBoite {
  // Must be constructed before the box opens: the zero-delay timer stays queued until the modal
  // box runs its own event loop, and only then can the action reach the box. It fires once, so
  // every box needs its own object.
  explicit SurLaBoite(std::function<void(QMessageBox*)> action) {
    QTimer::singleShot(0, [this, action] {
      // A failed ASSERT leaves only this lambda, with vue still empty and the action not run.
      auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(b, nullptr);
      // Taken before the action, which may close the box. The frame is included, so the title bar
      // counts in the placement checks.
      vue = b->frameGeometry();
      action(b);
      // The QPointer turns null when the box is destroyed, and the test on it comes first. A box
      // that has gone by then leaves restee false and this object untouched, even if the object no
      // longer exists.
      QTimer::singleShot(200, [this, b = QPointer<QMessageBox>(b)] {
        if (b && b->isVisible()) {
          restee = true;
          // Ends the modal loop so that Boite returns. The answer may then look right by chance,
          // which is why restee is checked separately.
          b->buttons().front()->click();
        }
      });
    });
  }
  QRect vue;
  bool restee = false;
};

void Echap(QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }
void Ferme(QMessageBox* b) { b->close(); }

using B = Bouton;
}  // namespace

// With no answer given for closing, the expected one is the last button: Interrompre out of three,
// Non out of two. The third row passes Oui for that case, and it wins over Non.
TEST(Boites, TheCloseBoxAndEscapeGiveTheAnswerOfABoxClosedOtherwise) {
  const struct {
    QList<Bouton> boutons;
    std::optional<Bouton> sinon;
    Bouton attendu;
  } cas[] = {
      {{B::Oui, B::Non, B::Interrompre}, {}, B::Interrompre},
      {{B::Oui, B::Non}, {}, B::Non},
      {{B::Oui, B::Non}, B::Oui, B::Oui},
      {{B::OK, B::Annuler}, {}, B::Annuler},
      {{B::OK}, {}, B::OK},
  };
  for (const auto& c : cas)
    for (void (*facon)(QMessageBox*) : {Echap, Ferme}) {
      // Armed anew for each box, five rows by two ways of closing.
      SurLaBoite s(facon);
      EXPECT_EQ(Boite(Genre::Confirmation, "Question ?", c.boutons, std::nullopt, c.sinon),
                c.attendu)
          << TexteDe(c.boutons.front()).toStdString() << (facon == Echap ? " Escape" : " close");
      EXPECT_FALSE(s.restee);
    }
  // Clicking a button still gives that button.
  SurLaBoite s([](QMessageBox* b) { b->buttons().at(1)->click(); });
  // The button at index 1 is Non, while closing this box would give Interrompre, so the result can
  // only come from the click.
  EXPECT_EQ(Boite(Genre::Confirmation, "Question ?", {B::Oui, B::Non, B::Interrompre}), B::Non);
}

TEST(Boites, ABoxStandsWhollyOnTheScreenItOpensOn) {
  FixeTailleEcran(QSize(640, 480));
  const QRect ecran(0, 0, 640, 480);
  const QPoint positions[] = {{280, 440}, {350, 100}, {630, 470}, {0, 0}, {-20, -5}};
  for (const QPoint p : positions) {
    SurLaBoite s(Echap);
    Boite(Genre::Confirmation, "Identification correcte ?", {B::Oui, B::Non}, p);
    EXPECT_TRUE(ecran.contains(s.vue)) << p.x() << "," << p.y();
    // The size of a real box depends on font and style, so the expected corner is computed from
    // the measured frame instead of being written down.
    EXPECT_EQ(s.vue.topLeft(), DansEcran(p, s.vue.size(), ecran));
  }
  // A position that fits is kept exactly.
  SurLaBoite s(Echap);
  Boite(Genre::Confirmation, "Sauvegarde de la Fiche ?", {B::Oui, B::Non, B::Interrompre},
        {{350, 100}});
  EXPECT_EQ(s.vue.topLeft(), QPoint(350, 100));
  // The size set at the start outlives this test, so it is reset for those that follow.
  FixeTailleEcran(QSize());
}

// On a 640 x 480 screen a 260 x 110 box can start no further than 640 - 260 = 380 and 480 - 110 =
// 370, so (381, 371) becomes (380, 370). A 700 x 500 box would get negative coordinates, and these
// stop at the screen's origin. On the second screen the limits include its offset: 640 + 1024 -
// 260 = 1404.
TEST(Boites, APlaceIsMovedUpAndLeftOnlyAsFarAsNeeded) {
  const QRect ecran(0, 0, 640, 480);
  const struct {
    QPoint voulu;
    QSize taille;
    QPoint attendu;
  } cas[] = {
      {{280, 440}, {260, 110}, {280, 370}},
      {{350, 100}, {260, 110}, {350, 100}},
      {{380, 370}, {260, 110}, {380, 370}},  // exactly at the edges
      {{381, 371}, {260, 110}, {380, 370}},
      {{600, 20}, {300, 100}, {340, 20}},
      {{-30, -10}, {200, 100}, {0, 0}},
      {{10, 10}, {700, 500}, {0, 0}},  // larger than the screen: its top left shows
  };
  for (const auto& c : cas) EXPECT_EQ(DansEcran(c.voulu, c.taille, ecran), c.attendu);
  // A second screen to the right of the first.
  EXPECT_EQ(DansEcran({1500, 700}, {260, 110}, QRect(640, 0, 1024, 768)), QPoint(1404, 658));
}

TEST(Boites, AnswererRecordsEveryBoxAndAnswersFromItsQueue) {
  // While this object lives, Boite takes its answer from it, so nothing here has to close a box.
  Repondeur r;
  r.Repond(Bouton::Non);
  EXPECT_EQ(Boite(Genre::Confirmation, "Sauver ?", {Bouton::Oui, Bouton::Non, Bouton::Interrompre},
                  QPoint(350, 100)),
            Bouton::Non);
  // The single queued answer was used by the box before; with the queue empty the answer is Oui,
  // the first button.
  EXPECT_EQ(Boite(Genre::Confirmation, "Encore ?", {Bouton::Oui, Bouton::Non}), Bouton::Oui);
  BoiteErreur("Erreur E/S 103");
  // An ASSERT, because the lines below index the three entries.
  ASSERT_EQ(r.Vues().size(), 3u);
  EXPECT_EQ(r.Vues()[0].genre, Genre::Confirmation);
  EXPECT_EQ(r.Vues()[0].boutons, (QList<Bouton>{Bouton::Oui, Bouton::Non, Bouton::Interrompre}));
  EXPECT_EQ(r.Vues()[0].position, QPoint(350, 100));
  EXPECT_FALSE(r.Vues()[1].position.has_value());
  EXPECT_EQ(r.Vues()[2].genre, Genre::Erreur);
  EXPECT_EQ(r.Textes(), (QStringList{"Sauver ?", "Encore ?", "Erreur E/S 103"}));
}

TEST(Boites, FrenchTitlesAndButtons) {
  EXPECT_EQ(TitreDe(Genre::Erreur), "Erreur");
  EXPECT_EQ(TitreDe(Genre::Avertissement), "Avertissement");
  EXPECT_EQ(TitreDe(Genre::Confirmation), "Confirmation");
  EXPECT_EQ(TitreDe(Genre::Information), "Information");
  EXPECT_EQ(TexteDe(Bouton::Oui), "Oui");
  EXPECT_EQ(TexteDe(Bouton::Non), "Non");
  EXPECT_EQ(TexteDe(Bouton::Interrompre), "Interrompre");
  EXPECT_EQ(TexteDe(Bouton::Annuler), "Annuler");
}

TEST(Boites, ALongFileNameWrapsInsideTheScreenAndCanBeReadWhole) {
  FixeTailleEcran(QSize(640, 480));
  // The path holds no space, so wrapping at words alone could not break it.
  const QString nom =
      "/home/secretariat/Documents/centre-de-diabetologie/vigigluco/donnees-2026/FIB42-16.pdf";
  const QString texte = "Pas d'imprimante : le document est enregistré dans le fichier " + nom;
  QString montre;
  int largeurLabel = 0, hauteurLigne = 0, hauteurLabel = 0;
  SurLaBoite s([&](QMessageBox* b) {
    // The object name Qt itself gives to the text label of a message box.
    auto* l = b->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(l, nullptr);
    montre = l->text();
    largeurLabel = l->width();
    hauteurLabel = l->height();
    hauteurLigne = l->fontMetrics().lineSpacing();
    Echap(b);
  });
  Boite(Genre::Information, texte, {B::OK, B::Ouvrir});
  EXPECT_LE(s.vue.width(), 640);
  EXPECT_LE(largeurLabel, 640);
  EXPECT_GE(hauteurLabel, 2 * hauteurLigne);  // wrapped, not cut
  // Zero-width spaces may be put into the text as places to break. They are taken out before
  // comparing, so the visible characters must be exactly those passed in.
  EXPECT_EQ(montre.remove(QChar(0x200B)), texte);
  FixeTailleEcran(QSize());
}

TEST(Boites, ThePrintingButtonsSpeakFrench) {
  EXPECT_EQ(TexteDe(Bouton::EnregistrerPdf), "Enregistrer en PDF");
  EXPECT_EQ(TexteDe(Bouton::Ouvrir), "Ouvrir");
}

/*
 * Drives the start screen and the main menu by clicking their buttons, then checks what is left
 * behind: the bytes of FIB.DAT and ESSAIFIB.DAT, the shared state in etat, the screens opened
 * modally and the boxes asked of the user. The fixture's modal records the names of the screens in
 * opening order and runs an action given beforehand with Puis while such a screen is open;
 * repondeur does the like for message boxes. Another group of tests changes the display size and
 * follows how screens are scaled and placed. Those that need screens created on a given display
 * build their own Programme instead of using the fixture's.
 */
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <optional>
#include <gtest/gtest.h>

#include "Banc.h"
#include "app/Menu1.h"
#include "app/Menu2.h"
#include "ecrans/Aide1.h"
#include "app/Unite.h"
#include "app/Menu3.h"
#include "app/Nctr.h"
#include "app/News.h"
#include "entry/Saisie1.h"
#include "entry/Saisie2.h"
#include "eval/Peval.h"
#include "quality/Qual.h"
#include "quality/Risque.h"
#include "kit/Couleurs.h"
#include "kit/Forme.h"
#include "kit/Limite.h"
#include "kit/Panneau.h"
#include "kit/Systeme.h"
#include "regles/Conversions.h"

namespace fs = std::filesystem;

using Menus = Banc;

namespace {
// The bytes of one blank record. A data file just created holds exactly this, a header with no
// record after it, so tests compare whole files with it.
std::vector<unsigned char> Blanc() {
  // The result is kept in a variable so that begin() and end() belong to the same container; two
  // separate calls could give iterators into two.
  const auto o = Initial().EnOctets();
  return {o.begin(), o.end()};
}

// A grid's or list's own parts, which the control lays out itself when shown.
bool DansUneListe(const QWidget* w, const QWidget* ecran) {
  // The walk starts at the parent, so a table standing directly on the screen is still measured
  // while its viewport and headers are left out. It stops at the screen itself or at a widget
  // without parent.
  for (const QWidget* p = w->parentWidget(); p && p != ecran; p = p->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
  return false;
}

// A fresh program state and its 36 screens, created on a display of the given size.
struct Programme {
  // The order counts: the display size and the directory are set before Cree, so that the screens
  // are created with both already in place.
  Programme(QSize affichage, const fs::path& repertoire) {
    FixeTailleEcran(affichage);
    e.Repertoire = repertoire;
    ecrans.Cree(e);
  }
  // Declared before the screens that are created from it, so it is destroyed after them.
  Etat e;
  Ecrans ecrans;
};
}  // namespace

// The position in this table is the index in Tous(), so a screen added or moved there needs the
// same change here. The table must hold at least Ecrans::Nombre names, 36 now, because the loop
// reads it up to that index.
TEST_F(Menus, TheScreensAreCreatedInTheirOrderAllHidden) {
  const char* ordre[] = {"TTMenu1",  "TTMenu2",    "TTMenu3",  "TFIB1",    "TFIB2",    "TTAide1",
                         "TTAide2",  "TTAide3",    "TTAide4",  "TTAide5",  "TNctrDlg", "TNfibDlg",
                         "TFEval",   "TFSauv",     "TFQual",   "TTAide6",  "TTAide7",  "TTAide8",
                         "TTAide10", "TTAide11",   "TTAide12", "TTAide13", "TTAide14", "TFPeval",
                         "TFNews",   "TTTexte3",   "TTTexte4", "TTTexte5", "TTTexte6", "TFRisque",
                         "TTTexte7", "TTObjectif", "TFUnite",  "TNRegDlg", "TNDepDlg", "TNSpeDlg"};
  for (int i = 0; i < Ecrans::Nombre; ++i) {
    EXPECT_EQ(ecrans.Tous()[i]->objectName(), ordre[i]);
    EXPECT_FALSE(ecrans.Tous()[i]->isVisible());
  }
}

// A number or text the program puts in a box is shown whole, whatever the box
// takes typed; a box designed with a length still takes no more than that typed.
TEST_F(Menus, EveryBoxOfEveryScreenShowsWholeTheTextTheProgramPutsInIt) {
  // Twenty digits, so a box that cut the program's own text would show it: with a Qt maximum
  // length of 5, setText would leave "12345".
  const QString long_ = QStringLiteral("12345678901234567890");
  int boites = 0, limitees = 0;
  for (int i = 0; i < Ecrans::Nombre; ++i) {
    for (QLineEdit* b : ecrans.Tous()[i]->findChildren<QLineEdit*>()) {
      if (!b->inputMask().isEmpty()) continue;  // the date's mask holds its ten places
      SCOPED_TRACE(testing::Message() << ecrans.Tous()[i]->objectName().toStdString() << " "
                                      << b->objectName().toStdString());
      ++boites;
      // QLineEdit does not apply its validator to setText, only to typing. That is why a limit
      // held by the validator can bind the user and leave the program free.
      b->setText(long_);
      EXPECT_EQ(b->text(), long_);
      const auto* limite = dynamic_cast<const Limite*>(b->validator());
      // A box without a Limite, or with a negative length, has no typed length to check and is not
      // counted in limitees.
      if (!limite || limite->Longueur() < 0) continue;
      ++limitees;
      // Typing must start from an empty box, since the twenty characters just set would already
      // exceed a shorter limit.
      b->clear();
      const QString tape = QStringLiteral("A1B2C3D4E5");  // the initial's box takes letters
      QTest::keyClicks(b, tape);
      // With a length of 3 the box must keep "A1B". A length of ten or more keeps the ten
      // characters typed, because left() returns the whole string when asked for more.
      EXPECT_EQ(b->text(), tape.left(limite->Longueur()));
    }
  }
  EXPECT_GE(boites, 50);
  EXPECT_EQ(limitees, 27);  // page 1's 14, page 2's 12, the risk screen's record number
}

TEST_F(Menus, CentreInAnEmptyDirectoryCreatesBothBlankFiles) {
  Trouve<QPushButton>(ecrans.TMenu1, "MENU")->click();
  EXPECT_EQ(Octets(Dir() / "FIB.DAT"), Blanc());
  EXPECT_EQ(Octets(Dir() / "ESSAIFIB.DAT"), Blanc());
  EXPECT_EQ(modal.Ouverts(), QStringList{"TTMenu2"});
  EXPECT_TRUE(etat.AfficheMsg);
  EXPECT_TRUE(etat.LitSaisie2);
  EXPECT_EQ(etat.AnCour, 2026);
  EXPECT_EQ(etat.NomFichier, "FIB.DAT");
  EXPECT_EQ(etat.CtrCour, 0);
  EXPECT_EQ(etat.FibCour, 0);
  EXPECT_TRUE(repondeur.Vues().empty());
}

// The two headers differ on purpose: FIB.DAT carries centre 77 and 2 records, ESSAIFIB.DAT a blank
// header. Finding 77 and 2 in the state afterwards shows that the values kept are those of
// FIB.DAT.
TEST_F(Menus, ASecondStartReadsTheHeaderAndChangesNothing) {
  FibRec entete = Initial();
  entete.NumCentre = 77;
  entete.NumFib = 2;
  EcritFichier(Dir() / "FIB.DAT", entete, {Initial(), Initial()});
  EcritFichier(Dir() / "ESSAIFIB.DAT", Initial(), {});
  // Both files are read before the click, so the later comparison covers every byte and not just
  // the header.
  const auto fib = Octets(Dir() / "FIB.DAT");
  const auto essai = Octets(Dir() / "ESSAIFIB.DAT");
  Trouve<QPushButton>(ecrans.TMenu1, "MENU")->click();
  EXPECT_EQ(Octets(Dir() / "FIB.DAT"), fib);
  EXPECT_EQ(Octets(Dir() / "ESSAIFIB.DAT"), essai);
  EXPECT_EQ(etat.CtrCour, 77);
  EXPECT_EQ(etat.FibCour, 2);
  EXPECT_EQ(etat.FibSauve, 2);
}

TEST_F(Menus, CentreInAReadOnlyFolderReadsWhatIsThereAndCreatesNothing) {
  FibRec entete = Initial();
  entete.NumCentre = 77;
  entete.NumFib = 1;
  EcritFichier(Dir() / "FIB.DAT", entete, {Initial()});
  const auto fib = Octets(Dir() / "FIB.DAT");
  // Writing is forbidden after FIB.DAT has been laid down and ESSAIFIB.DAT has been left out. The
  // menu must then open without a message, even though the second file does not exist.
  etat.InterditEcriture();
  Trouve<QPushButton>(ecrans.TMenu1, "MENU")->click();
  EXPECT_TRUE(repondeur.Vues().empty());
  EXPECT_EQ(modal.Ouverts(), QStringList{"TTMenu2"});
  EXPECT_EQ(etat.CtrCour, 77);
  EXPECT_EQ(Octets(Dir() / "FIB.DAT"), fib);
  EXPECT_FALSE(fs::exists(Dir() / "ESSAIFIB.DAT"));
}

TEST_F(Menus, CentreStopsOnAnIOErrorWithoutTheMainMenu) {
  // The folder itself does not exist, so the files can be neither read nor created there. One
  // message is expected and the main menu must stay closed.
  etat.Repertoire = Dir() / "absent";
  Trouve<QPushButton>(ecrans.TMenu1, "MENU")->click();
  EXPECT_EQ(repondeur.Textes(), QStringList{"Fichier non trouvé"});
  EXPECT_TRUE(modal.Ouverts().isEmpty());
}

// The button switches the shading on, then off. Switching it off does not bring back the first
// colour: the screen starts in Navy, as StartAndMainMenuLayout checks, and ends in the highlight
// colour.
TEST_F(Menus, PreferencesTwiceLeavesTheStartScreenPlainInTheHighlightColour) {
  TTMenu1* m = ecrans.TMenu1;
  m->resize(640, 480);
  Trouve(m, "Button2")->click();
  EXPECT_TRUE(etat.FondDegrade);
  QImage ombre = m->grab().toImage();
  EXPECT_EQ(ombre.pixelColor(5, 65), CouleurLigne(0));
  EXPECT_EQ(ombre.pixelColor(5, 300), CouleurLigne(235));
  Trouve(m, "Button2")->click();
  EXPECT_FALSE(etat.FondDegrade);
  EXPECT_EQ(Fond(m), Surbrillance());
  QImage plain = m->grab().toImage();
  EXPECT_EQ(plain.pixelColor(5, 300), Surbrillance());
}

TEST_F(Menus, HealthCardQuestionAtItsScaledPlace) {
  FixeTailleEcran(QSize(800, 600));
  // The answer is prepared before the click, because the question is asked and answered inside
  // click().
  repondeur.Repond(Bouton::Non);
  Trouve<QPushButton>(ecrans.TMenu1, "Button3")->click();
  ASSERT_EQ(repondeur.Vues().size(), 1u);
  const BoiteVue& v = repondeur.Vues()[0];
  EXPECT_EQ(v.genre, Genre::Confirmation);
  EXPECT_EQ(v.texte, "Lecteur de Cartes de Santé en fonction ?");
  EXPECT_EQ(v.boutons, (QList<Bouton>{Bouton::Oui, Bouton::Non}));
  // The design place is (390, 260) and the factor 1.25: 390 x 1.25 = 487.5 becomes 488, and 260 x
  // 1.25 = 325 needs no rounding.
  EXPECT_EQ(v.position, QPoint(488, 325));  // 487.5 goes to the even neighbour
  EXPECT_FALSE(fs::exists(Dir() / "FIB.DAT"));
}

// On a display wider than 4:3 the box keeps its place in the one factor, as the screens,
// in the design centred on the display: beside the button, as on a 640 x 480 display.
TEST_F(Menus, HealthCardQuestionFollowsTheScreensFactorOnWideDisplays) {
  // Each place is written as the origin of the centred design plus the scaled point (390, 260). On
  // 1920 x 1080 the factor is 1080 / 480 = 2.25, the design is 1440 wide and leaves (1920 - 1440)
  // / 2 = 240 on the left, and 877.5 rounds to 878.
  const struct {
    QSize affichage;
    QPoint place;
  } cas[] = {{{1920, 1080}, {240 + 878, 585}},
             {{1366, 768}, {171 + 624, 416}},
             {{1280, 1024}, {780, 32 + 520}}};
  for (const auto& c : cas) {
    FixeTailleEcran(c.affichage);
    Trouve<QPushButton>(ecrans.TMenu1, "Button3")->click();
  }
  // One box per click, in the order of the cases, so index i names the same case in both lists.
  // The assertion stops the test before the loop could read a box that was not recorded.
  ASSERT_EQ(repondeur.Vues().size(), std::size(cas));
  for (size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(repondeur.Vues()[i].position, cas[i].place) << i;
}

TEST_F(Menus, AWiderDisplayScalesTheSeventeenScreensOnce) {
  FixeTailleEcran(QSize(800, 600));
  const QSize dialogue = ecrans.NctrDlg->size();
  const QSize aide = ecrans.TAide1->size();
  // Scaling is invited several times: by the first show, by a direct call to Taille and by a
  // second show. Only one may count, for 632 x 1.25 = 790, while a second pass would give about
  // 987.
  ecrans.TMenu1->show();  // first activation
  ecrans.TMenu1->Taille();
  ecrans.TMenu1->hide();
  ecrans.TMenu1->show();
  EXPECT_EQ(ecrans.TMenu1->size(), QSize(790, 566));
  EXPECT_EQ(ecrans.TMenu2->size(), QSize(790, 566));
  // The design's (112, 136, 153, 73) times 1.25 gives 140, 170, 191.25 and 91.25; each value is
  // rounded by itself. The 16 pixel font becomes 20.
  EXPECT_EQ(Trouve<QPushButton>(ecrans.TMenu2, "Button1")->geometry(), QRect(140, 170, 191, 91));
  EXPECT_EQ(Trouve<QPushButton>(ecrans.TMenu2, "Button1")->font().pixelSize(), 20);
  EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "Ectr")->geometry(), QRect(470, 100, 61, 30));
  EXPECT_EQ(Trouve<QTableWidget>(ecrans.TMenu3, "SUni")->columnWidth(1), 88);  // 70 x 1.25, to even
  EXPECT_EQ(Trouve<QTableWidget>(ecrans.TMenu3, "SUni")->rowHeight(3), 25);
  EXPECT_EQ(ecrans.NctrDlg->size(), dialogue);
  EXPECT_EQ(ecrans.TAide1->size(), aide);
  Ecran* liste[Ecrans::NombreEchelle];
  ecrans.Echelonnes(liste);
  // A bound rather than exact widths: 630 x 1.2 = 756 is more than an unscaled screen of 632 has
  // and less than the 790 it takes at 1.25.
  for (Ecran* e : liste) EXPECT_GT(e->width(), 630 * 1.2) << e->objectName().toStdString();
}

// On a display wider than 4:3 the design is centred, and the screens placed by their
// form stay in it: page 2 covers page 1, whose commands would otherwise stand beside it.
TEST_F(Menus, OnAWideDisplayPageTwoCoversTheCentredPageOne) {
  const struct {
    QSize affichage;
    QPoint origine;
  } cas[] = {{{1920, 1080}, {240, 0}}, {{1366, 768}, {171, 0}}, {{1280, 1024}, {0, 32}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(
        QStringLiteral("%1 x %2").arg(c.affichage.width()).arg(c.affichage.height()).toStdString());
    // A new program for each display, because the screens are scaled just once and could not be
    // brought to a second size.
    Programme programme(c.affichage, etat.Repertoire);
    Ecrans& neufs = programme.ecrans;
    neufs.TMenu1->Taille();
    // Read after Taille, since the factor belongs to the screen once it has been scaled.
    const double f = Facteur(neufs.FIB2);
    EXPECT_EQ(OrigineAffichage(c.affichage, f), c.origine);
    EXPECT_EQ(neufs.FRisque->pos(), c.origine);
    const QSize page1 = neufs.FIB1->size();
    // Page 1 is compared where centring on the display would put it, computed here from its scaled
    // size, so it does not have to be shown. Page 2 must reach at least as far on the left and on
    // the right.
    const QRect centree(QPoint((c.affichage.width() - page1.width()) / 2,
                               (c.affichage.height() - page1.height()) / 2),
                        page1);
    const QRect page2(neufs.FIB2->pos(), neufs.FIB2->size());
    EXPECT_LE(page2.left(), centree.left());
    EXPECT_GE(page2.right(), centree.right());
  }
}

// The help boxes and the units screen are not scaled; on a wide display they keep their
// place in the centred design, over the screens they explain.
TEST_F(Menus, OnAWideDisplayTheHelpBoxesAndTheUnitsScreenStayInTheCentredDesign) {
  FixeTailleEcran(QSize(1920, 1080));
  // The places are taken before Taille, which moves these screens without resizing them. The
  // origin is (240, 0) at this size, so only x changes, from 90 to 330.
  const QPoint aide = ecrans.TAide1->pos();
  const QPoint unites = ecrans.FUnite->pos();
  const QSize taille = ecrans.TAide1->size();
  ecrans.TMenu1->Taille();
  EXPECT_EQ(aide, QPoint(90, 98));
  EXPECT_EQ(ecrans.TAide1->pos(), QPoint(240 + 90, 98));
  EXPECT_EQ(ecrans.TAide1->size(), taille);
  EXPECT_EQ(ecrans.FUnite->pos(), unites + QPoint(240, 0));
  EXPECT_EQ(ecrans.NctrDlg->pos(), QPoint(0, 0));  // a dialog is centred when shown
}

TEST_F(Menus, AScreen640WideChangesNothing) {
  const QRect avant = Trouve<QPushButton>(ecrans.TMenu2, "Button6")->geometry();
  ecrans.TMenu1->show();
  ecrans.TMenu1->Taille();
  EXPECT_EQ(Trouve<QPushButton>(ecrans.TMenu2, "Button6")->geometry(), avant);
  // The factor is 640 / 640 = 1, so even an explicit Taille leaves the design size as it is.
  EXPECT_EQ(ecrans.TMenu2->size(), QSize(632, 453));
}

// On any display the 17 screens fit in both directions: no control lies past the
// right or bottom edge, and a screen placed by its form keeps its place in scale.
TEST_F(Menus, EveryScaledScreenFitsWhollyInsideTheDisplay) {
  // The factor is the smaller of width / 640 and height / 480. For 1280 x 1024 these are 2.0 and
  // about 2.13, so the width decides; for 1366 x 768 they are about 2.13 and 1.6, so the height
  // does.
  const struct {
    QSize affichage;
    double facteur;
  } cas[] = {{{640, 480}, 1.0},  {{800, 600}, 1.25},   {{1024, 768}, 1.6},  {{1280, 1024}, 2.0},
             {{1366, 768}, 1.6}, {{1920, 1080}, 2.25}, {{2560, 1440}, 3.0}, {{3840, 2160}, 4.5}};
  for (const auto& c : cas) {
    SCOPED_TRACE(
        QStringLiteral("%1 x %2").arg(c.affichage.width()).arg(c.affichage.height()).toStdString());
    Programme programme(c.affichage, etat.Repertoire);
    Ecrans& neufs = programme.ecrans;
    Ecran* liste[Ecrans::NombreEchelle];
    neufs.Echelonnes(liste);
    std::vector<std::optional<QPoint>> places;
    // Qt sets WA_Moved on a widget that has been given a position. The places must be noted before
    // Taille changes them; a screen without one gets nullopt and is expected to remain at (0, 0).
    for (Ecran* s : liste)
      places.push_back(s->testAttribute(Qt::WA_Moved) ? std::optional(s->pos()) : std::nullopt);
    neufs.TMenu1->Taille();
    const QRect affichage(QPoint(0, 0), c.affichage);
    for (int i = 0; i < Ecrans::NombreEchelle; ++i) {
      Ecran* s = liste[i];
      SCOPED_TRACE(s->objectName().toStdString());
      EXPECT_DOUBLE_EQ(Facteur(s), c.facteur);
      if (places[i]) {
        EXPECT_EQ(s->pos(), OrigineAffichage(c.affichage, c.facteur) +
                                QPoint(static_cast<int>(ArrondiPair(places[i]->x() * c.facteur)),
                                       static_cast<int>(ArrondiPair(places[i]->y() * c.facteur))));
      } else {
        EXPECT_EQ(s->pos(), QPoint(0, 0));
      }
      // From the screen's corner (a few pixels off the display by design) to the display's.
      const QRect visible(s->pos(), affichage.bottomRight());
      // A QRect made from two points includes both corners, and bottomRight() of a 640 x 480
      // display is (639, 479). The test therefore accepts a control that ends exactly on the last
      // pixel and refuses one that goes a pixel further.
      EXPECT_TRUE(visible.contains(QRect(s->pos(), s->size()))) << s->width() << "x" << s->height();
      for (QWidget* w : s->findChildren<QWidget*>()) {
        // A child that is a window of its own has its own place on the display, so it is not held
        // to the bounds of this screen.
        if (w->isWindow() || DansUneListe(w, s)) continue;
        // mapTo gives the corner relative to the screen even for a control nested in a panel;
        // adding the screen's own place makes it comparable with the display.
        const QRect r(s->pos() + w->mapTo(s, QPoint(0, 0)), w->size());
        EXPECT_TRUE(visible.contains(r)) << w->objectName().toStdString() << " at " << r.x() << ","
                                         << r.y() << " " << r.width() << "x" << r.height();
      }
    }
    // The button the user starts with, where the design puts it in scale.
    const auto* centre = neufs.TMenu1->findChild<QPushButton*>("MENU");
    const double f = c.facteur;
    // Position and size are rounded separately. At 1.6 the button goes to (858, 640), from 857.6
    // and 640, and measures 130 x 66, from 129.6 and 65.6.
    EXPECT_EQ(centre->geometry(),
              QRect(static_cast<int>(ArrondiPair(536 * f)), static_cast<int>(ArrondiPair(400 * f)),
                    static_cast<int>(ArrondiPair(81 * f)), static_cast<int>(ArrondiPair(41 * f))));
  }
}

TEST_F(Menus, TrainingModeDisablesEvaluationWhileItsScreenIsOpen) {
  Centre();
  FibRec entete = Initial();
  entete.NumCentre = 9;
  entete.NumFib = 4;
  EcritFichier(Dir() / "ESSAIFIB.DAT", entete, {});
  // Starts as true, so the test fails if the action below is never run.
  bool evaluationPendant = true;
  // The action has to be given before the click: it runs while the training screen is open, and
  // click() returns only after that screen is done. Inside it the file in use is the training file
  // and the centre box shows "  TEST" instead of the header's 9.
  modal.Puis([&](QDialog*) {
    evaluationPendant = Trouve<QPushButton>(ecrans.TMenu2, "Button1")->isEnabled();
    EXPECT_EQ(etat.NomFichier, "ESSAIFIB.DAT");
    EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "Ectr")->text(), "  TEST");
    EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "Efib")->text(), "4");
  });
  Trouve<QPushButton>(ecrans.TMenu2, "Button6")->click();
  EXPECT_EQ(modal.Ouverts(), QStringList{"TTMenu3"});
  EXPECT_FALSE(evaluationPendant);
  EXPECT_TRUE(Trouve<QPushButton>(ecrans.TMenu2, "Button1")->isEnabled());
  EXPECT_EQ(etat.NomFichier, "FIB.DAT");
  EXPECT_EQ(etat.CtrCour, 9);  // kept until FIB.DAT is read again
  EXPECT_EQ(etat.FibCour, 4);
}

TEST_F(Menus, TrainingModeWithoutItsFileOpensSilentlyWithThePreviousCount) {
  Centre();
  etat.FibCour = 3;
  // fs::remove accepts a file that is already absent, so the step holds either way. The count set
  // to 3 above then has no header to replace it and is the one displayed.
  fs::remove(Dir() / "ESSAIFIB.DAT");
  bool evaluationPendant = true;
  modal.Puis([&](QDialog*) {
    evaluationPendant = Trouve<QPushButton>(ecrans.TMenu2, "Button1")->isEnabled();
  });
  Trouve<QPushButton>(ecrans.TMenu2, "Button6")->click();
  EXPECT_FALSE(evaluationPendant);
  EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "Efib")->text(), "3");
  EXPECT_EQ(Trouve<QLineEdit>(ecrans.TMenu3, "Ectr")->text(), "  TEST");
  EXPECT_TRUE(repondeur.Vues().empty());
  EXPECT_TRUE(Trouve<QPushButton>(ecrans.TMenu2, "Button1")->isEnabled());
  EXPECT_EQ(etat.NomFichier, "FIB.DAT");
}

TEST_F(Menus, MainMenuButtonsReachTheirScreens) {
  Centre();
  // A value other than zero, so that the reset made when the evaluation opens can be seen.
  etat.NbFibEval = 12;
  Trouve<QPushButton>(ecrans.TMenu2, "Button1")->click();
  EXPECT_EQ(etat.NbFibEval, 0);
  Trouve<QPushButton>(ecrans.TMenu2, "Button4")->click();
  Trouve<QPushButton>(ecrans.TMenu2, "Button5")->click();
  EXPECT_EQ(modal.Ouverts(), (QStringList{"TFPeval", "TFNews", "TFSauv"}));
}

TEST_F(Menus, HistoryIsShownWithoutWaiting) {
  Trouve<QPushButton>(ecrans.TMenu2, "Button3")->click();
  // Visible, yet not in the list of modal openings: the menu does not wait for this screen.
  EXPECT_TRUE(ecrans.TTexte7->isVisible());
  EXPECT_TRUE(modal.Ouverts().isEmpty());
}

TEST_F(Menus, ReturnClosesTheMainMenuAndFermerTheStartScreen) {
  bool fini = false;
  QObject::connect(ecrans.TMenu1, &QDialog::finished, [&] { fini = true; });
  ecrans.TMenu1->show();
  // The return button is pressed from inside the modal opening, as a user would. Control then
  // comes back to the start screen, which must still be visible and is closed afterwards by its
  // own button.
  modal.Puis([&](QDialog* d) {
    Trouve<QPushButton>(ecrans.TMenu2, "BFin")->click();
    EXPECT_FALSE(d->isVisible());
  });
  Trouve<QPushButton>(ecrans.TMenu1, "MENU")->click();
  EXPECT_TRUE(ecrans.TMenu1->isVisible());
  Trouve<QPushButton>(ecrans.TMenu1, "Fin")->click();
  EXPECT_FALSE(ecrans.TMenu1->isVisible());
  EXPECT_TRUE(fini);
}

TEST_F(Menus, StartAndMainMenuLayout) {
  struct Cas {
    QWidget* w;
    QRect g;
    QString texte;
  };
  auto* m1 = ecrans.TMenu1;
  auto* m2 = ecrans.TMenu2;
  const Cas cas[] = {
      {Trouve<Panneau>(m1, "Panel1"),
       {0, 0, 632, 65},
       "Implémentation de la Déclaration de St-Vincent"},
      {Trouve<QLabel>(m1, "Label1"), {200, 344, 226, 22}, " GLUCONET / SANOPASS "},
      {Trouve<QPushButton>(m1, "Fin"), {24, 400, 81, 41}, "FERMER"},
      {Trouve<QPushButton>(m1, "Button2"), {136, 408, 89, 33}, "Préférences"},
      {Trouve<QPushButton>(m1, "Button3"), {416, 408, 89, 33}, "Carte de Santé"},
      {Trouve<QPushButton>(m1, "MENU"), {536, 400, 81, 41}, "CENTRE"},
      {Trouve<Panneau>(m2, "Panel1"), {0, 0, 632, 65}, "VIGIGLUCO"},
      {Trouve<QPushButton>(m2, "Button1"), {112, 136, 153, 73}, "EVALUATION"},
      {Trouve<QPushButton>(m2, "Button2"), {80, 192, 153, 73}, "SAISIE"},
      {Trouve<QPushButton>(m2, "Button3"), {416, 136, 153, 73}, "HISTORIQUE"},
      {Trouve<QPushButton>(m2, "Button4"), {384, 192, 153, 73}, "NEWS"},
      {Trouve<QPushButton>(m2, "Button6"), {120, 352, 185, 57}, "Entraînement Saisie"},
      {Trouve<QPushButton>(m2, "Button5"), {352, 352, 185, 57}, "Sauvegarde / Echanges"},
      {Trouve<QPushButton>(m2, "BFin"), {16, 408, 81, 33}, "Retour"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.w->geometry(), c.g) << c.w->objectName().toStdString();
    // The text is read as a Qt property, so labels, buttons and panels go through the same check
    // from a plain QWidget pointer.
    EXPECT_EQ(c.w->property("text").toString(), c.texte);
  }
  EXPECT_EQ(ecrans.TMenu1->windowTitle(), "VIGIGLUCO");
  EXPECT_EQ(ecrans.TMenu2->windowTitle(), "VIGI2");
  EXPECT_EQ(ecrans.TMenu1->size(), QSize(632, 453));
  EXPECT_EQ(Fond(ecrans.TMenu1), Couleur::Navy);
  EXPECT_EQ(Fond(Trouve<Panneau>(m1, "Panel1")), Couleur::Aqua);
  EXPECT_EQ(Trouve<Panneau>(m1, "Panel1")->font().pixelSize(), 21);
  EXPECT_TRUE(Trouve<Panneau>(m1, "Panel1")->font().bold());
  EXPECT_EQ(Trouve<QPushButton>(m2, "Button1")->font().pixelSize(), 16);
  EXPECT_EQ(Trouve<QPushButton>(m2, "Button6")->font().pixelSize(), 12);
  EXPECT_EQ(Trouve<QPushButton>(m2, "Button5")->font().pixelSize(), 13);
}

TEST_F(Menus, TheEvaluationMenuOpensTheQualityLists) {
  FibRec entete = Initial();
  entete.NumCentre = 5;
  entete.NumFib = 2;
  FibRec a = Initial(), b = Initial();
  // One record in state 1 and one in state 2, with a header that announces both. The quality
  // screen must then show 2 in Edit5 and 1 in each of the other two boxes.
  a.NumFib = 1;
  a.EtatFib = 1;
  b.NumFib = 2;
  b.EtatFib = 2;
  EcritFichier(Dir() / "FIB.DAT", entete, {a, b});
  Centre();
  // The second screen is opened from inside the first, so the names are expected with the outer
  // one first.
  modal.Puis([&](QDialog*) { Trouve<QPushButton>(ecrans.FPeval, "Button8")->click(); });
  Trouve<QPushButton>(ecrans.TMenu2, "Button1")->click();
  EXPECT_EQ(modal.Ouverts(), (QStringList{"TFPeval", "TFQual"}));
  EXPECT_EQ(Trouve<QLineEdit>(ecrans.FQual, "Edit5")->text(), "2");
  EXPECT_EQ(Trouve<QLineEdit>(ecrans.FQual, "Edit3")->text(), "1");
  EXPECT_EQ(Trouve<QLineEdit>(ecrans.FQual, "Edit2")->text(), "1");
}

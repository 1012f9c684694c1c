/*
 * Exercises the kit's boxes, modal screens, failure reporting, gradient, scaling and widget style
 * through their public functions. A local Repondeur answers and records the boxes, and a local
 * ScriptModal drives the modal screens, so no case waits for a user. Failures thrown in an action
 * pass through Rapporte or SurClic into a box, where the Repondeur's record shows them. Scaling
 * cases call Echelle first, then read the sizes, pixels or metrics that depend on its factor. The
 * date and display size outlive the calls that set them, so cases that set them finish by passing
 * a null date or an invalid size.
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

TEST(Boites, AnswererRecordsEveryBoxAndAnswersFromItsQueue) {
  Repondeur r;
  // One answer is queued for two questions: the first box takes Non, and the second, finding the
  // queue empty, returns Oui.
  r.Repond(Bouton::Non);
  EXPECT_EQ(Boite(Genre::Confirmation, "Sauver ?", {Bouton::Oui, Bouton::Non, Bouton::Interrompre},
                  QPoint(350, 100)),
            Bouton::Non);
  EXPECT_EQ(Boite(Genre::Confirmation, "Encore ?", {Bouton::Oui, Bouton::Non}), Bouton::Oui);
  BoiteErreur("Erreur E/S 103");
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

TEST(Modal, ActionsRunInsideEachModalScreenInOrder) {
  ScriptModal script;
  QDialog exterieur, interieur;
  exterieur.setObjectName("Exterieur");
  interieur.setObjectName("Interieur");
  bool vuOuvert = false;
  // This action runs inside exterieur's loop and opens interieur, which takes the second action
  // and closes before exterieur accepts itself. Both actions must be queued before the first Modal
  // call, because that call returns only after they have run.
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
  EXPECT_EQ(script.Ouverts(), (QStringList{"Exterieur", "Interieur", "Interieur"}));
}

TEST(Reaction, FailuresEndTheActionWithTheirBox) {
  Repondeur r;
  bool suite = false;
  Rapporte([&] {
    throw ErreurES(103);
    suite = true;
  });
  // EntierDe throws on "12a", so the assignment after it is skipped and suite stays false.
  Rapporte([&] { EntierDe("12a"); suite = true; });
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
  // In Qt, setChecked emits toggled but not clicked, while click() emits clicked, so n moves from
  // 0 to 1 only at the second call.
  b.setChecked(true);
  EXPECT_EQ(n, 0);
  b.click();
  EXPECT_EQ(n, 1);
  EXPECT_EQ(r.Textes(), QStringList{"Fichier non trouvé"});
}

TEST(Degrade, LinesForTheDisplayHeight) {
  // The gradient starts at row haut and its lines reach the bottom of the display: 65 + 415 = 480
  // and 81 + 519 = 600.
  EXPECT_EQ(CalculeDegrade(480).compte, 415);
  EXPECT_EQ(CalculeDegrade(480).haut, 65);
  EXPECT_EQ(CalculeDegrade(600).compte, 519);
  EXPECT_EQ(CalculeDegrade(600).haut, 81);
  EXPECT_EQ(CouleurLigne(0), QColor(0, 0, 255));
  EXPECT_EQ(CouleurLigne(415), QColor(0, 207, 48));
  EXPECT_EQ(CouleurLigne(511), QColor(0, 255, 0));
  EXPECT_EQ(CouleurLigne(512), QColor(0, 0, 255));  // both wrap modulo 256
  EXPECT_EQ(CouleurLigne(519), QColor(0, 3, 252));
}

TEST(Degrade, DrawnOnAScreenWhenTheOptionIsOn) {
  FixeTailleEcran(QSize(640, 480));
  bool option = false;
  Ecran e;
  e.resize(640, 480);
  Peint(&e, Couleur::Navy);
  // The screen holds the address of option, not its value: setting the variable later is enough
  // for the next grab to show the gradient. The variable must therefore live as long as the screen
  // can paint.
  e.FixeDegrade(&option);
  QImage plain = e.grab().toImage();
  EXPECT_EQ(plain.pixelColor(5, 100), Couleur::Navy);
  option = true;
  QImage ombre = e.grab().toImage();
  EXPECT_EQ(ombre.pixelColor(5, 64), Couleur::Navy);
  for (int i : {0, 1, 2, 200, 414})
    EXPECT_EQ(ombre.pixelColor(5, 65 + i), CouleurLigne(i)) << i;
  FixeTailleEcran(QSize());
}

TEST(Forme, ScalingMultipliesGeometryAndFonts) {
  QWidget ecran;
  ecran.resize(632, 453);
  auto* b = new QPushButton("x", &ecran);
  b->setGeometry(112, 136, 153, 73);
  QFont f = b->font();
  f.setPixelSize(16);
  b->setFont(f);
  auto* enfant = new QWidget(b);
  enfant->setGeometry(8, 8, 20, 10);
  // Results are rounded to whole pixels, with halves going to the even neighbour: 153 * 1.25 =
  // 191.25 gives 191, and the child's height 10 * 1.25 = 12.5 gives 12.
  Echelle(&ecran, 1.25);
  EXPECT_EQ(ecran.size(), QSize(790, 566));
  EXPECT_EQ(b->geometry(), QRect(140, 170, 191, 91));
  EXPECT_EQ(b->font().pixelSize(), 20);
  EXPECT_EQ(enfant->geometry(), QRect(10, 10, 25, 12));
}

TEST(Forme, AScaledScreenGivesItsFactorToEveryDrawingOnIt) {
  QWidget place, libre;
  // Calling move sets Qt's WA_Moved mark, so Echelle scales this position too: -6 * 2.25 = -13.5
  // goes to -14. libre is never moved and must not gain the mark.
  place.move(-6, -1);
  auto* dessin = new QWidget(&place);
  auto* bouton = new QPushButton(IconeGlyphe(Glyphe::Fleche), "CENTRE", &place);
  bouton->setIconSize(QSize(18, 18));
  EXPECT_EQ(Facteur(dessin), 1.0);
  EXPECT_EQ(Echelonne(dessin, 65), 65);
  Echelle(&place, 2.25);
  Echelle(&libre, 2.25);
  EXPECT_EQ(Facteur(&place), 2.25);
  EXPECT_EQ(Facteur(dessin), 2.25);  // a drawing area takes its screen's factor
  EXPECT_EQ(Echelonne(dessin, 65), 146);
  EXPECT_EQ(Echelonne(dessin, 2), 4);  // 4.5 goes to the even neighbour
  EXPECT_EQ(Echelonne(dessin, QPoint(390, 260)), QPoint(878, 585));
  EXPECT_EQ(Echelonne(dessin, QRect(10, 20, 100, 7)), QRect(22, 45, 225, 16));
  EXPECT_EQ(bouton->iconSize(), QSize(40, 40));  // its glyph grows with it (40.5 to even)
  EXPECT_EQ(place.pos(), QPoint(-14, -2));  // a placed screen keeps its place in scale
  EXPECT_FALSE(libre.testAttribute(Qt::WA_Moved));  // the window manager still places it
}

TEST(Degrade, FollowsTheScaleOfItsScreenAndStopsAtItsDesignedWidth) {
  bool option = true;
  Ecran e;
  e.resize(633, 453);
  Peint(&e, Couleur::Navy);
  // The limit is in design columns: 400 * 2.25 = 900, and column 900 is still painted while 901
  // shows the background.
  e.FixeDegrade(&option, 400);
  Echelle(&e, 2.25);
  const QImage img = e.grab().toImage();
  const Degrade d = DegradeEchelle(2.25);
  EXPECT_EQ(d.haut, 146);
  EXPECT_EQ(d.compte, 934);
  EXPECT_EQ(img.pixelColor(5, 145), Couleur::Navy);
  EXPECT_EQ(img.pixelColor(5, 146), CouleurLigne(0));
  EXPECT_EQ(img.pixelColor(900, 146 + 700), CouleurLigne(700));
  EXPECT_EQ(img.pixelColor(901, 146 + 700), Couleur::Navy);
  EXPECT_EQ(img.pixelColor(5, e.height() - 1), CouleurLigne(e.height() - 1 - 146));
}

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
  // The unscaled metrics have to be read before Echelle, as they are the base of the expected
  // values.
  std::vector<int> avant;
  for (const auto& c : cas) avant.push_back(style.pixelMetric(c.m, nullptr, c.w));
  Echelle(&ecran, 2.25);
  for (size_t i = 0; i < std::size(cas); ++i) {
    SCOPED_TRACE(cas[i].m);
    ASSERT_GT(avant[i], 0);
    EXPECT_EQ(style.pixelMetric(cas[i].m, nullptr, cas[i].w),
              cas[i].echelle ? Echelonne(&ecran, avant[i]) : avant[i]);
  }
  // The program's style is installed: a box on a scaled screen asks for a larger mark.
  EXPECT_EQ(boite->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, boite), Echelonne(&ecran, avant[0]));
}

TEST(Forme, AppliesTheLookCarriedByTheForm) {
  QWidget ecran;
  auto* l = new QLabel("x", &ecran);
  // The look travels as dynamic properties, which change nothing on the label until AppliqueForme
  // reads them.
  l->setProperty("px", 21);
  l->setProperty("fond", QColor(0, 255, 255));
  l->setProperty("encre", QColor(0, 0, 128));
  AppliqueForme(&ecran);
  EXPECT_EQ(l->font().pixelSize(), 21);
  EXPECT_EQ(Fond(l), Couleur::Aqua);
  EXPECT_EQ(l->palette().color(QPalette::WindowText), Couleur::Navy);
}

TEST(Systeme, DateAndDisplayCanBeSet) {
  FixeAujourdhui(QDate(2001, 2, 3));
  EXPECT_EQ(Aujourdhui(), QDate(2001, 2, 3));
  FixeAujourdhui(QDate());
  EXPECT_EQ(Aujourdhui(), QDate::currentDate());
  FixeTailleEcran(QSize(800, 600));
  EXPECT_EQ(TailleEcran(), QSize(800, 600));
  FixeTailleEcran(QSize());
}

/*
 * Checks the geometry, fonts, colours and background shading of the screens, and that their texts
 * fit at the supported scales. The smaller tests build bare widgets, apply a scale or a look and
 * compare the results with numbers worked out by hand, or grab a screen and read single pixels.
 * The last test creates the whole set of screens for each factor, fills the grids, and measures
 * labels, buttons and table cells against the room they have. The display size and today's date
 * are set globally there, so tests that change them put them back at the end.
 */
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ecrans/Ecrans.h"
#include "app/Menu3.h"
#include "app/Unite.h"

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
#include "store/Etat.h"

TEST(Forme, LinesForTheDisplayHeight) {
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

TEST(Forme, DrawnOnAScreenWhenTheOptionIsOn) {
  FixeTailleEcran(QSize(640, 480));
  // The screen is given the address of this flag and is expected to follow later changes to it.
  // Declared before the screen, it also outlives it.
  bool option = false;
  Ecran e;
  e.resize(640, 480);
  Peint(&e, Couleur::Navy);
  e.FixeDegrade(&option);
  QImage plain = e.grab().toImage();
  EXPECT_EQ(plain.pixelColor(5, 100), Couleur::Navy);
  option = true;
  QImage ombre = e.grab().toImage();
  // Row 64 is the last plain one. The loop then reads the first lines of the shading, one in the
  // middle and its last, 65 + 414 = 479, the bottom row of the display.
  EXPECT_EQ(ombre.pixelColor(5, 64), Couleur::Navy);
  for (int i : {0, 1, 2, 200, 414}) EXPECT_EQ(ombre.pixelColor(5, 65 + i), CouleurLigne(i)) << i;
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
  // Results are rounded to whole pixels: 453 x 1.25 = 566.25 gives 566, and the child's height of
  // 12.5 goes to the even 12. The child's position is relative to the button, so it is multiplied
  // once, from 8 to 10, and not again for its parent.
  Echelle(&ecran, 1.25);
  EXPECT_EQ(ecran.size(), QSize(790, 566));
  EXPECT_EQ(b->geometry(), QRect(140, 170, 191, 91));
  EXPECT_EQ(b->font().pixelSize(), 20);
  EXPECT_EQ(enfant->geometry(), QRect(10, 10, 25, 12));
}

TEST(Forme, AScaledScreenGivesItsFactorToEveryDrawingOnIt) {
  QWidget place, libre;
  // move() marks the widget as placed, which libre never is; the last two checks depend on this
  // difference.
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
  // 390 x 2.25 = 877.5 goes to the even 878, while 260 gives exactly 585.
  EXPECT_EQ(Echelonne(dessin, QPoint(390, 260)), QPoint(878, 585));
  // Position and size are scaled separately: 22.5 to 22, 45, 225, and 15.75 to 16.
  EXPECT_EQ(Echelonne(dessin, QRect(10, 20, 100, 7)), QRect(22, 45, 225, 16));
  EXPECT_EQ(bouton->iconSize(), QSize(40, 40));     // its glyph grows with it (40.5 to even)
  // Halves go to the even number below zero too: -13.5 becomes -14, and -2.25 becomes -2.
  EXPECT_EQ(place.pos(), QPoint(-14, -2));          // a placed screen keeps its place in scale
  EXPECT_FALSE(libre.testAttribute(Qt::WA_Moved));  // the window manager still places it
}

TEST(Forme, FollowsTheScaleOfItsScreenAndStopsAtItsDesignedWidth) {
  bool option = true;
  Ecran e;
  e.resize(633, 453);
  Peint(&e, Couleur::Navy);
  // 400 is the designed width of the shading. Scaled it is 900, and column 900 still belongs to it
  // while 901 shows the plain background.
  e.FixeDegrade(&option, 400);
  Echelle(&e, 2.25);
  const QImage img = e.grab().toImage();
  const Degrade d = DegradeEchelle(2.25);
  EXPECT_EQ(d.haut, 146);
  // 415 x 2.25 = 933.75, rounded up; with the 146 rows above, it fills a display of 1080.
  EXPECT_EQ(d.compte, 934);
  EXPECT_EQ(img.pixelColor(5, 145), Couleur::Navy);
  EXPECT_EQ(img.pixelColor(5, 146), CouleurLigne(0));
  EXPECT_EQ(img.pixelColor(900, 146 + 700), CouleurLigne(700));
  EXPECT_EQ(img.pixelColor(901, 146 + 700), Couleur::Navy);
  EXPECT_EQ(img.pixelColor(5, e.height() - 1), CouleurLigne(e.height() - 1 - 146));
}

TEST(Forme, AppliesTheLookCarriedByTheForm) {
  QWidget ecran;
  auto* l = new QLabel("x", &ecran);
  // The look travels as dynamic properties, which change nothing until AppliqueForme turns them
  // into a font size and palette colours.
  l->setProperty("px", 21);
  l->setProperty("fond", QColor(0, 255, 255));
  l->setProperty("encre", QColor(0, 0, 128));
  AppliqueForme(&ecran);
  EXPECT_EQ(l->font().pixelSize(), 21);
  EXPECT_EQ(Fond(l), Couleur::Aqua);
  EXPECT_EQ(l->palette().color(QPalette::WindowText), Couleur::Navy);
}

namespace {
// The texts of a screen that do not show whole, each as "control 'text' needs WxH in
// WxH", measured with the font each is drawn in against the room it has.
std::vector<std::string> TextesCoupes(QWidget* ecran) {
  std::vector<std::string> coupes;
  // Too wide or too high is enough to be noted, and every text that falls short is collected
  // instead of stopping at the first.
  auto note = [&](const QWidget* w, const QString& t, QSize besoin, QSize place) {
    if (besoin.width() > place.width() || besoin.height() > place.height())
      coupes.push_back(QStringLiteral("%1 '%2' needs %3x%4 in %5x%6")
                           .arg(w->objectName(), t)
                           .arg(besoin.width())
                           .arg(besoin.height())
                           .arg(place.width())
                           .arg(place.height())
                           .toStdString());
  };
  for (QWidget* w : ecran->findChildren<QWidget*>()) {
    if (w->window() != ecran || !w->isVisibleTo(ecran)) continue;
    const QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<QLabel*>(w)) {
      const QString t = l->text();
      // Rich text is skipped, because plain font metrics would measure its tags as if they were
      // drawn.
      if (t.isEmpty() || Qt::mightBeRichText(t)) continue;
      const int m = l->margin();
      // A label's margin is not part of its contents rectangle, so it is taken off each side here.
      const QRect place = l->contentsRect().adjusted(m, m, -m, -m);
      // Wrapped text is laid out in the width available with practically unlimited height. Too
      // many lines then show up as excess height, and a word that cannot be broken as excess
      // width.
      if (l->wordWrap() || t.contains('\n'))
        note(l, t,
             fm.boundingRect(QRect(0, 0, place.width(), 100000),
                             l->wordWrap() ? Qt::TextWordWrap : 0, t)
                 .size(),
             place.size());
      else {
        // Measures the ink only, so blank space in the font's line height is not reported. right()
        // + 1 is the distance from the start of the text to its last inked column, including any
        // gap on the left.
        const QRect encre = fm.tightBoundingRect(t);  // from the text's start
        note(l, t, QSize(encre.right() + 1, encre.height()), place.size());
      }
    } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
      // The style needs the state, the rectangle and the text of the button to say which part of
      // it is left for the caption.
      QStyleOptionButton o;
      o.initFrom(b);
      o.text = b->text();
      QSize place;
      if (qobject_cast<QCheckBox*>(b))
        place = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, b).size();
      else if (qobject_cast<QRadioButton*>(b))
        place = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b).size();
      else if (!qobject_cast<QPushButton*>(b)) continue;
      else if (b->property("empile").toBool())  // glyph above or below the caption
        place = b->rect().adjusted(2, 2, -2, -2).size() - QSize(0, b->iconSize().height());
      else {
        place = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).size();
        // The icon stands beside the caption here and takes its own width plus a gap of 4 pixels.
        if (!b->icon().isNull()) place.rwidth() -= b->iconSize().width() + 4;
      }
      const QRect encre = fm.tightBoundingRect(b->text());
      note(b, b->text(), QSize(encre.right() + 1, encre.height()), place);
    } else if (auto* g = qobject_cast<QTableWidget*>(w)) {
      // The viewport leaves out headers and scroll bars, so a cell lying partly beneath them or
      // beyond the edge counts as cut.
      const QRect vue = g->viewport()->rect();
      for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c) {
          const QTableWidgetItem* i = g->item(r, c);
          if (!i || i->text().isEmpty()) continue;
          const QRect cellule = g->visualRect(g->model()->index(r, c));
          const QRect visible = cellule.intersected(vue);
          // the cell itself on the grid, then its text in the cell within its margins
          note(g, i->text(), cellule.size(), visible.size());
          // drawn in the grid's font unless the cell has its own, 3 pixels in from each side
          const QFontMetrics fi(i->data(Qt::FontRole).isValid() ? i->font() : g->font());
          const QRect encre = fi.tightBoundingRect(i->text());
          // The extra 6 are the 3-pixel margins on both sides. The text is compared with the
          // visible part of its cell, so a cell that is cut off can be noted twice.
          note(g, i->text(), QSize(encre.right() + 1 + 6, encre.height()), visible.size());
        }
    }
  }
  return coupes;
}
}  // namespace

TEST(Forme, EveryCaptionLabelAndGridCellShowsItsWholeTextAtEveryFactor) {
  // A fixed day keeps the result from depending on when the test is run.
  FixeAujourdhui(QDate(2026, 12, 20));
  for (double f : {1.0, 1.25, 1.6, 2.0, 2.25, 2.5, 3.0}) {
    FixeTailleEcran(QSize(static_cast<int>(640 * f), static_cast<int>(480 * f)));
    QTemporaryDir dossier;
    Etat etat;
    etat.Repertoire = dossier.path().toStdString();
    Repondeur repondeur;
    // Declared after the state and the answerer, so the screens are destroyed before both.
    Ecrans ecrans;
    ecrans.Cree(etat);
    Ecran* liste[Ecrans::NombreEchelle];
    ecrans.Echelonnes(liste);
    for (Ecran* e : liste) Echelle(e, f);
    etat.CtrCour = 12345;
    // The number and the unit codes must be in place before the two calls below, which fill the
    // grids; cells without text are skipped by the measurement.
    etat.UniteCode = {4, 4, 4, 4, 4, 4, 4};
    ecrans.TMenu3->AfficheIdentite();  // the units grids as their screens fill them
    ecrans.FUnite->PrepGrille();
    for (int i = 0; i < Ecrans::Nombre; ++i) {
      Ecran* e = ecrans.Tous()[i];
      e->show();  // what a screen fills in when shown, as its grids
      // ADD_FAILURE does not end the test, so one run lists the cut texts of all screens and
      // factors.
      for (const std::string& c : TextesCoupes(e))
        ADD_FAILURE() << "at " << f << " on " << e->objectName().toStdString() << ": " << c;
      e->hide();
    }
  }
  FixeTailleEcran(QSize());
  FixeAujourdhui(QDate());
}

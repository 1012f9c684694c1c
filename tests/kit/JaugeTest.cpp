// The vertical bar gauge: its fill, its text, and its drawing at the screen's scale.

#include <QImage>
#include <gtest/gtest.h>

#include "kit/Couleurs.h"
#include "kit/Forme.h"
#include "kit/Jauge.h"

namespace {

// Height of the red part along a column inside the frame, left of the text.
int HauteurRouge(const QImage& im) {
  int n = 0;
  for (int y = 0; y < im.height(); ++y)
    if (QColor(im.pixel(3, y)) == Couleur::Rouge) ++n;
  return n;
}

}  // namespace

TEST(Jauge, FillsFromTheBottomInItsShareOfTheRange) {
  QWidget ecran;
  ecran.resize(100, 400);
  Jauge j(&ecran);
  j.setGeometry(10, 10, 44, 321);
  j.FixeBornes(0, 10);
  j.FixeCouleurs(Couleur::Rouge, Couleur::Aqua);
  const struct {
    int valeur;
    int tenue;  // held within the bounds
    const char* texte;
  } lignes[] = {{0, 0, "0%"},     {3, 3, "30%"},    {9, 9, "90%"},
                {10, 10, "100%"}, {12, 10, "100%"}, {-1, 0, "0%"}};
  for (const auto& l : lignes) {
    SCOPED_TRACE(l.valeur);
    j.FixeValeur(l.valeur);
    EXPECT_EQ(j.Valeur(), l.tenue);
    EXPECT_EQ(j.Pourcentage(), l.texte);
    const QImage im = j.grab().toImage();
    EXPECT_EQ(HauteurRouge(im), 319 * l.tenue / 10);  // inside the one-pixel frame
    if (l.tenue > 0) {
      EXPECT_EQ(QColor(im.pixel(3, 318)), Couleur::Rouge);
    }
    if (l.tenue < 10) {
      EXPECT_EQ(QColor(im.pixel(3, 2)), Couleur::Aqua);
    }
  }
}

TEST(Jauge, FollowsTheScaleOfItsScreen) {
  QWidget ecran;
  ecran.resize(632, 453);
  Jauge j(&ecran);
  j.setGeometry(448, 80, 44, 321);
  QFont f = j.font();
  f.setPixelSize(13);
  f.setBold(true);
  j.setFont(f);
  j.FixeBornes(0, 10);
  j.FixeCouleurs(Couleur::Rouge, Couleur::Aqua);
  j.FixeValeur(5);
  Echelle(&ecran, 2.0);
  EXPECT_EQ(j.geometry(), QRect(896, 160, 88, 642));
  EXPECT_EQ(j.font().pixelSize(), 26);
  const QImage im = j.grab().toImage();
  EXPECT_EQ(im.size(), QSize(88, 642) * j.devicePixelRatio());
  EXPECT_EQ(Facteur(&j), 2.0);
  EXPECT_EQ(HauteurRouge(im), (642 - 2 * 2) / 2);  // inside a frame of two pixels
  // The percentage is written in the scaled font: its glyphs span more rows than
  // a 13-pixel font could.
  int lignesTexte = 0;
  for (int y = 2; y < im.height() - 2; ++y)
    for (int x = 4; x < im.width() - 4; ++x)
      if (QColor(im.pixel(x, y)) == Couleur::Noir) {
        ++lignesTexte;
        break;
      }
  EXPECT_GE(lignesTexte, 16);
  EXPECT_LE(lignesTexte, 26);
}

#pragma once
// The forms' own look, screen scaling and the shaded background.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;
class QString;
class QWidget;

// Applies the look a form's controls carry as dynamic properties: "px" (font size
// in pixels), "fond" (background colour), "encre" (text colour).
void AppliqueForme(QWidget* racine);

// Every label's, check box's, radio button's and button's caption and every grid cell
// of a screen shows its whole text: a font too large for the room the form gives it is
// made smaller until the text fits (the room itself never changes).
void AjusteTextes(QWidget* ecran);
// Whether `texte` in font f shows whole in the room it is drawn in: the ink of one
// line, the lines of a text broken at its line feeds or, when `renvoi`, at its words.
bool TexteEntier(const QFont& f, const QString& texte, QSize place, bool renvoi = false);

// The screens are designed for a 640 x 480 display. On a display of this size
// (available, in logical pixels) they are scaled by the factor that fits that design
// in both directions: min(W / 640, H / 480).
double FacteurAffichage(QSize affichage);

// Where the scaled 640 x 480 design lies on a display: centred, so that on a display
// wider (or taller) than 4:3 the margin is shared on both sides, as for the screens
// the window system centres.
QPoint OrigineAffichage(QSize affichage, double f);

// Scales a screen by f: client size, its place when it has one (from `origine`, the
// design's corner on the display), every control's position and size, fonts. The
// screen keeps f as its factor (see Facteur).
void Echelle(QWidget* ecran, double f, QPoint origine = {});

// The factor of the screen that holds w: the one it was scaled by, 1 if never scaled.
// Whatever draws on a screen (shading, histograms, gauges, bands) draws in the
// screen's scale: designed coordinates times this factor, through Echelonne.
double Facteur(const QWidget* w);
// v in the scale of w's screen, halves to the even neighbour.
int Echelonne(const QWidget* w, int v);
QPoint Echelonne(const QWidget* w, QPoint p);
QRect Echelonne(const QWidget* w, const QRect& r);

// The shaded background at a scale factor f: the lines under the title panel.
struct Degrade {
  int compte;  // lines i = 0 .. compte
  int haut;    // y of line 0
};
Degrade DegradeEchelle(double f);
Degrade CalculeDegrade(int hauteur);  // for a 4:3 display of this height
QColor CouleurLigne(int i);
// Draws the lines of a screen at factor f across x = 0 .. largeur.
void DessineDegrade(QPainter& p, double f, int largeur);

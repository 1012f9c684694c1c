#pragma once
// The forms' own look, screen scaling and the shaded background.

#include <QColor>
#include <QSize>

class QPainter;
class QWidget;

// Applies the look a form's controls carry as dynamic properties: "px" (font size
// in pixels), "fond" (background colour), "encre" (text colour).
void AppliqueForme(QWidget* racine);

// Scales a screen by f: client size, every control's position and size, fonts.
void Echelle(QWidget* ecran, double f);

// The shaded background for a display of height h.
struct Degrade {
  int compte;  // lines i = 0 .. compte
  int haut;    // y of line 0
};
Degrade CalculeDegrade(int hauteur);
QColor CouleurLigne(int i);
// Draws the lines across x = 0 .. largeur on a screen's client area.
void DessineDegrade(QPainter& p, QSize ecran, int largeur);

#pragma once
// The program's own pictures: the start-screen picture, button glyphs, the icon.

#include <QIcon>
#include <QPixmap>

enum class Glyphe { Porte, Fleche, Retour, Aide, Ok, Annuler, Imprime };

QPixmap ImageAccueil(QSize taille);
QIcon IconeGlyphe(Glyphe g);
QIcon IconeProgramme();

class QLabel;
class QPushButton;
// Draws a button's caption and glyph one above the other, glyph first when asked.
void EmpileGlyphe(QPushButton* b, bool glypheEnHaut);
// Widens a label to its caption, so that it shows whole.
void AjusteLegende(QLabel* l);

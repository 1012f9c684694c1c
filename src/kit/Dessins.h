#pragma once
// The program's own pictures: the start-screen picture, button glyphs, the icon.

#include <QIcon>
#include <QPixmap>

enum class Glyphe { Porte, Fleche, Retour, Aide, Ok, Annuler, Imprime };

QPixmap ImageAccueil(QSize taille);
QIcon IconeGlyphe(Glyphe g);
QIcon IconeProgramme();

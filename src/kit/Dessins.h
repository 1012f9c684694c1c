#pragma once
// The program's own pictures: the start-screen picture, button glyphs, the icon.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>

enum class Glyphe { Porte, Fleche, Retour, Aide, Ok, Annuler, Imprime };

QPixmap ImageAccueil(QSize taille);
QIcon IconeGlyphe(Glyphe g);
QIcon IconeProgramme();
// The same icon drawn at cote x cote pixels, and as SVG: the files of the package.
QImage ImageIcone(int cote);
QByteArray SvgIcone();

class QLabel;
class QPushButton;
// Draws a button's caption and glyph one above the other, glyph first when asked.
void EmpileGlyphe(QPushButton* b, bool glypheEnHaut);
// The dynamic property EmpileGlyphe sets on its buttons.
inline constexpr char kEmpile[] = "empile";
// Widens a label to its caption, so that it shows whole.
void AjusteLegende(QLabel* l);

#pragma once
// The named colours of the screens, and the one way a control is painted.

#include <QColor>

class QWidget;

namespace Couleur {
inline const QColor Aqua{0, 255, 255};
inline const QColor AquaPale{227, 255, 255};   // unchosen answer, most panels
inline const QColor AquaClair{153, 255, 255};  // check bands as designed
inline const QColor AquaGrossesse{176, 255, 255};
inline const QColor JaunePale{255, 255, 191};   // measurement panels, "à jeun"
inline const QColor JauneClair{255, 255, 217};  // page-2 eyes and insulin panels
inline const QColor Navy{0, 0, 128};
inline const QColor Bleu{0, 0, 255};
inline const QColor Rouge{255, 0, 0};
inline const QColor Orange{255, 159, 64};
inline const QColor Olive{128, 128, 0};
inline const QColor Blanc{255, 255, 255};
inline const QColor CelluleFixe{0, 219, 219};      // fixed cells of the units grid
inline const QColor CelluleFixeMenu{0, 206, 206};  // fixed cells of the record screen's grid
inline const QColor Sarcelle{0, 128, 128};
inline const QColor Gris{128, 128, 128};
inline const QColor Noir{0, 0, 0};
}  // namespace Couleur

// Paints a control's background (panels, boxes, buttons, the window itself); for
// text boxes, lists and grids their typing area too.
void Peint(QWidget* w, const QColor& c);
// The background colour a control was last painted with.
QColor Fond(const QWidget* w);
// Text colour of a control.
void PeintTexte(QWidget* w, const QColor& c);

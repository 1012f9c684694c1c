/*
 * Paints the program's pictures with QPainter, from coordinates in the code rather than from image
 * files. The start picture works in fractions of its size, while the glyphs and the program's icon
 * are drawn on small fixed grids that the painter's scale stretches to the pixels wanted. One set
 * of grid constants feeds both the icon's bitmap and its SVG, so that the two stay alike. Stacked
 * buttons are painted live, by an event filter that takes over the button's paint event.
 */
#include "kit/Dessins.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <QPainterPath>

#include "kit/Couleurs.h"

QPixmap ImageAccueil(QSize taille) {
  // A drop of blood over a rising curve: care followed year after year.
  QPixmap pm(taille);
  pm.fill(Couleur::Navy);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = taille.width(), h = taille.height();
  p.setPen(QPen(Couleur::Aqua, 2));
  // Eleven lines, the first on the top edge and the last at y = h: 20 apart for a height of 200.
  for (int i = 0; i <= 10; ++i) p.drawLine(QPointF(0, h * i / 10), QPointF(w, h * i / 10));
  QPainterPath courbe;
  courbe.moveTo(0, h * 0.85);
  courbe.cubicTo(w * 0.3, h * 0.9, w * 0.5, h * 0.3, w, h * 0.2);
  p.setPen(QPen(Couleur::Orange, 4));
  p.drawPath(courbe);
  QPainterPath goutte;
  // Down the right side from the tip, then back up the left, whose control points mirror the
  // right's about the middle: 0.62 with 0.38, 0.68 with 0.32.
  goutte.moveTo(w * 0.5, h * 0.12);
  goutte.cubicTo(w * 0.62, h * 0.4, w * 0.68, h * 0.5, w * 0.5, h * 0.68);
  goutte.cubicTo(w * 0.32, h * 0.5, w * 0.38, h * 0.4, w * 0.5, h * 0.12);
  p.setPen(QPen(Couleur::Blanc, 2));
  // Set only after the curve is drawn: drawPath fills open paths too, and would have coloured the
  // area between the curve and its chord.
  p.setBrush(Couleur::Rouge);
  p.drawPath(goutte);
  return pm;
}

namespace {
// A glyph on its 18 x 18 grid.
void DessineGlyphe(QPainter& p, Glyphe g) {
  p.setRenderHint(QPainter::Antialiasing);
  // Widths are in grid units: 1.5 makes 3 pixels on a 36-pixel glyph.
  p.setPen(QPen(Qt::black, 1.5));
  switch (g) {
    case Glyphe::Porte:
      p.setBrush(QColor(200, 160, 80));
      p.drawRect(4, 2, 10, 14);
      p.drawEllipse(QPointF(11.5, 9), 1, 1);
      break;
    case Glyphe::Fleche:
      p.setBrush(Couleur::Bleu);
      p.drawPolygon(QPolygonF({{2, 6}, {10, 6}, {10, 2}, {16, 9}, {10, 16}, {10, 12}, {2, 12}}));
      break;
    case Glyphe::Retour:
      p.setBrush(QColor(0, 128, 0));
      // The other arrow mirrored, each x becoming 18 - x: the tip at 16 goes to 2.
      p.drawPolygon(QPolygonF({{16, 6}, {8, 6}, {8, 2}, {2, 9}, {8, 16}, {8, 12}, {16, 12}}));
      break;
    case Glyphe::Aide:
      p.setBrush(QColor(255, 255, 0));
      p.drawEllipse(2, 2, 14, 14);
      p.drawText(QRectF(2, 2, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
      break;
    case Glyphe::Ok:
      p.setPen(QPen(QColor(0, 128, 0), 3));
      p.drawPolyline(QPolygonF({{3, 9}, {7, 14}, {15, 4}}));
      break;
    case Glyphe::Annuler:
      p.setPen(QPen(Couleur::Rouge, 3));
      p.drawLine(4, 4, 14, 14);
      p.drawLine(14, 4, 4, 14);
      break;
    case Glyphe::Imprime:
      p.setBrush(Qt::white);
      p.drawRect(3, 7, 12, 7);
      p.drawRect(5, 2, 8, 5);
      break;
  }
}
}  // namespace

QIcon IconeGlyphe(Glyphe g) {
  // Drawn at the sizes of the scaled screens too, so that a glyph stays sharp there.
  QIcon icone;
  for (int cote : {18, 36, 54, 81}) {
    QPixmap pm(cote, cote);
    // A new pixmap's pixels are undefined until filled.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.scale(cote / 18.0, cote / 18.0);
    DessineGlyphe(p, g);
    p.end();
    icone.addPixmap(pm);
  }
  return icone;
}

namespace {
// The program's icon on a 32 x 32 grid: an aqua disc with a navy cross, on navy.
constexpr double Grille = 32;
constexpr double DisqueCentre = 16, DisqueRayon = 13;
constexpr double CroixDe = 8, CroixA = 24, CroixTrait = 3;
}  // namespace

QImage ImageIcone(int cote) {
  QImage img(cote, cote, QImage::Format_ARGB32);
  img.fill(Couleur::Navy);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(cote / Grille, cote / Grille);
  p.setBrush(Couleur::Aqua);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(DisqueCentre, DisqueCentre), DisqueRayon, DisqueRayon);
  // With flat caps the arms end exactly at 8 and 24, as an SVG stroke does by default; Qt's
  // default square cap would add 1.5 units at each end.
  p.setPen(QPen(Couleur::Navy, CroixTrait, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(DisqueCentre, CroixDe), QPointF(DisqueCentre, CroixA));
  p.drawLine(QPointF(CroixDe, DisqueCentre), QPointF(CroixA, DisqueCentre));
  return img;
}

QByteArray SvgIcone() {
  const QString navy = QColor(Couleur::Navy).name(), aqua = QColor(Couleur::Aqua).name();
  // Each arg() fills the lowest-numbered marker left, wherever it occurs, so the calls must follow
  // the order %1 to %8. The cross's path becomes "M16 8V24M8 16H24".
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 "
             "%1 %1\">\n"
             "  <rect width=\"%1\" height=\"%1\" fill=\"%2\"/>\n"
             "  <circle cx=\"%3\" cy=\"%3\" r=\"%4\" fill=\"%5\"/>\n"
             "  <path d=\"M%3 %6V%7M%6 %3H%7\" stroke=\"%2\" stroke-width=\"%8\"/>\n"
             "</svg>\n")
      .arg(Grille)
      .arg(navy)
      .arg(DisqueCentre)
      .arg(DisqueRayon)
      .arg(aqua)
      .arg(CroixDe)
      .arg(CroixA)
      .arg(CroixTrait)
      .toUtf8();
}

QIcon IconeProgramme() {
  QIcon icone;
  for (int cote : {16, 32, 48, 64}) icone.addPixmap(QPixmap::fromImage(ImageIcone(cote)));
  return icone;
}

namespace {
// Draws a button's caption and glyph one above the other, in the given order.
class GlypheEmpile : public QObject {
 public:
  // The button is the filter's parent and deletes it.
  GlypheEmpile(QPushButton* b, bool glypheEnHaut) : QObject(b), haut_(glypheEnHaut) {
    b->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    auto* b = static_cast<QPushButton*>(o);
    QStylePainter p(b);
    QStyleOptionButton opt;
    opt.initFrom(b);
    // initFrom() does not know whether the button is pressed, so that is added by hand.
    opt.state |= b->isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    p.drawControl(QStyle::CE_PushButtonBevel, opt);
    const QRect r = b->rect().adjusted(2, 2, -2, -2);
    const QSize ic = b->iconSize();
    const int ht = b->fontMetrics().height();
    // Three equal gaps: above, between and below. With 56 pixels inside, an 18-pixel glyph and a
    // 14-pixel caption, each is (56 - 32) / 3 = 8. When there is no room the gaps are 0 and the
    // two touch.
    const int marge = std::max(0, (r.height() - ic.height() - ht) / 3);
    QRect texte(r.left(), 0, r.width(), ht);
    QRect glyphe(r.left() + (r.width() - ic.width()) / 2, 0, ic.width(), ic.height());
    if (haut_) {
      glyphe.moveTop(r.top() + marge);
      texte.moveTop(glyphe.bottom() + 1 + marge);
    } else {
      texte.moveTop(r.top() + marge);
      glyphe.moveTop(texte.bottom() + 1 + marge);
    }
    p.drawPixmap(glyphe, b->icon().pixmap(ic, b->isEnabled() ? QIcon::Normal : QIcon::Disabled));
    p.drawItemText(texte, Qt::AlignCenter, b->palette(), b->isEnabled(), b->text(),
                   QPalette::ButtonText);
    // Stops the event here, or the button would paint its usual face over this one.
    return true;
  }

 private:
  bool haut_;
};

}  // namespace

void EmpileGlyphe(QPushButton* b, bool glypheEnHaut) {
  new GlypheEmpile(b, glypheEnHaut);
  b->setProperty(kEmpile, true);
}

void AjusteLegende(QLabel* l) {
  // Only ever widens: a label already wide enough keeps its size.
  l->resize(std::max(l->width(), l->fontMetrics().horizontalAdvance(l->text())), l->height());
}

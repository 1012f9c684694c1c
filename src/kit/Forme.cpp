#include "kit/Forme.h"

#include <algorithm>

#include <QAbstractButton>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

#include "regles/Conversions.h"
#include "kit/Couleurs.h"

namespace {
void AppliqueUn(QWidget* w) {
  QVariant px = w->property("px");
  if (px.isValid()) {
    QFont f = w->font();
    f.setPixelSize(px.toInt());
    w->setFont(f);
  }
  QVariant fond = w->property("fond");
  if (fond.isValid()) Peint(w, fond.value<QColor>());
  QVariant encre = w->property("encre");
  if (encre.isValid()) PeintTexte(w, encre.value<QColor>());
}

int Mul(int v, double f) { return static_cast<int>(ArrondiPair(v * f)); }

constexpr char kFacteur[] = "echelle";  // dynamic property of a scaled screen
}  // namespace

double FacteurAffichage(QSize a) { return std::min(a.width() / 640.0, a.height() / 480.0); }

double Facteur(const QWidget* w) {
  const QVariant f = w->window()->property(kFacteur);
  return f.isValid() ? f.toDouble() : 1.0;
}

int Echelonne(const QWidget* w, int v) { return Mul(v, Facteur(w)); }
QPoint Echelonne(const QWidget* w, QPoint p) {
  const double f = Facteur(w);
  return {Mul(p.x(), f), Mul(p.y(), f)};
}
QRect Echelonne(const QWidget* w, const QRect& r) {
  const double f = Facteur(w);
  return {Mul(r.x(), f), Mul(r.y(), f), Mul(r.width(), f), Mul(r.height(), f)};
}

void AppliqueForme(QWidget* racine) {
  AppliqueUn(racine);
  for (QWidget* w : racine->findChildren<QWidget*>()) AppliqueUn(w);
  // Enter in a box presses only a button the form declares default (a dialog's
  // OK), never the first button of the screen.
  for (QPushButton* b : racine->findChildren<QPushButton*>()) b->setAutoDefault(b->isDefault());
}

QPoint OrigineAffichage(QSize a, double f) {
  return {(a.width() - Mul(640, f)) / 2, (a.height() - Mul(480, f)) / 2};
}

void Echelle(QWidget* ecran, double f, QPoint origine) {
  auto echelleFonte = [f](QWidget* w) {
    // Only fonts set on the control itself: inherited ones follow their parent.
    if (!w->testAttribute(Qt::WA_SetFont)) return;
    QFont fo = w->font();
    if (fo.pixelSize() > 0) fo.setPixelSize(Mul(fo.pixelSize(), f));
    else fo.setPointSizeF(fo.pointSizeF() * f);
    w->setFont(fo);
  };
  for (QWidget* w : ecran->findChildren<QWidget*>()) {
    if (w->isWindow()) continue;
    QRect g = w->geometry();
    w->setGeometry(Mul(g.x(), f), Mul(g.y(), f), Mul(g.width(), f), Mul(g.height(), f));
    echelleFonte(w);
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->icon().isNull())  // its glyph
      b->setIconSize(QSize(Mul(b->iconSize().width(), f), Mul(b->iconSize().height(), f)));
    if (auto* t = qobject_cast<QTableView*>(w)) {  // a grid's cells grow with it
      for (int c = 0; c < t->model()->columnCount(); ++c)
        t->setColumnWidth(c, Mul(t->columnWidth(c), f));
      for (int r = 0; r < t->model()->rowCount(); ++r) t->setRowHeight(r, Mul(t->rowHeight(r), f));
    }
  }
  echelleFonte(ecran);
  ecran->resize(Mul(ecran->width(), f), Mul(ecran->height(), f));
  // A screen placed by its form keeps its place in the scaled design, so that it
  // covers the screens beneath it as designed; one left to the window manager stays so.
  if (ecran->testAttribute(Qt::WA_Moved))
    ecran->move(origine + QPoint(Mul(ecran->x(), f), Mul(ecran->y(), f)));
  ecran->setProperty(kFacteur, Facteur(ecran) * f);
}

Degrade DegradeEchelle(double f) {
  return {static_cast<int>(ArrondiPair(f * 415)), static_cast<int>(ArrondiPair(f * 65))};
}

Degrade CalculeDegrade(int hauteur) { return DegradeEchelle(hauteur / 480.0); }

QColor CouleurLigne(int i) {
  int vert = (i / 2) % 256;
  int bleu = ((255 - i / 2) % 256 + 256) % 256;
  return QColor(0, vert, bleu);
}

void DessineDegrade(QPainter& p, double f, int largeur) {
  const Degrade d = DegradeEchelle(f);
  for (int i = 0; i <= d.compte; ++i) {
    p.setPen(CouleurLigne(i));
    p.drawLine(0, d.haut + i, largeur, d.haut + i);
  }
}

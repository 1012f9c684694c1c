#include "kit/Forme.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVariant>
#include <QWidget>

#include "regles/Conversions.h"
#include "kit/Couleurs.h"
#include "kit/Dessins.h"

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

bool TexteEntier(const QFont& f, const QString& texte, QSize place, bool renvoi) {
  const QFontMetrics m(f);
  if (renvoi || texte.contains(u'\n')) {
    const QRect r =
        m.boundingRect(QRect(0, 0, place.width(), 1 << 20), renvoi ? Qt::TextWordWrap : 0, texte);
    return r.width() <= place.width() && r.height() <= place.height();
  }
  // One line: from where it starts (leading spaces included) to the end of its ink.
  const QRect encre = m.tightBoundingRect(texte);
  return std::max(encre.right() + 1, 0) - std::min(encre.left(), 0) <= place.width() &&
         encre.height() <= place.height();
}

namespace {
// The room a control gives its caption (empty: no caption to fit).
QSize PlaceTexte(QWidget* w, const QFont& f) {
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (l->text().isEmpty() || Qt::mightBeRichText(l->text())) return {};
    const int m = l->margin();
    return l->contentsRect().adjusted(m, m, -m, -m).size();
  }
  auto* b = qobject_cast<QAbstractButton*>(w);
  if (!b || b->text().isEmpty()) return {};
  QStyleOptionButton o;
  o.initFrom(b);
  o.text = b->text();
  o.fontMetrics = QFontMetrics(f);
  if (qobject_cast<QCheckBox*>(b))
    return b->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, b).size();
  if (qobject_cast<QRadioButton*>(b))
    return b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b).size();
  if (!qobject_cast<QPushButton*>(b)) return {};
  if (b->property(kEmpile).toBool())  // the glyph above or below the caption
    return {b->width() - 4, b->height() - 4 - b->iconSize().height()};
  QSize p = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).size();
  if (!b->icon().isNull()) p.rwidth() -= b->iconSize().width() + 4;
  return p;
}

QString Texte(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return static_cast<const QAbstractButton*>(w)->text();
}

// f one step smaller; false when it cannot be.
bool Reduit(QFont& f) {
  if (f.pixelSize() > 0) {
    if (f.pixelSize() <= 6) return false;
    f.setPixelSize(f.pixelSize() - 1);
  } else {
    if (f.pointSizeF() <= 4.5) return false;
    f.setPointSizeF(f.pointSizeF() - 0.5);
  }
  return true;
}

// Sections of a grid sized to stand within `place` pixels, shrunk in proportion when
// they exceed it.
template <class Taille, class Fixe>
void Contient(int nombre, int place, Taille taille, Fixe fixe) {
  int total = 0;
  for (int i = 0; i < nombre; ++i) total += taille(i);
  if (total <= place || total == 0) return;
  for (int i = 0; i < nombre; ++i) fixe(i, taille(i) * place / total);
}

// A grid: grown to hold its rows and columns where its screen leaves room (its place
// kept), else its sections shrunk to stand within it; then its font made smaller
// until every cell shows its whole text.
void AjusteGrille(QTableWidget* g) {
  int l = 2 * g->frameWidth(), h = 2 * g->frameWidth();
  for (int c = 0; c < g->columnCount(); ++c) l += g->columnWidth(c);
  for (int r = 0; r < g->rowCount(); ++r) h += g->rowHeight(r);
  if (QWidget* p = g->parentWidget()) {
    const QSize libre = p->size() - QSize(g->x(), g->y());
    g->resize(std::clamp(l, g->width(), std::max(g->width(), libre.width())),
              std::clamp(h, g->height(), std::max(g->height(), libre.height())));
  }
  const QRect place = g->contentsRect();
  Contient(
      g->columnCount(), place.width(), [g](int c) { return g->columnWidth(c); },
      [g](int c, int t) { g->setColumnWidth(c, t); });
  Contient(
      g->rowCount(), place.height(), [g](int r) { return g->rowHeight(r); },
      [g](int r, int t) { g->setRowHeight(r, t); });
  QFont f = g->font();
  // a cell's text stands within its margins and before the grid line
  const int marge = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) +
                    (g->showGrid() ? 1 : 0);
  auto entieres = [&] {
    for (int r = 0; r < g->rowCount(); ++r)
      for (int c = 0; c < g->columnCount(); ++c)
        if (const QTableWidgetItem* i = g->item(r, c);
            i && !i->text().isEmpty() &&
            !TexteEntier(f, i->text(),
                         {g->columnWidth(c) - marge, g->rowHeight(r) - (g->showGrid() ? 1 : 0)}))
          return false;
    return true;
  };
  bool change = false;
  while (!entieres() && Reduit(f)) change = true;
  if (change) g->setFont(f);
}
}  // namespace

void AjusteTextes(QWidget* ecran) {
  for (QWidget* w : ecran->findChildren<QWidget*>()) {
    if (w->window() != ecran) continue;
    if (auto* g = qobject_cast<QTableWidget*>(w)) {
      AjusteGrille(g);
      continue;
    }
    QFont f = w->font();
    QSize place = PlaceTexte(w, f);
    if (place.isEmpty()) continue;
    const QString t = Texte(w);
    auto* l = qobject_cast<QLabel*>(w);
    const bool renvoi = l && l->wordWrap();
    bool change = false;
    while (!TexteEntier(f, t, place, renvoi) && Reduit(f)) {
      change = true;
      place = PlaceTexte(w, f);
    }
    if (change) w->setFont(f);
  }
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
  AjusteTextes(ecran);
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

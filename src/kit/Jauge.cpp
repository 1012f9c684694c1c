/*
 * The setters store bounds, value and colours and ask for a repaint; the bar and its percentage
 * text are both worked out afresh from these, so no derived figure is kept.
 */
#include "kit/Jauge.h"

#include <QPainter>
#include <algorithm>

#include "kit/Forme.h"

Jauge::Jauge(QWidget* parent) : QWidget(parent) {}

void Jauge::FixeBornes(int min, int max) {
  min_ = min;
  // A maximum below the minimum is raised to it, because std::clamp needs ordered bounds; the
  // value held is then clamped to the new ones.
  max_ = std::max(min, max);
  FixeValeur(valeur_);
}

void Jauge::FixeValeur(int v) {
  valeur_ = std::clamp(v, min_, max_);
  update();
}

void Jauge::FixeCouleurs(const QColor& plein, const QColor& vide) {
  plein_ = plein;
  vide_ = vide;
  update();
}

QString Jauge::Pourcentage() const {
  // Equal bounds would divide by zero, so they read 0%.
  const int pct = max_ == min_ ? 0 : (valeur_ - min_) * 100 / (max_ - min_);
  return QString::number(pct) + QLatin1Char('%');
}

void Jauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A black frame, one pixel as designed, around the bar.
  const int cadre = std::max(1, Echelonne(this, 1));
  p.fillRect(rect(), Qt::black);
  const QRect dedans = rect().adjusted(cadre, cadre, -cadre, -cadre);
  // Widened so that height times value cannot overflow an int; 50 rows at 25 of 100 give 12.
  const int hauteur = max_ == min_ ? 0
                                   : static_cast<int>(static_cast<long long>(dedans.height()) *
                                                      (valeur_ - min_) / (max_ - min_));
  // QRect's bottom() is the last row inside, hence the + 1: rows 1 to 50 with 12 filled start at
  // 39.
  const QRect plein(dedans.left(), dedans.bottom() + 1 - hauteur, dedans.width(), hauteur);
  p.fillRect(dedans, vide_);
  p.fillRect(plein, plein_);
  p.setFont(font());
  p.setPen(Qt::black);
  p.drawText(dedans, Qt::AlignCenter, Pourcentage());
}

#include "kit/Couleurs.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

void Peint(QWidget* w, const QColor& c) {
  // Only the roles the control itself paints with: palettes pass to children, and
  // a window's colour must not reach its buttons and boxes.
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(w->backgroundRole(), c);  // Button for check boxes, radios and buttons
  if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractScrollArea*>(w) ||
      qobject_cast<QComboBox*>(w))
    p.setColor(QPalette::Base, c);
  if (qobject_cast<QComboBox*>(w)) p.setColor(QPalette::Button, c);  // a closed drop-down list
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QColor Fond(const QWidget* w) { return w->palette().color(w->backgroundRole()); }

void PeintTexte(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}

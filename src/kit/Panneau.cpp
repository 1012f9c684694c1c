/*
 * Shows a raised, centred caption and emits clicked() when the left button is released within its
 * bounds.
 */
#include "kit/Panneau.h"

#include <QMouseEvent>

Panneau::Panneau(QWidget* parent) : QLabel(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
}

void Panneau::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

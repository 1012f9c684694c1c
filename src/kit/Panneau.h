#pragma once
// A panel: a framed caption that can be painted and clicked (the check bands).

#include <QLabel>

class Panneau : public QLabel {
  Q_OBJECT
 public:
  explicit Panneau(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

#pragma once
// Base of every screen: a top-level window that can be shown modally through
// Modal() or without waiting, painted with the shaded background when asked.

#include <QDialog>

class Ecran : public QDialog {
  Q_OBJECT
 public:
  enum class Bordure { Systeme, Minimise, SystemeMinMax, Aucune, Dialogue };
  explicit Ecran(QWidget* parent = nullptr);

  void FixeBordure(Bordure b);
  // The shaded background follows *option, drawn in the screen's scale; lines stop
  // at the designed x largeur (-1: across the whole screen).
  void FixeDegrade(const bool* option, int largeur = -1) {
    degrade_ = option;
    largeurDegrade_ = largeur;
  }
  // Shows without waiting and brings to the front. Shown while a modal screen runs,
  // it becomes that screen's child window first, or it could not take input.
  void Montre();
  // Makes the screen a child window of proprietaire (none: a window of its own),
  // keeping its place.
  void Attache(QWidget* proprietaire);

 protected:
  void paintEvent(QPaintEvent* e) override;
  // Escape does not close a screen; Enter clicks the focused button, or else the
  // button the form declares default.
  void keyPressEvent(QKeyEvent* e) override;
  // Extra drawing of a screen, after the background.
  virtual void Peinture(class QPainter&) {}

 private:
  const bool* degrade_ = nullptr;
  int largeurDegrade_ = -1;
};

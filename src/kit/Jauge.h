#pragma once
// A vertical bar gauge: filled from the bottom in one colour up to its value, the
// rest in another, framed, with its percentage written in the middle in its own
// font. Drawn from its geometry, its font and its screen's factor.

#include <QColor>
#include <QWidget>

class Jauge : public QWidget {
  Q_OBJECT
 public:
  explicit Jauge(QWidget* parent = nullptr);

  void FixeBornes(int min, int max);
  void FixeValeur(int v);  // held within the bounds
  int Valeur() const { return valeur_; }
  void FixeCouleurs(const QColor& plein, const QColor& vide);
  // "90%": the filled share, rounded down.
  QString Pourcentage() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int min_ = 0, max_ = 100, valeur_ = 0;
  QColor plein_{0, 0, 0}, vide_{255, 255, 255};
};

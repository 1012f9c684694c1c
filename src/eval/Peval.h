#pragma once
// The evaluation menu: the three syntheses (every type, type 1, type 2), the
// objectives, the risk walk and the quality lists.

#include "kit/Ecran.h"

namespace Ui {
class TFPeval;
}
struct Etat;
struct Ecrans;

class TFPeval : public Formulaire<Ui::TFPeval> {
  Q_OBJECT
 public:
  TFPeval(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFPeval() override;

  // Counts the included records of FIB.DAT into the evaluation screen's list and
  // quality boxes and the objectives' reached rates, then shows the evaluation
  // screen; nothing at all when no record is included.
  void Synthese();

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

#pragma once

#include "kit/Ecran.h"

namespace Ui { class TFRisque; }
struct Etat;
struct Ecrans;

class TFRisque : public Ecran {
  Q_OBJECT
 public:
  TFRisque(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFRisque() override;

  Ui::TFRisque* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

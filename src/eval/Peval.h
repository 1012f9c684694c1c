#pragma once

#include "kit/Ecran.h"

namespace Ui { class TFPeval; }
struct Etat;
struct Ecrans;

class TFPeval : public Ecran {
  Q_OBJECT
 public:
  TFPeval(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFPeval() override;

  Ui::TFPeval* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

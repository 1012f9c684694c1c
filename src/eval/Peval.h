#pragma once

#include "kit/Ecran.h"

namespace Ui { class TFPeval; }
struct Etat;
struct Ecrans;

class TFPeval : public Formulaire<Ui::TFPeval> {
  Q_OBJECT
 public:
  TFPeval(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFPeval() override;

 private:
  Ecrans& ecrans_;
};

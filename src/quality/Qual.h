#pragma once

#include "kit/Ecran.h"

namespace Ui { class TFQual; }
struct Etat;
struct Ecrans;

class TFQual : public Ecran {
  Q_OBJECT
 public:
  TFQual(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFQual() override;

  Ui::TFQual* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

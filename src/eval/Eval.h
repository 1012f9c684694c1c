#pragma once

#include "kit/Ecran.h"

namespace Ui { class TFEval; }
struct Etat;
struct Ecrans;

class TFEval : public Ecran {
  Q_OBJECT
 public:
  TFEval(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFEval() override;

  Ui::TFEval* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

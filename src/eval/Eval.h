#pragma once

#include "kit/Ecran.h"

namespace Ui { class TFEval; }
struct Etat;
struct Ecrans;

class TFEval : public Formulaire<Ui::TFEval> {
  Q_OBJECT
 public:
  TFEval(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFEval() override;
};

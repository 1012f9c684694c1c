#pragma once

#include "kit/Ecran.h"

namespace Ui { class TFRisque; }
struct Etat;
struct Ecrans;

class TFRisque : public Formulaire<Ui::TFRisque> {
  Q_OBJECT
 public:
  TFRisque(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFRisque() override;
};

#pragma once

#include "kit/Ecran.h"

namespace Ui { class TFUnite; }
struct Etat;
struct Ecrans;

class TFUnite : public Ecran {
  Q_OBJECT
 public:
  TFUnite(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFUnite() override;

  Ui::TFUnite* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

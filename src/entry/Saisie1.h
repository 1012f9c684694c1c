#pragma once

#include "kit/Ecran.h"

namespace Ui { class TFIB1; }
struct Etat;
struct Ecrans;

class TFIB1 : public Ecran {
  Q_OBJECT
 public:
  TFIB1(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFIB1() override;

  Ui::TFIB1* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

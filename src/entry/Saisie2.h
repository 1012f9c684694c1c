#pragma once

#include "kit/Ecran.h"

namespace Ui { class TFIB2; }
struct Etat;
struct Ecrans;

class TFIB2 : public Ecran {
  Q_OBJECT
 public:
  TFIB2(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFIB2() override;

  Ui::TFIB2* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

#pragma once

#include "kit/Ecran.h"

namespace Ui { class TTMenu3; }
struct Etat;
struct Ecrans;

class TTMenu3 : public Ecran {
  Q_OBJECT
 public:
  TTMenu3(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTMenu3() override;

  Ui::TTMenu3* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

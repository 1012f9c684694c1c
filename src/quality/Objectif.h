#pragma once

#include "kit/Ecran.h"

namespace Ui { class TTObjectif; }
struct Etat;
struct Ecrans;

class TTObjectif : public Ecran {
  Q_OBJECT
 public:
  TTObjectif(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTObjectif() override;

  Ui::TTObjectif* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

#pragma once

#include "kit/Ecran.h"

namespace Ui { class TFSauv; }
struct Etat;
struct Ecrans;

class TFSauv : public Formulaire<Ui::TFSauv> {
  Q_OBJECT
 public:
  TFSauv(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFSauv() override;
};

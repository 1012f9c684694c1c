#pragma once

#include "kit/Ecran.h"

namespace Ui { class TNfibDlg; }
struct Etat;
struct Ecrans;

class TNfibDlg : public Ecran {
  Q_OBJECT
 public:
  TNfibDlg(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TNfibDlg() override;

  Ui::TNfibDlg* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

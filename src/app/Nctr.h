#pragma once

#include "kit/Ecran.h"

namespace Ui { class TNctrDlg; }
namespace Ui { class TNRegDlg; }
namespace Ui { class TNDepDlg; }
namespace Ui { class TNSpeDlg; }
struct Etat;
struct Ecrans;

class TNctrDlg : public Ecran {
  Q_OBJECT
 public:
  TNctrDlg(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TNctrDlg() override;

  Ui::TNctrDlg* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TNRegDlg : public Ecran {
  Q_OBJECT
 public:
  TNRegDlg(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TNRegDlg() override;

  Ui::TNRegDlg* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TNDepDlg : public Ecran {
  Q_OBJECT
 public:
  TNDepDlg(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TNDepDlg() override;

  Ui::TNDepDlg* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TNSpeDlg : public Ecran {
  Q_OBJECT
 public:
  TNSpeDlg(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TNSpeDlg() override;

  Ui::TNSpeDlg* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

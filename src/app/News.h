#pragma once

#include "kit/Ecran.h"

namespace Ui { class TFNews; }
namespace Ui { class TTTexte3; }
namespace Ui { class TTTexte4; }
namespace Ui { class TTTexte5; }
namespace Ui { class TTTexte6; }
namespace Ui { class TTTexte7; }
struct Etat;
struct Ecrans;

class TFNews : public Ecran {
  Q_OBJECT
 public:
  TFNews(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFNews() override;

  Ui::TFNews* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TTTexte3 : public Ecran {
  Q_OBJECT
 public:
  TTTexte3(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTTexte3() override;

  Ui::TTTexte3* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TTTexte4 : public Ecran {
  Q_OBJECT
 public:
  TTTexte4(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTTexte4() override;

  Ui::TTTexte4* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TTTexte5 : public Ecran {
  Q_OBJECT
 public:
  TTTexte5(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTTexte5() override;

  Ui::TTTexte5* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TTTexte6 : public Ecran {
  Q_OBJECT
 public:
  TTTexte6(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTTexte6() override;

  Ui::TTTexte6* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TTTexte7 : public Ecran {
  Q_OBJECT
 public:
  TTTexte7(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTTexte7() override;

  Ui::TTTexte7* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

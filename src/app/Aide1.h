#pragma once

#include "kit/Ecran.h"

namespace Ui { class TTAide1; }
namespace Ui { class TTAide2; }
namespace Ui { class TTAide3; }
namespace Ui { class TTAide4; }
namespace Ui { class TTAide5; }
namespace Ui { class TTAide6; }
namespace Ui { class TTAide7; }
namespace Ui { class TTAide8; }
namespace Ui { class TTAide10; }
namespace Ui { class TTAide11; }
namespace Ui { class TTAide12; }
namespace Ui { class TTAide13; }
namespace Ui { class TTAide14; }
struct Etat;
struct Ecrans;

class TTAide1 : public Ecran {
  Q_OBJECT
 public:
  TTAide1(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide1() override;

  Ui::TTAide1* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TTAide2 : public Ecran {
  Q_OBJECT
 public:
  TTAide2(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide2() override;

  Ui::TTAide2* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TTAide3 : public Ecran {
  Q_OBJECT
 public:
  TTAide3(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide3() override;

  Ui::TTAide3* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TTAide4 : public Ecran {
  Q_OBJECT
 public:
  TTAide4(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide4() override;

  Ui::TTAide4* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TTAide5 : public Ecran {
  Q_OBJECT
 public:
  TTAide5(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide5() override;

  Ui::TTAide5* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TTAide6 : public Ecran {
  Q_OBJECT
 public:
  TTAide6(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide6() override;

  Ui::TTAide6* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TTAide7 : public Ecran {
  Q_OBJECT
 public:
  TTAide7(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide7() override;

  Ui::TTAide7* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TTAide8 : public Ecran {
  Q_OBJECT
 public:
  TTAide8(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide8() override;

  Ui::TTAide8* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TTAide10 : public Ecran {
  Q_OBJECT
 public:
  TTAide10(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide10() override;

  Ui::TTAide10* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TTAide11 : public Ecran {
  Q_OBJECT
 public:
  TTAide11(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide11() override;

  Ui::TTAide11* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TTAide12 : public Ecran {
  Q_OBJECT
 public:
  TTAide12(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide12() override;

  Ui::TTAide12* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TTAide13 : public Ecran {
  Q_OBJECT
 public:
  TTAide13(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide13() override;

  Ui::TTAide13* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

class TTAide14 : public Ecran {
  Q_OBJECT
 public:
  TTAide14(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide14() override;

  Ui::TTAide14* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

#pragma once
// The help screens: one small window per section of the entry pages, showing a
// short guide in Memo1 and closed only by "Retour" (Button1). They are not scaled.

#include "kit/Ecran.h"

class QPlainTextEdit;
class QPushButton;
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

// What every help screen does: a window without border icons at the place its form
// names ("place"), sized as its form, whose only action is to close.
class EcranAide : public Ecran {
  Q_OBJECT
 public:
  void Button1Click() { accept(); }  // "Retour"

 protected:
  explicit EcranAide(QWidget* parent) : Ecran(parent) {}
  // Once the form is set up: look, border, place, the text box and "Retour".
  void Prepare(QPlainTextEdit* memo, QPushButton* retour);
};

class TTAide1 : public EcranAide {
  Q_OBJECT
 public:
  TTAide1(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide1() override;

  Ui::TTAide1* ui;
};

class TTAide2 : public EcranAide {
  Q_OBJECT
 public:
  TTAide2(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide2() override;

  Ui::TTAide2* ui;
};

class TTAide3 : public EcranAide {
  Q_OBJECT
 public:
  TTAide3(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide3() override;

  Ui::TTAide3* ui;
};

class TTAide4 : public EcranAide {
  Q_OBJECT
 public:
  TTAide4(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide4() override;

  Ui::TTAide4* ui;
};

class TTAide5 : public EcranAide {
  Q_OBJECT
 public:
  TTAide5(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide5() override;

  Ui::TTAide5* ui;
};

class TTAide6 : public EcranAide {
  Q_OBJECT
 public:
  TTAide6(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide6() override;

  Ui::TTAide6* ui;
};

class TTAide7 : public EcranAide {
  Q_OBJECT
 public:
  TTAide7(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide7() override;

  Ui::TTAide7* ui;
};

class TTAide8 : public EcranAide {
  Q_OBJECT
 public:
  TTAide8(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide8() override;

  Ui::TTAide8* ui;
};

class TTAide10 : public EcranAide {
  Q_OBJECT
 public:
  TTAide10(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide10() override;

  Ui::TTAide10* ui;
};

class TTAide11 : public EcranAide {
  Q_OBJECT
 public:
  TTAide11(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide11() override;

  Ui::TTAide11* ui;
};

class TTAide12 : public EcranAide {
  Q_OBJECT
 public:
  TTAide12(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide12() override;

  Ui::TTAide12* ui;
};

class TTAide13 : public EcranAide {
  Q_OBJECT
 public:
  TTAide13(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide13() override;

  Ui::TTAide13* ui;
};

class TTAide14 : public EcranAide {
  Q_OBJECT
 public:
  TTAide14(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTAide14() override;

  Ui::TTAide14* ui;
};

#include "app/Aide1.h"

#include "kit/Forme.h"
#include "ui_TTAide1.h"
#include "ui_TTAide2.h"
#include "ui_TTAide3.h"
#include "ui_TTAide4.h"
#include "ui_TTAide5.h"
#include "ui_TTAide6.h"
#include "ui_TTAide7.h"
#include "ui_TTAide8.h"
#include "ui_TTAide10.h"
#include "ui_TTAide11.h"
#include "ui_TTAide12.h"
#include "ui_TTAide13.h"
#include "ui_TTAide14.h"

TTAide1::TTAide1(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTAide1), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTAide1::~TTAide1() { delete ui; }

TTAide2::TTAide2(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTAide2), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTAide2::~TTAide2() { delete ui; }

TTAide3::TTAide3(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTAide3), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTAide3::~TTAide3() { delete ui; }

TTAide4::TTAide4(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTAide4), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTAide4::~TTAide4() { delete ui; }

TTAide5::TTAide5(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTAide5), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTAide5::~TTAide5() { delete ui; }

TTAide6::TTAide6(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTAide6), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTAide6::~TTAide6() { delete ui; }

TTAide7::TTAide7(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTAide7), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTAide7::~TTAide7() { delete ui; }

TTAide8::TTAide8(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTAide8), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTAide8::~TTAide8() { delete ui; }

TTAide10::TTAide10(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTAide10), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTAide10::~TTAide10() { delete ui; }

TTAide11::TTAide11(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTAide11), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTAide11::~TTAide11() { delete ui; }

TTAide12::TTAide12(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTAide12), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTAide12::~TTAide12() { delete ui; }

TTAide13::TTAide13(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTAide13), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTAide13::~TTAide13() { delete ui; }

TTAide14::TTAide14(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTAide14), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTAide14::~TTAide14() { delete ui; }

#include "app/News.h"

#include "kit/Forme.h"
#include "ui_TFNews.h"
#include "ui_TTTexte3.h"
#include "ui_TTTexte4.h"
#include "ui_TTTexte5.h"
#include "ui_TTTexte6.h"
#include "ui_TTTexte7.h"

TFNews::TFNews(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TFNews), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TFNews::~TFNews() { delete ui; }

TTTexte3::TTTexte3(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTTexte3), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTTexte3::~TTTexte3() { delete ui; }

TTTexte4::TTTexte4(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTTexte4), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTTexte4::~TTTexte4() { delete ui; }

TTTexte5::TTTexte5(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTTexte5), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTTexte5::~TTTexte5() { delete ui; }

TTTexte6::TTTexte6(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTTexte6), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTTexte6::~TTTexte6() { delete ui; }

TTTexte7::TTTexte7(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTTexte7), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TTTexte7::~TTTexte7() { delete ui; }

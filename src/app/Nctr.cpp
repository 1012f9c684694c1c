#include "app/Nctr.h"

#include "kit/Forme.h"
#include "ui_TNctrDlg.h"
#include "ui_TNRegDlg.h"
#include "ui_TNDepDlg.h"
#include "ui_TNSpeDlg.h"

TNctrDlg::TNctrDlg(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TNctrDlg), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TNctrDlg::~TNctrDlg() { delete ui; }

TNRegDlg::TNRegDlg(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TNRegDlg), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TNRegDlg::~TNRegDlg() { delete ui; }

TNDepDlg::TNDepDlg(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TNDepDlg), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TNDepDlg::~TNDepDlg() { delete ui; }

TNSpeDlg::TNSpeDlg(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TNSpeDlg), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TNSpeDlg::~TNSpeDlg() { delete ui; }

#include "app/Nfib.h"

#include "kit/Forme.h"
#include "ui_TNfibDlg.h"

TNfibDlg::TNfibDlg(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TNfibDlg), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  (void)etat_;
  (void)ecrans_;
}

TNfibDlg::~TNfibDlg() { delete ui; }

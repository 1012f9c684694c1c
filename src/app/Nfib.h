#pragma once
// The record chooser: a scroll bar over 1..count and a box for the number.
// It leaves the chosen number in FibCour (0 when nothing was chosen).

#include "kit/Ecran.h"

namespace Ui {
class TNfibDlg;
}
struct Etat;
struct Ecrans;

class TNfibDlg : public Formulaire<Ui::TNfibDlg> {
  Q_OBJECT
 public:
  TNfibDlg(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TNfibDlg() override;

  // Before showing: the bar over 1..nombre at 1, the count, "1" in the number box.
  void Prepare(long nombre);

  void ScrollBar1Change();  // the user moved the scroll bar
  void OKBtnClick();
  void CancelBtnClick();

 protected:
  void Valide() override { OKBtnClick(); }
  void Annule() override { CancelBtnClick(); }
  bool eventFilter(QObject* o, QEvent* e) override;  // arrow keys on the scroll bar
  void closeEvent(QCloseEvent* e) override;          // the close box acts as "Annuler"

 private:
  Etat& etat_;
};

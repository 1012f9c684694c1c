#pragma once
// The record chooser: a scroll bar over 1..count and a box for the number.
// It leaves the chosen number in FibCour (0 when nothing was chosen).

#include "kit/Ecran.h"

namespace Ui { class TNfibDlg; }
struct Etat;
struct Ecrans;

class TNfibDlg : public Ecran {
  Q_OBJECT
 public:
  TNfibDlg(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TNfibDlg() override;

  void ScrollBar1Change();  // the user moved the scroll bar
  void OKBtnClick();
  void CancelBtnClick();

  Ui::TNfibDlg* ui;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;  // arrow keys on the scroll bar
  void closeEvent(QCloseEvent* e) override;  // the close box acts as "Annuler"
  void keyPressEvent(QKeyEvent* e) override;  // so does Escape

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

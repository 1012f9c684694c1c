#pragma once
// The record chooser: a scroll bar over 1..count, a box for the number, and below
// them the records found by what is typed in that box (regles/Recherche.h), read
// from the file once when the chooser opens. It leaves the chosen number in
// FibCour (0 when nothing was chosen).

#include <memory>

#include "kit/Ecran.h"

namespace Ui {
class TNfibDlg;
}
struct Etat;
struct Ecrans;
class ListeTrouvees;

class TNfibDlg : public Formulaire<Ui::TNfibDlg> {
  Q_OBJECT
 public:
  TNfibDlg(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TNfibDlg() override;

  // Before showing: the bar over 1..nombre at 1, the count, "1" in the number box,
  // and records 1..nombre read for the search.
  void Prepare(long nombre);

  void ScrollBar1Change();  // the user moved the scroll bar
  void NEditChange();       // the box's text changed: the list follows it
  void OKBtnClick();
  void CancelBtnClick();

 protected:
  void Valide() override { OKBtnClick(); }
  void Annule() override { CancelBtnClick(); }
  // Arrow keys on the scroll bar; Up, Down and the page keys in the box move in the list.
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;  // the close box acts as "Annuler"

 private:
  Etat& etat_;
  ListeTrouvees* trouvees_;
};

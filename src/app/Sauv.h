#pragma once
// The exchange screen: the copy of the data file for the removable disk, and (by a
// double click on the screen's background) the change of centre.

#include "kit/Ecran.h"

namespace Ui {
class TFSauv;
}
struct Etat;
struct Ecrans;

class TFSauv : public Formulaire<Ui::TFSauv> {
  Q_OBJECT
 public:
  TFSauv(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFSauv() override;

  void BEdyClick();  // "Sauvegarde disquette FIBctr.DAT"
  void BLdyClick();  // the centre change

 protected:
  // A double click on the background, where no control is, starts the centre change.
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

#pragma once
// The exchange screen: the copy of the data file for the removable disk, and (by a
// double click on the screen's background) the change of centre.

#include <filesystem>
#include <optional>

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
  // The folder of drive A:: the one given at start-up, else the one removable
  // medium mounted for the user; none (after a box saying what to do) otherwise.
  std::optional<std::filesystem::path> Lecteur() const;
  Etat& etat_;
  Ecrans& ecrans_;
};

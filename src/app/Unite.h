#pragma once
// The units screen: one laboratory unit per row, chosen by clicking a unit cell.
// A row's code is the grid column clicked (3 reference unit, 4 the alternative).

#include <array>
#include <cstdint>

#include "kit/Ecran.h"

namespace Ui {
class TFUnite;
}
class QTableWidget;
struct Etat;
struct Ecrans;

// The look of the record management screen's units grid, set once.
void FormeGrilleMenu(QTableWidget* g);
// The centre's units on the record management screen's grid (2 x 8).
void AfficheUnites(QTableWidget* grille, uint16_t centre, const std::array<uint16_t, 7>& codes);

class TFUnite : public Formulaire<Ui::TFUnite> {
  Q_OBJECT
 public:
  TFUnite(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFUnite() override;

  // Headings, row names and unit names; the chosen units (columns 1, 2) stay.
  void PrepGrille();
  void SUniMouseUp(int c, int r);
  void Button1Click();  // "Sauver"

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  Etat& etat_;
};

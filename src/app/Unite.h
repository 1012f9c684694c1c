#pragma once
// The units screen: one laboratory unit per row, chosen by clicking a unit cell.
// A row's code is the grid column clicked (3 reference unit, 4 the alternative).

#include <QString>
#include <array>
#include <cstdint>

#include "kit/Ecran.h"

namespace Ui { class TFUnite; }
class QTableWidget;
struct Etat;
struct Ecrans;

// The seven unit rows: value name, unit of code 3, unit of code 4 (null: none).
struct LigneUnite {
  const char* nom;
  const char* unite3;
  const char* unite4;
};
inline constexpr LigneUnite LignesUnites[7] = {
    {" Glycémie", " mmol/l", " g/l"},
    {" Créatinine", " µmol/l", " mg/l"},
    {" Microalbuminurie", " mg/j", nullptr},
    {" Protéinurie", " g/j", nullptr},
    {" Cholestérol", " mmol/l", " g/l"},
    {" HDL", " mmol/l", " g/l"},
    {" Triglycérides", " mmol/l", " g/l"},
};

// Unit name of a code on row r (1..7); empty for a code without a name there.
QString NomUnite(int r, uint16_t code);

// The centre's units on the record management screen's grid (2 x 8).
// The look of the record management screen's units grid, set once.
void FormeGrilleMenu(QTableWidget* g);
void AfficheUnites(QTableWidget* grille, uint16_t centre, const std::array<uint16_t, 7>& codes);

class TFUnite : public Ecran {
  Q_OBJECT
 public:
  TFUnite(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFUnite() override;

  // Headings, row names and unit names; the chosen units (columns 1, 2) stay.
  void PrepGrille();
  void SUniMouseUp(int c, int r);
  void Button1Click();  // "Sauver"

  Ui::TFUnite* ui;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

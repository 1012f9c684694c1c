#pragma once
// The main menu.

#include "kit/Ecran.h"

namespace Ui {
class TTMenu2;
}
struct Etat;
struct Ecrans;

class TTMenu2 : public Formulaire<Ui::TTMenu2> {
  Q_OBJECT
 public:
  TTMenu2(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTMenu2() override;

  void Button1Click();  // "EVALUATION"
  void Button2Click();  // "SAISIE"
  void Button3Click();  // "HISTORIQUE"
  void Button4Click();  // "NEWS"
  void Button5Click();  // "Sauvegarde / Echanges"
  void Button6Click();  // "Entraînement Saisie"

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

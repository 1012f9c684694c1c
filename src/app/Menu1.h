#pragma once
// The start screen: preferences, the card-reader question, "CENTRE".

#include "kit/Ecran.h"

namespace Ui {
class TTMenu1;
}
struct Etat;
struct Ecrans;

class TTMenu1 : public Formulaire<Ui::TTMenu1> {
  Q_OBJECT
 public:
  TTMenu1(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTMenu1() override;

  void Taille();        // scales the 17 screens to the display, the first time only
  void Button2Click();  // "Préférences"
  void Button3Click();  // "Carte de Santé"
  void MENUClick();     // "CENTRE"

 protected:
  bool event(QEvent* e) override;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
  bool tailleFaite_ = false;
};

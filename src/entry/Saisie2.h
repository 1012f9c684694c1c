#pragma once
// Entry page 2: symptoms to associated treatments.
//
// Saisie2.cpp (form, choice rules, help buttons), Visu2.cpp (showing CurFib),
// Controle2.cpp (the five section checks, "CTRL", "DEBUT").

#include "kit/Ecran.h"

namespace Ui { class TFIB2; }
struct Etat;
struct Ecrans;

class TFIB2 : public Ecran {
  Q_OBJECT
 public:
  TFIB2(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFIB2() override;

  // Puts CurFib on the page without changing it; the bands keep their colours.
  void VisuFib2();

  void Panel13Click();  // symptoms
  void Panel15Click();  // observation: eyes and feet
  void Panel16Click();  // quality of life
  void Panel17Click();  // diabetes treatment
  void Panel18Click();  // associated treatments
  void Controles();     // the five, in their order (the caller sets the switches)

  void Button2Click();  // "CTRL"
  void BitBtn1Click();  // "DEBUT"

  Ui::TFIB2* ui;

 protected:
  void closeEvent(QCloseEvent* e) override;  // the close box acts as "DEBUT"

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

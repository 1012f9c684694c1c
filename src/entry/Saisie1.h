#pragma once
// Entry page 1: base data to St-Vincent objectives.
//
// The page's code is split by concern: Saisie1.cpp (form, choice reactions, help
// buttons), Visu1.cpp (showing CurFib), Controle1.cpp (the eight section checks
// and "CTRL"), Commandes1.cpp ("SUITE", "Menu" and saving).

#include "kit/Ecran.h"

namespace Ui { class TFIB1; }
struct Etat;
struct Ecrans;

class TFIB1 : public Ecran {
  Q_OBJECT
 public:
  TFIB1(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFIB1() override;

  // Puts CurFib on the page without changing it; the eight bands turn aqua.
  void VisuFib1();

  // Section checks: band navy, boxes into CurFib, tests with their messages while
  // AfficheMsg is on, EtatFib raised.
  void Panel23Click();  // 1 base data
  void Panel22Click();  // 2 kind of care and reason
  void Panel24Click();  // 3 pregnancies
  void Panel25Click();  // 4 current risk factors
  void Panel26Click();  // 5 self-monitoring
  void Panel27Click();  // 6 education
  void Panel28Click();  // 7 measurements and laboratory values
  void Panel29Click();  // 8 St-Vincent objectives
  void Controles();     // the eight, in their order (the caller sets the switches)

  void Button2Click();   // "CTRL"
  void BitBtn1Click();   // "SUITE"
  void BitBtn11Click();  // "Menu"

  Ui::TFIB1* ui;

 protected:
  void closeEvent(QCloseEvent* e) override;  // the close box acts as "Menu"

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

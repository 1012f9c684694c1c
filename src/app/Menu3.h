#pragma once
// The record management screen: centre identity, record count, units; create,
// reopen or list records. AppelFib opens stored record FibCour on page 1.

#include "kit/Ecran.h"

namespace Ui { class TTMenu3; }
struct Etat;
struct Ecrans;

class TTMenu3 : public Ecran {
  Q_OBJECT
 public:
  TTMenu3(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTMenu3() override;

  void BCreaClick();    // "Création nouvelle fiche"
  void BModifClick();   // "Modification ancienne fiche"
  void Button1Click();  // "Qualité des fiches"
  void AppelFib();

  Ui::TTMenu3* ui;

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

#pragma once
// The record management screen: centre identity, record count, units; create,
// reopen or list records.

#include "kit/Ecran.h"

namespace Ui {
class TTMenu3;
}
struct Etat;
struct Ecrans;

class TTMenu3 : public Formulaire<Ui::TTMenu3> {
  Q_OBJECT
 public:
  TTMenu3(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTMenu3() override;

  void BCreaClick();    // "Création nouvelle fiche"
  void BModifClick();   // "Modification ancienne fiche"
  void Button1Click();  // "Qualité des fiches"

  // The centre's identity from the program state: region, departement, centre,
  // count, structure (a name shown only for a known code) and units.
  void AfficheIdentite();
  // The count of records in the file.
  void AfficheNombre(long n);
  // The training file's count, and "TEST" for the centre.
  void AfficheEssai();

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};

#pragma once
// The patient's risk profile: the seventeen factor labels (two of a pair at the
// same place), their count on a gauge from 0 to 10 and the record's number. Shown
// for the record on page 1, or for every stored record in turn ("RISQUES
// INDIVIDUELS").

#include <array>

#include "kit/Ecran.h"
#include "regles/Risques.h"

namespace Ui {
class TFRisque;
}
class QLabel;
struct Etat;
struct Ecrans;

class TFRisque : public Formulaire<Ui::TFRisque> {
  Q_OBJECT
 public:
  TFRisque(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFRisque() override;

  // The profile of CurFib as page 1 has just checked it: the number it has or will
  // get, the factors by the centre's cholesterol unit, the gauge; shown modally.
  void Profil();
  // Every stored record in turn, as stored, on this screen: "FIB Suivant" goes on,
  // "Retour" ends the walk after the record shown.
  void Parcours();

  void BitBtn1Click();  // "Retour"
  void BitBtn2Click();  // "FIB Suivant"

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // Shows the factors of CurFib that hold, NbRisques and the gauge.
  void Evalue(UniteCholesterol unite);
  // Each factor label hugs its caption at its current font.
  void Ajuste();

  std::array<QLabel*, NombreFacteurs> labels_{};
  Etat& etat_;
};

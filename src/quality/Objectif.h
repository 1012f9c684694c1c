#pragma once
// The objectives follow-up: nine care objectives with their ideal rate and the
// rate the centre reached at the last synthesis of the run, and the number of
// patients evaluated.

#include <QString>

#include "kit/Ecran.h"

namespace Ui {
class TTObjectif;
}
struct Etat;
struct Ecrans;

class TTObjectif : public Formulaire<Ui::TTObjectif> {
  Q_OBJECT
 public:
  TTObjectif(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTObjectif() override;

  // "SUIVI  d'OBJECTIFS": headings, objectives and ideal rates, " Evaluation ?" in
  // (2, 10) while no synthesis was computed since the evaluation menu was opened;
  // shown modally. The reached rates stay from the last synthesis.
  void Suivi();

  // Writes cell (colonne, ligne) of Gril; the synthesis fills the reached rates with it.
  void Cellule(int colonne, int ligne, const QString& texte);

 private:
  Etat& etat_;
};

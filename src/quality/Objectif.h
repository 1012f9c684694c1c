#pragma once

#include <QString>

#include "kit/Ecran.h"

namespace Ui { class TTObjectif; }
struct Etat;
struct Ecrans;

class TTObjectif : public Formulaire<Ui::TTObjectif> {
  Q_OBJECT
 public:
  TTObjectif(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTObjectif() override;

  // Writes cell (colonne, ligne) of Gril; the synthesis fills the reached rates with it.
  void Cellule(int colonne, int ligne, const QString& texte);
};

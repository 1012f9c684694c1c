#pragma once
// The news menu and the information screens: fixed texts about the quality-of-care
// programme, shown without waiting and closed by their own "Retour".

#include <array>

#include "kit/Ecran.h"

class QAbstractButton;
namespace Ui { class TFNews; }
namespace Ui { class TTTexte3; }
namespace Ui { class TTTexte4; }
namespace Ui { class TTTexte5; }
namespace Ui { class TTTexte6; }
namespace Ui { class TTTexte7; }
struct Etat;
struct Ecrans;

// What every information screen does: shown without waiting at the place its form
// names ("place"), shaded background on paint, "Retour" closes it.
class EcranInfo : public Ecran {
  Q_OBJECT
 public:
  // Makes the screen a child window of proprietaire (none: a window of its own),
  // so that it takes input while proprietaire is modal. Keeps its place.
  void Attache(QWidget* proprietaire);
  // Shown while a modal screen runs, it attaches to it first, or it could not be used.
  void setVisible(bool visible) override;

 protected:
  EcranInfo(Etat& etat, QWidget* parent);
  // Once the form is set up: look, place, shading and the "Retour" button.
  void Prepare(QAbstractButton* retour);

  Etat& etat_;
};

class TFNews : public Ecran {
  Q_OBJECT
 public:
  TFNews(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFNews() override;

  void Button4Click();  // "Recommandations de St-VINCENT"
  void Button1Click();  // "GLUCONET en EUROPE"
  void Button2Click();  // "SPONSORS"
  void Button3Click();  // "BUREAU"
  void BFinClick();     // "Retour"
  // The information screens still open stay open beside the screen below.
  void done(int r) override;

  Ui::TFNews* ui;

 private:
  void Affiche(EcranInfo* texte);
  std::array<EcranInfo*, 4> Textes() const;

  Etat& etat_;
  Ecrans& ecrans_;
};

class TTTexte3 : public EcranInfo {
  Q_OBJECT
 public:
  TTTexte3(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTTexte3() override;
  void BFinClick() { accept(); }

  Ui::TTTexte3* ui;
};

class TTTexte4 : public EcranInfo {
  Q_OBJECT
 public:
  TTTexte4(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTTexte4() override;
  void BFinClick() { accept(); }

  Ui::TTTexte4* ui;
};

class TTTexte5 : public EcranInfo {
  Q_OBJECT
 public:
  TTTexte5(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTTexte5() override;
  void BFinClick() { accept(); }

  Ui::TTTexte5* ui;
};

class TTTexte6 : public EcranInfo {
  Q_OBJECT
 public:
  TTTexte6(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTTexte6() override;
  void BFinClick() { accept(); }

  Ui::TTTexte6* ui;
};

class TTTexte7 : public EcranInfo {
  Q_OBJECT
 public:
  TTTexte7(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TTTexte7() override;
  void BitBtn1Click() { accept(); }

  Ui::TTTexte7* ui;
};

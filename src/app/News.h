#pragma once
// The news menu and the information screens: fixed texts about the quality-of-care
// programme, shown without waiting and closed by their own "Retour".

#include <array>

#include "kit/Ecran.h"

namespace Ui {
class TFNews;
class TTTexte3;
class TTTexte4;
class TTTexte5;
class TTTexte6;
class TTTexte7;
}  // namespace Ui
struct Etat;
struct Ecrans;

class TFNews : public Formulaire<Ui::TFNews> {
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

 private:
  void Affiche(Ecran* texte);
  std::array<Ecran*, 4> Textes() const;

  Ecrans& ecrans_;
};

// An information screen with its designer form Forme (Ui::TTTexte3, ...): shown
// without waiting at the place its form names, shaded background on paint,
// "Retour" closes it.
template <class Forme>
class Info : public Formulaire<Forme> {
 public:
  Info(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~Info() override;
};

// The screens of the news menu, whose "Retour" is BFin.
template <class Forme>
class InfoNews : public Info<Forme> {
 public:
  using Info<Forme>::Info;
  void BFinClick() { this->accept(); }
};

class TTTexte3 final : public InfoNews<Ui::TTTexte3> {
  using InfoNews::InfoNews;
};
class TTTexte4 final : public InfoNews<Ui::TTTexte4> {
  using InfoNews::InfoNews;
};
class TTTexte5 final : public InfoNews<Ui::TTTexte5> {
  using InfoNews::InfoNews;
};
class TTTexte6 final : public InfoNews<Ui::TTTexte6> {
  using InfoNews::InfoNews;
};

// The history screen of the main menu.
class TTTexte7 final : public Info<Ui::TTTexte7> {
 public:
  using Info::Info;
  void BitBtn1Click() { accept(); }  // "Retour"
};

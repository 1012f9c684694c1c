#pragma once
// The 36 screens of the program, created once in a fixed order and kept for the
// whole run. Screens reach each other through this struct, which stands below them
// all; only their creation (app/Creation.cpp) knows every screen.

#include <QPoint>

struct Etat;
class TTMenu1;
class TTMenu2;
class TTMenu3;
class TFIB1;
class TFIB2;
class TTAide1;
class TTAide2;
class TTAide3;
class TTAide4;
class TTAide5;
class TNctrDlg;
class TNfibDlg;
class TFEval;
class TFSauv;
class TFQual;
class TTAide6;
class TTAide7;
class TTAide8;
class TTAide10;
class TTAide11;
class TTAide12;
class TTAide13;
class TTAide14;
class TFPeval;
class TFNews;
class TTTexte3;
class TTTexte4;
class TTTexte5;
class TTTexte6;
class TFRisque;
class TTTexte7;
class TTObjectif;
class TFUnite;
class TNRegDlg;
class TNDepDlg;
class TNSpeDlg;
class Ecran;

struct Ecrans {
  TTMenu1* TMenu1 = nullptr;
  TTMenu2* TMenu2 = nullptr;
  TTMenu3* TMenu3 = nullptr;
  TFIB1* FIB1 = nullptr;
  TFIB2* FIB2 = nullptr;
  TTAide1* TAide1 = nullptr;
  TTAide2* TAide2 = nullptr;
  TTAide3* TAide3 = nullptr;
  TTAide4* TAide4 = nullptr;
  TTAide5* TAide5 = nullptr;
  TNctrDlg* NctrDlg = nullptr;
  TNfibDlg* NfibDlg = nullptr;
  TFEval* FEval = nullptr;
  TFSauv* FSauv = nullptr;
  TFQual* FQual = nullptr;
  TTAide6* TAide6 = nullptr;
  TTAide7* TAide7 = nullptr;
  TTAide8* TAide8 = nullptr;
  TTAide10* TAide10 = nullptr;
  TTAide11* TAide11 = nullptr;
  TTAide12* TAide12 = nullptr;
  TTAide13* TAide13 = nullptr;
  TTAide14* TAide14 = nullptr;
  TFPeval* FPeval = nullptr;
  TFNews* FNews = nullptr;
  TTTexte3* TTexte3 = nullptr;
  TTTexte4* TTexte4 = nullptr;
  TTTexte5* TTexte5 = nullptr;
  TTTexte6* TTexte6 = nullptr;
  TFRisque* FRisque = nullptr;
  TTTexte7* TTexte7 = nullptr;
  TTObjectif* TObjectif = nullptr;
  TFUnite* FUnite = nullptr;
  TNRegDlg* NRegDlg = nullptr;
  TNDepDlg* NDepDlg = nullptr;
  TNSpeDlg* NSpeDlg = nullptr;

  // Creates the 36 screens in their order, all hidden.
  void Cree(Etat& etat);
  // The same in two steps: the start screen, then the 35 others (at most once; each
  // scaled as the start screen's first show scaled the screens).
  void CreeAccueil(Etat& etat);
  void CreeSuite();
  bool Complets() const { return crees_ == Nombre; }
  // Shows the start screen (created by CreeAccueil) and creates the others once it
  // is painted, or before the first key, click or wheel reaches the program,
  // whichever comes first: no screen ever meets a user action without the others.
  void MontreAccueil();
  // Scales the scaled screens by f about origine, places the others in the scaled
  // design; the screens created later too.
  void Echelonne(double f, QPoint origine);
  // Every screen, in the order of creation.
  Ecran* const* Tous() const;
  static constexpr int Nombre = 36;
  // The 17 screens scaled to the display.
  static constexpr int NombreEchelle = 17;
  void Echelonnes(Ecran* (&liste)[NombreEchelle]) const;

  Ecrans() = default;
  Ecrans(const Ecrans&) = delete;
  Ecrans& operator=(const Ecrans&) = delete;
  ~Ecrans();

 private:
  void AppliqueEchelle();  // to the screens created since the last time

  Ecran* tous_[Nombre] = {};
  Etat* etat_ = nullptr;
  int crees_ = 0, echelonnes_ = 0;
  double facteur_ = 0;  // 0: not scaled (yet)
  QPoint origine_;
};

// Creates the 36 screens: above them all, while their registry lives below them.

#include "app/Menu1.h"
#include "app/Menu2.h"
#include "app/Menu3.h"
#include "app/Nctr.h"
#include "app/News.h"
#include "app/Nfib.h"
#include "app/Sauv.h"
#include "app/Unite.h"
#include "ecrans/Aide1.h"
#include "ecrans/Ecrans.h"
#include "entry/Saisie1.h"
#include "entry/Saisie2.h"
#include "eval/Eval.h"
#include "eval/Peval.h"
#include "quality/Objectif.h"
#include "quality/Qual.h"
#include "quality/Risque.h"
#include "kit/Boites.h"
#include "store/Etat.h"

void Ecrans::Cree(Etat& e) {
  // A day's copy that fails is said, and the write goes on.
  e.SignaleCopie = [](const std::string& m) {
    BoiteAvertissement(QString::fromStdString(m) +
                       QStringLiteral("\nLe travail continue sans la copie du jour."));
  };
  int n = 0;
  auto cree = [&](auto*& ecran) {
    using T = std::remove_pointer_t<std::remove_reference_t<decltype(ecran)>>;
    ecran = new T(e, *this);
    tous_[n++] = ecran;
  };
  cree(TMenu1);
  cree(TMenu2);
  cree(TMenu3);
  cree(FIB1);
  cree(FIB2);
  cree(TAide1);
  cree(TAide2);
  cree(TAide3);
  cree(TAide4);
  cree(TAide5);
  cree(NctrDlg);
  cree(NfibDlg);
  cree(FEval);
  cree(FSauv);
  cree(FQual);
  cree(TAide6);
  cree(TAide7);
  cree(TAide8);
  cree(TAide10);
  cree(TAide11);
  cree(TAide12);
  cree(TAide13);
  cree(TAide14);
  cree(FPeval);
  cree(FNews);
  cree(TTexte3);
  cree(TTexte4);
  cree(TTexte5);
  cree(TTexte6);
  cree(FRisque);
  cree(TTexte7);
  cree(TObjectif);
  cree(FUnite);
  cree(NRegDlg);
  cree(NDepDlg);
  cree(NSpeDlg);
}

void Ecrans::Echelonnes(Ecran* (&l)[NombreEchelle]) const {
  Ecran* liste[NombreEchelle] = {TMenu1,  TMenu2,  TMenu3,  FIB1,    FIB2,     FPeval,
                                 FEval,   FQual,   FSauv,   FNews,   FRisque,  TTexte3,
                                 TTexte4, TTexte5, TTexte6, TTexte7, TObjectif};
  std::copy(std::begin(liste), std::end(liste), l);
}

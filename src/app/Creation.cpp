// Creates the 36 screens: above them all, while their registry lives below them.

#include <QApplication>
#include <QTimer>
#include <algorithm>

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
#include "kit/Forme.h"
#include "entry/Saisie2.h"
#include "eval/Eval.h"
#include "eval/Peval.h"
#include "quality/Objectif.h"
#include "quality/Qual.h"
#include "quality/Risque.h"
#include "kit/Boites.h"
#include "store/Etat.h"

// Makes all the screens in one go; MontreAccueil serves the other way, CreeAccueil alone and the
// rest once the home screen is painted.
void Ecrans::Cree(Etat& e) {
  CreeAccueil(e);
  CreeSuite();
}

namespace {
template <class T>
void CreeEcran(T*& ecran, Etat& e, Ecrans& ecrans, Ecran** tous, int& n) {
  // No parent is passed, and the pointer is filled only once the constructor returns. tous_ keeps
  // the order of creation, which AppliqueEchelle relies on.
  ecran = new T(e, ecrans);
  tous[n++] = ecran;
}
}  // namespace

void Ecrans::CreeAccueil(Etat& e) {
  etat_ = &e;
  // A day's copy that fails is said, and the write goes on.
  e.SignaleCopie = [](const std::string& m) {
    BoiteAvertissement(QString::fromStdString(m) +
                       QStringLiteral("\nLe travail continue sans la copie du jour."));
  };
  CreeEcran(TMenu1, e, *this, tous_, crees_);
}

void Ecrans::CreeSuite() {
  // Exactly the home screen must exist: before CreeAccueil, etat_ is not set, and a second call
  // would create these screens twice.
  if (crees_ != 1) return;
  auto cree = [this](auto*& ecran) { CreeEcran(ecran, *etat_, *this, tous_, crees_); };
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
  AppliqueEchelle();
}

void Ecrans::Echelonnes(Ecran* (&l)[NombreEchelle]) const {
  Ecran* liste[NombreEchelle] = {TMenu1,  TMenu2,  TMenu3,  FIB1,    FIB2,     FPeval,
                                 FEval,   FQual,   FSauv,   FNews,   FRisque,  TTexte3,
                                 TTexte4, TTexte5, TTexte6, TTexte7, TObjectif};
  std::copy(std::begin(liste), std::end(liste), l);
}

void Ecrans::Echelonne(double f, QPoint origine) {
  facteur_ = f;
  origine_ = origine;
  AppliqueEchelle();
}

void Ecrans::AppliqueEchelle() {
  // Without a factor yet, nothing is done and the screens wait; Echelonne takes them up later.
  if (facteur_ == 0) return;
  Ecran* liste[NombreEchelle];
  Echelonnes(liste);
  // echelonnes_ is kept between calls, so that no screen is scaled twice: a call with the home
  // screen alone handles index 0, and the one ending CreeSuite goes on from 1.
  for (; echelonnes_ < crees_; ++echelonnes_) {
    Ecran* ecran = tous_[echelonnes_];
    if (std::find(std::begin(liste), std::end(liste), ecran) != std::end(liste))
      Echelle(ecran, facteur_, origine_);
    // The help boxes and the units screen keep their size, and their place in the design.
    else if (ecran->testAttribute(Qt::WA_Moved)) ecran->move(ecran->pos() + origine_);
  }
}

namespace {
// Watches the program's events until the screens are all created.
class Suite : public QObject {
 public:
  // A child of the home screen, so it goes with it if the screens are never completed.
  explicit Suite(Ecrans& e) : QObject(e.TMenu1), e_(e) { qApp->installEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* ev) override {
    switch (ev->type()) {
      case QEvent::Paint:
        if (o == e_.TMenu1 && !prevue_) {
          prevue_ = true;
          // The filter sees the event before the window does; the zero timer lets this paint
          // finish before the creation starts, and prevue_ keeps further paints from adding
          // timers.
          QTimer::singleShot(0, this, [this] { Termine(); });
        }
        break;
      // An input must find all the screens its handler may open, so they are created here, before
      // it is delivered.
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin: Termine(); break;
      default: break;
    }
    return false;
  }

 private:
  void Termine() {
    if (e_.Complets()) return;
    // Removed before the creation, so events it causes do not come back here; deleteLater also
    // drops a timer still pending, as this object is its context.
    qApp->removeEventFilter(this);
    e_.CreeSuite();
    deleteLater();
  }
  Ecrans& e_;
  bool prevue_ = false;
};
}  // namespace

void Ecrans::MontreAccueil() {
  if (!Complets()) new Suite(*this);
  TMenu1->show();
}

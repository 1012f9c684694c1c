#include "app/Menu2.h"

#include "app/Ecrans.h"
#include "app/Identification.h"
#include "app/Menu3.h"
#include "app/News.h"
#include "app/Sauv.h"
#include "eval/Peval.h"
#include "kit/Dessins.h"
#include "kit/Forme.h"
#include "kit/Modal.h"
#include "kit/Reaction.h"
#include "store/Etat.h"
#include "ui_TTMenu2.h"
#include "ui_TTMenu3.h"

TTMenu2::TTMenu2(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TTMenu2), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  FixeDegrade(&etat_.FondDegrade);
  ui->BFin->setIcon(IconeGlyphe(Glyphe::Retour));
  SurClic(ui->Button1, [this] { Button1Click(); });
  SurClic(ui->Button2, [this] { Button2Click(); });
  SurClic(ui->Button3, [this] { Button3Click(); });
  SurClic(ui->Button4, [this] { Button4Click(); });
  SurClic(ui->Button5, [this] { Button5Click(); });
  SurClic(ui->Button6, [this] { Button6Click(); });
  SurClic(ui->BFin, [this] { accept(); });
}

TTMenu2::~TTMenu2() { delete ui; }

void TTMenu2::Button1Click() {
  etat_.NbFibEval = 0;
  Modal(ecrans_.FPeval);
}

void TTMenu2::Button2Click() { Identification(etat_, ecrans_); }

void TTMenu2::Button3Click() { ecrans_.TTexte7->Montre(); }

void TTMenu2::Button4Click() { Modal(ecrans_.FNews); }

void TTMenu2::Button5Click() { Modal(ecrans_.FSauv); }

void TTMenu2::Button6Click() {
  etat_.NomFichier = "ESSAIFIB.DAT";
  ui->Button1->setEnabled(false);
  struct Retour {  // whatever happens, the real file and "EVALUATION" come back
    TTMenu2* m;
    ~Retour() {
      m->ui->Button1->setEnabled(true);
      m->etat_.NomFichier = "FIB.DAT";
    }
  } retour{this};
  {
    AccesFib acces(etat_);
    if (acces.Ouvert()) {  // a training file that does not open is not reported
      etat_.Fichier.LitFib(0);
      etat_.CtrCour = etat_.CurFib.NumCentre;
      etat_.FibCour = etat_.CurFib.NumFib;
      acces.Ferme();
    }
  }
  auto* m3 = ecrans_.TMenu3;
  m3->ui->Efib->setText(QString::number(etat_.FibCour));
  m3->ui->Ectr->setText(QStringLiteral("  TEST"));
  Modal(m3);
}

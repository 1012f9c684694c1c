/*
 * Leads from the main menu to the other screens, most of them modal. Training borrows the record
 * management screen: it points NomFichier at the training file, loads that file's header into the
 * shared state, and puts the real file name back when the screen closes.
 */
#include "app/Menu2.h"

#include "ecrans/Ecrans.h"
#include "app/Identification.h"
#include "app/Menu3.h"
#include "app/News.h"
#include "app/Sauv.h"
#include "eval/Peval.h"
#include "kit/Modal.h"
#include "kit/Reaction.h"
#include "regles/Entete.h"
#include "store/Donnees.h"
#include "store/Etat.h"
#include "ui_TTMenu2.h"

TTMenu2::TTMenu2(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Formulaire(parent, {.degrade = &etat.FondDegrade}), etat_(etat), ecrans_(ecrans) {
  SurClics(this, {{ui_->Button1, &TTMenu2::Button1Click},
                  {ui_->Button2, &TTMenu2::Button2Click},
                  {ui_->Button3, &TTMenu2::Button3Click},
                  {ui_->Button4, &TTMenu2::Button4Click},
                  {ui_->Button5, &TTMenu2::Button5Click},
                  {ui_->Button6, &TTMenu2::Button6Click}});
  Ferme(ui_->BFin);
}

TTMenu2::~TTMenu2() = default;

void TTMenu2::Button1Click() {
  etat_.NbFibEval = 0;
  Modal(ecrans_.FPeval);
}

void TTMenu2::Button2Click() { Identification(etat_, ecrans_); }

// Unlike the modal screens, this one is shown without waiting, so the menu stays usable beside it.
void TTMenu2::Button3Click() { ecrans_.TTexte7->Montre(); }

void TTMenu2::Button4Click() { Modal(ecrans_.FNews); }

void TTMenu2::Button5Click() { Modal(ecrans_.FSauv); }

void TTMenu2::Button6Click() {
  etat_.NomFichier = "ESSAIFIB.DAT";
  ui_->Button1->setEnabled(false);
  // Its destructor runs when the method ends, after Modal has returned, so the training name holds
  // for as long as the screen is open.
  struct Retour {  // whatever happens, the real file and "EVALUATION" come back
    TTMenu2* m;
    ~Retour() {
      m->ui_->Button1->setEnabled(true);
      m->etat_.NomFichier = "FIB.DAT";
    }
  } retour{this};
  {
    // The inner block ends the life of this file object before the record screen opens and works
    // on the same file.
    Donnees fichier(etat_, etat_.NomFichier, Donnees::Lecture);
    if (fichier.Ouvert()) {  // a training file that does not open is not reported
      etat_.FibCour = fichier.LitEntete();
      etat_.CtrCour = etat_.CurFib.NumCentre;
      // The pages class and show in the units of the file they work on.
      etat_.UniteCode = UnitesDe(etat_.CurFib);
      fichier.Ferme();
    }
  }
  // Shows FibCour, so it has to follow the reading of the header.
  ecrans_.TMenu3->AfficheEssai();
  Modal(ecrans_.TMenu3);
}

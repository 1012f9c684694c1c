/*
 * Runs the evaluation menu and the synthesis it starts. Each of the three synthesis buttons stores
 * its diabetes type in TypeEval and calls Synthese, which counts the records of FIB.DAT in a
 * Decompte. The resulting lines go to the evaluation screen and the rates to the objectives, and
 * only then is that screen shown.
 */
#include "eval/Peval.h"

#include "ecrans/Ecrans.h"
#include "eval/Eval.h"
#include "kit/Modal.h"
#include "kit/Reaction.h"
#include "quality/Objectif.h"
#include "quality/Qual.h"
#include "quality/Risque.h"
#include "regles/Entete.h"
#include "regles/Synthese.h"
#include "store/Donnees.h"
#include "store/Etat.h"
#include "ui_TFPeval.h"

TFPeval::TFPeval(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Formulaire(parent, {.degrade = &etat.FondDegrade}), etat_(etat), ecrans_(ecrans) {
  Ferme(ui_->BitBtn1);
  // The three syntheses, row for row: button, diabetes types evaluated.
  const struct {
    QAbstractButton* bouton;
    int type;
  } evaluations[] = {{ui_->Button2, 2}, {ui_->Button3, 1}, {ui_->Button4, 0}};
  for (const auto& e : evaluations) {
    // The type is copied into the reaction, because e and evaluations are gone by the time a
    // button is clicked.
    SurClic(e.bouton, [this, type = e.type] {
      etat_.TypeEval = type;
      Synthese();
    });
  }
  SurClic(ui_->Button8, [this] { ecrans_.FQual->Remplit(); });     // "QUALITE des FICHES"
  SurClic(ui_->Button6, [this] { ecrans_.TObjectif->Suivi(); });   // "SUIVI  d'OBJECTIFS"
  SurClic(ui_->Button7, [this] { ecrans_.FRisque->Parcours(); });  // "RISQUES INDIVIDUELS"
}

TFPeval::~TFPeval() = default;

void TFPeval::Synthese() {
  TFEval* eval = ecrans_.FEval;
  etat_.HistoAuto = true;
  eval->CacheListes();
  etat_.NbFibEval = 0;

  // This count stands when the file does not open. Otherwise it is rebuilt once LitEntete has run,
  // with parameters drawn from CurFib.
  Decompte d({etat_.TypeEval, etat_.AnCour});
  {
    // Always the centre's file: the menu is not offered in training.
    Donnees fichier(etat_, "FIB.DAT", Donnees::Lecture);
    if (fichier.Ouvert()) {
      etat_.FibCour = fichier.LitEntete();
      etat_.CtrCour = etat_.CurFib.NumCentre;
      d = Decompte(ParamsDe(etat_.TypeEval, etat_.AnCour, etat_.CurFib));
      d.AjouteFichier(fichier);
    }
    fichier.Ferme();
  }
  etat_.NbFibEval = d.Nombre();
  if (d.Nombre() == 0) return;

  QStringList lignes;
  lignes.reserve(NbLignes);
  for (const std::string& l : d.Lignes(etat_.CtrCour)) lignes << QString::fromStdString(l);
  eval->Remplit(lignes, d.Etats(0), d.Etats(1), d.Etats(2));
  const Decompte::Objectifs o = d.CellulesObjectifs();
  // Entries 1 to 10 of realite go to column 2 under the same row number; index 0 is not used here.
  for (int ligne = 1; ligne <= 10; ++ligne)
    ecrans_.TObjectif->Cellule(2, ligne, QString::fromStdString(o.realite[ligne]));
  ecrans_.TObjectif->Cellule(1, 10, QString::fromStdString(o.suivis));
  etat_.DerLigne = DerniereLigne;
  Modal(eval);
}

#include "app/Menu3.h"

#include <QLineEdit>
#include <cstring>

#include "ecrans/AppelFib.h"
#include "ecrans/Ecrans.h"
#include "regles/Regions.h"
#include "app/Nfib.h"
#include "entry/Saisie1.h"
#include "entry/Saisie2.h"
#include "app/Unite.h"
#include "kit/Boites.h"
#include "kit/Couleurs.h"
#include "kit/Dessins.h"
#include "kit/Grille.h"
#include "kit/Modal.h"
#include "kit/Reaction.h"
#include "kit/Systeme.h"
#include "quality/Qual.h"
#include "regles/Entete.h"
#include "store/Donnees.h"
#include "store/Etat.h"
#include "ui_TTMenu3.h"

TTMenu3::TTMenu3(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Formulaire(parent, {.degrade = &etat.FondDegrade}), etat_(etat), ecrans_(ecrans) {
  Peint(ui_->Label2, Surbrillance());
  FormeGrilleMenu(ui_->SUni);
  Immobile(ui_->SUni);
  // The identity and the count are only shown: nothing typed there is read, and
  // Tab goes from command to command.
  for (QLineEdit* e : {ui_->EReg, ui_->EDep, ui_->Ectr, ui_->Efib, ui_->ESpe}) {
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
  }
  // The region and structure boxes have no caption beside them: their dialogs' names.
  ui_->EReg->setAccessibleName(QStringLiteral("Région"));
  ui_->ESpe->setAccessibleName(QStringLiteral("Structure de soins"));
  Ferme(ui_->BitBtn1);
  Echap(ui_->BitBtn1);
  ui_->BModif->setIcon(IconeGlyphe(Glyphe::Fleche));
  ui_->BCrea->setIcon(IconeGlyphe(Glyphe::Fleche));
  SurClics(this, {{ui_->BCrea, &TTMenu3::BCreaClick},
                  {ui_->BModif, &TTMenu3::BModifClick},
                  {ui_->Button1, &TTMenu3::Button1Click}});
}

TTMenu3::~TTMenu3() = default;

void TTMenu3::AfficheIdentite() {
  // An unknown code gives a null name and the box keeps its present text; the structure name below
  // follows the same rule.
  if (const QString region = NomRegion(etat_.RegCode); !region.isNull()) ui_->EReg->setText(region);
  ui_->EDep->setText(QString::number(etat_.DepCode));
  ui_->Ectr->setText(QString::number(etat_.CtrCour));
  AfficheNombre(etat_.FibCour);
  if (const QString s = NomStructure(etat_.StructCode); !s.isNull()) ui_->ESpe->setText(s);
  AfficheUnites(ui_->SUni, etat_.CtrCour, etat_.UniteCode);
}

void TTMenu3::AfficheNombre(long n) { ui_->Efib->setText(QString::number(n)); }

void TTMenu3::AfficheEssai() {
  AfficheNombre(etat_.FibCour);
  ui_->Ectr->setText(QStringLiteral("  TEST"));
}

void TTMenu3::BCreaClick() {
  FibRec& cur = etat_.CurFib;

  // Before the first record of a file the centre's identity is confirmed once more.
  if (cur.NumFib == 0) {
    // Closed otherwise, the box keeps the identification: only "Non" changes the header.
    const Bouton r = Boite(Genre::Confirmation, QStringLiteral("Identification correcte ?"),
                           {Bouton::Oui, Bouton::Non}, QPoint(280, 440), Bouton::Oui);
    if (r == Bouton::Non) {
      Donnees fichier(etat_);
      if (fichier.Ouvert()) {  // else nothing is undone, and nothing said
        fichier.LitEntete();
        cur.RegDep = 0;
        cur.StructSoins = 0;
        cur.NumCentre = 0;
        fichier.EcritEntete();
        fichier.Ferme();
        ui_->EReg->clear();
        ui_->EDep->clear();
        ui_->ESpe->clear();
        ui_->Ectr->clear();
      }
    }
  }
  if (cur.NumCentre == 0) return;

  // The new record is the header with today's date and no unit codes.
  {
    Donnees fichier(etat_, etat_.NomFichier, Donnees::Lecture);
    if (fichier.Ouvert()) {
      etat_.FibCour = fichier.LitEntete();
      etat_.CtrCour = cur.NumCentre;
      const QByteArray date = Aujourdhui().toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
      std::memcpy(cur.DateFib, date.constData(), sizeof cur.DateFib);
      cur.InitNom = 0;
      for (float FibRec::*slot : SlotsUnites) cur.*slot = -1.0f;
    }
    fichier.Ferme();  // 103 when the open failed: no page
  }

  TFIB1* page1 = ecrans_.FIB1;
  page1->AfficheNumero(cur.NumCentre, cur.NumFib + 1);
  page1->VisuFib1();
  ecrans_.FIB2->VisuFib2();
  etat_.FibExistante = false;
  Modal(page1);
  AfficheNombre(etat_.FibCour);  // the count, one more when the record was stored
}

void TTMenu3::BModifClick() {
  if (etat_.FibCour == 0) return;
  etat_.FibSauve = etat_.FibCour;

  ecrans_.NfibDlg->Prepare(etat_.FibSauve);
  etat_.FibCour = 0;
  Modal(ecrans_.NfibDlg);

  if (etat_.FibCour >= 1 && etat_.FibCour <= etat_.FibSauve) {
    AppelFib(etat_, ecrans_);
  } else {
    etat_.FibCour = etat_.FibSauve;
  }
}

void TTMenu3::Button1Click() { ecrans_.FQual->Remplit(); }

void AppelFib(Etat& etat, Ecrans& ecrans) {
  FibRec& cur = etat.CurFib;
  TFIB1* page1 = ecrans.FIB1;
  page1->AfficheNumero(cur.NumCentre, etat.FibCour);
  etat.FibExistante = true;
  FibRec entete = Initial();
  OuvreFiche(etat, entete);
  // The pages class and show in the units of the file the record comes from.
  etat.UniteCode = UnitesDe(entete);

  if (cur.EtatFib == 255) {
    BoiteMessage(QStringLiteral("Fiche marquée: Annulée ?"));
  } else {
    cur.EtatFib = 0;
  }
  page1->VisuFib1();
  ecrans.FIB2->VisuFib2();
  {
    SansMessages silence(etat);
    page1->Controles();
  }
  Modal(page1);
}

#include "quality/Risque.h"

#include "kit/Couleurs.h"
#include "kit/Forme.h"
#include "kit/Modal.h"
#include "kit/Reaction.h"
#include "store/Donnees.h"
#include "store/Etat.h"
#include "ui_TFRisque.h"

TFRisque::TFRisque(Etat& etat, Ecrans&, QWidget* parent)
    : Formulaire(parent, {.degrade = &etat.FondDegrade, .place = true}), etat_(etat) {
  // Captions and inks come from the table of factors, which fibtool shares.
  for (std::size_t i = 0; i < NombreFacteurs; ++i) {
    QLabel* l = findChild<QLabel*>(QString::fromLatin1(Facteurs[i].label));
    l->setText(QString::fromUtf8(Facteurs[i].texte));
    PeintTexte(l, Facteurs[i].encre == Encre::Rouge ? Couleur::Rouge : Couleur::Blanc);
    l->hide();
    labels_[i] = l;
  }
  Ajuste();
  ui_->Gauge1->FixeBornes(0, 10);
  ui_->Gauge1->FixeCouleurs(Couleur::Rouge, Couleur::Aqua);

  ui_->BitBtn1->setIcon(IconeGlyphe(Glyphe::Retour));
  ui_->BitBtn2->setIcon(IconeGlyphe(Glyphe::Fleche));
  SurClic(ui_->BitBtn1, [this] { BitBtn1Click(); });
  Echap(ui_->BitBtn1);
  SurClic(ui_->BitBtn2, [this] { BitBtn2Click(); });
}

TFRisque::~TFRisque() = default;

void TFRisque::showEvent(QShowEvent* e) {
  Ajuste();  // the screen may have been scaled since
  Ecran::showEvent(e);
  // Enter goes on with the walk, or returns from a single profile.
  (ui_->BitBtn2->isEnabled() ? ui_->BitBtn2 : ui_->BitBtn1)->setFocus();
}

void TFRisque::Ajuste() {
  for (QLabel* l : labels_) l->adjustSize();
}

void TFRisque::Evalue(UniteCholesterol unite) {
  const auto tient = FacteursDe(etat_.CurFib, unite);
  for (std::size_t i = 0; i < NombreFacteurs; ++i) labels_[i]->setVisible(tient[i]);
  etat_.NbRisques = static_cast<int>(tient.count());
  ui_->Gauge1->FixeValeur(etat_.NbRisques);
}

void TFRisque::Profil() {
  etat_.NumRisque = etat_.FibExistante ? etat_.FibCour : etat_.FibCour + 1;
  ui_->Edit1->setText(QString::number(etat_.NumRisque));
  Evalue(etat_.Unite(5));
  Modal(this);
}

void TFRisque::Parcours() {
  ui_->BitBtn2->setEnabled(true);
  // "FIB Suivant" belongs to the walk alone, however the walk ends.
  struct Fin {
    QWidget* suivant;
    ~Fin() { suivant->setEnabled(false); }
  } fin{ui_->BitBtn2};

  Donnees fichier(etat_, etat_.NomFichier,
                  Donnees::Lecture);  // held open across the walk's screens
  if (fichier.Ouvert()) {
    // The count of the file walked, whatever FibCour held before.
    etat_.FibCour = fichier.LitEntete();
    fichier.Parcours([&](long n) {
      etat_.NumRisque = n;
      ui_->Edit1->setText(QString::number(etat_.NumRisque));
      Evalue(QuelleQueSoitLUnite);
      Modal(this);
      return etat_.NumRisque < etat_.FibCour;  // "Retour" ends the walk
    });
  }
  fichier.Ferme();  // an unopened file reports 103 here
}

void TFRisque::BitBtn1Click() {
  etat_.NumRisque = etat_.FibCour;
  accept();
}

void TFRisque::BitBtn2Click() { accept(); }

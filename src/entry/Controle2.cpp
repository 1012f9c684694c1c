// The five section checks of page 2, "CTRL", "DEBUT" and the close box.
//
// A check paints its band navy, then every finding repaints it (red, or orange for
// the insulin warning), shows its error box while AfficheMsg is on and, where the
// rule says so, raises EtatFib. The number boxes reach CurFib only here, and only
// while LitSaisie2 is on.

#include <optional>

#include "app/Ecrans.h"
#include "regles/Regles2.h"
#include "entry/Saisie1.h"
#include "entry/Saisie2.h"
#include "kit/Boites.h"
#include "kit/Couleurs.h"
#include "kit/Reaction.h"
#include "store/Etat.h"
#include "ui_TFIB2.h"

namespace {
// Screen positions of the boxes about the eyes and about the feet.
const QPoint Yeux{304, 120};
const QPoint Pieds{75, 120};

// Paints the band and shows the message while messages are on.
void Signale(const Etat& etat, QWidget* bande, const QColor& couleur, const QString& message,
             std::optional<QPoint> position) {
  Peint(bande, couleur);
  if (etat.AfficheMsg) BoiteErreur(message, position);
}

// An answer filled in by a check: ticked or selected and aqua, with no reaction run
// (the partner control is already unticked and pale, its field being 255).
void Coche(QAbstractButton* oui) {
  oui->setChecked(true);
  Peint(oui, Couleur::Aqua);
}
}  // namespace

void TFIB2::Panel13Click() {
  FibRec& f = etat_.CurFib;
  // 1.
  Peint(ui_->Panel13, Couleur::Navy);
  // 2. A woman has no erectile failure; the page keeps its tick.
  if (f.Sexe == 2 && f.Anerection != 255) {
    f.Anerection = 255;
    Signale(etat_, ui_->Panel13, Couleur::Rouge, QStringLiteral("Vérifiez le sexe !"), {});
    Eleve(f.EtatFib, 2);
  }
}

void TFIB2::Panel15Click() {
  FibRec& f = etat_.CurFib;
  // A finding that makes the record to be revised.
  auto erreur = [&](const QString& message, std::optional<QPoint> position) {
    Signale(etat_, ui_->Panel15, Couleur::Rouge, message, position);
    Eleve(f.EtatFib, 2);
  };
  // When cond holds, the answer is implied: unanswered it becomes "oui" (1) with its
  // control ticked; answered "non" (2) it is a finding.
  auto implique = [&](bool cond, uint8_t& reponse, QAbstractButton* oui,
                      const QString& message, QPoint position) {
    if (!cond) return;
    if (reponse == 255) {
      reponse = 1;
      Coche(oui);
    } else if (reponse == 2) {
      erreur(message, position);
    }
  };

  // 1.
  Peint(ui_->Panel15, Couleur::Navy);
  // 2.
  implique(f.ODNonProlif == 1 || f.ODPreProlif == 1 || f.ODProlif == 1, f.ODRetino,
           ui_->CheckBox23, QStringLiteral("Rétinopathie droite oui ou non ?"), Yeux);
  // 3.
  implique(f.ODRetino == 1 || f.ODMaculo == 1, f.ODRetineVue, ui_->CheckBox21,
           QStringLiteral("Rétine droite vue oui ou non ?"), Yeux);
  // 4.
  implique(f.OGNonProlif == 1 || f.OGPreProlif == 1 || f.OGProlif == 1, f.OGRetino,
           ui_->CheckBox59, QStringLiteral("Rétinopathie gauche oui ou non ?"), Yeux);
  // 5.
  implique(f.OGRetino == 1 || f.OGMaculo == 1, f.OGRetineVue, ui_->CheckBox57,
           QStringLiteral("Rétine gauche vue oui ou non ?"), Yeux);
  // 6.
  implique(UnRepondu({f.ODPhotocoag, f.ODVitrectomie, f.ODCataracte, f.ODRetineVue,
                      f.OGPhotocoag, f.OGVitrectomie, f.OGCataracte, f.OGRetineVue}),
           f.ExamYeux, ui_->RadioButton1, QStringLiteral("Yeux examinés oui ou non ?"), Yeux);
  // 7.
  if (f.ExamYeux == 255) erreur(QStringLiteral("Pas d'examen récent des yeux ?"), {});
  // 8.
  if (etat_.LitSaisie2) f.ODAcuite = AcuiteDe(ui_->Edit1->text());
  // 9.
  if (f.ODAcuite != 255 && f.ODAcuite > 10) erreur(QStringLiteral("Acuité droite > 10 ?"), Yeux);
  // 10.
  if (etat_.LitSaisie2) f.OGAcuite = AcuiteDe(ui_->Edit2->text());
  if (f.OGAcuite != 255 && f.OGAcuite > 10) erreur(QStringLiteral("Acuité gauche > 10 ?"), Yeux);
  // 11.
  implique(UnRepondu({f.PGVibra, f.PGDoul, f.PGPouls, f.PGUlcCicat, f.PGUlcAigu, f.PGPontage,
                      f.PDVibra, f.PDDoul, f.PDPouls, f.PDUlcCicat, f.PDUlcAigu, f.PDPontage}),
           f.ExamPieds, ui_->RadioButton3, QStringLiteral("Pieds examinés oui ou non ?"), Pieds);
  // 12.
  if (f.ExamPieds == 255) erreur(QStringLiteral("Pas d'examen récent des pieds ?"), {});
}

void TFIB2::Panel16Click() {
  FibRec& f = etat_.CurFib;
  const bool lit = etat_.LitSaisie2;
  // Every message of this check is centred.
  auto erreur = [&](const QString& message) {
    Signale(etat_, ui_->Panel16, Couleur::Rouge, message, {});
    Eleve(f.EtatFib, 2);
  };

  // 1.
  Peint(ui_->Panel16, Couleur::Navy);
  // 2. to 5. Signed counts: a negative one is never too many.
  if (lit) f.NbHypo = Entier16De(ui_->Edit3->text());
  if (f.NbHypo > 30) erreur(QStringLiteral("Autant d'Hypoglycémies sévères ?"));
  if (lit) f.NbHyper = Entier16De(ui_->Edit4->text());
  if (f.NbHyper > 30) erreur(QStringLiteral("Autant d'Hyperglycémies sévères ?"));
  if (lit) f.JHosp = Entier16De(ui_->Edit5->text());
  if (f.JHosp > 100) erreur(QStringLiteral("Jours hospitalisation : Est-ce exact ?"));
  if (lit) f.JHorsHosp = Entier16De(ui_->Edit6->text());
  if (f.JHorsHosp > 100) erreur(QStringLiteral("Jours Hors hosp.: Est-ce exact ?"));
  // 6.
  if (lit) f.InjAvant = OctetDe(ui_->Edit7->text());
  if (f.InjAvant != 255 && f.InjAvant > 10) erreur(QStringLiteral("Injections avant: Est-ce exact ?"));
  // 7.
  if (lit) f.InjApres = OctetDe(ui_->Edit8->text());
  if (f.InjApres != 255 && f.InjApres > 10) erreur(QStringLiteral("Injections après: Est-ce exact ?"));
  // 8. Insulin without its start year on page 1: orange, EtatFib left alone.
  if (UnRepondu({f.Stylo, f.InjAvant, f.InjApres}) && f.AnInsul == -1)
    Signale(etat_, ui_->Panel16, Couleur::Orange, QStringLiteral("Vérifiez l'insuline ?"), {});
}

void TFIB2::Panel17Click() {
  FibRec& f = etat_.CurFib;
  // Findings of this check are centred and leave EtatFib alone.
  auto constat = [&](const QString& message) {
    Signale(etat_, ui_->Panel17, Couleur::Rouge, message, {});
  };

  // 1.
  Peint(ui_->Panel17, Couleur::Navy);
  // 2.
  if (etat_.LitSaisie2) {
    f.AnBiguan = Entier16De(ui_->MaskEdit1->text());
    f.AnSulfam = Entier16De(ui_->MaskEdit2->text());
    f.AnInibGluco = Entier16De(ui_->MaskEdit3->text());
    f.AnThiazo = Entier16De(ui_->Edit9->text());
  }
  // 3.
  auto avantComprimes = [&](int16_t an) { return an > 0 && an < f.AnCompr; };
  if (avantComprimes(f.AnBiguan) || avantComprimes(f.AnSulfam) ||
      avantComprimes(f.AnInibGluco) || avantComprimes(f.AnThiazo))
    constat(QStringLiteral("Date de début des comprimés ?"));
  // 4.
  if (UnRepondu({f.InsAnalogue, f.InsRapide, f.InsNPH, f.InsMelange, f.InsLente, f.InsPompe}) &&
      f.AnInsul == -1)
    constat(QStringLiteral("Date de début d'insuline ?"));
}

void TFIB2::BandesAqua() {
  for (Panneau* b : {ui_->Panel13, ui_->Panel15, ui_->Panel16, ui_->Panel17, ui_->Panel18})
    Peint(b, Couleur::Aqua);
}

void TFIB2::Panel18Click() {
  // Nothing to test in the associated treatments.
  Peint(ui_->Panel18, Couleur::Navy);
}

void TFIB2::Controles() {
  Panel13Click();
  Panel15Click();
  Panel16Click();
  Panel17Click();
  Panel18Click();
}

void TFIB2::Button2Click() {
  SansMessages silence(etat_);
  if (etat_.CurFib.EtatFib != 255) etat_.CurFib.EtatFib = 0;
  Controles();
}

void TFIB2::BitBtn1Click() {
  {
    SansMessages silence(etat_);
    etat_.CurFib.EtatFib = 0;  // also a cancelled mark: page 1 recomputes it
    ecrans_.FIB1->Controles();
  }
  // Page 1, from which this page was opened, stays behind it.
  hide();
}

void TFIB2::closeEvent(QCloseEvent* e) {
  FermeParCommande(this, e, [this] { BitBtn1Click(); });
}

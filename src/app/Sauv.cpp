/*
 * Copies the current centre's data file to a removable disk, and replaces that centre by a new or
 * an existing one. Both operations are chains of yes/no questions, and both turn down a read-only
 * folder before the first of them. The store functions do the file work and return a BilanCopie,
 * from which the closing box is worded. The centre change also exchanges data with the number
 * dialog through etat_.CtrCour, where 0 stands for no answer, so that value must be cleared before
 * the dialog runs and put back if it stays 0.
 */
#include "app/Sauv.h"

#include <QMouseEvent>

#include "ecrans/Ecrans.h"
#include "app/Nctr.h"
#include "kit/Boites.h"
#include "kit/Lecteur.h"
#include "kit/Modal.h"
#include "kit/Reaction.h"
#include "store/Copie.h"
#include "store/ErreurES.h"
#include "store/Etat.h"
#include "store/Journal.h"
#include "ui_TFSauv.h"

namespace {
bool Oui(Genre genre, const QString& question) {
  // Only Oui counts as consent; whatever else the box returns is taken as a no.
  return Boite(genre, question, {Bouton::Oui, Bouton::Non}) == Bouton::Oui;
}
bool Confirme(const QString& question) { return Oui(Genre::Confirmation, question); }
bool GardeLeCentreCourant() {
  return Oui(Genre::Avertissement, QStringLiteral("Sauvegarde des FIB du centre courant ?"));
}

QString Chemin(const std::filesystem::path& p) {
  // Made absolute and stripped of "." and ".." steps, so the user reads a full place:
  // "copies/../sauv" under /home/x is shown as /home/x/sauv.
  return QString::fromStdString(std::filesystem::absolute(p).lexically_normal().string());
}
QString Fiches(long n) {
  // French keeps the singular for zero: 0 gives "0 fiche", 1 "1 fiche", 2 "2 fiches".
  return n > 1 ? QStringLiteral("%1 fiches").arg(n) : QStringLiteral("%1 fiche").arg(n);
}

// Where an earlier file of a copy's name went, when it was set aside.
QString Range(const BilanCopie& b) {
  // An empty path means that nothing was set aside; the empty text lets callers append the result
  // without a test.
  if (b.ancien.chemin.empty()) return {};
  return QStringLiteral("\nL'ancien %1 du dossier de données (%2) est gardé dans %3")
      .arg(QString::fromStdString(b.nom), Fiches(b.ancien.fiches), Chemin(b.ancien.chemin));
}

// Nothing is written in a read-only data folder: told before any question.
void RefuseSiLectureSeule(const Etat& e) {
  // Thrown, not returned, so that the calling handler is left before it has asked or changed
  // anything.
  if (e.Copies.EcritureInterdite()) throw ErreurES(ErreurES::LectureSeule);
}
}  // namespace

std::optional<std::filesystem::path> TFSauv::Lecteur() const {
  // A folder given at start-up wins outright: the mounted disks are not even looked at.
  if (!etat_.LecteurA.empty()) return etat_.LecteurA;
  const auto supports = SupportsMontes(etat_.Amovibles);
  // A single medium leaves no doubt about the target. With none or several, the user is told what
  // to do and the caller gets no folder.
  if (supports.size() == 1) return supports.front();
  if (supports.empty()) {
    BoiteAvertissement(QStringLiteral(
        "Aucun disque amovible n'est branché : branchez une clé USB ou un disque, ou démarrez "
        "VIGIGLUCO avec --lecteur-a DOSSIER pour copier dans un dossier de votre choix"));
  } else {
    QStringList noms;
    for (const auto& s : supports) noms << Chemin(s);
    BoiteAvertissement(
        QStringLiteral("Plusieurs disques amovibles sont branchés (%1) : n'en laissez qu'un, ou "
                       "démarrez VIGIGLUCO avec --lecteur-a DOSSIER")
            .arg(noms.join(QStringLiteral(", "))));
  }
  return std::nullopt;
}

TFSauv::TFSauv(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Formulaire(parent, {.degrade = &etat.FondDegrade}), etat_(etat), ecrans_(ecrans) {
  move(0, 1);
  // "Changement de Centre" stays disabled: the change is reached by a double click.
  SurClics(this, {{ui_->BLdy, &TFSauv::BLdyClick}, {ui_->BEdy, &TFSauv::BEdyClick}});
  Ferme(ui_->BitBtn1);
}

TFSauv::~TFSauv() = default;

void TFSauv::BEdyClick() {
  RefuseSiLectureSeule(etat_);
  if (!Confirme(QStringLiteral("Sauvegarde des FIB du centre sur disquette ?"))) return;
  QString fait;
  // A no here skips the copy but not the closing box, which then appears without the copy's
  // summary.
  if (Confirme(QStringLiteral("Placez la disquette formatée dans le lecteur ?"))) {
    const auto lecteur = Lecteur();
    // Lecteur has already explained the problem in its own box, so nothing more is said.
    if (!lecteur) return;
    const BilanCopie b = SauveDisquette(etat_, *lecteur);
    fait = QStringLiteral("\n%1 : %2, %3 sur %4 et dans le dossier de données %5")
               .arg(QString::fromStdString(b.nom), Fiches(b.fiches),
                    b.fiches > 1 ? QStringLiteral("copiées") : QStringLiteral("copiée"),
                    Chemin(*lecteur), Chemin(etat_.Repertoire)) +
           Range(b);
  }
  BoiteMessage(QStringLiteral("Reprenez la disquette contenant FIBctr.DAT") + fait);
}

// Where the centre kept aside went, for the closing box.
static QString Garde(const Etat& e, const std::optional<BilanCopie>& b) {
  // No value when the user declined to keep the centre: the closing box then has no line about it.
  if (!b) return {};
  return QStringLiteral("\nLe centre précédent est gardé dans %1 (%2)")
             .arg(Chemin(e.Chemin(b->nom)), Fiches(b->fiches)) +
         Range(*b);
}

void TFSauv::BLdyClick() {
  RefuseSiLectureSeule(etat_);
  std::optional<BilanCopie> garde;
  const std::filesystem::path journal = etat_.Chemin(NomJournal);
  // Built before CtrCour is cleared or replaced below, because both log lines name the centre
  // being left.
  const std::string ancien = "centre " + std::to_string(etat_.CtrCour);
  if (Confirme(QStringLiteral("Préparation de la saisie d'un nouveau centre ?"))) {
    // For a new centre, declining the safeguard abandons the whole change, since FIB.DAT is about
    // to be emptied.
    if (!GardeLeCentreCourant()) return;
    // The order matters: the current records must be set aside before NouveauFib leaves an empty
    // file.
    garde = MetDeCote(etat_);
    NouveauFib(etat_);
    AjouteAuJournal(journal, Evenement("changement de centre : " + ancien +
                                       " mis de côté, FIB.DAT vide pour un nouveau centre"));
    BoiteInformation(QStringLiteral("Nouveau centre : FIB.DAT ne contient aucune fiche, le centre "
                                    "sera identifié à la prochaine saisie") +
                     Garde(etat_, garde));
    return;
  }
  if (!Confirme(QStringLiteral("Reprise des FIB's d'un centre existant ?"))) return;
  // Here a no does not stop the change: the centre is taken up without the present one being set
  // aside.
  if (GardeLeCentreCourant()) garde = MetDeCote(etat_);
  TNctrDlg* dialogue = ecrans_.NctrDlg;
  dialogue->VideNumero();
  const uint16_t avant = etat_.CtrCour;
  // Zero marks "no number given". The dialog's result is read from this same field after it
  // closes, and avant keeps the number to restore.
  etat_.CtrCour = 0;
  Modal(dialogue);
  // The number in use comes back. A copy set aside just before stays on disk, so the box appears
  // only when there is one to mention.
  if (etat_.CtrCour == 0) {  // no number given
    etat_.CtrCour = avant;
    if (garde)
      BoiteInformation(QStringLiteral("Aucun centre repris : FIB.DAT reste tel quel") +
                       Garde(etat_, garde));
    return;
  }
  ReprendCentre(etat_, dialogue->Numero().toStdString());
  // Logged only once ReprendCentre has returned; CtrCour and FibCour are read at this point for
  // the new centre's number and record count.
  AjouteAuJournal(
      journal,
      Evenement("changement de centre : centre " + std::to_string(etat_.CtrCour) + " repris (" +
                std::to_string(etat_.FibCour) + " fiches) à la place du " + ancien));
  BoiteInformation(QStringLiteral("Centre %1 repris : FIB.DAT contient %2")
                       .arg(etat_.CtrCour)
                       .arg(Fiches(etat_.FibCour)) +
                   Garde(etat_, garde));
}

void TFSauv::mouseDoubleClickEvent(QMouseEvent* e) {
  // The title panel passes its clicks on, but it is not the background.
  if (e->button() == Qt::LeftButton && childAt(e->position().toPoint()) == nullptr) {
    e->accept();
    // BLdyClick can throw, and an exception must not leave a Qt event handler, hence the call
    // through Rapporte.
    Rapporte([this] { BLdyClick(); });
    return;
  }
  Formulaire::mouseDoubleClickEvent(e);
}

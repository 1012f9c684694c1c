#include "entry/Saisie1.h"

#include <optional>
#include <string>

#include "ecrans/Ecrans.h"
#include "entry/Saisie2.h"
#include "kit/Boites.h"
#include "regles/Conversions.h"
#include "kit/Reaction.h"
#include "store/Donnees.h"
#include "store/Etat.h"

namespace {
// Leaving page 1 also takes page 2 away, which would otherwise stay on the screen.
void Quitte(TFIB1* page1, TFIB2* page2) {
  if (page2->isVisible()) page2->hide();
  page1->accept();
}
}  // namespace

void TFIB1::BitBtn1Click() {
  TFIB2* page2 = ecrans_.FIB2;
  if (etat_.FibExistante) {
    // The bands of page 2 show the state of the stored record.
    SansMessages silence(etat_, true);
    etat_.CurFib.EtatFib = 0;
    page2->Controles();
  } else {
    // A new record: no colour of an earlier record remains.
    page2->BandesAqua();
  }
  page2->Attache(this);  // page 1 is modal: page 2 takes input as its child window
  page2->Montre();
}

void TFIB1::BitBtn11Click() {
  {
    SansMessages silence(etat_);
    etat_.CurFib.EtatFib = 0;
    Controles();
    ecrans_.FIB2->Controles();
  }

  const Bouton r = Boite(Genre::Confirmation, QStringLiteral("Sauvegarde de la Fiche ?"),
                         {Bouton::Oui, Bouton::Non, Bouton::Interrompre}, QPoint(350, 100));
  if (r == Bouton::Oui) {
    // The mask cannot show every stored date as it is (a blank inside, a letter):
    // the box's text replaces the date only when the user changed it.
    std::optional<std::string> date;
    if (DateTapee()) date = VersCp1252(TexteDate()).leftJustified(10, ' ', true).toStdString();
    // A save that fails before the record is in the file leaves the page as it
    // was, so that saving again stores the record whole; once it is in the file,
    // the record counts as stored and the page is left, the failure still shown.
    const Enregistrement e = EnregistreFiche(etat_, date);
    if (e.stockee) {
      if (etat_.FibExistante) etat_.FibCour = etat_.FibSauve;
      Quitte(this, ecrans_.FIB2);
    }
    if (e.reste)
      Boite(Genre::Information,
            QStringLiteral("Les %1 octets qui suivaient la dernière fiche sont gardés dans %2")
                .arg(e.octets)
                .arg(QString::fromStdString(e.reste->filename().string())));
    if (e.erreur) std::rethrow_exception(e.erreur);
  } else if (r == Bouton::Non) {
    if (etat_.FibExistante) etat_.FibCour = etat_.FibSauve;
    Quitte(this, ecrans_.FIB2);
  }
}

void TFIB1::closeEvent(QCloseEvent* e) {
  FermeParCommande(this, e, [this] { BitBtn11Click(); });
}

#include "entry/Saisie1.h"

#include <cstring>

#include "app/Ecrans.h"
#include "app/Menu3.h"
#include "entry/Saisie2.h"
#include "kit/Boites.h"
#include "regles/Conversions.h"
#include "kit/Reaction.h"
#include "store/Etat.h"

namespace {
// The most records a file can count.
constexpr long FibMax = 65535;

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
    // The count is 16 bits: one more record would write a count of 0 and the next
    // would overwrite record 1. The page stays open with what was typed.
    if (!etat_.FibExistante && etat_.FibCour >= FibMax) {
      BoiteErreur(QStringLiteral("Fichier plein : %1 fiches enregistrées").arg(FibMax));
      return;
    }
    // The state follows the file. A save that fails before the record is in the
    // file leaves the page, CurFib and the counts as they were, so that saving
    // again stores the record whole; once it is in the file, the record counts
    // as stored and the page is left, the failure still shown.
    const FibRec avant = etat_.CurFib;
    const long fibCour = etat_.FibCour;
    bool stockee = false;
    auto sauvee = [&] {
      if (etat_.FibExistante) {
        etat_.FibCour = etat_.FibSauve;
      } else {
        ecrans_.TMenu3->AfficheNombre(etat_.FibCour);
      }
      Quitte(this, ecrans_.FIB2);
    };
    try {
      AccesFib acces(etat_);
      if (acces.Ouvert()) {
        // The mask cannot show every stored date as it is (a blank inside, a letter):
        // the box's text replaces the date only when the user changed it.
        if (DateTapee()) {
          const QByteArray date = VersCp1252(TexteDate()).leftJustified(10, ' ', true);
          std::memcpy(etat_.CurFib.DateFib, date.constData(), sizeof etat_.CurFib.DateFib);
        }
        if (etat_.FibExistante) {
          etat_.Fichier.EcritFib(etat_.FibCour);
          stockee = true;
        } else {
          AjouteFib(etat_);
        }
      }
      acces.Ferme();  // flushes; 103 when the file could not be opened: the page stays
    } catch (const ErreurES&) {
      if (!etat_.FibExistante) stockee = etat_.FibCour != fibCour;
      if (!stockee) {
        etat_.CurFib = avant;
        throw;
      }
      sauvee();
      throw;
    }
    sauvee();
  } else if (r == Bouton::Non) {
    if (etat_.FibExistante) etat_.FibCour = etat_.FibSauve;
    Quitte(this, ecrans_.FIB2);
  }
}

void TFIB1::closeEvent(QCloseEvent* e) {
  FermeParCommande(this, e, [this] { BitBtn11Click(); });
}

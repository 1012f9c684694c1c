#include "app/Identification.h"

#include "ecrans/Ecrans.h"
#include "app/Menu3.h"
#include "app/Nctr.h"
#include "app/Unite.h"
#include "regles/Entete.h"
#include "regles/Regions.h"
#include "kit/Modal.h"
#include "store/Donnees.h"
#include "store/Etat.h"

namespace {
// Asks only what the header lacks; each answer given goes into the header at once.
// The file is open and its header in CurFib.
void Questions(Etat& e, Ecrans& ecrans, Donnees& fichier) {
  FibRec& h = e.CurFib;
  if (e.RegCode == 0) {
    ecrans.NRegDlg->Vide();
    Modal(ecrans.NRegDlg);
    if (e.RegCode > 0) {
      h.RegDep = static_cast<uint16_t>(e.RegCode * 256);
      fichier.EcritEntete();
    }
  }
  if (e.DepCode == 0) {
    ecrans.NDepDlg->Propose(DepartementsDe(e.RegCode));
    Modal(ecrans.NDepDlg);
    if (e.DepCode > 0) {
      h.RegDep = static_cast<uint16_t>(h.RegDep + e.DepCode);
      fichier.EcritEntete();
    }
  }
  if (e.StructCode == 0) {
    ecrans.NSpeDlg->Vide();
    Modal(ecrans.NSpeDlg);
    if (e.StructCode > 0) {
      h.StructSoins = static_cast<uint8_t>(e.StructCode);
      fichier.EcritEntete();
    }
  }
  if (e.CtrCour == 0) {
    ecrans.NctrDlg->VideNumero();
    Modal(ecrans.NctrDlg);
    if (e.CtrCour > 0) {
      h.NumCentre = e.CtrCour;
      // The units are asked only with a centre number just given; the codes held
      // when the screen closes are stored, however it was closed.
      ecrans.FUnite->PrepGrille();
      Modal(ecrans.FUnite);
      for (int r = 1; r <= 7; ++r) h.*SlotsUnites[r - 1] = static_cast<float>(e.Unite(r));
      fichier.EcritEntete();
    }
  }
}

// Unit codes from the header; its unit slots then go back to empty in memory so
// that a record built from this buffer does not carry them.
void ChargeUnites(Etat& e) {
  FibRec& h = e.CurFib;
  e.UniteCode = UnitesDe(h);
  for (float FibRec::*slot : SlotsUnites) h.*slot = -1.0f;
}
}  // namespace

void Identification(Etat& etat, Ecrans& ecrans) {
  Donnees fichier(etat);  // held open across the dialogs
  if (fichier.Ouvert()) {
    etat.FibCour = fichier.LitEntete();
    const FibRec& h = etat.CurFib;
    etat.CtrCour = h.NumCentre;
    etat.RegCode = h.RegDep / 256;
    etat.DepCode = h.RegDep % 256;
    etat.StructCode = h.StructSoins;
    Questions(etat, ecrans, fichier);
    ChargeUnites(etat);
  }
  fichier.Ferme();  // 103 when the header could not be opened
  ecrans.TMenu3->AfficheIdentite();
  Modal(ecrans.TMenu3);
}

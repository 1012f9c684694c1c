/*
 * Turns the findings of the section checks into what the user sees: band colour, boxes and implied
 * answers, along with the record's raised state. Conversion failures travel as exceptions, which
 * VersLaBoite ties to the entry box at fault. F2 takes another path, gathering both pages'
 * findings into one report without touching the band or the record.
 */
#include "entry/Bandes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include "ecrans/Ecrans.h"
#include "entry/Saisie1.h"
#include "entry/Saisie2.h"
#include "kit/Boites.h"
#include "kit/Couleurs.h"
#include "kit/Reaction.h"
#include "regles/RapportControle.h"
#include "store/Etat.h"

void AppliqueConstats(Etat& etat, QWidget* bande, const Constats& c,
                      const std::function<void(uint8_t FibRec::*)>& coche) {
  // Clears the colour left by an earlier check, so the band reflects these findings only.
  Peint(bande, Couleur::Navy);
  for (const Constat& k : c.liste) {
    switch (k.nature) {
      // The continue goes to the next finding, so an implied answer shows no box and raises no
      // state.
      case Nature::Implique: coche(k.champ); continue;
      case Nature::Erreur: Peint(bande, Couleur::Rouge); break;
      case Nature::Avertissement:
        // A warning after an error leaves the band red; an error after a warning turns it red.
        if (Fond(bande) != Couleur::Rouge) Peint(bande, Couleur::Orange);
        break;
      case Nature::Incomplet: Peint(bande, Couleur::Orange); break;
    }
    if (etat.AfficheMsg) {
      if (k.nature == Nature::Avertissement) BoiteAvertissement(k.texte);
      else BoiteErreur(k.texte, k.position);
    }
    // Outside the AfficheMsg test, so a silent check still raises the record's state.
    Eleve(etat.CurFib.EtatFib, k.eleve);
  }
  // Thrown after the loop, so the findings made before the failure are already applied.
  if (c.echec) throw *c.echec;
}

// The thrown closure copies montre and the box pointer, because it may run after this call has
// ended.
void VersLaBoite(const ErreurConv& e, const std::vector<QLineEdit*>& boites,
                 const std::function<void(QLineEdit*)>& montre) {
  // The box the check names; a failure that names none, the first holding its text.
  for (QLineEdit* b : boites)
    if (e.Boite() ? b->objectName() == QLatin1String(e.Boite()) : b->text() == e.Texte())
      throw ErreurBoite(e, [montre, b] { montre(b); });
  // Rethrows the exception being handled with its own type; with none in progress, this would end
  // the program.
  throw;
}

bool Parmi(const QWidget* boite, std::span<const char* const> noms) {
  for (const char* n : noms)
    if (boite->objectName() == QLatin1String(n)) return true;
  return false;
}

void MontreConstatsSaisie(Etat& etat, Ecrans& ecrans) {
  const FibRec& r = etat.CurFib;
  const Contexte contexte{etat.AnCour, etat.UniteCode};
  FibRec apres;
  const auto constats =
      ConstatsSaisie(r, ecrans.FIB1->Textes(), ecrans.FIB2->Textes(), contexte, &apres);
  // A new record gets the number after the count.
  const long numero = etat.FibExistante ? etat.FibCour : r.NumFib + 1;
  std::string texte;
  RapporteFiche(texte, numero, r, apres, constats);
  // Drops the final line break, which would show as a blank line.
  if (!texte.empty() && texte.back() == '\n') texte.pop_back();
  Boite(Genre::Information, QString::fromStdString(texte));
}

namespace {
// F2 reaches the page when the control with the focus leaves it (text and choice
// controls do), as a key the page's window receives.
class FiltreF2 : public QObject {
 public:
  FiltreF2(QWidget* page, Etat& etat, Ecrans& ecrans)
      : QObject(page), etat_(etat), ecrans_(ecrans) {}
  bool eventFilter(QObject*, QEvent* e) override {
    // Auto-repeat is ignored, so holding F2 down does not ask for report after report.
    if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F2 ||
        static_cast<QKeyEvent*>(e)->isAutoRepeat())
      return false;
    Rapporte([this] { MontreConstatsSaisie(etat_, ecrans_); });
    return true;
  }

 private:
  Etat& etat_;
  Ecrans& ecrans_;
};
}  // namespace

void SurF2(QWidget* page, Etat& etat, Ecrans& ecrans) {
  // The page is the filter's parent and deletes it; etat and ecrans are held by reference and must
  // outlive it.
  page->installEventFilter(new FiltreF2(page, etat, ecrans));
}

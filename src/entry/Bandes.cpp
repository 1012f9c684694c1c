#include "entry/Bandes.h"

#include <QLineEdit>
#include <QWidget>

#include "kit/Boites.h"
#include "kit/Couleurs.h"
#include "kit/Reaction.h"
#include "store/Etat.h"

void AppliqueConstats(Etat& etat, QWidget* bande, const Constats& c,
                      const std::function<void(uint8_t FibRec::*)>& coche) {
  Peint(bande, Couleur::Navy);
  for (const Constat& k : c.liste) {
    switch (k.nature) {
      case Nature::Implique: coche(k.champ); continue;
      case Nature::Erreur: Peint(bande, Couleur::Rouge); break;
      case Nature::Avertissement:
        if (Fond(bande) != Couleur::Rouge) Peint(bande, Couleur::Orange);
        break;
      case Nature::Incomplet: Peint(bande, Couleur::Orange); break;
    }
    if (etat.AfficheMsg) {
      if (k.nature == Nature::Avertissement) BoiteAvertissement(k.texte);
      else BoiteErreur(k.texte, k.position);
    }
    Eleve(etat.CurFib.EtatFib, k.eleve);
  }
  if (c.echec) throw *c.echec;
}

void VersLaBoite(const ErreurConv& e, const std::vector<QLineEdit*>& boites,
                 const std::function<void(QLineEdit*)>& montre) {
  for (QLineEdit* b : boites)
    if (b->text() == e.Texte()) throw ErreurBoite(e, [montre, b] { montre(b); });
  throw;
}

bool Parmi(const QWidget* boite, std::span<const char* const> noms) {
  for (const char* n : noms)
    if (boite->objectName() == QLatin1String(n)) return true;
  return false;
}

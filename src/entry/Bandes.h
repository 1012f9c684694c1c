#pragma once
// The one reporter of the section checks of both entry pages: it applies a check's
// findings to the check's band. Also what both pages hand their checks.

#include <QLineEdit>
#include <QString>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "kit/Limite.h"
#include "regles/Constats.h"

struct Etat;
class QWidget;

// Paints the band navy, then takes the findings in order: an error paints it red, a
// warning orange unless it is red, an incomplete section orange; each shows its box
// while AfficheMsg is on and raises EtatFib as it says; an implied answer is shown
// by `coche` with no reaction run. A conversion failure is thrown last.
void AppliqueConstats(Etat& etat, QWidget* bande, const Constats& c,
                      const std::function<void(uint8_t FibRec::*)>& coche);

// A conversion failure of a page's check, thrown on so that its report ends in the
// box that failed: the one of `boites` (the page's whole-number boxes) the check
// names, else the first holding the text that failed, shown by `montre`. Without
// such a box the failure goes on as it came. Called from the handler that caught it.
[[noreturn]] void VersLaBoite(const ErreurConv& e, const std::vector<QLineEdit*>& boites,
                              const std::function<void(QLineEdit*)>& montre);

// True when the box is one of the named ones.
bool Parmi(const QWidget* boite, std::span<const char* const> noms);

struct Ecrans;
// F2 on either page: the findings of the record being typed (both pages' boxes as
// they stand, the choices in CurFib) in one box; the record is not changed.
void MontreConstatsSaisie(Etat& etat, Ecrans& ecrans);
// Binds F2 on a page to it.
void SurF2(QWidget* page, Etat& etat, Ecrans& ecrans);

// The texts of a page's boxes as its checks read them: each box's text, and the
// boxes whose text has not changed since the record was shown kept apart.
template <class Textes>
Textes TextesDes(const std::vector<std::pair<QLineEdit*, QString Textes::*>>& boites) {
  Textes t;
  for (const auto& [boite, texte] : boites) {
    t.*texte = boite->text();
    if (!Limite::Changee(boite)) t.gardees.boites.push_back(texte);
  }
  return t;
}

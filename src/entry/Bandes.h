#pragma once
// The one reporter of the section checks of both entry pages: it applies a check's
// findings to the check's band.

#include <functional>

#include "regles/Constats.h"

struct Etat;
class QWidget;

// Paints the band navy, then takes the findings in order: an error paints it red, a
// warning orange unless it is red, an incomplete section orange; each shows its box
// while AfficheMsg is on and raises EtatFib as it says; an implied answer is shown
// by `coche` with no reaction run. A conversion failure is thrown last.
void AppliqueConstats(Etat& etat, QWidget* bande, const Constats& c,
                      const std::function<void(uint8_t FibRec::*)>& coche);

struct Ecrans;
// F2 on either page: the findings of the record being typed (both pages' boxes as
// they stand, the choices in CurFib) in one box; the record is not changed.
void MontreConstatsSaisie(Etat& etat, Ecrans& ecrans);
// Binds F2 on a page to it.
void SurF2(QWidget* page, Etat& etat, Ecrans& ecrans);

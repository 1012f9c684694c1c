/*
 * Hands out the screens and deletes them from last slot to first.
 */
#include "ecrans/Ecrans.h"

#include "kit/Ecran.h"

Ecran* const* Ecrans::Tous() const { return tous_; }

Ecrans::~Ecrans() {
  for (int i = Nombre - 1; i >= 0; --i) delete tous_[i];
}

/*
 * Looks up a laboratory row's unit text by its code.
 */
#include "regles/Unites.h"

namespace {
// Rows 3 and 4 have a null unit4, which becomes an empty string.
QString Nom(const char* t) { return t ? QString::fromUtf8(t) : QString(); }
}  // namespace

QString NomUnite(int r, uint16_t code) {
  // Rows start at 1, so row 7 reads LignesUnites[6].
  if (r < 1 || r > 7) return {};
  if (code == 3) return Nom(LignesUnites[r - 1].unite3);
  if (code == 4) return Nom(LignesUnites[r - 1].unite4);
  return {};
}

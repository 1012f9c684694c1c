/*
 * Looks up a unit's text in LignesUnites by row and code.
 */
#include "regles/Unites.h"

std::string_view NomUnite(int r, uint16_t code) {
  if (r < 1 || r > 7) return {};
  const char* nom = code == 3   ? LignesUnites[r - 1].unite3
                    : code == 4 ? LignesUnites[r - 1].unite4
                                : nullptr;
  // Null also for rows 3 and 4 under code 4; string_view must not be built from it.
  return nom ? std::string_view(nom) : std::string_view();
}

/*
 * Rounds the header's unit slots to codes; GlyJeun at -1 marks them unset, giving 3 throughout.
 */
#include "regles/Entete.h"

#include "regles/Arrondi.h"

std::array<uint16_t, 7> UnitesDe(const FibRec& entete) {
  std::array<uint16_t, 7> codes{};
  const bool aucune = entete.GlyJeun == -1.0f;
  for (int r = 0; r < 7; ++r)
    codes[r] = aucune ? 3 : static_cast<uint16_t>(ArrondiPair(entete.*SlotsUnites[r]));
  return codes;
}

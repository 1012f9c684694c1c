/*
 * Builds at compile time the table of the record's fields, one row per FIB_CHAMPS entry, deducing
 * size and kind from the member's C++ type.
 */
#include "regles/Champs.h"

#include <array>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace {

template <class T>
constexpr Sorte SorteDe(const char* nom) {
  if constexpr (std::is_same_v<T, float>) return Sorte::Reel;
  else if constexpr (std::is_same_v<T, int16_t>) return Sorte::Entier16;
  else if constexpr (std::is_same_v<T, uint16_t>) return Sorte::Naturel16;
  else if constexpr (std::is_same_v<T, char>) return Sorte::Car;
  else if constexpr (std::is_array_v<T>) return Sorte::Texte;
  else {
    static_assert(std::is_same_v<T, uint8_t>);
    // Only the name sets EtatFib apart from other bytes: renamed, it would become a plain Octet
    // and still compile.
    return std::string_view(nom) == "EtatFib" ? Sorte::Etat : Sorte::Octet;
  }
}

#define FIB_CHAMP(champ, pos) \
  Champ{#champ, pos, sizeof(FibRec::champ), SorteDe<decltype(FibRec::champ)>(#champ)},
constexpr Champ liste[] = {FIB_CHAMPS(FIB_CHAMP)};
#undef FIB_CHAMP

}  // namespace

std::span<const Champ> ChampsFib() { return liste; }

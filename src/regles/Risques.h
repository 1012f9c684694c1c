#pragma once
// The seventeen risk factors of a record, in their order on the risk screen: one
// table serves the profile of the record on page 1, the walk through the stored
// records and fibtool.

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

#include "store/FibRec.h"

// Red: a value beyond its limit; white: a check not done in the last twelve months.
enum class Encre { Rouge, Blanc };

// Factor 6 reads the cholesterol by the centre's unit code (row 5): 3 mmol/l above
// 6.5, 4 g/l above 2.6, any other code never. Without a unit (the walk through the
// stored records), above 6.5 whatever the unit.
using UniteCholesterol = std::optional<uint16_t>;
inline constexpr UniteCholesterol QuelleQueSoitLUnite = std::nullopt;

struct FacteurRisque {
  const char* label;  // the screen's label
  const char* texte;  // its caption, UTF-8, spaces included
  Encre encre;
  bool (*tient)(const FibRec& f, UniteCholesterol unite);
};

inline constexpr std::size_t NombreFacteurs = 17;
extern const std::array<FacteurRisque, NombreFacteurs> Facteurs;

// The body-mass index held as a 4-byte real: weight in kg over the square of the
// height in metres. None when the weight or the height is missing, the height is 0,
// or the index is not a finite number.
std::optional<float> IndiceMasse(const FibRec& f);

// The factors that hold for f, bit i for Facteurs[i]; their count is NbRisques.
std::bitset<NombreFacteurs> FacteursDe(const FibRec& f, UniteCholesterol unite);

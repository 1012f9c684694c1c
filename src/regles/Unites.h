#pragma once
// The laboratory units: one row per value, its reference unit (code 3) and its
// alternative (code 4).

#include <cstdint>
#include <string_view>

// The seven unit rows: value name, unit of code 3, unit of code 4 (null: none).
struct LigneUnite {
  const char* nom;
  const char* unite3;
  const char* unite4;
};
inline constexpr LigneUnite LignesUnites[7] = {
    {" Glycémie", " mmol/l", " g/l"},        {" Créatinine", " µmol/l", " mg/l"},
    {" Microalbuminurie", " mg/j", nullptr}, {" Protéinurie", " g/j", nullptr},
    {" Cholestérol", " mmol/l", " g/l"},     {" HDL", " mmol/l", " g/l"},
    {" Triglycérides", " mmol/l", " g/l"},
};

// Unit name of a code on row r (1..7), UTF-8 with its leading blank; empty for a code
// without a name there.
std::string_view NomUnite(int r, uint16_t code);

// What row r's alternative unit (code 4) is multiplied by to give its reference unit
// (code 3); 0 where there is none. Cholesterol and triglycerides take the factors the
// evaluation classes them with.
inline constexpr long double FacteursReference[7] = {5.55L, 8.84L, 0, 0, 2.58L, 2.58L, 1.14L};
// A value of row r typed in its alternative unit, in the reference unit: the arithmetic
// of the evaluation, so that a converted value falls in the class the evaluation gives it.
inline float EnReference(int r, float v) {
  return static_cast<float>(FacteursReference[r - 1] * v);
}

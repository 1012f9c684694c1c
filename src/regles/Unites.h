#pragma once
// The laboratory units: one row per value, its reference unit (code 3) and its
// alternative (code 4).

#include <QString>
#include <cstdint>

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

// Unit name of a code on row r (1..7); empty for a code without a name there.
QString NomUnite(int r, uint16_t code);

/*
 * Builds the blank record by filling every byte with 0xFF, then setting the fields whose empty
 * value differs.
 */
#include "store/FibRec.h"

FibRec Initial() {
  FibRec r;
  std::memset(&r, 0xFF, sizeof r);  // 255 bytes, -1 words
  r.CodeFib = 33;
  r.NumCentre = 0;
  r.NumFib = 0;
  std::memcpy(r.DateFib, "01/04/1998", 10);
  r.InitNom = 0;
  r.Libre66 = 0;
  // Four 0xFF bytes would read as NaN in a float.
  for (float FibRec::*f : {&FibRec::GlyJeun, &FibRec::HbA1c, &FibRec::Fructosamine,
                           &FibRec::Creatinine, &FibRec::Microalb, &FibRec::Proteinurie,
                           &FibRec::Cholesterol, &FibRec::HDL, &FibRec::Triglycerides})
    r.*f = -1.0f;
  r.EtatFib = 0;
  r.StructSoins = 0;
  r.RegDep = 0;
  r.Libre190 = 0;
  return r;
}

#pragma once
// Records built to sit on every class boundary of the synthesis table, for the
// rules and the screens alike.

#include <vector>

#include "store/FibRec.h"

// The year the ages and durations are counted in.
inline constexpr int16_t An = 2026;

// Seven records: six counted in the global evaluation (record 5 of no type,
// record 6 blank) and a cancelled seventh; records are numbered from 1 in a file.
inline std::vector<FibRec> Bornes() {
  std::vector<FibRec> v(7, Initial());
  FibRec& a = v[0];
  a.HbA1c = 6.5f, a.TASyst = 140, a.TADiast = 90, a.AnNais = An - 35, a.AnDiab = An - 5;
  a.Triglycerides = 1.8f, a.Cholesterol = 2.6f, a.Microalb = 0.0f, a.TypeDiab = 1;
  a.Sexe = 1, a.ExamYeux = 1, a.Taille = 170, a.TourTaille = -1;
  FibRec& b = v[1];
  b.HbA1c = 8.0f, b.TASyst = 150, b.TADiast = 95, b.TypeDiab = 2, b.EtatFib = 1;
  b.TourTaille = 80;  // a waist but no height
  FibRec& c = v[2];
  c.HbA1c = 12.0f, c.TASyst = 170, c.TADiast = 95, c.TypeDiab = 2, c.EtatFib = 2;
  v[3].HbA1c = 12.1f, v[3].TASyst = 170, v[3].TADiast = 105, v[3].TypeDiab = 3;
  v[4].HbA1c = 0.0f, v[4].TASyst = 140, v[4].TADiast = -1;  // type unanswered
  // v[5] blank
  v[6].EtatFib = 255, v[6].HbA1c = 6.5f, v[6].TypeDiab = 1;  // cancelled
  return v;
}

/*
 * Decides which risk factors hold for a record. Each row of the table carries its own test, and
 * FacteursDe runs them all with the same record and unit. In these tests -1 stands for a value not
 * recorded, which gives a white factor rather than a red one.
 */
#include "regles/Risques.h"

#include <cmath>

#include "regles/Plages.h"

namespace {
using F = const FibRec&;
using U = UniteCholesterol;

bool Cholesterol(F f, U u) {
  // A missing unit is treated like code 3; the test for an empty optional must come before it is
  // read.
  if (!u || *u == 3) return Sur(f.Cholesterol, "6.5");
  if (*u == 4) return Sur(f.Cholesterol, "2.6");
  return false;
}

// One measure above its limit is enough, whereas "Microalbuminurie non dosée" needs both missing.
bool AtteinteRenale(F f, U) { return Sur(f.Microalb, "300") || Sur(f.Proteinurie, "0.5"); }
}  // namespace

// Two labels of a row stand at the same place and never hold together.
const std::array<FacteurRisque, NombreFacteurs> Facteurs{{
    {"Label1", " FUMEUR ", Encre::Rouge, [](F f, U) { return f.Tabac == 1; }},
    {"Label2", " TA systolique > 160 ", Encre::Rouge, [](F f, U) { return f.TASyst > 160; }},
    {"Label16", " Tension systolique non surveillée ", Encre::Blanc,
     [](F f, U) { return f.TASyst == -1; }},
    {"Label3", " TA diastolique > 90 ", Encre::Rouge, [](F f, U) { return f.TADiast > 90; }},
    {"Label17", " Tension diastolique non surveillée ", Encre::Blanc,
     [](F f, U) { return f.TADiast == -1; }},
    {"Label4", " CHOLESTEROL > 6.5  mmol/l ", Encre::Rouge, Cholesterol},
    {"Label14", " CHOLESTEROL non surveillé ", Encre::Blanc,
     [](F f, U) { return f.Cholesterol == -1.0f; }},
    {"Label5", " TRIGLYCERIDES > 2  mmol/l ", Encre::Rouge,
     [](F f, U) { return Sur(f.Triglycerides, "2"); }},
    {"Label13", " TRIGLYCERIDES non surveillés ", Encre::Blanc,
     [](F f, U) { return f.Triglycerides == -1.0f; }},
    {"Label6", " HbA1C > 8  ", Encre::Rouge, [](F f, U) { return Sur(f.HbA1c, "8"); }},
    {"Label12", " HbA1C non surveillée ", Encre::Blanc, [](F f, U) { return f.HbA1c == -1.0f; }},
    {"Label15", " BMI non surveillé ", Encre::Blanc, [](F f, U) { return !IndiceMasse(f); }},
    {"Label7", " BMI > 27 ", Encre::Rouge,
     [](F f, U) {
       // No index means this factor does not hold; "BMI non surveillé" holds instead. With 81 kg
       // and 170 cm the index is about 28.03, above 27.
       const std::optional<float> imc = IndiceMasse(f);
       return imc && *imc > 27.0f;
     }},
    {"Label19", " Microalbuminurie non dosée ", Encre::Blanc,
     [](F f, U) { return f.Microalb == -1.0f && f.Proteinurie == -1.0f; }},
    {"Label11", " ATTEINTE RENALE ", Encre::Rouge, AtteinteRenale},
    {"Label8", " Examen des YEUX  non fait ", Encre::Blanc, [](F f, U) { return f.ExamYeux != 1; }},
    {"Label10", " Examen des PIEDS non fait ", Encre::Blanc,
     [](F f, U) { return f.ExamPieds != 1; }},
}};

std::optional<float> IndiceMasse(const FibRec& f) {
  // A height of 0 is refused here because it would divide by zero below.
  if (f.Poids == -1 || f.Taille == -1 || f.Taille == 0) return std::nullopt;
  // The height is in centimetres. The calculation runs in double and is rounded to float once: 70
  // kg and 175 cm give 70 / 3.0625, about 22.86.
  const double metres = f.Taille / 100.0;
  const float imc = static_cast<float>(f.Poids / (metres * metres));
  if (!std::isfinite(imc)) return std::nullopt;
  return imc;
}

std::bitset<NombreFacteurs> FacteursDe(const FibRec& f, UniteCholesterol unite) {
  std::bitset<NombreFacteurs> tient;
  // Bits follow the table's order, so moving a row changes the meaning of the bits for every
  // caller.
  for (std::size_t i = 0; i < NombreFacteurs; ++i) tient[i] = Facteurs[i].tient(f, unite);
  return tient;
}

#pragma once
// What each field of a record means, as the entry pages say it, and the labels of
// its codes, as plain C++ texts (UTF-8).

#include <string_view>

// How a field's codes read.
enum class Codage {
  Aucun,       // a number, a year, a real or a text
  OuiNon,      // 1 oui, 2 non
  Coche,       // 1 ticked
  AvantApres,  // 1 avant, 2 après, 3 both
  Evenement,   // 1 < 12 months, 2 earlier, 3 both, 4 no
  Sexe,
  Type,
  Mode,
  Motif,
  Etat,
  Structure,
  RegDep,  // region * 256 + departement
};

struct SensChamp {
  const char* nom;
  const char* sens;   // French, as the entry page's caption says it
  const char* unite;  // a fixed unit, or null (the laboratory rows' come from the header)
  Codage codage;
};
// The field's row (every field of the record has one).
const SensChamp& SensDe(std::string_view nom);

// The label of a code of a coding (UTF-8); null for a code without one.
const char* LibelleBrut(Codage c, int code);

// The codes of a coding that have a label, in order, with it: false past the last.
bool CodeNumero(Codage c, int k, int& code, const char*& libelle);

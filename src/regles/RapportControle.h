#pragma once
// The findings of one record as lines of text: `fibtool controle` prints them, the
// quality screen shows them over a number, the entry pages on F2.

#include <cstdint>
#include <string>
#include <vector>

#include "regles/Controles.h"

// "erreur", "avertissement", "incomplet", "réponse implicite".
const char* NomNature(Nature n);
// A quality state in words: "complète", "incomplète", "à réviser", "annulée" (255), "?".
const char* NomEtat(uint8_t etat);
// True when a box the checks cannot read stopped them: nothing would be stored.
bool Arretes(const std::vector<ConstatsBande>& constats);

// Appends the record's heading, "Fiche N : état 2 à réviser", then one line per
// finding in the order the checks meet them, "  section — nature : message".
// `r` is the record as stored, `apres` as the checks leave it.
void RapporteFiche(std::string& s, long n, const FibRec& r, const FibRec& apres,
                   const std::vector<ConstatsBande>& constats);
// The same block for a stored record, checked here; without its last line end.
std::string RapportFiche(long n, const FibRec& r, const Contexte& c);

#pragma once
// The fields of a record by name, in file order, with how each one is held.

#include <cstddef>
#include <span>

#include "store/FibRec.h"

enum class Sorte {
  Octet,      // a one-byte code or count: 255 is empty
  Etat,       // EtatFib: 255 is the cancelled mark, a value like the others
  Entier16,   // a signed 16-bit number: -1 is empty
  Naturel16,  // an unsigned 16-bit number (centre, count, region and departement)
  Reel,       // a 4-byte real: -1.0 is empty
  Car,        // one Windows-1252 character: 0 is empty
  Texte,      // fixed Windows-1252 bytes, NUL-padded
};

struct Champ {
  const char* nom;
  std::size_t position;
  std::size_t taille;
  Sorte sorte;
};

// The 128 fields, slot order.
std::span<const Champ> ChampsFib();

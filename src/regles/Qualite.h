#pragma once
// The quality lists: the numbers of the stored records sorted by EtatFib.

#include <cstdint>
#include <vector>

struct ListesQualite {
  std::vector<uint16_t> completes;    // EtatFib 0
  std::vector<uint16_t> incompletes;  // 1
  std::vector<uint16_t> aReviser;     // 2

  // Record `numero` in the list of its state; a cancelled one (255), or any other
  // state, is in none: it counts in the file's total only.
  void Ajoute(uint16_t numero, uint8_t etatFib) {
    switch (etatFib) {
      case 0: completes.push_back(numero); break;
      case 1: incompletes.push_back(numero); break;
      case 2: aReviser.push_back(numero); break;
      default: break;
    }
  }
  // Empties the lists, keeping their room.
  void Vide() {
    completes.clear();
    incompletes.clear();
    aReviser.clear();
  }
};

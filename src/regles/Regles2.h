#pragma once
// Readings and small rules of the page-2 checks, apart from the widgets.

#include <QString>
#include <cstdint>
#include <initializer_list>

#include "regles/Constats.h"  // Eleve

// True when at least one of the answers is given (not 255).
inline bool UnRepondu(std::initializer_list<uint8_t> reponses) {
  for (uint8_t r : reponses)
    if (r != 255) return true;
  return false;
}

// A visual acuity box: 255 when empty, else the decimal number (0 for a text that
// is not one) rounded half to even, in the byte's low 8 bits. Never fails.
uint8_t AcuiteDe(const QString& texte);

// A count or a year: -1 when empty, else the whole number in 16 bits.
// Throws ErreurConv for a text that is not a whole number.
int16_t Entier16De(const QString& texte);

// Injections per day: 255 when empty, else the whole number's low 8 bits.
// Throws ErreurConv for a text that is not a whole number.
uint8_t OctetDe(const QString& texte);

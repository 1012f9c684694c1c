#include "regles/Regles2.h"

#include "regles/Conversions.h"

// A box is empty only when it holds no character at all: a space is read.

uint8_t AcuiteDe(const QString& texte) {
  if (texte.isEmpty()) return 255;
  return static_cast<uint8_t>(ArrondiPair(ReelDe(texte)) & 0xFF);
}

int16_t Entier16De(const QString& texte) {
  if (texte.isEmpty()) return -1;
  return static_cast<int16_t>(static_cast<uint16_t>(EntierDe(texte) & 0xFFFF));
}

uint8_t OctetDe(const QString& texte) {
  if (texte.isEmpty()) return 255;
  return static_cast<uint8_t>(EntierDe(texte) & 0xFF);
}

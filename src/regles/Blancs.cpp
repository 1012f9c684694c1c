#include "regles/Blancs.h"

#include <cstddef>

bool EstBlanc(char32_t c) {
  if (c == U' ' || (c >= 9 && c <= 13)) return true;
  if (c < 0x85) return false;
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

namespace {

// The code point of the well-formed sequence of n bytes at s; U+FFFD (no blank) when
// the bytes are not one.
char32_t Decode(const unsigned char* s, std::size_t n) {
  auto suite = [&](std::size_t i) { return (s[i] & 0xC0) == 0x80; };
  if (n == 1) return s[0] < 0x80 ? s[0] : 0xFFFD;
  if (n == 2 && s[0] >= 0xC2 && s[0] <= 0xDF && suite(1))
    return (s[0] & 0x1Fu) << 6 | (s[1] & 0x3Fu);
  if (n == 3 && (s[0] & 0xF0) == 0xE0 && suite(1) && suite(2)) {
    const char32_t c = (s[0] & 0x0Fu) << 12 | (s[1] & 0x3Fu) << 6 | (s[2] & 0x3Fu);
    return c >= 0x800 && (c < 0xD800 || c > 0xDFFF) ? c : 0xFFFD;
  }
  return 0xFFFD;  // four bytes and more: no blank among them
}

// The length of the character that begins with byte b (1 for a stray byte).
std::size_t Longueur(unsigned char b) { return b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1; }

}  // namespace

std::string_view SansBlancs(std::string_view texte) {
  const auto* o = reinterpret_cast<const unsigned char*>(texte.data());
  std::size_t debut = 0, fin = texte.size();
  while (debut < fin) {
    const std::size_t n = Longueur(o[debut]);
    if (n > fin - debut || !EstBlanc(Decode(o + debut, n))) break;
    debut += n;
  }
  // From the end: the last character begins at the last byte that is no continuation.
  while (fin > debut) {
    std::size_t d = fin - 1;
    while (d > debut && fin - d < 3 && (o[d] & 0xC0) == 0x80) --d;
    const std::size_t n = fin - d;
    if (Longueur(o[d]) != n || !EstBlanc(Decode(o + d, n))) break;
    fin = d;
  }
  return texte.substr(debut, fin - debut);
}

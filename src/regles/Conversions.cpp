/*
 * Turns the text of the entry boxes into the integers, reals and Windows-1252 bytes a record
 * holds, and back. Whole numbers go through one strict reader: EntierDe throws ErreurConv on bad
 * text, which Lis labels with its box and Collecte turns into the end of the check, while
 * EntierOuZero gives 0. Reals never throw; unreadable text reads as 0. The field readers on top
 * treat empty text as the empty marker, then mask or saturate to the field's width.
 */
#include "regles/Conversions.h"

#include "regles/Cp1252.h"

#include <cmath>
#include <limits>

ErreurConv::ErreurConv(const QString& texte)
    : std::runtime_error("conversion"),
      texte_(texte),
      message_(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(texte)) {}

namespace {
// Accepts leading spaces, one sign, an optional $ for hexadecimal, then digits up to the end, so a
// trailing space fails. resultat is written only on success.
bool LitEntier(const QString& t, int32_t& resultat) {
  int i = 0;
  const int n = t.size();
  while (i < n && t[i] == u' ') ++i;
  bool negatif = false;
  if (i < n && (t[i] == u'+' || t[i] == u'-')) negatif = t[i++] == u'-';
  int base = 10;
  if (i < n && t[i] == u'$') {
    base = 16;
    ++i;
  }
  if (i >= n) return false;
  int64_t v = 0;
  for (; i < n; ++i) {
    int d = QChar(t[i]).digitValue();
    if (base == 16) {
      char16_t c = t[i].unicode();
      if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
      else if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
      else if (!(c >= u'0' && c <= u'9')) return false;
    } else if (!(t[i] >= u'0' && t[i] <= u'9')) {
      return false;
    }
    v = v * base + d;
    // Tested at each digit, so v cannot overflow however long the text is. Decimal lets 2147483648
    // through here because a minus sign makes it valid; without one, the test after the loop
    // rejects it.
    if (v > (base == 16 ? int64_t{0xFFFFFFFF} : int64_t{1} << 31)) return false;
  }
  if (base == 16) {  // hexadecimal covers the whole 32-bit pattern
    resultat = static_cast<int32_t>(static_cast<uint32_t>(v));
    // Negated as unsigned, since $80000000 has no positive int32_t counterpart; -$FFFFFFFF gives
    // 1.
    if (negatif) resultat = static_cast<int32_t>(0u - static_cast<uint32_t>(resultat));
    return true;
  }
  if (negatif) v = -v;
  if (v > std::numeric_limits<int32_t>::max()) return false;
  resultat = static_cast<int32_t>(v);
  return true;
}
}  // namespace

int32_t EntierDe(const QString& texte) {
  int32_t v = 0;
  if (!LitEntier(texte, v)) throw ErreurConv(texte);
  return v;
}

int32_t EntierOuZero(const QString& texte) {
  int32_t v = 0;
  return LitEntier(texte, v) ? v : 0;
}

double ReelDe(const QString& texte) {
  int i = 0;
  const int n = texte.size();
  while (i < n && texte[i] == u' ') ++i;
  const int debut = i;
  auto chiffres = [&] {
    int d = i;
    while (i < n && texte[i] >= u'0' && texte[i] <= u'9') ++i;
    return i - d;
  };
  if (i < n && (texte[i] == u'+' || texte[i] == u'-')) ++i;
  int avant = chiffres();
  int apres = 0;
  if (i < n && texte[i] == u'.') {
    ++i;
    apres = chiffres();
  }
  // At least one digit is needed on either side of the point: "5." and ".5" are read, "." gives 0.
  if (avant + apres == 0) return 0.0;
  if (i < n && (texte[i] == u'e' || texte[i] == u'E')) {
    ++i;
    if (i < n && (texte[i] == u'+' || texte[i] == u'-')) ++i;
    if (chiffres() == 0) return 0.0;
  }
  if (i != n) return 0.0;
  bool ok = false;
  double v = texte.mid(debut).toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0.0;
}

QString TexteReel(double x, int decimales) { return QString::number(x, 'f', decimales); }

QChar DeCarCp1252(char c) { return QChar(UnicodeCp1252(static_cast<unsigned char>(c))); }

char CarCp1252(QChar c) {
  char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (int i = 0; i < 32; ++i)
    if (Cp1252Haut[i] == u) return static_cast<char>(0x80 + i);
  return '?';
}

bool TexteFichier(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) return false;  // C0, DEL and C1 controls
  // CarCp1252 also returns '?' for a character it cannot map, so a real '?' is accepted first.
  return u == u'?' || CarCp1252(c) != '?';
}

QString DeCp1252(const char* octets, int n) {
  QString s;
  s.reserve(n);
  for (int i = 0; i < n; ++i) s += DeCarCp1252(octets[i]);
  return s;
}

QByteArray VersCp1252(const QString& texte) {
  QByteArray b;
  b.reserve(texte.size());
  for (QChar c : texte) b += CarCp1252(c);
  return b;
}

// Clamping keeps an absurd entry absurd: 65656 becomes 32767, where wrapping would give a
// plausible blood pressure of 120.
int16_t Sature16(int64_t v) {
  if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(v);
}

float Reel4(double x) {
  constexpr double max = std::numeric_limits<float>::max();
  if (x > max) return std::numeric_limits<float>::max();
  if (x < -max) return -std::numeric_limits<float>::max();
  return Reel32(x);
}

int16_t MesureCorps(double lu, bool metres) {
  float v = Reel4(lu);
  // With metres set, 1.75 becomes 175, while 2.0 stays 2.
  if (metres && v < 2.0f) v = Reel4(static_cast<double>(v) * 100.0);
  return Sature16(ArrondiPair(v));
}

uint8_t AcuiteDe(const QString& texte) {
  if (texte.isEmpty()) return 255;
  return static_cast<uint8_t>(ArrondiPair(ReelDe(texte)) & 0xFF);
}

// Keeps the low 16 bits, so 65535 is stored as -1, the empty marker.
int16_t Entier16De(const QString& texte) {
  if (texte.isEmpty()) return -1;
  return static_cast<int16_t>(static_cast<uint16_t>(EntierDe(texte) & 0xFFFF));
}

uint8_t OctetDe(const QString& texte) {
  if (texte.isEmpty()) return 255;
  return static_cast<uint8_t>(EntierDe(texte) & 0xFF);
}

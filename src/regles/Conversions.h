#pragma once
// Number conversions as the entry pages read them, and the Windows-1252 text of
// the record file.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>

#include "regles/Arrondi.h"

// A whole number could not be read from a text.
class ErreurConv : public std::runtime_error {
 public:
  explicit ErreurConv(const QString& texte);
  const QString& Message() const { return message_; }
  const QString& Texte() const { return texte_; }  // the text that is no whole number
  // The designer name of the box the text came from, once the check that read it
  // says so; null until then.
  const char* Boite() const { return boite_; }
  void Situe(const char* boite) { boite_ = boite; }

 private:
  QString texte_;
  QString message_;
  const char* boite_ = nullptr;
};

// Leading spaces, an optional sign, then decimal digits or "$" and hexadecimal
// digits, nothing after; a 32-bit result. Anything else throws ErreurConv.
int32_t EntierDe(const QString& texte);
// The same reading; 0 when the text is not a whole number.
int32_t EntierOuZero(const QString& texte);
// Leading spaces, sign, digits with a point, optional exponent, nothing after;
// 0.0 for a text that is not a number.
double ReelDe(const QString& texte);
// Held as a 4-byte real.
inline float Reel32(double x) { return static_cast<float>(x); }
// Fixed-point text with the given number of decimals, point as separator.
QString TexteReel(double x, int decimales);

// How a whole number or a decimal is held in its field.
// The low eight bits of a whole number, as a one-byte field keeps it.
inline uint8_t Octet(int32_t v) { return static_cast<uint8_t>(v); }
// The low sixteen bits, as a two-byte field keeps it.
inline int16_t Mot(int32_t v) { return static_cast<int16_t>(v); }
// Held at the nearest 16-bit limit (the measurement boxes have no length limit).
int16_t Sature16(int64_t v);
// A decimal held as a 4-byte real; beyond the float range, the largest float.
float Reel4(double x);
// A body measurement as stored: the value held as a 4-byte real, taken as metres
// below 2.0 when `metres` (x100, the product held as a 4-byte real), then rounded
// half to even.
int16_t MesureCorps(double lu, bool metres);

// The page-2 readings of a box's text; a box is empty only when it holds no
// character at all (a space is read).
// A visual acuity box: 255 when empty, else the decimal number (0 for a text that
// is not one) rounded half to even, in the byte's low 8 bits. Never fails.
uint8_t AcuiteDe(const QString& texte);

// A count or a year: -1 when empty, else the whole number in 16 bits.
// Throws ErreurConv for a text that is not a whole number.
int16_t Entier16De(const QString& texte);

// Injections per day: 255 when empty, else the whole number's low 8 bits.
// Throws ErreurConv for a text that is not a whole number.
uint8_t OctetDe(const QString& texte);

QByteArray VersCp1252(const QString& texte);
QString DeCp1252(const char* octets, int n);
char CarCp1252(QChar c);
// A character the record's text can hold: in Windows-1252 and no control character.
bool TexteFichier(QChar c);
QChar DeCarCp1252(char c);

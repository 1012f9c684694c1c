#pragma once
// Number conversions as the entry pages read them, and the Windows-1252 text of
// the record file.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>

// A whole number could not be read from a text.
class ErreurConv : public std::runtime_error {
 public:
  explicit ErreurConv(const QString& texte);
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

// Leading spaces, an optional sign, then decimal digits or "$" and hexadecimal
// digits, nothing after; a 32-bit result. Anything else throws ErreurConv.
int32_t EntierDe(const QString& texte);
// The same reading; 0 when the text is not a whole number.
int32_t EntierOuZero(const QString& texte);
// Leading spaces, sign, digits with a point, optional exponent, nothing after;
// 0.0 for a text that is not a number.
double ReelDe(const QString& texte);
// To the nearest whole number, a half to the even neighbour.
int64_t ArrondiPair(double x);
// Held as a 4-byte real.
inline float Reel32(double x) { return static_cast<float>(x); }
// Fixed-point text with the given number of decimals, point as separator.
QString TexteReel(double x, int decimales);

QByteArray VersCp1252(const QString& texte);
QString DeCp1252(const char* octets, int n);
char CarCp1252(QChar c);
// A character the record's text can hold: in Windows-1252 and no control character.
bool TexteFichier(QChar c);
QChar DeCarCp1252(char c);

#pragma once
// How a stored value is compared with a decimal bound of the check tables.

#include <cstdint>
#include <optional>

// A bound written as in the tables, Decimal("0.78"), held exactly as
// mantisse / 10^decimales. Parsed at compile time.
struct Decimal {
  int64_t mantisse = 0;
  int decimales = 0;

  consteval Decimal(const char* s) {
    bool negatif = false;
    if (*s == '-') {
      negatif = true;
      ++s;
    }
    bool point = false;
    int chiffres = 0;
    for (; *s; ++s) {
      if (*s == '.' && !point) {
        point = true;
      } else if (*s >= '0' && *s <= '9') {
        mantisse = mantisse * 10 + (*s - '0');
        if (point) ++decimales;
        ++chiffres;
      } else {
        throw "not a decimal";  // a compile error
      }
    }
    // 15 digits keep the mantissa exact in a double; 12 decimals keep the scaled
    // float exact (24 bits of the float + 28 bits of 5^12).
    if (chiffres == 0 || chiffres > 15 || decimales > 12) throw "bound out of reach";
    if (negatif) mantisse = -mantisse;
  }
};

// x below / above the decimal, exactly (no rounding of the bound).
bool Sous(float x, const Decimal& d);
bool Sur(float x, const Decimal& d);

// a..b, both bounds accepted.
struct Plage {
  Decimal bas, haut;
};
// Outside a..b: below a or above b.
inline bool Hors(float x, const Plage& p) { return Sous(x, p.bas) || Sur(x, p.haut); }

// The range of a laboratory value: fixed, or chosen by the unit code of its row
// (3 the first unit, 4 the second; any other code: no range test).
class Bornes {
 public:
  Bornes() = default;                                 // no test
  Bornes(Plage fixe) : code3_(fixe), code4_(fixe) {}  // NOLINT: reads as a table cell
  Bornes(int ligne, Plage code3, Plage code4) : ligne_(ligne), code3_(code3), code4_(code4) {}

  int Ligne() const { return ligne_; }
  // The range to apply under `code`, the unit code of the row (ignored when fixed).
  std::optional<Plage> Pour(int code) const;

 private:
  int ligne_ = 0;  // 0: not unit-dependent
  std::optional<Plage> code3_, code4_;
};

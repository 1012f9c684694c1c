#include "regles/Plages.h"

namespace {
constexpr double Puissance10(int n) {
  double p = 1.0;
  for (int i = 0; i < n; ++i) p *= 10.0;
  return p;
}

// x * 10^decimales - mantisse, computed exactly: a float has 24 significant bits and
// 10^k = 2^k * 5^k with 5^k on at most 28 bits for k <= 12, so the product fits the
// 53 bits of a double; the mantissa (at most 15 digits) is exact too.
int Compare(float x, const Decimal& d) {
  const double gauche = static_cast<double>(x) * Puissance10(d.decimales);
  const double droite = static_cast<double>(d.mantisse);
  return gauche < droite ? -1 : gauche > droite ? 1 : 0;
}
}  // namespace

bool Sous(float x, const Decimal& d) { return Compare(x, d) < 0; }
bool Sur(float x, const Decimal& d) { return Compare(x, d) > 0; }

std::optional<Plage> Bornes::Pour(int code) const {
  if (ligne_ == 0) return code3_;
  if (code == 3) return code3_;
  if (code == 4) return code4_;
  return std::nullopt;
}

#include "regles/Arrondi.h"

#include <cmath>
#include <limits>

int64_t ArrondiPair(double x) {
  if (!std::isfinite(x)) return 0;
  double r = std::nearbyint(x);  // the default rounding mode: half to even
  if (r >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (r <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(r);
}

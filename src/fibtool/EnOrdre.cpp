#include "fibtool/EnOrdre.h"

#include <malloc.h>

unsigned OuvriersPour(long blocs) {
  const long coeurs = std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::clamp(std::min(coeurs, blocs), 1L, 16L));
}

void GardeMemoire() {
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

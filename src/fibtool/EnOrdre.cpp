#include "fibtool/EnOrdre.h"

#include <malloc.h>
#include <sched.h>

unsigned OuvriersPour(long blocs) {
  // The cores this process may run on (a CPU set narrows them), else all.
  cpu_set_t permis;
  long coeurs = sched_getaffinity(0, sizeof permis, &permis) == 0
                    ? CPU_COUNT(&permis)
                    : static_cast<long>(std::thread::hardware_concurrency());
  coeurs = std::max(coeurs, 1L);
  // The texts go out through one writer: eight workers make them faster than it
  // writes them, and more only add their threads, their memory and their contention
  // with its writes (both commands are slower with fifteen).
  return static_cast<unsigned>(std::clamp(std::min(coeurs, blocs), 1L, MaxOuvriers));
}

void GardeMemoire() {
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

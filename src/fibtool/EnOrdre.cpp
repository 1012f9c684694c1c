#include "fibtool/EnOrdre.h"

#include <malloc.h>
#include <sched.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>

unsigned OuvriersPour(long blocs) {
  // The cores this process may run on (a CPU set narrows them), else all.
  cpu_set_t permis;
  long coeurs = sched_getaffinity(0, sizeof permis, &permis) == 0
                    ? CPU_COUNT(&permis)
                    : static_cast<long>(std::thread::hardware_concurrency());
  coeurs = std::max(coeurs, 1L);
  return static_cast<unsigned>(std::clamp(std::min(coeurs, blocs), 1L, 16L));
}

void GardeMemoire() {
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  // Heaps grown by large steps: each growth stops every thread's page faults.
  // One heap for every thread: what a worker frees serves the next, and the heap
  // grows less often (each growth stops every thread's page faults).
  mallopt(M_ARENA_MAX, 1);
}

bool EcritTextes(std::FILE* sortie, std::span<const std::string* const> textes) {
  const int fd = fileno(sortie);
  if (fd < 0 || std::fflush(sortie) != 0) {
    for (const std::string* t : textes)
      if (std::fwrite(t->data(), 1, t->size(), sortie) != t->size()) return false;
    return true;
  }
  std::vector<iovec> v;
  for (const std::string* t : textes)
    if (!t->empty()) v.push_back({const_cast<char*>(t->data()), t->size()});
  for (std::size_t i = 0; i < v.size();) {
    const ssize_t n =
        ::writev(fd, v.data() + i, static_cast<int>(std::min<std::size_t>(v.size() - i, IOV_MAX)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // What went out: the texts written whole, then the part of the next one.
    auto reste = static_cast<std::size_t>(n);
    while (i < v.size() && reste >= v[i].iov_len) reste -= v[i++].iov_len;
    if (reste > 0) {
      v[i].iov_base = static_cast<char*>(v[i].iov_base) + reste;
      v[i].iov_len -= reste;
    }
  }
  return true;
}

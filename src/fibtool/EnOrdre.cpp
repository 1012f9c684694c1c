#include "fibtool/EnOrdre.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <malloc.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/uio.h>
#include <unistd.h>

#include <climits>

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
  // The heaps grow by large steps: each step changes the address map too.
  mallopt(M_TOP_PAD, 64 << 20);
}

Ecrivain::Ecrivain(std::FILE* flux) : flux_(flux) {
  if (std::fflush(flux_) != 0) {
    raison_ = errno ? errno : EIO;
    return;
  }
  fd_ = fileno(flux_);
  if (fd_ < 0) return;
  // Room is reserved in a regular file written at its position (not appended to), on
  // a disk: in memory the reservation would cost what the write's own pages do.
  struct stat st;
  struct statfs fs;
  const int drapeaux = fcntl(fd_, F_GETFL);
  if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || drapeaux < 0 || (drapeaux & O_APPEND) ||
      fstatfs(fd_, &fs) != 0 || fs.f_type == TMPFS_MAGIC || fs.f_type == RAMFS_MAGIC)
    return;
  position_ = lseek(fd_, 0, SEEK_CUR);
  reserve_ = position_ >= 0;
}

bool Ecrivain::Ecrit(std::span<const std::string* const> textes) {
  if (raison_) return false;
  if (fd_ < 0) {
    for (const std::string* t : textes)
      if (std::fwrite(t->data(), 1, t->size(), flux_) != t->size()) {
        raison_ = errno ? errno : EIO;
        return false;
      }
    return true;
  }
  std::vector<iovec> morceaux;
  morceaux.reserve(textes.size());
  long long total = 0;
  for (const std::string* t : textes)
    if (!t->empty()) {
      morceaux.push_back({const_cast<char*>(t->data()), t->size()});
      total += static_cast<long long>(t->size());
    }
  if (reserve_ && total > 0 && fallocate(fd_, FALLOC_FL_KEEP_SIZE, position_, total) != 0 &&
      errno != ENOSPC && errno != EDQUOT && errno != EINTR)
    reserve_ = false;  // a file system that cannot: plain writes
  // A write may take fewer bytes than given: the rest goes again from where it stopped.
  iovec* m = morceaux.data();
  std::size_t reste = morceaux.size();
  while (reste > 0) {
    const ssize_t n = writev(fd_, m, static_cast<int>(std::min<std::size_t>(reste, IOV_MAX)));
    if (n < 0) {
      if (errno == EINTR) continue;
      raison_ = errno;
      return false;
    }
    if (n == 0) {
      raison_ = EIO;
      return false;
    }
    position_ += n;
    for (auto k = static_cast<std::size_t>(n); k > 0;) {
      if (k >= m->iov_len) {
        k -= m->iov_len;
        ++m;
        --reste;
      } else {
        m->iov_base = static_cast<char*>(m->iov_base) + k;
        m->iov_len -= k;
        k = 0;
      }
    }
  }
  return true;
}

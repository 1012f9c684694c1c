/*
 * Builds a file under a provisional name and swaps it in with a rename. Bytes pass from Ecrit
 * through a memory buffer to the descriptor, and Installe drains the rest, flushes, optionally
 * reads back, and renames. Without a completed Installe the destructor discards the provisional
 * file. Failures leave as exceptions, and the hook can raise one ahead of a step.
 */
#include "store/Neuf.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
constexpr std::size_t Bloc = 96 * 1024;

[[noreturn]] void Echec(int e) { throw std::system_error(e, std::generic_category()); }

// A system call, unless the hook fails it first.
template <class F>
void Appel(const FichierNeuf::Crochet& crochet, FichierNeuf::Etape e, F&& appel) {
  if (crochet) crochet(e);
  // errno is read straight after the call, before anything else can change it.
  if (!appel()) Echec(errno);
}
}  // namespace

FichierNeuf::FichierNeuf(const fs::path& nom, Crochet crochet, Controle controle)
    : nom_(nom),
      provisoire_(nom),
      crochet_(std::move(crochet)),
      relecture_(controle == Controle::Relecture) {
  // Same folder, hence same file system, which rename requires.
  provisoire_ += ".nouveau";
  Avant(Etape::Creation);
  ::unlink(provisoire_.c_str());  // left by a write that was cut short
  // O_EXCL makes the open fail if something has reappeared under the name since the unlink.
  fd_ = ::open(provisoire_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) Echec(errno);
}

FichierNeuf::~FichierNeuf() {
  if (fd_ >= 0) ::close(fd_);
  if (!installe_) ::unlink(provisoire_.c_str());
}

void FichierNeuf::Ecrit(const void* octets, std::size_t n) {
  Avant(Etape::Ecriture);
  const auto* o = static_cast<const unsigned char*>(octets);
  tampon_.insert(tampon_.end(), o, o + n);
  if (relecture_) ecrits_.insert(ecrits_.end(), o, o + n);
  // The buffer may exceed Bloc by one call: with pieces of 64 KiB the first is held, and the
  // second brings 128 KiB, written at once.
  if (tampon_.size() >= Bloc) Vide();
}

void FichierNeuf::Vide() {
  std::size_t fait = 0;
  while (fait < tampon_.size()) {
    const ssize_t n = ::write(fd_, tampon_.data() + fait, tampon_.size() - fait);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Echec(n < 0 ? errno : ENOSPC);
    fait += static_cast<std::size_t>(n);
  }
  tampon_.clear();
}

void FichierNeuf::Installe(const std::function<void()>& avantRenommage) {
  Vide();
  Appel(crochet_, Etape::Synchro, [&] { return ::fsync(fd_) == 0; });
  // What the disk gives back, not what the cache kept of the writes.
  if (relecture_) ::posix_fadvise(fd_, 0, 0, POSIX_FADV_DONTNEED);
  const int fd = fd_;
  // Given up before close, so that the destructor does not close the same number again when close
  // fails.
  fd_ = -1;
  if (::close(fd) != 0) Echec(errno);
  if (relecture_) Relit();
  if (avantRenommage) avantRenommage();
  Appel(crochet_, Etape::Renommage,
        [&] { return ::rename(provisoire_.c_str(), nom_.c_str()) == 0; });
  // Set before the folder is flushed: if that flush throws, the new file already has its name and
  // stays.
  installe_ = true;
  SynchroniseDossier(DossierDe(nom_), crochet_);
}

void FichierNeuf::Relit() {
  Avant(Etape::Relecture);
  std::vector<unsigned char> lu;
  // One byte more than was written, so that a longer file shows.
  if (!LitDuDisque(provisoire_, lu, ecrits_.size() + 1)) Echec(errno);
  if (lu != ecrits_) throw Difference();
}

void FichierNeuf::SynchroniseDossier(const fs::path& dossier, const Crochet& crochet) {
  int fd = -1;
  Appel(crochet, Etape::Ouverture, [&] {
    fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd >= 0;
  });
  struct Fermeture {
    int fd;
    ~Fermeture() { ::close(fd); }
  } fermeture{fd};
  // A file system that cannot flush a folder (EINVAL) has nothing more to flush.
  Appel(crochet, Etape::Synchro, [&] { return ::fsync(fd) == 0 || errno == EINVAL; });
}

bool LitDuDisque(const fs::path& nom, std::vector<unsigned char>& o, std::size_t plafond) {
  o.clear();
  const int fd = ::open(nom.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  // Allocates the whole limit at once, then trims to what was read. A longer file is cut without
  // notice, which is why Relit asks for one byte more.
  o.resize(plafond);
  std::size_t lu = 0;
  while (lu < plafond) {
    const ssize_t n = ::read(fd, o.data() + lu, plafond - lu);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      errno = e;
      return false;
    }
    if (n == 0) break;
    lu += static_cast<std::size_t>(n);
  }
  ::close(fd);
  o.resize(lu);
  return true;
}

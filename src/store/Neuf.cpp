#include "store/Neuf.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
constexpr std::size_t Bloc = 96 * 1024;

[[noreturn]] void Echec(int e) { throw std::system_error(e, std::generic_category()); }
}  // namespace

FichierNeuf::FichierNeuf(const fs::path& nom, Crochet crochet)
    : nom_(nom), provisoire_(nom), crochet_(std::move(crochet)) {
  provisoire_ += ".nouveau";
  Avant(Etape::Creation);
  ::unlink(provisoire_.c_str());  // left by a write that was cut short
  fd_ = ::open(provisoire_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) Echec(errno);
}

FichierNeuf::~FichierNeuf() {
  if (fd_ >= 0) ::close(fd_);
  if (!installe_) ::unlink(provisoire_.c_str());
}

template <class F>
void FichierNeuf::Appel(Etape e, F&& appel) {
  Avant(e);
  if (!appel()) Echec(errno);
}

void FichierNeuf::Ecrit(const void* octets, std::size_t n) {
  Avant(Etape::Ecriture);
  const auto* o = static_cast<const unsigned char*>(octets);
  tampon_.insert(tampon_.end(), o, o + n);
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

void FichierNeuf::Installe() {
  Vide();
  Appel(Etape::Synchro, [&] { return ::fsync(fd_) == 0; });
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Echec(errno);
  Appel(Etape::Renommage, [&] { return ::rename(provisoire_.c_str(), nom_.c_str()) == 0; });
  installe_ = true;
  SynchroniseDossier();
}

void FichierNeuf::SynchroniseDossier() {
  const fs::path dossier = nom_.has_parent_path() ? nom_.parent_path() : fs::path(".");
  int fd = -1;
  Appel(Etape::Ouverture, [&] {
    fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd >= 0;
  });
  struct Fermeture {
    int fd;
    ~Fermeture() { ::close(fd); }
  } fermeture{fd};
  // A file system that cannot flush a folder (EINVAL) has nothing more to flush.
  Appel(Etape::Synchro, [&] { return ::fsync(fd) == 0 || errno == EINVAL; });
}

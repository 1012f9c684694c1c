#include "store/FibFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
int CodeSysteme(int e) { return ErreurES::CodeSysteme(e); }
}  // namespace

constexpr long SlotsParLecture = 512;

FibFile::~FibFile() { Ferme(); }

void FibFile::Ferme() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  tampon_.clear();
}

bool FibFile::Tombe(int& compte) {
  if (compte <= 0) return false;
  return --compte == 0;
}

int FibFile::OuvreFib(const std::filesystem::path& nom) {
  Ferme();
  if (Tombe(panne_.ouverture)) return panne_.code;
  int fd = ::open(nom.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return CodeSysteme(errno);
  fd_ = fd;
  return 0;
}

void FibFile::CreeFib(const std::filesystem::path& nom) {
  Ferme();
  if (Tombe(panne_.creation)) throw ErreurES(panne_.code);
  int fd = ::open(nom.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw ErreurES(CodeSysteme(errno));
  fd_ = fd;
}

void FibFile::LitFib(long n) {
  if (fd_ < 0) throw ErreurES(103);
  if (Tombe(panne_.lecture)) throw ErreurES(panne_.code);
  if (n < 0) throw ErreurES(100);
  long dans = (n - premierSlot_) * 192;
  if (n < premierSlot_ || dans + 192 > static_cast<long>(tampon_.size())) {
    tampon_.resize(SlotsParLecture * 192);
    ssize_t lu = ::pread(fd_, tampon_.data(), tampon_.size(), static_cast<off_t>(n) * 192);
    if (lu < 0) {
      tampon_.clear();
      throw ErreurES(CodeSysteme(errno));
    }
    tampon_.resize(static_cast<std::size_t>(lu));
    premierSlot_ = n;
    dans = 0;
    if (tampon_.size() < 192) throw ErreurES(100);
  }
  cur_ = FibRec::DeOctets(tampon_.data() + dans);
}

void FibFile::EcritFib(long n) {
  if (fd_ < 0) throw ErreurES(103);
  if (Tombe(panne_.ecriture)) throw ErreurES(panne_.code);
  if (n < 0) throw ErreurES(100);
  tampon_.clear();
  const FibRec::Octets o = cur_.EnOctets();
  ssize_t ecrit = ::pwrite(fd_, o.data(), o.size(), static_cast<off_t>(n) * 192);
  if (ecrit < 0) throw ErreurES(CodeSysteme(errno));
  if (ecrit != static_cast<ssize_t>(o.size())) throw ErreurES(101);
}

void FibFile::FermeFib() {
  if (fd_ < 0) throw ErreurES(103);
  int fd = fd_;
  fd_ = -1;
  tampon_.clear();
  if (::close(fd) != 0) throw ErreurES(CodeSysteme(errno));
}

/*
 * Reads and writes 192-byte slots through one descriptor; LitFib serves scans from a read-ahead
 * buffer, which writes and truncations empty. OuvreFib or CreeFib must come first, or the slot
 * operations throw 103. FermeFib flushes pending writes and reports failures, while Ferme drops
 * everything silently. System errors leave as ErreurES codes, thrown except by OuvreFib, which
 * returns them.
 */
#include "store/FibFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int CodeSysteme(int e) { return ErreurES::CodeSysteme(e); }
}  // namespace

constexpr long SlotsParLecture = 512;

FibFile::~FibFile() { Ferme(); }

void FibFile::Ferme() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  aFlusher_ = false;
  tampon_.clear();
}

// Counts down to the failure: from 3, two calls return false, the third returns true and leaves 0,
// which disables the counter.
bool FibFile::Tombe(int& compte) {
  if (compte <= 0) return false;
  return --compte == 0;
}

bool FibFile::Tombe(int Panne::*genre, const char* op) {
  // Both counters step before either result is tested, so a fault due on one never holds back the
  // other.
  const bool etape = Tombe(panne_.etape);
  const bool propre = genre != nullptr && Tombe(panne_.*genre);
  if (etape || propre) tombee_ = op;
  return etape || propre;
}

bool FibFile::PanneEnAttente() const {
  return panne_.lecture > 0 || panne_.ecriture > 0 || panne_.creation > 0 || panne_.ouverture > 0 ||
         panne_.etape > 0;
}

void FibFile::Note(Evenement::Genre g, long slot, const FibRec::Octets* o) {
  if (!journal_) return;
  Evenement e{g, slot, {}};
  if (o) e.octets = *o;
  journal_->push_back(e);
}

int FibFile::OuvreFib(const std::filesystem::path& nom, bool lectureSeule) {
  Ferme();
  if (Tombe(&Panne::ouverture, "ouverture")) return panne_.code;
  int fd = ::open(nom.c_str(), (lectureSeule || lectureSeule_ ? O_RDONLY : O_RDWR) | O_CLOEXEC);
  if (fd < 0) return CodeSysteme(errno);
  fd_ = fd;
  return 0;
}

void FibFile::CreeFib(const std::filesystem::path& nom) {
  Ferme();
  if (lectureSeule_) throw ErreurES(ErreurES::LectureSeule);
  if (Tombe(&Panne::creation, "creation")) throw ErreurES(panne_.code);
  int fd = ::open(nom.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw ErreurES(CodeSysteme(errno));
  fd_ = fd;
  aFlusher_ = true;
  Note(Evenement::Creation);
}

// The header slot is counted and a partial last slot is not: 500 bytes give 2.
long FibFile::Slots() const { return static_cast<long>(Taille() / 192); }

std::uintmax_t FibFile::Taille() const {
  if (fd_ < 0) throw ErreurES(103);
  struct stat s {};
  if (::fstat(fd_, &s) != 0) throw ErreurES(CodeSysteme(errno));
  return static_cast<std::uintmax_t>(s.st_size);
}

void FibFile::Tronque(long slots) {
  if (fd_ < 0) throw ErreurES(103);
  if (Tombe(&Panne::ecriture, "ecriture")) throw ErreurES(panne_.code);
  tampon_.clear();
  if (::ftruncate(fd_, static_cast<off_t>(slots) * 192) != 0) throw ErreurES(CodeSysteme(errno));
  aFlusher_ = true;
  Synchronise();
}

void FibFile::LitFib(long n) {
  if (fd_ < 0) throw ErreurES(103);
  if (Tombe(&Panne::lecture, "lecture")) throw ErreurES(panne_.code);
  if (n < 0) throw ErreurES(100);
  long dans = (n - premierSlot_) * 192;
  // With slots 1 to 512 buffered, slot 513 gives dans 98304, the buffer's full size, so a new read
  // starts there. An empty buffer fails the same test.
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

void FibFile::LitSlots(long premier, long nombre, unsigned char* dest) const {
  if (fd_ < 0) throw ErreurES(103);
  if (premier < 0 || nombre < 0) throw ErreurES(100);
  std::size_t reste = static_cast<std::size_t>(nombre) * 192;
  auto position = static_cast<off_t>(premier) * 192;
  // pread may return less than asked, so the loop resumes where it stopped; 0 means the end of the
  // file. The position is passed explicitly, so threads share no file offset.
  while (reste > 0) {
    const ssize_t lu = ::pread(fd_, dest, reste, position);
    if (lu < 0 && errno == EINTR) continue;
    if (lu < 0) throw ErreurES(CodeSysteme(errno));
    if (lu == 0) throw ErreurES(100);
    dest += lu;
    position += lu;
    reste -= static_cast<std::size_t>(lu);
  }
}

void FibFile::EcritFib(long n) {
  if (fd_ < 0) throw ErreurES(103);
  if (lectureSeule_) throw ErreurES(ErreurES::LectureSeule);
  if (Tombe(&Panne::ecriture, "ecriture")) throw ErreurES(panne_.code);
  if (n < 0) throw ErreurES(100);
  // Emptied before the write, so that even a failed or partial one cannot leave old bytes for
  // LitFib to serve.
  tampon_.clear();
  const FibRec::Octets o = cur_.EnOctets();
  // Set before pwrite, so that FermeFib also flushes after a partial write.
  aFlusher_ = true;
  ssize_t ecrit = ::pwrite(fd_, o.data(), o.size(), static_cast<off_t>(n) * 192);
  if (ecrit < 0) throw ErreurES(CodeSysteme(errno));
  if (ecrit != static_cast<ssize_t>(o.size())) throw ErreurES(101);
  Note(Evenement::Ecriture, n, &o);
}

void FibFile::Synchronise() {
  if (fd_ < 0) throw ErreurES(103);
  if (Tombe(nullptr, "flush")) throw ErreurES(panne_.code);
  aFlusher_ = false;
  if (!durable_) return;
  if (::fdatasync(fd_) != 0) throw ErreurES(CodeSysteme(errno));
  Note(Evenement::Synchro);
}

void FibFile::FermeFib() {
  if (fd_ < 0) throw ErreurES(103);
  if (aFlusher_) {
    try {
      Synchronise();
    } catch (const ErreurES&) {
      Ferme();
      throw;
    }
  }
  // fd_ is cleared before closing, so a failure still leaves the object closed and the destructor
  // cannot close that descriptor number again.
  int fd = fd_;
  fd_ = -1;
  tampon_.clear();
  if (Tombe(nullptr, "fermeture")) {
    ::close(fd);
    throw ErreurES(panne_.code);
  }
  if (::close(fd) != 0) throw ErreurES(CodeSysteme(errno));
}

#include "store/Verrou.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/ErreurES.h"

namespace fs = std::filesystem;

namespace {
const char* const NomVerrou = "VIGIGLUCO.LCK";

// The whole file, write-locked by this open file description; false when another
// one holds it. A file system without such locks lets the program run.
bool Verrouille(int fd) {
  struct flock l {};
  l.l_type = F_WRLCK;
  l.l_whence = SEEK_SET;
  while (::fcntl(fd, F_OFD_SETLK, &l) != 0) {
    if (errno == EINTR) continue;
    return errno != EAGAIN && errno != EACCES;
  }
  return true;
}

// Whether some open file description holds a lock on the file open in fd.
bool Tenu(int fd) {
  struct flock l {};
  l.l_type = F_WRLCK;
  l.l_whence = SEEK_SET;
  if (::fcntl(fd, F_OFD_GETLK, &l) != 0) return false;
  return l.l_type != F_UNLCK;
}

std::string Champ(const std::string& texte, const std::string& cle) {
  const std::string debut = cle + "=";
  std::size_t p = 0;
  while (p < texte.size()) {
    std::size_t fin = texte.find('\n', p);
    if (fin == std::string::npos) fin = texte.size();
    if (texte.compare(p, debut.size(), debut) == 0)
      return texte.substr(p + debut.size(), fin - p - debut.size());
    p = fin + 1;
  }
  return {};
}

// What the holder wrote in its lock file; garbage gives empty fields.
Detenteur LitDetenteur(int fd) {
  char tampon[1024];
  const ssize_t n = ::pread(fd, tampon, sizeof tampon, 0);
  const std::string texte(tampon, n > 0 ? static_cast<std::size_t>(n) : 0);
  Detenteur d;
  d.machine = Champ(texte, "machine");
  d.depuis = Champ(texte, "depuis");
  d.pid = std::strtol(Champ(texte, "pid").c_str(), nullptr, 10);
  return d;
}

void Inscrit(int fd) {
  char machine[256] = {};
  ::gethostname(machine, sizeof machine - 1);
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&t, &tm);
  char depuis[32];
  std::strftime(depuis, sizeof depuis, "%Y-%m-%d %H:%M:%S", &tm);
  const std::string texte = std::string("machine=") + machine +
                            "\npid=" + std::to_string(::getpid()) + "\ndepuis=" + depuis + "\n";
  // Only informs the user of a second start: a failure here changes nothing.
  if (::ftruncate(fd, 0) != 0) return;
  [[maybe_unused]] const ssize_t n = ::pwrite(fd, texte.data(), texte.size(), 0);
}

// The lock file opened for writing, or -1 (errno set; ELOOP for anything that is
// not a plain file).
int OuvreVerrou(const fs::path& nom) {
  const int fd = ::open(nom.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  struct stat s {};
  if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) {
    ::close(fd);
    errno = ELOOP;
    return -1;
  }
  return fd;
}

bool MemeFichier(int fd, const fs::path& nom) {
  struct stat a {
  }, b{};
  return ::fstat(fd, &a) == 0 && ::lstat(nom.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

// A lock file's name taken by something else than a plain file: a link goes, an
// empty folder goes, anything else is moved aside (never deleted).
void Ecarte(const fs::path& nom) {
  struct stat s {};
  if (::lstat(nom.c_str(), &s) != 0) return;
  if (S_ISLNK(s.st_mode) || S_ISFIFO(s.st_mode) || S_ISSOCK(s.st_mode)) {
    ::unlink(nom.c_str());
    return;
  }
  if (S_ISDIR(s.st_mode) && ::rmdir(nom.c_str()) == 0) return;
  for (int n = 1; n < 1000; ++n) {
    fs::path autre = nom;
    autre += ".ancien-" + std::to_string(n);
    if (::access(autre.c_str(), F_OK) == 0) continue;
    ::rename(nom.c_str(), autre.c_str());
    return;
  }
}

// Holds a short lock on the folder itself while its lock file is looked at and
// mended, so that two starts never remove each other's file.
class GardeDossier {
 public:
  // Others hold it for a moment only; one stopped while holding it is waited for
  // two seconds at most.
  explicit GardeDossier(const fs::path& d)
      : fd_(::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    for (int essai = 0; fd_ >= 0 && essai < 200; ++essai) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR)) return;
      ::usleep(10000);
    }
  }
  ~GardeDossier() {
    if (fd_ >= 0) ::close(fd_);
  }
  GardeDossier(const GardeDossier&) = delete;
  GardeDossier& operator=(const GardeDossier&) = delete;

 private:
  int fd_;
};

}  // namespace

VerrouDossier::~VerrouDossier() {
  if (fd_ >= 0) ::close(fd_);
}

PriseVerrou PrendVerrou(const fs::path& dossier) {
  using Sur = VerrouDossier::Sur;
  auto tenu = [](int fd, Sur sur, const fs::path& fichier) {
    return PriseVerrou{std::unique_ptr<VerrouDossier>(new VerrouDossier(fd, sur, fichier)), {}};
  };
  const fs::path nom = dossier / NomVerrou;
  GardeDossier garde(dossier);
  for (int essai = 0; essai < 3; ++essai) {
    int fd = OuvreVerrou(nom);
    if (fd < 0 && (errno == ELOOP || errno == EISDIR || errno == ENXIO)) {
      Ecarte(nom);
      fd = OuvreVerrou(nom);
    }
    if (fd < 0) break;
    if (!Verrouille(fd)) {
      PriseVerrou p{nullptr, LitDetenteur(fd)};
      ::close(fd);
      return p;
    }
    if (!MemeFichier(fd, nom)) {  // replaced meanwhile: lock the one that has the name
      ::close(fd);
      continue;
    }
    Inscrit(fd);
    ::fchmod(fd, 0600);
    return tenu(fd, Sur::Fichier, nom);
  }
  // No lock file can be made: the folder is read-only, so FIB.DAT keeps its file.
  const fs::path fib = dossier / "FIB.DAT";
  const int fd = ::open(fib.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return tenu(-1, Sur::LectureSeule, {});
  if (!Verrouille(fd)) {
    ::close(fd);
    return {nullptr, {}};
  }
  return tenu(fd, Sur::Donnees, fib);
}

std::optional<Detenteur> DetenteurDe(const fs::path& dossier) {
  for (const char* nom : {NomVerrou, "FIB.DAT"}) {
    const fs::path chemin = dossier / nom;
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    std::optional<Detenteur> d;
    if (Tenu(fd)) d = nom == NomVerrou ? LitDetenteur(fd) : Detenteur{};
    ::close(fd);
    if (d) return d;
  }
  return std::nullopt;
}

bool CreeDossierDonnees(const fs::path& dossier) {
  fs::path fait;
  for (const fs::path& partie : fs::absolute(dossier).lexically_normal()) {
    fait /= partie;
    if (partie.empty() || fait == fait.root_path()) continue;
    if (::mkdir(fait.c_str(), 0700) == 0) {
      if (::chmod(fait.c_str(), 0700) != 0) return false;
    } else if (errno != EEXIST) {
      return false;
    }
  }
  struct stat s {};
  return ::stat(dossier.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

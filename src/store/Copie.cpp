#include "store/Copie.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "store/Donnees.h"
#include "store/ErreurES.h"
#include "store/Etat.h"
#include "store/FibFile.h"

namespace fs = std::filesystem;

bool Copieur::Tombe(int Panne::*genre) {
  int& compte = panne_.*genre;
  if (compte <= 0) return false;
  return --compte == 0;
}

bool Copieur::PanneEnAttente() const {
  return panne_.creation > 0 || panne_.ecriture > 0 || panne_.synchro > 0 || panne_.renommage > 0 ||
         panne_.ouverture > 0;
}

// A file being built beside its name; it takes the name only through Installe().
// Until then the file of that name is untouched, and the new one is removed on
// every way out.
class Copieur::Neuf {
 public:
  Neuf(Copieur& c, const fs::path& nom) : c_(c), nom_(nom), provisoire_(nom) {
    provisoire_ += ".nouveau";
    if (c_.Tombe(&Panne::creation)) throw ErreurES(103);
    ::unlink(provisoire_.c_str());  // left by a copy that was cut short
    fd_ = ::open(provisoire_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) throw ErreurES(103);
  }
  ~Neuf() {
    if (fd_ >= 0) ::close(fd_);
    if (!installe_) ::unlink(provisoire_.c_str());
  }
  Neuf(const Neuf&) = delete;
  Neuf& operator=(const Neuf&) = delete;

  void Ecrit(const FibRec& r) {
    if (c_.Tombe(&Panne::ecriture)) throw ErreurES(c_.panne_.code);
    const FibRec::Octets o = r.EnOctets();
    tampon_.insert(tampon_.end(), o.begin(), o.end());
    if (tampon_.size() >= Bloc) Vide();
  }

  // Flushes the file, renames it into place, then flushes its folder so that the
  // new name itself is on the disk.
  void Installe() {
    Vide();
    Appel(&Panne::synchro, [&] { return ::fsync(fd_) == 0; });
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw ErreurES(ErreurES::CodeSysteme(errno));
    Appel(&Panne::renommage, [&] { return ::rename(provisoire_.c_str(), nom_.c_str()) == 0; });
    installe_ = true;
    SynchroniseDossier();
  }

 private:
  static constexpr std::size_t Bloc = 512 * FibRec::Taille192;

  // A system call, unless the hook fails it first; a failure is an I/O error.
  template <class F>
  void Appel(int Panne::*genre, F&& appel) {
    if (c_.Tombe(genre)) throw ErreurES(c_.panne_.code);
    if (!appel()) throw ErreurES(ErreurES::CodeSysteme(errno));
  }

  void Vide() {
    std::size_t fait = 0;
    while (fait < tampon_.size()) {
      const ssize_t n = ::write(fd_, tampon_.data() + fait, tampon_.size() - fait);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw ErreurES(n < 0 ? ErreurES::CodeSysteme(errno) : 101);
      fait += static_cast<std::size_t>(n);
    }
    tampon_.clear();
  }

  void SynchroniseDossier() {
    const fs::path dossier = nom_.has_parent_path() ? nom_.parent_path() : fs::path(".");
    int fd = -1;
    Appel(&Panne::ouverture, [&] {
      fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      return fd >= 0;
    });
    struct Fermeture {
      int fd;
      ~Fermeture() { ::close(fd); }
    } fermeture{fd};
    // A file system that cannot flush a folder (EINVAL) has nothing more to flush.
    Appel(&Panne::synchro, [&] { return ::fsync(fd) == 0 || errno == EINVAL; });
  }

  Copieur& c_;
  fs::path nom_;
  fs::path provisoire_;
  int fd_ = -1;
  bool installe_ = false;
  std::vector<unsigned char> tampon_;
};

long Copieur::CopieFib(FibFile& source, FibRec& cur, const fs::path& cible,
                       const std::string& nomSource) {
  source.LitFib(0);
  const long n = cur.NumFib;
  // Slots 0..N as the front door reads them: a file lacking some is not copied.
  if (const Etendue f{source.Taille(), n}; !f.Lisible()) throw FichierIllisible(nomSource, f);
  Neuf neuf(*this, cible);
  neuf.Ecrit(cur);
  for (long s = 1; s <= n; ++s) {
    source.LitFib(s);
    neuf.Ecrit(cur);
  }
  neuf.Installe();
  return n;
}

void Copieur::CreeFib(const fs::path& cible, const FibRec& entete) {
  Neuf neuf(*this, cible);
  neuf.Ecrit(entete);
  neuf.Installe();
}

std::string NomFibCentre(uint16_t centre) { return "FIB" + std::to_string(centre) + ".DAT"; }

bool NumeroCentreValide(std::string_view numero) {
  if (numero.empty()) return false;
  for (char c : numero)
    if (c < '0' || c > '9') return false;
  return true;
}

namespace {
// The data file a command reads, through the one guard; one that cannot be
// opened is reported as its close, 103.
class Source : public AccesFib {
 public:
  Source(Etat& e, const std::string& nom) : AccesFib(e, nom) {
    if (!Ouvert()) Ferme();
  }
};
}  // namespace

void SauveDisquette(Etat& e) {
  Source fib(e, "FIB.DAT");
  e.Fichier.LitFib(0);
  e.FibCour = e.CurFib.NumFib;
  e.CtrCour = e.CurFib.NumCentre;
  const std::string nom = NomFibCentre(e.CtrCour);
  e.Copies.CopieFib(e.Fichier, e.CurFib, e.LecteurA / nom);
  e.Copies.CopieFib(e.Fichier, e.CurFib, e.Chemin(nom));
  fib.Ferme();
}

void MetDeCote(Etat& e) {
  Source fib(e, "FIB.DAT");
  e.Fichier.LitFib(0);
  const fs::path cible = e.Chemin(NomFibCentre(e.CurFib.NumCentre));
  e.FibCour = e.Copies.CopieFib(e.Fichier, e.CurFib, cible);
  // What lies past the records is no record: kept beside, since "FIB.DAT" may go.
  if (Etendue{e.Fichier.Taille(), e.FibCour}.Reste() > 0)
    GardeOctets(e.Chemin("FIB.DAT"), static_cast<std::uintmax_t>(e.FibCour + 1) * 192);
  fib.Ferme();
}

void NouveauFib(Etat& e) {
  e.CurFib = Initial();
  e.Copies.CreeFib(e.Chemin("FIB.DAT"), e.CurFib);
}

void ReprendCentre(Etat& e, const std::string& numero) {
  if (!NumeroCentreValide(numero)) throw ErreurES(103);
  Source garde(e, "FIB" + numero + ".DAT");
  e.FibCour = e.Copies.CopieFib(e.Fichier, e.CurFib, e.Chemin("FIB.DAT"), "FIB" + numero + ".DAT");
  garde.Ferme();
}

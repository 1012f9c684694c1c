#include "store/Copie.h"

#include <cerrno>
#include <ctime>
#include <optional>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/Donnees.h"
#include "store/ErreurES.h"
#include "store/Etat.h"
#include "store/FibFile.h"
#include "store/Sauvegardes.h"
#include "store/Neuf.h"

namespace fs = std::filesystem;

bool Copieur::Tombe(int Panne::*genre) {
  int& compte = panne_.*genre;
  if (compte <= 0) return false;
  return --compte == 0;
}

bool Copieur::PanneEnAttente() const {
  return panne_.creation > 0 || panne_.ecriture > 0 || panne_.synchro > 0 || panne_.renommage > 0 ||
         panne_.ouverture > 0 || panne_.relecture > 0;
}

// A copy being built beside its name (FichierNeuf, read back before it takes the
// name), its steps failed by the fault hook and its failures told as I/O codes.
class Copieur::Neuf {
 public:
  Neuf(Copieur& c, const fs::path& nom) : c_(c), nom_(nom) {
    if (c_.lectureSeule_) throw ErreurES(ErreurES::LectureSeule);
    try {
      f_.emplace(nom, Pannes(), FichierNeuf::Controle::Relecture);
    } catch (const std::system_error&) {
      throw ErreurES(103);
    }
  }

  void Ecrit(const FibRec& r) {
    const FibRec::Octets o = r.EnOctets();
    EnCodes([&] { f_->Ecrit(o.data(), o.size()); });
  }

  // With `range`, the earlier file of the name is set aside just before the rename.
  void Installe(Rangement* range) {
    EnCodes([&] {
      f_->Installe([&] {
        if (range) Range(*range);
      });
    });
  }

 private:
  using Etape = FichierNeuf::Etape;

  // The fault hook: each step fails as its counter of Panne says.
  FichierNeuf::Crochet Pannes() {
    return [this](Etape e) {
      switch (e) {
        case Etape::Creation:
          if (c_.Tombe(&Panne::creation)) throw ErreurES(103);
          return;
        case Etape::Relecture:
          if (c_.Tombe(&Panne::relecture)) throw Differente();
          return;
        case Etape::Ecriture: return Tombe(&Panne::ecriture);
        case Etape::Synchro: return Tombe(&Panne::synchro);
        case Etape::Renommage: return Tombe(&Panne::renommage);
        case Etape::Ouverture: return Tombe(&Panne::ouverture);
      }
    };
  }
  void Tombe(int Panne::*genre) {
    if (c_.Tombe(genre)) throw ErreurES(c_.panne_.code);
  }

  // A system call that fails is an I/O error.
  template <class F>
  void EnCodes(F&& pas) {
    try {
      pas();
    } catch (const std::system_error& e) {
      throw ErreurES(ErreurES::CodeSysteme(e.code().value()));
    } catch (const FichierNeuf::Difference&) {
      throw Differente();
    }
  }

  ErreurES Differente() const {
    return ErreurES(ErreurES::Relecture,
                    "La copie " + nom_.filename().string() + " relue dans « " + Dossier().string() +
                        " » diffère de ce qui a été écrit : elle est retirée, la copie "
                        "précédente reste en place");
  }

  // The earlier file of the name, when it holds records that are not the ones
  // about to be written, copied into "sauvegardes" under a name never used yet.
  void Range(Rangement& range) {
    std::vector<unsigned char> ancien;
    if (!LitDuDisque(nom_, ancien, static_cast<std::size_t>(1) << 26)) {
      // Nothing there, or a link planted at the name, which the rename replaces.
      if (errno == ENOENT || errno == ELOOP) return;
      throw ErreurES(ErreurES::CodeSysteme(errno));
    }
    if (ancien.size() <= FibRec::Taille192 || ancien == f_->Ecrits()) return;
    const fs::path dossier = Dossier() / "sauvegardes";
    if (::mkdir(dossier.c_str(), 0700) == 0) {
      ::chmod(dossier.c_str(), 0700);
    } else if (errno != EEXIST) {
      throw ErreurES(ErreurES::CodeSysteme(errno));
    }
    struct stat s {};
    if (::lstat(dossier.c_str(), &s) != 0 || !S_ISDIR(s.st_mode)) throw ErreurES(5);
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&t, &tm);
    char date[32];
    std::strftime(date, sizeof date, "-%Y%m%d-%H%M%S", &tm);
    const std::string base = nom_.stem().string() + date;
    for (int n = 1;; ++n) {
      std::string nom = base;
      if (n > 1) nom.append("-").append(std::to_string(n));
      const fs::path cible = dossier / nom.append(nom_.extension().string());
      const int fd =
          ::open(cible.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd < 0 && errno == EEXIST && n < 1000) continue;
      if (fd < 0) throw ErreurES(ErreurES::CodeSysteme(errno));
      struct Fermeture {
        int fd;
        ~Fermeture() { ::close(fd); }
      } fermeture{fd};
      ::fchmod(fd, 0600);
      std::size_t fait = 0;
      while (fait < ancien.size()) {
        const ssize_t w = ::write(fd, ancien.data() + fait, ancien.size() - fait);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
          const int code = w < 0 ? ErreurES::CodeSysteme(errno) : 101;
          ::unlink(cible.c_str());
          throw ErreurES(code);
        }
        fait += static_cast<std::size_t>(w);
      }
      if (::fsync(fd) != 0) {
        const int code = ErreurES::CodeSysteme(errno);
        ::unlink(cible.c_str());
        throw ErreurES(code);
      }
      FichierNeuf::SynchroniseDossier(dossier, Pannes());
      range.chemin = cible;
      range.fiches = FibRec::DeOctets(ancien.data()).NumFib;
      return;
    }
  }

  fs::path Dossier() const { return DossierDe(nom_); }

  Copieur& c_;
  fs::path nom_;
  std::optional<FichierNeuf> f_;
};

long Copieur::CopieFib(FibFile& source, FibRec& cur, const fs::path& cible,
                       const std::string& nomSource, Rangement* range) {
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
  neuf.Installe(range);
  return n;
}

void Copieur::CreeFib(const fs::path& cible, const FibRec& entete) {
  Neuf neuf(*this, cible);
  neuf.Ecrit(entete);
  neuf.Installe(nullptr);
}

std::string NomFibCentre(uint16_t centre) { return "FIB" + std::to_string(centre) + ".DAT"; }

bool NumeroCentreValide(std::string_view numero) {
  if (numero.empty()) return false;
  for (char c : numero)
    if (c < '0' || c > '9') return false;
  return true;
}

namespace {
// The data file a command reads, through the one guard, opened read-only; one
// that cannot be opened is reported as its close, 103.
class Source : public AccesFib {
 public:
  Source(Etat& e, const std::string& nom) : AccesFib(e, nom, AccesFib::Lecture) {
    if (!Ouvert()) Ferme();
  }
};
}  // namespace

BilanCopie SauveDisquette(Etat& e, const fs::path& lecteur) {
  Source fib(e, "FIB.DAT");
  e.Fichier.LitFib(0);
  e.FibCour = e.CurFib.NumFib;
  e.CtrCour = e.CurFib.NumCentre;
  BilanCopie bilan{NomFibCentre(e.CtrCour), 0, {}};
  // The disk's earlier copy is replaced (the latest is wanted there); the data
  // folder's is kept when it holds other records.
  bilan.fiches = e.Copies.CopieFib(e.Fichier, e.CurFib, lecteur / bilan.nom);
  e.Copies.CopieFib(e.Fichier, e.CurFib, e.Chemin(bilan.nom), "FIB.DAT", &bilan.ancien);
  fib.Ferme();
  return bilan;
}

BilanCopie SauveDisquette(Etat& e) { return SauveDisquette(e, e.LecteurA); }

BilanCopie MetDeCote(Etat& e) {
  Source fib(e, "FIB.DAT");
  e.Fichier.LitFib(0);
  BilanCopie bilan{NomFibCentre(e.CurFib.NumCentre), 0, {}};
  bilan.fiches = e.FibCour =
      e.Copies.CopieFib(e.Fichier, e.CurFib, e.Chemin(bilan.nom), "FIB.DAT", &bilan.ancien);
  // What lies past the records is no record: kept beside, since "FIB.DAT" may go.
  if (Etendue{e.Fichier.Taille(), e.FibCour}.Reste() > 0)
    GardeOctets(e.Chemin("FIB.DAT"), static_cast<std::uintmax_t>(e.FibCour + 1) * 192);
  fib.Ferme();
  return bilan;
}

void NouveauFib(Etat& e) {
  e.CurFib = Initial();
  AvantEcriture(e, e.Chemin("FIB.DAT"));
  e.Copies.CreeFib(e.Chemin("FIB.DAT"), e.CurFib);
}

void ReprendCentre(Etat& e, const std::string& numero) {
  if (!NumeroCentreValide(numero)) throw ErreurES(103);
  Source garde(e, "FIB" + numero + ".DAT");
  AvantEcriture(e, e.Chemin("FIB.DAT"));
  e.FibCour = e.Copies.CopieFib(e.Fichier, e.CurFib, e.Chemin("FIB.DAT"), "FIB" + numero + ".DAT");
  garde.Ferme();
}

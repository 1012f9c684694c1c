#include "store/Donnees.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "store/Etat.h"
#include "store/Journal.h"
#include "store/Sauvegardes.h"
#include "store/Neuf.h"

namespace fs = std::filesystem;

std::string Etendue::Defaut() const {
  if (!AEntete())
    return "ce n'est pas un fichier de fiches (taille " + std::to_string(taille) + " octets)";
  if (Slots() < compte)
    return "le fichier ne contient que " + std::to_string(Slots()) +
           (Slots() > 1 ? " fiches" : " fiche") + ", son en-tête en annonce " +
           std::to_string(compte);
  return {};
}

namespace {
int Systeme() { return ErreurES::CodeSysteme(errno); }

// Flushes the folder of `nom`, so that a new name in it is on the disk.
void SynchroniseDossier(const fs::path& nom) {
  try {
    FichierNeuf::SynchroniseDossier(DossierDe(nom));
  } catch (const std::system_error& e) {
    throw ErreurES(ErreurES::CodeSysteme(e.code().value()));
  }
}

}  // namespace

fs::path GardeOctets(const fs::path& nom, std::uintmax_t debut) {
  std::vector<unsigned char> octets;
  {
    const int fd = ::open(nom.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw ErreurES(Systeme());
    unsigned char bloc[4096];
    off_t a = static_cast<off_t>(debut);
    for (;;) {
      const ssize_t n = ::pread(fd, bloc, sizeof bloc, a);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        const int e = errno;
        ::close(fd);
        throw ErreurES(ErreurES::CodeSysteme(e));
      }
      if (n == 0) break;
      octets.insert(octets.end(), bloc, bloc + n);
      a += n;
    }
    ::close(fd);
  }
  for (int k = 1;; ++k) {
    fs::path cible = nom;
    cible += k == 1 ? std::string(".reste") : ".reste" + std::to_string(k);
    const int fd =
        ::open(cible.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) throw ErreurES(Systeme());
    std::size_t fait = 0;
    int e = 0;
    while (fait < octets.size() && e == 0) {
      const ssize_t n = ::write(fd, octets.data() + fait, octets.size() - fait);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) e = n < 0 ? errno : ENOSPC;
      else fait += static_cast<std::size_t>(n);
    }
    if (e == 0 && ::fsync(fd) != 0) e = errno;
    if (::close(fd) != 0 && e == 0) e = errno;
    if (e != 0) {
      ::unlink(cible.c_str());  // a part kept is no keeping: the file stays as it was
      throw ErreurES(ErreurES::CodeSysteme(e));
    }
    SynchroniseDossier(cible);
    return cible;
  }
}

Donnees::Donnees(Etat& e) : Donnees(e, e.NomFichier) {}

Donnees::Donnees(Etat& e, const std::string& nom, bool lectureSeule)
    : f_(e.Fichier),
      cur_(e.CurFib),
      etat_(&e),
      chemin_(e.Chemin(nom)),
      code_(f_.OuvreFib(chemin_, lectureSeule)) {}

void Donnees::AvantEcriture() {
  if (etat_ && Ouvert()) ::AvantEcriture(*etat_, chemin_);
}

Donnees::Donnees(FibFile& f, FibRec& cur, const fs::path& chemin, bool ecriture)
    : f_(f), cur_(cur), chemin_(chemin), code_(f_.OuvreFib(chemin, !ecriture)) {}

Etendue Donnees::EtendueLue() const { return {f_.Taille(), compte_}; }

void Donnees::ExigeLisible() const {
  if (const Etendue f = EtendueLue(); !f.Lisible()) throw FichierIllisible(Nom(), f);
}

long Donnees::LitEntete() {
  if (Ouvert()) {
    const Etendue f = EtendueLue();
    if (!f.AEntete()) throw FichierIllisible(Nom(), f);
    slots_ = f.Slots();
  }
  f_.LitFib(0);
  compte_ = cur_.NumFib;
  return compte_;
}

void Donnees::EcritEntete() {
  AvantEcriture();
  f_.EcritFib(0);
}

void Donnees::LitFiche(long n) {
  if (Ouvert() && n >= 1 && n > slots_) {
    if (const Etendue f = EtendueLue(); n > f.Slots()) {
      if (!f.Lisible() && n <= compte_) throw FichierIllisible(Nom(), f);
      throw ErreurES(100);
    }
  }
  f_.LitFib(n);
}

bool Donnees::LitFichesDirect(long premier, long dernier, FibRec* dest) const {
  if (!LectureDirecte() || premier < 1 || premier > dernier || dernier > slots_) return false;
  try {
    f_.LitSlots(premier, dernier - premier + 1, reinterpret_cast<unsigned char*>(dest));
    return true;
  } catch (const ErreurES&) {
    return false;
  }
}

void Donnees::LitFiches(long premier, long dernier, std::vector<FibRec>& fiches) {
  const std::size_t avant = fiches.size();
  if (Ouvert() && premier >= 1 && premier <= dernier && dernier <= slots_) {
    fiches.resize(avant + static_cast<std::size_t>(dernier - premier + 1));
    if (LitFichesDirect(premier, dernier, fiches.data() + avant)) return;
    fiches.resize(avant);
  }
  for (long n = premier; n <= dernier; ++n) {
    LitFiche(n);
    fiches.push_back(cur_);
  }
}

void Donnees::RecritFiche(long n) {
  if (Ouvert() && n >= 1 && n > EtendueLue().Slots()) throw ErreurES(100);  // never a hole
  AvantEcriture();
  f_.EcritFib(n);
}

std::optional<fs::path> Donnees::GardeReste(long compte) {
  const Etendue f{f_.Taille(), compte};
  if (f.Reste() == 0) return std::nullopt;
  AvantEcriture();
  fs::path gardee = GardeOctets(chemin_, static_cast<std::uintmax_t>(compte + 1) * 192);
  f_.Tronque(compte + 1);
  return gardee;
}

void PrepFib(Etat& e, const std::string& nom, bool litEntete) {
  Donnees d(e, nom, Donnees::Lecture);  // written only once created afresh
  const bool absent = d.Code() == 2;
  if (!absent && !d.Ouvert()) throw ErreurES(d.Code());
  // A creation stopped before its header was written leaves a file that holds no
  // record; what it holds is kept beside before it is created afresh.
  const std::uintmax_t taille = absent ? 0 : e.Fichier.Taille();
  if (absent || taille < FibRec::Taille192) {
    // A read-only folder keeps what it holds: the commands that read say what is missing.
    if (e.Fichier.EcritureInterdite()) return;
    if (taille > 0) GardeOctets(d.Chemin(), 0);
    e.Fichier.CreeFib(d.Chemin());
    e.CurFib = Initial();
    d.EcritEntete();
  } else if (litEntete) {
    d.LitEntete();
    e.CtrCour = e.CurFib.NumCentre;
    e.FibCour = e.CurFib.NumFib;
    e.FibSauve = e.FibCour;
  }
  d.Ferme();
}

Enregistrement EnregistreFiche(Etat& e, const std::optional<std::string>& date) {
  // The count is 16 bits: one more record would write a count of 0 and the next
  // would overwrite record 1.
  if (!e.FibExistante && e.FibCour >= FibMax)
    throw ErreurES(101, "Fichier plein : " + std::to_string(FibMax) + " fiches enregistrées");
  Enregistrement r;
  const FibRec avant = e.CurFib;
  const long fibCour = e.FibCour;
  bool journalisee = false;
  try {
    if (e.Fichier.EcritureInterdite()) throw ErreurES(ErreurES::LectureSeule);
    Donnees d(e);
    if (d.Ouvert()) {
      const bool journal = d.Nom() == "FIB.DAT";
      // The record as stored, for the journal's old values.
      std::optional<FibRec> stockee;
      if (journal && e.FibExistante) {
        d.LitFiche(e.FibCour);
        stockee = e.CurFib;
        e.CurFib = avant;
      }
      // A new record goes right after the records counted: never past a slot the
      // file lacks, never over bytes it holds.
      const Etendue f{e.Fichier.Taille(), e.FibCour};
      if (!e.FibExistante && !f.Lisible()) throw FichierIllisible(d.Nom(), f);
      AvantEcriture(e, d.Chemin());
      if (!e.FibExistante) {
        if (f.Reste() > 0) {
          r.octets = f.Reste();
          r.reste = d.GardeReste(e.FibCour);
        }
      }
      if (date) std::memcpy(e.CurFib.DateFib, date->data(), sizeof e.CurFib.DateFib);
      if (journal) {
        const long n = e.FibExistante ? e.FibCour : e.FibCour + 1;
        FibRec apres = e.CurFib;
        if (!e.FibExistante) apres.NumFib = static_cast<uint16_t>(n);
        try {
          AjouteAuJournal(e.Chemin(NomJournal),
                          EntreeFiche(n, stockee ? &*stockee : nullptr, apres),
                          e.Fichier.Durable());
        } catch (const ErreurES& x) {
          throw ErreurES(x.Code(), std::string(x.what()) + " ; la fiche n'est pas enregistrée");
        }
        journalisee = true;
      }
      if (e.FibExistante) {
        d.RecritFiche(e.FibCour);
      } else {
        AjouteFib(e);
      }
      r.stockee = true;
    }
    d.Ferme();  // flushes; 103 when the file could not be opened
  } catch (const ErreurES&) {
    if (!e.FibExistante) r.stockee = e.FibCour != fibCour;
    if (!r.stockee) e.CurFib = avant;
    r.erreur = std::current_exception();
    if (journalisee && !r.stockee) {
      // The entry says what was not stored; the mark says so at once.
      try {
        EntreeJournal marque = Evenement(NonEnregistree);
        marque.fiche = e.FibExistante ? e.FibCour : e.FibCour + 1;
        AjouteAuJournal(e.Chemin(NomJournal), marque, e.Fichier.Durable());
      } catch (const ErreurES&) {
        // The start's check marks it then.
      }
    }
  }
  return r;
}

void OuvreFiche(Etat& e, FibRec& entete) {
  try {
    Donnees d(e, e.NomFichier, Donnees::Lecture);
    if (d.Ouvert()) {
      d.LitEntete();
      entete = e.CurFib;
      d.LitFiche(e.FibCour);
    }
    d.Ferme();
  } catch (const ErreurES&) {
    // Nothing was opened: the count comes back, as when a record is left.
    e.FibCour = e.FibSauve;
    throw;
  }
}

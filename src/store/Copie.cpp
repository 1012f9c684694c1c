#include "store/Copie.h"

#include <optional>
#include <system_error>

#include "store/Donnees.h"
#include "store/ErreurES.h"
#include "store/Etat.h"
#include "store/FibFile.h"
#include "store/Neuf.h"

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

// A file being built beside its name (FichierNeuf), its failures told as run-time
// I/O errors: a create that fails is the close of a file never opened, 103.
class Copieur::Neuf {
 public:
  Neuf(Copieur& c, const fs::path& nom) : c_(c) {
    try {
      f_.emplace(nom, [this](FichierNeuf::Etape e) { Tombe(e); });
    } catch (const std::system_error&) {
      throw ErreurES(103);
    }
  }

  void Ecrit(const FibRec& r) {
    const FibRec::Octets o = r.EnOctets();
    Systeme([&] { f_->Ecrit(o.data(), o.size()); });
  }
  void Installe() {
    Systeme([&] { f_->Installe(); });
  }

 private:
  void Tombe(FichierNeuf::Etape e) {
    static constexpr int Panne::*Genres[] = {&Panne::creation, &Panne::ecriture, &Panne::synchro,
                                             &Panne::renommage, &Panne::ouverture};
    if (!c_.Tombe(Genres[static_cast<int>(e)])) return;
    throw ErreurES(e == FichierNeuf::Etape::Creation ? 103 : c_.panne_.code);
  }
  template <class F>
  static void Systeme(F&& appel) {
    try {
      appel();
    } catch (const std::system_error& e) {
      throw ErreurES(ErreurES::CodeSysteme(e.code().value()));
    }
  }

  Copieur& c_;
  std::optional<FichierNeuf> f_;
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

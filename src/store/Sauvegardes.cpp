/*
 * Keeps dated copies of the data file in a folder beside it. AvantEcriture is the entry point
 * around a write: at most once a day for a given Etat it has FaitCopieDuJour prepare the folder,
 * copy the file whole, and prune the oldest copies. Copies go through FichierNeuf, so a name in
 * the folder appears only once its content is complete. System errors become ErreurES, which
 * AvantEcriture reports instead of passing on.
 */
#include "store/Sauvegardes.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/ErreurES.h"
#include "store/Etat.h"
#include "store/Neuf.h"

namespace fs = std::filesystem;

namespace {

std::string Heure(const char* format) {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&t, &tm);
  char texte[32];
  std::strftime(texte, sizeof texte, format, &tm);
  return texte;
}

// Reads errno itself, so it must directly follow the call that failed.
[[noreturn]] void Echec() { throw ErreurES(ErreurES::CodeSysteme(errno)); }

// A descriptor closed on every way out.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string AujourdHui() { return Heure("%Y-%m-%d"); }
std::string Maintenant() { return Heure("%Y-%m-%d %H:%M:%S"); }

// With the year first and zeros in month and day, sorting the names sorts the dates.
std::string NomCopieDuJour(const std::string& jour) { return "FIB-" + jour + ".DAT"; }

// Elague deletes only names of this shape, so other files in the folder survive it.
bool EstCopieDuJour(const std::string& nom) {
  static const std::string modele = "FIB-0000-00-00.DAT";
  if (nom.size() != modele.size()) return false;
  for (std::size_t i = 0; i < nom.size(); ++i) {
    const bool chiffre = nom[i] >= '0' && nom[i] <= '9';
    if (modele[i] == '0' ? !chiffre : nom[i] != modele[i]) return false;
  }
  return true;
}

void CopieEntiere(const fs::path& source, const fs::path& cible) {
  // Opened before the target is begun, so a missing source leaves no provisional file.
  Fd entree{::open(source.c_str(), O_RDONLY | O_CLOEXEC)};
  if (entree.fd < 0) Echec();
  try {
    FichierNeuf neuf(cible);
    char tampon[1 << 16];
    for (;;) {
      const ssize_t lu = ::read(entree.fd, tampon, sizeof tampon);
      if (lu < 0 && errno == EINTR) continue;
      if (lu < 0) Echec();
      if (lu == 0) break;
      neuf.Ecrit(tampon, static_cast<std::size_t>(lu));
    }
    neuf.Installe();
  } catch (const std::system_error& e) {
    throw ErreurES(ErreurES::CodeSysteme(e.code().value()));
  }
}

fs::path PrepareSauvegardes(const fs::path& donnees) {
  const fs::path dossier = donnees / DossierSauvegardes;
  // mkdir's mode is reduced by the umask, hence the chmod. A folder that already exists keeps the
  // mode it has.
  if (::mkdir(dossier.c_str(), 0700) == 0) {
    // Whatever the umask: the copies hold health data.
    if (::chmod(dossier.c_str(), 0700) != 0) Echec();
  } else if (errno != EEXIST) {
    Echec();
  }
  return dossier;
}

std::optional<fs::path> FaitCopieDuJour(const fs::path& donnees, const std::string& jour,
                                        int garder) {
  if (garder <= 0) return std::nullopt;
  const fs::path source = donnees / "FIB.DAT";
  if (::access(source.c_str(), F_OK) != 0) return std::nullopt;
  const std::string nom = NomCopieDuJour(jour);
  try {
    const fs::path dossier = PrepareSauvegardes(donnees);
    const fs::path cible = dossier / nom;
    // The first copy of the day wins; a later call does not replace it with newer content.
    if (::access(cible.c_str(), F_OK) == 0) return std::nullopt;
    CopieEntiere(source, cible);
    // Pruning comes after the copy, so a failed copy costs no older one.
    Elague(dossier, garder);
    return cible;
  } catch (const ErreurES& e) {
    throw ErreurES(e.Code(), std::string("La copie du jour ") + DossierSauvegardes + "/" + nom +
                                 " n'a pu être faite : " + e.what());
  }
}

void Elague(const fs::path& dossier, int garder) {
  std::vector<fs::path> copies;
  std::error_code ec;
  for (const fs::directory_entry& f : fs::directory_iterator(dossier, ec))
    if (EstCopieDuJour(f.path().filename().string()) && f.is_regular_file(ec))
      copies.push_back(f.path());
  if (ec) throw ErreurES(ErreurES::CodeSysteme(ec.value()));
  // The date in the name orders them.
  std::sort(copies.begin(), copies.end());
  const auto garde = static_cast<std::size_t>(std::max(garder, 0));
  // With 10 copies and 7 to keep, indexes 0 to 2, the oldest, are removed. Adding garde to i,
  // rather than subtracting it from the size, avoids unsigned wraparound when there are fewer
  // copies than that.
  for (std::size_t i = 0; i + garde < copies.size(); ++i)
    if (::unlink(copies[i].c_str()) != 0) Echec();
}

std::vector<fs::path> Sauvegardes(const fs::path& donnees) {
  std::vector<fs::path> liste;
  std::error_code ec;
  // A missing folder yields an empty list, not an error.
  for (const fs::directory_entry& f : fs::directory_iterator(donnees / DossierSauvegardes, ec))
    if (f.is_regular_file(ec)) liste.push_back(f.path());
  std::sort(liste.begin(), liste.end());
  return liste;
}

void AvantEcriture(Etat& e, const fs::path& fichier) {
  if (fichier.filename() != "FIB.DAT" || e.Sauvegardes <= 0) return;
  const std::string jour = AujourdHui();
  if (e.JourCopie == jour) return;
  e.JourCopie = jour;  // tried once a day: a failure is said once
  try {
    // A bare "FIB.DAT" has an empty parent path, so the current folder is used.
    FaitCopieDuJour(fichier.parent_path().empty() ? fs::path(".") : fichier.parent_path(), jour,
                    e.Sauvegardes);
  } catch (const ErreurES& x) {
    if (e.SignaleCopie) e.SignaleCopie(x.what());
  }
}

// fibtool sauvegardes: the copies kept in the folder "sauvegardes" of a data folder,
// each with its date, its centre and its number of records.

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>

#include "fibtool/Commandes.h"
#include "store/Donnees.h"
#include "store/Sauvegardes.h"

namespace fs = std::filesystem;

namespace {

bool Chiffres(const std::string& s, std::size_t debut, std::size_t n) {
  // A range running past the end is refused before any character is read, so callers may pass
  // fixed offsets for names of any length: "FIB-20" with 4, 4 needs 8 characters and has 6.
  if (debut + n > s.size()) return false;
  for (std::size_t i = debut; i < debut + n; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// "AAAA-MM-JJ HH:MM:SS" from a day "AAAA?MM?JJ" or "AAAAMMJJ" and "HHMMSS".
std::string Heure(const char* a, const char* m, const char* j, const char* hms) {
  char t[32];
  // The precisions cut each field out of a longer string, so the pointers may aim into the middle
  // of a name: "20240131-093005" comes out as "2024-01-31 09:30:05".
  std::snprintf(t, sizeof t, "%.4s-%.2s-%.2s %.2s:%.2s:%.2s", a, m, j, hms, hms + 2, hms + 4);
  return t;
}

// The date a copy's name gives: "FIB-AAAA-MM-JJ[-HHMMSS].DAT" or
// "FIB<centre>-AAAAMMJJ-HHMMSS.DAT"; empty for any other name.
std::string DateDuNom(const std::string& nom) {
  if (nom.size() < 4 || nom.compare(nom.size() - 4, 4, ".DAT") != 0) return {};
  const std::string tige = nom.substr(0, nom.size() - 4);
  // The order of the tests matters: each Chiffres call proves the name long enough for the
  // separator read just after it.
  if (tige.rfind("FIB-", 0) == 0 && Chiffres(tige, 4, 4) && tige[8] == '-' &&
      Chiffres(tige, 9, 2) && tige[11] == '-' && Chiffres(tige, 12, 2)) {
    const char* t = tige.c_str();
    if (tige.size() == 14) return tige.substr(4, 10);
    // At least 21 rather than exactly 21, so a numbered name such as "FIB-2024-01-31-093005-2"
    // still gives its date; what follows the seconds is ignored.
    if (tige.size() >= 21 && tige[14] == '-' && Chiffres(tige, 15, 6))
      return Heure(t + 4, t + 9, t + 12, t + 15);
    return {};
  }
  const std::size_t tiret = tige.find('-');
  // From the dash on, the name must hold 1 + 8 + 1 + 6 = 16 characters; what stands between "FIB"
  // and the dash is not checked.
  if (tige.rfind("FIB", 0) == 0 && tiret != std::string::npos && tige.size() == tiret + 16 &&
      Chiffres(tige, tiret + 1, 8) && tige[tiret + 9] == '-' && Chiffres(tige, tiret + 10, 6)) {
    const char* t = tige.c_str() + tiret + 1;
    return Heure(t, t + 4, t + 6, t + 9);
  }
  return {};
}

}  // namespace

int LanceSauvegardes(int argc, char** argv) {
  fs::path dossier = ".";
  for (int i = 0; i < argc; ++i) {
    // A final --donnees with no value falls through to the else and is refused as an unexpected
    // argument.
    if (std::strcmp(argv[i], "--donnees") == 0 && i + 1 < argc) dossier = argv[++i];
    else
      return MauvaisArguments("sauvegardes", std::string("argument inattendu « ") + argv[i] + " »");
  }
  std::string sortie;
  for (const fs::path& f : Sauvegardes(dossier)) {
    const std::string nom = f.filename().string();
    if (nom.size() > 8 && nom.compare(nom.size() - 8, 8, ".nouveau") == 0) continue;  // unfinished
    const std::string date = DateDuNom(nom);
    // Stays as it is when the file cannot be opened or is shorter than a header, so such a copy
    // still gets its line.
    std::string contenu = "illisible";
    if (const int fd = ::open(f.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
      unsigned char entete[FibRec::Taille192];
      struct stat s {};
      if (::pread(fd, entete, sizeof entete, 0) == static_cast<ssize_t>(sizeof entete) &&
          ::fstat(fd, &s) == 0) {
        const FibRec r = FibRec::DeOctets(entete);
        const Etendue e{static_cast<std::uintmax_t>(s.st_size), r.NumFib};
        contenu = "centre " + std::to_string(r.NumCentre) + "\t" + std::to_string(r.NumFib) +
                  (r.NumFib > 1 ? " fiches" : " fiche");
        // A copy found not Lisible keeps its centre and count; the reason is added after them.
        if (!e.Lisible()) contenu += " (" + e.Defaut() + ")";
      }
      ::close(fd);
    }
    // contenu brings a tab of its own when the header was read, so those lines have four columns
    // and "illisible" ones three.
    sortie.append(nom)
        .append("\t")
        .append(date.empty() ? "?" : date.c_str())
        .append("\t")
        .append(contenu)
        .append("\n");
  }
  return EcritSortie(sortie);
}

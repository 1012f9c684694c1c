// fibtool restaure: brings a copy back as FIB.DAT of a data folder. Refused while the
// program holds the folder; the file it replaces is kept first as a copy named with
// the time; the copy must be a readable data file of the same centre.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

#include "fibtool/Commandes.h"
#include "store/Donnees.h"
#include "store/Journal.h"
#include "store/Sauvegardes.h"
#include "store/Verrou.h"

namespace fs = std::filesystem;

namespace {

// The header of a data file readable as a whole, or false with the reason.
bool LitEntete(const fs::path& chemin, FibRec& entete, std::string& raison) {
  FibRec cur = Initial();
  FibFile f(cur);
  try {
    Donnees d(f, cur, chemin, false);
    if (!d.Ouvert()) throw ErreurES(d.Code());
    const Etendue e = d.EtendueLue();
    if (!e.AEntete()) {
      raison = e.Defaut();
      return false;
    }
    d.LitEntete();
    if (const Etendue l = d.EtendueLue(); !l.Lisible()) {
      raison = l.Defaut();
      return false;
    }
    entete = cur;
    d.Ferme();
  } catch (const ErreurES& e) {
    raison = e.what();
    return false;
  }
  return true;
}

// "sauvegardes/FIB-AAAA-MM-JJ-HHMMSS.DAT", never a name already taken.
fs::path NomGarde(const fs::path& sauvegardes) {
  const std::string quand = Maintenant();  // "AAAA-MM-JJ HH:MM:SS"
  const char* q = quand.c_str();
  for (int k = 1;; ++k) {
    char nom[64];
    if (k == 1)
      std::snprintf(nom, sizeof nom, "FIB-%.10s-%.2s%.2s%.2s.DAT", q, q + 11, q + 14, q + 17);
    else
      std::snprintf(nom, sizeof nom, "FIB-%.10s-%.2s%.2s%.2s-%d.DAT", q, q + 11, q + 14, q + 17, k);
    const fs::path p = sauvegardes / nom;
    if (::access(p.c_str(), F_OK) != 0) return p;
  }
}

std::string Fiches(long n) { return std::to_string(n) + (n > 1 ? " fiches" : " fiche"); }

}  // namespace

int LanceRestaure(int argc, char** argv) {
  fs::path dossier = ".";
  const char* copie = nullptr;
  bool autreCentre = false;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--donnees") == 0) {
      if (i + 1 >= argc) return MauvaisArguments("restaure", "--donnees attend un DOSSIER");
      dossier = argv[++i];
    } else if (std::strcmp(argv[i], "--autre-centre") == 0) {
      autreCentre = true;
    } else if (argv[i][0] == '-' || copie) {
      return MauvaisArguments("restaure", std::string("argument inattendu « ") + argv[i] + " »");
    } else {
      copie = argv[i];
    }
  }
  if (!copie) return MauvaisArguments("restaure", "il manque la COPIE");
  std::error_code ec;
  if (!fs::is_directory(dossier, ec)) {
    std::fprintf(stderr, "fibtool : %s : dossier de données introuvable\n", dossier.c_str());
    return 2;
  }
  // A copy named as `fibtool sauvegardes` lists it is found in the folder of the copies.
  fs::path source = copie;
  if (!fs::exists(source, ec) && !source.has_parent_path())
    source = dossier / DossierSauvegardes / source;

  // The program's own lock, held while the file is replaced: no program starts meanwhile.
  const auto verrou = VerrouPour("restaure", dossier, "avant de restaurer une copie");
  if (!verrou) return 2;
  FibRec lue;
  std::string raison;
  if (!LitEntete(source, lue, raison)) {
    std::fprintf(stderr, "fibtool restaure : %s : %s\n", source.c_str(), raison.c_str());
    return 2;
  }
  const fs::path fib = dossier / "FIB.DAT";
  const bool present = fs::exists(fib, ec);
  FibRec actuelle = Initial();
  if (present && LitEntete(fib, actuelle, raison) && !autreCentre &&
      actuelle.NumCentre != lue.NumCentre && (actuelle.NumCentre != 0 || actuelle.NumFib != 0)) {
    std::fprintf(stderr,
                 "fibtool restaure : la copie est du centre %u, FIB.DAT du centre %u ; "
                 "--autre-centre la restaure quand même\n",
                 static_cast<unsigned>(lue.NumCentre), static_cast<unsigned>(actuelle.NumCentre));
    return 2;
  }
  bool journalisee = false;
  try {
    // The journal first, as for a save: a journal that cannot be written stops it.
    fs::path garde;
    if (present) garde = NomGarde(PrepareSauvegardes(dossier));
    std::string quoi = "restauration de " + source.filename().string() + " (centre " +
                       std::to_string(lue.NumCentre) + ", " + Fiches(lue.NumFib) + ")";
    if (present)
      quoi.append(", FIB.DAT remplacé gardé sous ")
          .append(DossierSauvegardes)
          .append("/")
          .append(garde.filename().string());
    AjouteAuJournal(dossier / NomJournal, Evenement(quoi));
    journalisee = true;
    if (present) CopieEntiere(fib, garde);
    CopieEntiere(source, fib);
    std::printf("FIB.DAT restauré depuis %s : centre %u, %s\n", source.c_str(),
                static_cast<unsigned>(lue.NumCentre), Fiches(lue.NumFib).c_str());
    if (present) std::printf("L'ancien FIB.DAT est gardé sous %s\n", garde.c_str());
  } catch (const ErreurES& e) {
    std::fprintf(stderr, "fibtool restaure : %s ; FIB.DAT n'est pas remplacé\n", e.what());
    if (journalisee) {
      try {  // the entry says what was not done
        AjouteAuJournal(dossier / NomJournal,
                        Evenement("restauration non faite : " + std::string(e.what())));
      } catch (const ErreurES&) {
      }
    }
    return 2;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

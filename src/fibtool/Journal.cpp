// fibtool journal: who changed what, as the journal FIB.JNL of a data folder holds it.

#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "fibtool/Commandes.h"
#include "store/ErreurES.h"
#include "store/Journal.h"

namespace fs = std::filesystem;

int LanceJournal(int argc, char** argv) {
  const char* nom = nullptr;
  long fiche = 0;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--fiche") == 0) {
      if (i + 1 >= argc || !Nombre(argv[++i], 1, 65535, fiche))
        return MauvaisArguments("journal", "--fiche attend un numéro de fiche de 1 à 65535");
    } else if (argv[i][0] == '-' || nom) {
      return MauvaisArguments("journal", std::string("argument inattendu « ") + argv[i] + " »");
    } else {
      nom = argv[i];
    }
  }
  // A data folder names its journal; otherwise the journal itself is named.
  fs::path chemin = nom ? fs::path(nom) : fs::path(".");
  std::error_code ec;
  if (fs::is_directory(chemin, ec)) chemin /= NomJournal;
  if (!fs::is_regular_file(chemin, ec)) {
    std::fprintf(stderr, "fibtool : %s : aucun journal (fichier introuvable)\n",
                 chemin.string().c_str());
    return 2;
  }
  std::string sortie;
  try {
    for (const EntreeJournal& e : LitJournal(LitFichierJournal(chemin)))
      if (fiche == 0 || e.fiche == fiche) sortie += Texte(e);
  } catch (const ErreurES& e) {
    std::fprintf(stderr, "fibtool : %s : %s\n", chemin.string().c_str(), e.what());
    return 2;
  }
  return EcritSortie(sortie);
}

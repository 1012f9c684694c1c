/*
 * Walks the paths in order, remembering the first path met for each centre number, and stops at
 * the first file refused, so the files after it go unchecked.
 */
#include "fibtool/Regroupement.h"

#include <cstdio>
#include <unordered_map>

#include "fibtool/Fichier.h"

bool CentresDistincts(const std::vector<const char*>& chemins) {
  std::unordered_map<uint16_t, const char*> vus;
  for (const char* chemin : chemins) {
    FichierFiches f;
    if (!f.LitEnteteSeule(chemin)) return false;
    const uint16_t centre = f.Entete().NumCentre;
    if (centre == 0) {
      std::fprintf(stderr,
                   "fibtool : %s : fichier du centre 0, jamais identifié : il ne peut pas être "
                   "regroupé\n",
                   chemin);
      return false;
    }
    // emplace leaves an existing entry untouched, so on a repeat place->second is still the
    // earlier path and both names can be printed.
    if (auto [place, nouveau] = vus.emplace(centre, chemin); !nouveau) {
      std::fprintf(
          stderr,
          "fibtool : %s et %s : deux fichiers du même centre %u (il compterait deux fois)\n",
          place->second, chemin, static_cast<unsigned>(centre));
      return false;
    }
  }
  return true;
}

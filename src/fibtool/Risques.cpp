// fibtool risques FICHIER: each stored record as the walk through the risk
// profiles shows it, one line each in slot order: the slot, the number of factors,
// then the caption of each factor shown, tab-separated.

#include <cstdio>
#include <string>

#include "fibtool/Commandes.h"
#include "fibtool/Fichier.h"
#include "regles/Risques.h"

int LanceRisques(int argc, char** argv) {
  if (argc != 1 || argv[0][0] == '-')
    return MauvaisArguments("risques",
                            argc == 0 ? "il manque le FICHIER" : "un seul FICHIER, sans option");
  FichierFiches fichier;
  if (!fichier.Ouvre(argv[0])) return 2;
  std::string sortie;
  try {
    for (long n = 1; n <= fichier.Nombre(); ++n) {
      const auto tient = FacteursDe(fichier.Lit(n), QuelleQueSoitLUnite);
      sortie += std::to_string(n) + '\t' + std::to_string(tient.count());
      for (std::size_t i = 0; i < NombreFacteurs; ++i)
        if (tient[i]) (sortie += '\t') += Facteurs[i].texte;
      sortie += '\n';
    }
  } catch (const ErreurES& e) {
    std::fprintf(stderr, "fibtool : %s : %s\n", argv[0], e.what());
    return 2;
  }
  return EcritSortie(sortie);
}

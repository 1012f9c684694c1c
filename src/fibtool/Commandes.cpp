#include "fibtool/Commandes.h"

#include <array>

int LanceExport(int argc, char** argv);
int LanceRisques(int argc, char** argv);
int LanceSynthese(int argc, char** argv);

namespace {

int Version(int, char**) {
  std::puts("fibtool 1.0");
  return 0;
}

// One row per command, in the order --help lists them.
const std::array<Commande, 4> liste{{
    {"export", "les fiches en tableau : CSV, CSV pour tableur français, classeur XLSX", LanceExport},
    {"risques", "les facteurs de risques de chaque fiche, comme « RISQUES INDIVIDUELS »", LanceRisques},
    {"synthese", "les 264 lignes de la synthèse ([--type 0|1|2] [--annee AAAA])", LanceSynthese},
    {"version", "affiche la version de l'outil", Version},
}};

}  // namespace

std::span<const Commande> Commandes() { return liste; }

void AfficheAide(std::FILE* sortie) {
  std::fputs("Usage : fibtool COMMANDE [OPTIONS] FICHIER\n"
             "Applique les règles de VIGIGLUCO à un fichier de fiches (FIB.DAT).\n\n"
             "Commandes :\n",
             sortie);
  for (const Commande& c : Commandes()) std::fprintf(sortie, "  %-12s %s\n", c.nom, c.resume);
  std::fputs("\nfibtool --help : cette aide.\n", sortie);
}

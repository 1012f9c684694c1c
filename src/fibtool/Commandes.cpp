#include "fibtool/Commandes.h"

#include <array>

int Risques(int argc, char** argv);  // Risques.cpp

namespace {

int Version(int, char**) {
  std::puts("fibtool 1.0");
  return 0;
}

// One row per command, in the order --help lists them.
const std::array<Commande, 2> liste{{
    {"version", "affiche la version de l'outil", Version},
    {"risques", "les facteurs de risques de chaque fiche, comme « RISQUES INDIVIDUELS »", Risques},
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

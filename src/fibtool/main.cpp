// fibtool: the program's rules on a data file, from the command line.

#include <cstdio>
#include <cstring>

#include "fibtool/Commandes.h"
#include "fibtool/Lancement.h"

namespace {
bool Est(const char* argument, const char* option) { return std::strcmp(argument, option) == 0; }
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    AfficheAide(stderr);
    return 2;
  }
  if (Est(argv[1], "--help") || Est(argv[1], "-h")) {
    AfficheAide(stdout);
    return 0;
  }
  if (Est(argv[1], "--version")) {
    std::puts("fibtool " VIGI_VERSION);  // the project's version, as vigigluco says it
    return 0;
  }
  for (const Commande& c : Commandes()) {
    if (!Est(argv[1], c.nom)) continue;
    for (int i = 2; i < argc; ++i) {
      if (Est(argv[i], "--help") || Est(argv[i], "-h")) {
        AfficheAide(c, stdout);
        return 0;
      }
    }
    return LanceCommande(c.nom, argc - 2, argv + 2);
  }
  std::fprintf(stderr, "fibtool : commande inconnue « %s » (fibtool --help donne la liste)\n",
               argv[1]);
  return 2;
}

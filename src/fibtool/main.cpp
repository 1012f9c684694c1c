// fibtool: the program's rules on a data file, from the command line.

#include <cstdio>
#include <cstring>

#include "fibtool/Commandes.h"

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    AfficheAide(argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  for (const Commande& c : Commandes()) {
    if (std::strcmp(argv[1], c.nom) == 0) return c.lance(argc - 2, argv + 2);
  }
  std::fprintf(stderr, "fibtool : commande inconnue « %s » (fibtool --help donne la liste)\n", argv[1]);
  return 2;
}

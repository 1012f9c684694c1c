// The module of fibtool's commands that need Qt: its one entry, which the tool finds
// by name (Lancement.h).

#include <cstdio>
#include <cstring>

int LanceControle(int argc, char** argv);
int LanceExport(int argc, char** argv);
int LanceRapport(int argc, char** argv);

namespace {
struct Commande {
  const char* nom;
  int (*lance)(int argc, char** argv);
};
constexpr Commande Commandes[] = {
    {"controle", LanceControle},
    {"export", LanceExport},
    {"rapport", LanceRapport},
};
}  // namespace

extern "C" __attribute__((visibility("default"))) int LanceDansModule(const char* nom, int argc,
                                                                      char** argv) {
  for (const Commande& c : Commandes)
    if (std::strcmp(c.nom, nom) == 0) return c.lance(argc, argv);
  std::fprintf(stderr, "fibtool : la commande « %s » manque au module des commandes\n", nom);
  return 2;
}

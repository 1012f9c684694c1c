/*
 * Finds what runs a command from its name: a function of the tool, or the entry of a module loaded
 * on demand. LanceCommande searches Natifs first and leaves any other name to DansLeModule, while
 * export picks its side from its arguments. An entry given to ModuleLie is used before any loading
 * is tried.
 */
#include "fibtool/Lancement.h"

#include <cstring>

#include "fibtool/Chargement.h"
#include "fibtool/Export.h"

int LanceJournal(int argc, char** argv);
int LanceRestaure(int argc, char** argv);
int LanceRisques(int argc, char** argv);
int LanceSauvegardes(int argc, char** argv);
int LanceSynthese(int argc, char** argv);

namespace {

struct Natif {
  const char* nom;
  int (*lance)(int argc, char** argv);
};
// The export without labels, dictionary or workbook needs no Qt.
int Exporte(int argc, char** argv) {
  return ExportSansQt(argc, argv) ? LanceExportSansQt(argc, argv)
                                  : DansLeModule("export", argc, argv);
}

// The commands the tool runs itself; the others are the module's.
constexpr Natif Natifs[] = {
    {"export", Exporte},       {"journal", LanceJournal},         {"restaure", LanceRestaure},
    {"risques", LanceRisques}, {"sauvegardes", LanceSauvegardes}, {"synthese", LanceSynthese},
};

EntreeModule lie = nullptr;

EntreeModule Module() {
  if (lie) return lie;
  // Initialised at the first call that gets here and kept for the run, null included: after a
  // failed load, later commands get status 2 without another try.
  static const EntreeModule entree = [] {
    constexpr const char* quoi = "les commandes de l'outil";
    return reinterpret_cast<EntreeModule>(SymboleDe(
        ChargeModule("libfibcommandes.so", VIGI_COMMANDES_INSTALLE, quoi), NomEntreeModule, quoi));
  }();
  return entree;
}

}  // namespace

void ModuleLie(EntreeModule entree) { lie = entree; }

int DansLeModule(const char* nom, int argc, char** argv) {
  const EntreeModule entree = Module();
  return entree ? entree(nom, argc, argv) : 2;
}

int LanceCommande(const char* nom, int argc, char** argv) {
  for (const Natif& n : Natifs)
    if (std::strcmp(n.nom, nom) == 0) return n.lance(argc, argv);
  return DansLeModule(nom, argc, argv);
}

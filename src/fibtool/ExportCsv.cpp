// fibtool export as text tables without labels: plain C++, no Qt.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fibtool/Commandes.h"
#include "fibtool/EnOrdre.h"
#include "fibtool/Export.h"
#include "fibtool/Fichier.h"
#include "regles/Entete.h"

// Clears a first, so nothing of an earlier reading survives. Each refusal replaces the initial
// status 2 with what MauvaisArguments returns. Which options go together is checked only after the
// loop, so their order on the command line does not matter.
bool LitArgumentsExport(int argc, char** argv, ArgumentsExport& a, int& statut) {
  a = {};
  statut = 2;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--excel") == 0) {
      a.excel = true;
    } else if (std::strcmp(argv[i], "--unites-reference") == 0) {
      a.options.reference = true;
    } else if (std::strcmp(argv[i], "--libelles") == 0) {
      a.options.libelles = true;
    } else if (std::strcmp(argv[i], "--dictionnaire") == 0) {
      a.dictionnaire = true;
    } else if (std::strcmp(argv[i], "--xlsx") == 0) {
      if (i + 1 >= argc) {
        statut = MauvaisArguments("export", "il manque le nom du classeur après --xlsx");
        return false;
      }
      // Takes the next argument whatever it looks like, and steps over it so that the loop does
      // not read the workbook's name as the FICHIER.
      a.xlsx = argv[++i];
    } else if (argv[i][0] == '-' || a.fichier) {
      statut = MauvaisArguments("export", std::string("argument inattendu « ") + argv[i] + " »");
      return false;
    } else {
      a.fichier = argv[i];
    }
  }
  // Only the first reason that applies is said: with --excel, --xlsx and no file, the message is
  // about the missing FICHIER.
  const char* raison = !a.fichier                 ? "il manque le FICHIER"
                       : a.excel && a.xlsx        ? "--excel et --xlsx ne vont pas ensemble"
                       : a.dictionnaire && a.xlsx ? "--dictionnaire et --xlsx ne vont pas ensemble"
                                                  : nullptr;
  if (raison) {
    statut = MauvaisArguments("export", raison);
    return false;
  }
  statut = 0;
  return true;
}

// Looks at the raw arguments, so the path can be chosen before they are read. A wrong command line
// with none of the three options also gives true, and LanceExportSansQt then says what is wrong.
bool ExportSansQt(int argc, char** argv) {
  for (int i = 0; i < argc; ++i)
    if (std::strcmp(argv[i], "--libelles") == 0 || std::strcmp(argv[i], "--dictionnaire") == 0 ||
        std::strcmp(argv[i], "--xlsx") == 0)
      return false;
  return true;
}

int EcritTexte(FichierFiches& f, Dialecte d, const OptionsExport& o,
               const LibellesExport* libelles) {
  // Each worker copies the writer made once: its tables are built once.
  const ExportTexte modele(d, o, libelles);
  std::string entete;
  modele.Entete(entete);
  std::fwrite(entete.data(), 1, entete.size(), stdout);
  // Each worker its own writer (its reals' table fills as values come) and a buffer
  // of a few lines, appended to the block's text whenever it fills.
  constexpr std::size_t Tampon = 1 << 16;
  struct Outil {
    ExportTexte exp;
    std::vector<char> tampon;
  };
  const bool ecrit = TraiteEnOrdre(
      f, stdout,
      [&] {
        // The buffer is tested after each line, so a line can start as late as byte Tampon - 1.
        // The extra LigneMax bytes leave room for that line to end.
        return Outil{modele, std::vector<char>(Tampon + ExportTexte::LigneMax)};
      },
      [](Outil& t, long, long premier, std::span<const FibRec> fiches, std::string& texte) {
        // Room for the longest lines at once: only the bytes written are touched.
        texte.reserve(texte.size() + fiches.size() * t.exp.LigneMaxi());
        char* const debut = t.tampon.data();
        char* p = debut;
        for (std::size_t i = 0; i < fiches.size(); ++i) {
          // premier is the number of the block's first record: with premier 101, index 2 is
          // written as record 103.
          p = t.exp.Ligne(p, premier + static_cast<long>(i), fiches[i]);
          if (static_cast<std::size_t>(p - debut) >= Tampon) {
            texte.append(debut, p);
            p = debut;
          }
        }
        // What is left after the last flush, less than Tampon bytes, and nothing at all for an
        // empty block.
        texte.append(debut, p);
      });
  return FinSortie(ecrit);
}

int ExporteFichier(ArgumentsExport a, int (*ecrit)(FichierFiches& f, const ArgumentsExport& a)) {
  FichierFiches f;
  if (!f.Ouvre(a.fichier)) return 2;
  // Set before ecrit runs, because the writer is built from these options. a is this function's
  // own copy, so the caller's arguments keep their units.
  a.options.unites = UnitesDe(f.Entete());
  try {
    return ecrit(f, a);
  } catch (const ErreurES& e) {
    std::fprintf(stderr, "fibtool : %s : %s\n", a.fichier, e.what());
    return 2;
  }
}

int LanceExportSansQt(int argc, char** argv) {
  ArgumentsExport a;
  int statut;
  if (!LitArgumentsExport(argc, argv, a, statut)) return statut;
  if (!ExportSansQt(argc, argv))
    return MauvaisArguments("export",
                            "--libelles, --dictionnaire et --xlsx ne sont pas traités ici");
  return ExporteFichier(a, [](FichierFiches& f, const ArgumentsExport& a) {
    return EcritTexte(f, a.DialecteDemande(), a.options);
  });
}

// fibtool synthese: the 264 lines of the synthesis list of a data file.

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "fibtool/Commandes.h"
#include "fibtool/Fichier.h"
#include "regles/Synthese.h"

namespace {
int Usage(const std::string& raison) { return MauvaisArguments("synthese", raison); }
}  // namespace

int LanceSynthesePool(int argc, char** argv);

// The year of today's local date.
int16_t AnneeCourante() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  // 0 marks a failed clock or conversion; --annee cannot give it, since its range starts at 1.
  if (maintenant == static_cast<std::time_t>(-1) || !localtime_r(&maintenant, &local)) return 0;
  return static_cast<int16_t>(local.tm_year + 1900);
}

int LanceSynthese(int argc, char** argv) {
  // Looked for before anything is parsed, so --pool works at any position and the other command
  // receives the whole argument list, --pool included.
  for (int i = 0; i < argc; ++i)
    if (std::strcmp(argv[i], "--pool") == 0) return LanceSynthesePool(argc, argv);
  ParamSynthese p;
  // Set before the arguments are read, so that --annee replaces it.
  p.anCour = AnneeCourante();
  const char* chemin = nullptr;
  for (int i = 0; i < argc; ++i) {
    long v = 0;
    if (std::strcmp(argv[i], "--type") == 0) {
      // The ++i runs only when a value follows, because the bound is tested first; it also makes
      // the loop skip that value.
      if (i + 1 >= argc || !Nombre(argv[++i], 0, 2, v))
        return Usage("le type est 0 (tous), 1 ou 2");
      p.typeEval = static_cast<int>(v);
    } else if (std::strcmp(argv[i], "--annee") == 0) {
      if (i + 1 >= argc || !Nombre(argv[++i], 1, 9999, v)) return Usage("l'année s'écrit AAAA");
      p.anCour = static_cast<int16_t>(v);
    } else if (std::strcmp(argv[i], "--csv") == 0) {
      // Reached only without --pool, as the first loop has already handed over the other case.
      return Usage("--csv ne va qu'avec --pool");
    } else if (!chemin && argv[i][0] != '-') {
      chemin = argv[i];
    } else {
      return Usage(std::string("argument inattendu « ") + argv[i] + " »");
    }
  }
  if (!chemin) return Usage("fichier manquant");

  Decompte d(p);
  FibRec entete;
  if (!DecompteFichier(chemin, p, d, entete)) return 2;
  if (d.Nombre() == 0) return 0;  // nothing included: nothing to say

  std::string sortie;
  // Only an estimate to limit reallocations; longer lines still fit, as the string grows.
  sortie.reserve(NbLignes * 48);
  for (const std::string& l : d.Lignes(entete.NumCentre)) {
    sortie += l;
    sortie += '\n';
  }
  return EcritSortie(sortie);
}

#include "fibtool/Fichier.h"

#include <cstdio>
#include <system_error>

#include "regles/Entete.h"

bool FichierFiches::Ouvre(const std::filesystem::path& chemin, bool ecriture) {
  const std::string nom = chemin.string();
  std::error_code ec;
  const auto taille = std::filesystem::file_size(chemin, ec);
  if (ec) {
    std::fprintf(stderr, "fibtool : %s : fichier introuvable ou illisible\n", nom.c_str());
    return false;
  }
  if (taille < 192 || taille % 192 != 0) {
    std::fprintf(stderr, "fibtool : %s : ce n'est pas un fichier de fiches (taille %ju octets)\n",
                 nom.c_str(), static_cast<uintmax_t>(taille));
    return false;
  }
  try {
    if (int code = fichier_.OuvreFib(chemin, !ecriture); code != 0) throw ErreurES(code);
    fichier_.LitFib(0);
  } catch (const ErreurES& e) {
    std::fprintf(stderr, "fibtool : %s : %s\n", nom.c_str(), e.what());
    return false;
  }
  entete_ = cur_;
  const auto places = static_cast<long>(taille / 192) - 1;
  if (places < Nombre()) {
    std::fprintf(
        stderr,
        "fibtool : %s : le fichier ne contient que %ld fiche%s, son en-tête en annonce %ld\n",
        nom.c_str(), places, places > 1 ? "s" : "", Nombre());
    return false;
  }
  return true;
}

const FibRec& FichierFiches::Lit(long n) {
  fichier_.LitFib(n);
  return cur_;
}

void FichierFiches::Ecrit(long n, const FibRec& r) {
  cur_ = r;
  fichier_.EcritFib(n);
}

void FichierFiches::Termine() {
  fichier_.Synchronise();
  fichier_.FermeFib();
}

bool DecompteFichier(const std::filesystem::path& chemin, ParamSynthese p, Decompte& d,
                     FibRec& entete) {
  FichierFiches f;
  if (!f.Ouvre(chemin)) return false;
  const auto unites = UnitesDe(f.Entete());
  p.uniteChol = unites[4];
  p.uniteTrig = unites[6];
  d = Decompte(p);
  try {
    for (long n = 1; n <= f.Nombre(); ++n) d.Ajoute(f.Lit(n));
  } catch (const ErreurES& e) {
    std::fprintf(stderr, "fibtool : %s : %s\n", chemin.string().c_str(), e.what());
    return false;
  }
  entete = f.Entete();
  return true;
}

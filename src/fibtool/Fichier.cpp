#include "fibtool/Fichier.h"

#include <cstdio>
#include <system_error>


bool FichierFiches::Ouvre(const std::filesystem::path& chemin) {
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
    if (int code = fichier_.OuvreFib(chemin); code != 0) throw ErreurES(code);
    fichier_.LitFib(0);
  } catch (const ErreurES& e) {
    std::fprintf(stderr, "fibtool : %s : %s\n", nom.c_str(), e.what());
    return false;
  }
  entete_ = cur_;
  const auto slots = static_cast<long>(taille / 192) - 1;
  if (slots < Nombre()) {
    std::fprintf(stderr, "fibtool : %s : le fichier ne contient que %ld fiches, son en-tête en annonce %ld\n",
                 nom.c_str(), slots, Nombre());
    return false;
  }
  return true;
}

const FibRec& FichierFiches::Lit(long n) {
  fichier_.LitFib(n);
  return cur_;
}

// Any file through fibtool's commands, in the process: each ends with status 0
// on a data file (whole slots, as many as its header counts) and 2 with one line
// on any other, never a crash. (Run with -close_fd_mask=3: what the commands
// print is not looked at.)

#include <string>
#include <vector>

#include "Fuzz.h"
#include "fibtool/Commandes.h"

namespace {
int Lance(std::vector<std::string> args) {
  std::vector<char*> v;
  for (std::string& a : args) v.push_back(a.data());
  v.push_back(nullptr);
  for (const Commande& c : Commandes())
    if (args[0] == c.nom) return c.lance(int(args.size()) - 1, v.data() + 1);
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, std::size_t n) {
  if (n > 200 * 192) return 0;
  const std::string fichier = (fuzz::Dossier() / "FIB.DAT").string();
  const std::string classeur = (fuzz::Dossier() / "fiches.xlsx").string();
  fuzz::Ecrit(fichier, d, n);
  const bool donnees = n >= 192 && n % 192 == 0 && long(d[4] | d[5] << 8) <= long(n / 192) - 1;
  // Every command on the file alone, then with its options.
  std::vector<std::vector<std::string>> commandes;
  for (const Commande& c : Commandes())
    if (std::string(c.nom) != "version") commandes.push_back({c.nom, fichier});
  commandes.insert(
      commandes.end(),
      {
          {"synthese", "--type", "1", "--annee", "1998", fichier},
          {"synthese", "--type", "2", fichier},
          {"export", "--excel", fichier},
          {"export", "--xlsx", classeur, fichier},
          {"synthese", "--pool", fichier},
          {"synthese", "--pool", "--csv", "--type", "2", fichier, fichier},
          {"controle", "--ecrire", "--annee", "2026", fichier},  // last: it stores the states
      });
  for (const auto& c : commandes) {
    const int statut = Lance(c);
    PROMESSE(statut == (donnees ? 0 : 2));
  }
  return 0;
}

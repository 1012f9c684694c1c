// Any file through fibtool's commands, in the process: each ends with status 0
// on a data file (whole slots, as many as its header counts) and 2 with one line
// on any other, never a crash. (Run with -close_fd_mask=3: what the commands
// print is not looked at.)

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Fuzz.h"
#include "fibtool/Commandes.h"
#include "fibtool/Lancement.h"

extern "C" int LanceDansModule(const char* nom, int argc, char** argv);

namespace {
int Lance(std::vector<std::string> args) {
  std::vector<char*> v;
  for (std::string& a : args) v.push_back(a.data());
  v.push_back(nullptr);
  // The module's commands are linked in: no module is loaded.
  ModuleLie(LanceDansModule);
  return LanceCommande(args[0].c_str(), int(args.size()) - 1, v.data() + 1);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, std::size_t n) {
  if (n > 200 * 192) return 0;
  const std::string fichier = (fuzz::Dossier() / "FIB.DAT").string();
  const std::string classeur = (fuzz::Dossier() / "fiches.xlsx").string();
  fuzz::Ecrit(fichier, d, n);
  // A data file: a header, and every record it counts in a whole slot; bytes past
  // them belong to no record.
  const bool donnees = n >= 192 && long(d[4] | d[5] << 8) <= long(n / 192) - 1;
  // A pool takes files of identified centres only, one file per centre.
  const unsigned centre = n >= 4 ? d[2] | d[3] << 8 : 0;
  const bool groupe = donnees && centre != 0;
  // Every command on the file alone (the report needs a pool), then with its options.
  std::vector<std::pair<std::vector<std::string>, bool>> commandes;
  // The commands on a data folder are given one below.
  const std::set<std::string> dossiers = {"rapport", "journal", "restaure", "sauvegardes"};
  for (const Commande& c : Commandes())
    if (!dossiers.count(c.nom)) commandes.push_back({{c.nom, fichier}, donnees});
  // The file brought back into a folder of its own, emptied first: any data file
  // is restored (of whatever centre), anything else refused.
  const std::filesystem::path cible = fuzz::Dossier() / "restaure";
  std::error_code ec;
  std::filesystem::remove_all(cible, ec);
  // controle --ecrire on FIB.DAT appends to its journal: one run's line at a time.
  std::filesystem::remove(fuzz::Dossier() / "FIB.JNL", ec);
  std::filesystem::create_directory(cible, ec);
  const std::string dossier = cible.string();
  const std::string numero = std::to_string(centre ? centre : 1);
  commandes.insert(
      commandes.end(),
      {
          {{"synthese", "--type", "1", "--annee", "1998", fichier}, donnees},
          {{"synthese", "--type", "2", fichier}, donnees},
          {{"export", "--excel", fichier}, donnees},
          {{"export", "--unites-reference", "--libelles", fichier}, donnees},
          {{"export", "--dictionnaire", "--excel", fichier}, donnees},
          {{"export", "--xlsx", classeur, "--libelles", fichier}, donnees},
          {{"synthese", "--pool", fichier}, groupe},
          {{"synthese", "--pool", "--csv", "--excel", "--type", "2", fichier}, groupe},
          {{"synthese", "--pool", "--csv", fichier, fichier}, false},  // one centre twice
          {{"rapport", "--csv", "--centre", numero, "--pool", fichier}, groupe},
          {{"restaure", fichier, "--donnees", dossier}, donnees},
          {{"sauvegardes", "--donnees", dossier}, true},
          {{"journal", dossier}, donnees},  // the restore's line, or no journal
          {{"journal", fichier}, true},     // any text is read as a journal
          {{"controle", "--ecrire", "--annee", "2026", fichier}, donnees},  // last: it stores
      });
  for (const auto& [c, reussit] : commandes) {
    const int statut = Lance(c);
    PROMESSE(statut == (reussit ? 0 : 2));
  }
  return 0;
}

// Any file as FIB.DAT through the exchange copy and the centre change. A data
// file is copied slot for slot up to its count, on the removable disk and in the
// data folder; set aside and brought back it is the same file; a file shorter
// than its count gives the read-past-end error and leaves no copy at all.

#include <cstring>

#include "Fuzz.h"
#include "store/Copie.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, std::size_t n) {
  if (n > 128 * 192) return 0;
  static Etat etat;
  fuzz::RemetEtat(etat);
  const fs::path dossier = fuzz::Dossier();
  etat.LecteurA = dossier / "A";
  for (const auto& f : fs::directory_iterator(dossier)) fs::remove_all(f.path());
  fs::create_directories(etat.LecteurA);
  fuzz::Ecrit(etat.Chemin("FIB.DAT"), d, n);

  const long compte = n >= 6 ? long(d[4] | d[5] << 8) : -1;
  const uint16_t centre = n >= 4 ? uint16_t(d[2] | d[3] << 8) : 0;
  const bool entier = n >= 192 && std::size_t(compte + 1) * 192 <= n;
  const std::string nom = NomFibCentre(centre);
  const std::string attendu(reinterpret_cast<const char*>(d),
                            entier ? std::size_t(compte + 1) * 192 : 0);
  try {
    SauveDisquette(etat);
    PROMESSE(entier);
    PROMESSE(fuzz::Lit(etat.LecteurA / nom) == attendu);
    PROMESSE(fuzz::Lit(etat.Chemin(nom)) == attendu);
  } catch (const ErreurES& e) {
    PROMESSE(!entier);
    PROMESSE(e.Code() == 100);
    PROMESSE(!fs::exists(etat.LecteurA / nom) && !fs::exists(etat.Chemin(nom)));
  }
  PROMESSE(!etat.Fichier.Ouvert());
  PROMESSE(fuzz::Lit(etat.Chemin("FIB.DAT")) == std::string(reinterpret_cast<const char*>(d), n));
  if (!entier) return 0;

  fs::remove(etat.Chemin(nom));
  MetDeCote(etat);
  PROMESSE(etat.FibCour == compte);
  NouveauFib(etat);
  const auto blanc = Initial().EnOctets();
  PROMESSE(fuzz::Lit(etat.Chemin("FIB.DAT")) ==
           std::string(reinterpret_cast<const char*>(blanc.data()), 192));
  ReprendCentre(etat, std::to_string(centre));
  PROMESSE(etat.FibCour == compte);
  PROMESSE(fuzz::Lit(etat.Chemin("FIB.DAT")) == attendu);
  PROMESSE(!etat.Fichier.Ouvert());
  return 0;
}

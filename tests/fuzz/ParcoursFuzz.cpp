// Any file as a data file, read through the scan: it ends with every record read
// back byte for byte when the file holds as many nbSlots as its header counts, and
// with the read-past-end error at the first missing slot otherwise; the file is
// closed and unchanged afterwards.

#include <cstring>

#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, std::size_t n) {
  static Etat etat;
  fuzz::RemetEtat(etat);
  const auto chemin = etat.CheminCourant();
  fuzz::Ecrit(chemin, d, n);
  const long nbSlots = long(n / 192);

  long lus = 0, compte = -1;
  try {
    AccesFib acces(etat);
    PROMESSE(acces.Ouvert());
    etat.Fichier.LitFib(0);
    compte = etat.CurFib.NumFib;
    ParcoursFib(etat, compte, [&](long i) {
      PROMESSE(i == lus + 1);
      const auto o = etat.CurFib.EnOctets();
      PROMESSE(std::memcmp(o.data(), d + i * 192, 192) == 0);
      ++lus;
    });
    acces.Ferme();
    PROMESSE(compte < nbSlots);
  } catch (const ErreurES& e) {
    PROMESSE(e.Code() == 100);
    PROMESSE(nbSlots == 0 || (compte >= nbSlots && lus == nbSlots - 1));
  }
  PROMESSE(!etat.Fichier.Ouvert());
  const std::string apres = fuzz::Lit(chemin);
  PROMESSE(apres.size() == n && (n == 0 || std::memcmp(apres.data(), d, n) == 0));
  return 0;
}

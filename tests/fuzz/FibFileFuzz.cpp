// The file layer against a model: a file of whole or partial slots, then a run of
// reads, writes and flushes in any order. Each read gives what the model holds
// (the read-ahead never shows stale bytes), a read past the end is error 100, and
// the file afterwards is the model byte for byte.

#include <cstring>
#include <vector>

#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, std::size_t n) {
  if (n < 2) return 0;
  static FibRec cur = Initial();
  static FibFile fichier(cur);
  const auto chemin = fuzz::Dossier() / "FIB.DAT";

  // First byte: the file's length in bytes / 7 (partial slots included), its
  // bytes taken from the input, cycled.
  const std::size_t longueur = std::size_t(d[0]) * 7;
  std::vector<uint8_t> modele(longueur);
  for (std::size_t i = 0; i < longueur; ++i) modele[i] = d[1 + i % (n - 1)];
  fuzz::Ecrit(chemin, modele.data(), modele.size());

  PROMESSE(fichier.OuvreFib(chemin) == 0);
  PROMESSE(fichier.Slots() == long(longueur / 192));
  for (std::size_t k = 1; k + 1 < n; k += 2) {
    const uint8_t op = d[k] & 3;
    const long slot = d[k + 1] % 24;
    if (op == 0 || op == 1) {  // read
      const bool present = std::size_t(slot + 1) * 192 <= modele.size();
      try {
        fichier.LitFib(slot);
        PROMESSE(present);
        const auto o = cur.EnOctets();
        PROMESSE(std::memcmp(o.data(), modele.data() + slot * 192, 192) == 0);
      } catch (const ErreurES& e) {
        PROMESSE(!present);
        PROMESSE(e.Code() == 100);
      }
    } else if (op == 2) {  // write a record made from the input
      FibRec::Octets o{};
      for (std::size_t i = 0; i < o.size(); ++i) o[i] = uint8_t(d[(k + i) % n] ^ i);
      cur = FibRec::DeOctets(o.data());
      fichier.EcritFib(slot);
      if (modele.size() < std::size_t(slot + 1) * 192)
        modele.resize(std::size_t(slot + 1) * 192, 0);
      std::memcpy(modele.data() + slot * 192, o.data(), 192);
    } else {
      fichier.Synchronise();
    }
  }
  fichier.FermeFib();
  PROMESSE(!fichier.Ouvert());
  const std::string apres = fuzz::Lit(chemin);
  PROMESSE(apres.size() == modele.size());
  PROMESSE(modele.empty() || std::memcmp(apres.data(), modele.data(), modele.size()) == 0);
  return 0;
}

/*
 * Reads records through CurFib, the store's shared buffer, and puts back its former content when
 * done.
 */
#include "app/Lecture.h"

#include <algorithm>

#include "store/Etat.h"

namespace {
// CurFib as it was, whatever happens.
class GardeFiche {
 public:
  explicit GardeFiche(Etat& e) : e_(e), garde_(e.CurFib) {}
  ~GardeFiche() { e_.CurFib = garde_; }
  GardeFiche(const GardeFiche&) = delete;
  GardeFiche& operator=(const GardeFiche&) = delete;

 private:
  Etat& e_;
  FibRec garde_;
};
}  // namespace

std::vector<Resume> LitResumes(Etat& e, long nombre) {
  GardeFiche garde(e);
  std::vector<Resume> r;
  AccesFib acces(e);
  if (acces.Ouvert()) {
    // Slot 0 is the header, so a file of 11 slots yields at most 10.
    const long n = std::min(nombre, e.Fichier.Slots() - 1);
    r.reserve(static_cast<std::size_t>(std::max(n, 0L)));
    ParcoursFib(e, n, [&](long i) { r.push_back(ResumeDe(i, e.CurFib)); });
  }
  acces.Ferme();
  return r;
}

FibRec LitFiche(Etat& e, long n) {
  GardeFiche garde(e);
  AccesFib acces(e);
  if (acces.Ouvert()) e.Fichier.LitFib(n);
  acces.Ferme();
  // The returned copy is made before garde's destructor restores CurFib.
  return e.CurFib;
}

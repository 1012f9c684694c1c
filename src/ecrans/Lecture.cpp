#include "ecrans/Lecture.h"

#include <algorithm>

#include "store/Donnees.h"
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
  Donnees d(e);
  if (d.Ouvert()) {
    // The records counted and present in their slots: a file holding fewer than
    // its header counts still gives those it holds.
    const long n = std::min({nombre, d.LitEntete(), d.EtendueLue().Slots()});
    r.reserve(static_cast<std::size_t>(std::max(n, 0L)));
    for (long i = 1; i <= n; ++i) {
      d.LitFiche(i);
      r.push_back(ResumeDe(i, e.CurFib));
    }
  }
  d.Ferme();
  return r;
}

FibRec LitFiche(Etat& e, long n) {
  GardeFiche garde(e);
  Donnees d(e);
  if (d.Ouvert()) d.LitFiche(n);
  d.Ferme();
  return e.CurFib;
}

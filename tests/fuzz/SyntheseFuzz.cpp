// Any records through the synthesis and the class lists, the objectives cells,
// the histograms and the printout of the list: one table of classes serves all,
// so each result line's count is the number of records its class list holds, and
// counters of two halves of the records add up to those of the whole.

#include <array>
#include <cstring>
#include <vector>

#include "Fuzz.h"
#include "regles/Histogramme.h"
#include "regles/ImpressionSynthese.h"
#include "regles/Synthese.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, std::size_t n) {
  if (n < 4 || n > 4 + 64 * 192) return 0;
  const ParamSynthese p{d[0] % 3, int16_t(1990 + d[1] % 60), uint16_t(d[2] & 1 ? 4 : 3),
                        uint16_t(d[2] & 2 ? 4 : 3)};
  std::vector<FibRec> fiches;
  for (std::size_t o = 4; o + 192 <= n; o += 192) fiches.push_back(FibRec::DeOctets(d + o));

  Decompte tout(p), debut(p), fin(p);
  for (std::size_t i = 0; i < fiches.size(); ++i) {
    tout.Ajoute(fiches[i]);
    (i < fiches.size() / 2 ? debut : fin).Ajoute(fiches[i]);
  }
  debut += fin;
  PROMESSE(debut.Nombre() == tout.Nombre());
  for (int e = 0; e < 3; ++e) PROMESSE(debut.Etats(e) == tout.Etats(e));
  for (int b = 0; b < NbBlocs; ++b)
    for (int k = 0; k < NbClassesDe(b); ++k) PROMESSE(debut.Compte(b, k) == tout.Compte(b, k));

  // The class lists of each result line hold as many records as it counts.
  static const auto comptee = [] {
    std::array<std::array<bool, 32>, NbBlocs> c{};
    // Two lines list other records than they count: "Pas de taille" lists the
    // records without a waist measurement, "Autre" type also those of type 0.
    for (const Resultat& r : Resultats())
      c[r.bloc][r.classe] =
          r.libelle != "Pas de taille" &&
          !(r.titre.find("Type de Diab") != std::string::npos && r.libelle == "Autre");
    return c;
  }();
  for (int pos = 0; pos < NbLignes; ++pos) {
    if (RoleDe(pos) != Role::Resultat || pos == DerniereLigne) {
      PROMESSE(ClassesDe(pos, fiches.empty() ? Initial() : fiches[0], p) == 0);
      continue;
    }
    const int b = BlocDe(pos);
    PROMESSE(b >= 0 && b < NbBlocs);
    std::vector<uint32_t> listes(32, 0);
    for (const FibRec& r : fiches) {
      if (!Incluse(r, p.typeEval)) continue;
      const uint32_t bits = ClassesDe(pos, r, p);
      PROMESSE(NbClassesDe(b) >= 32 || (bits >> NbClassesDe(b)) == 0);
      for (int k = 0; k < 32; ++k)
        if (bits & (1u << k)) ++listes[k];
    }
    for (int k = 0; k < NbClassesDe(b) && k < 32; ++k) {
      if (!comptee[b][k]) continue;  // a class of the lists only
      if (listes[k] != tout.Compte(b, k))
        std::fprintf(stderr, "position %d, bloc %d, classe %d : listes %u, compte %u\n", pos, b, k,
                     listes[k], tout.Compte(b, k));
      PROMESSE(listes[k] == tout.Compte(b, k));
    }
    for (int k = 1; k <= 12; ++k) (void)EnteteListe(k, pos);
  }

  QStringList lignes;
  for (const std::string& l : tout.Lignes(uint16_t(d[3] | d[1] << 8)))
    lignes << QString::fromStdString(l);
  PROMESSE(lignes.size() == NbLignes);
  (void)tout.CellulesObjectifs();
  for (int b = 0; b < NbBlocs; ++b) (void)BarresDe(lignes, TitreDe(b));
  for (const QString& l : lignes) (void)BarreDe(l);
  (void)SyntheseImprimee(lignes, DerniereLigne);
  return 0;
}

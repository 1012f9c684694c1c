#pragma once
// The feedback report of one centre against a pool of centres: for each objective
// of the objectives screen and for the complete records, the centre's rate with its
// exact interval, the pool's rate, the centre's rank and its place in the funnel.

#include <QString>
#include <array>
#include <string>
#include <cstdint>
#include <vector>

#include "regles/Synthese.h"

// P(X >= c) and P(X <= c) for X ~ Binomial(n, p).
double QueueHaute(uint32_t c, uint32_t n, double p);
double QueueBasse(uint32_t c, uint32_t n, double p);

// The exact (Clopper-Pearson) interval of c successes among n > 0, at the given level.
struct Intervalle {
  double bas, haut;
};
Intervalle IntervalleExact(uint32_t c, uint32_t n, double niveau = 0.95);

// Where c of n falls among the limits around the rate p0.
enum class Position { Dessus998, Dessus95, Dessous998, Dessous95, Dans };
Position PositionEntonnoir(uint32_t c, uint32_t n, double p0);
QString TextePosition(Position p);  // "au-dessus 99,8 %", ...
// The funnel's limits at n: the least c above the upper limit (P(X >= c) < queue)
// and the greatest c below the lower one (P(X <= c) < queue; -1 when none).
struct Limites {
  long dessus, dessous;
};
Limites LimitesEntonnoir(uint32_t n, double p0, double queue);

// A rate as a whole fraction.
struct Taux {
  uint32_t c = 0, n = 0;
};
// 1 + the number of rates strictly nearer the ideal (0 or 100 %) than `taux`,
// counted exactly; rates with n = 0 take no part.
int Rang(const Taux& taux, const std::vector<Taux>& tous, bool idealZero);

// The ten rows of the report, in the objectives screen's order then the complete
// records: title, ideal and how its count is read from a synthesis.
struct ObjectifRapport {
  const char* titre;
  bool idealZero;  // the ideal is 0 % (else 100 %)
};
inline constexpr int NbObjectifsRapport = 10;
const ObjectifRapport& ObjectifDuRapport(int i);
// A centre's ten rows: count c and denominator n of each, read from its synthesis.
using TauxCentre = std::array<Taux, NbObjectifsRapport>;
TauxCentre TauxDe(const Decompte& d);

// A percentage with one decimal and a decimal comma: exact for c/n (a half up),
// rounded for any other real.
QString TexteTaux(const Taux& t);
QString TexteTaux(double pourcent);

// One row of a centre's report.
struct LigneRapport {
  const char* objectif;
  Taux centre;
  Intervalle ic{0, 0};  // when centre.n > 0
  Taux ensemble;        // all the pooled centres
  bool idealZero = false;
  int rang = 0;     // when centre.n > 0
  int centres = 0;  // the centres with n > 0
  Position position = Position::Dans;
};
// The report of centre `k` among the pooled centres.
std::vector<LigneRapport> LignesRapport(const std::vector<TauxCentre>& centres, std::size_t k);
// The report's table as CSV (semicolons, decimal commas), header line first.
std::string TableRapport(const std::vector<LigneRapport>& lignes);

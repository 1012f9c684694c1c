/*
 * Turns the counts of several centres into a comparative report. TauxDe reads one rate per
 * objective from a centre's Decompte; LignesRapport pools the centres and gives the chosen one its
 * interval, rank and funnel position; TableRapport writes the rows as semicolon-separated text.
 * The statistics rest on the two binomial tails, QueueHaute and QueueBasse, which are inverted
 * over p for the interval and searched over c for the funnel limits. A centre with n = 0 keeps its
 * row but is not evaluated.
 */
#include "regles/Rapport.h"

#include <QStringList>
#include <cmath>

namespace {

// The logarithm of P(X = k), X ~ Binomial(n, p), 0 < p < 1.
double LogMasse(uint32_t k, uint32_t n, double p) {
  // lgamma(n + 1) is the logarithm of n!, which itself overflows a double from 171! on. log1p
  // keeps the precision of 1 - p when p is small.
  return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) + k * std::log(p) +
         (n - k) * std::log1p(-p);
}

// P(X = k) summed from k = a outward, up to n (haut) or down to 0: the terms only
// shrink there when a lies beyond the mean, so the sum stops when they no longer count.
double SommeDepuis(uint32_t a, uint32_t n, double p, bool haut) {
  double terme = std::exp(LogMasse(a, n, p)), somme = 0;
  const double rapport = p / (1 - p);
  for (uint32_t k = a;;) {
    somme += terme;
    if (terme < somme * 1e-17) break;
    if (haut) {
      if (k == n) break;
      // Each term follows from its neighbour without a new lgamma: for n = 10 and p = 0.5, going
      // from k = 5 to 6 multiplies by 5/6.
      terme *= static_cast<double>(n - k) / (k + 1) * rapport;
      ++k;
    } else {
      if (k == 0) break;
      terme *= static_cast<double>(k) / (n - k + 1) / rapport;
      --k;
    }
  }
  // Accumulated rounding can carry the sum slightly above 1.
  return std::min(somme, 1.0);
}

}  // namespace

double QueueHaute(uint32_t c, uint32_t n, double p) {
  // Comes first because P(X >= 0) is 1 even for p = 0, and because c - 1 below would wrap around
  // for an unsigned 0.
  if (c == 0) return 1;
  if (c > n || p <= 0) return 0;
  if (p >= 1) return 1;
  // The sum runs away from the mean. With n = 10 and p = 0.5, c = 8 adds the terms 8, 9, 10, while
  // c = 3 takes 1 minus the terms 2, 1, 0.
  if (c > n * p) return SommeDepuis(c, n, p, true);
  return std::max(0.0, 1 - SommeDepuis(c - 1, n, p, false));
}

double QueueBasse(uint32_t c, uint32_t n, double p) {
  // Also keeps c + 1 within n in the last line.
  if (c >= n) return 1;
  if (p <= 0) return 1;
  if (p >= 1) return 0;
  if (c < n * p) return SommeDepuis(c, n, p, false);
  return std::max(0.0, 1 - SommeDepuis(c + 1, n, p, true));
}

namespace {
// The p where a monotone tail crosses `cible`, by halving (to the last bit of a double).
template <class F>
double Racine(F queue, double cible, bool croissante) {
  double bas = 0, haut = 1;
  for (int i = 0; i < 100 && haut - bas > 1e-15; ++i) {
    // The root stays between `bas` and `haut`. A rising tail still under `cible` has its root
    // further right, so `bas` moves up; for a falling tail `haut` moves down.
    const double milieu = (bas + haut) / 2;
    ((queue(milieu) < cible) == croissante ? bas : haut) = milieu;
  }
  return (bas + haut) / 2;
}
}  // namespace

Intervalle IntervalleExact(uint32_t c, uint32_t n, double niveau) {
  const double queue = (1 - niveau) / 2;
  Intervalle i{0, 1};
  // With c = 0 the upper tail is 1 for every p and there is no root to find, so the bound stays 0;
  // likewise the upper bound stays 1 when c = n.
  if (c > 0) i.bas = Racine([&](double p) { return QueueHaute(c, n, p); }, queue, true);
  if (c < n) i.haut = Racine([&](double p) { return QueueBasse(c, n, p); }, queue, false);
  return i;
}

Position PositionEntonnoir(uint32_t c, uint32_t n, double p0) {
  const double dessus = QueueHaute(c, n, p0), dessous = QueueBasse(c, n, p0);
  // The narrower threshold must be tested first, since a tail under 0.001 is also under 0.025.
  // These are one-sided: 0.025 on each side leaves 95 %.
  if (dessus < 0.001) return Position::Dessus998;
  if (dessus < 0.025) return Position::Dessus95;
  if (dessous < 0.001) return Position::Dessous998;
  if (dessous < 0.025) return Position::Dessous95;
  return Position::Dans;
}

QString TextePosition(Position p) {
  switch (p) {
    case Position::Dessus998: return QStringLiteral("au-dessus 99,8 %");
    case Position::Dessus95: return QStringLiteral("au-dessus 95 %");
    case Position::Dessous998: return QStringLiteral("au-dessous 99,8 %");
    case Position::Dessous95: return QStringLiteral("au-dessous 95 %");
    case Position::Dans: break;
  }
  return QStringLiteral("dans les limites");
}

Limites LimitesEntonnoir(uint32_t n, double p0, double queue) {
  // The tails are monotone in c: halve on each.
  long bas = 0, haut = static_cast<long>(n) + 1;  // P(X >= haut) < queue always holds
  while (bas < haut) {
    const long m = (bas + haut) / 2;
    // `haut` always meets the condition and everything below `bas` fails it, so they meet at the
    // smallest such c.
    if (QueueHaute(static_cast<uint32_t>(m), n, p0) < queue) haut = m;
    else bas = m + 1;
  }
  Limites l{bas, -1};
  bas = -1, haut = n;  // the greatest c with P(X <= c) < queue, -1 when none
  while (bas < haut) {
    // Rounded up because `bas` takes the value m: from 3 and 4, rounding down would give 3 for
    // ever. It also keeps m at 0 or more for the unsigned cast.
    const long m = (bas + haut + 1) / 2;
    if (QueueBasse(static_cast<uint32_t>(m), n, p0) < queue) bas = m;
    else haut = m - 1;
  }
  l.dessous = bas;
  return l;
}

int Rang(const Taux& taux, const std::vector<Taux>& tous, bool idealZero) {
  int rang = 1;
  for (const Taux& t : tous) {
    if (t.n == 0) continue;
    // t nearer the ideal: t.c / t.n above (below for an ideal of 0) taux.c / taux.n.
    const uint64_t lui = uint64_t{t.c} * taux.n, moi = uint64_t{taux.c} * t.n;
    rang += idealZero ? lui < moi : lui > moi;
  }
  return rang;
}

namespace {
// The rows: the objectives screen's titles, and the synthesis' class each reads.
struct Definition {
  ObjectifRapport objectif;
  int bloc, classe;  // -1: the complete records
  bool complement;   // c = n minus the class's count
};
constexpr Definition Definitions[NbObjectifsRapport] = {
    {{"FUMEUR", true}, 6, 1, false},
    {{"Tension < 140/90", false}, 1, 0, false},
    {{"CHOLESTEROL < 6.5", false}, 3, 0, false},
    {{"TRIGLYCERIDES < 1.8", false}, 4, 0, false},
    {{"HbA1C < 8", false}, 0, 1, false},
    {{"BMI < 25", false}, 2, 0, false},
    {{"MICROALBUMIN. surveillée", false}, 38, 11, true},
    {{"YEUX surveillés", false}, 18, 2, false},
    {{"PIEDS surveillés", false}, 18, 3, false},
    {{"Fiches complètes", false}, -1, 0, false},
};
}  // namespace

const ObjectifRapport& ObjectifDuRapport(int i) { return Definitions[i].objectif; }

TauxCentre TauxDe(const Decompte& d) {
  TauxCentre t;
  for (int i = 0; i < NbObjectifsRapport; ++i) {
    const Definition& def = Definitions[i];
    const uint32_t n = d.Nombre();
    uint32_t c = def.bloc < 0 ? d.Etats(0) : d.Compte(def.bloc, def.classe);
    // With 40 records and 12 in the class, c becomes 28.
    if (def.complement) c = n - c;
    t[i] = {c, n};
  }
  return t;
}

QString TexteTaux(const Taux& t) {
  return QString::fromStdString(TextePourcent(t.c, t.n)).replace(u'.', u',');
}

QString TexteTaux(double pourcent) {
  // Rounds to one decimal, a half away from zero: 12.25 gives "12,3".
  return QString::number(std::round(pourcent * 10) / 10, 'f', 1).replace(u'.', u',');
}

std::vector<LigneRapport> LignesRapport(const std::vector<TauxCentre>& centres, std::size_t k) {
  std::vector<LigneRapport> lignes;
  for (int i = 0; i < NbObjectifsRapport; ++i) {
    LigneRapport l;
    l.objectif = Definitions[i].objectif.titre;
    l.idealZero = Definitions[i].objectif.idealZero;
    // `k` must be a valid index of `centres`; it is not checked.
    l.centre = centres[k][i];
    std::vector<Taux> tous;
    for (const TauxCentre& c : centres) {
      tous.push_back(c[i]);
      l.ensemble.c += c[i].c;
      l.ensemble.n += c[i].n;
      l.centres += c[i].n > 0;
    }
    if (l.centre.n > 0) {
      l.ic = IntervalleExact(l.centre.c, l.centre.n);
      l.rang = Rang(l.centre, tous, l.idealZero);
      // The pooled n includes this centre's, so it cannot be 0 here.
      const double p0 = static_cast<double>(l.ensemble.c) / l.ensemble.n;
      l.position = PositionEntonnoir(l.centre.c, l.centre.n, p0);
    }
    lignes.push_back(l);
  }
  return lignes;
}

std::string TableRapport(const std::vector<LigneRapport>& lignes) {
  QString s = QStringLiteral(
      "objectif;c;n;taux;ic95_bas;ic95_haut;taux_ensemble;ideal;rang;centres;position\r\n");
  for (const LigneRapport& l : lignes) {
    const bool evalue = l.centre.n > 0;
    // The cells follow the header's order; a new column must be added in both places.
    const QStringList cellules = {
        QString::fromUtf8(l.objectif),
        QString::number(l.centre.c),
        QString::number(l.centre.n),
        evalue ? TexteTaux(l.centre) : QString(),
        evalue ? TexteTaux(100 * l.ic.bas) : QString(),
        evalue ? TexteTaux(100 * l.ic.haut) : QString(),
        l.ensemble.n > 0 ? TexteTaux(l.ensemble) : QString(),
        l.idealZero ? QStringLiteral("0,0") : QStringLiteral("100,0"),
        evalue ? QString::number(l.rang) : QString(),
        QString::number(l.centres),
        evalue ? TextePosition(l.position) : QStringLiteral("non évaluable"),
    };
    s += cellules.join(u';') + QStringLiteral("\r\n");
  }
  return s.toStdString();
}

/*
 * Recovers histogram bars from displayed text lines and picks their colours; BarresDe walks a
 * block and has BarreDe parse each line.
 */
#include "regles/Histogramme.h"

#include "regles/Conversions.h"

std::optional<Barre> BarreDe(const QString& ligne) {
  const qsizetype fin = ligne.indexOf(u'%');
  if (fin < 0) return std::nullopt;
  qsizetype debut = fin;
  while (debut > 0 && ligne[debut - 1] != u' ') --debut;
  const QString texte = ligne.mid(debut, fin - debut);
  return Barre{texte, static_cast<int>(ArrondiPair(ReelDe(texte)))};
}

std::vector<Barre> BarresDe(const QStringList& lignes, int titre) {
  std::vector<Barre> barres;
  // A line without "%" still gives a bar, of height 0, so bar positions stay in step with lines.
  for (qsizetype j = titre + 1; j < lignes.size() && lignes[j].size() > 10; ++j)
    barres.push_back(BarreDe(lignes[j]).value_or(Barre{QString(), 0}));
  return barres;
}

namespace {
// The remainder of a negative int is negative: bar 8 has 250 - 280 = -30, brought to 226.
int Modulo256(int v) { return ((v % 256) + 256) % 256; }
}  // namespace

Rgb CouleurBarre(int i) { return {Modulo256(250 - 35 * i), Modulo256(35 * i + 5), 10}; }

std::optional<Rgb> CouleurApercu(int rang, int i) {
  constexpr Rgb aqua{0, 255, 255}, orange{255, 159, 64}, rouge{255, 0, 0};
  switch (i) {
    case 1: return aqua;
    case 2: return orange;
    case 3: return rouge;
    case 4:
      if (rang == 0 || rang == 2) return rouge;
      [[fallthrough]];
    default: return std::nullopt;
  }
}

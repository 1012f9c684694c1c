/*
 * Lays list lines out in two columns over titled sheets; Titree starts each sheet and
 * SyntheseImprimee fills the last one.
 */
#include "regles/ImpressionSynthese.h"

#include <algorithm>

namespace {
constexpr int ParColonne = 51;
constexpr int ParFeuille = 102;

Feuille Titree(const QString& titre) {
  Police italique;
  italique.points = 12;
  italique.italique = true;
  Feuille f;
  f.textes.push_back({700, 150, Imprimable(titre), italique});
  return f;
}
}  // namespace

Document SyntheseImprimee(const QStringList& lignes, int derLigne) {
  const QString titre = lignes.value(0);
  Document doc{Titree(titre)};
  // An empty list gives -1, so the loop does not run and the title sheet remains.
  const int fin = std::min<qsizetype>(derLigne, lignes.size() - 1);
  int k = 0;  // lines on the current sheet
  for (int j = 2; j <= fin; ++j) {
    // The right column starts one line lower than the left one.
    const int x = k < ParColonne ? 200 : 1200;
    // The left column ends at k = 50, y 3050; k = 51 opens the right one at 300 + 55 * 1 = 355.
    const int y = 300 + 55 * (k < ParColonne ? k : k - (ParColonne - 1));
    doc.back().textes.push_back({x, y, Imprimable(lignes[j]), Police{}});
    if (++k == ParFeuille) {
      doc.push_back(Titree(titre));
      k = 0;
    }
  }
  return doc;
}

QString NomPdfSynthese(uint16_t centre) { return QStringLiteral("SYNTHESE%1.pdf").arg(centre); }

QString TitreSynthese(uint16_t centre) {
  return QStringLiteral("VIGIGLUCO Synthèse centre %1").arg(centre);
}

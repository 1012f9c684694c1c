// Any one record through the rules that read a record alone: its risk factors
// with every unit, the body-mass index, the printout of the record, the cells of
// the export; its checks with no texts as with its pages' texts.

#include <cmath>

#include "Fuzz.h"
#include "regles/Champs.h"
#include "regles/Controles.h"
#include "regles/Conversions.h"
#include "regles/ExportTable.h"
#include "regles/ImpressionFiche.h"
#include "regles/Risques.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, std::size_t n) {
  if (n < 192 + 7) return 0;
  const FibRec f = FibRec::DeOctets(d);
  std::array<uint16_t, 7> unites{};
  for (int r = 0; r < 7; ++r) unites[r] = d[192 + r] % 6;

  for (UniteCholesterol u : {QuelleQueSoitLUnite, UniteCholesterol(3), UniteCholesterol(4),
                             UniteCholesterol(unites[4])}) {
    const auto facteurs = FacteursDe(f, u);
    for (std::size_t i = 0; i < NombreFacteurs; ++i)
      PROMESSE(facteurs[i] == Facteurs[i].tient(f, u));
  }
  if (const auto imc = IndiceMasse(f)) PROMESSE(std::isfinite(*imc));
  const QString date = DeCp1252(reinterpret_cast<const char*>(d) + 6, 10);
  (void)FicheImprimee(f, date, unites);
  (void)NomPdfFiche(f);
  for (int r = 1; r <= 7; ++r) (void)UniteAffichee(r, unites[r - 1]);
  for (const Champ& c : ChampsFib()) (void)CelluleDe(c, f);

  const Contexte x{static_cast<int16_t>(1900 + d[192] % 200), unites};
  Textes1 t1 = TextesPage1(f);
  Textes2 t2 = TextesPage2(f);
  t1.gardees.toutes = t2.gardees.toutes = true;
  FibRec apres, apresPages;
  const auto vite = ConstatsFiche(f, x, &apres);
  const auto pages = ConstatsSaisie(f, t1, t2, x, &apresPages);
  PROMESSE(vite.size() == pages.size());
  for (std::size_t b = 0; b < vite.size(); ++b)
    PROMESSE(vite[b].constats.liste == pages[b].constats.liste &&
             vite[b].constats.echec.has_value() == pages[b].constats.echec.has_value());
  PROMESSE(apres == apresPages);
  return 0;
}

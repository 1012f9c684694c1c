// fibtool rapport: the feedback report of one centre (or of each) against the pool
// of centres, as a PDF or as the table of its objectives.

#include <QDate>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fibtool/Chargement.h"
#include "fibtool/Commandes.h"
#include "fibtool/Fichier.h"
#include "fibtool/Regroupement.h"
#include "fibtool/dessin/DessinRapport.h"
#include "regles/Rapport.h"

namespace {

int Usage(const std::string& raison) { return MauvaisArguments("rapport", raison); }

// numeros and taux run in parallel: index j is the j-th file read in both, and the index k of a
// centre relies on it.
struct Pool {
  std::vector<uint16_t> numeros;
  std::vector<TauxCentre> taux;
  uint32_t fiches = 0;
};

// Reads the files one by one, each into a fresh Decompte so that every centre keeps its own rates.
// False leaves the pool partly filled, and the caller must then drop it.
bool LitPool(const std::vector<const char*>& chemins, const ParamSynthese& p, Pool& pool) {
  if (!CentresDistincts(chemins)) return false;
  for (const char* chemin : chemins) {
    Decompte d(p);
    FibRec entete;
    if (!DecompteFichier(chemin, p, d, entete)) return false;
    pool.numeros.push_back(entete.NumCentre);
    pool.taux.push_back(TauxDe(d));
    pool.fiches += d.Nombre();
  }
  return true;
}

// The drawing module's function, or null (said on standard error).
FonctionDessin ChargeDessin() {
  // Loaded once for the run: with --tous, each centre's report reuses the same function. A null
  // result is kept too.
  static const FonctionDessin f = [] {
    constexpr const char* quoi = "le dessin du rapport";
    return reinterpret_cast<FonctionDessin>(SymboleDe(
        ChargeModule("libfibrapport.so", VIGI_DESSIN_INSTALLE, quoi), "DessineRapport", quoi));
  }();
  return f;
}

// Takes a fraction, not a percentage: 0.25 is passed on as 25.
QString Pourcent(double x) { return TexteTaux(100 * x) + QStringLiteral(" %"); }

// Every point of the funnel's limits for the n of the pool: computed once per
// objective, shared by the reports of every centre.
CourbeEntonnoir Courbe(const std::vector<TauxCentre>& taux, int i, double p0) {
  // Starts at 1 so that the curve has points, and no division by zero, even when no centre has a
  // record for this objective.
  uint32_t max = 1;
  for (const TauxCentre& t : taux) max = std::max(max, t[i].n);
  CourbeEntonnoir c;
  // Keeps the curve to a few hundred points at most. A max of 40 gives step 1 and every n up to
  // 41; a max of 1000 gives step 6 and 168 points, from 1 to 1003. Going on to max + pas makes the
  // last point pass the largest centre.
  const uint32_t pas = std::max<uint32_t>(1, max / 150);
  for (uint32_t n = 1; n <= max + pas; n += pas) {
    // The last argument is the share left in each tail: 0.025 twice leaves 95 %, 0.001 twice
    // leaves 99.8 %. The limits are divided by n below to be drawn as rates.
    const Limites l95 = LimitesEntonnoir(n, p0, 0.025), l998 = LimitesEntonnoir(n, p0, 0.001);
    c.n.push_back(n);
    c.dessus95.push_back(static_cast<double>(l95.dessus) / n);
    c.dessus998.push_back(static_cast<double>(l998.dessus) / n);
    c.dessous95.push_back(static_cast<double>(l95.dessous) / n);
    c.dessous998.push_back(static_cast<double>(l998.dessous) / n);
  }
  return c;
}

// Indexed by typeEval, which the reading of --type holds to 0, 1 or 2: keep this order.
const char* const NomsTypes[] = {"tous diabètes", "type 1", "type 2"};

// The report's pages for centre k; the funnels' limits are those of the pool.
DonneesRapport DonneesDe(const Pool& pool, std::size_t k, const ParamSynthese& p,
                         const std::vector<CourbeEntonnoir>& courbes) {
  // Line i, rate i of each centre and courbes[i] must be the same objective, as the loop below
  // uses one index for all three.
  const std::vector<LigneRapport> lignes = LignesRapport(pool.taux, k);
  DonneesRapport d;
  d.centre = pool.numeros[k];
  d.entete << QStringLiteral("Rapport du centre %1").arg(d.centre)
           << QStringLiteral("Année %1, %2").arg(p.anCour).arg(NomsTypes[p.typeEval])
           << QStringLiteral("Fiches du centre retenues : N = %1").arg(lignes[0].centre.n)
           << QStringLiteral("Ensemble : %1 centres, %2 fiches")
                  .arg(pool.numeros.size())
                  .arg(pool.fiches);
  // The title row, which fixes the order of the eight cells that each objective's row fills below.
  d.tableau.push_back(
      {"Objectif", "c / n", "Taux", "IC 95 %", "Ensemble", "Idéal", "Rang", "Position"});
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const LigneRapport& l = lignes[i];
    // Without records for this objective the centre has no rate: the flag guards the division
    // below, and the cells turn blank or say so.
    const bool evalue = l.centre.n > 0;
    // -1 stands for a pool with no records for this objective, which a real rate, from 0 up,
    // cannot be. The page receives the same -1 in tauxEnsemble.
    const double p0 = l.ensemble.n ? static_cast<double>(l.ensemble.c) / l.ensemble.n : -1;
    const QString ensemble = p0 >= 0 ? TexteTaux(l.ensemble) + QStringLiteral(" %") : QString();
    const QString taux = evalue ? TexteTaux(l.centre) + QStringLiteral(" %") : QString();
    const QString position = evalue ? TextePosition(l.position) : QStringLiteral("non évaluable");
    d.tableau.push_back(
        {QString::fromUtf8(l.objectif), QStringLiteral("%1 / %2").arg(l.centre.c).arg(l.centre.n),
         evalue ? taux : QStringLiteral("non évaluable"),
         evalue ? Pourcent(l.ic.bas) + QStringLiteral(" – ") + Pourcent(l.ic.haut) : QString(),
         ensemble, l.idealZero ? QStringLiteral("0 %") : QStringLiteral("100 %"),
         evalue ? QStringLiteral("%1 / %2").arg(l.rang).arg(l.centres) : QString(), position});
    PageObjectif page;
    page.titre = QString::fromUtf8(l.objectif);
    page.evaluable = evalue;
    page.tauxCentre = evalue ? static_cast<double>(l.centre.c) / l.centre.n : 0;
    page.tauxEnsemble = p0;
    page.ideal = l.idealZero ? 0 : 1;
    page.texteCentre = taux;
    page.texteEnsemble = ensemble;
    page.position = position;
    // Centres without records for this objective get no point, since their rate would divide by
    // zero.
    for (std::size_t j = 0; j < pool.taux.size(); ++j)
      if (const Taux t = pool.taux[j][i]; t.n > 0)
        page.points.push_back(
            {pool.numeros[j], static_cast<double>(t.n), static_cast<double>(t.c) / t.n});
    page.courbe = courbes[i];
    d.pages.push_back(std::move(page));
  }
  return d;
}

// A missing drawing module has already been reported when ChargeDessin returns null, so only an
// error of the drawing itself is printed here.
bool Dessine(const DonneesRapport& d, const std::string& chemin) {
  const FonctionDessin dessine = ChargeDessin();
  if (!dessine) return false;
  QString erreur;
  if (dessine(&d, chemin.c_str(), &erreur)) return true;
  std::fprintf(stderr, "fibtool : %s : %s\n", chemin.c_str(), erreur.toUtf8().constData());
  return false;
}

}  // namespace

int LanceRapport(int argc, char** argv) {
  ParamSynthese p;
  p.anCour = static_cast<int16_t>(QDate::currentDate().year());
  std::vector<const char*> chemins;
  const char *sortie = nullptr, *tous = nullptr;
  // -1 means that --centre was not given; the accepted numbers start at 1, so the two cannot be
  // confused.
  long centre = -1;
  bool csv = false, pool = false;
  for (int i = 0; i < argc; ++i) {
    long v = 0;
    const char* a = argv[i];
    if (std::strcmp(a, "--pool") == 0) {
      pool = true;
    } else if (std::strcmp(a, "--csv") == 0) {
      csv = true;
    } else if (std::strcmp(a, "--centre") == 0) {
      if (i + 1 >= argc || !Nombre(argv[++i], 1, 65535, centre))
        return Usage("--centre attend un numéro de centre");
    } else if (std::strcmp(a, "-o") == 0) {
      if (i + 1 >= argc) return Usage("il manque le nom du PDF après -o");
      sortie = argv[++i];
    } else if (std::strcmp(a, "--tous") == 0) {
      if (i + 1 >= argc) return Usage("il manque le DOSSIER après --tous");
      tous = argv[++i];
    } else if (std::strcmp(a, "--type") == 0) {
      if (i + 1 >= argc || !Nombre(argv[++i], 0, 2, v))
        return Usage("le type est 0 (tous), 1 ou 2");
      p.typeEval = static_cast<int>(v);
    } else if (std::strcmp(a, "--annee") == 0) {
      if (i + 1 >= argc || !Nombre(argv[++i], 1, 9999, v)) return Usage("l'année s'écrit AAAA");
      p.anCour = static_cast<int16_t>(v);
    } else if (a[0] == '-' || !pool) {
      // Reached by an unknown option, but also by a file name placed before --pool: files count
      // only after it.
      return Usage(std::string("argument inattendu « ") + a + " »");
    } else {
      chemins.push_back(a);
    }
  }
  if (chemins.empty()) return Usage("--pool attend au moins un FICHIER");
  if (tous && (centre >= 0 || sortie || csv))
    return Usage("--tous ne va ni avec --centre, ni avec -o, ni avec --csv");
  if (!tous && centre < 0) return Usage("il manque --centre NUM (ou --tous DOSSIER)");
  if (csv && sortie) return Usage("--csv et -o ne vont pas ensemble");

  Pool donnees;
  if (!LitPool(chemins, p, donnees)) return 2;
  std::size_t k = 0;
  if (!tous) {
    while (k < donnees.numeros.size() && donnees.numeros[k] != centre) ++k;
    // The search ran off the end, so no file read carries this centre number. With --tous, k stays
    // 0 and is not used.
    if (k == donnees.numeros.size()) {
      std::fprintf(stderr, "fibtool rapport : le centre %ld n'est dans aucun des fichiers\n",
                   centre);
      return 2;
    }
  }
  // The table leaves here, before the funnels are computed, and needs no drawing module.
  if (csv) {
    const std::string t = TableRapport(LignesRapport(donnees.taux, k));
    return EcritSortie(t);
  }
  std::vector<CourbeEntonnoir> courbes;
  for (int i = 0; i < NbObjectifsRapport; ++i) {
    Taux ensemble;
    // The pool's rate comes from summed counts, not from the mean of the centres' rates: 1/10 and
    // 30/90 give 31/100.
    for (const TauxCentre& t : donnees.taux) ensemble.c += t[i].c, ensemble.n += t[i].n;
    // An objective without records still gets an empty curve, so that courbes keeps one entry per
    // objective and its indexes stay aligned.
    courbes.push_back(ensemble.n
                          ? Courbe(donnees.taux, i, static_cast<double>(ensemble.c) / ensemble.n)
                          : CourbeEntonnoir{});
  }
  if (!tous) {
    // Without -o, centre 12 gives rapport-12.pdf in the current folder.
    const std::string nom =
        sortie ? sortie : "rapport-" + std::to_string(donnees.numeros[k]) + ".pdf";
    return Dessine(DonneesDe(donnees, k, p, courbes), nom) ? 0 : 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(tous, ec);
  // The test on the folder decides, not the result of creating it, so a folder that already exists
  // is accepted.
  if (!std::filesystem::is_directory(tous, ec)) {
    std::fprintf(stderr, "fibtool rapport : %s : impossible de créer le dossier\n", tous);
    return 2;
  }
  for (std::size_t j = 0; j < donnees.numeros.size(); ++j) {
    const auto nom =
        std::filesystem::path(tous) / ("rapport-" + std::to_string(donnees.numeros[j]) + ".pdf");
    // The first report that fails ends the run with status 2; those already written are left in
    // the folder.
    if (!Dessine(DonneesDe(donnees, j, p, courbes), nom.string())) return 2;
  }
  return 0;
}

// fibtool synthese --pool: the synthesis of several centres' files together, each
// record classed in the units of its own file; or, with --csv, the table of every
// result line, pooled and centre by centre.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "fibtool/Commandes.h"
#include "fibtool/Fichier.h"
#include "fibtool/Regroupement.h"
#include "regles/Blancs.h"
#include "regles/Entete.h"
#include "regles/Export.h"
#include "regles/Synthese.h"
#include "regles/Unites.h"

namespace {

int Usage(const std::string& raison) { return MauvaisArguments("synthese", "--pool : " + raison); }

// What the table keeps of a centre: its number, its classing units, its included
// records, the count of each result line and the records each block left unclassed.
// The list keeps nothing: its memory does not grow with the files.
struct Centre {
  uint16_t numero;
  uint16_t uniteChol, uniteTrig;
  uint32_t n;
  std::vector<uint32_t> comptes;     // in the order of Resultats()
  std::vector<uint32_t> nonClasses;  // per block
};

// Reads one file into the pooled counters; with `centre`, keeps its own counts there.
bool Lit(const char* chemin, const ParamSynthese& p, Decompte& total, Centre* centre,
         std::string& erreur) {
  Decompte d(p);
  FibRec entete;
  if (!DecompteFichier(chemin, p, d, entete, &erreur)) return false;
  total += d;
  if (centre) {
    const auto unites = UnitesDe(entete);
    *centre = {entete.NumCentre, unites[4], unites[6], d.Nombre(), {}, {}};
    centre->comptes.reserve(Resultats().size());
    for (const Resultat& r : Resultats()) centre->comptes.push_back(d.Compte(r.bloc, r.classe));
    for (int b = 0; b < NbBlocs; ++b) centre->nonClasses.push_back(d.NonClasses(b));
  }
  return true;
}

// Every file read into `total` (and, with csv, into its centre), by several threads
// taking the files in turn, each summing into counters of its own: memory grows with
// the threads, not with the files. On a failure, the first failing file in the
// list says so, as a reading one by one would have stopped there.
bool LitTout(const std::vector<const char*>& chemins, const ParamSynthese& p, Decompte& total,
             std::vector<Centre>* centres) {
  const std::size_t n = chemins.size();
  if (centres) centres->assign(n, Centre{});
  const std::size_t nbFils = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
  std::vector<Decompte> totaux(std::min(nbFils, n), Decompte(p));
  std::vector<std::string> erreurs(n);
  std::atomic<std::size_t> suivant{0}, echec{n};
  {
    std::vector<std::jthread> fils;
    for (Decompte& t : totaux)
      fils.emplace_back([&, &t = t] {
        for (std::size_t i; (i = suivant++) < n && i < echec;)
          if (!Lit(chemins[i], p, t, centres ? &(*centres)[i] : nullptr, erreurs[i])) {
            // Files after the failure need not be read.
            for (std::size_t e = echec; i < e && !echec.compare_exchange_weak(e, i);) {
            }
          }
      });
  }
  if (echec < n) {
    std::fputs(erreurs[echec].c_str(), stderr);
    return false;
  }
  for (const Decompte& t : totaux) total += t;
  return true;
}

// The table in one dialect: comma and point, or semicolon and decimal comma.
class Table {
 public:
  explicit Table(bool excel) : excel_(excel), sep_(excel ? ';' : ',') {}

  std::string Cellule(std::string_view texte) const { return CelluleCsv(SansBlancs(texte), sep_); }
  std::string Pourcentage(uint32_t c, uint32_t n) const {
    if (n == 0) return {};
    std::string t = TextePourcent(c, n);
    if (excel_)
      for (char& ch : t)
        if (ch == '.') ch = ',';
    return t;
  }
  std::string Ecrit(const std::vector<Centre>& centres, const Decompte& total) const;

 private:
  bool excel_;
  char sep_;
};

// The units a centre's laboratory values are classed in, for its column's title.
std::string Unites(const Centre& c) {
  auto nom = [](int ligne, uint16_t code) {
    const std::string_view u = SansBlancs(NomUnite(ligne, code));
    return u.empty() ? std::string_view("mmol/l") : u;
  };
  std::string t = " (chol. en ";
  t.append(nom(5, c.uniteChol)).append(" et trigly. en ").append(nom(7, c.uniteTrig)) += ')';
  return t;
}

std::string Table::Ecrit(const std::vector<Centre>& centres, const Decompte& total) const {
  std::string s = excel_ ? "\xEF\xBB\xBF" : "";
  s.append("Bloc").append(1, sep_).append("Classe").append(1, sep_).append("Ensemble");
  s.append(1, sep_).append("Ensemble %");
  for (const Centre& c : centres) {
    const std::string n = std::to_string(c.numero);
    s.append(1, sep_).append(Cellule(n + Unites(c)));
    s.append(1, sep_).append(Cellule(n + " %"));
  }
  s += "\r\n";
  auto paire = [&](uint32_t c, uint32_t n) {
    s.append(1, sep_).append(std::to_string(c)).append(1, sep_).append(Pourcentage(c, n));
  };
  auto ligne = [&](std::string_view bloc, std::string_view classe) {
    s.append(Cellule(bloc)).append(1, sep_).append(Cellule(classe));
  };
  ligne("Fiches retenues", "N");
  paire(total.Nombre(), total.Nombre());
  for (const Centre& c : centres) paire(c.n, c.n);
  s += "\r\n";
  const std::vector<Resultat>& resultats = Resultats();
  for (std::size_t k = 0; k < resultats.size(); ++k) {
    const Resultat& r = resultats[k];
    ligne(r.titre, r.libelle);
    paire(total.Compte(r.bloc, r.classe), total.Nombre());
    for (const Centre& c : centres) paire(c.comptes[k], c.n);
    s += "\r\n";
    // After a block of exclusive classes, the records it could not class.
    const bool fin = k + 1 == resultats.size() || resultats[k + 1].bloc != r.bloc;
    if (fin && BlocExclusif(r.bloc)) {
      ligne(r.titre, "Non classées");
      paire(total.NonClasses(r.bloc), total.Nombre());
      for (const Centre& c : centres) paire(c.nonClasses[r.bloc], c.n);
      s += "\r\n";
    }
  }
  return s;
}

}  // namespace

int16_t AnneeCourante();

int LanceSynthesePool(int argc, char** argv) {
  ParamSynthese p;
  p.anCour = AnneeCourante();
  bool csv = false, excel = false;
  std::vector<const char*> chemins;
  for (int i = 0; i < argc; ++i) {
    long v = 0;
    if (std::strcmp(argv[i], "--pool") == 0) {
      continue;
    } else if (std::strcmp(argv[i], "--csv") == 0) {
      csv = true;
    } else if (std::strcmp(argv[i], "--excel") == 0) {
      excel = true;
    } else if (std::strcmp(argv[i], "--type") == 0) {
      if (i + 1 >= argc || !Nombre(argv[++i], 0, 2, v))
        return Usage("le type est 0 (tous), 1 ou 2");
      p.typeEval = static_cast<int>(v);
    } else if (std::strcmp(argv[i], "--annee") == 0) {
      if (i + 1 >= argc || !Nombre(argv[++i], 1, 9999, v)) return Usage("l'année s'écrit AAAA");
      p.anCour = static_cast<int16_t>(v);
    } else if (argv[i][0] == '-') {
      return Usage(std::string("argument inattendu « ") + argv[i] + " »");
    } else {
      chemins.push_back(argv[i]);
    }
  }
  if (chemins.empty()) return Usage("aucun fichier");
  if (excel && !csv) return Usage("--excel ne va qu'avec --csv");
  if (!CentresDistincts(chemins)) return 2;

  Decompte total(p);
  std::vector<Centre> centres;
  if (!LitTout(chemins, p, total, csv ? &centres : nullptr)) return 2;

  std::string sortie;
  if (csv) {
    sortie = Table(excel).Ecrit(centres, total);
  } else if (total.Nombre() > 0) {
    std::vector<std::string> lignes = total.Lignes(0);
    lignes[0] = " SYNTHESE des " + std::to_string(total.Nombre()) + " FIB de " +
                std::to_string(chemins.size()) + " centres";
    sortie.reserve(NbLignes * 48);
    for (const std::string& l : lignes) sortie.append(l) += '\n';
  }
  return EcritSortie(sortie);
}

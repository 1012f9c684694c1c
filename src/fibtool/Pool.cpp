// fibtool synthese --pool: the synthesis of several centres' files together, each
// record classed in the units of its own file; or, with --csv, the table of every
// result line, pooled and centre by centre.

#include <QDate>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "fibtool/Commandes.h"
#include "fibtool/Fichier.h"
#include "regles/Synthese.h"

namespace {

int Usage(const std::string& raison) { return MauvaisArguments("synthese", "--pool : " + raison); }

// What the table keeps of a centre: its number, its included records and the count
// of each result line. The list keeps nothing: its memory does not grow with the files.
struct Centre {
  uint16_t numero;
  uint32_t n;
  std::vector<uint32_t> comptes;  // in the order of Resultats()
};

// Reads one file into the pooled counters; with `centres`, keeps its own counts too.
bool Lit(const char* chemin, const ParamSynthese& p, Decompte& total,
         std::vector<Centre>* centres) {
  Decompte d(p);
  FibRec entete;
  if (!DecompteFichier(chemin, p, d, entete)) return false;
  total += d;
  if (centres) {
    Centre c{entete.NumCentre, d.Nombre(), {}};
    c.comptes.reserve(Resultats().size());
    for (const Resultat& r : Resultats()) c.comptes.push_back(d.Compte(r.bloc, r.classe));
    centres->push_back(std::move(c));
  }
  return true;
}

// A CSV cell: quoted when it holds a comma, a quote or a line end.
std::string Cellule(const QString& texte) {
  std::string t = texte.trimmed().toStdString();
  if (t.find_first_of(",\"\r\n") == std::string::npos) return t;
  std::string q = "\"";
  for (char c : t) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + '"';
}

std::string Pourcentage(uint32_t c, uint32_t n) {
  return n == 0 ? std::string() : TextePourcent(c, n).toStdString();
}

std::string Tableau(const std::vector<Centre>& centres, const Decompte& total) {
  std::string s = "Bloc,Classe,Ensemble,Ensemble %";
  for (const Centre& c : centres) {
    const std::string n = std::to_string(c.numero);
    s.append(",").append(n).append(",").append(n).append(" %");
  }
  s += "\r\n";
  auto paire = [&s](uint32_t c, uint32_t n) {
    s.append(",").append(std::to_string(c)).append(",").append(Pourcentage(c, n));
  };
  for (std::size_t k = 0; k < Resultats().size(); ++k) {
    const Resultat& r = Resultats()[k];
    s.append(Cellule(r.titre)).append(",").append(Cellule(r.libelle));
    paire(total.Compte(r.bloc, r.classe), total.Nombre());
    for (const Centre& c : centres) paire(c.comptes[k], c.n);
    s += "\r\n";
  }
  return s;
}

}  // namespace

int LanceSynthesePool(int argc, char** argv) {
  ParamSynthese p;
  p.anCour = static_cast<int16_t>(QDate::currentDate().year());
  bool csv = false;
  std::vector<const char*> chemins;
  for (int i = 0; i < argc; ++i) {
    long v = 0;
    if (std::strcmp(argv[i], "--pool") == 0) {
      continue;
    } else if (std::strcmp(argv[i], "--csv") == 0) {
      csv = true;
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

  Decompte total(p);
  std::vector<Centre> centres;
  for (const char* c : chemins)
    if (!Lit(c, p, total, csv ? &centres : nullptr)) return 2;

  std::string sortie;
  if (csv) {
    sortie = Tableau(centres, total);
  } else if (total.Nombre() > 0) {
    QStringList lignes = total.Lignes(0);
    lignes[0] = QStringLiteral(" SYNTHESE des %1 FIB de %2 centres")
                    .arg(total.Nombre())
                    .arg(chemins.size());
    for (const QString& l : lignes) sortie.append(l.toStdString()).append("\n");
  }
  std::fwrite(sortie.data(), 1, sortie.size(), stdout);
  return 0;
}

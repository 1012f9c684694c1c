#pragma once
// What the drawing of a centre's feedback report needs, computed by fibtool: the
// drawing itself lives in a module of its own that links Qt Gui, which fibtool
// loads for `rapport` only (the other commands start without it).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// A funnel plot's limits: at each n, the rates beyond which a centre lies outside.
struct CourbeEntonnoir {
  std::vector<double> n;
  std::vector<double> dessus95, dessous95, dessus998, dessous998;  // rates 0 .. 1
};

struct PointCentre {
  uint16_t numero;
  double n, taux;  // taux 0 .. 1
};

// One objective's page: its bars and its funnel.
struct PageObjectif {
  QString titre;
  bool evaluable = false;    // the centre has records
  double tauxCentre = 0;     // 0 .. 1
  double tauxEnsemble = -1;  // 0 .. 1, -1 when the pool has no record
  double ideal = 1;
  QString texteCentre, texteEnsemble, position;
  std::vector<PointCentre> points;  // every centre with n > 0
  CourbeEntonnoir courbe;
};

struct DonneesRapport {
  uint16_t centre = 0;
  QStringList entete;                // the first page's lines above the table
  std::vector<QStringList> tableau;  // the table, its header row first
  std::vector<PageObjectif> pages;
};

// The module's one function (looked up by this name): writes the report as an A4
// PDF at `chemin`; on failure false, with the reason in French in `erreur`.
extern "C" bool DessineRapport(const DonneesRapport* d, const char* chemin, QString* erreur);
using FonctionDessin = bool (*)(const DonneesRapport*, const char*, QString*);

#pragma once
// The table of an export as typed cells (for the spreadsheet writer), its
// dictionary, and the labels of codes, regions and departements as the entry pages
// and the identification give them.

#include <QString>
#include <array>
#include <string>
#include <vector>

#include "regles/Export.h"

// One cell of the table, for writers that type their cells.
struct Cellule {
  enum class Sorte { Vide, Nombre, Texte, Date } sorte = Sorte::Vide;
  double nombre = 0;  // a real is the double nearest its shortest decimal text
  std::string texte;  // UTF-8
  Jour date{};
};
Cellule CelluleDe(const Champ& c, const FibRec& r);
Cellule CelluleDe(const Colonne& c, long slot, const FibRec& r, const OptionsExport& o);

// The table's dictionary: one row per column (name, meaning, type, unit, codes and
// their labels, conversion), after a header row.
std::vector<std::array<QString, 6>> Dictionnaire(const OptionsExport& o);

// The labels of the entry pages and of the identification's lists.
const LibellesExport& LibellesDesPages();

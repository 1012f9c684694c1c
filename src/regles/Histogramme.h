#pragma once
// The histograms of the synthesis list: bars read back from the percentages its
// result lines show, and their colours.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A colour as three components 0 .. 255.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

struct Barre {
  QString libelle;  // the percentage text of the line
  int hauteur;      // the percentage rounded, a half to the even neighbour
};

// The bar of a result line: the percentage field just before the "%".
// Nothing for a line without one.
std::optional<Barre> BarreDe(const QString& ligne);
// The bars of the block whose title is line `titre`: one per following line, up
// to the first line of ten characters or fewer.
std::vector<Barre> BarresDe(const QStringList& lignes, int titre);

// Fill of bar i (1, 2, ...) of a block histogram: red-brown to green over the
// first seven, then wrapping around.
Rgb CouleurBarre(int i);
// Fill of bar i of the overview histogram `rang` (0 HbA1C, 1 blood pressure,
// 2 body mass, 3 cholesterol); nothing: left unfilled.
std::optional<Rgb> CouleurApercu(int rang, int i);

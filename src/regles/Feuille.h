#pragma once
// A printed page as data: texts at positions with their fonts, and lines. The
// positions are a printer's device dots, x to the right and y downwards from the
// top-left of the printable area; a text's position is its top-left corner.

#include <QString>
#include <vector>

struct Police {
  QString nom = QStringLiteral("Arial");
  int points = 9;
  bool gras = false;
  bool italique = false;
  friend bool operator==(const Police&, const Police&) = default;
};

struct TexteImprime {
  int x = 0, y = 0;
  QString texte;
  Police police;
  friend bool operator==(const TexteImprime&, const TexteImprime&) = default;
};

// A straight line from (x1, y1) to (x2, y2), `plume` dots wide.
struct TraitImprime {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int plume = 1;
  friend bool operator==(const TraitImprime&, const TraitImprime&) = default;
};

// One print job: one sheet, texts in the order they are written.
struct Feuille {
  std::vector<TexteImprime> textes;
  std::vector<TraitImprime> traits;
};

// A printing command's jobs, in order.
using Document = std::vector<Feuille>;

// A text as it is printed: a control character (which a byte Windows-1252 leaves
// undefined reads as) becomes a visible "?".
inline QString Imprimable(QString t) {
  for (QChar& c : t)
    if (c.category() == QChar::Other_Control) c = QLatin1Char('?');
  return t;
}

// Writes the program's icon files for the package: DIR/vigigluco.svg and
// DIR/<n>x<n>/vigigluco.png for each size n given, from the drawing the program
// uses for its windows.

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "kit/Dessins.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("Usage : icones DOSSIER TAILLE...\n", stderr);
    return 2;
  }
  const QDir dossier(QString::fromLocal8Bit(argv[1]));
  QFile svg(dossier.filePath(QStringLiteral("vigigluco.svg")));
  if (!dossier.mkpath(QStringLiteral(".")) || !svg.open(QIODevice::WriteOnly) || svg.write(SvgIcone()) < 0) {
    std::fprintf(stderr, "icones : %s ne peut être écrit\n", qPrintable(svg.fileName()));
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const int cote = std::atoi(argv[i]);
    const QString sous = QStringLiteral("%1x%1").arg(cote);
    const QString png = dossier.filePath(sous + QStringLiteral("/vigigluco.png"));
    if (cote <= 0 || !dossier.mkpath(sous) || !ImageIcone(cote).save(png, "PNG")) {
      std::fprintf(stderr, "icones : %s ne peut être écrit\n", qPrintable(png));
      return 1;
    }
  }
  return 0;
}

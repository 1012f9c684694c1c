/*
 * Parses the options, writes the help or the version to the stream given, and turns a parsing
 * failure into one French line. The caller's options join -h and -v in one list, which feeds the
 * parser, the help text and the search for the faulty argument. Errors are looked at before help
 * and version, so --help beside an unknown option still gives 2. No value returned means the
 * program goes on, and the caller can read its options from the parser.
 */
#include "app/LigneCommande.h"

#include <QStringList>

#ifndef VIGI_VERSION
#define VIGI_VERSION "?"
#endif

namespace {

const QString Description =
    QStringLiteral("VIGIGLUCO : suivi de la qualité des soins aux diabétiques");

// "  -h, --help        " then the text, cut at blanks to stay within 80 columns.
QString Aide(const QList<QCommandLineOption>& options) {
  QStringList gauches;
  for (const QCommandLineOption& o : options) {
    QStringList noms;
    for (const QString& n : o.names()) noms << (n.size() == 1 ? "-" : "--") + n;
    QString g = QStringLiteral("  ") + noms.join(QStringLiteral(", "));
    if (!o.valueName().isEmpty()) g += ' ' + o.valueName();
    gauches << g;
  }
  // Every left part gets two blanks or more after it: "  -h, --help" has 12 characters, so the
  // margin is at least 14.
  qsizetype marge = 0;
  for (const QString& g : gauches) marge = std::max(marge, g.size() + 2);
  QString s = QStringLiteral("Utilisation : vigigluco [options]\n") + Description +
              QStringLiteral("\n\nOptions :\n");
  for (qsizetype i = 0; i < options.size(); ++i) {
    QString ligne = gauches[i].leftJustified(marge);
    qsizetype colonne = ligne.size();
    for (const QString& mot : options[i].description().split(' ', Qt::SkipEmptyParts)) {
      // A word that would end past column 79 starts a new line: from column 70, 8 letters fit (79)
      // and 9 do not (80). The first word of a line is not moved, however long.
      if (colonne > marge && colonne + 1 + mot.size() > 79) {
        ligne += '\n' + QString(marge, ' ');
        colonne = marge;
      } else if (colonne > marge) {
        ligne += ' ';
        ++colonne;
      }
      ligne += mot;
      colonne += mot.size();
    }
    s += ligne + '\n';
  }
  return s;
}

}  // namespace

std::optional<int> LitLigneDeCommande(QCommandLineParser& p,
                                      const QList<QCommandLineOption>& options, int argc,
                                      char** argv, std::FILE* sortie, std::FILE* erreurs) {
  const QCommandLineOption aide({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Affiche cette aide, puis s'arrête."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Affiche la version, puis s'arrête."));
  QList<QCommandLineOption> toutes = {aide, version};
  toutes += options;
  p.setApplicationDescription(Description);
  p.addOptions(toutes);
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  // parse() reports failure, whereas process() would print Qt's message and exit by itself.
  if (!p.parse(arguments)) {
    // Qt's own text is English: name the argument in French instead.
    QString fautif;
    for (const QString& a : arguments.mid(1)) {
      if (!a.startsWith('-')) continue;
      // "--nom=x" gives "nom" and "-n" gives "n", the forms names() holds.
      const QString nom = a.section('=', 0, 0).mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
      const QCommandLineOption* option = nullptr;
      for (const QCommandLineOption& o : toutes)
        if (o.names().contains(nom)) option = &o;
      if (!option) {
        fautif = QStringLiteral("option inconnue « %1 »").arg(a);
        break;
      }
      // A missing value can only be that of the last argument, since an option before it takes the
      // next one.
      if (!option->valueName().isEmpty() && !a.contains('=') && a == arguments.constLast()) {
        fautif = QStringLiteral("l'option « %1 » demande un %2").arg(a, option->valueName());
        break;
      }
    }
    if (fautif.isEmpty()) fautif = QStringLiteral("ligne de commande incorrecte");
    std::fprintf(erreurs, "vigigluco : %s (vigigluco --help donne les options)\n",
                 fautif.toUtf8().constData());
    return 2;
  }
  if (!p.positionalArguments().isEmpty()) {
    std::fprintf(erreurs,
                 "vigigluco : argument inattendu « %s » (vigigluco --help donne les options)\n",
                 p.positionalArguments().constFirst().toUtf8().constData());
    return 2;
  }
  if (p.isSet(aide)) {
    std::fputs(Aide(toutes).toUtf8().constData(), sortie);
    return 0;
  }
  if (p.isSet(version)) {
    std::fputs("vigigluco " VIGI_VERSION "\n", sortie);
    return 0;
  }
  return std::nullopt;
}

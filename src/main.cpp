#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>

#include "ecrans/Ecrans.h"
#include "app/LigneCommande.h"
#include "app/Menu1.h"
#include "app/Verrou.h"
#include "kit/Dessins.h"
#include "kit/Lecteur.h"
#include "kit/Style.h"
#include "kit/Systeme.h"
#include "store/Etat.h"

int main(int argc, char** argv) {
  QCommandLineParser options;
  const QCommandLineOption donnees(
      QStringLiteral("donnees"),
      QStringLiteral("Dossier des fichiers de données, créé s'il manque (par défaut : le "
                     "dossier courant ; @utilisateur : ~/.local/share/vigigluco)."),
      QStringLiteral("DOSSIER"));
  const QCommandLineOption lecteurA(
      QStringLiteral("lecteur-a"),
      QStringLiteral("Dossier du disque amovible, en lieu du lecteur A: (par défaut : le seul "
                     "disque amovible monté sous /media/$USER ou /run/media/$USER)."),
      QStringLiteral("DOSSIER"));
  // Read before the display opens: --help and --version need none.
  if (const auto fin = LitLigneDeCommande(options, {donnees, lecteurA}, argc, argv)) return *fin;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vigigluco"));
  InstalleFontes();
  QApplication::setStyle(new StyleEchelle);
  app.setWindowIcon(IconeProgramme());

  Etat etat;
  etat.Repertoire = ".";
  if (options.isSet(donnees)) {
    QString dossier = options.value(donnees);
    // The user's own data folder, which the desktop entry asks for.
    if (dossier == QLatin1String("@utilisateur"))
      dossier = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!CreeDossierDonnees(dossier.toStdString())) {
      std::fprintf(stderr, "vigigluco : le dossier de données « %s » ne peut être créé\n",
                   qPrintable(dossier));
      return 1;
    }
    etat.Repertoire = dossier.toStdString();
  }
  if (options.isSet(lecteurA)) etat.LecteurA = options.value(lecteurA).toStdString();
  etat.Amovibles = RacinesAmovibles();
  const auto verrou = VerrouDonnees(etat.Repertoire);
  if (!verrou) return 1;
  if (verrou->LectureSeule()) etat.InterditEcriture();
  Ecrans ecrans;
  ecrans.CreeAccueil(etat);
  QObject::connect(ecrans.TMenu1, &QDialog::finished, &app, &QApplication::quit);
  ecrans.MontreAccueil();
  return app.exec();
}

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>
#include <unistd.h>

#include "ecrans/Ecrans.h"
#include "app/LigneCommande.h"
#include "app/Menu1.h"
#include "app/PremierPlan.h"
#include "app/Verrou.h"
#include "kit/Dessins.h"
#include "kit/Lecteur.h"
#include "kit/Style.h"
#include "kit/Systeme.h"
#include "store/Etat.h"
#include "store/Journal.h"
#include "store/Sauvegardes.h"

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
  const QCommandLineOption sauvegardes(
      QStringLiteral("sauvegardes"),
      QStringLiteral("Nombre de copies du jour de FIB.DAT gardées dans sauvegardes/ (par "
                     "défaut : 30 ; 0 : aucune copie)."),
      QStringLiteral("N"));
  // Read before the display opens: --help and --version need none.
  if (const auto fin = LitLigneDeCommande(options, {donnees, lecteurA, sauvegardes}, argc, argv))
    return *fin;
  int garder = SauvegardesParDefaut;
  if (options.isSet(sauvegardes)) {
    bool ok = false;
    garder = options.value(sauvegardes).toInt(&ok);
    if (!ok || garder < 0) {
      std::fprintf(stderr, "vigigluco : --sauvegardes attend un nombre de copies (0 : aucune)\n");
      return 2;
    }
  }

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
  etat.Sauvegardes = garder;
  // Started twice from this machine (the menu entry clicked twice): the running
  // program comes to the front; when it does not answer, the lock's box says who holds it.
  if (const auto autre = DetenteurDe(etat.Repertoire)) {
    char machine[256] = {};
    ::gethostname(machine, sizeof machine - 1);
    if (autre->machine == machine && DemandePremierPlan(etat.Repertoire)) return 0;
  }
  const auto verrou = VerrouDonnees(etat.Repertoire);
  if (!verrou) return 1;
  if (verrou->LectureSeule()) etat.InterditEcriture();
  const auto premierPlan = EcoutePremierPlan(etat.Repertoire);
  if (!verrou->LectureSeule()) {
    try {
      // The program stopped between a journal's entry and its record last time.
      MarqueNonEnregistree(etat.Chemin(NomJournal), etat.Chemin("FIB.DAT"));
    } catch (const ErreurES&) {
      // An unreadable journal is said when a save needs it.
    }
  }
  Ecrans ecrans;
  ecrans.CreeAccueil(etat);
  QObject::connect(ecrans.TMenu1, &QDialog::finished, &app, &QApplication::quit);
  ecrans.MontreAccueil();
  return app.exec();
}

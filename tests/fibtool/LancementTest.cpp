#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

#include "Fiches.h"
#include "Outil.h"

namespace fs = std::filesystem;

namespace {

// The libraries a run of the tool loaded, as the dynamic loader tells them.
QByteArray Charges(const QString& outil, const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LD_DEBUG", "files");
  p.setProcessEnvironment(env);
  p.start(outil, args);
  p.waitForFinished(120000);
  return p.readAllStandardError();
}

struct Donnees {
  QTemporaryDir dir;
  QString fichier = dir.filePath("FIB.DAT"), copie = dir.filePath("copie.DAT");
  Donnees() {
    EcritFichier(fichier.toStdString(), EnteteCentre(Centre42, 2), FichesNumeros(2, 0));
    fs::copy_file(fichier.toStdString(), copie.toStdString());
  }
};

}  // namespace

// The commands that need no Qt run without loading it; those that need it load it
// with the module of the commands, and Qt Gui only for the report's drawing.
TEST(Lancement, TheToolLoadsQtOnlyForTheCommandsThatNeedIt) {
  Donnees d;
  const QString dossier = d.dir.path();
  const struct {
    QStringList args;
    bool qt;
  } cas[] = {
      {{"journal", dossier}, false},
      {{"sauvegardes", "--donnees", dossier}, false},
      {{"restaure", d.copie, "--donnees", dossier}, false},
      {{"export", d.fichier}, false},
      {{"risques", d.fichier}, false},
      {{"synthese", "--annee", "2026", d.fichier}, false},
      {{"synthese", "--pool", "--csv", d.fichier}, false},
      {{"export", "--excel", "--unites-reference", d.fichier}, false},
      {{"export", "--dictionnaire"}, true},
      {{"controle", d.fichier}, true},
      {{"export", "--libelles", d.fichier}, true},
  };
  for (const auto& c : cas) {
    const QByteArray charges = Charges(QStringLiteral(FIBTOOL), c.args);
    EXPECT_EQ(charges.contains("libQt6Core"), c.qt) << c.args.join(' ').toStdString();
    EXPECT_EQ(charges.contains("libfibcommandes"), c.qt) << c.args.join(' ').toStdString();
    EXPECT_FALSE(charges.contains("libQt6Gui")) << c.args.join(' ').toStdString();
  }
#ifndef VIGI_SANITISE
  // The C++ library is in the tool: a plain program's start.
  QProcess readelf;
  readelf.start(QStringLiteral("readelf"), {"-d", QStringLiteral(FIBTOOL)});
  readelf.waitForFinished();
  const QByteArray liens = readelf.readAllStandardOutput();
  EXPECT_TRUE(liens.contains("libc.so")) << liens.toStdString();
  EXPECT_FALSE(liens.contains("libstdc++")) << liens.toStdString();
  EXPECT_FALSE(liens.contains("libQt6")) << liens.toStdString();
#endif
}

// A tool without its module still runs the commands it holds and answers every help;
// a command of the module says in one French line why it cannot run, status 2.
TEST(Lancement, WithoutItsModuleACommandThatNeedsItSaysWhyAndTheOthersRun) {
  Donnees d;
  QTemporaryDir seul;
  const QString outil = seul.filePath("fibtool");
  fs::copy_file(FIBTOOL, outil.toStdString());
  auto lance = [&](const QStringList& args) {
    QProcess p;
    p.start(outil, args);
    p.waitForFinished(120000);
    return Sortie{p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
  };
  const Sortie controle = lance({"controle", d.fichier});
  EXPECT_EQ(controle.code, 2);
  EXPECT_TRUE(controle.out.isEmpty());
  EXPECT_TRUE(controle.err.startsWith("fibtool : impossible de charger les commandes de l'outil ("))
      << controle.err.toStdString();
  EXPECT_EQ(controle.err.count('\n'), 1);
  const Sortie aide = lance({"controle", "--help"});
  EXPECT_EQ(aide.code, 0);
  EXPECT_TRUE(aide.out.startsWith("Usage : fibtool controle FICHIER")) << aide.out.toStdString();
  const Sortie sauvegardes = lance({"sauvegardes", "--donnees", d.dir.path()});
  EXPECT_EQ(sauvegardes.code, 0) << sauvegardes.err.toStdString();
  EXPECT_TRUE(sauvegardes.err.isEmpty());
}

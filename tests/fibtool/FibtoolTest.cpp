/*
 * Runs the tool as a user would and checks what its commands share: help, exit status, and errors
 * told in one French line. Status 0 is success, 2 a bad argument or file, and 1 an output that
 * cannot be written. The list of commands is read from the tool's own help, so a command added
 * there is drawn into the help test and must also get its bad-argument cases. Most runs go through
 * Lance; the last two tests start the process themselves, to change its user or the place where
 * its output goes.
 */
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "Fiches.h"
#include "Outil.h"

namespace {

// The commands fibtool --help lists.
QStringList Commandes() {
  // A command's line has exactly two spaces, the name, at least two more spaces and a description.
  // A line indented further doesn't match, because the third character must not be a space. The
  // multiline option lets ^ match at the start of each line and not only of the whole text.
  static const QRegularExpression ligne(QStringLiteral("^  (\\S+) {2,}\\S"),
                                        QRegularExpression::MultilineOption);
  QStringList c;
  for (auto it = ligne.globalMatch(QString::fromUtf8(Lance({"--help"}).out)); it.hasNext();)
    c << it.next().captured(1);
  return c;
}

}  // namespace

TEST(Fibtool, HelpListsTheCommandsInFrench) {
  const Sortie s = Lance({"--help"});
  EXPECT_EQ(s.code, 0);
  EXPECT_TRUE(s.out.contains("Commandes :"));
  EXPECT_TRUE(s.err.isEmpty());
  // The order counts as well as the names, and the bad-argument test relies on the same order.
  EXPECT_EQ(Commandes(), (QStringList{"controle", "export", "journal", "rapport", "restaure",
                                      "risques", "sauvegardes", "synthese"}));
  const Sortie version = Lance({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "fibtool 1.0.0\n");  // the same version as the program's
}

TEST(Fibtool, AnUnknownCommandOrNoneExitsWithStatusTwo) {
  const Sortie inconnue = Lance({"inconnue"});
  EXPECT_EQ(inconnue.code, 2);
  EXPECT_TRUE(inconnue.err.contains("commande inconnue"));
  EXPECT_TRUE(inconnue.out.isEmpty());
  EXPECT_EQ(Lance({}).code, 2);
  // "version" without its dashes is taken as a command name, and there is none of that name.
  EXPECT_EQ(Lance({"version"}).code, 2);
}

TEST(Fibtool, EveryCommandAnswersHelpWithItsUsageAndOptionsWhereverItStands) {
  // The names come from the help itself. An empty list would skip this loop, but the first test
  // fixes its contents.
  for (const QString& c : Commandes()) {
    SCOPED_TRACE(c.toStdString());
    const Sortie s = Lance({c, "--help"});
    EXPECT_EQ(s.code, 0);
    EXPECT_TRUE(s.err.isEmpty());
    EXPECT_TRUE(s.out.startsWith(("Usage : fibtool " + c + ' ').toUtf8())) << s.out.toStdString();
    // At least three lines: the usage alone is not enough of an answer.
    EXPECT_GE(s.out.count('\n'), 3);
    // The same, whatever the other arguments, which are not read.
    EXPECT_EQ(Lance({c, "ABSENT.DAT", "--inconnue", "--help"}).out, s.out);
    // The short form must give the same bytes as the long one.
    EXPECT_EQ(Lance({c, "-h"}).out, s.out);
  }
  // Each option a command takes is in its help.
  const std::pair<const char*, QStringList> options[] = {
      {"controle", {"--ecrire", "--annee"}},
      {"export", {"--excel", "--xlsx", "--unites-reference", "--libelles", "--dictionnaire"}},
      {"synthese", {"--pool", "--csv", "--excel", "--type", "--annee"}},
      {"rapport", {"--pool", "--centre", "-o", "--csv", "--tous", "--type", "--annee"}},
  };
  for (const auto& [c, opts] : options)
    for (const QString& o : opts)
      EXPECT_TRUE(Lance({c, "--help"}).out.contains(o.toUtf8())) << c << ' ' << o.toStdString();
}

TEST(Fibtool, BadArgumentsOfEveryCommandAreOneFrenchLineWithTheUsageAndStatusTwo) {
  QTemporaryDir dir;
  const QString f = dir.filePath("FIB.DAT");
  // This file is complete and readable, so in the cases that use it the argument is the only thing
  // to complain about.
  EcritFichier(f.toStdString(), EnteteCentre(Centre42, 2), FichesNumeros(2, 0));
  // Each case pairs a command line with a fragment of the expected message. The fragment is enough
  // to tell which check refused the arguments, and leaves the rest of the sentence free.
  const struct {
    QStringList args;
    const char* raison;
  } cas[] = {
      {{"controle"}, "il manque le FICHIER"},
      {{"controle", "--ecrire"}, "il manque le FICHIER"},
      {{"controle", f, f}, "argument inattendu « "},
      {{"controle", f, "--force"}, "argument inattendu « --force »"},
      {{"controle", "--annee", "0", f}, "l'année s'écrit AAAA"},
      {{"controle", f, "--annee"}, "l'année s'écrit AAAA"},
      {{"export"}, "il manque le FICHIER"},
      {{"export", f, f}, "argument inattendu"},
      {{"export", f, "--inconnue"}, "argument inattendu « --inconnue »"},
      {{"export", f, "--xlsx"}, "après --xlsx"},
      {{"export", f, "--excel", "--xlsx", dir.filePath("x.xlsx")}, "ne vont pas ensemble"},
      {{"journal", "--fiche", "x"}, "--fiche attend un numéro de fiche"},
      {{"journal", "a", "b"}, "argument inattendu « b »"},
      {{"rapport", "--pool"}, "au moins un FICHIER"},
      {{"rapport", f, "--centre", "42"}, "argument inattendu"},
      {{"rapport", "--pool", f}, "il manque --centre"},
      {{"rapport", "--pool", f, "--centre", "0"}, "numéro de centre"},
      {{"rapport", "--pool", f, "--centre", "42", "--tous", dir.path()}, "--tous ne va"},
      {{"rapport", "--pool", f, "--centre", "42", "--csv", "-o", "x.pdf"}, "ne vont pas"},
      {{"rapport", "--pool", f, "--centre", "42", "--type", "5"}, "le type est"},
      {{"restaure"}, "il manque la COPIE"},
      {{"restaure", f, "--donnees"}, "--donnees attend un DOSSIER"},
      {{"restaure", f, f}, "argument inattendu"},
      {{"risques"}, "il manque le FICHIER"},
      {{"risques", f, f}, "un seul FICHIER"},
      {{"risques", "--excel"}, "un seul FICHIER"},
      {{"sauvegardes", "x"}, "argument inattendu « x »"},
      {{"synthese"}, "fichier manquant"},
      {{"synthese", f, f}, "argument inattendu"},
      {{"synthese", "--type", "3", f}, "le type est 0 (tous), 1 ou 2"},
      {{"synthese", "--annee", "deux", f}, "l'année s'écrit AAAA"},
      {{"synthese", "--csv", f}, "--csv ne va qu'avec --pool"},
      {{"synthese", "--pool"}, "aucun fichier"},
      {{"synthese", "--pool", f, "--type"}, "le type est"},
      {{"synthese", "--pool", f, "--ecrire"}, "argument inattendu « --ecrire »"},
      {{"synthese", "--pool", "--excel", f}, "--excel ne va qu'avec --csv"},
  };
  QStringList vues;
  for (const auto& k : cas) {
    SCOPED_TRACE(k.args.join(' ').toStdString());
    const Sortie s = Lance(k.args);
    const QString err = QString::fromUtf8(s.err);
    EXPECT_EQ(s.code, 2);
    EXPECT_TRUE(s.out.isEmpty());
    // The reason and the usage share a single line, so exactly one line end is expected even
    // though both are looked for below.
    EXPECT_EQ(s.err.count('\n'), 1) << s.err.toStdString();
    EXPECT_TRUE(err.startsWith("fibtool " + k.args[0] + " : ")) << s.err.toStdString();
    EXPECT_TRUE(err.contains(QString::fromUtf8(k.raison))) << s.err.toStdString();
    EXPECT_TRUE(err.contains("Usage : fibtool " + k.args[0] + ' ')) << s.err.toStdString();
    vues << k.args[0];
  }
  vues.removeDuplicates();
  // removeDuplicates keeps the first occurrence of each name, so the table must cover every
  // command of the help and keep its cases in the help's order. A new command without a case fails
  // here.
  EXPECT_EQ(vues, Commandes());
}

TEST(Fibtool, AFileNoCommandCanTakeIsOneFrenchLineAndStatusTwoAndStaysAsItWas) {
  QTemporaryDir dir;
  const QString court = dir.filePath("COURT.DAT"), bref = dir.filePath("BREF.DAT");
  EcritFichier(court.toStdString(), EnteteCentre(Centre42, 3),
               FichesNumeros(2, 0));  // says 3, holds 2
  // One record and none check the French agreement: "1 fiche" and "0 fiche" are singular, "2
  // fiches" is plural.
  const QString un = dir.filePath("UN.DAT"), vide = dir.filePath("VIDE.DAT");
  EcritFichier(un.toStdString(), EnteteCentre(Centre42, 2), FichesNumeros(1, 0));
  EcritFichier(vide.toStdString(), EnteteCentre(Centre42, 1), {});
  QFile b(bref);
  ASSERT_TRUE(b.open(QIODevice::WriteOnly));
  b.write(QByteArray(100, 'x'));
  b.close();
  // The bytes of the short file are kept before the runs and compared after the last one, so a
  // command that wrote before it refused would be found out, "controle --ecrire" above all.
  const std::vector<unsigned char> avant = Octets(court.toStdString());
  const std::pair<QString, const char*> fichiers[] = {
      {dir.filePath("ABSENT.DAT"), "introuvable"},
      {bref, "pas un fichier de fiches"},
      {court, "le fichier ne contient que 2 fiches, son en-tête en annonce 3"},
      {un, "le fichier ne contient que 1 fiche, son en-tête en annonce 2"},
      {vide, "le fichier ne contient que 0 fiche, son en-tête en annonce 1"},
  };
  // The file name is appended to each of these, which is why --pool stands last in the report's
  // arguments. Eight commands and five files make forty runs.
  const QStringList commandes[] = {{"controle"},
                                   {"controle", "--ecrire"},
                                   {"export"},
                                   {"export", "--excel"},
                                   {"risques"},
                                   {"synthese"},
                                   {"synthese", "--pool"},
                                   {"rapport", "--csv", "--centre", "42", "--pool"}};
  for (const QStringList& c : commandes)
    for (const auto& [fichier, raison] : fichiers) {
      SCOPED_TRACE((c.join(' ') + ' ' + fichier).toStdString());
      const Sortie s = Lance(QStringList(c) << fichier);
      EXPECT_EQ(s.code, 2);
      EXPECT_TRUE(s.out.isEmpty());
      EXPECT_EQ(s.err.count('\n'), 1) << s.err.toStdString();
      EXPECT_TRUE(QString::fromUtf8(s.err).contains(QString::fromUtf8(raison)))
          << s.err.toStdString();
    }
  EXPECT_EQ(Octets(court.toStdString()), avant);
}

TEST(Fibtool, AFileReceivedReadOnlyIsReadByEveryCommandThatDoesNotWrite) {
  // As root every file opens for writing: the tool then runs as an ordinary user.
  QStringList avant;
  // These are the arguments of setpriv, ending with the tool it has to start. The supplementary
  // groups are cleared too, so that none of root's groups gives access to the file. For an
  // ordinary user the list stays empty.
  if (::geteuid() == 0)
    avant = {"--reuid=65534", "--regid=65534", "--clear-groups", QStringLiteral(FIBTOOL)};
  QTemporaryDir dir;
  const QString f = dir.filePath("FIB42.DAT");
  EcritFichier(f.toStdString(), EnteteCentre(Centre42, 2), FichesNumeros(2, 0));
  // A temporary folder is created for its owner alone. The other user needs to read and enter it,
  // or the runs would fail at the folder and say nothing about the file.
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                        QFileDevice::ExeOther);
  // Nobody has the right to write, the owner included, so the test also holds when it isn't run as
  // root.
  QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::ReadOther);
  auto lance = [&](const QStringList& args) {
    QProcess p;
    if (avant.isEmpty()) p.start(QStringLiteral(FIBTOOL), args);
    else p.start(QStringLiteral("setpriv"), avant + args);
    p.waitForFinished(60000);
    return std::pair{p.exitCode(), p.readAllStandardError()};
  };
  // "controle" belongs here because without --ecrire it only reads.
  const QStringList lectures[] = {
      {"export"}, {"risques"}, {"synthese"}, {"synthese", "--pool"}, {"controle"}};
  for (const QStringList& c : lectures) {
    const auto [code, err] = lance(QStringList(c) << f);
    EXPECT_EQ(code, 0) << c.join(' ').toStdString() << ": " << err.toStdString();
  }
  // The same command with --ecrire needs write access, so it must be refused with the reason and
  // status 2, not end as if it had written.
  const auto [code, err] = lance({"controle", "--ecrire", f});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(QString::fromUtf8(err).contains(QStringLiteral("Accès au fichier refusé")))
      << err.toStdString();
}

// An output that cannot be written (a full disk) is no success: one French line with
// the reason, status 1.
TEST(Fibtool, ACommandWritingToAFullDiskSaysSoAndEndsWithStatusOne) {
  QTemporaryDir dir;
  const QString fib = dir.filePath("FIB.DAT");
  EcritFichier(fib.toStdString(), EnteteCentre(Centre42, 3), FichesNumeros(3, 0));
  const QStringList cas[] = {
      {"synthese", "--annee", "2026", fib},
      {"synthese", "--pool", "--csv", "--annee", "2026", fib},
      {"export", fib},
      {"export", "--excel", "--libelles", fib},
      {"export", "--dictionnaire", fib},
      {"risques", fib},
      {"controle", "--annee", "2026", fib},
  };
  for (const QStringList& args : cas) {
    QProcess p;
    // /dev/full is a Linux device that opens normally and fails every write for lack of space. A
    // short output may stay in a buffer until the end, so the tool must also notice a failure of
    // its last flush.
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(QStringLiteral(FIBTOOL), args);
    // Without a finished process the exit code would mean nothing, so the test stops here.
    ASSERT_TRUE(p.waitForFinished(120000));
    const QByteArray err = p.readAllStandardError();
    EXPECT_EQ(p.exitCode(), 1) << args.join(' ').toStdString();
    // The whole text is compared, so a second message or a usage line would fail. The prefix is
    // "fibtool : " without the command's name, unlike the argument errors above.
    EXPECT_EQ(err, "fibtool : la sortie n'a pas pu être écrite (Disque plein)\n")
        << args.join(' ').toStdString() << ": " << err.toStdString();
  }
}

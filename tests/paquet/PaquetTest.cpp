// The Debian package built from this build tree (as scripts/paquet builds it),
// unpacked into a temporary folder and run from there.

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <memory>

#include "store/FibRec.h"

namespace {

// code stays -1 for a program that crashed, did not start or ran too long, so it can't be mistaken
// for one of the exit codes the cases expect.
struct Sortie {
  int code = -1;
  QString out, err;
};

// `env`: NAME=value set, or NAME without '=' taken away.
Sortie Lance(const QString& programme, const QStringList& args, const QString& dossier = {},
             const QStringList& env = {}) {
  // The child gets the environment of the test run, changed by the entries of env in their order:
  // when a name comes twice, the later entry wins.
  QProcess p;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  for (const QString& v : env) {
    // Cut at the first '=' alone, so a value may hold others: "A=b=c" sets A to "b=c".
    if (v.contains('=')) e.insert(v.section('=', 0, 0), v.section('=', 1));
    else e.remove(v);
  }
  p.setProcessEnvironment(e);
  if (!dossier.isEmpty()) p.setWorkingDirectory(dossier);
  p.start(programme, args);
  // Two minutes at most. waitForFinished also returns false when the program could not be started,
  // so a missing tool ends here too, with its name in err.
  if (!p.waitForFinished(120000)) {
    p.kill();
    // Waits for the killed child to end before p is destroyed.
    p.waitForFinished();
    return {-1, {}, programme + QStringLiteral(" n'a pas fini")};
  }
  // exitCode() means something after a normal exit alone, hence the -1 for a crash.
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

// A file that can't be opened gives an empty array, which then fails the comparison with
// EnteteVierge or the search for a signature.
QByteArray Octets(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The bytes expected in a data file the program has just created. The QByteArray constructor
// copies them, so the result outlives o.
QByteArray EnteteVierge() {
  const auto o = Initial().EnOctets();
  return QByteArray(reinterpret_cast<const char*>(o.data()), static_cast<qsizetype>(o.size()));
}

// The package is built and unpacked once, and the cases share the result through static members.
// SetUpTestSuite leaves either a ready tree under Racine() or a text in erreur_, which SetUp turns
// into a failure of each case. Cases run the unpacked programs through Lance, or through
// LanceProgramme when the start screen has to be clicked.
class Paquet : public ::testing::Test {
 protected:
  // cpack once for every case: the cases run in one process.
  static void SetUpTestSuite() {
    // Made first: the package, the unpacked tree and the cases' folders all go under it.
    tmp_ = std::make_unique<QTemporaryDir>();
    const Sortie cpack = Lance(QStringLiteral(CPACK), {"-G", "DEB", "-B", tmp_->path()},
                               QStringLiteral(CONSTRUCTION));
    const QStringList debs = QDir(tmp_->path()).entryList({"*.deb"});
    // Exactly one package is accepted, since debs[0] is the one unpacked here and later asked for
    // its fields.
    if (cpack.code != 0 || debs.size() != 1) {
      erreur_ = QStringLiteral("cpack : ") + cpack.out + cpack.err;
      return;
    }
    deb_ = tmp_->filePath(debs[0]);
    const Sortie x = Lance(QStringLiteral("dpkg-deb"), {"-x", deb_, Racine()});
    if (x.code != 0) erreur_ = QStringLiteral("dpkg-deb -x : ") + x.err;
  }
  // Destroying the QTemporaryDir deletes the folder and all that the cases left in it.
  static void TearDownTestSuite() { tmp_.reset(); }
  // A fatal failure in SetUp keeps the case's body from running, so no case works on a tree that
  // is absent or half unpacked.
  void SetUp() override { ASSERT_TRUE(erreur_.isEmpty()) << erreur_.toStdString(); }

  static QString Racine() { return tmp_->filePath(QStringLiteral("racine")); }
  // Plain joining: chemin is the path as installed and must begin with '/'.
  static QString Installe(const QString& chemin) { return Racine() + chemin; }
  // A folder of its own for a case.
  static QString Dossier(const QString& nom) {
    // tmp_ is shared by the cases, so each folder needs a name of its own: some cases check that
    // theirs is still empty at the end.
    const QString d = tmp_->filePath(nom);
    QDir().mkpath(d);
    return d;
  }
  // The unpacked program, with the hook that clicks "CENTRE" once the start screen shows.
  static Sortie LanceProgramme(const QStringList& args, const QString& dossier,
                               QStringList env = {}) {
    // Added after the caller's entries, so these two win over them. The hook's path is joined to
    // the text at compile time, and it replaces any LD_PRELOAD already in the environment.
    env << QStringLiteral("QT_QPA_PLATFORM=offscreen") << QStringLiteral("LD_PRELOAD=" CLIC_CENTRE);
    return Lance(Installe(QStringLiteral("/usr/bin/vigigluco")), args, dossier, env);
  }

  static inline std::unique_ptr<QTemporaryDir> tmp_;
  // deb_ is set once cpack has given its single package; an empty erreur_ means that the tree is
  // ready.
  static inline QString deb_, erreur_;
};

TEST_F(Paquet, HoldsTheProgramsTheEntryTheIconsAndTheManualPagesAndNothingElse) {
  QStringList attendus = {"/usr/bin/fibtool",
                          "/usr/bin/vigigluco",
                          "/usr/lib/vigigluco/libfibcommandes.so",
                          "/usr/lib/vigigluco/libfibrapport.so",
                          "/usr/share/applications/vigigluco.desktop",
                          "/usr/share/doc/vigigluco/changelog.gz",
                          "/usr/share/doc/vigigluco/copyright",
                          "/usr/share/icons/hicolor/scalable/apps/vigigluco.svg",
                          "/usr/share/man/man1/fibtool.1.gz",
                          "/usr/share/man/man1/vigigluco.1.gz"};
  const int tailles[] = {16, 22, 24, 32, 48, 64, 128, 256};
  // Both %1 take the same number: 16 gives "hicolor/16x16".
  for (int t : tailles)
    attendus << QStringLiteral("/usr/share/icons/hicolor/%1x%1/apps/vigigluco.png").arg(t);
  attendus.sort();
  // Paths are cut down to their installed form, so "<tmp>/racine/usr/bin/fibtool" becomes
  // "/usr/bin/fibtool". Hidden files are listed too, and would show as extras.
  QStringList trouves;
  for (QDirIterator it(Racine(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
       it.hasNext();)
    trouves << it.next().mid(Racine().size());
  // QDirIterator promises no order, so both lists are sorted before they are compared.
  trouves.sort();
  EXPECT_EQ(trouves, attendus);

  for (const char* programme : {"/usr/bin/vigigluco", "/usr/bin/fibtool"})
    EXPECT_TRUE(QFileInfo(Installe(programme)).isExecutable()) << programme;
  for (int t : tailles) {
    const QImage png(
        Installe(QStringLiteral("/usr/share/icons/hicolor/%1x%1/apps/vigigluco.png").arg(t)));
    // A missing or unreadable image is a null QImage of size 0x0, so this check catches it as well
    // as a wrong size.
    EXPECT_EQ(png.size(), QSize(t, t)) << t;
  }
  QXmlStreamReader svg(Octets(Installe("/usr/share/icons/hicolor/scalable/apps/vigigluco.svg")));
  ASSERT_TRUE(svg.readNextStartElement());
  EXPECT_EQ(svg.name(), QStringLiteral("svg"));
  while (!svg.atEnd()) svg.readNext();
  // The reader parses as it advances and reports a fault when it reaches it, so the loop goes
  // through the whole drawing first. atEnd() is true after an error too, which ends the loop.
  EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
}

TEST_F(Paquet, ComputesItsLibraryDependenciesAndNamesThePluginsAndFonts) {
  // Asked for several fields, dpkg-deb prints them as "Name: value" lines, the form searched for
  // below.
  const Sortie champs =
      Lance(QStringLiteral("dpkg-deb"), {"-f", deb_, "Package", "Version", "Depends"});
  ASSERT_EQ(champs.code, 0) << champs.err.toStdString();
  // The line's end is part of the search, so a longer name that begins with vigigluco doesn't
  // match.
  EXPECT_TRUE(champs.out.contains(QStringLiteral("Package: vigigluco\n")))
      << champs.out.toStdString();
  EXPECT_TRUE(champs.out.contains(QStringLiteral("Version: 1.0.0\n")));
  // From the binaries' links, versioned, and the two that no link shows.
  for (const char* paquet : {"libc6 (>=", "libqt6core6 (>=", "libqt6widgets6 (>=", "libxlsxwriter",
                             "libcups2", "qt6-qpa-plugins", "fonts-liberation"})
    EXPECT_TRUE(champs.out.contains(QLatin1String(paquet)))
        << paquet << " in " << champs.out.toStdString();
}

TEST_F(Paquet, TheUnpackedProgramCreatesTheDataFilesInTheFolderItIsGivenAtCentre) {
  // The path is made with filePath and not with Dossier, which would create it. Its parent is
  // missing too, so the program has two levels to make.
  const QString donnees = tmp_->filePath(QStringLiteral("partage/centre"));  // not there yet
  const QString ailleurs = Dossier(QStringLiteral("ailleurs"));
  const Sortie s = LanceProgramme({"--donnees", donnees}, ailleurs);
  // The code comes from the hook: 0 when a modal screen opened, 3 without a start screen, 4 when
  // no modal screen came, 5 after 15 seconds. The line it prints is the opened screen's object
  // name.
  EXPECT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_EQ(s.out, QStringLiteral("TTMenu2\n"));  // "CENTRE" opened the main menu
  EXPECT_EQ(Octets(donnees + "/FIB.DAT"), EnteteVierge());
  EXPECT_EQ(Octets(donnees + "/ESSAIFIB.DAT"), EnteteVierge());
  EXPECT_TRUE(QDir(ailleurs).isEmpty());  // nothing in the working directory
}

TEST_F(Paquet, ADataFolderThatCannotBeCreatedStopsTheProgramWithAFrenchLine) {
  // A folder can't be made below a regular file, whatever the user's rights; a folder closed by
  // its permissions would not stop root.
  const QString fichier = Dossier(QStringLiteral("fichier")) + QStringLiteral("/pas-un-dossier");
  QFile f(fichier);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  const Sortie s =
      LanceProgramme({"--donnees", fichier + "/centre"}, Dossier(QStringLiteral("ailleurs2")));
  EXPECT_EQ(s.code, 1);
  // The hook prints a line at each of its ends, so an empty output shows that it never got to act.
  EXPECT_EQ(s.out, QString());  // stopped before the start screen
  EXPECT_TRUE(s.err.contains(
      QStringLiteral("le dossier de données « %1/centre » ne peut être créé").arg(fichier)))
      << s.err.toStdString();
}

// The report's drawing is a module beside the tool's libraries, which it finds from
// its own place.
TEST_F(Paquet, TheUnpackedToolDrawsAReportWithItsModule) {
  const QString dossier = Dossier(QStringLiteral("rapport"));
  const QString fib = dossier + QStringLiteral("/FIB42.DAT");
  // The file is what the program writes when it creates one, apart from byte 2, which gets the
  // number also passed to --centre.
  QByteArray entete = EnteteVierge();
  entete[2] = 42;  // NumCentre
  QFile f(fib);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(entete);
  // Closing writes out what QFile still holds in its buffer; the tool, another process, reads the
  // file next.
  f.close();
  const Sortie s = Lance(Installe(QStringLiteral("/usr/bin/fibtool")),
                         {"rapport", "--centre", "42", "-o", dossier + "/r.pdf", "--pool", fib});
  EXPECT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_EQ(s.err, QString());
  EXPECT_TRUE(Octets(dossier + "/r.pdf").startsWith("%PDF")) << s.err.toStdString();
}

TEST_F(Paquet, ItsDesktopEntryIsValidAndKeepsTheDataInTheUsersDataFolder) {
  const QString entree = Installe(QStringLiteral("/usr/share/applications/vigigluco.desktop"));
  const Sortie v = Lance(QStringLiteral("desktop-file-validate"), {entree});
  EXPECT_EQ(v.code, 0);
  // The validator can print a warning and still end with 0, so its silence is checked as well.
  EXPECT_EQ(v.out + v.err, QString());

  QSettings lu(entree, QSettings::IniFormat);
  lu.beginGroup(QStringLiteral("Desktop Entry"));
  EXPECT_EQ(lu.value("Icon").toString(), QStringLiteral("vigigluco"));
  EXPECT_EQ(lu.value("Name").toString(), QStringLiteral("VIGIGLUCO"));
  // Read as the file says it: QSettings takes a ';' for a comment.
  EXPECT_TRUE(QString::fromUtf8(Octets(entree))
                  .split('\n')
                  .contains(QStringLiteral("Categories=Science;MedicalSoftware;")));
  // Cut at every space, which holds as long as no argument in Exec is quoted. The first word must
  // be the program; the rest are passed on as its arguments.
  QStringList exec = lu.value("Exec").toString().split(' ');
  ASSERT_EQ(exec.value(0), QStringLiteral("vigigluco"));
  exec.removeFirst();
  // Started as the menu starts it, for a user whose data folder is xdg/.
  const QString xdg = Dossier(QStringLiteral("xdg"));
  // The unpacked program takes the place of the command name. XDG_DATA_HOME points into tmp_, so
  // the data of the user running the tests is not touched.
  const Sortie s = LanceProgramme(exec, Dossier(QStringLiteral("menu")), {"XDG_DATA_HOME=" + xdg});
  EXPECT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_EQ(s.out, QStringLiteral("TTMenu2\n"));
  EXPECT_EQ(Octets(xdg + "/vigigluco/FIB.DAT"), EnteteVierge());
}

TEST_F(Paquet, ItsManualPagesRenderInFrenchAndTheToolsPageNamesEveryCommand) {
  // UTF-8 keeps the accents, and a fixed width keeps line breaks and indents the same on any
  // terminal; the searches below depend on them.
  const QStringList env = {"LC_ALL=C.UTF-8", "MANWIDTH=80"};
  QString pages[2];
  int i = 0;
  for (const char* page : {"vigigluco", "fibtool"}) {
    SCOPED_TRACE(page);
    // -l reads the given file instead of searching the system's manual. --warnings sends the
    // formatter's complaints to the error output, which must stay empty.
    const Sortie m = Lance(
        QStringLiteral("man"),
        {"--warnings", "-l", Installe(QStringLiteral("/usr/share/man/man1/%1.1.gz").arg(page))}, {},
        env);
    EXPECT_EQ(m.code, 0);
    EXPECT_EQ(m.err, QString());
    for (const char* titre : {"NOM", "SYNOPSIS", "DESCRIPTION", "VOIR AUSSI"})
      EXPECT_TRUE(m.out.contains(QStringLiteral("\n%1\n").arg(titre))) << titre;
    // Loop order: pages[0] is the program's page, pages[1] the tool's.
    pages[i++] = m.out;
  }
  EXPECT_TRUE(pages[0].contains(QStringLiteral("--donnees DOSSIER")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("@utilisateur")));

  const Sortie aide = Lance(Installe(QStringLiteral("/usr/bin/fibtool")), {"--help"});
  ASSERT_EQ(aide.code, 0);
  // Takes a word indented by exactly two spaces and followed by at least two more and a text: "
  // rapport   Texte" gives "rapport". Deeper indents, and words followed by a single space, are
  // passed over.
  const QRegularExpression ligne(QStringLiteral("^  (\\S+) {2,}\\S"),
                                 QRegularExpression::MultilineOption);
  int commandes = 0;
  for (auto it = ligne.globalMatch(aide.out); it.hasNext(); ++commandes) {
    // escape() makes the name match literally, and \b keeps "rapports" from standing in for
    // "rapport".
    const QString nom = it.next().captured(1);
    // Each command is a term of the page's COMMANDES section.
    EXPECT_TRUE(
        pages[1].contains(QRegularExpression("\n {7}" + QRegularExpression::escape(nom) + "\\b")))
        << "fibtool.1 does not describe the command " << nom.toStdString();
  }
  // Without this floor, a help text in another layout would give no match and the loop would check
  // nothing.
  EXPECT_GE(commandes, 3);
}

// With no display at all: the help and the version answer, in French; a bad option
// is one French line and status 2, before any display is looked for.
TEST_F(Paquet, WithNoDisplayTheHelpAndTheVersionAnswerInFrench) {
  // Names without '=', so Lance removes them. QT_QPA_PLATFORM goes too: an offscreen value left by
  // the test run would hide a need for a display.
  const QStringList sansEcran = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  const QString programme = Installe(QStringLiteral("/usr/bin/vigigluco"));
  const QString ici = Dossier(QStringLiteral("sans-ecran"));

  // Run through Lance, since LanceProgramme would set the offscreen platform and load the hook.
  const Sortie version = Lance(programme, {"--version"}, ici, sansEcran);
  EXPECT_EQ(version.code, 0) << version.err.toStdString();
  EXPECT_EQ(version.out, QStringLiteral("vigigluco 1.0.0\n"));
  EXPECT_EQ(version.err, QString());
  EXPECT_EQ(Lance(programme, {"-v"}, ici, sansEcran).out, version.out);

  const Sortie aide = Lance(programme, {"--help"}, ici, sansEcran);
  EXPECT_EQ(aide.code, 0) << aide.err.toStdString();
  EXPECT_EQ(aide.err, QString());
  EXPECT_TRUE(aide.out.startsWith(QStringLiteral("Utilisation : vigigluco [options]\n")))
      << aide.out.toStdString();
  for (const char* ligne :
       {"\nOptions :\n", "\n  -h, --help ", "\n  -v, --version ", "\n  --donnees DOSSIER ",
        "\n  --lecteur-a DOSSIER ", "Affiche cette aide", "Affiche la version"})
    EXPECT_TRUE(aide.out.contains(QString::fromUtf8(ligne))) << ligne;
  // None of the toolkit's English lines.
  for (const char* anglais : {"Usage", "Displays", "help on", "version information", "Options:"})
    EXPECT_FALSE(aide.out.contains(QLatin1String(anglais))) << anglais;
  EXPECT_TRUE(QDir(ici).isEmpty());  // no data file made

  // One fault of each kind: unknown long option, unknown short one, option without its value,
  // stray argument.
  const struct {
    QStringList args;
    const char* ligne;
  } fautes[] = {
      {{"--inconnue"},
       "vigigluco : option inconnue « --inconnue » (vigigluco --help donne les "
       "options)\n"},
      {{"-x"}, "vigigluco : option inconnue « -x » (vigigluco --help donne les options)\n"},
      {{"--donnees"},
       "vigigluco : l'option « --donnees » demande un DOSSIER (vigigluco --help "
       "donne les options)\n"},
      {{"fichier"},
       "vigigluco : argument inattendu « fichier » (vigigluco --help donne les "
       "options)\n"},
  };
  for (const auto& f : fautes) {
    const Sortie s = Lance(programme, f.args, ici, sansEcran);
    // 2 is for a faulty command line; a data folder that can't be created ends with 1.
    EXPECT_EQ(s.code, 2) << f.ligne;
    EXPECT_EQ(s.err, QString::fromUtf8(f.ligne));
    EXPECT_EQ(s.out, QString());
  }
}

// Both programs carry Debian's hardening at its strongest, as hardening-check sees it.
TEST_F(Paquet, ItsProgramsAreBuiltWithTheDistributionsHardening) {
#ifdef VIGI_SANITISE
  // GTEST_SKIP returns from the case, so the checks below don't run in such a build.
  GTEST_SKIP() << "a sanitizer build goes without the hardening flags";
#endif
  for (const char* programme : {"/usr/bin/vigigluco", "/usr/bin/fibtool"}) {
    SCOPED_TRACE(programme);
    // The verdict is read line by line from the report. If the tool is absent, out is empty, the
    // searches fail and err names it.
    const Sortie h = Lance(QStringLiteral("hardening-check"), {Installe(programme)});
    for (const char* ligne :
         {"Position Independent Executable: yes", "Stack protected: yes",
          "Fortify Source functions: yes", "Read-only relocations: yes", "Immediate binding: yes"})
      EXPECT_TRUE(h.out.contains(QStringLiteral("\n ") + QLatin1String(ligne)))
          << ligne << " in\n"
          << h.out.toStdString() << h.err.toStdString();
  }
}

// The package names its licence in Debian's format; the tree holds its text.
TEST_F(Paquet, ItsCopyrightNamesTheLicenceInDebiansFormat) {
  const QString copyright =
      QString::fromUtf8(Octets(Installe(QStringLiteral("/usr/share/doc/vigigluco/copyright"))));
  EXPECT_TRUE(copyright.startsWith(QStringLiteral(
      "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
  // The files' paragraph and the licence's own, with its text.
  EXPECT_TRUE(copyright.contains(QStringLiteral("\nFiles: *\n")));
  // One in each of the two paragraphs. Both line ends are in the search, so a licence line with
  // more text after it is not counted.
  EXPECT_EQ(copyright.count(QStringLiteral("\nLicense: GPL-3.0-or-later\n")), 2);
  EXPECT_TRUE(copyright.contains(QStringLiteral("either version 3 of the License, or")));
  EXPECT_TRUE(copyright.contains(QStringLiteral("/usr/share/common-licenses/GPL-3")));
  EXPECT_TRUE(copyright.contains(QStringLiteral("Lesser General Public License")));  // Qt's
  EXPECT_EQ(Octets(QStringLiteral(SOURCES "/LICENSE")),
            Octets(QStringLiteral("/usr/share/common-licenses/GPL-3")));
}

}  // namespace

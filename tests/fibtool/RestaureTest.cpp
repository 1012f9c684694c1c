// fibtool restaure: a copy brought back as FIB.DAT, never while the program holds
// the folder, the replaced file kept first, only a readable file of the same centre.

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "Banc.h"
#include "Outil.h"
#include "app/Verrou.h"
#include "store/Journal.h"

namespace fs = std::filesystem;

namespace {

// The file in place holds one record and the copy three, so a comparison of bytes tells at once
// which of the two is there.
class RestaureCommande : public ::testing::Test {
 protected:
  RestaureCommande() {
    EcritFichier(Fib(), EnteteCentre(Centre42, 1), FichesNumeros(1, 0));
    fs::create_directory(Copies());
    EcritFichier(Copies() / "FIB-2027-01-03.DAT", EnteteCentre(Centre42, 3), FichesNumeros(3, 0));
  }
  fs::path Dir() const { return tmp.path().toStdString(); }
  fs::path Fib() const { return Dir() / "FIB.DAT"; }
  fs::path Copies() const { return Dir() / "sauvegardes"; }
  // Adds the temporary folder to the arguments, so a test gives just the copy and its options.
  Sortie Restaure(QStringList args) {
    return Lance(QStringList{"restaure"} << args << "--donnees" << tmp.path());
  }
  // The files kept by the command, told from the daily copies by the length of their names:
  // "FIB-2027-01-03.DAT" has 18 characters, a name with the time added 25. A copy added by a test
  // must keep to the short form, or it is counted here.
  std::vector<fs::path> Gardes() const {
    std::vector<fs::path> v;
    for (const auto& f : fs::directory_iterator(Copies()))
      if (f.path().filename().string().size() > 19) v.push_back(f.path());
    return v;
  }
  QTemporaryDir tmp;
};

}  // namespace

TEST_F(RestaureCommande, BringsTheCopyBackWholeAndKeepsTheFileItReplaces) {
  // Both are read before the command runs, since it replaces one of them.
  const auto avant = Octets(Fib());
  const auto copie = Octets(Copies() / "FIB-2027-01-03.DAT");
  const Sortie s = Restaure({"FIB-2027-01-03.DAT"});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_TRUE(s.out.contains("centre 42, 3 fiches")) << s.out.toStdString();
  EXPECT_EQ(Octets(Fib()), copie);
  const auto gardes = Gardes();
  ASSERT_EQ(gardes.size(), 1u);
  // The time in the name sets a replaced file apart from the copy of the same day.
  EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^FIB-\d{4}-\d\d-\d\d-\d{6}\.DAT$)"))
                  .match(QString::fromStdString(gardes[0].filename().string()))
                  .hasMatch())
      << gardes[0];
  EXPECT_EQ(Octets(gardes[0]), avant);
  struct stat m {};
  ::stat(Fib().c_str(), &m);
  // The mask drops the file type bits; the restored file is readable and writable by its owner
  // alone.
  EXPECT_EQ(m.st_mode & 0777, 0600u);
  const auto journal = LitJournal(LitFichierJournal(Dir() / "FIB.JNL"));
  ASSERT_EQ(journal.size(), 1u);
  // rfind with position 0 tests the start of the text, so the entry may say more after it.
  EXPECT_EQ(journal[0].quoi.rfind("restauration de FIB-2027-01-03.DAT (centre 42, 3 fiches)", 0),
            0u)
      << journal[0].quoi;
  // The program can start on the folder afterwards.
  EXPECT_TRUE(PrendVerrou(Dir()).verrou);
}

TEST_F(RestaureCommande, IsRefusedWhileTheProgramHoldsTheFolder) {
  // Stays in scope to the end of the test, so the folder is still held while the tool runs.
  const auto prise = PrendVerrou(Dir());
  ASSERT_TRUE(prise.verrou);
  const auto avant = Octets(Fib());
  const Sortie s = Restaure({"FIB-2027-01-03.DAT"});
  EXPECT_EQ(s.code, 2);
  EXPECT_EQ(s.err.count('\n'), 1);
  EXPECT_TRUE(s.err.contains("VIGIGLUCO est ouvert sur ce dossier de données"))
      << s.err.toStdString();
  EXPECT_EQ(Octets(Fib()), avant);
  // The refusal comes before anything is written: no kept file and no journal.
  EXPECT_TRUE(Gardes().empty());
  EXPECT_FALSE(fs::exists(Dir() / "FIB.JNL"));
}

TEST_F(RestaureCommande, OnlyAReadableFileOfTheSameCentreReplacesIt) {
  EcritFichier(Copies() / "FIB-2027-01-04.DAT", EnteteCentre(43, 2), FichesNumeros(2, 0));
  // The header says 5 records and 2 follow, so the copy is refused though its centre is the right
  // one.
  EcritFichier(Copies() / "FIB-2027-01-05.DAT", EnteteCentre(Centre42, 5), FichesNumeros(2, 0));
  EcritOctets(Copies() / "FIB-2027-01-06.DAT", 100);
  const auto avant = Octets(Fib());
  // The last case names a copy that was not written. The cases share one folder, so FIB.DAT must
  // come through each refusal for the next to mean anything.
  const struct {
    const char* copie;
    const char* raison;
  } cas[] = {
      {"FIB-2027-01-04.DAT", "la copie est du centre 43, FIB.DAT du centre 42"},
      {"FIB-2027-01-05.DAT", "le fichier ne contient que 2 fiches, son en-tête en annonce 5"},
      {"FIB-2027-01-06.DAT", "ce n'est pas un fichier de fiches"},
      {"FIB-2027-01-09.DAT", "Fichier non trouvé"},
  };
  for (const auto& c : cas) {
    const Sortie s = Restaure({c.copie});
    EXPECT_EQ(s.code, 2) << c.copie;
    EXPECT_EQ(s.err.count('\n'), 1) << s.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(s.err).contains(QString::fromUtf8(c.raison)))
        << s.err.toStdString();
    EXPECT_EQ(Octets(Fib()), avant) << c.copie;
  }
  // Counted after the four refusals: a file kept by one of them would show here.
  EXPECT_TRUE(Gardes().empty());
  // Asked for, another centre's copy is brought back.
  const Sortie autre = Restaure({"FIB-2027-01-04.DAT", "--autre-centre"});
  EXPECT_EQ(autre.code, 0) << autre.err.toStdString();
  EXPECT_EQ(Octets(Fib()), Octets(Copies() / "FIB-2027-01-04.DAT"));
}

TEST_F(RestaureCommande, ADeletedDataFileIsBroughtBack) {
  fs::remove(Fib());
  // Given by its full path here, by its bare name in the other tests; both are accepted.
  const Sortie s = Restaure({(Copies() / "FIB-2027-01-03.DAT").c_str()});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_EQ(Octets(Fib()), Octets(Copies() / "FIB-2027-01-03.DAT"));
  // There was no file to replace, hence none to keep.
  EXPECT_TRUE(Gardes().empty());
}

TEST_F(RestaureCommande, AReplacementThatFailsLeavesTheFileAndSaysSoInTheJournal) {
  // A directory under that name makes the creation of the new file fail, which tests the failure
  // without touching permissions.
  fs::create_directory(Dir() / "FIB.DAT.nouveau");  // where the new file is built
  const auto avant = Octets(Fib());
  const Sortie s = Restaure({"FIB-2027-01-03.DAT"});
  EXPECT_EQ(s.code, 2);
  EXPECT_TRUE(s.err.contains("FIB.DAT n'est pas remplacé")) << s.err.toStdString();
  EXPECT_EQ(Octets(Fib()), avant);
  const auto journal = LitJournal(LitFichierJournal(Dir() / "FIB.JNL"));
  // A success leaves one entry, this failure two, the second saying that the restoration was not
  // done.
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[1].quoi.rfind("restauration non faite : ", 0), 0u) << journal[1].quoi;
}

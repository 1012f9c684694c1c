// The daily copies of FIB.DAT: made once a day before the first write, owner only,
// the last N kept, the other files of the folder never removed; and the save of the
// pages making them.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Banc.h"
#include "store/Donnees.h"
#include "store/ErreurES.h"
#include "store/Etat.h"
#include "store/Sauvegardes.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Noms(const fs::path& d) {
  std::vector<std::string> n;
  // A missing folder lists as empty, where the iterator would throw.
  if (!fs::exists(d)) return n;
  for (const auto& e : fs::directory_iterator(d)) n.push_back(e.path().filename().string());
  std::sort(n.begin(), n.end());
  return n;
}

mode_t Mode(const fs::path& p) {
  struct stat s {};
  ::stat(p.c_str(), &s);
  // Drops the file type bits: a regular file with st_mode 0100600 gives 0600. A failed stat leaves
  // the zeroed structure, hence 0.
  return s.st_mode & 07777;
}

class SauvegardesTest : public BancFichier {
 protected:
  fs::path Fib() const { return Dir() / "FIB.DAT"; }
  fs::path Copies() const { return Dir() / "sauvegardes"; }
  // Writes FIB.DAT with n records and loads it into etat, which the saves made by Modifie then
  // work on.
  void Fichier(uint16_t n) {
    EcritFichier(Fib(), EnteteCentre(Centre42, n), FichesNumeros(n, 0));
    PrepFib(etat, "FIB.DAT", true);
    etat.NomFichier = "FIB.DAT";
  }
  // Record 1 on the page with a new birth year, saved.
  Enregistrement Modifie(int16_t annee) {
    etat.FibExistante = true;
    etat.FibCour = 1;
    // Starts again from the record as first written, so two calls differ by the birth year alone.
    etat.CurFib = FicheNumero(1, 0);
    etat.CurFib.AnNais = annee;
    return EnregistreFiche(etat, std::nullopt);
  }
};

}  // namespace

TEST_F(SauvegardesTest, ADailyCopyIsNamedByItsDayAlone) {
  EXPECT_EQ(NomCopieDuJour("2027-01-01"), "FIB-2027-01-01.DAT");
  const struct {
    const char* nom;
    bool copie;
  } cas[] = {
      {"FIB-2027-01-01.DAT", true},          {"FIB-1999-12-31.DAT", true},
      {"FIB-2027-01-01-101500.DAT", false},  // a file a restore replaced
      {"FIB42-20270101-101500.DAT", false},  // a centre kept aside
      {"FIB-2027-01-01.DAT.nouveau", false}, {"FIB-2027-1-01.DAT", false},
      {"FIB-2027-01-0x.DAT", false},         {"fib-2027-01-01.dat", false},
  };
  for (const auto& c : cas) EXPECT_EQ(EstCopieDuJour(c.nom), c.copie) << c.nom;
}

TEST_F(SauvegardesTest, TheFirstCopyOfADayHoldsTheFileAsItStandsOwnerOnly) {
  // With no umask the modes checked below come from the copying code itself; under a umask of 077,
  // a file asked for as 0666 would also end up 0600. The old umask is put back before the first
  // ASSERT, which may leave the test.
  const mode_t avant = ::umask(0);
  Fichier(3);
  const auto octets = Octets(Fib());
  const auto copie = FaitCopieDuJour(Dir(), "2027-01-01", 30);
  ::umask(avant);
  ASSERT_TRUE(copie);
  EXPECT_EQ(*copie, Copies() / "FIB-2027-01-01.DAT");
  EXPECT_EQ(Octets(*copie), octets);
  EXPECT_EQ(Mode(*copie), 0600u);
  EXPECT_EQ(Mode(Copies()), 0700u);
  EXPECT_EQ(Noms(Copies()), std::vector<std::string>{"FIB-2027-01-01.DAT"});  // nothing beside

  // The same day again: the morning's copy stays as it was.
  EcritFichier(Fib(), EnteteCentre(Centre42, 1), FichesNumeros(1, 0));
  // An empty result means no copy was made. The file now holds one record where the copy holds
  // three, so a copy made again would differ from octets.
  EXPECT_FALSE(FaitCopieDuJour(Dir(), "2027-01-01", 30));
  EXPECT_EQ(Octets(*copie), octets);
  // The next day: a copy of the file as it is then.
  const auto demain = FaitCopieDuJour(Dir(), "2027-01-02", 30);
  ASSERT_TRUE(demain);
  EXPECT_EQ(Octets(*demain), Octets(Fib()));
}

TEST_F(SauvegardesTest, OnlyTheLastDailyCopiesAreKeptAndNothingElseIsRemoved) {
  // The new copy counts among those kept: with garder 2 and three days present, February 1 and
  // January 3 stay; with garder 1 only February 1 does.
  const struct {
    int garder;
    int jours;  // copies already there, one a day of January
    std::vector<std::string> restent;
  } cas[] = {
      {30, 3, {"FIB-2027-01-01.DAT", "FIB-2027-01-02.DAT", "FIB-2027-01-03.DAT"}},
      {2, 3, {"FIB-2027-01-03.DAT"}},
      {1, 5, {}},
  };
  for (const auto& c : cas) {
    // Each case starts from an empty folder, without the copies left by the one before.
    fs::remove_all(Copies());
    Fichier(2);
    fs::create_directory(Copies());
    // The name is built with a single digit after the "0", so jours must stay at 9 or below.
    for (int j = 1; j <= c.jours; ++j)
      EcritOctets(Copies() / NomCopieDuJour("2027-01-0" + std::to_string(j)), 192);
    // The first of these bears the same day as a daily copy that the second and third cases
    // remove, so matching on the start of the name would delete it too.
    const std::vector<std::string> autres = {"FIB-2027-01-01-101500.DAT",
                                             "FIB42-20260101-101500.DAT", "NOTES.txt"};
    for (const auto& a : autres) EcritOctets(Copies() / a, 192);

    ASSERT_TRUE(FaitCopieDuJour(Dir(), "2027-02-01", c.garder));
    std::vector<std::string> attendus = c.restent;
    attendus.push_back("FIB-2027-02-01.DAT");
    attendus.insert(attendus.end(), autres.begin(), autres.end());
    // Noms returns a sorted list, so the expected names must be sorted as well.
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(Noms(Copies()), attendus) << "garder " << c.garder;
  }
}

TEST_F(SauvegardesTest, ZeroMakesNoCopyAndAnAbsentFileNone) {
  Fichier(1);
  EXPECT_FALSE(FaitCopieDuJour(Dir(), "2027-01-01", 0));
  // With zero the folder is not created either.
  EXPECT_FALSE(fs::exists(Copies()));
  fs::remove(Fib());
  EXPECT_FALSE(FaitCopieDuJour(Dir(), "2027-01-01", 30));
  EXPECT_FALSE(fs::exists(Copies()));
}

TEST_F(SauvegardesTest, AFailedCopySaysWhichCopyFailed) {
  Fichier(1);
  // A plain file holds the folder's name, so no copy can be placed under it.
  EcritOctets(Copies(), 10);  // a file where the folder should be
  try {
    FaitCopieDuJour(Dir(), "2027-01-01", 30);
    FAIL() << "the copy was said to be made";
  } catch (const ErreurES& e) {
    // rfind from position 0 finds the text only at the very start; the cause after the colon is
    // left open, as it depends on the system.
    EXPECT_EQ(std::string(e.what()).rfind(
                  "La copie du jour sauvegardes/FIB-2027-01-01.DAT n'a pu être faite : ", 0),
              0u)
        << e.what();
  }
}

TEST_F(SauvegardesTest, TheFirstSaveOfTheDayCopiesTheFileBeforeItAndTheNextNone) {
  Fichier(2);
  const auto avant = Octets(Fib());
  ASSERT_TRUE(Modifie(1950).stockee);
  const fs::path copie = Copies() / NomCopieDuJour(AujourdHui());
  EXPECT_EQ(Noms(Copies()), std::vector<std::string>{copie.filename().string()});
  EXPECT_EQ(Octets(copie), avant);  // the file before the save
  ASSERT_TRUE(Modifie(1951).stockee);
  EXPECT_EQ(Noms(Copies()).size(), 1u);
  // A copy made again at the second save would hold the year 1950, so equal bytes show that the
  // first one was left alone.
  EXPECT_EQ(Octets(copie), avant);
}

TEST_F(SauvegardesTest, AFailedCopyIsSaidOnceAndTheSavesGoOn) {
  Fichier(2);
  std::vector<std::string> dits;
  // Receives the message of a failed copy, since the save itself still reports success.
  etat.SignaleCopie = [&](const std::string& m) { dits.push_back(m); };
  EcritOctets(Copies(), 10);
  ASSERT_TRUE(Modifie(1950).stockee);
  ASSERT_TRUE(Modifie(1951).stockee);
  // The obstacle is still there at the second save, yet no second message comes.
  ASSERT_EQ(dits.size(), 1u);
  EXPECT_NE(dits[0].find("n'a pu être faite"), std::string::npos) << dits[0];
  // The last save reached the file although neither save could make its copy.
  EXPECT_EQ(Emplacement(Octets(Fib()), 1).AnNais, 1951);
}

TEST_F(SauvegardesTest, TheTrainingFileAndAZeroSettingMakeNoCopy) {
  Fichier(2);
  etat.Sauvegardes = 0;
  ASSERT_TRUE(Modifie(1950).stockee);
  EXPECT_FALSE(fs::exists(Copies()));
  // Copies are allowed again, so in the second half only the name of the file can account for
  // their absence.
  etat.Sauvegardes = 30;
  EcritFichier(Dir() / "ESSAIFIB.DAT", EnteteCentre(Centre42, 2), FichesNumeros(2, 0));
  etat.NomFichier = "ESSAIFIB.DAT";
  etat.FibExistante = true;
  etat.FibCour = 1;
  etat.CurFib = FicheNumero(1, 0);
  ASSERT_TRUE(EnregistreFiche(etat, std::nullopt).stockee);
  EXPECT_FALSE(fs::exists(Copies()));
}

/*
 * Tests the copying of a data file: which bytes reach the target, with which permissions, and what
 * remains when a step fails. The copy tests build and open FIB.DAT through the fixture, call
 * CopieFib, then compare raw bytes and folder names on disk. Faults are set beforehand on the
 * source or on the copier, both held in the fixture's state, so a looping test closes or drops the
 * source before the next turn opens it again.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "Banc.h"
#include "store/Copie.h"
#include "store/Etat.h"

namespace fs = std::filesystem;

namespace {
// Place 0 is the header, so a copy of n records is the first n + 1 places; `o` must hold at least
// that many.
std::vector<unsigned char> Debut(const std::vector<unsigned char>& o, long places) {
  return {o.begin(), o.begin() + places * 192};
}

// A failed stat is reported as a test failure and gives 0, since `s` starts zeroed.
unsigned Droits(const fs::path& p) {
  struct stat s {};
  EXPECT_EQ(::stat(p.c_str(), &s), 0) << p;
  return s.st_mode & 0777;
}

// Names in a folder, to show that nothing else was written there.
std::vector<std::string> Contenu(const fs::path& d) {
  std::vector<std::string> v;
  for (const auto& f : fs::directory_iterator(d)) v.push_back(f.path().filename().string());
  std::sort(v.begin(), v.end());
  return v;
}
}  // namespace

class Copie : public BancFichier {
 protected:
  // FIB.DAT of centre 42 counting `compte` records and holding `places` record places.
  void Source(uint16_t compte, uint16_t places) {
    EcritFichier(Dir() / "FIB.DAT", EnteteCentre(Centre42, compte), FichesNumeros(places, 0));
    // An ASSERT ends this helper alone; the calling test goes on.
    ASSERT_EQ(etat.Fichier.OuvreFib(Dir() / "FIB.DAT"), 0);
  }
  fs::path Cible() const { return Dir() / "FIB42.DAT"; }
};

TEST_F(Copie, ACopyHoldsTheHeaderAndTheCountedSlotsOnly) {
  struct Cas {
    uint16_t compte, places;
    long taille;
  };
  // In the last case the source has 31 places, 5952 bytes, and the copy stops after 26 of them: 26
  // * 192 = 4992.
  for (const Cas c : {Cas{0, 0, 192}, Cas{0, 4, 192}, Cas{25, 30, 4992}}) {
    Source(c.compte, c.places);
    EXPECT_EQ(etat.Copies.CopieFib(etat.Fichier, etat.CurFib, Cible()), c.compte);
    etat.Fichier.FermeFib();
    EXPECT_EQ(Octets(Cible()), Debut(Octets(Dir() / "FIB.DAT"), c.taille / 192)) << c.compte;
    EXPECT_EQ(etat.CurFib.NumFib, c.compte);  // the last slot read stays in CurFib
    EXPECT_EQ(Droits(Cible()), 0600u);
    EXPECT_EQ(Contenu(Dir()), (std::vector<std::string>{"FIB.DAT", "FIB42.DAT"}));
  }
}

TEST_F(Copie, ANewFileReplacesALongerOneWhole) {
  // Ten places, 1920 bytes, then wider permissions: a leftover of either would show in the bytes
  // or the mode checked below.
  EcritFichier(Cible(), EnteteCentre(Centre42, 9), FichesNumeros(9, 1));
  ::chmod(Cible().c_str(), 0644);
  etat.Copies.CreeFib(Cible(), Initial());
  const auto blanc = Initial().EnOctets();
  EXPECT_EQ(Octets(Cible()), std::vector<unsigned char>(blanc.begin(), blanc.end()));
  EXPECT_EQ(Droits(Cible()), 0600u);
}

TEST_F(Copie, AFailureLeavesTheTargetAsItWasOrCompleteAndNothingBeside) {
  const std::vector<unsigned char> ancien = [&] {
    EcritFichier(Cible(), EnteteCentre(Centre42, 1), FichesNumeros(1, 2));
    return Octets(Cible());
  }();
  struct Cas {
    const char* quoi;
    FibFile::Panne source;
    Copieur::Panne copie;
    int code;
    bool enPlace;  // the failure comes once the new file has its name
  };
  // Three records and the header make four reads and four writes, so 1 and 4 hit the first and the
  // last. A failed creation is reported as 103 although its fault carries 101.
  const Cas cas[] = {
      {"first read", {.lecture = 1, .code = 100}, {}, 100, false},
      {"last read", {.lecture = 4, .code = 100}, {}, 100, false},
      {"create", {}, {.creation = 1, .code = 101}, 103, false},
      {"first write", {}, {.ecriture = 1}, 101, false},
      {"last write", {}, {.ecriture = 4}, 101, false},
      {"flush of the file", {}, {.synchro = 1, .code = 5}, 5, false},
      {"rename", {}, {.renommage = 1, .code = 5}, 5, false},
      {"open of the folder", {}, {.ouverture = 1, .code = 5}, 5, true},
      {"flush of the folder", {}, {.synchro = 2, .code = 5}, 5, true},
  };
  for (const Cas& c : cas) {
    // Rebuilt at each turn, because the folder faults come after the new file has taken the old
    // one's name.
    EcritFichier(Cible(), EnteteCentre(Centre42, 1), FichesNumeros(1, 2));
    Source(3, 3);
    etat.Fichier.FixePanne(c.source);
    etat.Copies.FixePanne(c.copie);
    try {
      etat.Copies.CopieFib(etat.Fichier, etat.CurFib, Cible());
      ADD_FAILURE() << c.quoi << " did not fail";
    } catch (const ErreurES& e) {
      EXPECT_EQ(e.Code(), c.code) << c.quoi;
    }
    // Shows that the fault set above is the one that fired.
    EXPECT_FALSE(etat.Copies.PanneEnAttente()) << c.quoi;
    etat.Fichier.Abandonne();
    EXPECT_EQ(Octets(Cible()), c.enPlace ? Octets(Dir() / "FIB.DAT") : ancien) << c.quoi;
    EXPECT_EQ(Contenu(Dir()), (std::vector<std::string>{"FIB.DAT", "FIB42.DAT"})) << c.quoi;
  }
}

TEST_F(Copie, ATargetInAMissingFolderIsNotCreatedAndWritesNothingElsewhere) {
  Source(2, 2);
  try {
    etat.Copies.CopieFib(etat.Fichier, etat.CurFib, Dir() / "A" / "FIB42.DAT");
    FAIL();
  } catch (const ErreurES& e) {
    EXPECT_EQ(e.Code(), 103);
  }
  EXPECT_EQ(Contenu(Dir()), std::vector<std::string>{"FIB.DAT"});
}

// Leading zeros pass, but a sign or a space is refused even where a number parser would accept it.
TEST_F(Copie, OnlyDigitsNameAKeptCentre) {
  const std::pair<const char*, bool> cas[] = {
      {"12", true},    {"012", true},     {"0", true},     {"12345", true}, {"", false},
      {"12a", false},  {" 42", false},    {"42 ", false},  {"-5", false},   {"+5", false},
      {"../x", false}, {"/tmp/x", false}, {"1/..", false}, {"1.5", false},
  };
  for (auto [texte, valide] : cas) EXPECT_EQ(NumeroCentreValide(texte), valide) << texte;
  EXPECT_EQ(NomFibCentre(42), "FIB42.DAT");
  EXPECT_EQ(NomFibCentre(0), "FIB0.DAT");
}

// The journal FIB.JNL: what each save of a record changed, field by field, appended
// and flushed before the record; read back; the mark of a save the file does not hold.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Banc.h"
#include "store/Donnees.h"
#include "store/ErreurES.h"
#include "store/Etat.h"
#include "store/Journal.h"

namespace fs = std::filesystem;

namespace {

std::string Lu(const fs::path& p) {
  const auto o = Octets(p);
  return std::string(o.begin(), o.end());
}

// The save keeps its failure as an exception pointer in the result, and throwing it again gives
// access to the text. Without an error the message is empty.
std::string Message(const Enregistrement& r) {
  try {
    if (r.erreur) std::rethrow_exception(r.erreur);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

// Runs saves through PrepFib and EnregistreFiche, then reads the record file and the journal back
// from the disk. Fichier must come before Modifie, which takes the stored record as its starting
// point.
class Journal : public BancFichier {
 protected:
  fs::path Fib() const { return Dir() / "FIB.DAT"; }
  fs::path Jnl() const { return Dir() / "FIB.JNL"; }
  void Fichier(uint16_t n) {
    EcritFichier(Fib(), EnteteCentre(Centre42, n), FichesNumeros(n, 0));
    PrepFib(etat, "FIB.DAT", true);
    etat.NomFichier = "FIB.DAT";
  }
  // Record n as stored, changed by `change`, saved.
  template <class F>
  Enregistrement Modifie(long n, F&& change) {
    // FibExistante makes the save rewrite record FibCour; when it is false, a new record is added.
    etat.FibExistante = true;
    etat.FibCour = n;
    etat.CurFib = Emplacement(Octets(Fib()), n);
    change(etat.CurFib);
    return EnregistreFiche(etat, std::nullopt);
  }
  std::vector<EntreeJournal> Entrees() const { return LitJournal(Lu(Jnl())); }
};

}  // namespace

TEST_F(Journal, EachChangedFieldHasItsOldAndNewValueInFileOrder) {
  FibRec a = FicheNumero(3, 0), b = a;
  b.AnNais = 1950;
  b.HbA1c = 7.25f;
  a.Poids = 70;
  b.Poids = -1;                              // emptied
  std::memcpy(b.DateFib, "06/03/2026", 10);  // the text field
  b.InitNom = static_cast<char>(0xC9);       // É in Windows-1252
  // The order is that of the offsets in the record, not of the assignments above. The -1 in Poids
  // shows as (vide), and 7.25 is exact in a float, so its text has no rounding.
  const std::vector<Changement> attendus = {
      {"DateFib", "05/03/2026", "06/03/2026"},
      {"InitNom", ValeurChamp(a, "InitNom"), "É"},
      {"AnNais", "1903", "1950"},
      {"Poids", "70", "(vide)"},
      {"HbA1c", ValeurChamp(a, "HbA1c"), "7.25"},
  };
  EXPECT_EQ(Differences(a, b), attendus);
  EXPECT_TRUE(Differences(a, a).empty());
}

TEST_F(Journal, ANewRecordListsItsFilledFieldsAndACancellationItsStateChange) {
  FibRec r = Initial();
  r.NumFib = 7;
  r.AnNais = 1960;
  // With no record before it, the new one is listed by its filled fields, with (vide) as their old
  // value.
  const EntreeJournal nouvelle = EntreeFiche(7, nullptr, r);
  EXPECT_EQ(nouvelle.quoi, "création");
  for (const Changement& c : nouvelle.changements) {
    EXPECT_EQ(c.ancien, "(vide)");
    EXPECT_NE(c.nouveau, "(vide)") << c.champ;
  }
  EXPECT_NE(std::find(nouvelle.changements.begin(), nouvelle.changements.end(),
                      Changement{"AnNais", "(vide)", "1960"}),
            nouvelle.changements.end());
  EXPECT_LT(nouvelle.changements.size(), 20u);  // not the blank answers

  FibRec avant = FicheNumero(2, 1), apres = avant;
  apres.EtatFib = 255;
  const EntreeJournal annulee = EntreeFiche(2, &avant, apres);
  EXPECT_EQ(annulee.quoi, "annulation");
  EXPECT_EQ(annulee.changements, (std::vector<Changement>{{"EtatFib", "1", "255"}}));
}

TEST_F(Journal, AnEntryReadsBackAsWritten) {
  EntreeJournal e;
  e.quand = "2027-01-01 10:15:00";
  e.qui = "claire";
  e.fiche = 12;
  e.quoi = "modification";
  // Values that could be lost in reading back: trailing spaces, a backslash sequence that is plain
  // text, and a character of several bytes.
  e.changements = {{"DateFib", "01/01/20  ", "(vide)"}, {"InitNom", "\\x0A", "€"}};
  EntreeJournal centre = e;
  centre.fiche = 0;
  centre.quoi = "changement de centre : 42 → 43";
  centre.changements.clear();
  // The foreign line between the two entries must be skipped without spoiling either of them.
  const std::string texte = Texte(e) + "ligne étrangère\n" + Texte(centre);
  // Three spaces stand before the first arrow: two belong to the date, one to the separator.
  EXPECT_EQ(Texte(e),
            "2027-01-01 10:15:00 claire fiche 12 : modification\n"
            "  DateFib : 01/01/20   → (vide)\n"
            "  InitNom : \\x0A → €\n");
  const auto lues = LitJournal(texte);
  ASSERT_EQ(lues.size(), 2u);
  EXPECT_EQ(Texte(lues[0]), Texte(e));
  EXPECT_EQ(lues[0].changements, e.changements);
  EXPECT_EQ(lues[1].fiche, 0);
  EXPECT_EQ(lues[1].quoi, centre.quoi);
  // A control character in a text never breaks a line.
  FibRec a = Initial(), b = a;
  b.InitNom = '\n';
  EXPECT_EQ(Differences(a, b), (std::vector<Changement>{{"InitNom", "(vide)", "\\x0A"}}));
}

TEST_F(Journal, ASaveAppendsWhoChangedWhatBeforeTheRecordOwnerOnly) {
  Fichier(3);
  ASSERT_TRUE(Modifie(2, [](FibRec& r) { r.Poids = 81; }).stockee);
  const std::string premier = Lu(Jnl());
  ASSERT_TRUE(Modifie(2, [](FibRec& r) { r.Poids = 82; }).stockee);
  struct stat s {};
  ::stat(Jnl().c_str(), &s);
  EXPECT_EQ(s.st_mode & 0777, 0600u);
  // rfind from position 0 can match just at the start, so this tests that the earlier text is a
  // prefix.
  EXPECT_EQ(Lu(Jnl()).rfind(premier, 0), 0u);  // appended, never rewritten
  const auto e = Entrees();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].fiche, 2);
  EXPECT_EQ(e[0].quoi, "modification");
  EXPECT_EQ(e[0].qui, Utilisateur());
  EXPECT_EQ(e[0].changements, (std::vector<Changement>{{"Poids", "(vide)", "81"}}));
  EXPECT_EQ(e[1].changements, (std::vector<Changement>{{"Poids", "81", "82"}}));

  // A new record: its number and its filled fields.
  etat.FibExistante = false;
  // The count is 3, so the save gives the new record number 4 in place of the 0 it came with.
  etat.FibCour = 3;
  etat.CurFib = FicheNumero(0, 0);
  etat.CurFib.AnNais = 1777;
  ASSERT_TRUE(EnregistreFiche(etat, std::nullopt).stockee);
  const auto n = Entrees();
  ASSERT_EQ(n.size(), 3u);
  EXPECT_EQ(n[2].fiche, 4);
  EXPECT_EQ(n[2].quoi, "création");
  EXPECT_TRUE(TientValeurs(n[2], Emplacement(Octets(Fib()), 4)));
}

TEST_F(Journal, AJournalThatCannotBeWrittenStopsTheSave) {
  Fichier(2);
  const auto avant = Octets(Fib());
  // A folder under that name makes the open fail whatever the user's rights, which a read-only
  // file would not do for root.
  fs::create_directory(Jnl());  // a folder where the journal should be
  const Enregistrement r = Modifie(1, [](FibRec& f) { f.AnNais = 1999; });
  EXPECT_FALSE(r.stockee);
  EXPECT_EQ(Message(r).rfind("Le journal FIB.JNL ne peut être écrit", 0), 0u) << Message(r);
  EXPECT_NE(Message(r).find("la fiche n'est pas enregistrée"), std::string::npos);
  EXPECT_EQ(Octets(Fib()), avant);
}

TEST_F(Journal, ARecordWriteThatFailsLeavesItsEntryMarkedNotStored) {
  Fichier(2);
  etat.Fichier.FixePanne({.ecriture = 1});
  const Enregistrement r = Modifie(1, [](FibRec& f) { f.AnNais = 1999; });
  EXPECT_FALSE(r.stockee);
  const auto e = Entrees();
  // The entry was on the disk before the record write failed and is not taken back; a second entry
  // for the same record marks it.
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].quoi, "modification");
  EXPECT_EQ(e[1].fiche, 1);
  EXPECT_EQ(e[1].quoi, "non enregistrée");
}

TEST_F(Journal, AtStartALastEntryTheFileDoesNotHoldIsMarkedOnce) {
  Fichier(2);
  ASSERT_TRUE(Modifie(2, [](FibRec& r) { r.Poids = 90; }).stockee);
  EXPECT_FALSE(MarqueNonEnregistree(Jnl(), Fib()));  // held: nothing added
  // The program stopped after the journal, before the record.
  EntreeJournal e = EntreeFiche(2, nullptr, FicheNumero(2, 0));
  // Built by hand to look like a stop between the two writes: the journal says Poids went to 91
  // while the file still holds 90.
  e.quoi = "modification";
  e.changements = {{"Poids", "90", "91"}};
  AjouteAuJournal(Jnl(), e);
  EXPECT_TRUE(MarqueNonEnregistree(Jnl(), Fib()));
  // The last entry is now the mark itself, so a second start adds nothing.
  EXPECT_FALSE(MarqueNonEnregistree(Jnl(), Fib()));
  const auto lues = Entrees();
  ASSERT_EQ(lues.size(), 3u);
  EXPECT_EQ(lues[2].fiche, 2);
  EXPECT_EQ(lues[2].quoi, "non enregistrée (entrée du " + e.quand + ")");
  // A new record the header does not count is not stored either.
  EntreeJournal n = EntreeFiche(3, nullptr, FicheNumero(3, 0));
  AjouteAuJournal(Jnl(), n);
  // Slot 3 is filled but the header still counts 2, so having the values in the file is not
  // enough.
  EcritEmplacement(Fib(), 3, FicheNumero(3, 0));
  EXPECT_TRUE(MarqueNonEnregistree(Jnl(), Fib()));
}

TEST_F(Journal, TheTrainingFileKeepsNoJournal) {
  EcritFichier(Dir() / "ESSAIFIB.DAT", EnteteCentre(Centre42, 2), FichesNumeros(2, 0));
  PrepFib(etat, "ESSAIFIB.DAT", true);
  etat.NomFichier = "ESSAIFIB.DAT";
  etat.FibExistante = true;
  etat.FibCour = 1;
  etat.CurFib = FicheNumero(1, 0);
  etat.CurFib.AnNais = 1990;
  // The save succeeds and changes a field, so the journal is not absent for want of something to
  // record.
  ASSERT_TRUE(EnregistreFiche(etat, std::nullopt).stockee);
  EXPECT_FALSE(fs::exists(Jnl()));
}

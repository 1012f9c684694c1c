// The front door of a data file, with no page: what a data file is, the header,
// the records, the storing of a record in its durable order, the walk, and what
// lies past the counted records.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Banc.h"
#include "store/Donnees.h"
#include "store/Etat.h"

namespace fs = std::filesystem;

namespace {
using Bytes = std::vector<unsigned char>;
using E = FibFile::Evenement;

// The file's bytes with `n` bytes 0xCD after them.
Bytes AvecQueue(Bytes o, std::size_t n) {
  o.insert(o.end(), n, 0xCD);
  return o;
}

// Slot 0 is the header and slot n is record n. The result is empty when the file ends before the
// slot does: 576 bytes hold slots 0 to 2, and slot 3 would need 768.
Bytes Slot(const Bytes& o, long n) {
  if (o.size() < std::size_t(n + 1) * 192) return {};
  return {o.begin() + n * 192, o.begin() + (n + 1) * 192};
}

// Sorted because a directory is walked in no specified order, and the tests compare whole lists.
std::vector<std::string> Noms(const fs::path& d) {
  std::vector<std::string> n;
  for (const auto& e : fs::directory_iterator(d)) n.push_back(e.path().filename().string());
  std::sort(n.begin(), n.end());
  return n;
}

// Gives each test a FIB.DAT whose header count, whole slots and trailing bytes are chosen
// separately, so that the header can count fewer or more records than the file holds.
class DonneesTest : public BancFichier {
 protected:
  fs::path Fib() const { return Dir() / "FIB.DAT"; }
  // FIB.DAT holding `entete` then `fiches`, as "CENTRE" leaves the state.
  void Fichier(uint16_t compte, uint16_t places, std::size_t queue = 0) {
    EcritFichier(Fib(), EnteteCentre(Centre42, compte), FichesNumeros(places, 0));
    if (queue) EcritOctets(Fib(), AvecQueue(Octets(Fib()), queue));
    // Comes last, once the file has its final bytes, since the state takes its count from the
    // header: with 7 counted and 5 held, FibCour is 7.
    PrepFib(etat, "FIB.DAT", true);
  }
  // A new record on the page, saved.
  Enregistrement Nouvelle() {
    // False makes the save add a record instead of rewriting record FibCour. The numbered records
    // carry the year 1900 + n, so 1777 marks the one saved here.
    etat.FibExistante = false;
    etat.CurFib = FicheNumero(0, 0);
    etat.CurFib.AnNais = 1777;
    return EnregistreFiche(etat, std::nullopt);
  }
  // EnregistreFiche hands a failure back inside its result, so it is thrown again here to read its
  // text. No error gives an empty text; an exception of another type goes on to the test.
  static std::string Texte(const Enregistrement& r) {
    try {
      if (r.erreur) std::rethrow_exception(r.erreur);
    } catch (const ErreurES& e) {
      return e.what();
    }
    return {};
  }
};
}  // namespace

// The whole slots less the header are the places, and a file is readable when it has a header and
// at least as many places as that header counts. For 192 * 4 + 191 bytes there are four whole
// slots, hence three places, and a count of 4 is refused.
TEST(Etendue, OneRuleSaysWhatADataFileHolds) {
  const struct {
    std::uintmax_t taille;
    long compte;
    bool lisible;
    long places;
    std::uintmax_t reste;
    const char* defaut;
  } cas[] = {
      {0, 0, false, 0, 0, "ce n'est pas un fichier de fiches (taille 0 octets)"},
      {100, 0, false, 0, 0, "ce n'est pas un fichier de fiches (taille 100 octets)"},
      {192, 0, true, 0, 0, ""},            // the header alone
      {192 * 4, 3, true, 3, 0, ""},        // as written
      {192 * 4 + 37, 3, true, 3, 37, ""},  // bytes past the last whole slot
      {192 * 6, 3, true, 5, 384, ""},      // slots the header does not count
      {192 * 6 + 1, 3, true, 5, 385, ""},  // both
      {192 * 4, 7, false, 3, 0,            // a header counting more
       "le fichier ne contient que 3 fiches, son en-tête en annonce 7"},
      {192 * 4 + 191, 4, false, 3, 0,  // a piece of a slot is no record
       "le fichier ne contient que 3 fiches, son en-tête en annonce 4"},
      {192ull * 65536, 65535, true, 65535, 0, ""},
  };
  for (const auto& c : cas) {
    const Etendue f{c.taille, c.compte};
    SCOPED_TRACE(std::to_string(c.taille) + " " + std::to_string(c.compte));
    EXPECT_EQ(f.Lisible(), c.lisible);
    EXPECT_EQ(f.Slots(), c.places);
    // What lies past the counted records, whole slots included: 1152 bytes with 3 counted leave
    // 1152 - 4 * 192 = 384. An unreadable file reports 0.
    EXPECT_EQ(f.Reste(), c.reste);
    EXPECT_EQ(f.Defaut(), c.defaut);
  }
}

// Should the save stop between the two flushes, the header on disk may still count 2, and the new
// bytes are then merely uncounted. Writing the header first could leave it counting a record that
// never reached the disk.
TEST_F(DonneesTest, ANewRecordIsFlushedBeforeTheHeaderCountsItAndTheHeaderBeforeTheEnd) {
  Fichier(2, 2);
  std::vector<E> j;
  // Set after the file is prepared, so that the journal holds the events of the save alone.
  etat.Fichier.FixeJournal(&j);
  const Enregistrement r = Nouvelle();
  ASSERT_FALSE(r.erreur) << Texte(r);
  EXPECT_TRUE(r.stockee);
  EXPECT_FALSE(r.reste);
  ASSERT_EQ(j.size(), 4u);
  EXPECT_EQ(j[0].genre, E::Ecriture);
  EXPECT_EQ(j[0].slot, 3);
  EXPECT_EQ(j[1].genre, E::Synchro);
  EXPECT_EQ(j[2].genre, E::Ecriture);
  EXPECT_EQ(j[2].slot, 0);
  EXPECT_EQ(j[3].genre, E::Synchro);
  EXPECT_EQ(etat.FibCour, 3);
  EXPECT_EQ(etat.FibSauve, 3);
  EXPECT_EQ(etat.CurFib.NumFib, 3);
  const Bytes o = Octets(Fib());
  ASSERT_EQ(o.size(), 4u * 192);
  EXPECT_EQ(FibRec::DeOctets(o.data()).NumFib, 3);
  EXPECT_EQ(FibRec::DeOctets(o.data() + 3 * 192).AnNais, 1777);
  EXPECT_FALSE(etat.Fichier.Ouvert());
}

// Moves the fault one step further at each turn, for a new record and then for an existing one,
// until the save ends before reaching it. The number of steps is thus not written into the test.
TEST_F(DonneesTest, AFailureAtAnyStepOfASaveLeavesTheRecordWholeOrNotThereAndTheStateWithIt) {
  for (bool existante : {false, true}) {
    for (int etape = 1;; ++etape) {
      SCOPED_TRACE(std::to_string(existante) + " step " + std::to_string(etape));
      Fichier(2, 2);
      const Bytes avant = Octets(Fib());
      etat.FibExistante = existante;
      etat.FibCour = 2;
      etat.FibSauve = 2;
      etat.CurFib = FicheNumero(2, 0);
      etat.CurFib.AnNais = 1777;
      // Taken after the year is changed: a failed save must give back the page as edited, not the
      // record as stored.
      const FibRec page = etat.CurFib;
      etat.Fichier.FixePanne({.etape = etape, .code = 101});
      const Enregistrement r = EnregistreFiche(etat, std::nullopt);
      // Read before the next line replaces the fault, which must be cleared so that preparing the
      // file for the next turn does not meet it.
      const bool tombee = etat.Fichier.PanneTombee() != nullptr;
      etat.Fichier.FixePanne({});
      EXPECT_FALSE(etat.Fichier.Ouvert());
      const Bytes apres = Octets(Fib());
      if (!tombee) {
        EXPECT_FALSE(r.erreur);
        // Guards against a loop that proves nothing: at least three steps must have failed before
        // a save went through.
        EXPECT_GT(etape, 3);
        break;
      }
      ASSERT_TRUE(r.erreur);
      const long n = existante ? 2 : 3;
      // A new record may never have reached the file. The blank one then stands in, so that
      // nothing is read past the end of the bytes and the year check below would fail.
      const FibRec stockee =
          Slot(apres, n).empty() ? Initial() : FibRec::DeOctets(apres.data() + n * 192);
      // An error does not by itself mean that the record is absent: a save can fail after the file
      // already counts it, and `stockee` tells the two apart.
      if (!r.stockee) {
        // Not stored: the page's record and the counts as they were; the file counts
        // nothing new and its records are as before.
        EXPECT_EQ(etat.CurFib, page);
        EXPECT_EQ(etat.FibCour, 2);
        EXPECT_EQ(Slot(apres, 0), Slot(avant, 0));
        EXPECT_EQ(Slot(apres, 1), Slot(avant, 1));
        EXPECT_EQ(Slot(apres, 2), Slot(avant, 2));
      } else {
        // Stored: the file counts it and holds it whole.
        EXPECT_EQ(stockee.AnNais, 1777);
        EXPECT_EQ(FibRec::DeOctets(apres.data()).NumFib, existante ? 2 : 3);
        EXPECT_EQ(etat.FibCour, existante ? 2 : 3);
      }
    }
  }
}

TEST_F(DonneesTest, BytesPastTheCountedRecordsAreKeptBesideBeforeANewRecordTakesTheirPlace) {
  const struct {
    uint16_t compte, places;
    std::size_t queue;
  } cas[] = {{2, 2, 37}, {2, 4, 0}, {2, 3, 191}, {0, 0, 5}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.compte) + "/" + std::to_string(c.places) + "+" +
                 std::to_string(c.queue));
    // An emptied folder frees the name FIB.DAT.reste; a file kept by the previous turn would push
    // this one to the next name.
    fs::remove_all(Dir());
    fs::create_directories(Dir());
    Fichier(c.compte, c.places, c.queue);
    const Bytes avant = Octets(Fib());
    // The first byte past the counted records, which is also where the new record goes. With 2
    // counted, 3 places and 191 more bytes, it is 576 of 959, so 383 bytes are kept aside.
    const std::size_t debut = std::size_t(c.compte + 1) * 192;
    const Enregistrement r = Nouvelle();
    ASSERT_FALSE(r.erreur) << Texte(r);
    ASSERT_TRUE(r.reste);
    EXPECT_EQ(r.reste->filename(), "FIB.DAT.reste");
    EXPECT_EQ(r.octets, avant.size() - debut);
    EXPECT_EQ(Octets(*r.reste), Bytes(avant.begin() + debut, avant.end()));
    const Bytes apres = Octets(Fib());
    // The tail is cut off and not just written over: 384 uncounted bytes would otherwise outlast a
    // record of 192.
    ASSERT_EQ(apres.size(), debut + 192);
    // Starts after the header, whose count has changed.
    EXPECT_EQ(Bytes(apres.begin() + 192, apres.begin() + debut),
              Bytes(avant.begin() + 192, avant.begin() + debut));
    EXPECT_EQ(FibRec::DeOctets(apres.data()).NumFib, c.compte + 1);
    EXPECT_EQ(FibRec::DeOctets(apres.data() + debut).AnNais, 1777);
  }
  // A second time: the first file kept is not written over.
  EcritOctets(Fib(), AvecQueue(Octets(Fib()), 9));
  const Bytes premier = Octets(Dir() / "FIB.DAT.reste");
  const Enregistrement r = Nouvelle();
  ASSERT_TRUE(r.reste);
  EXPECT_EQ(r.reste->filename(), "FIB.DAT.reste2");
  EXPECT_EQ(Octets(*r.reste), Bytes(9, 0xCD));
  EXPECT_EQ(Octets(Dir() / "FIB.DAT.reste"), premier);
}

// Record 8 would go to slot 8 while the file ends within slot 6, leaving a gap that the header
// would count as records. The save is refused with the file untouched, and the 20 trailing bytes
// are not moved aside.
TEST_F(DonneesTest, AFileCountingMoreThanItHoldsTakesNoNewRecordAndNoHoleIsWritten) {
  Fichier(7, 5, 20);
  const Bytes avant = Octets(Fib());
  const Enregistrement r = Nouvelle();
  EXPECT_FALSE(r.stockee);
  EXPECT_EQ(Texte(r), "FIB.DAT : le fichier ne contient que 5 fiches, son en-tête en annonce 7");
  EXPECT_EQ(Octets(Fib()), avant);
  EXPECT_EQ(etat.FibCour, 7);
  EXPECT_EQ(Noms(Dir()), (std::vector<std::string>{"FIB.DAT"}));
  // A record it holds can still be opened and saved.
  etat.FibCour = 3;
  etat.FibSauve = 7;
  FibRec entete;
  OuvreFiche(etat, entete);
  EXPECT_EQ(etat.CurFib.AnNais, 1903);
  etat.FibExistante = true;
  etat.CurFib.AnNais = 1555;
  const Enregistrement re = EnregistreFiche(etat, std::nullopt);
  EXPECT_FALSE(re.erreur) << Texte(re);
  const Bytes apres = Octets(Fib());
  // An existing record is rewritten in its own slot, so the size stays 6 * 192 + 20 = 1172.
  EXPECT_EQ(apres.size(), avant.size());
  EXPECT_EQ(FibRec::DeOctets(apres.data() + 3 * 192).AnNais, 1555);
}

TEST_F(DonneesTest, AtTheCeilingANewRecordIsRefusedBeforeTheFileIsOpened) {
  Fichier(1, 1);
  const Bytes avant = Octets(Fib());
  // Raised in the state alone, while the file holds one record: the refusal can come from the
  // state's count without the file. It is thrown, unlike the failures handed back in the result.
  etat.FibCour = FibMax;
  etat.FibExistante = false;
  try {
    EnregistreFiche(etat, std::nullopt);
    FAIL();
  } catch (const ErreurES& e) {
    EXPECT_STREQ(e.what(), "Fichier plein : 65535 fiches enregistrées");
  }
  EXPECT_EQ(Octets(Fib()), avant);
  EXPECT_EQ(etat.FibCour, FibMax);
}

TEST_F(DonneesTest, TheDateGivenReplacesTheStoredOneOnlyOnceTheFileIsOpen) {
  Fichier(1, 1);
  etat.FibExistante = true;
  etat.FibCour = 1;
  etat.CurFib = FicheNumero(1, 0);
  EXPECT_FALSE(EnregistreFiche(etat, std::string("07/03/2026")).erreur);
  EXPECT_EQ(std::string(FibRec::DeOctets(Octets(Fib()).data() + 192).DateFib, 10), "07/03/2026");

  // The page must keep its date when the file cannot be opened, hence the copy taken before the
  // call.
  etat.NomFichier = "ABSENT.DAT";
  const FibRec page = etat.CurFib;
  const Enregistrement r = EnregistreFiche(etat, std::string("01/01/2000"));
  EXPECT_EQ(Texte(r), "Erreur E/S 103");
  EXPECT_FALSE(r.stockee);
  EXPECT_EQ(etat.CurFib, page);
}

// Reading the header succeeds even when records are missing, and returns the 5 it announces; the
// walk then refuses before its first step, so `lus` stays empty.
TEST_F(DonneesTest, TheWalkReadsTheHeadersCountAndNothingOfAFileThatLacksRecords) {
  const struct {
    uint16_t compte, places;
    std::size_t queue;
    std::vector<long> lus;
    const char* erreur;
  } cas[] = {
      {3, 3, 0, {1, 2, 3}, ""},
      {3, 3, 100, {1, 2, 3}, ""},
      {3, 5, 0, {1, 2, 3}, ""},
      {0, 0, 0, {}, ""},
      {5, 3, 0, {}, "FIB.DAT : le fichier ne contient que 3 fiches, son en-tête en annonce 5"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.compte) + "/" + std::to_string(c.places));
    Fichier(c.compte, c.places, c.queue);
    const Bytes avant = Octets(Fib());
    std::vector<long> lus;
    std::string erreur;
    try {
      // Lives inside the try block: when the walk throws, Ferme is skipped and the file must still
      // be closed once the object is gone.
      Donnees d(etat);
      EXPECT_EQ(d.LitEntete(), c.compte);
      d.Parcours([&](long i) {
        EXPECT_EQ(etat.CurFib.AnNais, 1900 + i);
        lus.push_back(i);
      });
      d.Ferme();
    } catch (const ErreurES& e) {
      erreur = e.what();
    }
    EXPECT_EQ(lus, c.lus);
    EXPECT_EQ(erreur, c.erreur);
    EXPECT_EQ(Octets(Fib()), avant);
    EXPECT_FALSE(etat.Fichier.Ouvert());
  }
}

TEST_F(DonneesTest, AWalkStopsWhenItsStepSaysSo) {
  Fichier(4, 4);
  Donnees d(etat);
  d.LitEntete();
  std::vector<long> lus;
  d.Parcours([&](long i) {
    lus.push_back(i);
    // The step's answer is read after the record has been handed over, so record 2 is in the list
    // and remains in the buffer. A step that returns nothing, as in the test above, walks to the
    // end.
    return i < 2;
  });
  d.Ferme();
  EXPECT_EQ(lus, (std::vector<long>{1, 2}));
  EXPECT_EQ(etat.CurFib.AnNais, 1902);
}

TEST_F(DonneesTest, OpeningARecordGivesItsHeaderAndGivesTheCountBackOnFailure) {
  FibRec h = EnteteCentre(Centre42, 2);
  // Sets this header apart from a freshly built one, so that the comparison shows it was read from
  // the file.
  h.Cholesterol = 4.0f;
  EcritFichier(Fib(), h, FichesNumeros(2, 0));
  etat.FibCour = 2;
  // The value FibCour falls back to when the opening fails.
  etat.FibSauve = 2;
  FibRec entete;
  OuvreFiche(etat, entete);
  EXPECT_EQ(entete, h);
  EXPECT_EQ(etat.CurFib, FicheNumero(2, 0));
  etat.FibCour = 3;  // past the records
  EXPECT_THROW(OuvreFiche(etat, entete), ErreurES);
  EXPECT_EQ(etat.FibCour, 2);
  EXPECT_FALSE(etat.Fichier.Ouvert());
}

TEST_F(DonneesTest, AFileTooShortForAHeaderIsKeptBesideBeforeCentreCreatesItAfresh) {
  EcritOctets(Fib(), 100);
  const Bytes avant = Octets(Fib());
  PrepFib(etat, "FIB.DAT", true);
  const auto blanc = Initial().EnOctets();
  EXPECT_EQ(Octets(Fib()), Bytes(blanc.begin(), blanc.end()));
  EXPECT_EQ(Octets(Dir() / "FIB.DAT.reste"), avant);
  // An empty file leaves nothing to keep.
  EcritOctets(Dir() / "ESSAIFIB.DAT", Bytes{});
  PrepFib(etat, "ESSAIFIB.DAT", false);
  EXPECT_FALSE(fs::exists(Dir() / "ESSAIFIB.DAT.reste"));
  EXPECT_EQ(Octets(Dir() / "ESSAIFIB.DAT").size(), 192u);
}

TEST_F(DonneesTest, AHeaderAloneIsNoDataFileWhenShorterThanASlot) {
  // PrepFib is not called here, as it would replace the short file with a fresh one.
  EcritOctets(Fib(), 150);
  Donnees d(etat);
  try {
    d.LitEntete();
    FAIL();
  } catch (const ErreurES& e) {
    EXPECT_STREQ(e.what(), "FIB.DAT : ce n'est pas un fichier de fiches (taille 150 octets)");
  }
}

// The walk in parts: each record once, each part's records consecutive and in
// increasing order, the buffer left on the last record; a file that lacks records
// is refused before anything is read, as by the walk of one part.
TEST_F(DonneesTest, AWalkInPartsHandsEachRecordOnceAndRefusesWhatTheWalkRefuses) {
  for (const int parts : {1, 3, 7}) {
    SCOPED_TRACE(parts);
    Fichier(1000, 1000);
    // One list for each part, sized beforehand, so that parts running at the same time never grow
    // the same vector.
    std::vector<std::vector<long>> lus(parts);
    Donnees d(etat);
    d.LitEntete();
    d.ParcoursEnParallele(parts,
                          [&](int p, const FibRec& r) { lus[p].push_back(r.AnNais - 1900); });
    d.Ferme();
    // Joined in the order of the parts, the lists must read 1 to 1000, so each part takes the
    // stretch that follows the previous part's.
    std::vector<long> tous;
    for (const auto& l : lus) {
      ASSERT_FALSE(l.empty());
      for (std::size_t i = 1; i < l.size(); ++i) EXPECT_EQ(l[i], l[i - 1] + 1);
      tous.insert(tous.end(), l.begin(), l.end());
    }
    ASSERT_EQ(tous.size(), 1000u);
    for (long i = 0; i < 1000; ++i) EXPECT_EQ(tous[i], i + 1);
    EXPECT_EQ(etat.CurFib.AnNais, 2900);
  }
  Fichier(5, 3);
  long lus = 0;
  std::string erreur;
  try {
    Donnees d(etat);
    d.LitEntete();
    d.ParcoursEnParallele(3, [&](int, const FibRec&) { ++lus; });
  } catch (const ErreurES& e) {
    erreur = e.what();
  }
  EXPECT_EQ(lus, 0);
  EXPECT_EQ(erreur, "FIB.DAT : le fichier ne contient que 3 fiches, son en-tête en annonce 5");
  EXPECT_FALSE(etat.Fichier.Ouvert());
}

TEST_F(DonneesTest, RecordsReadAtOnceAreThoseReadOneByOneAndACutLeavesThoseBeforeIt) {
  Fichier(600, 600);
  Donnees d(etat);
  d.LitEntete();
  std::vector<FibRec> fiches{FicheNumero(0, 0)};  // appended after what is there
  d.LitFiches(5, 520, fiches);
  // Both bounds are included: 516 records after the one already there. Record n is therefore at
  // index n - 4.
  ASSERT_EQ(fiches.size(), 517u);
  for (long n = 5; n <= 520; ++n) {
    d.LitFiche(n);
    EXPECT_EQ(fiches[static_cast<std::size_t>(n - 4)], etat.CurFib) << n;
  }
  // The file cut after record 300 while it is open: the records before the cut, then
  // the failure, as reading them one by one gives.
  fs::resize_file(Fib(), 301 * 192 + 50);
  fiches.clear();
  EXPECT_THROW(d.LitFiches(200, 400, fiches), ErreurES);
  // The cut leaves records up to 300 whole and 50 bytes of the next. Records 200 to 300 make 101,
  // and the partial one is not added.
  ASSERT_EQ(fiches.size(), 101u);
  EXPECT_EQ(fiches.back().AnNais, 1900 + 300);
  // With a fault set for a test, one by one: the fault falls on the record it names.
  d.Ferme();
  Fichier(600, 600);
  Donnees e(etat);
  e.LitEntete();
  // Set after the header is read, so the third read is that of record 3 and two records are kept.
  etat.Fichier.FixePanne({.lecture = 3});
  fiches.clear();
  EXPECT_THROW(e.LitFiches(1, 10, fiches), ErreurES);
  EXPECT_EQ(fiches.size(), 2u);
}

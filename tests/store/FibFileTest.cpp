/*
 * Checks the record file down to the byte, through files written in the test's own directory. A
 * file is a row of 192-byte slots: slot 0 is the header, whose NumFib counts the records, and
 * record n starts at byte n * 192. The calls share one Etat: LitFib fills its CurFib, EcritFib and
 * AjouteFib store from it, and FibCour carries the count. The later tests take the journal of
 * write events, rebuild the disk images a stop could leave, and reopen them with PrepFib and a
 * scan.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <functional>

#include "Banc.h"
#include "store/Donnees.h"
#include "store/Etat.h"

namespace fs = std::filesystem;

namespace {
// The year of birth follows the number, so a record found in the wrong slot shows: Fiche(3) has
// AnNais 1903. Fiche(0) stands for a record that has no number yet.
FibRec Fiche(int n, uint8_t etat = 0) {
  FibRec r = Initial();
  r.NumFib = static_cast<uint16_t>(n);
  r.NumCentre = 42;
  r.AnNais = static_cast<int16_t>(1900 + n);
  r.EtatFib = etat;
  return r;
}

// The header has the layout of a record, but its NumFib holds a count. It is taken as given, so a
// test can claim more records than it stores.
FibRec Entete(int n) {
  FibRec h = Initial();
  h.NumCentre = 42;
  h.NumFib = static_cast<uint16_t>(n);
  return h;
}

std::vector<FibRec> Fiches(int n) {
  std::vector<FibRec> v;
  for (int i = 1; i <= n; ++i) v.push_back(Fiche(i));
  return v;
}
}  // namespace

using FibFileTest = BancFichier;

TEST(ErreurES, TextsByCode) {
  const std::pair<int, const char*> cas[] = {
      {2, "Fichier non trouvé"},
      {5, "Accès au fichier refusé"},
      {100, "Lecture au delà de la fin de fichier"},
      {101, "Disque plein"},
      {103, "Erreur E/S 103"},
      {32, "Erreur E/S 32"},
  };
  for (auto [code, texte] : cas) {
    ErreurES e(code);
    EXPECT_EQ(e.Code(), code);
    EXPECT_STREQ(e.what(), texte);
  }
}

TEST(ErreurES, SystemErrorsTakeTheCodeOfTheirText) {
  const std::pair<int, int> cas[] = {
      {ENOENT, 2},   {EACCES, 5}, {EROFS, 5},
      {ENOSPC, 101}, {EMFILE, 4}, {EIO, 31},  // an input/output error is no access refused
  };
  for (auto [errno_, code] : cas) EXPECT_EQ(ErreurES::CodeSysteme(errno_), code) << errno_;
  EXPECT_STREQ(ErreurES(ErreurES::CodeSysteme(EIO)).what(), "Erreur E/S 31");
}

TEST_F(FibFileTest, OpenOfAMissingFileReturnsItsCode) {
  EXPECT_EQ(etat.Fichier.OuvreFib(Dir() / "FIB.DAT"), 2);
  EXPECT_FALSE(etat.Fichier.Ouvert());
}

TEST_F(FibFileTest, ClosingAFileNotOpenIs103) {
  try {
    etat.Fichier.FermeFib();
    FAIL();
  } catch (const ErreurES& e) {
    EXPECT_EQ(e.Code(), 103);
    EXPECT_STREQ(e.what(), "Erreur E/S 103");
  }
  EXPECT_THROW(etat.Fichier.LitFib(0), ErreurES);
}

TEST_F(FibFileTest, PrepFibCreatesTheBlankHeaderOnly) {
  PrepFib(etat, "FIB.DAT", true);
  PrepFib(etat, "ESSAIFIB.DAT", false);
  const auto blanc = Initial().EnOctets();
  for (const char* nom : {"FIB.DAT", "ESSAIFIB.DAT"}) {
    EXPECT_EQ(Octets(Dir() / nom), std::vector<unsigned char>(blanc.begin(), blanc.end())) << nom;
  }
  EXPECT_EQ(etat.CtrCour, 0);
  EXPECT_EQ(etat.FibCour, 0);
  EXPECT_FALSE(etat.Fichier.Ouvert());
}

TEST_F(FibFileTest, PrepFibLeavesAnExistingFileAndReadsItsHeader) {
  EcritFichier(Dir() / "FIB.DAT", Entete(3), Fiches(3));
  const auto avant = Octets(Dir() / "FIB.DAT");
  PrepFib(etat, "FIB.DAT", true);
  EXPECT_EQ(Octets(Dir() / "FIB.DAT"), avant);
  EXPECT_EQ(etat.CtrCour, 42);
  EXPECT_EQ(etat.FibCour, 3);
  EXPECT_EQ(etat.FibSauve, 3);

  // A fresh Etat is needed: the first one already holds centre 42, which would hide whether this
  // call read the header.
  Etat autre;
  autre.Repertoire = Dir();
  PrepFib(autre, "FIB.DAT", false);  // the training file is never read
  EXPECT_EQ(autre.CtrCour, 0);
  EXPECT_EQ(Octets(Dir() / "FIB.DAT"), avant);
}

TEST_F(FibFileTest, AjouteFibGivesTheFirstRecordSlotOne) {
  PrepFib(etat, "FIB.DAT", true);
  // AjouteFib replaces the 0 in NumFib by one past the count, here 0 + 1, and puts the same number
  // in the header as the new count.
  etat.CurFib = Fiche(0);
  ASSERT_EQ(etat.Fichier.OuvreFib(etat.CheminCourant()), 0);
  AjouteFib(etat);
  etat.Fichier.FermeFib();

  const auto o = Octets(Dir() / "FIB.DAT");
  ASSERT_EQ(o.size(), 384u);
  EXPECT_EQ(FibRec::DeOctets(o.data()).NumFib, 1);
  EXPECT_EQ(FibRec::DeOctets(o.data() + 192).NumFib, 1);
  EXPECT_EQ(FibRec::DeOctets(o.data() + 192).AnNais, 1900);
  EXPECT_EQ(etat.FibCour, 1);
  EXPECT_EQ(etat.FibSauve, 1);
  EXPECT_EQ(etat.CurFib.NumFib, 1);
  EXPECT_EQ(etat.CurFib.AnNais, 1900);  // the new record is back in CurFib
}

TEST_F(FibFileTest, RewritingRecordThreeOfFiveChangesOnlyItsBytes) {
  EcritFichier(Dir() / "FIB.DAT", Entete(5), Fiches(5));
  const auto avant = Octets(Dir() / "FIB.DAT");
  ASSERT_EQ(etat.Fichier.OuvreFib(etat.CheminCourant()), 0);
  etat.Fichier.LitFib(3);
  etat.CurFib.Tabac = 1;
  etat.Fichier.EcritFib(3);
  etat.Fichier.FermeFib();
  const auto apres = Octets(Dir() / "FIB.DAT");
  ASSERT_EQ(apres.size(), avant.size());
  for (std::size_t i = 0; i < apres.size(); ++i) {
    // Slot 3 spans bytes 3 * 192 = 576 up to 767; Tabac, at offset 35 in the record, is byte 611.
    if (i >= 576 && i < 768) continue;
    ASSERT_EQ(apres[i], avant[i]) << "byte " << i;
  }
  EXPECT_EQ(apres[576 + 35], 1);
}

TEST_F(FibFileTest, ScanStopsAtTheMissingSlotAndWritesNothing) {
  // The header claims five records where three are stored. The file ends at 4 * 192 = 768 bytes,
  // exactly where slot 4 would begin, so the scan fails on its fourth read.
  EcritFichier(Dir() / "FIB.DAT", Entete(5), Fiches(3));
  const auto avant = Octets(Dir() / "FIB.DAT");
  AccesFib acces(etat);
  ASSERT_TRUE(acces.Ouvert());
  etat.Fichier.LitFib(0);
  std::vector<long> lus;
  try {
    ParcoursFib(etat, etat.CurFib.NumFib, [&](long i) { lus.push_back(i); });
    FAIL();
  } catch (const ErreurES& e) {
    EXPECT_EQ(e.Code(), 100);
    EXPECT_STREQ(e.what(), "Lecture au delà de la fin de fichier");
  }
  EXPECT_EQ(lus, (std::vector<long>{1, 2, 3}));
  EXPECT_EQ(Octets(Dir() / "FIB.DAT"), avant);
}

TEST_F(FibFileTest, ScanReadsEveryRecordInOrderPastTheReadAhead) {
  const int n = 1300;  // more than one read-ahead block
  EcritFichier(Dir() / "FIB.DAT", Entete(n), Fiches(n));
  AccesFib acces(etat);
  ASSERT_TRUE(acces.Ouvert());
  long attendu = 1;
  ParcoursFib(etat, n, [&](long i) {
    // An ASSERT in a lambda leaves that one call, not the test, and the scan goes on. The macro
    // evaluates attendu++ once, so the counter moves by one per record.
    ASSERT_EQ(i, attendu++);
    ASSERT_EQ(etat.CurFib.NumFib, i);
  });
  acces.Ferme();
  EXPECT_EQ(etat.CurFib.NumFib, n);  // the last record read
}

TEST_F(FibFileTest, AWriteIsSeenByTheNextRead) {
  EcritFichier(Dir() / "FIB.DAT", Entete(3), Fiches(3));
  ASSERT_EQ(etat.Fichier.OuvreFib(etat.CheminCourant()), 0);
  etat.Fichier.LitFib(1);  // fills the read-ahead with slots 1..3
  etat.CurFib = Fiche(2);
  etat.CurFib.Sexe = 2;
  etat.Fichier.EcritFib(2);
  // Slot 2 is already in the read-ahead. If the write left the old bytes there, this read would
  // bring them back into CurFib in place of Sexe 2.
  etat.Fichier.LitFib(2);
  EXPECT_EQ(etat.CurFib.Sexe, 2);
  etat.Fichier.FermeFib();
}

TEST_F(FibFileTest, AnyFileLengthReadsWithoutACrash) {
  for (std::size_t taille : {0u, 1u, 100u, 191u, 193u, 400u}) {
    EcritOctets(Dir() / "FIB.DAT", taille);
    ASSERT_EQ(etat.Fichier.OuvreFib(etat.CheminCourant()), 0);
    if (taille < 192) {
      EXPECT_THROW(etat.Fichier.LitFib(0), ErreurES) << taille;
    } else {
      etat.Fichier.LitFib(0);
      EXPECT_EQ(etat.CurFib.MoisNais, 0xAB);
      // The division gives the first slot that is not complete: 193 / 192 = 1 and 400 / 192 = 2. A
      // partial slot must throw rather than give a half-filled record.
      EXPECT_THROW(etat.Fichier.LitFib(taille / 192), ErreurES) << taille;
    }
    etat.Fichier.FermeFib();
  }
}

TEST_F(FibFileTest, AFailedHeaderWriteInAjouteFibKeepsTheRecordsStoredBefore) {
  EcritFichier(Dir() / "FIB.DAT", Entete(2), Fiches(2));
  const auto avant = Octets(Dir() / "FIB.DAT");
  etat.FibCour = 2;
  etat.CurFib = Fiche(0);
  ASSERT_EQ(etat.Fichier.OuvreFib(etat.CheminCourant()), 0);
  // Writes are counted from 1: the record is the first, the header the second.
  etat.Fichier.FixePanne({.ecriture = 2, .code = 101});  // the header write
  try {
    AjouteFib(etat);
    FAIL();
  } catch (const ErreurES& e) {
    EXPECT_EQ(e.Code(), 101);
    EXPECT_STREQ(e.what(), "Disque plein");
  }
  etat.Fichier.FermeFib();
  const auto apres = Octets(Dir() / "FIB.DAT");
  // The new record is in slot 3 but the header still counts 2, so a scan of the counted records
  // stops before it.
  ASSERT_EQ(apres.size(), 4u * 192);
  EXPECT_TRUE(std::equal(avant.begin(), avant.end(), apres.begin()));  // header count still 2
  EXPECT_EQ(FibRec::DeOctets(apres.data() + 3 * 192).NumFib, 3);
}

TEST_F(FibFileTest, AFailedCreateIsAnIOError) {
  etat.Repertoire = Dir() / "absent";
  try {
    PrepFib(etat, "FIB.DAT", true);
    FAIL();
  } catch (const ErreurES& e) {
    EXPECT_EQ(e.Code(), 2);
  }
  EXPECT_FALSE(fs::exists(Dir() / "absent"));
}

// ----- A stop at every write boundary: a kill keeps every write made, a power
// cut keeps what was flushed and any of the writes since the last flush.

namespace {
using Journal = std::vector<FibFile::Evenement>;

// Replays one event on a byte image. A creation empties it, a write first grows it with zeros to
// the end of its slot, and a flush changes no byte. Writing slot 4 to a 768-byte image makes it
// 960 bytes; rewriting slot 0 keeps the length.
void Applique(std::vector<unsigned char>& o, const FibFile::Evenement& e) {
  if (e.genre == FibFile::Evenement::Creation) o.clear();
  if (e.genre != FibFile::Evenement::Ecriture) return;
  const std::size_t fin = std::size_t(e.slot + 1) * 192;
  if (o.size() < fin) o.resize(fin, 0);
  std::copy(e.octets.begin(), e.octets.end(), o.begin() + e.slot * 192);
}

// Every image the disk may hold after a stop at each boundary of the journal.
template <class F>
int ImagesApresArret(const std::vector<unsigned char>& avant, const Journal& j, F&& image) {
  int n = 0;
  for (std::size_t k = 0; k <= j.size(); ++k) {
    std::size_t flushe = 0;  // the events before it are on the disk
    for (std::size_t i = 0; i < k; ++i)
      if (j[i].genre == FibFile::Evenement::Synchro) flushe = i + 1;
    std::vector<std::size_t> enSuspens;
    for (std::size_t i = flushe; i < k; ++i)
      if (j[i].genre != FibFile::Evenement::Synchro) enSuspens.push_back(i);
    // Each bit of masque says whether one pending event reached the disk: with two pending, masks
    // 0 to 3 give none, the first alone, the second alone, and both. The full mask is the kill,
    // which loses nothing. The shift requires fewer than 32 pending events.
    for (unsigned masque = 0; masque < (1u << enSuspens.size()); ++masque) {
      std::vector<unsigned char> o = avant;
      for (std::size_t i = 0; i < flushe; ++i) Applique(o, j[i]);
      for (std::size_t b = 0; b < enSuspens.size(); ++b)
        if (masque & (1u << b)) Applique(o, j[enSuspens[b]]);
      image(o, k, masque);
      ++n;
    }
  }
  return n;
}

// A slot that is not wholly in the image gives an empty vector, so a record absent from both
// images compares equal.
std::vector<unsigned char> Slot(const std::vector<unsigned char>& o, long n) {
  if (o.size() < std::size_t(n + 1) * 192) return {};
  return {o.begin() + n * 192, o.begin() + (n + 1) * 192};
}

// A file the program reads ("CENTRE", then the scan of every counted record)
// whose header and counted records are each as before the command or as after it.
std::string Incoherence(const fs::path& dir, const std::vector<unsigned char>& image,
                        const std::vector<unsigned char>& avant,
                        const std::vector<unsigned char>& apres) {
  fs::create_directories(dir);
  EcritOctets(dir / "FIB.DAT", image);
  Etat e;
  e.Repertoire = dir;
  e.NomFichier = "FIB.DAT";
  try {
    PrepFib(e, "FIB.DAT", true);
    AccesFib acces(e);
    ParcoursFib(e, e.FibCour, [](long) {});
    acces.Ferme();
  } catch (const ErreurES& x) {
    return std::string("unreadable: ") + x.what();
  }
  // Less than a header is accepted if there was no whole header before the command either;
  // otherwise the stored records were lost.
  if (image.size() < 192) return avant.size() < 192 ? "" : "emptied";
  if (Slot(image, 0) != Slot(avant, 0) && Slot(image, 0) != Slot(apres, 0)) return "header";
  // The count comes from the image's own header, so a record stored but not yet counted is not
  // looked at.
  for (long i = 1; i <= FibRec::DeOctets(image.data()).NumFib; ++i)
    if (Slot(image, i) != Slot(avant, i) && Slot(image, i) != Slot(apres, i))
      return "record " + std::to_string(i);
  return "";
}
}  // namespace

TEST_F(FibFileTest, TheSaveFlushesTheRecordBeforeTheHeaderCountsIt) {
  EcritFichier(Dir() / "FIB.DAT", Entete(2), Fiches(2));
  Journal j;
  etat.Fichier.FixeJournal(&j);
  etat.FibCour = 2;
  etat.CurFib = Fiche(0);
  AccesFib acces(etat);
  AjouteFib(etat);
  acces.Ferme();
  using E = FibFile::Evenement;
  // Record, flush, header, flush. With the header first, or without the flush between, a power cut
  // could leave a count of 3 and no slot 3.
  ASSERT_EQ(j.size(), 4u);
  EXPECT_EQ(j[0].genre, E::Ecriture);
  EXPECT_EQ(j[0].slot, 3);
  EXPECT_EQ(j[1].genre, E::Synchro);
  EXPECT_EQ(j[2].genre, E::Ecriture);
  EXPECT_EQ(j[2].slot, 0);
  EXPECT_EQ(j[3].genre, E::Synchro);  // before the program goes on, not at the close
}

TEST_F(FibFileTest, AStopAtEveryWriteBoundaryLeavesAReadableFileWithNothingLost) {
  const struct Commande {
    const char* nom;
    int nbAvant;  // records in the file before; -1: no file
    std::function<void(Etat&)> lance;
  } commandes[] = {
      {"CENTRE in an empty folder", -1, [](Etat& e) { PrepFib(e, "FIB.DAT", true); }},
      {"saving a new record", 3,
       [](Etat& e) {
         e.FibCour = 3;
         e.CurFib = Fiche(0);
         e.CurFib.Sexe = 2;
         AccesFib acces(e);
         AjouteFib(e);
         acces.Ferme();
       }},
      {"rewriting record 2", 3,
       [](Etat& e) {
         AccesFib acces(e);
         e.Fichier.LitFib(2);
         e.CurFib.Tabac = 1;
         e.Fichier.EcritFib(2);
         acces.Ferme();
       }},
  };
  int images = 0;
  for (const Commande& c : commandes) {
    SCOPED_TRACE(c.nom);
    fs::remove(Dir() / "FIB.DAT");
    if (c.nbAvant >= 0) EcritFichier(Dir() / "FIB.DAT", Entete(c.nbAvant), Fiches(c.nbAvant));
    const auto avant = Octets(Dir() / "FIB.DAT");
    Journal j;
    etat.Fichier.FixeJournal(&j);
    c.lance(etat);
    // The journal is detached before j is destroyed at the end of this pass, as the file object
    // was given a pointer to it.
    etat.Fichier.FixeJournal(nullptr);
    const auto apres = Octets(Dir() / "FIB.DAT");
    ASSERT_NE(apres, avant);
    images += ImagesApresArret(avant, j,
                               [&](const std::vector<unsigned char>& o, std::size_t k, unsigned m) {
                                 EXPECT_EQ(Incoherence(Dir() / "image", o, avant, apres), "")
                                     << "stop after event " << k << ", writes kept " << m;
                               });
  }
  // The counts follow from the events pending at each stop. The creation gives 1 + 2 + 4 + 1, its
  // creation and write being pending together; the new record 1 + 2 + 1 + 2 + 1; the rewrite 1 + 2
  // + 1.
  EXPECT_EQ(images, 8 + 7 + 4);
  std::printf("[ crash images checked: %d ]\n", images);
}

// The same simulation finds the fault it is there for: without the flushes a
// power cut can keep the header's new count without the record.
TEST_F(FibFileTest, WithoutTheFlushesAPowerCutCanCountARecordNotWritten) {
  EcritFichier(Dir() / "FIB.DAT", Entete(3), Fiches(3));
  const auto avant = Octets(Dir() / "FIB.DAT");
  Journal j;
  etat.Fichier.FixeJournal(&j);
  // Without flushes the record write and the header write are pending together, so the images
  // include the header alone.
  etat.Fichier.FixeDurable(false);
  etat.FibCour = 3;
  etat.CurFib = Fiche(0);
  {
    AccesFib acces(etat);
    AjouteFib(etat);
    acces.Ferme();
  }
  const auto apres = Octets(Dir() / "FIB.DAT");
  std::vector<std::string> fautes;
  ImagesApresArret(avant, j, [&](const std::vector<unsigned char>& o, std::size_t, unsigned) {
    if (auto f = Incoherence(Dir() / "image", o, avant, apres); !f.empty()) fautes.push_back(f);
  });
  // Exactly one image is bad: its header counts 4, while the file ends at 768 bytes, where record
  // 4 would start. Keeping the record alone does no harm, since it is not counted.
  EXPECT_EQ(fautes, std::vector<std::string>{"unreadable: Lecture au delà de la fin de fichier"});
}

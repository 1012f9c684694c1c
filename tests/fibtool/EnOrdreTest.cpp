// The commands that handle a file's records by blocks on several threads write what
// the plain, one-record-at-a-time rules give, in slot order.

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

#include "Banc.h"
#include "Outil.h"
#include "fibtool/EnOrdre.h"
#include "fibtool/Fichier.h"
#include "regles/Controles.h"
#include "regles/Entete.h"
#include "regles/Export.h"
#include "regles/ExportTable.h"
#include "regles/RapportControle.h"

namespace {

// More records than three blocks hold, the last block part full.
constexpr uint16_t NbFiches = 3500;

// Writes one file of random records and keeps the same header and records in memory. The tests
// rebuild the expected output from that copy, one record after the other, and compare it byte for
// byte with what the tool printed or stored. The two must stay in step: a test that changes the
// file has to write it again or work on its own copy of fiches.
class EnOrdre : public BancFichier {
 protected:
  void SetUp() override {
    entete = EnteteCentre(Centre42, NbFiches);
    // Rows in the alternative unit, so that the reference units convert.
    const float unites[7] = {4, 4, 3, 3, 4, 4, 4};
    for (int k = 0; k < 7; ++k) entete.*SlotsUnites[k] = unites[k];
    // A fixed seed, so that a failure comes back with the same records on the next run.
    std::mt19937 g(2027);
    for (uint16_t i = 1; i <= NbFiches; ++i) {
      FibRec r = FicheHasard(g, i);
      // One record in three with every real drawn at random: shortest texts of all
      // lengths.
      if (i % 3 == 0)
        for (const Champ& c : ChampsFib())
          if (c.sorte == Sorte::Reel) {
            const float v = std::uniform_real_distribution<float>(-1e4f, 1e4f)(g);
            // c.position is the field's byte offset in the record; copying the four bytes sets any
            // real field without naming it and without asking for alignment.
            std::memcpy(reinterpret_cast<unsigned char*>(&r) + c.position, &v, 4);
          }
      fiches.push_back(r);
    }
    EcritFichier(Chemin(), entete, fiches);
  }
  std::filesystem::path Chemin() const { return Dir() / "FIB.DAT"; }
  QString Fichier() const { return QString::fromStdString(Chemin().string()); }

  // The table as the plain cells give it, one cell after the other.
  std::string ExportReference(Dialecte d, const OptionsExport& o) const {
    // Excel's dialect uses the comma as decimal mark, so its cells are parted by semicolons.
    const char sep = d == Dialecte::Excel ? ';' : ',';
    std::string s;
    // The heading line comes from ExportTexte itself; only the cells below are rebuilt
    // independently.
    ExportTexte(d, o, &LibellesDesPages()).Entete(s);
    const std::vector<Colonne> colonnes = ColonnesExport(o);
    for (long n = 1; n <= NbFiches; ++n) {
      const FibRec& r = fiches[static_cast<std::size_t>(n - 1)];
      for (std::size_t k = 0; k < colonnes.size(); ++k) {
        // The separator goes before every column but the first, even when the cell is empty, so a
        // record with two empty cells in a row still keeps its later columns in place.
        if (k) s += sep;
        const Colonne& c = colonnes[k];
        const Cellule cell = CelluleDe(c, n, r, o);
        switch (cell.sorte) {
          case Cellule::Sorte::Vide: break;
          case Cellule::Sorte::Texte: s += CelluleCsv(cell.texte, sep); break;
          case Cellule::Sorte::Date: {
            char iso[16];
            std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", cell.date.annee, cell.date.mois,
                          cell.date.jour);
            s += iso;
            break;
          }
          case Cellule::Sorte::Nombre:
            // A column may have no field behind it, hence the null test. Only real fields take the
            // shortest text; other numbers are written as whole ones.
            if (c.champ && c.champ->sorte == Sorte::Reel) {
              std::string t = TexteCourt(static_cast<float>(cell.nombre));
              // 12.5 becomes 12,5 in Excel's dialect and stays 12.5 in the plain one.
              if (d == Dialecte::Excel)
                for (char& ch : t)
                  if (ch == '.') ch = ',';
              s += t;
            } else {
              s += std::to_string(static_cast<long>(cell.nombre));
            }
            break;
        }
      }
      s += "\r\n";
    }
    return s;
  }

  // The year must equal the --annee 2026 the tests pass to the tool, and the units those of the
  // header it reads; otherwise the two reports would differ for reasons unrelated to the blocks.
  Contexte Verification() const {
    Contexte x;
    x.anCour = 2026;
    x.unites = UnitesDe(entete);
    return x;
  }

  FibRec entete;
  std::vector<FibRec> fiches;
};

TEST_F(EnOrdre, TheExportOfManyBlocksIsThePlainCellsOfEveryRecordInSlotOrder) {
  struct Cas {
    QStringList options;
    Dialecte d;
    bool libelles, reference;
  };
  const Cas cas[] = {
      {{}, Dialecte::Csv, false, false},
      {{"--excel"}, Dialecte::Excel, false, false},
      {{"--libelles"}, Dialecte::Csv, true, false},
      {{"--unites-reference"}, Dialecte::Csv, false, true},
      {{"--excel", "--libelles", "--unites-reference"}, Dialecte::Excel, true, true},
  };
  for (const Cas& c : cas) {
    // These options must say the same as the case's command line, since the reference is computed
    // from them and the tool from its arguments.
    OptionsExport o;
    o.unites = UnitesDe(entete);
    o.libelles = c.libelles;
    o.reference = c.reference;
    const Sortie s = Lance(QStringList{"export"} + c.options + QStringList{Fichier()});
    ASSERT_EQ(s.code, 0) << s.err.toStdString();
    const std::string attendu = ExportReference(c.d, o);
    const std::string lu = s.out.toStdString();
    // Sizes are compared first and stop the test, because the three-iterator std::mismatch below
    // would read past the end of a shorter expected text.
    ASSERT_EQ(lu.size(), attendu.size()) << c.options.join(' ').toStdString();
    EXPECT_TRUE(lu == attendu) << c.options.join(' ').toStdString() << " first difference at byte "
                               << std::mismatch(lu.begin(), lu.end(), attendu.begin()).first -
                                      lu.begin();
  }
}

// The tool on one core (its CPU set narrowed), where it walks the blocks in one thread.
Sortie SurUnCoeur(const QStringList& args) {
  QProcess p;
  // taskset limits the child process to CPU 0; this test's own process keeps its cores.
  p.start(QStringLiteral("/usr/bin/taskset"), QStringList{"-c", "0", FIBTOOL} + args);
  p.waitForFinished(120000);
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

TEST_F(EnOrdre, OnOneCoreTheExportAndTheChecksWriteTheSameBytes) {
  OptionsExport o;
  o.unites = UnitesDe(entete);
  const Sortie e = SurUnCoeur({"export", Fichier()});
  ASSERT_EQ(e.code, 0) << e.err.toStdString();
  EXPECT_TRUE(e.out.toStdString() == ExportReference(Dialecte::Csv, o));
  std::string attendu;
  for (long n = 1; n <= NbFiches; ++n)
    attendu += RapportFiche(n, fiches[static_cast<std::size_t>(n - 1)], Verification()) + '\n';
  const Sortie c = SurUnCoeur({"controle", "--annee", "2026", Fichier()});
  ASSERT_EQ(c.code, 0) << c.err.toStdString();
  EXPECT_TRUE(c.out.toStdString() == attendu);
}

TEST_F(EnOrdre, TheChecksOfManyBlocksAreEveryRecordsReportInSlotOrder) {
  std::string attendu;
  for (long n = 1; n <= NbFiches; ++n)
    attendu += RapportFiche(n, fiches[static_cast<std::size_t>(n - 1)], Verification()) + '\n';
  const Sortie s = Lance({"controle", "--annee", "2026", Fichier()});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_TRUE(s.out.toStdString() == attendu);
  // The first heading has no line end before it, so 3500 records give 3499 matches.
  EXPECT_EQ(s.out.count("\nFiche "), NbFiches - 1);
}

TEST_F(EnOrdre, EcrireStoresTheStatesThePlainChecksGiveInEveryBlock) {
  std::vector<FibRec> apres = fiches;
  std::string attendu;
  long changees = 0;
  for (long n = 1; n <= NbFiches; ++n) {
    // A reference into the copy, so that a new state lands in apres while fiches keeps what the
    // file held at first.
    FibRec& r = apres[static_cast<std::size_t>(n - 1)];
    // The report is taken before the state is replaced below, as its text is expected to describe
    // the record as stored.
    attendu += RapportFiche(n, r, Verification()) + '\n';
    const auto constats = ConstatsFiche(r, Verification());
    const uint8_t etat = EtatFiche(constats);
    // A state is rewritten only when the checks were not stopped, the record is not cancelled
    // (255) and the value really differs; changees counts just these, as the tool's last line
    // does.
    if (!Arretes(constats) && r.EtatFib != 255 && r.EtatFib != etat) {
      r.EtatFib = etat;
      ++changees;
    }
  }
  // Guards the test itself: with few changes, some blocks might have nothing to store and would
  // prove little.
  ASSERT_GT(changees, 1000);
  attendu += "États enregistrés : " + std::to_string(changees) + " fiches réécrites\n";
  const Sortie s = Lance({"controle", "--ecrire", "--annee", "2026", Fichier()});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_TRUE(s.out.toStdString() == attendu);
  const std::vector<unsigned char> octets = Octets(Chemin());
  ASSERT_EQ(octets.size(), (NbFiches + 1u) * FibRec::Taille192);
  for (long n = 1; n <= NbFiches; ++n) {
    const FibRec lu = Emplacement(octets, n);
    // Comparing the whole record also shows that nothing but the state was altered.
    ASSERT_EQ(std::memcmp(&lu, &apres[static_cast<std::size_t>(n - 1)], sizeof lu), 0) << n;
  }
}

// What a stream holds, read back from its start.
std::string Contenu(std::FILE* f) {
  // The flush hands over what is still buffered, and the rewind is needed because the stream
  // stands at its end after writing.
  std::fflush(f);
  std::rewind(f);
  std::string s;
  char t[65536];
  for (std::size_t n; (n = std::fread(t, 1, sizeof t, f)) > 0;) s.append(t, n);
  return s;
}

// Runs essai(unCoeur) on every core, then on one core, where the walk keeps to this
// thread.
template <class Essai>
void SurTousPuisUnCoeur(Essai essai) {
  // The full set is saved first, since it is what the end of each pass restores.
  cpu_set_t tous;
  ASSERT_EQ(sched_getaffinity(0, sizeof tous, &tous), 0);
  for (const bool unCoeur : {false, true}) {
    if (unCoeur) {
      cpu_set_t un;
      CPU_ZERO(&un);
      // The core this thread is running on is sure to be in its allowed set, which a fixed number
      // would not be.
      CPU_SET(sched_getcpu(), &un);
      ASSERT_EQ(sched_setaffinity(0, sizeof un, &un), 0);
    }
    // Checks that the narrowing took effect. The first pass therefore needs a machine that offers
    // more than one core.
    EXPECT_EQ(OuvriersPour(4) == 1, unCoeur);
    essai(unCoeur);
    // Without this, the tests that follow would go on running on a single core.
    sched_setaffinity(0, sizeof tous, &tous);
  }
}

// Each record's number on a line of its own.
void Numeros(int, long, long premier, std::span<const FibRec> lues, std::string& texte) {
  // Numbers follow from the block's first record: with premier 129, the second record read is
  // written as 130.
  for (std::size_t i = 0; i < lues.size(); ++i)
    texte += std::to_string(premier + static_cast<long>(i)) + '\n';
}

TEST_F(EnOrdre, AFileCutShortDuringTheWalkWritesEveryRecordBeforeTheCutThenSaysWhy) {
  // Record 2600 the last whole one: the blocks before it whole, its own up to it, none
  // after.
  std::string attendu;
  for (long n = 1; n <= 2600; ++n) attendu += std::to_string(n) + '\n';
  SurTousPuisUnCoeur([&](bool unCoeur) {
    // The previous pass left the file cut, so it is written whole again.
    EcritFichier(Chemin(), entete, fiches);
    FichierFiches f;
    ASSERT_TRUE(f.Ouvre(Chemin()));
    // Cut after opening, so the file shrinks under a reader that already has it. The header and
    // 2600 records remain, plus 100 bytes of record 2601, which is thus only partly there.
    std::filesystem::resize_file(Chemin(), (1 + 2600) * FibRec::Taille192 + 100);
    std::FILE* sortie = std::tmpfile();
    ASSERT_NE(sortie, nullptr);
    bool lance = false;
    try {
      TraiteEnOrdre(
          f, sortie, [] { return 0; }, Numeros);
    } catch (const ErreurES&) {
      lance = true;
    }
    EXPECT_TRUE(lance) << unCoeur;
    // Read before the close, as a tmpfile disappears with its stream.
    const std::string lu = Contenu(sortie);
    std::fclose(sortie);
    EXPECT_TRUE(lu == attendu) << unCoeur << ": " << lu.size() << " bytes, not " << attendu.size();
  });
}

TEST_F(EnOrdre, FailuresInSeveralBlocksStopTheWalkBeforeTheFirstAndThrowItsError) {
  // Blocks 2 and 5 fail, the later one often first: blocks 0 and 1 are written, and
  // block 2's error is the one thrown.
  ASSERT_GT(BlocsPour(NbFiches), 5);
  std::string attendu;
  // PremierDuBloc(2) is the first record of the failing block, so the expected text stops just
  // before it.
  for (long n = 1; n < PremierDuBloc(2); ++n) attendu += std::to_string(n) + '\n';
  SurTousPuisUnCoeur([&](bool unCoeur) {
    FichierFiches f;
    ASSERT_TRUE(f.Ouvre(Chemin()));
    std::FILE* sortie = std::tmpfile();
    ASSERT_NE(sortie, nullptr);
    std::string erreur;
    try {
      TraiteEnOrdre(
          f, sortie, [] { return 0; },
          [](int, long bloc, long premier, std::span<const FibRec> lues, std::string& texte) {
            if (bloc == 2) {
              // The pause gives block 5 time to fail first when several threads run, so that an
              // error kept by time of arrival instead of block order would show.
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
              throw std::runtime_error("bloc 2");
            }
            if (bloc == 5) throw std::runtime_error("bloc 5");
            Numeros(0, bloc, premier, lues, texte);
          });
    } catch (const std::runtime_error& e) {
      erreur = e.what();
    }
    EXPECT_EQ(erreur, "bloc 2") << unCoeur;
    EXPECT_TRUE(Contenu(sortie) == attendu) << unCoeur;
    std::fclose(sortie);
  });
}

TEST_F(EnOrdre, TheExportIntoAFileOrAddedAtTheEndOfOneIsThePlainCells) {
  // The shell's "> fichier" and ">> fichier": the text lands at the file's position,
  // or after what it held, and no room stays reserved past its end.
  OptionsExport o;
  o.unites = UnitesDe(entete);
  const std::string attendu = ExportReference(Dialecte::Csv, o);
  const std::filesystem::path csv = Dir() / "export.csv";
  for (const bool ajout : {false, true}) {
    { std::ofstream(csv, std::ios::binary) << "avant\n"; }
    QProcess p;
    // Truncate drops the "avant" written just before, while Append must keep it in front of the
    // table.
    p.setStandardOutputFile(QString::fromStdString(csv.string()),
                            ajout ? QIODevice::Append : QIODevice::Truncate);
    p.start(FIBTOOL, {"export", Fichier()});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    std::ifstream in(csv, std::ios::binary);
    const std::string lu((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(lu == (ajout ? "avant\n" : "") + attendu) << ajout << ": " << lu.size() << " bytes";
    struct stat st;
    ASSERT_EQ(stat(csv.c_str(), &st), 0);
    // st_blocks counts units of 512 bytes. The room taken may reach the next multiple of 64 KiB
    // and no more: a file of 100000 bytes may hold 131072.
    EXPECT_LE(st.st_blocks * 512, (st.st_size + 65535) / 65536 * 65536) << ajout;
  }
}

}  // namespace

TEST(Blocs, TheBlocksCoverEveryRecordOnceInOrder) {
  for (long n : {0L, 1L, 127L, 128L, 129L, 1152L, 1153L, 2176L, 65535L}) {
    // suivant is the next record not yet covered. A block must start exactly there, which rules
    // out both gaps and overlaps, and the last block is clipped to n. For n = 1, block 0 starts at
    // 1 and leaves suivant at 2, which is n + 1; for n = 0 it has to stay at 1.
    long suivant = 1;
    for (long b = 0; b < BlocsPour(n); ++b) {
      ASSERT_EQ(PremierDuBloc(b), suivant) << n << " " << b;
      suivant = std::min(n, PremierDuBloc(b + 1) - 1) + 1;
    }
    EXPECT_EQ(suivant, n + 1) << n;
    if (n > 0) {
      EXPECT_LE(PremierDuBloc(BlocsPour(n) - 1), n) << n;  // no empty block
    }
  }
}

namespace {

// What a file holds.
std::string Lu(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(Ecrivain, TheTextsFollowWhatTheStreamHeldWhereverTheyGo) {
  // Far larger than a usual stream buffer or a pipe's default capacity, so the write cannot go
  // through in one small piece.
  const std::string grand(300000, 'g');
  const std::string a = "un,", vide, b = "deux\r\n";
  const std::vector<const std::string*> textes{&a, &vide, &grand, &b};
  const std::string attendu = "entête;" + a + grand + b + "fin";
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const std::filesystem::path disque = tmp.filePath("disque.csv").toStdString();
  const std::filesystem::path memoire = "/dev/shm/vigigluco-ecrivain.csv";
  auto ecrit = [&](std::FILE* f) {
    // These bytes are put in the stream before the Ecrivain exists and must still come out ahead
    // of its texts.
    std::fputs("entête;", f);  // held in the stream's buffer
    Ecrivain e(f);
    EXPECT_TRUE(e.Ecrit(textes));
    EXPECT_TRUE(e.Ecrit(std::string("fin")));
    EXPECT_TRUE(e.Reussie());
  };
  // A file on the disk, then one added to.
  for (const char* mode : {"w", "a"}) {
    std::FILE* f = std::fopen(disque.c_str(), mode);
    ASSERT_NE(f, nullptr);
    ecrit(f);
    std::fclose(f);
  }
  // The second pass opens with "a", so the same text is expected twice.
  EXPECT_TRUE(Lu(disque) == attendu + attendu);
  struct stat st;
  ASSERT_EQ(stat(disque.c_str(), &st), 0);
  EXPECT_LE(st.st_blocks * 512, (st.st_size + 4095) / 4096 * 4096) << "room left past the end";
  // A file in memory, where no room is reserved.
  if (std::FILE* f = std::fopen(memoire.c_str(), "w")) {
    ecrit(f);
    std::fclose(f);
    EXPECT_TRUE(Lu(memoire) == attendu);
    std::filesystem::remove(memoire);
  }
  // A pipe, read as it is written.
  int tube[2];
  ASSERT_EQ(pipe(tube), 0);
  std::string lu;
  // The reader has to run alongside: a pipe holds less than the 300000 bytes of grand, and writing
  // would block for ever with nobody emptying it.
  std::thread lecteur([&] {
    char t[65536];
    for (ssize_t n; (n = read(tube[0], t, sizeof t)) > 0;)
      lu.append(t, static_cast<std::size_t>(n));
  });
  std::FILE* f = fdopen(tube[1], "w");
  ecrit(f);
  // Closing the write end is what makes read return 0, so it has to come before the join.
  std::fclose(f);
  lecteur.join();
  close(tube[0]);
  EXPECT_TRUE(lu == attendu);
  // A stream with no file under it.
  char* octets = nullptr;
  std::size_t taille = 0;
  f = open_memstream(&octets, &taille);
  ecrit(f);
  // The buffer and its size are settled once the stream is flushed or closed; the buffer then
  // belongs to the caller, who frees it.
  std::fclose(f);
  EXPECT_TRUE(std::string(octets, taille) == attendu);
  std::free(octets);
}

TEST(Ecrivain, AFullDiskIsSaidAndNothingIsWrittenAfter) {
  // The failure of the first write, or that of the stream's own bytes before it.
  for (const bool tampon : {false, true}) {
    // Linux's /dev/full opens normally and refuses writes with ENOSPC.
    std::FILE* f = std::fopen("/dev/full", "w");
    ASSERT_NE(f, nullptr);
    // fputs only fills the stream's buffer here, so the error appears when those bytes are pushed
    // out, and Reussie must report it without a call to Ecrit.
    if (tampon) std::fputs("entête", f);
    Ecrivain e(f);
    if (!tampon) {
      EXPECT_FALSE(e.Ecrit(std::string("un")));
    }
    EXPECT_FALSE(e.Reussie());
    EXPECT_EQ(e.Raison(), ENOSPC) << tampon;
    // The failure lasts: a later text is refused too, so nothing can follow a gap in the output.
    EXPECT_FALSE(e.Ecrit(std::string("deux")));
    std::fclose(f);
  }
}

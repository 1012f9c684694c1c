// One running program per data folder: the kernel lock taken at start-up.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "Banc.h"
#include "app/Verrou.h"
#include "store/ErreurES.h"

namespace fs = std::filesystem;

namespace {
const QString DejaOuvert = QStringLiteral("VIGIGLUCO est déjà ouvert sur ce dossier de données");

// The buffer starts zeroed and its last byte is never offered to gethostname, so the name is
// terminated even when it is cut short.
std::string Machine() {
  char m[256] = {};
  ::gethostname(m, sizeof m - 1);
  return m;
}

// Permission bits of the path itself: lstat doesn't follow a link. A missing file gives 0, which
// fails a comparison with 0600 or 0700.
unsigned Mode(const fs::path& p) {
  struct stat s {};
  return ::lstat(p.c_str(), &s) == 0 ? s.st_mode & 07777 : 0;
}

// Two ways to take the lock are tested. PrendVerrou returns a result whose `verrou` is null on
// refusal, with the holder in `autre`; VerrouDonnees returns the lock or null and tells the user
// through messages, which `repondeur` collects. The lock lasts as long as the returned object, so
// tests keep it in a variable while it must be held.
class Verrou : public BancFichier {
 protected:
  fs::path Fichier() const { return Dir() / "VIGIGLUCO.LCK"; }
  // A data folder as a user finds it: FIB.DAT of `mode` in a folder of `dossier`.
  void Dossier(unsigned dossier, unsigned mode) {
    // The file is written before the modes are set: in a folder of mode 0555 an ordinary user
    // could no longer create it.
    EcritFichier(Dir() / "FIB.DAT", EnteteCentre(Centre42, 2), FichesNumeros(2, 0));
    ::chmod((Dir() / "FIB.DAT").c_str(), mode);
    Cede(Dir());
    ::chmod(Dir().c_str(), dossier);
  }
  Repondeur repondeur;
};

TEST_F(Verrou, ASecondProgramOnTheSameFolderIsToldWhereAndSinceWhenAndRefused) {
  auto premier = VerrouDonnees(Dir());
  ASSERT_NE(premier, nullptr);
  EXPECT_EQ(premier->Genre(), VerrouDossier::Sur::Fichier);
  EXPECT_EQ(premier->Fichier(), Fichier());
  EXPECT_TRUE(repondeur.Vues().empty());
  EXPECT_EQ(Mode(Fichier()), 0600u);

  // The second attempt comes from the same process, so two openings within one process must
  // conflict too. A classic fcntl record lock alone would let this one through.
  EXPECT_EQ(VerrouDonnees(Dir()), nullptr);
  ASSERT_EQ(repondeur.Vues().size(), 1u);
  EXPECT_EQ(repondeur.Vues()[0].genre, Genre::Erreur);
  const QString texte = repondeur.Vues()[0].texte;
  // Only the start is compared, because the time that follows changes from run to run; the date is
  // looked for separately.
  EXPECT_TRUE(texte.startsWith(DejaOuvert + QStringLiteral("\n(sur la machine « ") +
                               QString::fromStdString(Machine()) + QStringLiteral(" » depuis le ")))
      << texte.toStdString();
  EXPECT_TRUE(texte.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));

  // Another folder is another centre's: no conflict.
  const fs::path autre = Dir() / "autre";
  fs::create_directory(autre);
  EXPECT_NE(VerrouDonnees(autre), nullptr);

  premier.reset();  // the first program ends: the folder is free again
  EXPECT_NE(VerrouDonnees(Dir()), nullptr);
  // The count is still 1: neither the other folder nor the freed one caused a message.
  EXPECT_EQ(repondeur.Vues().size(), 1u);
}

// DetenteurDe answers from the lock, not from the presence of the file: nothing before the lock is
// taken, the holder while `v` lives, and nothing again after the block, although the file remains.
TEST_F(Verrou, TheHolderOfAFolderIsKnownWhileItRuns) {
  EXPECT_EQ(DetenteurDe(Dir()), std::nullopt);
  {
    auto v = PrendVerrou(Dir());
    ASSERT_NE(v.verrou, nullptr);
    const auto d = DetenteurDe(Dir());
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->machine, Machine());
    EXPECT_EQ(d->pid, ::getpid());
    // A date and time such as "2020-01-01 10:00:00" has 10 + 1 + 8 = 19 characters.
    EXPECT_EQ(d->depuis.size(), 19u) << d->depuis;
    const auto refus = PrendVerrou(Dir());
    EXPECT_EQ(refus.verrou, nullptr);
    EXPECT_EQ(refus.autre.pid, ::getpid());
  }
  // The file is left behind, but no one holds it.
  EXPECT_TRUE(fs::exists(Fichier()));
  EXPECT_EQ(DetenteurDe(Dir()), std::nullopt);
}

// SIGKILL lets no destructor run, so only the kernel can release the lock. The file the child
// leaves behind must not count as a lock.
TEST_F(Verrou, AProgramKilledWithItsLockLeavesTheFolderFree) {
  const pid_t enfant = fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {  // takes the lock and is killed holding it
    auto v = PrendVerrou(Dir());
    // A child that got no lock exits normally, which makes the WIFSIGNALED check in the parent
    // fail. _exit leaves at once, without running the exit handlers copied from the parent.
    if (!v.verrou) _exit(1);
    ::kill(::getpid(), SIGKILL);
  }
  int statut = 0;
  // Waits until the child is dead; before that its lock could still be held.
  ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
  ASSERT_TRUE(WIFSIGNALED(statut));
  ASSERT_TRUE(fs::exists(Fichier()));

  auto verrou = VerrouDonnees(Dir());
  ASSERT_NE(verrou, nullptr);
  EXPECT_TRUE(repondeur.Vues().empty());
}

TEST_F(Verrou, ALongSessionKeepsItsLock) {
  auto premier = VerrouDonnees(Dir());
  ASSERT_NE(premier, nullptr);
  const auto avant = fs::file_time_type::clock::now() - std::chrono::hours(8);
  // The file now looks eight hours old. A rule that took old lock files for abandoned ones would
  // let the second start through.
  fs::last_write_time(Fichier(), avant);
  EXPECT_EQ(VerrouDonnees(Dir()), nullptr);
  ASSERT_EQ(repondeur.Textes().size(), 1);
  EXPECT_TRUE(repondeur.Textes()[0].startsWith(DejaOuvert));
}

// Whatever lies under the name of the lock file, a start must succeed silently, put a regular file
// there and really hold it.
TEST_F(Verrou, ALeftoverLockFileNeverBlocksAStart) {
  struct Cas {
    const char* quoi;
    std::function<void(const fs::path&)> laisse;
  };
  const Cas cas[] = {
      {"an empty file", [](const fs::path& f) { EcritOctets(f, std::vector<unsigned char>{}); }},
      {"garbage",
       [](const fs::path& f) {
         EcritOctets(f, {0xff, 0x00, 'x', '\n', 0x80});
       }},
      {"a lock of another machine",
       [](const fs::path& f) {
         // Process 1 is always running on a Unix system, so a check of the pid alone would take
         // this leftover for a live holder.
         const std::string t = "machine=ailleurs\npid=1\ndepuis=2020-01-01 10:00:00\n";
         EcritOctets(f, std::vector<unsigned char>(t.begin(), t.end()));
       }},
      {"an empty folder", [](const fs::path& f) { fs::create_directory(f); }},
      {"a folder with files",
       [](const fs::path& f) {
         fs::create_directory(f);
         EcritOctets(f / "note", std::vector<unsigned char>{'n'});
       }},
      {"a dangling link", [](const fs::path& f) { fs::create_symlink("/nulle/part", f); }},
      {"a link to a file elsewhere",
       [](const fs::path& f) {
         // This case must stay last: "ailleurs" is checked after the loop, and each pass begins by
         // wiping the folder.
         EcritOctets(f.parent_path() / "ailleurs", std::vector<unsigned char>{'a'});
         fs::create_symlink(f.parent_path() / "ailleurs", f);
       }},
  };
  for (const Cas& c : cas) {
    fs::remove_all(Dir());
    fs::create_directory(Dir());
    c.laisse(Fichier());
    repondeur.Efface();
    auto v = VerrouDonnees(Dir());
    EXPECT_NE(v, nullptr) << c.quoi;
    EXPECT_TRUE(repondeur.Vues().empty()) << c.quoi;
    // symlink_status looks at the name itself, so a link still in place would fail here even if it
    // led to a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Fichier()))) << c.quoi;
    // and it is really held: a second start is refused
    EXPECT_EQ(PrendVerrou(Dir()).verrou, nullptr) << c.quoi;
  }
  // Nothing a user put there is lost: the folder with files is moved aside, the
  // file a link pointed to is left.
  EXPECT_EQ(Octets(Dir() / "ailleurs"), std::vector<unsigned char>{'a'});
  // The loop has wiped the folder of its "a folder with files" case, so that case is built again
  // to look at what became of the note.
  fs::remove_all(Dir());
  fs::create_directory(Dir());
  fs::create_directory(Fichier());
  EcritOctets(Fichier() / "note", std::vector<unsigned char>{'n'});
  EXPECT_NE(PrendVerrou(Dir()).verrou, nullptr);
  // The folder in the way is renamed with the suffix ".ancien-1", its contents intact.
  EXPECT_EQ(Octets(Dir() / "VIGIGLUCO.LCK.ancien-1" / "note"), std::vector<unsigned char>{'n'});
}

// With mode 0555 no lock file can be created in the folder, so the lock falls back on FIB.DAT,
// which is still writable. It must exclude a second program just as well.
TEST_F(Verrou, TwoProgramsOnAReadOnlyFolderLockFibDatAndTheSecondIsRefused) {
  Dossier(0555, 0644);
  // The result comes back as a single int, so each step that fails has its own number and 0 means
  // that all passed.
  const int statut = EnUtilisateur([&] {
    auto premier = PrendVerrou(Dir());
    if (!premier.verrou) return 1;
    if (premier.verrou->Genre() != VerrouDossier::Sur::Donnees) return 2;
    if (premier.verrou->Fichier() != Dir() / "FIB.DAT") return 3;
    if (PrendVerrou(Dir()).verrou) return 4;  // the second program
    if (!DetenteurDe(Dir())) return 5;
    premier.verrou.reset();
    return PrendVerrou(Dir()).verrou ? 0 : 6;
  });
  EXPECT_EQ(statut, 0);
  EXPECT_FALSE(fs::exists(Fichier()));
}

TEST_F(Verrou, ALockLeftInAFolderMadeReadOnlySinceDoesNotBlock) {
  Dossier(0755, 0644);
  const int statut = EnUtilisateur([&] {
    // The child creates the lock file while the folder is still writable and dies holding it,
    // which leaves the file behind.
    const pid_t enfant = fork();
    if (enfant == 0) {
      auto v = PrendVerrou(Dir());
      ::kill(::getpid(), SIGKILL);
    }
    int s = 0;
    ::waitpid(enfant, &s, 0);
    // Without the leftover file the rest would test another case, so its absence counts as a
    // failure.
    if (::access(Fichier().c_str(), F_OK) != 0) return 1;
    if (::chmod(Dir().c_str(), 0555) != 0) return 2;
    auto v = PrendVerrou(Dir());
    if (!v.verrou) return 3;
    // A read-only folder forbids new files but not opening one already there: the lock is taken on
    // the old file, not on FIB.DAT.
    if (v.verrou->Genre() != VerrouDossier::Sur::Fichier) return 4;
    return PrendVerrou(Dir()).verrou ? 5 : 0;
  });
  EXPECT_EQ(statut, 0);
}

// When neither a lock file nor FIB.DAT can be written, the start is not refused: VerrouDonnees
// returns an object, not null, that says LectureSeule, and gives one error message.
TEST_F(Verrou, AFolderWithNothingWritableRunsReadOnlyAndSaysSoOnce) {
  Dossier(0555, 0444);
  const int statut = EnUtilisateur([&] {
    auto v = VerrouDonnees(Dir());
    if (!v || !v->LectureSeule()) return 1;
    if (repondeur.Vues().size() != 1 || repondeur.Vues()[0].genre != Genre::Erreur ||
        repondeur.Vues()[0].texte !=
            QString::fromStdString(ErreurES::Texte(ErreurES::LectureSeule)))
      return 2;
    return 0;
  });
  EXPECT_EQ(statut, 0);
}

TEST_F(Verrou, TheDataFolderIsCreatedPrivateWhateverTheUmask) {
  // A umask of 0 removes no permission bits, so the modes found below come from the code itself.
  // The umask belongs to the whole process, hence its return to the old value right after each
  // use.
  const mode_t avant = ::umask(0);
  const fs::path d = Dir() / "un" / "deux";
  EXPECT_TRUE(CreeDossierDonnees(d));
  ::umask(avant);
  EXPECT_EQ(Mode(d), 0700u);
  // The parent folder created on the way must be as private as the last one.
  EXPECT_EQ(Mode(Dir() / "un"), 0700u);
  // The lock file too.
  ::umask(0);
  auto v = PrendVerrou(d);
  ::umask(avant);
  ASSERT_NE(v.verrou, nullptr);
  EXPECT_EQ(Mode(d / "VIGIGLUCO.LCK"), 0600u);

  // A folder that exists keeps its mode.
  const fs::path existant = Dir() / "commun";
  fs::create_directory(existant);
  ::chmod(existant.c_str(), 0750);
  // An existing folder counts as success, and its 0750 is not narrowed to 0700.
  EXPECT_TRUE(CreeDossierDonnees(existant));
  EXPECT_EQ(Mode(existant), 0750u);
  // A file in its place is no folder.
  EcritOctets(Dir() / "fichier", std::vector<unsigned char>{'f'});
  EXPECT_FALSE(CreeDossierDonnees(Dir() / "fichier"));
}
}  // namespace

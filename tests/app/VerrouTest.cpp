// One running copy per data folder: the lock file taken at start-up.

#include <QFile>
#include <QLockFile>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "Banc.h"
#include "app/Verrou.h"

namespace fs = std::filesystem;

namespace {
// QStringLiteral builds the text at compile time. The last test compares it with the whole list of
// messages, so an extra box would fail there too.
const QString DejaOuvert = QStringLiteral("VIGIGLUCO est déjà ouvert sur ce dossier de données");

class Verrou : public BancFichier {
 protected:
  // Must name the very file VerrouDonnees locks: the tests below lock it by hand and change its
  // date through this path.
  QString Fichier() const { return QString::fromStdString((Dir() / "VIGIGLUCO.LCK").string()); }
  Repondeur repondeur;
};

TEST_F(Verrou, ASecondCopyOnTheSameFolderIsToldAndRefused) {
  auto premier = VerrouDonnees(Dir());
  ASSERT_NE(premier, nullptr);
  EXPECT_TRUE(premier->isLocked());
  EXPECT_TRUE(repondeur.Vues().empty());

  EXPECT_EQ(VerrouDonnees(Dir()), nullptr);
  ASSERT_EQ(repondeur.Vues().size(), 1u);
  EXPECT_EQ(repondeur.Vues()[0].genre, Genre::Erreur);
  EXPECT_EQ(repondeur.Vues()[0].texte, DejaOuvert);

  // Another folder is another centre's: no conflict.
  const fs::path autre = Dir() / "autre";
  fs::create_directory(autre);
  // The returned lock is a temporary, given back at the end of this statement, so nothing stays
  // held on this folder.
  EXPECT_NE(VerrouDonnees(autre), nullptr);

  premier.reset();  // the first copy ends: the folder is free again
  EXPECT_NE(VerrouDonnees(Dir()), nullptr);
  EXPECT_EQ(repondeur.Vues().size(), 1u);
}

TEST_F(Verrou, ALockLeftByACopyThatDiedIsTakenOver) {
  const pid_t enfant = fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {  // takes the lock and dies without giving it back
    QLockFile l(Fichier());
    // _exit runs no destructors, so QLockFile cannot remove its file as it normally would.
    // tryLock(0) does not wait, and its result becomes the child's exit status.
    _exit(l.tryLock(0) ? 0 : 1);
  }
  int statut = 0;
  // The child must be reaped before the takeover: a zombie's process number still exists, and its
  // lock would still look held.
  ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
  ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  ASSERT_TRUE(QFile::exists(Fichier()));

  auto verrou = VerrouDonnees(Dir());
  ASSERT_NE(verrou, nullptr);
  EXPECT_TRUE(verrou->isLocked());
  EXPECT_TRUE(repondeur.Vues().empty());
}

TEST_F(Verrou, ALongSessionKeepsItsLock) {
  auto premier = VerrouDonnees(Dir());
  ASSERT_NE(premier, nullptr);
  QFile f(Fichier());
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  // Eight hours is far beyond QLockFile's default stale time of 30 seconds, so a lock judged by
  // age would be taken over here.
  const QDateTime avant = QDateTime::currentDateTimeUtc().addSecs(-8 * 3600);
  ASSERT_TRUE(f.setFileTime(avant, QFileDevice::FileModificationTime));
  f.close();
  EXPECT_EQ(VerrouDonnees(Dir()), nullptr);
  EXPECT_EQ(repondeur.Textes(), QStringList{DejaOuvert});
}
}  // namespace

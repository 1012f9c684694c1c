#include "app/Verrou.h"

#include <QDir>

#include "kit/Boites.h"

std::unique_ptr<QLockFile> VerrouDonnees(const std::filesystem::path& dossier) {
  const QString nom =
      QDir(QString::fromStdString(dossier.string())).filePath(QStringLiteral("VIGIGLUCO.LCK"));
  auto verrou = std::make_unique<QLockFile>(nom);
  // Only a dead holder makes a lock stale: a long session keeps its lock.
  verrou->setStaleLockTime(0);
  if (verrou->tryLock(0)) return verrou;
  if (verrou->error() == QLockFile::LockFailedError) {
    BoiteErreur(QStringLiteral("VIGIGLUCO est déjà ouvert sur ce dossier de données"));
    return nullptr;
  }
  // A folder where no lock can be made (read-only): the program runs, and its
  // file operations report what they cannot do.
  return verrou;
}

#pragma once
// One running program per data folder: two programs would both append to the same
// slot and lose a record.
//
// The lock is the kernel's (an open-file-description lock), which the kernel gives
// back when the program ends in any way: whether another program runs is known from
// the lock, never from a file's contents, so a file left behind never blocks a start.
// It is taken on the lock file "VIGIGLUCO.LCK"; in a folder where no lock file can be
// made (read-only: no file there can be replaced either) on "FIB.DAT" itself. Where
// nothing is writable there is nothing to protect: the program runs read-only.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// Who holds a data folder, as its lock file tells; empty or 0 when unknown.
struct Detenteur {
  std::string machine;  // host name
  long pid = 0;         // process on that machine
  std::string depuis;   // local start time, "AAAA-MM-JJ HH:MM:SS"
};

class VerrouDossier {
 public:
  enum class Sur {
    Fichier,      // the lock file
    Donnees,      // FIB.DAT, the folder being read-only
    LectureSeule  // no lock: nothing in the folder is writable
  };
  ~VerrouDossier();  // gives the lock back
  VerrouDossier(const VerrouDossier&) = delete;
  VerrouDossier& operator=(const VerrouDossier&) = delete;

  Sur Genre() const { return sur_; }
  bool LectureSeule() const { return sur_ == Sur::LectureSeule; }
  // The file that carries the lock (empty when read-only).
  const std::filesystem::path& Fichier() const { return fichier_; }

 private:
  friend struct PriseVerrou PrendVerrou(const std::filesystem::path& dossier);
  VerrouDossier(int fd, Sur sur, std::filesystem::path fichier)
      : fd_(fd), sur_(sur), fichier_(std::move(fichier)) {}
  int fd_;
  Sur sur_;
  std::filesystem::path fichier_;
};

// What a try at the lock gave: the lock, or who holds the folder.
struct PriseVerrou {
  std::unique_ptr<VerrouDossier> verrou;  // null when another program holds the folder
  Detenteur autre;                        // then who, as far as known
};

// Takes the data folder's lock without a word. A leftover lock file (empty,
// garbage, a folder, a dangling link) is replaced; one held by a running program
// is left alone.
PriseVerrou PrendVerrou(const std::filesystem::path& dossier);
// Who holds the folder now; nullopt when no program does.
std::optional<Detenteur> DetenteurDe(const std::filesystem::path& dossier);

// The data folder the program creates when missing: 0700 whatever the umask, as
// the folders above it that it creates. An existing folder keeps its mode.
bool CreeDossierDonnees(const std::filesystem::path& dossier);

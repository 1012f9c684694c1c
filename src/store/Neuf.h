#pragma once
// A file built beside its name and renamed into place once complete: until then
// the file of that name is untouched (a link or a device of that name is
// replaced, never written through), and the new one is removed on every way out.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

class FichierNeuf {
 public:
  enum class Etape { Creation, Ecriture, Synchro, Renommage, Ouverture, Relecture };
  // Called before each step; a hook that throws makes the step fail (fault
  // injection for tests). Whatever it throws goes out as it is.
  using Crochet = std::function<void(Etape)>;
  // With Relecture, every byte written is kept, and the new file is read back
  // from its disk (not from the cache) before it takes the name.
  enum class Controle { Aucun, Relecture };

  // The read-back gave other bytes than were written.
  struct Difference : std::runtime_error {
    Difference() : std::runtime_error("la relecture diffère de ce qui a été écrit") {}
  };

  // Creates "<nom>.nouveau", owner-only. A system call that fails throws
  // std::system_error with its errno; a write of nothing counts as ENOSPC.
  explicit FichierNeuf(const std::filesystem::path& nom, Crochet crochet = {},
                       Controle controle = Controle::Aucun);
  ~FichierNeuf();
  FichierNeuf(const FichierNeuf&) = delete;
  FichierNeuf& operator=(const FichierNeuf&) = delete;

  void Ecrit(const void* octets, std::size_t n);
  // Every byte written so far; kept with Controle::Relecture only.
  const std::vector<unsigned char>& Ecrits() const { return ecrits_; }

  // Writes what is held, flushes the file, closes it, reads it back when asked,
  // calls `avantRenommage` (the earlier file of the name is still there; one that
  // throws leaves it so), renames the new one into place, then flushes its folder
  // so that the new name itself is on the disk.
  void Installe(const std::function<void()>& avantRenommage = {});

  // Flushes the folder `dossier` (its open is the step Ouverture, its flush
  // Synchro); a file system that cannot flush a folder has nothing to flush.
  static void SynchroniseDossier(const std::filesystem::path& dossier, const Crochet& crochet = {});

 private:
  void Avant(Etape e) {
    if (crochet_) crochet_(e);
  }
  void Vide();
  void Relit();

  std::filesystem::path nom_;
  std::filesystem::path provisoire_;
  Crochet crochet_;
  bool relecture_;
  int fd_ = -1;
  bool installe_ = false;
  std::vector<unsigned char> tampon_;
  std::vector<unsigned char> ecrits_;
};

// The folder a file name lies in ("." for a bare name).
inline std::filesystem::path DossierDe(const std::filesystem::path& nom) {
  return nom.has_parent_path() ? nom.parent_path() : std::filesystem::path(".");
}

// All of a file's bytes (at most `plafond`), read from its disk rather than from
// the cache; a link at the name is not followed (ELOOP). False with errno set.
bool LitDuDisque(const std::filesystem::path& nom, std::vector<unsigned char>& octets,
                 std::size_t plafond);

#pragma once
// A file built beside its name and renamed into place once complete: until then
// the file of that name is untouched (a link or a device of that name is
// replaced, never written through), and the new one is removed on every way out.

#include <filesystem>
#include <functional>
#include <vector>

class FichierNeuf {
 public:
  enum class Etape { Creation, Ecriture, Synchro, Renommage, Ouverture };
  // Called before each step; a hook that throws makes the step fail (fault
  // injection for tests).
  using Crochet = std::function<void(Etape)>;

  // Creates "<nom>.nouveau", owner-only. A system call that fails throws
  // std::system_error with its errno; a write of nothing counts as ENOSPC.
  explicit FichierNeuf(const std::filesystem::path& nom, Crochet crochet = {});
  ~FichierNeuf();
  FichierNeuf(const FichierNeuf&) = delete;
  FichierNeuf& operator=(const FichierNeuf&) = delete;

  void Ecrit(const void* octets, std::size_t n);
  // Writes what is held, flushes the file, closes it, renames it into place, then
  // flushes its folder so that the new name itself is on the disk.
  void Installe();

 private:
  void Avant(Etape e) {
    if (crochet_) crochet_(e);
  }
  template <class F>
  void Appel(Etape e, F&& appel);
  void Vide();
  void SynchroniseDossier();

  std::filesystem::path nom_;
  std::filesystem::path provisoire_;
  Crochet crochet_;
  int fd_ = -1;
  bool installe_ = false;
  std::vector<unsigned char> tampon_;
};

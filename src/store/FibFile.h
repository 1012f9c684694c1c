#pragma once
// The data file in use: fixed 192-byte slots, slot 0 the header. The file is
// opened and closed around each operation; it is never held open between actions.

#include <filesystem>
#include <vector>

#include "store/ErreurES.h"
#include "store/FibRec.h"

class FibFile {
 public:
  explicit FibFile(FibRec& cur) : cur_(cur) {}
  FibFile(const FibFile&) = delete;
  FibFile& operator=(const FibFile&) = delete;
  ~FibFile();

  // 0 when opened for reading and writing, else the system's error code.
  int OuvreFib(const std::filesystem::path& nom);
  // Creates the file, or empties it, and leaves it open.
  void CreeFib(const std::filesystem::path& nom);
  void LitFib(long n);   // slot n into CurFib
  void EcritFib(long n); // CurFib into slot n
  void FermeFib();       // 103 when no file is open
  bool Ouvert() const { return fd_ >= 0; }
  // Closes the file if it is open, reporting nothing: the way out after a failure.
  void Abandonne() noexcept { Ferme(); }

  // Fault injection for tests: the Nth read, write or create from now on fails
  // with the given code (0 disables).
  struct Panne {
    int lecture = 0, ecriture = 0, creation = 0, ouverture = 0;
    int code = 101;
  };
  void FixePanne(const Panne& p) { panne_ = p; }

 private:
  static bool Tombe(int& compte);
  void Ferme();
  FibRec& cur_;
  int fd_ = -1;
  // Read-ahead while the file is open, so that a scan costs about one plain read.
  std::vector<unsigned char> tampon_;
  long premierSlot_ = 0;  // slot held at tampon_[0]
  Panne panne_;
};

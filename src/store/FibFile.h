#pragma once
// The data file in use: fixed 192-byte slots, slot 0 the header. Every command
// opens it through the front door (store/Donnees.h) and closes it before it returns,
// whatever happened; it is never left open between two user actions. Only the
// identification holds it open for a while, across its dialogs.

#include <cstdint>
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

  // 0 when opened for reading and writing (for reading only when asked: a copy
  // received read-only can still be read), else the system's error code.
  int OuvreFib(const std::filesystem::path& nom, bool lectureSeule = false);
  // Creates the file (owner only: it holds health data), or empties it, and leaves it open.
  void CreeFib(const std::filesystem::path& nom);
  void LitFib(long n);    // slot n into CurFib
  void EcritFib(long n);  // CurFib into slot n
  // Slots premier .. premier + nombre - 1 into dest (nombre * 192 bytes), read at
  // once past the read-ahead and CurFib: several threads may read so together. A
  // slot the file lacks is error 100.
  void LitSlots(long premier, long nombre, unsigned char* dest) const;
  // Puts what was written on the disk (fdatasync) before the program goes on.
  void Synchronise();
  // Flushes what is still unflushed, then closes; 103 when no file is open.
  void FermeFib();
  bool Ouvert() const { return fd_ >= 0; }
  // Closes the file if it is open, reporting nothing: the way out after a failure.
  void Abandonne() noexcept { Ferme(); }
  // Whole slots in the open file.
  long Slots() const;
  // A read-only data folder: files open for reading only, and every create or
  // write is refused (ErreurES::LectureSeule).
  void InterditEcriture() { lectureSeule_ = true; }
  bool EcritureInterdite() const { return lectureSeule_; }
  // Bytes in the open file.
  std::uintmax_t Taille() const;
  // Cuts the open file to its first `slots` slots and puts that on the disk.
  void Tronque(long slots);

  // Fault injection for tests: the Nth open, create, read or write from now on
  // fails with the given code, or (etape) the Nth file operation of any kind:
  // open, create, read, write, flush, close. 0 disables.
  struct Panne {
    int lecture = 0, ecriture = 0, creation = 0, ouverture = 0, etape = 0;
    int code = 101;
  };
  void FixePanne(const Panne& p) {
    panne_ = p;
    tombee_ = nullptr;
  }
  // A failure set by FixePanne that has not happened yet.
  bool PanneEnAttente() const;
  // The operation that failed by FixePanne ("ouverture", "creation", "lecture",
  // "ecriture", "flush", "fermeture"), or null.
  const char* PanneTombee() const { return tombee_; }

  // What reaches the file, in order, for tests that replay a stop (a kill or a
  // power cut) at each write boundary.
  struct Evenement {
    enum Genre { Creation, Ecriture, Synchro } genre;
    long slot = 0;
    FibRec::Octets octets{};
  };
  void FixeJournal(std::vector<Evenement>* j) { journal_ = j; }
  // Off, the flushes are skipped: only for measuring what they cost.
  void FixeDurable(bool d) { durable_ = d; }
  bool Durable() const { return durable_; }

 private:
  static bool Tombe(int& compte);
  bool Tombe(int Panne::*genre, const char* op);
  void Ferme();
  void Note(Evenement::Genre g, long slot = 0, const FibRec::Octets* o = nullptr);
  FibRec& cur_;
  int fd_ = -1;
  bool aFlusher_ = false;  // written since the last flush
  bool durable_ = true;
  bool lectureSeule_ = false;
  // Read-ahead while the file is open, so that a scan costs about one plain read.
  std::vector<unsigned char> tampon_;
  long premierSlot_ = 0;  // slot held at tampon_[0]
  Panne panne_;
  const char* tombee_ = nullptr;
  std::vector<Evenement>* journal_ = nullptr;
};

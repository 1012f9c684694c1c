#pragma once
// The front door of a data file: every screen and fibtool read and write the
// records through it, and it alone says what a data file is.
//
// The rule. A data file is a sequence of 192-byte slots, slot 0 the header; its
// records are slots 1..N, N the header's count. Whatever lies past slot N (whole
// slots the header does not count, bytes past the last whole slot) belongs to no
// record: it is never read, never copied, and never written over: before a new
// record takes its place it is kept whole in a file beside ("FIB.DAT.reste", then
// "FIB.DAT.reste2" ...). A file shorter than one slot, or holding fewer whole
// slots than its header counts, cannot be read as a whole: the commands that read
// every record, and the storing of a new one, say so once and do nothing; a
// stored record present in its slot can still be opened and rewritten.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "store/ErreurES.h"
#include "store/FibFile.h"
#include "store/FibRec.h"

struct Etat;

// The most records a file can count: its count is 16 bits.
constexpr long FibMax = 65535;

// A data file by its size and its header's count.
struct Etendue {
  std::uintmax_t taille = 0;  // bytes
  long compte = 0;            // the header's NumFib

  bool AEntete() const { return taille >= FibRec::Taille192; }
  // Whole record slots after the header.
  long Slots() const { return AEntete() ? static_cast<long>(taille / FibRec::Taille192) - 1 : 0; }
  // Every counted record is there.
  bool Lisible() const { return AEntete() && Slots() >= compte; }
  // Bytes past the counted records (a readable file only).
  std::uintmax_t Reste() const {
    return Lisible() ? taille - static_cast<std::uintmax_t>(compte + 1) * FibRec::Taille192 : 0;
  }
  // Why the file cannot be read as a whole, in French ("" when it can).
  std::string Defaut() const;
};

// The failure of a file that cannot be read as a whole: "NAME : why".
class FichierIllisible : public ErreurES {
 public:
  FichierIllisible(const std::string& nom, const Etendue& f)
      : ErreurES(100, nom + " : " + f.Defaut()) {}
};

// One open of a data file, closed on every way out: Ferme() is the normal end and
// reports the close (103 when the open failed); after a failure the file is closed
// quietly. Records pass through the record buffer given (CurFib for the program).
class Donnees {
 public:
  explicit Donnees(Etat& e);  // the file in use
  // A file only read is opened read-only (Donnees::Lecture): a copy received
  // read-only can be read.
  static constexpr bool Lecture = true;
  Donnees(Etat& e, const std::string& nom, bool lectureSeule = false);
  // A file named by its path (fibtool), read-only unless asked.
  Donnees(FibFile& f, FibRec& cur, const std::filesystem::path& chemin, bool ecriture);
  ~Donnees() { f_.Abandonne(); }
  Donnees(const Donnees&) = delete;
  Donnees& operator=(const Donnees&) = delete;

  bool Ouvert() const { return code_ == 0 && f_.Ouvert(); }
  int Code() const { return code_; }  // of the open: 0, or the system's code
  // The normal end: flushes and closes; 103 when the open failed.
  void Ferme() { f_.FermeFib(); }

  // Slot 0 into the buffer; its count. A file shorter than a header is said so.
  long LitEntete();
  // The buffer into slot 0.
  void EcritEntete();
  // Record n into the buffer; a slot the file lacks is said so.
  void LitFiche(long n);
  // Records premier..dernier appended to `fiches`, read at once; when that read
  // fails, or with a fault set for a test, read one by one as LitFiche reads them, so
  // that a failure throws with the records before it appended.
  void LitFiches(long premier, long dernier, std::vector<FibRec>& fiches);
  // Records premier..dernier into dest (room for them) in one read that changes
  // nothing here: several threads may read so at once. False when the file cannot be
  // read so (closed, a slot past its end, a fault set for a test) or that read fails;
  // LitFiches then reads them.
  bool LitFichesDirect(long premier, long dernier, FibRec* dest) const;
  // Whether LitFichesDirect may read at all: the file open, no fault set for a test.
  bool LectureDirecte() const { return Ouvert() && !f_.PanneEnAttente(); }
  // The buffer into record n's slot, which the file holds.
  void RecritFiche(long n);
  // The file as it is now; the count is that of the header last read.
  Etendue EtendueLue() const;
  // The count of the header last read.
  long Nombre() const { return compte_; }
  // Fails, with its reason, unless every record counted by the header last read is there.
  void ExigeLisible() const;

  // Records 1..N of the header last read, in increasing order, each in the buffer
  // when handed to traite(i); a traite returning bool stops the walk on false. The
  // file is checked first: nothing is read from one that cannot be read whole.
  template <class F>
  void Parcours(F&& traite) {
    ExigeLisible();
    for (long i = 1; i <= compte_; ++i) {
      f_.LitFib(i);
      if constexpr (std::is_same_v<std::invoke_result_t<F&, long>, bool>) {
        if (!traite(i)) return;
      } else {
        traite(i);
      }
    }
  }

  // The same walk, records 1..N cut into `parts` consecutive ranges that as many
  // threads read and hand to traite(part, record) at once, each range in increasing
  // order; for work that sums, such as counting. traite must touch nothing another
  // part touches. A failure stops the walk and is thrown once all threads are done;
  // the buffer then holds record N, as after a whole walk. With a fault set for a
  // test, the records are read one by one, as Parcours does.
  template <class F>
  void ParcoursEnParallele(int parts, F&& traite) {
    if (parts <= 1 || f_.PanneEnAttente()) {
      Parcours([&](long) { traite(0, static_cast<const FibRec&>(cur_)); });
      return;
    }
    ExigeLisible();
    std::vector<std::exception_ptr> erreurs(static_cast<std::size_t>(parts));
    {
      std::vector<std::jthread> fils;
      for (int p = 0; p < parts; ++p)
        fils.emplace_back([&, p] {
          try {
            constexpr long parLecture = 512;
            std::vector<unsigned char> tampon(parLecture * FibRec::Taille192);
            const long fin = compte_ * (p + 1) / parts + 1;
            for (long n = compte_ * p / parts + 1; n < fin; n += parLecture) {
              const long k = std::min(parLecture, fin - n);
              f_.LitSlots(n, k, tampon.data());
              for (long i = 0; i < k; ++i) {
                const FibRec r = FibRec::DeOctets(tampon.data() + i * FibRec::Taille192);
                traite(p, r);
              }
            }
          } catch (...) {
            erreurs[static_cast<std::size_t>(p)] = std::current_exception();
          }
        });
    }
    for (const std::exception_ptr& e : erreurs)
      if (e) std::rethrow_exception(e);
    if (compte_ > 0) f_.LitFib(compte_);
  }

  // Keeps what lies past records 1..compte in a file beside and cuts the file back
  // to them; the name of that file, or none when nothing lay there.
  std::optional<std::filesystem::path> GardeReste(long compte);

  const std::filesystem::path& Chemin() const { return chemin_; }
  std::string Nom() const { return chemin_.filename().string(); }

 private:
  // Before the first write of FIB.DAT in a day: the day's copy (the program's files).
  void AvantEcriture();
  FibFile& f_;
  FibRec& cur_;
  Etat* etat_ = nullptr;
  std::filesystem::path chemin_;
  int code_;
  long compte_ = 0;
  long slots_ = 0;  // whole record slots when the header was last read
};

// The bytes of `nom` from `debut` to its end, written whole and flushed into a new
// file beside it: "NAME.reste", or "NAME.reste2" ... when that name is taken.
std::filesystem::path GardeOctets(const std::filesystem::path& nom, std::uintmax_t debut);

// Prepares a data file at "CENTRE": an absent file, or one too short to hold its
// header (its bytes kept beside first), is created blank; any other failure to
// open it is an I/O error. With litEntete, CtrCour, FibCour and FibSauve come from
// its header.
void PrepFib(Etat& e, const std::string& nom, bool litEntete);

// What saving the record on the pages did.
struct Enregistrement {
  bool stockee = false;       // the record is in the file (a failure, if any, came after)
  std::exception_ptr erreur;  // the failure, to be reported
  std::optional<std::filesystem::path> reste;  // what lay past the records, kept there
  std::uintmax_t octets = 0;                   // how many bytes that was
};

// Saves CurFib in the file in use: its own slot FibCour when FibExistante, else a
// new record (AjouteFib). Saving FIB.DAT makes the day's copy first when not made yet,
// then appends the save to the journal FIB.JNL and flushes it: a journal that cannot
// be written stops the save before the record is touched. `date`, when given (10 bytes), replaces
// CurFib's date once the file is open. A failure before the record is stored puts CurFib (and the
// counts) back; one after leaves it stored; either is handed back in `erreur`. A new
// record is refused, the file left as it is: at FibMax records at once (thrown),
// and when the file cannot be read whole (in `erreur`), so that no hole is ever
// written.
Enregistrement EnregistreFiche(Etat& e, const std::optional<std::string>& date);

// Record FibCour of the file in use into CurFib, and its header as stored into
// `entete` (for its units). On failure FibCour comes back to FibSauve.
void OuvreFiche(Etat& e, FibRec& entete);

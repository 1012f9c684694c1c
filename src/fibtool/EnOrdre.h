#pragma once
// The stored records of a file handled by blocks on several threads, each block's
// text written in slot order: the bytes one thread would write, sooner. Workers,
// this thread among them, each take the next block, read its records and make its
// text; the texts go out in block order, those made together in one write.

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "fibtool/Fichier.h"

// Records per block. The first block is smaller, so that the first text goes out
// sooner: the writes are the bound.
inline constexpr long FichesParBloc = 512;
inline constexpr long FichesPremierBloc = 128;
// The first record of block b (from 0), and the blocks of n records.
constexpr long PremierDuBloc(long b) {
  return b == 0 ? 1 : FichesPremierBloc + 1 + (b - 1) * FichesParBloc;
}
constexpr long BlocsPour(long n) {
  return n <= 0 ? 0 : n <= FichesPremierBloc ? 1 : 2 + (n - FichesPremierBloc - 1) / FichesParBloc;
}

// The threads that turn blocks into text: the machine's cores, at most one per
// block and at most MaxOuvriers, at least one. The texts wait in a ring of
// PlacesParOuvrier slots a worker, so that a long write leaves them room to go on.
inline constexpr long MaxOuvriers = 8;
inline constexpr long PlacesParOuvrier = 4;
unsigned OuvriersPour(long blocs);

// Keeps freed memory in the process, and takes it from the system by large steps:
// each change of the address map stops every thread to flush it.
void GardeMemoire();

// Where the texts go: the stream's file written directly, the texts given at once
// in one system call (the system makes larger pages of them), the room reserved
// before on a disk file system (the write then reserves no block one by one).
class Ecrivain {
 public:
  // Empties the stream's buffer first: what it holds goes out before.
  explicit Ecrivain(std::FILE* flux);
  // Writes the texts in order; false when they do not all go through (Raison() says
  // why). Once a write failed, nothing more is written.
  bool Ecrit(std::span<const std::string* const> textes);
  bool Ecrit(const std::string& texte) {
    const std::string* t = &texte;
    return Ecrit(std::span<const std::string* const>(&t, 1));
  }
  // Whether every write went through; if not, its reason.
  bool Reussie() const { return raison_ == 0; }
  int Raison() const { return raison_; }

 private:
  std::FILE* flux_;
  int fd_ = -1;             // -1: a stream without a file, written through
  bool reserve_ = false;    // room reserved ahead of the writes
  long long position_ = 0;  // where the next write lands, when reserving
  int raison_ = 0;          // the reason of the first write that failed
};

// Calls fait(outil, bloc, premier, fiches, texte) for each block of records
// 1..f.Nombre(): bloc counts from 0, fiches are records premier, premier + 1, ...;
// what fait appends to texte goes to `flux` in block order. Each worker makes its
// own outil with cree() first. fait runs on several threads at once, each call with
// its own block: it touches only what belongs to that block and its outil. An
// exception (the file's read, or fait's) stops the walk once the blocks before it
// are written, and the first block's is thrown again here. False when a write fails,
// its reason in errno; nothing is made after it.
template <class Cree, class Fait>
bool TraiteEnOrdre(FichierFiches& f, std::FILE* flux, Cree cree, Fait fait) {
  GardeMemoire();
  Ecrivain sortie(flux);
  const long n = f.Nombre();
  const long blocs = BlocsPour(n);
  const unsigned ouvriers = OuvriersPour(blocs);
  auto premierDernier = [n](long b) {
    return std::pair{PremierDuBloc(b), std::min(n, PremierDuBloc(b + 1) - 1)};
  };
  // Each worker takes the next block, reads its records, makes its text in the
  // block's slot of a ring (block b in slot b % its size, reused once written).
  struct Place {
    std::string texte;
    bool faite = false;
  };
  std::vector<Place> ring(
      static_cast<std::size_t>(std::min(blocs, PlacesParOuvrier * static_cast<long>(ouvriers))));
  auto place = [&](long b) -> Place& { return ring[static_cast<std::size_t>(b) % ring.size()]; };
  std::mutex m;
  std::condition_variable libre;  // a slot written
  long prise = 0;                 // the next block a worker takes
  long ecrites = 0;               // blocks written
  long fin = blocs;               // blocks there will be (fewer after a failure)
  std::exception_ptr erreur;      // the first block's failure
  long blocErreur = blocs;        // that block
  bool ecrivant = false;          // a worker is writing
  // With m held, on block b's failure e: the blocks from `jusque` are not written.
  auto echoue = [&](long b, std::exception_ptr e, long jusque) {
    if (b < blocErreur) {
      erreur = std::move(e);
      blocErreur = b;
    }
    fin = std::min(fin, jusque);
    libre.notify_all();
  };
  // The workers read their records at once, unless a test's fault is set: then, as
  // where such a read fails, one worker at a time reads them one by one.
  const bool direct = f.LectureDirecte();
  std::mutex lecture;
  // With m held: the blocks done next in order go out, those done together in one
  // write, m released while writing.
  std::vector<const std::string*> textes;
  auto ecrisSuivantes = [&](std::unique_lock<std::mutex>& l) {
    while (ecrites < fin && place(ecrites).faite) {
      long apres = ecrites;
      textes.clear();
      for (; apres < fin && place(apres).faite && apres - ecrites < long(ring.size()); ++apres)
        textes.push_back(&place(apres).texte);
      l.unlock();
      const bool ecrit = sortie.Ecrit(textes);
      l.lock();
      for (; ecrites < apres; ++ecrites) place(ecrites).faite = false;
      if (!ecrit) fin = std::min(fin, ecrites);  // nothing more is made
      libre.notify_all();
    }
  };

  // The worker that finishes the block to write next writes it, and those done
  // after it: no thread waits to be woken for the writes.
  auto ouvrier = [&] {
    std::optional<decltype(cree())> outil;
    std::vector<FibRec> fiches;
    std::size_t taille = 0;  // of the longest text this worker made: room made at once
    std::unique_lock l(m);
    for (;;) {
      libre.wait(l, [&] { return prise >= fin || prise - ecrites < long(ring.size()); });
      if (prise >= fin) return;
      const long b = prise++;
      Place& p = place(b);
      l.unlock();
      const auto [premier, dernier] = premierDernier(b);
      const auto nombre = static_cast<std::size_t>(dernier - premier + 1);
      std::exception_ptr lue;  // the read's failure: the records before it are handled
      std::size_t lues = nombre;
      try {
        if (fiches.size() < nombre) fiches.resize(nombre);
        if (!direct || !f.LitDirect(premier, dernier, fiches.data())) {
          fiches.clear();
          std::lock_guard un(lecture);
          try {
            f.Lit(premier, dernier, fiches);
          } catch (...) {
            lue = std::current_exception();
          }
          lues = fiches.size();
        }
        if (!outil) outil.emplace(cree());
        p.texte.clear();
        p.texte.reserve(taille + taille / 8);
        fait(*outil, b, premier, std::span<const FibRec>(fiches.data(), lues), p.texte);
        taille = std::max(taille, p.texte.size());
      } catch (...) {
        l.lock();
        echoue(b, std::current_exception(), b);
        continue;
      }
      l.lock();
      if (lue) echoue(b, lue, lues ? b + 1 : b);
      p.faite = true;
      if (!ecrivant) {
        ecrivant = true;
        ecrisSuivantes(l);
        ecrivant = false;
      }
    }
  };

  // This thread is a worker too (the only one on one core). Fewer workers do the same
  // work.
  std::vector<std::thread> fils;
  for (unsigned k = 1; k < ouvriers; ++k) {
    try {
      fils.emplace_back(ouvrier);
    } catch (const std::system_error&) {
      break;
    }
  }
  ouvrier();
  for (std::thread& t : fils) t.join();
  // What a failure left done but unwritten before it.
  std::unique_lock l(m);
  ecrisSuivantes(l);
  l.unlock();
  if (erreur) std::rethrow_exception(erreur);
  if (!sortie.Reussie()) errno = sortie.Raison();  // for the caller that says why
  return sortie.Reussie();
}

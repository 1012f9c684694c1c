#pragma once
// The stored records of a file handled by blocks on several threads, each block's
// text written in slot order: the bytes one thread would write, sooner. This
// thread reads the records (the file is read in order), workers turn each block
// into its text and put the texts out one block after the other.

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

// Records per block: a block's text is written whole. The first block is smaller,
// so that the first text goes out sooner: the writes are the bound.
inline constexpr long FichesParBloc = 1024;
inline constexpr long FichesPremierBloc = 128;
// The first record of block b (from 0), and the blocks of n records.
constexpr long PremierDuBloc(long b) {
  return b == 0 ? 1 : FichesPremierBloc + 1 + (b - 1) * FichesParBloc;
}
constexpr long BlocsPour(long n) {
  return n <= 0 ? 0 : n <= FichesPremierBloc ? 1 : 2 + (n - FichesPremierBloc - 1) / FichesParBloc;
}

// The threads that turn blocks into text: the machine's cores, at most one per
// block and at most MaxOuvriers, at least one.
inline constexpr long MaxOuvriers = 8;
unsigned OuvriersPour(long blocs);

// Keeps freed memory in the process: giving it back to the system makes it stop
// every thread to flush its address map, once per block.
void GardeMemoire();

// Writes texte to sortie; false when it does not go through, with the system's reason
// in raison.
inline bool Ecrit(const std::string& texte, std::FILE* sortie, int& raison) {
  if (std::fwrite(texte.data(), 1, texte.size(), sortie) == texte.size()) return true;
  raison = errno;
  return false;
}

// Calls fait(outil, bloc, premier, fiches, texte) for each block of records
// 1..f.Nombre(): bloc counts from 0, fiches are records premier, premier + 1, ...;
// what fait appends to texte goes to `sortie` in block order. Each worker makes its
// own outil with cree() first. fait runs on several threads at once, each call with
// its own block: it touches only what belongs to that block and its outil. An
// exception (the file's read, or fait's) stops the walk once the blocks before it
// are written, and is thrown again here. False when a write fails, its reason in errno.
template <class Cree, class Fait>
bool TraiteEnOrdre(FichierFiches& f, std::FILE* sortie, Cree cree, Fait fait) {
  GardeMemoire();
  const long n = f.Nombre();
  const long blocs = BlocsPour(n);
  const unsigned ouvriers = OuvriersPour(blocs);
  if (ouvriers == 1) {
    // One core: the same blocks, one after the other in this thread.
    auto outil = cree();
    std::vector<FibRec> fiches;
    std::string texte;
    bool ecrit = true;
    int raison = 0;
    for (long b = 0; b < blocs; ++b) {
      const long premier = PremierDuBloc(b), dernier = std::min(n, PremierDuBloc(b + 1) - 1);
      fiches.clear();
      texte.clear();
      std::exception_ptr erreur;
      try {
        f.Lit(premier, dernier, fiches);
      } catch (...) {
        // The records read before the failure are handled still.
        erreur = std::current_exception();
      }
      fait(outil, b, premier, std::span<const FibRec>(fiches), texte);
      if (ecrit && !texte.empty()) ecrit = Ecrit(texte, sortie, raison);
      if (erreur) std::rethrow_exception(erreur);
    }
    if (!ecrit) errno = raison;
    return ecrit;
  }
  // A ring of slots: block b in slot b % places, reused once its text is written.
  const long places = static_cast<long>(ouvriers) + 2;
  struct Place {
    long bloc = -1;
    std::vector<FibRec> fiches;
    std::string texte;
    bool faite = false;
  };
  std::vector<Place> ring(static_cast<std::size_t>(std::min(places, std::max(blocs, 1L))));
  std::mutex m;
  // Workers wait for a block read, this thread for a slot written.
  std::condition_variable aFaire, libre;
  long lues = 0;          // blocks read (handed to the workers)
  long prise = 0;         // next block a worker takes
  long ecrites = 0;       // blocks written
  long fin = blocs;       // blocks there will be (fewer after a failure)
  bool ecrit = true;      // every write went through
  int raison = 0;         // the reason of the write that did not
  bool ecrivant = false;  // a worker is writing
  std::exception_ptr erreur;
  auto place = [&](long b) -> Place& { return ring[static_cast<std::size_t>(b) % ring.size()]; };
  // With m held: the blocks done next in order go out, m released while writing.
  auto ecrisSuivantes = [&](std::unique_lock<std::mutex>& l) {
    while (ecrites < fin && place(ecrites).faite) {
      Place& p = place(ecrites);
      l.unlock();
      if (ecrit && !p.texte.empty()) ecrit = Ecrit(p.texte, sortie, raison);
      l.lock();
      p.faite = false;
      ++ecrites;
      libre.notify_one();
    }
  };

  // The worker that finishes the block to write next writes it, and those done
  // after it: no thread waits to be woken for the writes.
  auto ouvrier = [&] {
    std::unique_lock l(m);
    std::optional<decltype(cree())> outil;
    std::size_t taille = 0;  // of the longest text this worker made: room made at once
    for (;;) {
      aFaire.wait(l, [&] { return prise < lues || prise >= fin; });
      if (prise >= fin) return;
      Place& p = place(prise++);
      l.unlock();
      try {
        if (!outil) outil.emplace(cree());
        p.texte.reserve(taille + taille / 8);
        fait(*outil, p.bloc, PremierDuBloc(p.bloc), std::span<const FibRec>(p.fiches), p.texte);
        taille = std::max(taille, p.texte.size());
      } catch (...) {
        l.lock();
        if (!erreur) erreur = std::current_exception();
        fin = std::min(fin, p.bloc);
        p.faite = true;
        aFaire.notify_all();
        libre.notify_all();
        continue;
      }
      l.lock();
      p.faite = true;
      if (!ecrivant) {
        ecrivant = true;
        ecrisSuivantes(l);
        ecrivant = false;
      }
    }
  };

  std::vector<std::thread> fils;
  try {
    for (long b = 0; b < blocs; ++b) {
      Place* p;
      {
        std::unique_lock l(m);
        libre.wait(l, [&] { return b - ecrites < static_cast<long>(ring.size()) || fin <= b; });
        if (fin <= b) break;
        p = &place(b);
      }
      p->bloc = b;
      p->texte.clear();
      p->fiches.clear();
      const long premier = PremierDuBloc(b), dernier = std::min(n, PremierDuBloc(b + 1) - 1);
      try {
        f.Lit(premier, dernier, p->fiches);
      } catch (...) {
        // The records read before the failure are handled still.
        std::lock_guard l(m);
        erreur = std::current_exception();
        fin = p->fiches.empty() ? b : b + 1;
        if (p->fiches.empty()) break;
      }
      {
        std::lock_guard l(m);
        lues = b + 1;
        aFaire.notify_one();
        if (fin <= b + 1 && erreur) break;
      }
      // One worker more for each block read, up to their number: the first blocks are
      // made while the other workers start. Fewer workers do the same work: only
      // when none can start is it a failure.
      if (fils.size() < ouvriers) {
        try {
          fils.emplace_back(ouvrier);
        } catch (const std::system_error&) {
          if (fils.empty()) throw;
        }
      }
    }
  } catch (...) {
    std::lock_guard l(m);
    if (!erreur) erreur = std::current_exception();
  }
  {
    std::lock_guard l(m);
    fin = std::min(fin, lues);
    aFaire.notify_all();
  }
  for (std::thread& t : fils) t.join();
  // What a worker's failure left done but unwritten before it.
  std::unique_lock l(m);
  ecrisSuivantes(l);
  l.unlock();
  if (erreur) std::rethrow_exception(erreur);
  if (!ecrit) errno = raison;  // for the caller that says why
  return ecrit;
}

#pragma once
// The stored records of a file handled by blocks on several threads, each block's
// text written in slot order: the bytes one thread would write, sooner. Each
// worker reads its block's records at once, turns them into the block's text, and
// the worker that finishes the block due next puts it out, then those done after it.

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "fibtool/Fichier.h"

// Records per block: a block's text is written whole.
inline constexpr long FichesParBloc = 1024;

// The threads that turn blocks into text: the machine's cores, at most one per
// block, at least one.
unsigned OuvriersPour(long blocs);

// The most slots of texts in flight: two more than the most workers (16).
inline constexpr std::size_t PlacesMax = 18;

// Writes the texts whole, in order: with one system call where the stream has a
// descriptor (what it holds put out first), else through the stream. False when a
// write fails.
bool EcritTextes(std::FILE* sortie, std::span<const std::string* const> textes);

// Keeps freed memory in the process: giving it back to the system makes it stop
// every thread to flush its address map, once per block.
void GardeMemoire();

// Calls fait(outil, bloc, premier, fiches, texte) for each block of records
// 1..f.Nombre(): bloc counts from 0, fiches are records premier, premier + 1, ...;
// what fait appends to texte goes to `sortie` in block order. Each worker makes its
// own outil with cree() first. fait runs on several threads at once, each call with
// its own block: it touches only what belongs to that block and its outil. An
// exception (the file's read, or fait's) stops the walk once the blocks before it
// are written (a block whose read fails is handled up to the record that fails),
// and is thrown again here. False when a write fails.
template <class Cree, class Fait>
bool TraiteEnOrdre(FichierFiches& f, std::FILE* sortie, Cree cree, Fait fait) {
  GardeMemoire();
  const long n = f.Nombre();
  const long blocs = (n + FichesParBloc - 1) / FichesParBloc;
  const unsigned ouvriers = OuvriersPour(blocs);
  // Reads are one at a time where they go through the file's read-ahead.
  std::mutex lecture;
  // Block b's records into dest: at once, else (a fault set for a test, or a read
  // that fails) one by one, those before a failure counted in lues and the failure
  // thrown.
  auto lis = [&](long b, FibRec* dest, long& lues) {
    const long premier = b * FichesParBloc + 1, nombre = std::min(n - premier + 1, FichesParBloc);
    lues = 0;
    try {
      if (f.LitEnBloc(premier, nombre, dest)) {
        lues = nombre;
        return;
      }
    } catch (const std::exception&) {
      // Read again through the front door, which says what is wrong.
    }
    std::lock_guard l(lecture);
    for (long i = premier; i < premier + nombre; ++i) dest[lues++] = f.Lit(i);
  };
  // Room for a block's records, left uninitialised: the reads fill it.
  auto tampon = [] { return std::unique_ptr<FibRec[]>(new FibRec[FichesParBloc]); };
  if (ouvriers == 1) {
    // One core: the same blocks, one after the other in this thread.
    auto outil = cree();
    const auto fiches = tampon();
    std::string texte;
    bool ecrit = true;
    for (long b = 0; b < blocs; ++b) {
      texte.clear();
      std::exception_ptr erreur;
      long lues = 0;
      try {
        lis(b, fiches.get(), lues);
      } catch (...) {
        // The records read before the failure are handled still.
        erreur = std::current_exception();
      }
      fait(outil, b, b * FichesParBloc + 1,
           std::span<const FibRec>(fiches.get(), static_cast<std::size_t>(lues)), texte);
      if (ecrit) {
        const std::string* t = &texte;
        ecrit = EcritTextes(sortie, std::span(&t, 1));
      }
      if (erreur) std::rethrow_exception(erreur);
    }
    return ecrit;
  }
  // A ring of slots: block b in slot b % places, reused once its text is written.
  struct Place {
    std::string texte;
    bool faite = false;
  };
  const auto places = static_cast<std::size_t>(std::min<long>(ouvriers + 2, blocs));
  const auto ring = std::make_unique<Place[]>(places);
  std::mutex m;
  std::condition_variable libre;  // a slot written, or the end
  long prise = 0;                 // next block a worker takes
  long ecrites = 0;               // blocks written
  long fin = blocs;               // blocks there will be (fewer after a failure)
  bool ecrit = true;              // every write went through
  bool ecrivant = false;          // a worker is writing
  std::exception_ptr erreur;
  auto place = [&](long b) -> Place& { return ring[static_cast<std::size_t>(b) % places]; };
  // With m held: the blocks done next in order go out together, m released while
  // writing.
  auto ecrisSuivantes = [&](std::unique_lock<std::mutex>& l) {
    while (ecrites < fin && place(ecrites).faite) {
      const std::string* textes[PlacesMax];
      std::size_t k = 0;
      while (ecrites + static_cast<long>(k) < fin && k < places &&
             place(ecrites + static_cast<long>(k)).faite)
        textes[k] = &place(ecrites + static_cast<long>(k)).texte, ++k;
      l.unlock();
      const bool ok = ecrit && EcritTextes(sortie, std::span(textes, k));
      l.lock();
      ecrit = ok;
      for (std::size_t j = 0; j < k; ++j) place(ecrites++).faite = false;
      libre.notify_all();
    }
  };
  // A worker takes the next block once its slot is free; the worker that finishes
  // the block due next writes it, and those done after it: no thread is woken for
  // the writes.
  auto ouvrier = [&] {
    std::optional<decltype(cree())> outil;
    std::unique_ptr<FibRec[]> fiches;
    std::size_t taille = 0;  // of the longest text this worker made: room made at once
    std::unique_lock l(m);
    for (;;) {
      libre.wait(l, [&] { return prise >= fin || prise - ecrites < static_cast<long>(places); });
      if (prise >= fin) break;
      const long b = prise++;
      Place& p = place(b);
      l.unlock();
      std::exception_ptr echec;
      try {
        p.texte.clear();
        p.texte.reserve(taille + taille / 8);
        if (!outil) {
          fiches = tampon();
          outil.emplace(cree());
        }
        long lues = 0;
        try {
          lis(b, fiches.get(), lues);
        } catch (...) {
          echec = std::current_exception();
        }
        fait(*outil, b, b * FichesParBloc + 1,
             std::span<const FibRec>(fiches.get(), static_cast<std::size_t>(lues)), p.texte);
        taille = std::max(taille, p.texte.size());
      } catch (...) {
        // fait's failure: this block is not written.
        p.texte.clear();
        echec = std::current_exception();
        l.lock();
        if (!erreur || b < fin) erreur = echec;
        fin = std::min(fin, b);
        libre.notify_all();
        continue;
      }
      l.lock();
      if (echec) {
        // A failing read: the block up to it is written, none after.
        if (!erreur || b + 1 <= fin) erreur = echec;
        fin = std::min(fin, b + 1);
        libre.notify_all();
      }
      p.faite = true;
      if (!ecrivant) {
        ecrivant = true;
        ecrisSuivantes(l);
        ecrivant = false;
      }
    }
    libre.notify_all();
  };
  {
    std::vector<std::jthread> fils;
    for (unsigned k = 1; k < ouvriers; ++k) fils.emplace_back(ouvrier);
    ouvrier();
  }
  // What was left done but unwritten when the last writer stopped.
  std::unique_lock l(m);
  ecrisSuivantes(l);
  l.unlock();
  if (erreur) std::rethrow_exception(erreur);
  return ecrit;
}

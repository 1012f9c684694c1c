#pragma once
// A full data file of records as varied as real ones: each field blank, at a value
// the classes, checks or formats treat apart, or random over its range; dates of the
// calendar, blank, impossible or odd texts.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "BancBench.h"
#include "regles/Champs.h"
#include "regles/Entete.h"

inline FibRec FicheVariee(std::mt19937& g) {
  auto un = [&](const auto& choix) { return choix[g() % std::size(choix)]; };
  static const uint8_t octets[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 13, 100, 128, 200, 254};
  static const int16_t mots[] = {-32768, -2,  0,   1,   5,    35,   50,   90,   95,
                                 105,    140, 150, 170, 1920, 1998, 2026, 32767};
  static const float reels[] = {0.0f,  -0.0f,  0.1f,   0.7f,    1.8f,  2.0f,   2.6f,
                                3.6f,  4.0f,   6.5f,   7.0f,    8.0f,  12.1f,  20.0f,
                                25.0f, 113.0f, 600.0f, 1000.0f, 1e-7f, 3.4e38f};
  FibRec r = Initial();
  auto* o = reinterpret_cast<unsigned char*>(&r);
  for (const Champ& c : ChampsFib()) {
    unsigned char* p = o + c.position;
    const unsigned quoi = g() % 3;  // 0 blank, 1 a value treated apart, 2 random
    switch (c.sorte) {
      case Sorte::Octet:
      case Sorte::Etat:
        *p = quoi == 0 ? 255 : quoi == 1 ? un(octets) : static_cast<uint8_t>(g());
        break;
      case Sorte::Entier16: {
        const int16_t v = quoi == 0 ? -1 : quoi == 1 ? un(mots) : static_cast<int16_t>(g());
        std::memcpy(p, &v, 2);
        break;
      }
      case Sorte::Naturel16: {
        const uint16_t v = static_cast<uint16_t>(g());
        std::memcpy(p, &v, 2);
        break;
      }
      case Sorte::Reel: {
        // Random: a measurement of two decimals, or any real of an ordinary size.
        const float v = quoi == 0   ? -1.0f
                        : quoi == 1 ? un(reels)
                        : g() % 2   ? static_cast<float>(g() % 200000) / 100.0f
                                    : std::uniform_real_distribution<float>(-50, 5000)(g);
        std::memcpy(p, &v, 4);
        break;
      }
      case Sorte::Car:
        *p = quoi == 0   ? 0
             : quoi == 1 ? static_cast<unsigned char>('A' + g() % 26)
                         : static_cast<unsigned char>(g());
        break;
      case Sorte::Texte: break;  // the date, below
    }
  }
  char date[11];
  const unsigned quoi = g() % 8;
  if (quoi == 0) std::memcpy(date, "  /  /    ", 10);
  else if (quoi == 1) std::memcpy(date, "31/02/2026", 10);
  else if (quoi == 2) std::memcpy(date, "a,b\"c;d \xE9t", 10);
  else
    std::snprintf(date, sizeof date, "%02u/%02u/%04u", static_cast<unsigned>(1 + g() % 28),
                  static_cast<unsigned>(1 + g() % 12), static_cast<unsigned>(1990 + g() % 40));
  std::memcpy(r.DateFib, date, 10);
  return r;
}

// The full file of varied records of centre 42, units at code 3 in its header.
inline const std::filesystem::path& FichierVarie() {
  return FichierBanc("FIB-VARIE.DAT", [](const std::filesystem::path& f) {
    std::ofstream o(f, std::ios::binary | std::ios::trunc);
    std::mt19937 g(2027);
    for (long i = 0; i <= NbPlein; ++i) {
      FibRec r = i == 0 ? Initial() : FicheVariee(g);
      r.NumCentre = 42;
      if (i == 0) {
        r.NumFib = NbPlein;
        for (float FibRec::*s : SlotsUnites) r.*s = 3.0f;
      }
      const auto b = r.EnOctets();
      o.write(reinterpret_cast<const char*>(b.data()), b.size());
    }
  });
}

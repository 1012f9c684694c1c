/*
 * Writes a reproducible set of centre data files and gives their paths. The records are drawn from
 * a generator with a fixed seed, in a fixed order, so adding or moving a draw changes the values
 * after it. A benchmark calls Prepare before its timed loop and before opening a path from
 * Fichier, which only builds the name.
 */
#pragma once
// 100 centres' files of 1,000 records each, half in mmol/l and half in g/l, written
// once per run in the benchmarks' temporary folder.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "regles/Entete.h"
#include "store/FibRec.h"

namespace fs = std::filesystem;

inline constexpr int NbCentres = 100;
inline constexpr int NbFiches = 1000;

// Centre c's file: answers given, values on both sides of the class bounds.
inline fs::path Fichier(int c) {
  return fs::temp_directory_path() / "vigigluco-bench" / ("FIB" + std::to_string(c) + ".DAT");
}

inline void EcritCentres() {
  fs::create_directories(Fichier(0).parent_path());
  std::mt19937 g(3);
  for (int c = 1; c <= NbCentres; ++c) {
    std::ofstream o(Fichier(c), std::ios::binary | std::ios::trunc);
    FibRec r = Initial();
    r.NumCentre = static_cast<uint16_t>(c);
    r.NumFib = NbFiches;
    // Odd centres get code 3 in the unit slots and even ones code 4; only record 0, the header,
    // carries them.
    for (float FibRec::*slot : SlotsUnites) r.*slot = c % 2 ? 3.0f : 4.0f;
    for (int i = 0; i <= NbFiches; ++i) {
      if (i > 0) {
        // Starting again from Initial() drops the header's unit codes and the previous record's
        // values.
        r = Initial();
        r.NumCentre = static_cast<uint16_t>(c);
        r.NumFib = static_cast<uint16_t>(i);
        r.TypeDiab = static_cast<uint8_t>(1 + g() % 2);
        r.Sexe = static_cast<uint8_t>(1 + g() % 2);
        r.AnNais = static_cast<int16_t>(1930 + g() % 70);
        r.AnDiab = static_cast<int16_t>(r.AnNais + g() % 30);
        // 50 plus 0 to 89, over 10, gives 5.0 to 13.9.
        r.HbA1c = static_cast<float>(50 + g() % 90) / 10.0f;
        r.TASyst = static_cast<int16_t>(110 + g() % 80);
        r.TADiast = static_cast<int16_t>(60 + g() % 50);
        r.Poids = static_cast<int16_t>(50 + g() % 60);
        r.Taille = static_cast<int16_t>(150 + g() % 40);
        r.Cholesterol = static_cast<float>(20 + g() % 70) / 10.0f;
        r.Triglycerides = static_cast<float>(5 + g() % 30) / 10.0f;
        r.Tabac = static_cast<uint8_t>(1 + g() % 2);
        r.ExamYeux = static_cast<uint8_t>(1 + g() % 2);
        r.ExamPieds = static_cast<uint8_t>(1 + g() % 2);
        r.EtatFib = static_cast<uint8_t>(g() % 3);
      }
      auto b = r.EnOctets();
      o.write(reinterpret_cast<const char*>(b.data()), b.size());
    }
  }
}

inline void Prepare() {
  // The static's initialiser writes the files on the first call only; the comma operator gives it
  // the value true.
  static const bool fait = (EcritCentres(), true);
  (void)fait;
}

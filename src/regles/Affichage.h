#pragma once
// What the entry pages show of a record in their text boxes: one text per box,
// under the box's designer name. The checks read the same texts back.

#include <QString>
#include <span>

#include "store/FibRec.h"

// The text boxes of page 1.
struct Textes1 {
  QString MaskEdit19;                             // date
  QString Edit3;                                  // initial
  QString Edit4, Edit5, MaskEdit1, Edit1, Edit2;  // birth month and year, onset years
  QString Edit9, Edit8, Edit7, Edit6;             // pregnancies
  QString Edit10, Edit11;                         // cigarettes, alcohol
  QString MaskEdit2, MaskEdit3;                   // tests per week
  QString MaskEdit7, MaskEdit6, MaskEdit5, MaskEdit4, MaskEdit8, MaskEdit9;  // body, pressures
  QString MaskEdit13, MaskEdit14, MaskEdit15, MaskEdit16, MaskEdit17, MaskEdit18, MaskEdit11,
      MaskEdit12, MaskEdit10;  // laboratory values
};

// The text boxes of page 2.
struct Textes2 {
  QString Edit1, Edit2;                            // acuities
  QString Edit3, Edit4, Edit5, Edit6;              // hypos, hypers, days in and out of hospital
  QString Edit7, Edit8;                            // injections before and after
  QString MaskEdit1, MaskEdit2, MaskEdit3, Edit9;  // tablets start years
};

// A box of a page: its designer name and its text.
template <class Textes>
struct BoiteTexte {
  const char* nom;
  QString Textes::*texte;
};
std::span<const BoiteTexte<Textes1>> BoitesPage1();
std::span<const BoiteTexte<Textes2>> BoitesPage2();
// The boxes whose text is read as a decimal number, by designer name; the other
// boxes hold whole numbers, the date or the initial.
std::span<const char* const> DecimalesPage1();
std::span<const char* const> DecimalesPage2();

// The texts of a record: empty for an empty field; whole numbers in decimal; reals
// with two decimals (three for proteinuria); the date's ten characters up to a
// zero byte; the initial, none for 0.
Textes1 TextesPage1(const FibRec& f);
Textes2 TextesPage2(const FibRec& f);

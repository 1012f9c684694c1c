#pragma once
// What the entry pages show of a record in their text boxes: one text per box,
// under the box's designer name. The checks read the same texts back.

#include <QString>
#include <algorithm>
#include <span>
#include <vector>

#include "store/FibRec.h"

// The boxes of a page left as the record showed them. Their fields keep the values
// stored (a text that cannot show a value exactly never replaces it), and the checks
// test those values; every other box is read from its text. A box left as shown
// holds the text of its value: empty exactly when the field holds its empty value.
template <class Textes>
struct Gardees {
  bool toutes = false;
  std::vector<QString Textes::*> boites;

  bool operator()(QString Textes::*b) const {
    return toutes || std::find(boites.begin(), boites.end(), b) != boites.end();
  }
};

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
  Gardees<Textes1> gardees;    // none: every box is read
};

// The text boxes of page 2.
struct Textes2 {
  QString Edit1, Edit2;                            // acuities
  QString Edit3, Edit4, Edit5, Edit6;              // hypos, hypers, days in and out of hospital
  QString Edit7, Edit8;                            // injections before and after
  QString MaskEdit1, MaskEdit2, MaskEdit3, Edit9;  // tablets start years
  Gardees<Textes2> gardees;                        // none: every box is read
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

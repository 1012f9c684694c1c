/*
 * Turns a stored record into the texts of its two entry pages. TextesPage1 and TextesPage2 walk
 * small tables that pair a text member with a record member, and Octet, Mot and Reel convert each
 * value, the empty value of its type giving an empty text. The tables at the top tie each text to
 * its box name and list the boxes read as decimals, for callers that work by name.
 */
#include "regles/Affichage.h"

#include <cstring>

#include "regles/Conversions.h"

namespace {
using T1 = Textes1;
using T2 = Textes2;
using R = FibRec;

constexpr BoiteTexte<T1> Page1[] = {
    {"MaskEdit19", &T1::MaskEdit19}, {"Edit3", &T1::Edit3},
    {"Edit4", &T1::Edit4},           {"Edit5", &T1::Edit5},
    {"MaskEdit1", &T1::MaskEdit1},   {"Edit1", &T1::Edit1},
    {"Edit2", &T1::Edit2},           {"Edit9", &T1::Edit9},
    {"Edit8", &T1::Edit8},           {"Edit7", &T1::Edit7},
    {"Edit6", &T1::Edit6},           {"Edit10", &T1::Edit10},
    {"Edit11", &T1::Edit11},         {"MaskEdit2", &T1::MaskEdit2},
    {"MaskEdit3", &T1::MaskEdit3},   {"MaskEdit7", &T1::MaskEdit7},
    {"MaskEdit6", &T1::MaskEdit6},   {"MaskEdit5", &T1::MaskEdit5},
    {"MaskEdit4", &T1::MaskEdit4},   {"MaskEdit8", &T1::MaskEdit8},
    {"MaskEdit9", &T1::MaskEdit9},   {"MaskEdit13", &T1::MaskEdit13},
    {"MaskEdit14", &T1::MaskEdit14}, {"MaskEdit15", &T1::MaskEdit15},
    {"MaskEdit16", &T1::MaskEdit16}, {"MaskEdit17", &T1::MaskEdit17},
    {"MaskEdit18", &T1::MaskEdit18}, {"MaskEdit11", &T1::MaskEdit11},
    {"MaskEdit12", &T1::MaskEdit12}, {"MaskEdit10", &T1::MaskEdit10},
};

constexpr BoiteTexte<T2> Page2[] = {
    {"Edit1", &T2::Edit1},         {"Edit2", &T2::Edit2},         {"Edit3", &T2::Edit3},
    {"Edit4", &T2::Edit4},         {"Edit5", &T2::Edit5},         {"Edit6", &T2::Edit6},
    {"Edit7", &T2::Edit7},         {"Edit8", &T2::Edit8},         {"MaskEdit1", &T2::MaskEdit1},
    {"MaskEdit2", &T2::MaskEdit2}, {"MaskEdit3", &T2::MaskEdit3}, {"Edit9", &T2::Edit9},
};

// Body measurements and laboratory values; the visual acuities.
constexpr const char* Decimales1[] = {
    "MaskEdit7",  "MaskEdit6",  "MaskEdit5",  "MaskEdit4",  "MaskEdit13",
    "MaskEdit14", "MaskEdit15", "MaskEdit16", "MaskEdit17", "MaskEdit18",
    "MaskEdit11", "MaskEdit12", "MaskEdit10",
};
// The acuities are stored in bytes and shown whole by Octet, yet their boxes are read as decimals.
constexpr const char* Decimales2[] = {"Edit1", "Edit2"};

// 255 marks an empty byte field, so 0 is a real value and shows as "0".
QString Octet(uint8_t v) { return v == 255 ? QString() : QString::number(v); }
QString Mot(int16_t v) { return v == -1 ? QString() : QString::number(v); }
// The exact comparison works because a float holds -1 without rounding.
QString Reel(float v, int decimales) { return v == -1.0f ? QString() : TexteReel(v, decimales); }
}  // namespace

std::span<const BoiteTexte<Textes1>> BoitesPage1() { return Page1; }
std::span<const BoiteTexte<Textes2>> BoitesPage2() { return Page2; }
std::span<const char* const> DecimalesPage1() { return Decimales1; }
std::span<const char* const> DecimalesPage2() { return Decimales2; }

// The gardees member stays at its default, so no box is marked as kept; a caller that wants some
// kept must set it afterwards.
Textes1 TextesPage1(const FibRec& f) {
  Textes1 t;
  // DateFib needs no ending zero: a zero byte at index 4 gives four characters, and none at all
  // gives the whole array.
  const char* fin = static_cast<const char*>(std::memchr(f.DateFib, 0, sizeof f.DateFib));
  t.MaskEdit19 =
      DeCp1252(f.DateFib, fin ? static_cast<int>(fin - f.DateFib) : int(sizeof f.DateFib));
  t.Edit3 = f.InitNom == 0 ? QString() : QString(DeCarCp1252(f.InitNom));

  const std::pair<QString T1::*, uint8_t R::*> octets[] = {
      {&T1::Edit4, &R::MoisNais},  {&T1::Edit9, &R::GrossNormal}, {&T1::Edit8, &R::GrossFC},
      {&T1::Edit7, &R::GrossMalf}, {&T1::Edit6, &R::GrossMort},
  };
  // The body measurements are int16_t fields and go through Mot, so a Poids of 72 shows as "72"
  // although its box is on the decimal list.
  const std::pair<QString T1::*, int16_t R::*> mots[] = {
      {&T1::Edit5, &R::AnNais},         {&T1::MaskEdit1, &R::AnDiab},
      {&T1::Edit1, &R::AnCompr},        {&T1::Edit2, &R::AnInsul},
      {&T1::Edit10, &R::NbCig},         {&T1::Edit11, &R::AlcoolSem},
      {&T1::MaskEdit2, &R::GlycSem},    {&T1::MaskEdit3, &R::UrineSem},
      {&T1::MaskEdit7, &R::Poids},      {&T1::MaskEdit6, &R::Taille},
      {&T1::MaskEdit5, &R::TourTaille}, {&T1::MaskEdit4, &R::TourHanches},
      {&T1::MaskEdit8, &R::TASyst},     {&T1::MaskEdit9, &R::TADiast},
  };
  // A struct rather than a pair, since each real carries its own number of decimals.
  const struct {
    QString T1::*texte;
    float R::*champ;
    int decimales;
  } reels[] = {
      {&T1::MaskEdit13, &R::GlyJeun, 2},       {&T1::MaskEdit14, &R::HbA1c, 2},
      {&T1::MaskEdit15, &R::Fructosamine, 2},  {&T1::MaskEdit16, &R::Creatinine, 2},
      {&T1::MaskEdit17, &R::Microalb, 2},      {&T1::MaskEdit18, &R::Proteinurie, 3},
      {&T1::MaskEdit11, &R::Cholesterol, 2},   {&T1::MaskEdit12, &R::HDL, 2},
      {&T1::MaskEdit10, &R::Triglycerides, 2},
  };
  // Apart from the date and the initial, a box gets its text only from these three tables; one
  // left out of them would stay empty without any error.
  for (const auto& [texte, champ] : octets) t.*texte = Octet(f.*champ);
  for (const auto& [texte, champ] : mots) t.*texte = Mot(f.*champ);
  for (const auto& r : reels) t.*r.texte = Reel(f.*r.champ, r.decimales);
  return t;
}

Textes2 TextesPage2(const FibRec& f) {
  Textes2 t;
  const std::pair<QString T2::*, uint8_t R::*> octets[] = {
      {&T2::Edit1, &R::ODAcuite},
      {&T2::Edit2, &R::OGAcuite},
      {&T2::Edit7, &R::InjAvant},
      {&T2::Edit8, &R::InjApres},
  };
  // Counts and years share Mot's empty value: an NbHypo of 0 shows as "0", and one of -1 leaves
  // the box empty.
  const std::pair<QString T2::*, int16_t R::*> mots[] = {
      {&T2::Edit3, &R::NbHypo},          {&T2::Edit4, &R::NbHyper},
      {&T2::Edit5, &R::JHosp},           {&T2::Edit6, &R::JHorsHosp},
      {&T2::MaskEdit1, &R::AnBiguan},    {&T2::MaskEdit2, &R::AnSulfam},
      {&T2::MaskEdit3, &R::AnInibGluco}, {&T2::Edit9, &R::AnThiazo},
  };
  for (const auto& [texte, champ] : octets) t.*texte = Octet(f.*champ);
  for (const auto& [texte, champ] : mots) t.*texte = Mot(f.*champ);
  return t;
}

/*
 * Builds records and data files for tests and reads them back. Records start from Initial() and
 * are layered: FicheNumero sets identity and date, FicheSansRemarque fills in the answers,
 * AvecExamens adds the two examinations. EcritFichier and EcritEmplacement store them through
 * EnOctets in slots of equal size, the header in slot 0, and Emplacement decodes one slot from the
 * bytes that Octets returns. FicheHasard instead walks the field table and draws a value by the
 * kind of each field.
 */
#include "Fiches.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "regles/Champs.h"

void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

std::vector<unsigned char> Octets(const std::filesystem::path& p) {
  // A file that cannot be opened gives an empty vector, just as an empty file does.
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void EcritOctets(const std::filesystem::path& p, const std::vector<unsigned char>& octets) {
  std::ofstream(p, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(octets.data()),
             static_cast<std::streamsize>(octets.size()));
}

void EcritOctets(const std::filesystem::path& p, std::size_t n) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << std::string(n, '\xAB');
}

void EcritFichier(const std::filesystem::path& p, const FibRec& entete,
                  const std::vector<FibRec>& fiches) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  auto ecrit = [&](const FibRec& r) {
    auto o = r.EnOctets();
    f.write(reinterpret_cast<const char*>(o.data()), o.size());
  };
  // The header goes out as given: its NumFib is not derived from the number of records, so the
  // caller chooses both.
  ecrit(entete);
  for (const FibRec& r : fiches) ecrit(r);
}

void EcritEmplacement(const std::filesystem::path& p, long n, const FibRec& r) {
  // End of slot n: with 192-byte slots, n = 3 needs 4 * 192 = 768 bytes. A shorter file is
  // extended, a longer one keeps its length. The file must exist, or file_size throws.
  const auto fin = static_cast<std::uintmax_t>(n + 1) * FibRec::Taille192;
  if (std::filesystem::file_size(p) < fin) std::filesystem::resize_file(p, fin);
  // Opened for reading as well because out alone would truncate the file and lose the other slots.
  std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(n * static_cast<long>(FibRec::Taille192));
  const auto o = r.EnOctets();
  f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
}

FibRec Emplacement(const std::vector<unsigned char>& octets, long n) {
  // The caller makes sure that octets holds at least n + 1 whole slots.
  return FibRec::DeOctets(octets.data() + n * FibRec::Taille192);
}

FibRec EnteteCentre(uint16_t centre, uint16_t nb, uint8_t structure, uint16_t regDep) {
  FibRec h = Initial();
  h.NumCentre = centre;
  h.NumFib = nb;
  h.StructSoins = structure;
  h.RegDep = regDep;
  // The unit slots are float fields, so code 3 is stored as 3.0f; SlotsUnites lists them as member
  // pointers.
  for (float FibRec::*s : SlotsUnites) h.*s = 3.0f;
  return h;
}

FibRec FicheNumero(uint16_t i, uint8_t etat) {
  FibRec r = Initial();
  r.NumCentre = Centre42;
  r.NumFib = i;
  r.AnNais = static_cast<int16_t>(1900 + i);
  r.EtatFib = etat;
  // Copies exactly the ten characters, without a terminating zero.
  std::memcpy(r.DateFib, "05/03/2026", 10);
  return r;
}

std::vector<FibRec> FichesNumeros(uint16_t n, uint8_t etat) {
  std::vector<FibRec> v;
  for (uint16_t i = 1; i <= n; ++i) v.push_back(FicheNumero(i, etat));
  return v;
}

FibRec FicheSansRemarque(uint16_t i, uint8_t etat) {
  FibRec r = FicheNumero(i, etat);
  r.MoisNais = 5;
  // Replaces the 1900 + i of FicheNumero: here the birth year no longer tells the slot, only
  // NumFib does.
  r.AnNais = 1950;
  r.Sexe = 1;
  r.TypeDiab = 2;
  r.AnDiab = 1990;
  r.AnCompr = 1995;
  r.ModeSoin = 1;
  r.Motif = 1;
  r.Tabac = 2;
  r.Alcool = 2;
  r.AutoSurv = 1;
  r.GlycSem = 7;
  r.UrineSem = 0;
  r.EducAlim = r.EducPieds = r.EducCompl = r.EducAutoSurv = r.EducHypo = 1;
  r.EducInsul = 2;
  r.Association = 2;
  r.AJeun = 1;
  r.Poids = 80;
  r.Taille = 175;
  r.TourTaille = 90;
  r.TourHanches = 100;
  r.TASyst = 130;
  r.TADiast = 80;
  r.GlyJeun = 7.0f;
  r.HbA1c = 7.5f;
  r.Creatinine = 90.0f;
  r.Microalb = 20.0f;
  r.Cholesterol = 5.0f;
  r.HDL = 1.2f;
  r.Triglycerides = 1.5f;
  r.Cecite = r.Infarctus = r.AVC = r.InsufRenale = r.AmputSup = r.AmputInf = 4;
  return r;
}

FibRec AvecExamens(FibRec r) {
  r.ExamYeux = 1;
  r.ExamPieds = 1;
  return r;
}

// Values at and around every empty marker and class bound, and a few ordinary ones.
FibRec FicheHasard(std::mt19937& g, uint16_t n) {
  // Picks one entry by remainder, so a value listed twice comes up about twice as often: 255 fills
  // 2 of the 14 entries of octets.
  auto un = [&](auto const& choix) { return choix[g() % std::size(choix)]; };
  const uint8_t octets[] = {0, 1, 2, 3, 4, 5, 9, 100, 127, 128, 200, 254, 255, 255};
  const int16_t mots[] = {-32768, -2, -1, -1, 0, 1, 5, 35, 90, 95, 105, 140, 150, 170, 1998, 32767};
  const uint16_t naturels[] = {0, 1, 42, 2150, 65534, 65535};
  // The nextafter entries are the floats next to -1.0 on either side; they tell an exact
  // comparison with the marker from a rounded one.
  const float reels[] = {-1.0f,
                         -1.0f,
                         std::nextafter(-1.0f, 0.0f),
                         std::nextafter(-1.0f, -2.0f),
                         0.0f,
                         -0.0f,
                         0.1f,
                         1.8f,
                         2.6f,
                         2.7f,
                         6.5f,
                         6.6f,
                         7.0f,
                         8.0f,
                         12.0f,
                         12.1f,
                         350.0f,
                         1e-7f,
                         3.4e38f,
                         123.456f};
  // Commas, quotes, semicolons and bytes above 127 exercise code that must quote or convert text.
  const char* dates[] = {"05/03/2026", "01/04/1998", "a,b\"c;d e", "\xE9t\xE9 \x80 ok!",
                         "12/12/2012"};
  const char initiales[] = {0, 'A', 'Z', '\xC9', ',', '"'};
  FibRec r = Initial();
  // Fields are written through their byte position, so the positions in ChampsFib must match the
  // layout of FibRec in memory. memcpy keeps this valid at any alignment.
  auto* o = reinterpret_cast<unsigned char*>(&r);
  for (const Champ& c : ChampsFib()) {
    unsigned char* p = o + c.position;
    switch (c.sorte) {
      case Sorte::Octet:
      case Sorte::Etat: *p = un(octets); break;
      case Sorte::Entier16: {
        int16_t v = un(mots);
        std::memcpy(p, &v, 2);
        break;
      }
      case Sorte::Naturel16: {
        uint16_t v = un(naturels);
        std::memcpy(p, &v, 2);
        break;
      }
      case Sorte::Reel: {
        // Three draws in four take a listed value, the fourth any number from -500 up to 500.
        float v = g() % 4 ? un(reels) : std::uniform_real_distribution<float>(-500, 500)(g);
        std::memcpy(p, &v, 4);
        break;
      }
      case Sorte::Car: *p = static_cast<unsigned char>(un(initiales)); break;
      case Sorte::Texte: break;  // the date, below
    }
  }
  // n picks the text without a draw from g: n = 7 gives 7 % 5 = 2, the third entry.
  const char* d = dates[n % std::size(dates)];
  // Cleared first because some texts have only nine characters and would leave old bytes behind
  // them. The copy stops at the field's size, so a text that fills it has no terminating zero.
  std::memset(r.DateFib, 0, sizeof r.DateFib);
  std::memcpy(r.DateFib, d, std::min(std::strlen(d), sizeof r.DateFib));
  return r;
}
